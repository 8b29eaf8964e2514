#include "engine/audio/AudioClip.h"

#include <sndfile.h>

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
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Engine {
namespace {

// Decoded samples before they become a clip: clips are Objects and may only be made on the main thread.
struct Pcm {
    std::vector<int16_t> data;
    int channels = 0;
    int sampleRate = 0;
    std::string error;  // empty on success
};

// libsndfile reads from memory through these callbacks.
struct MemoryReader {
    std::span<const uint8_t> bytes;
    sf_count_t position = 0;
};

sf_count_t VioLength(void* user) {
    return static_cast<sf_count_t>(static_cast<MemoryReader*>(user)->bytes.size());
}

sf_count_t VioSeek(sf_count_t offset, int whence, void* user) {
    auto* r = static_cast<MemoryReader*>(user);
    const auto size = static_cast<sf_count_t>(r->bytes.size());
    sf_count_t target = offset;
    if (whence == SEEK_CUR)
        target = r->position + offset;
    else if (whence == SEEK_END)
        target = size + offset;
    if (target < 0 || target > size)
        return -1;
    r->position = target;
    return r->position;
}

sf_count_t VioRead(void* out, sf_count_t count, void* user) {
    auto* r = static_cast<MemoryReader*>(user);
    const auto size = static_cast<sf_count_t>(r->bytes.size());
    const sf_count_t n = std::clamp<sf_count_t>(size - r->position, 0, count);
    if (n > 0)
        std::memcpy(out, r->bytes.data() + r->position, static_cast<size_t>(n));
    r->position += n;
    return n;
}

sf_count_t VioWrite(const void*, sf_count_t, void*) {
    return 0;
}

sf_count_t VioTell(void* user) {
    return static_cast<MemoryReader*>(user)->position;
}

Pcm DecodePcm(std::span<const uint8_t> bytes) {
    Pcm pcm;
    if (bytes.empty()) {
        pcm.error = "no data";
        return pcm;
    }
    MemoryReader reader{bytes, 0};
    SF_VIRTUAL_IO io{VioLength, VioSeek, VioRead, VioWrite, VioTell};
    SF_INFO info{};
    SNDFILE* file = sf_open_virtual(&io, SFM_READ, &info, &reader);
    if (!file) {
        pcm.error = sf_strerror(nullptr);
        return pcm;
    }
    if (info.channels < 1 || info.samplerate < 1) {
        sf_close(file);
        pcm.error = "no channels or no sample rate";
        return pcm;
    }
    pcm.channels = info.channels;
    pcm.sampleRate = info.samplerate;
    // The frame count in the header is only an estimate for some formats (MP3 without a length tag):
    // read in blocks until the decoder runs dry.
    constexpr sf_count_t kBlockFrames = 16384;
    if (info.frames > 0 && info.frames < (sf_count_t{1} << 32))
        pcm.data.reserve(static_cast<size_t>(info.frames) * static_cast<size_t>(info.channels));
    std::vector<float> block(static_cast<size_t>(kBlockFrames * info.channels));
    for (;;) {
        const sf_count_t got = sf_readf_float(file, block.data(), kBlockFrames);
        if (got <= 0)
            break;
        // Floats a block at a time, kept as 16 bits: the whole song never exists as floats.
        for (sf_count_t i = 0; i < got * info.channels; ++i)
            pcm.data.push_back(AudioClip::ToPcm16(block[static_cast<size_t>(i)]));
    }
    const int status = sf_error(file);
    if (status != SF_ERR_NO_ERROR && pcm.data.empty())
        pcm.error = sf_error_number(status);
    sf_close(file);
    return pcm;
}

std::unique_ptr<AudioClip> ClipFromPcm(Pcm pcm, const std::string& name) {
    if (!pcm.error.empty()) {
        Log::Error("Audio clip '" + name + "' could not be decoded: " + pcm.error);
        return nullptr;
    }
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
        m_wake.notify_one();
    }

    ~DecodeQueue() {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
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
                m_wake.wait(lock, [this] { return m_stop || !m_jobs.empty(); });
                if (m_stop)
                    return;
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            auto pcm = std::make_shared<Pcm>(DecodePcm(job.bytes));
            job.bytes = {};
            {
                std::lock_guard lock(m_mutex);
                if (m_stop)
                    return;
            }
            Runtime::Instance().Post([pcm, name = std::move(job.name), callback = std::move(job.callback)] {
                auto clip = ClipFromPcm(std::move(*pcm), name);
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

int16_t AudioClip::ToPcm16(float s) {
    if (!(s == s))  // NaN
        return 0;
    return static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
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
    if (m_channels < 1 || m_sampleRate < 1) {
        Log::Error("Audio clip '" + this->name() + "' made with " + std::to_string(channels) +
                   " channels at " + std::to_string(sampleRate) + " Hz; using 1 channel at 44100 Hz");
        m_channels = std::max(m_channels, 1);
        m_sampleRate = m_sampleRate < 1 ? 44100 : m_sampleRate;
    }
    m_pcm.resize(m_pcm.size() - m_pcm.size() % static_cast<size_t>(m_channels));
}

AudioClip::~AudioClip() {
    AudioDevice::ClipDestroyed(this);
}

std::unique_ptr<AudioClip> AudioClip::Decode(std::span<const uint8_t> bytes, const std::string& nameHint,
                                             std::string* error) {
    Pcm pcm = DecodePcm(bytes);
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
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        Log::Error("Audio file '" + path + "' could not be read");
        return nullptr;
    }
    Pcm pcm = DecodePcm(bytes);
    if (!pcm.error.empty()) {
        Log::Error("Audio file '" + path + "' could not be decoded: " + pcm.error);
        return nullptr;
    }
    return ClipFromPcm(std::move(pcm), std::filesystem::path(path).stem().string());
}

void AudioClip::DecodeAsync(std::vector<uint8_t> bytes, std::string nameHint, DecodeCallback callback) {
    DecodeQueue::Instance().Push({std::move(bytes), std::move(nameHint), std::move(callback)});
}

}  // namespace Engine
