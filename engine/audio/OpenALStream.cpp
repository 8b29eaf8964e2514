/*
 * Plays one streamed clip by keeping a short queue of buffers on an AL source. QueueChunk decodes
 * a chunk, keeps its plain samples in dry, and queues what Render makes of them with the mixed
 * sounds and the limiter. Pump has to be called regularly: it moves played chunks to a short
 * history, refills the queue and restarts a source that ran dry. Mix records a sound and has
 * Rewrite render the queued chunks it touches again. m_want holds what the caller asked for, apart
 * from the source's own state. Nothing here locks, so the owner must let in one call at a time.
 */
#include "engine/audio/OpenALStream.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioStreamReader.h"

namespace Engine {

// The reader must not be null, and m_reader has to be declared before the members that read from
// it. The length is the shorter of what the reader and the clip report. No buffer is made and
// nothing is decoded until the first Restart.
OpenALStream::OpenALStream(unsigned source, const AudioClip& clip, std::unique_ptr<AudioStreamReader> reader,
                           BufferWriters writers)
    : m_source(source),
      m_clip(&clip),
      m_reader(std::move(reader)),
      m_writers(writers),
      m_channels(m_reader->channels()),
      m_outChannels(m_channels == 1 ? 1 : 2),
      m_rate(m_reader->sampleRate()),
      m_length(std::min<int64_t>(m_reader->frames(), clip.samples())),
      m_limiter(m_rate, kHistoryChunks * kChunkFrames),
      // The queue, and as much again behind it for the spectrum.
      m_window(m_channels, 2 * kChunkFrames * (kQueuedChunks + 1)) {}

// Stopping and detaching releases the queued buffers, which can then be unmapped and deleted. The
// source itself belongs to the owner, who must delete it after this.
OpenALStream::~OpenALStream() {
    alSourceStop(m_source);
    alSourcei(m_source, AL_BUFFER, 0);
    for (const Chunk& c : m_queue)
        m_spare.push_back(c.buffer);
    for (unsigned b : m_mappedBuffers)
        reinterpret_cast<UnmapBufferFn>(m_writers.unmap)(b);
    if (!m_spare.empty())
        alDeleteBuffers(static_cast<ALsizei>(m_spare.size()), m_spare.data());
}

int OpenALStream::alFormat() const {
    return m_outChannels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
}

// Scales to 1 at 32767 and mixes wider clips down to stereo, each side averaged: with six
// channels, 0, 2 and 4 go left at a third each. The limiter comes later, in Render.
void OpenALStream::ToOutput(const int16_t* in, int frames, int channels, float* out) {
    constexpr float kScale = 1.0f / 32767.0f;
    if (channels <= 2) {
        const int outChannels = channels == 1 ? 1 : 2;
        for (int i = 0; i < frames * outChannels; ++i)
            out[i] = in[i] * kScale;
        return;
    }
    const float perLeft = kScale / static_cast<float>((channels + 1) / 2);
    const float perRight = kScale / static_cast<float>(channels / 2);
    for (int i = 0; i < frames; ++i) {
        float l = 0.0f, r = 0.0f;
        for (int c = 0; c < channels; ++c)
            (c % 2 == 0 ? l : r) += in[static_cast<size_t>(i) * channels + c];
        out[2 * i] = l * perLeft;
        out[2 * i + 1] = r * perRight;
    }
}

// Adds the sound onto out, reading between its frames: with step 0.5 and offset 3, the first
// position is 1.5, halfway between sound frames 1 and 2.
void OpenALStream::AddSound(const AudioClip& sound, double step, int64_t offset, int frames, float gain,
                            int outChannels, float* out) {
    const int soundChannels = sound.channels();
    const int soundFrames = sound.samples();
    for (int j = 0; j < frames; ++j) {
        const double t = static_cast<double>(offset + j) * step;
        const int i0 = static_cast<int>(t);
        // The cast rounds towards zero, so -0.4 would pass for frame 0; places before the sound's
        // start are skipped instead.
        if (t < 0.0)
            continue;
        if (i0 >= soundFrames)
            break;
        // The last frame is blended with itself, so nothing is read past the end.
        const int i1 = std::min(i0 + 1, soundFrames - 1);
        const float frac = static_cast<float>(t - i0);
        for (int c = 0; c < outChannels; ++c) {
            // A mono sound goes to both sides. A wider sound gives its first channels, so in a
            // mono clip only channel 0 is heard.
            const int sc = std::min(c, soundChannels - 1);
            const float a = sound.sample(i0, sc);
            const float b = sound.sample(i1, sc);
            out[static_cast<size_t>(j) * outChannels + c] += gain * (a + (b - a) * frac);
        }
    }
}

// Turns an offset from the head of the queue into a clip frame. With chunks of 100 frames starting
// at 900 and, after a loop, at 0, offset 130 is frame 30. An offset past the queue gives the next
// frame to decode.
int64_t OpenALStream::FrameAt(double queueOffset) const {
    double left = std::max(queueOffset, 0.0);
    for (const Chunk& c : m_queue) {
        if (left < c.frames)
            return c.first + static_cast<int64_t>(left);
        left -= c.frames;
    }
    return m_next;
}

double OpenALStream::Position() const {
    if (m_frozen)
        return m_lastSeconds;
    if (m_want == Want::Stopped)
        return static_cast<double>(m_startFrame) / m_rate;
    // Played out, but Pump has not noticed yet; it will set the same position, 0.
    if (state() == VoiceState::Stopped)
        return 0.0;
    // AL counts this from the first buffer still queued, played ones included, so m_queue has to
    // hold the same chunks in the same order as the source.
    ALint offset = 0;
    alGetSourcei(m_source, AL_SAMPLE_OFFSET, &offset);
    if (m_queue.empty())
        return static_cast<double>(m_next) / m_rate;
    return static_cast<double>(FrameAt(offset)) / m_rate;
}

// Gives the frame now leaving the speakers: frame 44100 at 44100 Hz with 0.05 s latency and pitch
// 1 is 0.95 s. Just after a start or a loop it can be below 0.
bool OpenALStream::Heard(void* getSourcedv, double pitch, double* seconds, double* latency) const {
    if (m_frozen || !getSourcedv || m_want != Want::Playing || m_queue.empty())
        return false;
    ALint st = AL_INITIAL;
    alGetSourcei(m_source, AL_SOURCE_STATE, &st);
    if (st != AL_PLAYING)
        return false;
    ALdouble values[2] = {0.0, 0.0};
    reinterpret_cast<LPALGETSOURCEDVSOFT>(getSourcedv)(m_source, AL_SEC_OFFSET_LATENCY_SOFT, values);
    // The offset counts from the head of the queue; within a chunk frames are consecutive.
    const double queueFrames = values[0] * m_rate;
    const int64_t whole = FrameAt(std::floor(queueFrames));
    // FrameAt gives whole frames only, so the fraction is split off and added back.
    const double frame = static_cast<double>(whole) + (queueFrames - std::floor(queueFrames));
    if (latency)
        *latency = values[1];
    if (seconds)
        *seconds = frame / m_rate - values[1] * pitch;
    return true;
}

// Mostly answers from m_want, so a gap in decoding still reads as playing. The source is asked
// only once the last chunk has been queued.
VoiceState OpenALStream::state() const {
    if (m_want == Want::Paused)
        return VoiceState::Paused;
    if (m_want == Want::Stopped)
        return VoiceState::Stopped;
    if (m_frozen)
        return VoiceState::Playing;
    if (m_ended) {
        ALint st = AL_INITIAL;
        alGetSourcei(m_source, AL_SOURCE_STATE, &st);
        ALint queued = 0, processed = 0;
        alGetSourcei(m_source, AL_BUFFERS_QUEUED, &queued);
        alGetSourcei(m_source, AL_BUFFERS_PROCESSED, &processed);
        // Played to the end (a source that ran dry before the end is restarted by Pump instead).
        if (m_queue.empty() || (st == AL_STOPPED && processed >= queued))
            return VoiceState::Stopped;
    }
    return VoiceState::Playing;
}

// Takes buffers off the source and chunks off m_queue together, front by front, so the two stay
// matched. The buffers are kept for reuse and the samples go to the history that the limiter reads
// back into.
void OpenALStream::UnqueueProcessed() {
    ALint processed = 0;
    alGetSourcei(m_source, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0 && !m_queue.empty(); --processed) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(m_source, 1, &buffer);
        m_spare.push_back(buffer);
        Chunk played = std::move(m_queue.front());
        m_queue.pop_front();
        // The buffer now belongs to m_spare and will carry other frames, so the played chunk must
        // not point at it any more.
        played.buffer = 0;
        played.mapped = nullptr;
        m_played.push_back(std::move(played));
        if (m_played.size() > static_cast<size_t>(kHistoryChunks))
            m_played.pop_front();
    }
}

