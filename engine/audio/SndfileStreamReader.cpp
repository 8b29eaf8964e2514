/*
 * Decodes a sound held in memory into 16-bit samples through libsndfile. Open wires callbacks to a
 * cursor over the bytes, checks the header and settles the frame count. Read and Seek then work
 * from one shared position and that count, with samples passing through a float buffer on their
 * way to 16 bits. A short read lowers the count to what was really decoded, so later reads stop
 * there, and leaves a message in the error string.
 */
#include "engine/audio/SndfileStreamReader.h"

#include "engine/audio/AudioClip.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>

namespace Engine {
namespace {

sf_count_t VioLength(void* user) {
    return static_cast<ByteCursor*>(user)->size();
}

sf_count_t VioSeek(sf_count_t offset, int whence, void* user) {
    return static_cast<ByteCursor*>(user)->Seek(offset, whence);
}

sf_count_t VioRead(void* out, sf_count_t count, void* user) {
    return static_cast<ByteCursor*>(user)->Read(out, count);
}

// The file is opened with SFM_READ, so the table's write slot takes a stub that reports zero bytes
// written.
sf_count_t VioWrite(const void*, sf_count_t, void*) {
    return 0;
}

sf_count_t VioTell(void* user) {
    return static_cast<ByteCursor*>(user)->position();
}

}  // namespace

// Closing happens in the destructor body, while the cursor and bytes the library reads from still
// exist; members are destroyed afterwards.
SndfileStreamReader::~SndfileStreamReader() {
    if (m_file)
        sf_close(m_file);
}

std::unique_ptr<SndfileStreamReader> SndfileStreamReader::Open(Bytes bytes, std::string* error) {
    auto fail = [error](std::string why) {
        if (error)
            *error = std::move(why);
        return nullptr;
    };
    if (!bytes || bytes->empty())
        return fail("no data");
    std::unique_ptr<SndfileStreamReader> r(new SndfileStreamReader(std::move(bytes)));
    // libsndfile keeps this cursor's address while the file is open, so it has to be the member of
    // the heap object, not a local.
    r->m_cursor = ByteCursor(r->m_bytes.get());
    SF_VIRTUAL_IO io{VioLength, VioSeek, VioRead, VioWrite, VioTell};
    SF_INFO info{};
    r->m_file = sf_open_virtual(&io, SFM_READ, &info, &r->m_cursor);
    if (!r->m_file)
        return fail(sf_strerror(nullptr));
    if (info.channels < 1 || info.samplerate < 1)
        return fail("no channels or no sample rate");
    r->m_channels = info.channels;
    r->m_sampleRate = info.samplerate;
    r->m_frames = info.frames;
    // A count of 2^40 frames or more is taken as unknown, just like zero or a negative one.
    if (info.frames <= 0 || info.frames >= (sf_count_t{1} << 40) || !info.seekable) {
        // The header does not tell: count by reading once, then start again.
        std::vector<float> block(static_cast<size_t>(4096 * info.channels));
        int64_t total = 0;
        for (sf_count_t got; (got = sf_readf_float(r->m_file, block.data(), 4096)) > 0;)
            total += got;
        r->m_frames = total;
        if (sf_seek(r->m_file, 0, SEEK_SET) != 0)
            return fail("the stream cannot be read twice");
    }
    if (r->m_frames <= 0)
        return fail("no audio frames");
    return r;
}

int SndfileStreamReader::Read(int16_t* out, int count) {
    if (count <= 0 || m_position >= m_frames)
        return 0;
    // Capping at the frames left makes a short result below mean a failure, not the normal end:
    // with 100 frames left, a request for 4096 asks for 100.
    count = static_cast<int>(std::min<int64_t>(count, m_frames - m_position));
    // Read as floats and rounded here: libsndfile would truncate a float file's samples to integers.
    m_floats.resize(static_cast<size_t>(count) * m_channels);
    const sf_count_t got = sf_readf_float(m_file, m_floats.data(), count);
    for (sf_count_t i = 0; i < std::max<sf_count_t>(got, 0) * m_channels; ++i)
        out[i] = AudioClip::ToPcm16(m_floats[static_cast<size_t>(i)]);
    if (got < count) {
        const int status = sf_error(m_file);
        if (status != SF_ERR_NO_ERROR)
            m_error = std::string("decoding stopped at frame ") + std::to_string(m_position + got) + ": " +
                      sf_error_number(status);
        else
            m_error = "the file ends at frame " + std::to_string(m_position + got);
        // What is left cannot be read: the stream ends here.
        m_frames = m_position + std::max<sf_count_t>(got, 0);
    }
    m_position += std::max<sf_count_t>(got, 0);
    return static_cast<int>(std::max<sf_count_t>(got, 0));
}

bool SndfileStreamReader::Seek(int64_t frame) {
    frame = std::clamp<int64_t>(frame, 0, m_frames);
    // Compressed formats land near, not on, the target: start a little early and read up to it.
    constexpr int64_t kLeadFrames = 4096;
    // For frame 10000 this seeks to 5904 and the loop drops four blocks of 1024; for frame 1000 it
    // starts at 0 and drops 1000.
    const sf_count_t at = sf_seek(m_file, std::max<int64_t>(frame - kLeadFrames, 0), SEEK_SET);
    if (at < 0) {
        m_error = "seek failed";
        return false;
    }
    // Cleared before the discarding reads, so that an error met during them is kept.
    m_error.clear();
    m_position = at;
    std::vector<int16_t> drop(static_cast<size_t>(1024) * m_channels);
    while (m_position < frame) {
        const int n = static_cast<int>(std::min<int64_t>(1024, frame - m_position));
        if (Read(drop.data(), n) < n)
            return false;
    }
    return true;
}

}  // namespace Engine
