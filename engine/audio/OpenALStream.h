#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioStreamWindow.h"
#include "engine/audio/MixLimiter.h"

namespace Engine {

class AudioClip;
class AudioStreamReader;

// One voice of a streamed clip on an OpenAL source: a queue of chunk buffers decoded ahead of the
// mixer and topped up by the backend's worker (Pump), so a stalled main thread never starves it.
// Sounds mixed in are added to the chunks at their clip frame, in chunks still to be decoded and, through
// in chunks already queued, through their persistently mapped memory (AL_SOFT(X)_map_buffer) or
// AL_SOFT_buffer_sub_data. Where sounds are mixed in, the sum goes through a look-ahead limiter
// (MixLimiter) on its way to 16 bits: the frames just before a sound and its release after it are written
// again with it, and a chunk's last frames again once the next chunk is decoded. Positions are clip frames
// at normal pitch.
// Whoever calls holds the backend's lock.
class OpenALStream {
public:
    static constexpr int kChunkFrames = 4096;
    // About 1.1 s at 44.1 kHz and normal pitch: the worker may be kept off the CPU that long on a busy
    // machine without the output running dry.
    static constexpr int kQueuedChunks = 12;
    // Played chunks whose samples are kept for the limiter's history.
    static constexpr int kHistoryChunks = 2;

    // The buffer-mapping extension's flags and entry points (experimental in older libraries, hence not
    // in every header).
    static constexpr unsigned kMapWrite = 0x00000002;       // AL_MAP_WRITE_BIT_SOFT
    static constexpr unsigned kMapPersistent = 0x00000004;  // AL_MAP_PERSISTENT_BIT_SOFT
    using BufferStorageFn = void (*)(unsigned, int, const void*, int, int, unsigned);
    using MapBufferFn = void* (*)(unsigned, int, int, unsigned);
    using UnmapBufferFn = void (*)(unsigned);

    // The library's entry points for changing a queued buffer; null where it lacks them.
    struct BufferWriters {
        void* subData = nullptr;  // alBufferSubDataSOFT
        void* storage = nullptr;  // alBufferStorageSOFT
        void* map = nullptr;      // alMapBufferSOFT
        void* unmap = nullptr;    // alUnmapBufferSOFT
    };
    OpenALStream(unsigned source, const AudioClip& clip, std::unique_ptr<AudioStreamReader> reader,
                 BufferWriters writers);
    ~OpenALStream();
    OpenALStream(const OpenALStream&) = delete;
    OpenALStream& operator=(const OpenALStream&) = delete;

    void SetLoop(bool loop) { m_loop = loop; }
    void Play();
    void Pause();
    void Stop();
    void Seek(double seconds);
    VoiceState state() const;
    double Position() const;
    // The clip second leaving the output now (the mixer's position less the latency at `pitch`).
    bool Heard(void* getSourcedv, double pitch, double* seconds, double* latency) const;
    // Takes back finished chunks, decodes and queues new ones, restarts a source that ran dry, and
    // notices the end of the clip.
    void Pump();
    // Mixes `sound` in from clip frame `begin`, stretched by `pitch`; refused when `begin` is less than
    // `leadFrames` ahead of the mixer.
    bool Mix(const AudioClip& sound, int64_t begin, float gain, float pitch, int64_t leadFrames);
    void SoundGone(const AudioClip* sound);
    bool Read(int64_t first, int count, int channel, float* out) const;
    // The output went: keep the last position, touch the source no more.
    void Freeze();
    // A decoding failure met since the last call (the clip ends there), once.
    std::string TakeError();

    // Frames [0, frames) of interleaved input with `channels` as the output's mono or stereo, full
    // scale 1 (more than two channels: even ones left, odd ones right).
    static void ToOutput(const int16_t* in, int frames, int channels, float* out);
    // Adds `sound` at `gain`, starting `offset` frames into a mix that runs at `step` sound frames per
    // output frame, to `frames` output frames of `outChannels`.
    static void AddSound(const AudioClip& sound, double step, int64_t offset, int frames, float gain,
                         int outChannels, float* out);

private:
    struct Chunk {
        unsigned buffer = 0;
        int64_t first = 0;  // clip frame
        int frames = 0;
        std::vector<float> dry;  // output channels, before anything is mixed in
        int16_t* mapped = nullptr;
    };
    struct Mixed {
        int64_t begin = 0;
        int64_t end = 0;
        const AudioClip* sound = nullptr;
        float gain = 1.0f;
        float pitch = 1.0f;
    };
    enum class Want { Stopped, Playing, Paused };

    int64_t FrameAt(double queueOffset) const;
    void UnqueueProcessed();
    void Refill();
    bool QueueChunk();
    // Frames [from, to) of what is queued with the sounds mixed in and limited, as 16-bit samples.
    void Render(int64_t from, int64_t to, std::vector<int16_t>& out) const;
    // Renders the queued frames in [from, to) again into their buffers; false on a library error.
    bool Rewrite(int64_t from, int64_t to);
    // Whether every queued chunk holding frames of [from, to) can be written while queued.
    bool Writable(int64_t from, int64_t to) const;
    // Empties the queue and decodes afresh from `frame`.
    void Restart(int64_t frame);
    int alFormat() const;

    unsigned m_source;
    const AudioClip* m_clip;
    std::unique_ptr<AudioStreamReader> m_reader;
    BufferWriters m_writers;
    std::vector<unsigned> m_mappedBuffers;  // buffers left mapped by their last chunk
    int m_channels;
    int m_outChannels;
    int m_rate;
    int64_t m_length;
    std::deque<Chunk> m_queue;
    std::deque<Chunk> m_played;  // the last kHistoryChunks taken back, their dry samples only
    MixLimiter m_limiter;
    std::vector<unsigned> m_spare;
    std::vector<Mixed> m_mixes;
    AudioStreamWindow m_window;
    std::vector<int16_t> m_decoded;
    int64_t m_next = 0;          // clip frame the next chunk starts at
    int64_t m_startFrame = 0;    // where a stopped voice starts
    double m_lastSeconds = 0.0;  // the position at the last pump
    Want m_want = Want::Stopped;
    bool m_loop = false;
    bool m_ended = false;  // every frame to play is queued
    bool m_frozen = false;
    bool m_errorTaken = false;
    std::string m_error;
};

}  // namespace Engine