// Renders clip frames [from, to) as 16-bit output. Without a sound nearby it gathers only those
// frames; otherwise it also gathers the limiter's surroundings. Frames that no chunk holds, such
// as those not decoded yet, count as silence.
void OpenALStream::Render(int64_t from, int64_t to, std::vector<int16_t>& out) const {
    const int channels = m_outChannels;
    // The limiter reads the sum around the frames: the chunks played and queued, with the sounds in.
    const int64_t lo = std::max<int64_t>(from - m_limiter.historyFrames(), 0);
    const int64_t hi = to + m_limiter.lookAheadFrames();
    std::vector<MixLimiter::Span> spans;
    for (const Mixed& m : m_mixes)
        if (m.sound && m.end > lo && m.begin < hi)
            spans.push_back({m.begin, m.end});
    out.resize(static_cast<size_t>(to - from) * channels);
    std::vector<float> sum(static_cast<size_t>(spans.empty() ? to - from : hi - lo) * channels, 0.0f);
    const int64_t first = spans.empty() ? from : lo;
    const int64_t last = spans.empty() ? to : hi;
    // After a loop a frame can be in both lists. dry holds the clip without mixed sounds, so the
    // second copy writes the same samples.
    for (const std::deque<Chunk>* chunks : {&m_played, &m_queue})
        for (const Chunk& c : *chunks) {
            const int64_t a = std::max(first, c.first), b = std::min(last, c.first + c.frames);
            if (a < b)
                std::copy(c.dry.begin() + (a - c.first) * channels, c.dry.begin() + (b - c.first) * channels,
                          sum.begin() + (a - first) * channels);
        }
    for (const Mixed& m : m_mixes) {
        if (!m.sound || m.end <= first || m.begin >= last)
            continue;
        const int64_t start = std::max(first, m.begin);
        const double step =
            static_cast<double>(m.sound->sampleRate()) / (m_rate * static_cast<double>(m.pitch));
        AddSound(*m.sound, step, start - m.begin, static_cast<int>(std::min(last, m.end) - start), m.gain,
                 channels, sum.data() + (start - first) * channels);
    }
    m_limiter.Render(sum.data(), first, static_cast<int>(last - first), channels, spans, from, to,
                     out.data());
}

