#pragma once

#include <functional>
#include <memory>
#include <string>

#include "sdk/facade/ISdkInstance.h"

namespace TempoDrive {

// Channel implementations by class name ("Nimbus.GoogleSdkInstance"). A name is looked up as given, then
// by its plain name (the part after the last '.'). The game's own classes are registered from the start;
// a port adds its own with Register. Main thread only.
class SdkInstanceFactory {
public:
    using Creator = std::function<std::unique_ptr<ISdkInstance>(bool isEnable)>;

    static void Register(const std::string& className, Creator creator);
    static void Unregister(const std::string& className);
    static bool IsRegistered(const std::string& className);

    // Throws SdkException "{class} 不可转为 {interface},请检查是否引入{class}" when no class of that name
    // exists or what it makes is null.
    static std::unique_ptr<ISdkInstance> Create(const std::string& className, bool isEnable,
                                                const std::string& interfaceName = "ISdkInstance");
};

}  // namespace TempoDrive
