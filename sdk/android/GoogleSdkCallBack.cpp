/*
 * Routes texts from the Android host to the callbacks installed at that moment. Awake binds three
 * message names on the scene object; an arriving text runs the matching method, which checks it
 * and then calls the stored function. Callbacks stay installed after an answer, until replaced or
 * cleared.
 */
#include "sdk/android/GoogleSdkCallBack.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace TempoDrive {

GoogleSdkCallBack* GoogleSdkCallBack::FindOrCreate() {
    // An object of that name without this component fails the second test, and a new object is
    // created.
    if (Engine::GameObject* existing = Engine::GameObject::Find(kObjectName))
        if (auto* receiver = existing->GetComponent<GoogleSdkCallBack>())
            return receiver;
    Engine::GameObject* go = Engine::GameObject::Create(kObjectName);
    Engine::SceneManager::DontDestroyOnLoad(go);
    return go->AddComponent<GoogleSdkCallBack>();
}

// The strings are the names the host addresses, so renaming a method must leave them as they are.
void GoogleSdkCallBack::Awake() {
    gameObject()->RegisterMessageHandler("NIMBUS_VideoCallBack",
                                         [this](const std::string& text) { NIMBUS_VideoCallBack(text); });
    gameObject()->RegisterMessageHandler("NIMBUS_IntersCallBack",
                                         [this](const std::string& text) { NIMBUS_IntersCallBack(text); });
    gameObject()->RegisterMessageHandler(
        "CirrusAndroidReqRemoteConfigCallback",
        [this](const std::string& text) { CirrusAndroidReqRemoteConfigCallback(text); });
}

void GoogleSdkCallBack::ClearCallBacks() {
    _videoCallBack = nullptr;
    _onRequestRemoteConfigCallBack = nullptr;
    _intersCallBack = nullptr;
}

void GoogleSdkCallBack::NIMBUS_VideoCallBack(const std::string& text) {
    // This only warns: the text still goes on, and GoogleSdkInstance, testing for "1", takes it as
    // not earned.
    if (text != "1" && text != "0")
        Engine::Log::Warning("NIMBUS_VideoCallBack 收到无法识别的应答\"" + text + "\", 按未获得奖励处理");
    if (!_videoCallBack) {
        Engine::Log::Warning("NIMBUS_VideoCallBack: 没有等待中的激励视频回调, 应答被丢弃");
        return;
    }
    // Copied: the callback may replace itself (a new request made from the success action).
    VideoCallBack callBack = _videoCallBack;
    callBack(text);
}

void GoogleSdkCallBack::NIMBUS_IntersCallBack(const std::string& text) {
    if (text != "0") {
        Engine::Log::Info("NIMBUS_IntersCallBack 忽略应答\"" + text + "\"");
        return;
    }
    // The copy keeps the running function alive if it installs a new callback meanwhile; the
    // condition also skips an empty one.
    if (IntersCallBack callBack = _intersCallBack)
        callBack(CallBackCode::IntersOnClose, "");
}

void GoogleSdkCallBack::CirrusAndroidReqRemoteConfigCallback(const std::string& text) {
    Engine::Log::Info("CirrusAndroidReqRemoteConfigCallback：" + text);
    if (RemoteConfigCallBack callBack = _onRequestRemoteConfigCallBack)
        callBack(text);
}

}  // namespace TempoDrive