// Tells beforehand whether every queued chunk that overlaps the range can be changed, so that Mix
// does not alter some chunks and then stop at one it cannot.
bool OpenALStream::Writable(int64_t from, int64_t to) const {
    return m_writers.subData || std::none_of(m_queue.begin(), m_queue.end(), [&](const Chunk& c) {
               return c.first + c.frames > from && c.first < to && !c.mapped;
           });
}

// Renders the range again from m_mixes and writes it into the queued buffers that hold it. False
// means AL reported an error on the way.
bool OpenALStream::Rewrite(int64_t from, int64_t to) {
    alGetError();
    std::vector<int16_t> pcm;
    const ALsizei frameBytes = static_cast<ALsizei>(m_outChannels * sizeof(int16_t));
    // One rendering per run of consecutive chunks (a loop starts a new run), so the limiter's context
    // is read once.
    for (size_t run = 0; run < m_queue.size();) {
        // For chunks of 100 frames starting at 800, 900, 0 and 100, the runs are 800 to 1000 and 0
        // to 200.
        size_t next = run + 1;
        while (next < m_queue.size() &&
               m_queue[next].first == m_queue[next - 1].first + m_queue[next - 1].frames)
            ++next;
        const int64_t a = std::max(from, m_queue[run].first);
        const int64_t b = std::min(to, m_queue[next - 1].first + m_queue[next - 1].frames);
        if (a < b)
            Render(a, b, pcm);
        for (size_t i = run; a < b && i < next; ++i) {
            const Chunk& c = m_queue[i];
            // The part of the range that lies in this chunk; its place in pcm counts from a, its
            // place in the buffer from c.first.
            const int64_t ca = std::max(a, c.first), cb = std::min(b, c.first + c.frames);
            if (ca >= cb || (!c.mapped && !m_writers.subData))
                continue;
            const int16_t* part = pcm.data() + (ca - a) * m_outChannels;
            if (c.mapped)
                std::copy(part, part + (cb - ca) * m_outChannels, c.mapped + (ca - c.first) * m_outChannels);
            else
                reinterpret_cast<PFNALBUFFERSUBDATASOFTPROC>(m_writers.subData)(
                    c.buffer, alFormat(), part, static_cast<ALsizei>(ca - c.first) * frameBytes,
                    static_cast<ALsizei>(cb - ca) * frameBytes);
        }
        run = next;
    }
    return alGetError() == AL_NO_ERROR;
}

