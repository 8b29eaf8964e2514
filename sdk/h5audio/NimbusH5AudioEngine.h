#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "sdk/h5audio/INimbusH5Audio.h"
#include "sdk/h5audio/Md5.h"

namespace TempoDrive {

class H5AudioDownloadTask;
class H5AudioInstance;

// Web audio played in the engine: each URL is downloaded once into the cache folder (persistent data
// path + "/_nimbus_h5_audio/", the file named by the MD5 of the URL as 32 lower-case hex digits, no
// extension), decoded and played by an H5AudioInstance. One download per URL at a time; a URL whose
// cache file exists plays without any request, also after a restart. A failed download or load is
// logged, leaves no cache file, drops the actions waiting for it, and the next use tries again.
// A component on its own object "NimbusH5AudioEngine"; the instances are its children.
class NimbusH5AudioEngine : public Engine::Component, public INimbusH5Audio {
public:
    static constexpr const char* CACHE_FOLDER_NAME = "_nimbus_h5_audio";
    static constexpr const char* kObjectName = "NimbusH5AudioEngine";

    // A new object "NimbusH5AudioEngine" with the engine, kept across scene loads.
    static NimbusH5AudioEngine* Create();
    static std::string CacheFolder();

    // The cache file of a URL (whether or not it exists). The name comes from the URL's MD5 only.
    std::string CachePathOf(const std::string& url);
    // The URL's instance; made on first use, which starts loading its clip from the cache file, or its
    // download first.
    H5AudioInstance* CreateOrGetAudio(const std::string& url, bool isLong);
    const std::map<std::string, Engine::Ref<H5AudioInstance>>& Audios() const { return m_audios; }
    const std::set<std::string>& Bgms() const { return m_bgms; }
    bool IsDownloading(const std::string& url) const { return _downloadTask.count(url) != 0; }

    void PreDownloadAudioFiles(const std::vector<std::string>& urls, Action success,
                               TextAction fail) override;
    // Nothing to do in the engine: instances are made on first use.
    void PrepareAudioInstance(const std::vector<H5AudioOption>& arr) override {}
    void GetCacheSizeAsync(std::function<void(int64_t)> callback) override;
    void ClearCacheAudioFiles(const std::vector<std::string>& ignores) override;
    float GetVolume(const std::string& url) override;
    float GetCurrentTime(const std::string& url) override;
    float GetClipLength(const std::string& url) override;
    void SetVolume(const std::string& url, float volume) override;
    void SetLoop(const std::string& url, bool loop) override;
    void Play(const std::string& url) override;
    void Pause(const std::string& url) override;
    void Stop(const std::string& url) override;
    void Seek(const std::string& url, float position) override;
    void Destroy(const std::string& url) override;
    void PlayBgm(const std::string& url) override;
    void StopBgm() override;

    void Awake() override;

private:
    std::string CacheNameOf(const std::string& url);
    std::shared_ptr<H5AudioDownloadTask> GetOrStartDownload(const std::string& url);
    // Starts fetching the instance's clip: from the cache file, or after its download.
    void Fetch(H5AudioInstance* instance);
    void LoadClip(H5AudioInstance* instance);

    std::map<std::string, Engine::Ref<H5AudioInstance>> m_audios;
    std::map<std::string, std::shared_ptr<H5AudioDownloadTask>> _downloadTask;
    std::set<std::string> m_bgms;
    Md5 m_md5;
};

}  // namespace TempoDrive
