/*
 * Makes audio clips from samples or encoded bytes, keeping short sounds as 16-bit samples and long
 * ones encoded for streaming. Every decode first yields a plain Pcm, which ClipFromPcm turns into
 * a clip or a logged error. Decode and LoadFromFile do both steps on the calling thread;
 * DecodeAsync does the first on a single worker thread and posts the second to the Runtime. Jobs
 * still queued at shutdown are dropped.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioStreamReader.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Engine {
namespace {

// What a decode gives before it becomes a clip (clips are Objects, made on the main thread only):
// decoded frames, or for a long file the encoded bytes to stream.
struct Pcm {
    std::vector<int16_t> data;
    std::shared_ptr<const std::vector<uint8_t>> encoded;
    int64_t frames = 0;
    int channels = 0;
    int sampleRate = 0;
    std::string error;    // empty on success
    std::string warning;  // a cut file, which still plays what it holds
};

Pcm DecodePcm(std::shared_ptr<const std::vector<uint8_t>> bytes) {
    Pcm pcm;
    // Open gets a copy of the shared pointer, because a long clip still needs bytes below.
    auto reader = AudioStreamReader::Open(bytes, &pcm.error);
    if (!reader)
        return pcm;
    pcm.channels = reader->channels();
    pcm.sampleRate = reader->sampleRate();
    pcm.frames = reader->frames();
    pcm.warning = reader->warning();
    // The limit is compared in frames, so each second of it counts for sampleRate frames. A clip
    // exactly at the limit is still decoded whole.
    if (static_cast<double>(pcm.frames) > AudioClip::kStreamAboveSeconds * pcm.sampleRate) {
        pcm.encoded = std::move(bytes);
        return pcm;
    }
    pcm.data.resize(static_cast<size_t>(pcm.frames) * static_cast<size_t>(pcm.channels));
    const int got = reader->Read(pcm.data.data(), static_cast<int>(pcm.frames));
    // The reader may deliver fewer frames than it announced; the unread tail is cut off so it does
    // not play as silence.
    pcm.data.resize(static_cast<size_t>(got) * static_cast<size_t>(pcm.channels));
    if (!reader->error().empty()) {
        // An error before the first frame fails the clip. After some frames it is only a warning,
        // and one already given by the reader takes precedence.
        if (got == 0)
            pcm.error = reader->error();
        else if (pcm.warning.empty())
            pcm.warning = reader->error();
    }
    return pcm;
}

// Copies the bytes, since a streamed clip goes on reading them after the caller's span may be
// gone.
Pcm DecodePcm(std::span<const uint8_t> bytes) {
    return DecodePcm(std::make_shared<const std::vector<uint8_t>>(bytes.begin(), bytes.end()));
}

std::unique_ptr<AudioClip> ClipFromPcm(Pcm pcm, const std::string& name) {
    if (!pcm.error.empty()) {
        Log::Error("Audio clip '" + name + "' could not be decoded: " + pcm.error);
        return nullptr;
    }
    if (!pcm.warning.empty())
        Log::Error("Audio clip '" + name + "' is damaged and plays only in part: " + pcm.warning);
    if (pcm.encoded)
        return std::make_unique<AudioClip>(name, std::move(pcm.encoded), pcm.channels, pcm.sampleRate,
                                           pcm.frames);
    return std::make_unique<AudioClip>(name, std::move(pcm.data), pcm.channels, pcm.sampleRate);
}

// One background thread decodes queued jobs in order and posts each result to the main thread.
class DecodeQueue {
public:
    struct Job {
        std::vector<uint8_t> bytes;
        std::string name;
        AudioClip::DecodeCallback callback;
    };

    static DecodeQueue& Instance() {
        // Made after the Runtime instance, so it is torn down (and joined) before the Runtime at exit.
        Runtime::Instance();
        static DecodeQueue queue;
        return queue;
    }

    void Push(Job job) {
        {
            std::lock_guard lock(m_mutex);
            m_jobs.push_back(std::move(job));
        }
        // Notified after the lock is released, so the woken worker does not run straight into a
        // held mutex.
        m_wake.notify_one();
    }

    ~DecodeQueue() {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
            // The callbacks of these jobs are never called. The join below still waits for a
            // decode already in progress.
            m_jobs.clear();
        }
        m_wake.notify_one();
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    DecodeQueue() : m_thread([this] { Run(); }) {}

    void Run() {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(m_mutex);
                // The condition is tested before sleeping as well, so a job pushed while the
                // worker was busy is not missed.
                m_wake.wait(lock, [this] { return m_stop || !m_jobs.empty(); });
                if (m_stop)
                    return;
                // Taken out under the lock but decoded after it, so Push never waits for a decode.
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            // Shared, so that copying the posted function does not copy the samples.
            auto pcm = std::make_shared<Pcm>(
                DecodePcm(std::make_shared<const std::vector<uint8_t>>(std::move(job.bytes))));
            job.bytes = {};
            {
                std::lock_guard lock(m_mutex);
                // A result finished during shutdown is discarded here. If shutdown starts just
                // after this test, the Runtime still exists, because the destructor joins this
                // thread first.
                if (m_stop)
                    return;
            }
            Runtime::Instance().Post([pcm, name = std::move(job.name), callback = std::move(job.callback)] {
                auto clip = ClipFromPcm(std::move(*pcm), name);
                // A failed decode also reaches the callback, with a null clip.
                if (callback)
                    callback(std::move(clip));
            });
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    bool m_stop = false;
    std::thread m_thread;  // last: starts after the other members exist
};

}  // namespace

// Maps -1..1 to -32767..32767, so -32768 is never produced. For 0.5 the product is 16383.5, and
// adding a half gives 16384; -0.5 gives -16384. NaN is handled first because clamp would pass it
// on and converting it to an integer is undefined.
int16_t AudioClip::ToPcm16(float s) {
    if (!(s == s))  // NaN
        return 0;
    // Rounded half away from zero, as lround does, without its library call (this runs per sample of
    // every mix): the float's value plus a half is exact in a double.
    const double v = std::clamp(s, -1.0f, 1.0f) * 32767.0f;
    return static_cast<int16_t>(v >= 0.0 ? v + 0.5 : v - 0.5);
}

namespace {
std::vector<int16_t> ToPcm(const std::vector<float>& in) {
    std::vector<int16_t> out(in.size());
    for (size_t i = 0; i < in.size(); ++i)
        out[i] = AudioClip::ToPcm16(in[i]);
    return out;
}
}  // namespace

AudioClip::AudioClip(std::string name, const std::vector<float>& interleaved, int channels, int sampleRate)
    : AudioClip(std::move(name), ToPcm(interleaved), channels, sampleRate) {}

AudioClip::AudioClip(std::string name, std::vector<int16_t> interleaved, int channels, int sampleRate)
    : Asset(std::move(name)), m_pcm(std::move(interleaved)), m_channels(channels), m_sampleRate(sampleRate) {
    // Must come before the trim below, where 0 channels would mean a division by zero.
    if (m_channels < 1 || m_sampleRate < 1) {
        Log::Error("Audio clip '" + this->name() + "' made with " + std::to_string(channels) +
                   " channels at " + std::to_string(sampleRate) + " Hz; using 1 channel at 44100 Hz");
        m_channels = std::max(m_channels, 1);
        m_sampleRate = m_sampleRate < 1 ? 44100 : m_sampleRate;
    }
    // Drops an incomplete last frame: 7 samples in 2 channels become 6.
    m_pcm.resize(m_pcm.size() - m_pcm.size() % static_cast<size_t>(m_channels));
}

// The streaming form: it keeps the encoded bytes and no samples, and the frame count is held
// within the int range.
AudioClip::AudioClip(std::string name, std::shared_ptr<const std::vector<uint8_t>> encoded, int channels,
                     int sampleRate, int64_t frames)
    : Asset(std::move(name)),
      m_encoded(std::move(encoded)),
      m_frames(std::clamp<int64_t>(frames, 0, INT32_MAX)),
      m_channels(std::max(channels, 1)),
      m_sampleRate(sampleRate < 1 ? 44100 : sampleRate) {}

// Gives each caller a reader of its own over the same shared bytes. Null means either a clip held
// as samples, which is not logged, or a failed open, which is.
std::unique_ptr<AudioStreamReader> AudioClip::OpenStream() const {
    if (!m_encoded)
        return nullptr;
    std::string error;
    auto reader = AudioStreamReader::Open(m_encoded, &error);
    if (!reader)
        Log::Error("Audio clip '" + name() + "' could not be streamed: " + error);
    return reader;
}

AudioClip::~AudioClip() {
    // Runs while the clip's members still exist, as they are destroyed only after this body.
    AudioDevice::ClipDestroyed(this);
}

std::unique_ptr<AudioClip> AudioClip::Decode(std::span<const uint8_t> bytes, const std::string& nameHint,
                                             std::string* error) {
    Pcm pcm = DecodePcm(bytes);
    // A caller that passes error gets the message there and nothing is logged; otherwise
    // ClipFromPcm logs it and returns null. A warning about a damaged file is logged either way.
    if (error && !pcm.error.empty()) {
        *error = pcm.error;
        return nullptr;
    }
    return ClipFromPcm(std::move(pcm), nameHint);
}

std::unique_ptr<AudioClip> AudioClip::LoadFromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Audio file '" + path + "' could not be opened");
        return nullptr;
    }
    // The extra parentheses around the first argument keep this from being parsed as a function
    // declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        Log::Error("Audio file '" + path + "' could not be read");
        return nullptr;
    }
    Pcm pcm = DecodePcm(std::make_shared<const std::vector<uint8_t>>(std::move(bytes)));
    // Handled here so that the message names the full path; ClipFromPcm knows only the clip name.
    if (!pcm.error.empty()) {
        Log::Error("Audio file '" + path + "' could not be decoded: " + pcm.error);
        return nullptr;
    }
    // Only the last extension is removed: "sfx/door.open.wav" gives the name "door.open".
    return ClipFromPcm(std::move(pcm), std::filesystem::path(path).stem().string());
}

void AudioClip::DecodeAsync(std::vector<uint8_t> bytes, std::string nameHint, DecodeCallback callback) {
    DecodeQueue::Instance().Push({std::move(bytes), std::move(nameHint), std::move(callback)});
}

}  // namespace Engine
