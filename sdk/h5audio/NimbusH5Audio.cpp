/*
 * Forwards every audio call to one of two implementations picked by channel: the page-script
 * bridge or the in-engine player. OnCreate makes the choice and must run first, since
 * implementation() takes a missing bridge to mean the engine. Most calls are logged when LOG_MODE
 * is on, then passed through unchanged.
 */
#include "sdk/h5audio/NimbusH5Audio.h"

#include <exception>

#include "engine/core/Log.h"
#include "sdk/facade/AppConfig.h"
#include "sdk/h5audio/H5AudioScriptBridge.h"
#include "sdk/h5audio/NimbusH5AudioEngine.h"

namespace TempoDrive {

// Defined here, where the engine class is fully known; the header only declares it.
NimbusH5Audio::~NimbusH5Audio() = default;

void NimbusH5Audio::OnCreate() {
    const AppChannel channel = AppConfig::CHANNEL();
    if (channel == AppChannel::WeChat || channel == AppChannel::OppoMini || channel == AppChannel::VivoMini) {
        auto bridge = std::make_unique<H5AudioScriptBridge>(channel);
        // Only exceptions derived from std::exception are held back; others leave OnCreate before
        // the bridge is stored.
        try {
            bridge->Init();
        } catch (const std::exception& e) {
            // Each later call says the same; creation goes on.
            Engine::Log::Error(std::string("NimbusH5Audio: ") + e.what());
        }
        // Stored even when Init failed, so a script channel never falls through to the engine
        // player.
        m_bridge = std::move(bridge);
        return;
    }
    m_engine = NimbusH5AudioEngine::Create();
}

// Callers should ask for the pointer on each call instead of keeping it, because the engine object
// can be replaced. A replacement starts with no instances, so earlier volume, loop and queued
// actions are gone.
INimbusH5Audio* NimbusH5Audio::implementation() {
    if (m_bridge)
        return m_bridge.get();
    // Made again should its object have been destroyed; the cache on disk is kept.
    if (!m_engine.valid())
        m_engine = NimbusH5AudioEngine::Create();
    return m_engine.get();
}

// For list operations the second argument is the number of entries: three URLs give
// "##NimbusH5Audio PreDownloadAudioFiles 3". An empty text adds no trailing space.
void NimbusH5Audio::Log(const char* operation, const std::string& url) {
    if (LOG_MODE)
        Engine::Log::Info(std::string("##NimbusH5Audio ") + operation + (url.empty() ? "" : " " + url));
}

void NimbusH5Audio::PreDownloadAudioFiles(const std::vector<std::string>& urls, Action success,
                                          TextAction fail) {
    Log("PreDownloadAudioFiles", std::to_string(urls.size()));
    implementation()->PreDownloadAudioFiles(urls, std::move(success), std::move(fail));
}

void NimbusH5Audio::PrepareAudioInstance(const std::vector<H5AudioOption>& arr) {
    Log("PrepareAudioInstance", std::to_string(arr.size()));
    implementation()->PrepareAudioInstance(arr);
}

void NimbusH5Audio::GetCacheSizeAsync(std::function<void(int64_t)> callback) {
    Log("GetCacheSizeAsync");
    implementation()->GetCacheSizeAsync(std::move(callback));
}

void NimbusH5Audio::ClearCacheAudioFiles(const std::vector<std::string>& ignores) {
    Log("ClearCacheAudioFiles", std::to_string(ignores.size()));
    implementation()->ClearCacheAudioFiles(ignores);
}

// This query and the next two write no log line. On the engine side they are not passive: asking
// about an unused URL creates its instance and starts fetching it.
float NimbusH5Audio::GetVolume(const std::string& url) {
    return implementation()->GetVolume(url);
}

float NimbusH5Audio::GetCurrentTime(const std::string& url) {
    return implementation()->GetCurrentTime(url);
}

float NimbusH5Audio::GetClipLength(const std::string& url) {
    return implementation()->GetClipLength(url);
}

void NimbusH5Audio::SetVolume(const std::string& url, float volume) {
    Log("SetVolume", url);
    implementation()->SetVolume(url, volume);
}

void NimbusH5Audio::SetLoop(const std::string& url, bool loop) {
    Log("SetLoop", url);
    implementation()->SetLoop(url, loop);
}

void NimbusH5Audio::Play(const std::string& url) {
    Log("Play", url);
    implementation()->Play(url);
}

void NimbusH5Audio::Pause(const std::string& url) {
    Log("Pause", url);
    implementation()->Pause(url);
}

void NimbusH5Audio::Stop(const std::string& url) {
    Log("Stop", url);
    implementation()->Stop(url);
}

void NimbusH5Audio::Seek(const std::string& url, float position) {
    Log("Seek", url);
    implementation()->Seek(url, position);
}

void NimbusH5Audio::Destroy(const std::string& url) {
    Log("Destroy", url);
    implementation()->Destroy(url);
}

void NimbusH5Audio::PlayBgm(const std::string& url) {
    Log("PlayBgm", url);
    implementation()->PlayBgm(url);
}

void NimbusH5Audio::StopBgm() {
    Log("StopBgm");
    implementation()->StopBgm();
}

}  // namespace TempoDrive