// Decodes and queues one chunk, or returns false once the clip has nothing more to give. The steps
// depend on each other: the chunk enters m_queue before Render reads it, and its buffer is filled
// before the source gets it.
bool OpenALStream::QueueChunk() {
    if (m_ended)
        return false;
    if (m_next >= m_length) {
        // A clip with an error does not loop, so damaged data is not run into again and again.
        if (!m_loop || !m_error.empty()) {
            m_ended = true;
            return false;
        }
        // Loops start again from the first frame; what was mixed in belonged to the pass that ended.
        m_reader->Seek(0);
        m_next = 0;
        m_mixes.clear();
    }
    // The last chunk may be short: with chunks of 100 and a length of 1000, 50 frames are asked
    // for at frame 950.
    const int want = static_cast<int>(std::min<int64_t>(kChunkFrames, m_length - m_next));
    m_decoded.resize(static_cast<size_t>(want) * m_channels);
    const int got = m_reader->Read(m_decoded.data(), want);
    if (got < want) {
        // Damaged data: the clip ends where decoding stopped.
        if (m_error.empty())
            m_error = m_reader->error().empty() ? "the stream ends early" : m_reader->error();
        // The shorter length stays, so later seeks are held to the part that could be decoded.
        m_length = m_next + got;
        if (got <= 0) {
            m_ended = true;
            return false;
        }
    }
    m_window.Append(m_next, m_decoded.data(), got);
    Chunk chunk;
    if (!m_spare.empty()) {
        chunk.buffer = m_spare.back();
        m_spare.pop_back();
    } else {
        alGenBuffers(1, &chunk.buffer);
    }
    chunk.first = m_next;
    chunk.frames = got;
    chunk.dry.resize(static_cast<size_t>(got) * m_outChannels);
    ToOutput(m_decoded.data(), got, m_channels, chunk.dry.data());
    m_queue.push_back(std::move(chunk));
    Chunk& queued = m_queue.back();
    std::vector<int16_t> pcm;
    Render(queued.first, queued.first + got, pcm);
    const auto bytes = static_cast<ALsizei>(pcm.size() * sizeof(int16_t));
    // A buffer is stored again for every chunk it carries: unmapped first, mapped again after.
    if (auto m = std::find(m_mappedBuffers.begin(), m_mappedBuffers.end(), queued.buffer);
        m != m_mappedBuffers.end()) {
        reinterpret_cast<UnmapBufferFn>(m_writers.unmap)(queued.buffer);
        m_mappedBuffers.erase(m);
    }
    bool stored = false;
    if (m_writers.storage && m_writers.map && m_writers.unmap) {
        alGetError();
        reinterpret_cast<BufferStorageFn>(m_writers.storage)(queued.buffer, alFormat(), pcm.data(), bytes,
                                                             m_rate, kMapWrite | kMapPersistent);
        // Storing and mapping are judged apart: if only the mapping fails, the buffer already has
        // its samples and needs no second upload, but it can then be changed only through subData.
        if (alGetError() == AL_NO_ERROR) {
            stored = true;
            queued.mapped = static_cast<int16_t*>(reinterpret_cast<MapBufferFn>(m_writers.map)(
                queued.buffer, 0, bytes, kMapWrite | kMapPersistent));
            if (alGetError() == AL_NO_ERROR && queued.mapped)
                m_mappedBuffers.push_back(queued.buffer);
            else
                queued.mapped = nullptr;
        }
    }
    if (!stored)
        alBufferData(queued.buffer, alFormat(), pcm.data(), bytes, m_rate);
    alSourceQueueBuffers(m_source, 1, &queued.buffer);
    const int64_t first = m_next;
    m_next += got;
    // The previous chunk's last frames were limited without this one's samples to look ahead to.
    const int64_t tail = first - m_limiter.lookAheadFrames();
    // Only a sound reaching past the seam, or starting within the look-ahead after it, can change
    // the frames before it. At frame 0 the range lies before the clip and touches no chunk.
    if (std::any_of(m_mixes.begin(), m_mixes.end(), [&](const Mixed& m) {
            return m.sound && m.end > first && m.begin < first + m_limiter.lookAheadFrames();
        }))
        Rewrite(tail, first);
    return true;
}

