#include "engine/audio/Mp3StreamReader.h"

#include <mpg123.h>
#include <sys/types.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace Engine {
namespace {

mpg123_ssize_t ReadBytes(void* handle, void* out, size_t size) {
    return static_cast<mpg123_ssize_t>(
        static_cast<ByteCursor*>(handle)->Read(out, static_cast<int64_t>(size)));
}

off_t SeekBytes(void* handle, off_t offset, int whence) {
    return static_cast<off_t>(static_cast<ByteCursor*>(handle)->Seek(offset, whence));
}

}  // namespace

bool Mp3StreamReader::LooksLikeMp3(const std::vector<uint8_t>& b) {
    if (b.size() >= 3 && b[0] == 'I' && b[1] == 'D' && b[2] == '3')
        return true;
    // A frame sync: 11 set bits, a layer, and a bitrate index that is not "bad".
    return b.size() >= 4 && b[0] == 0xFF && (b[1] & 0xE0) == 0xE0 && (b[1] & 0x06) != 0 &&
           (b[2] & 0xF0) != 0xF0;
}

Mp3StreamReader::Mp3StreamReader(Bytes bytes) : m_bytes(std::move(bytes)) {
    m_cursor = ByteCursor(m_bytes.get());
}

Mp3StreamReader::~Mp3StreamReader() {
    if (m_handle) {
        mpg123_close(m_handle);
        mpg123_delete(m_handle);
    }
}

std::unique_ptr<Mp3StreamReader> Mp3StreamReader::Open(Bytes bytes, std::string* error) {
    auto fail = [error](std::string why) {
        if (error)
            *error = std::move(why);
        return nullptr;
    };
    if (!bytes || bytes->empty())
        return fail("no data");
    std::unique_ptr<Mp3StreamReader> r(new Mp3StreamReader(std::move(bytes)));
    int status = MPG123_OK;
    r->m_handle = mpg123_new(nullptr, &status);
    if (!r->m_handle)
        return fail(mpg123_plain_strerror(status));
    mpg123_handle* h = r->m_handle;
    // Quiet: a damaged frame is reported through the return codes, never printed.
    mpg123_param(h, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0.0);
    mpg123_param(h, MPG123_REMOVE_FLAGS, MPG123_AUTO_RESAMPLE, 0.0);
    mpg123_param(h, MPG123_PREFRAMES, 8, 0.0);
    mpg123_format_none(h);
    const long* rates = nullptr;
    size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (size_t i = 0; i < rateCount; ++i)
        mpg123_format(h, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    if (mpg123_replace_reader_handle(h, ReadBytes, SeekBytes, nullptr) != MPG123_OK ||
        mpg123_open_handle(h, &r->m_cursor) != MPG123_OK)
        return fail(mpg123_strerror(h));
    long rate = 0;
    int channels = 0, encoding = 0;
    if (mpg123_getformat(h, &rate, &channels, &encoding) != MPG123_OK || rate < 1 || channels < 1)
        return fail(std::string("no MPEG audio frames (") + mpg123_strerror(h) + ")");
    // What the header (a Xing/Info frame, else the file size) announces, then what the frames add up to.
    const off_t announced = mpg123_length(h);
    if (mpg123_scan(h) != MPG123_OK)
        return fail(mpg123_strerror(h));
    const off_t counted = mpg123_length(h);
    if (counted <= 0)
        return fail("no MPEG audio frames");
    r->m_channels = channels;
    r->m_sampleRate = static_cast<int>(rate);
    r->m_frames = counted;
    // One MPEG frame is at most 1152 samples: a shortfall beyond that is missing data.
    if (announced > counted + 1152)
        r->m_warning = "the file ends after " + std::to_string(counted) + " of the " +
                       std::to_string(announced) + " frames its header announces";
    return r;
}

int Mp3StreamReader::Read(int16_t* out, int count) {
    if (m_failed || count <= 0)
        return 0;
    const size_t frameBytes = static_cast<size_t>(m_channels) * sizeof(int16_t);
    int got = 0;
    while (got < count) {
        size_t done = 0;
        const int status = mpg123_read(m_handle, reinterpret_cast<unsigned char*>(out + got * m_channels),
                                       static_cast<size_t>(count - got) * frameBytes, &done);
        got += static_cast<int>(done / frameBytes);
        if (status == MPG123_DONE)
            break;
        if (status == MPG123_NEW_FORMAT) {
            long rate = 0;
            int channels = 0, encoding = 0;
            mpg123_getformat(m_handle, &rate, &channels, &encoding);
            if (channels != m_channels || rate != m_sampleRate) {
                // A stream that changes its format half way is not one song: it ends here.
                m_error = "the stream changes its format at frame " + std::to_string(m_position + got);
                m_failed = true;
                break;
            }
            continue;
        }
        if (status != MPG123_OK) {
            m_error = std::string("decoding stopped at frame ") + std::to_string(m_position + got) + ": " +
                      mpg123_strerror(m_handle);
            m_failed = true;
            break;
        }
        if (done == 0)
            break;
    }
    m_position += got;
    return got;
}

bool Mp3StreamReader::Seek(int64_t frame) {
    frame = std::clamp<int64_t>(frame, 0, m_frames);
    // The decoder restarts a few MPEG frames early (the bit reservoir and the filter overlap of layer III
    // need them) and the frames before the target are decoded and dropped, so a seek plays what a read
    // from the start plays there.
    constexpr int64_t kLeadFrames = 3 * 1152;
    const int64_t from = std::max<int64_t>(frame - kLeadFrames, 0);
    const off_t at = mpg123_seek(m_handle, static_cast<off_t>(from), SEEK_SET);
    if (at < 0) {
        m_error = std::string("seek failed: ") + mpg123_strerror(m_handle);
        return false;
    }
    m_failed = false;
    m_error.clear();
    m_position = at;
    std::vector<int16_t> drop(static_cast<size_t>(1152) * m_channels);
    while (m_position < frame) {
        const int n = static_cast<int>(std::min<int64_t>(1152, frame - m_position));
        if (Read(drop.data(), n) < n)
            return m_error.empty();
    }
    return true;
}

}  // namespace Engine
