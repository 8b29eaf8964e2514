#pragma once

#include <string>

#include "sdk/facade/AppChannel.h"
#include "sdk/h5audio/INimbusH5Audio.h"

namespace TempoDrive {

// Web audio of the mini-game channels (WeChat, OppoMini, VivoMini): every operation is one command with a
// JSON object sent to the page script's "NimbusH5Audio_CallMethod"; volume, time, length and cache size
// are read from its query functions at once. Without a page script each call throws SdkException
// "找不到：" + the function's name (H5AudioPageScript).
//
//   PreDownloadAudioFiles  "PRE_DOWNLOAD_AUDIO_FILES" {"urls": [...], "call_back_id": n}
//   PrepareAudioInstance   "PREPARE_AUDIO_INSTANCE"   {"options": [{"url", "volume", "loop"}...]}
//   SetVolume / SetLoop    "SET_VOLUME" {"url", "volume"} / "SET_LOOP" {"url", "loop"}
//   Play Pause Stop Destroy "PLAY" "PAUSE" "STOP" "DESTROY" {"url"};  Seek "SEEK" {"url", "position"}
//   PlayBgm / StopBgm      "PLAY_BGM" {"url"} / "STOP_BGM" {}
//   ClearCacheAudioFiles   "CLEAR_CACHE_AUDIO" {"ignores": [...]}
//
// The script answers a pre-download through OnPreDownloadAnswer.
class H5AudioScriptBridge : public INimbusH5Audio {
public:
    explicit H5AudioScriptBridge(AppChannel channel) : m_channel(channel) {}

    AppChannel channel() const { return m_channel; }
    // "INIT" {}.
    void Init();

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

    // The page script's answer to a pre-download, {"call_back_id": n, "success": bool}: runs the handler
    // of n. False (logged) when the text has no readable id or nothing waits for it.
    static bool OnPreDownloadAnswer(const std::string& json);

private:
    AppChannel m_channel;
};

}  // namespace TempoDrive