// Decodes on the calling thread, so a Play from stopped or a Seek returns with the queue filled as
// far as the clip allows.
void OpenALStream::Refill() {
    while (m_queue.size() < static_cast<size_t>(kQueuedChunks) && QueueChunk()) {
    }
}

// Stopping marks the whole queue as played, so UnqueueProcessed empties it; the history is cleared
// after that, because the same call adds to it. The source is left rewound, and the caller decides
// whether to start it.
void OpenALStream::Restart(int64_t frame) {
    alSourceStop(m_source);
    UnqueueProcessed();
    alSourceRewind(m_source);
    m_mixes.clear();
    m_played.clear();
    m_window.Clear();
    m_ended = false;
    // Holds the start to the last frame at most: 1200 asked of 1000 frames gives 999.
    m_next = std::clamp<int64_t>(frame, 0, std::max<int64_t>(m_length - 1, 0));
    if (!m_reader->Seek(m_next) && m_error.empty())
        m_error = m_reader->error();
    // The reader says where it really stands, so frame numbers match the samples even after a
    // failed seek.
    m_next = m_reader->position();
    Refill();
}

// Resumes a paused source where it was, while a stopped one first gets a fresh queue, so that it
// does not start empty. On a frozen stream it does nothing.
void OpenALStream::Play() {
    if (m_frozen)
        return;
    if (m_want == Want::Paused) {
        m_want = Want::Playing;
        alSourcePlay(m_source);
        return;
    }
    if (m_want == Want::Playing)
        return;
    Restart(m_startFrame);
    // The start set by Seek counts once; after a Stop or the clip's end, playing begins at 0.
    m_startFrame = 0;
    m_want = Want::Playing;
    alSourcePlay(m_source);
}

// On a frozen stream the pause is still noted, but the source is left alone.
void OpenALStream::Pause() {
    if (m_want != Want::Playing)
        return;
    m_want = Want::Paused;
    if (!m_frozen)
        alSourcePause(m_source);
}

// Forgets the start position and the mixed sounds even when frozen; only the calls to AL are left
// out then.
void OpenALStream::Stop() {
    m_want = Want::Stopped;
    m_startFrame = 0;
    m_mixes.clear();
    if (m_frozen)
        return;
    alSourceStop(m_source);
    UnqueueProcessed();
    alSourceRewind(m_source);
    m_played.clear();
    m_ended = false;
}

void OpenALStream::Seek(double seconds) {
    if (!std::isfinite(seconds))
        return;
    const int64_t frame =
        std::clamp<int64_t>(std::llround(seconds * m_rate), 0, std::max<int64_t>(m_length - 1, 0));
    m_mixes.clear();
    // Nothing is queued now, just remembered. A stopped stream reports m_startFrame and a frozen
    // one m_lastSeconds, so both are set.
    if (m_want == Want::Stopped || m_frozen) {
        m_startFrame = frame;
        m_lastSeconds = static_cast<double>(frame) / m_rate;
        return;
    }
    Restart(frame);
    // A paused stream stays silent: its source is rewound, and the next Play starts it at the head
    // of the new queue.
    if (m_want == Want::Playing)
        alSourcePlay(m_source);
}

