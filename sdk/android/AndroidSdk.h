#pragma once

#include <string>
#include <type_traits>

#include "sdk/android/AndroidArg.h"
#include "sdk/android/IAndroidHostActivity.h"
#include "sdk/facade/ISdkInstance.h"

namespace TempoDrive {

// Base of the Android channel implementations: calls into the host activity by method name. A disabled
// instance, or one without a host activity, does nothing and answers false / empty text, so adverts read
// as not ready.
class AndroidSdk : public ISdkInstance {
public:
    explicit AndroidSdk(bool isEnable);

    bool IsEnable() const { return m_isEnable; }
    IAndroidHostActivity* activity() const { return m_activity; }

    void Call(const std::string& methodName);
    void Call(const std::string& methodName, const AndroidArg& param);
    void Call(const std::string& methodName, const AndroidArg& param1, const AndroidArg& param2);
    void Call(const std::string& methodName, const AndroidArg& param1, const AndroidArg& param2,
              const AndroidArg& param3);

    // T is bool or std::string.
    template <class T>
    T CallReturn(const std::string& methodName) {
        return CallReturnWith<T>(methodName, {});
    }
    template <class T>
    T CallReturn(const std::string& methodName, const AndroidArg& param1) {
        return CallReturnWith<T>(methodName, {param1});
    }

    void CallStatic(const std::string& methodName, const AndroidArgs& args = {});

    static void DebugLog(const std::string& log);

private:
    template <class T>
    T CallReturnWith(const std::string& methodName, const AndroidArgs& args) {
        static_assert(std::is_same_v<T, bool> || std::is_same_v<T, std::string>,
                      "the host activity answers with a bool or a text");
        if (!Ready())
            return T{};
        if constexpr (std::is_same_v<T, bool>)
            return m_activity->CallBool(methodName, args);
        else
            return m_activity->CallString(methodName, args);
    }
    bool Ready() const { return m_isEnable && m_activity; }
    void CallWith(const std::string& methodName, const AndroidArgs& args);

    bool m_isEnable;
    IAndroidHostActivity* m_activity = nullptr;
};

}  // namespace TempoDrive
