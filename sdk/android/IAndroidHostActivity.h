#pragma once

#include <string>

#include "sdk/android/AndroidArg.h"

namespace TempoDrive {

// The host application's activity as the Android bridge sees it: instance methods called by name with
// text, bool, int or float arguments, and static methods of its class. On a phone this is the JNI
// binding; on the desktop the simulated host. Calls are made on the main thread and return at once;
// answers that take time come back as messages to the receiver object "NIMBUS_SDK_CALLBACK".
class IAndroidHostActivity {
public:
    virtual ~IAndroidHostActivity() = default;
    virtual void Call(const std::string& methodName, const AndroidArgs& args) = 0;
    virtual bool CallBool(const std::string& methodName, const AndroidArgs& args) = 0;
    virtual std::string CallString(const std::string& methodName, const AndroidArgs& args) = 0;
    virtual void CallStatic(const std::string& methodName, const AndroidArgs& args) = 0;
};

}  // namespace TempoDrive