// One round of upkeep. The state is read before refilling; a source that stops after that is
// restarted in the next round.
void OpenALStream::Pump() {
    if (m_frozen || m_want == Want::Stopped)
        return;
    ALint st = AL_INITIAL;
    alGetSourcei(m_source, AL_SOURCE_STATE, &st);
    UnqueueProcessed();
    Refill();
    if (m_want == Want::Playing) {
        if (m_ended && m_queue.empty()) {
            // Played out: stopped at 0, as a clip that reaches its end.
            m_want = Want::Stopped;
            m_startFrame = 0;
            m_lastSeconds = 0.0;
            return;
        }
        // Ran dry (the decoder fell behind): the source stopped; go on from what is queued now.
        if (st == AL_STOPPED && !m_queue.empty())
            alSourcePlay(m_source);
    }
    // Kept up to date so that Freeze has a recent position without asking a device that is gone.
    m_lastSeconds = Position();
}

// Mixes a sound in at clip frame begin, or returns false and leaves the records as they were.
// Sounds that are streamed themselves are refused, since AddSound needs their samples at hand.
bool OpenALStream::Mix(const AudioClip& sound, int64_t begin, float gain, float pitch, int64_t leadFrames) {
    if (m_frozen || m_want == Want::Stopped || sound.samples() <= 0 || sound.streamed() || !(pitch > 0.0f))
        return false;
    ALint offset = 0;
    alGetSourcei(m_source, AL_SAMPLE_OFFSET, &offset);
    const int64_t playing = m_queue.empty() ? m_next : FrameAt(offset);
    // The limiter may lower the gain from a look-ahead before the sound on: those frames too must be
    // ahead of the mixer.
    const int64_t from = begin - m_limiter.lookAheadFrames();
    if (from < playing + leadFrames)
        return false;
    // The length in clip frames: 24000 frames at 48000 Hz in a 44100 Hz clip at pitch 1 take
    // 22050. It is cut at the clip's end and does not carry on into the next loop.
    const double frames = static_cast<double>(sound.samples()) / sound.sampleRate() * m_rate * pitch;
    const int64_t end = std::min<int64_t>(begin + static_cast<int64_t>(std::ceil(frames)), m_length);
    if (end <= begin)
        return false;
    const int64_t to = end + m_limiter.historyFrames();
    // A sound wholly beyond the queue is only recorded; QueueChunk mixes it in when it gets there.
    const bool touchesQueue = !m_queue.empty() && from < m_next;
    if (touchesQueue && !Writable(from, to))
        return false;
    // Recorded before the rewrite, because Render reads m_mixes; a failed rewrite takes it off
    // again.
    m_mixes.push_back(Mixed{begin, end, &sound, gain, pitch});
    if (touchesQueue && !Rewrite(from, to)) {
        m_mixes.pop_back();
        return false;
    }
    return true;
}

// Later renderings leave the sound out, but chunks already rendered keep it until they are written
// again.
void OpenALStream::SoundGone(const AudioClip* sound) {
    for (Mixed& m : m_mixes)
        if (m.sound == sound)
            m.sound = nullptr;
}

// Answers from the decoded frames in m_window, which hold neither the mixed sounds nor the
// limiter's changes. It decodes nothing itself.
bool OpenALStream::Read(int64_t first, int count, int channel, float* out) const {
    m_window.Read(first, count, channel, out);
    return true;
}

// Holds the stream at its last known place: the start frame when stopped, otherwise what Pump last
// noted. From then on the position no longer comes from the source.
void OpenALStream::Freeze() {
    if (m_frozen)
        return;
    m_lastSeconds = m_want == Want::Stopped ? static_cast<double>(m_startFrame) / m_rate : m_lastSeconds;
    m_frozen = true;
}

// Hands the error out once. m_error itself stays set, because QueueChunk relies on it to end a
// damaged clip instead of looping it.
std::string OpenALStream::TakeError() {
    if (m_error.empty() || m_errorTaken)
        return {};
    m_errorTaken = true;
    return m_error;
}

}  // namespace Engine
