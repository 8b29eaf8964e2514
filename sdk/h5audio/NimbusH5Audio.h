#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "framework/core/MonoSingleton.h"
#include "sdk/h5audio/INimbusH5Audio.h"

namespace TempoDrive {

class NimbusH5AudioEngine;

// Audio identified by URL, for long audio such as background music. On the channels WeChat, OppoMini
// and VivoMini the page script of the platform plays it (H5AudioScriptBridge); on every other channel the
// engine does, from a download cache (NimbusH5AudioEngine). The choice is made on creation from
// AppConfig::CHANNEL. A singleton on the object "NimbusH5Audio"; both it and the implementation's object
// survive scene loads.
//
//   NimbusH5Audio::Instance()->PlayBgm("https://.../menu.mp3");
class NimbusH5Audio : public NimbusFramework::MonoSingleton<NimbusH5Audio>, public INimbusH5Audio {
public:
    // Logs every call as "##NimbusH5Audio " + operation + " " + URL.
    static inline bool LOG_MODE = false;

    INimbusH5Audio* implementation();
    // The in-engine implementation, or null on the script channels.
    NimbusH5AudioEngine* engine() const { return m_engine.get(); }

    void PreDownloadAudioFiles(const std::vector<std::string>& urls, Action success,
                               TextAction fail) override;
    void PrepareAudioInstance(const std::vector<H5AudioOption>& arr) override;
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

    ~NimbusH5Audio() override;

protected:
    void OnCreate() override;

private:
    static void Log(const char* operation, const std::string& url = std::string());

    std::unique_ptr<INimbusH5Audio> m_bridge;
    Engine::Ref<NimbusH5AudioEngine> m_engine;
};

}  // namespace TempoDrive
