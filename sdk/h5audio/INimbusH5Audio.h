#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "sdk/h5audio/H5AudioOption.h"

namespace TempoDrive {

// Audio identified by URL: played by a mini-game platform's page script, or in the engine from a
// download cache. Every per-URL operation works on a URL that has not been used before (it is fetched
// first; playing waits for it).
class INimbusH5Audio {
public:
    using Action = std::function<void()>;
    using TextAction = std::function<void(const std::string&)>;

    virtual ~INimbusH5Audio() = default;

    // Fetches the URLs ahead of use; success once all are there, fail with the first error.
    virtual void PreDownloadAudioFiles(const std::vector<std::string>& urls, Action success,
                                       TextAction fail) = 0;
    virtual void PrepareAudioInstance(const std::vector<H5AudioOption>& arr) = 0;
    // Bytes held by the audio cache.
    virtual void GetCacheSizeAsync(std::function<void(int64_t)> callback) = 0;
    // Removes every cached audio except those of `ignores`.
    virtual void ClearCacheAudioFiles(const std::vector<std::string>& ignores) = 0;
    virtual float GetVolume(const std::string& url) = 0;
    // Seconds into the clip; -1 while it is not there yet.
    virtual float GetCurrentTime(const std::string& url) = 0;
    // Seconds; -1 while the clip is not there yet.
    virtual float GetClipLength(const std::string& url) = 0;
    virtual void SetVolume(const std::string& url, float volume) = 0;
    virtual void SetLoop(const std::string& url, bool loop) = 0;
    virtual void Play(const std::string& url) = 0;
    virtual void Pause(const std::string& url) = 0;
    virtual void Stop(const std::string& url) = 0;
    virtual void Seek(const std::string& url, float position) = 0;
    virtual void Destroy(const std::string& url) = 0;
    // Plays the URL as background music, looping, and stops any other background music.
    virtual void PlayBgm(const std::string& url) = 0;
    virtual void StopBgm() = 0;
};

}  // namespace TempoDrive
