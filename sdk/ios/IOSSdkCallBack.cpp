/*
 * Passes answers from the iOS side, which arrive as named messages with a text, on to the handlers
 * stored through the setters. Awake binds each message name to its method, and the video,
 * interstitial, login and start-up methods then run their handler if one is set. StopGame and
 * ResumeGame use no handler: they change volume and time scale themselves, raise
 * NimbusSdk::OnIOSPauseGameEvent and share _isPauseByIOS, so a repeat is logged but changes
 * nothing.
 */
#include "sdk/ios/IOSSdkCallBack.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "sdk/facade/NimbusSdk.h"

namespace TempoDrive {

// An object of this name that lacks the component is not reused; a new object is created instead.
// DontDestroyOnLoad keeps the receiver through scene changes, so late answers still reach it.
IOSSdkCallBack* IOSSdkCallBack::FindOrCreate() {
    if (Engine::GameObject* existing = Engine::GameObject::Find(kObjectName))
        if (auto* receiver = existing->GetComponent<IOSSdkCallBack>())
            return receiver;
    Engine::GameObject* go = Engine::GameObject::Create(kObjectName);
    Engine::SceneManager::DontDestroyOnLoad(go);
    return go->AddComponent<IOSSdkCallBack>();
}

void IOSSdkCallBack::Awake() {
    Engine::GameObject* go = gameObject();
    go->RegisterMessageHandler("VideoPlaybackComplete",
                               [this](const std::string& t) { VideoPlaybackComplete(t); });
    go->RegisterMessageHandler("IntersPlaybackComplete",
                               [this](const std::string& t) { IntersPlaybackComplete(t); });
    go->RegisterMessageHandler("OnLoginIn", [this](const std::string& t) { OnLoginIn(t); });
    go->RegisterMessageHandler("SDKInitSuccess", [this](const std::string& t) { SDKInitSuccess(t); });
    go->RegisterMessageHandler("StopGame", [this](const std::string& t) { StopGame(t); });
    go->RegisterMessageHandler("ResumeGame", [this](const std::string& t) { ResumeGame(t); });
}

void IOSSdkCallBack::ClearCallBacks() {
    _videoComplete = nullptr;
    _intersComplete = nullptr;
    _loginCallBack = nullptr;
    _initSdkCallBack = nullptr;
}

bool IOSSdkCallBack::IsSuccess(const std::string& method, const std::string& text) {
    // An empty text or "true" is logged and then counts as a failure, just as "0" does.
    if (text != "1" && text != "0")
        Engine::Log::Warning(method + " 收到无法识别的应答\"" + text + "\", 按失败处理");
    return text == "1";
}

void IOSSdkCallBack::VideoPlaybackComplete(const std::string&) {
    // Runs a copy, so the handler may replace or clear _videoComplete without destroying the
    // function being executed. The stored handler stays set for the next video.
    if (Action action = _videoComplete)
        action();
}

void IOSSdkCallBack::IntersPlaybackComplete(const std::string&) {
    if (Action action = _intersComplete)
        action();
}

void IOSSdkCallBack::OnLoginIn(const std::string& text) {
    const bool ok = IsSuccess("OnLoginIn", text);
    if (BoolAction callBack = _loginCallBack)
        callBack(ok);
}

void IOSSdkCallBack::SDKInitSuccess(const std::string& text) {
    const bool ok = IsSuccess("SDKInitSuccess", text);
    if (BoolAction callBack = _initSdkCallBack)
        callBack(ok);
}

void IOSSdkCallBack::StopGame(const std::string&) {
    Engine::Log::Info("##Nimbus StopGame");
    if (_isPauseByIOS)
        return;
    Engine::AudioListener::setVolume(0.0f);
    // Must be read before the scale becomes 0. The early return keeps a second StopGame from
    // saving that 0, which ResumeGame would then put back, leaving the game frozen.
    _cacheTimeScale = Engine::Time::timeScale();
    Engine::Time::setTimeScale(0.0f);
    _isPauseByIOS = true;
    Engine::Log::Info("##Nimbus IOS端暂停游戏");
    NimbusSdk::OnIOSPauseGameEvent.Invoke(true);
}

void IOSSdkCallBack::ResumeGame(const std::string&) {
    Engine::Log::Info("##Nimbus ResumeGame");
    if (!_isPauseByIOS)
        return;
    Engine::AudioListener::setVolume(1.0f);
    Engine::Time::setTimeScale(_cacheTimeScale);
    _isPauseByIOS = false;
    Engine::Log::Info("##Nimbus IOS端恢复游戏");
    NimbusSdk::OnIOSPauseGameEvent.Invoke(false);
}

}  // namespace TempoDrive
