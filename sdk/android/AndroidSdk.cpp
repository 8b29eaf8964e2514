/*
 * Forwards calls by method name to the host activity. Each Call overload packs its arguments into
 * a list and ends in CallWith, which, like CallStatic, drops the call unless Ready() holds.
 */
#include "sdk/android/AndroidSdk.h"

#include "engine/core/Log.h"
#include "sdk/android/AndroidPlayer.h"

namespace TempoDrive {

AndroidSdk::AndroidSdk(bool isEnable) : m_isEnable(isEnable) {
    if (!m_isEnable)
        return;
    // The activity is read once, here, so AndroidPlayer::SetCurrentActivity must run before
    // construction; one installed later is not seen by this instance.
    m_activity = AndroidPlayer::currentActivity();
    if (!m_activity) {
        Engine::Log::Warning("AndroidSdk: 没有宿主Activity(currentActivity为空), 原生调用将全部跳过");
        return;
    }
    Engine::Log::Info("@@##SSGAndroidSdkInstance创建成功");
}

void AndroidSdk::Call(const std::string& methodName) {
    CallWith(methodName, {});
}

void AndroidSdk::Call(const std::string& methodName, const AndroidArg& param) {
    CallWith(methodName, {param});
}

void AndroidSdk::Call(const std::string& methodName, const AndroidArg& param1, const AndroidArg& param2) {
    CallWith(methodName, {param1, param2});
}

void AndroidSdk::Call(const std::string& methodName, const AndroidArg& param1, const AndroidArg& param2,
                      const AndroidArg& param3) {
    CallWith(methodName, {param1, param2, param3});
}

void AndroidSdk::CallStatic(const std::string& methodName, const AndroidArgs& args) {
    if (Ready())
        m_activity->CallStatic(methodName, args);
}

// A dropped call leaves no log line of its own; the constructor's warning is what tells of a
// missing activity.
void AndroidSdk::CallWith(const std::string& methodName, const AndroidArgs& args) {
    if (Ready())
        m_activity->Call(methodName, args);
}

void AndroidSdk::DebugLog(const std::string& log) {
    Engine::Log::Info("@@##nimbussdk:" + log);
}

}  // namespace TempoDrive
