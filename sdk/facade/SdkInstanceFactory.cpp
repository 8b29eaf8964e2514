/*
 * Maps class names to creator functions and builds channel implementations from them. The table
 * fills itself with the built-in classes on first use. Registering and unregistering change it by
 * exact key, while IsRegistered() and Create() share a lookup that also accepts a name with a
 * different or missing prefix.
 */
#include "sdk/facade/SdkInstanceFactory.h"

#include <map>

#include "sdk/android/GoogleSdkInstance.h"
#include "sdk/channels/ByteDanceSdkInstance.h"
#include "sdk/channels/CometSdkInstance.h"
#include "sdk/channels/OppoMiniSdkInstance.h"
#include "sdk/channels/VivoMiniSdkInstance.h"
#include "sdk/channels/WXSdkInstance.h"
#include "sdk/facade/SdkException.h"
#include "sdk/ios/IOSSdkInstance.h"

namespace TempoDrive {

namespace {

std::map<std::string, SdkInstanceFactory::Creator>& Table() {
    // A function-local static is built at the first call, so Register() works even from another
    // file's static initialiser.
    static std::map<std::string, SdkInstanceFactory::Creator> table = [] {
        std::map<std::string, SdkInstanceFactory::Creator> t;
        t[GoogleSdkInstance::kClassName] = [](bool on) { return std::make_unique<GoogleSdkInstance>(on); };
        t[CometSdkInstance::kClassName] = [](bool on) { return std::make_unique<CometSdkInstance>(on); };
        t[ByteDanceSdkInstance::kClassName] = [](bool on) {
            return std::make_unique<ByteDanceSdkInstance>(on);
        };
        // This class and the two mini-game ones below are built without the enable flag, so
        // isEnable is ignored for them.
        t[WXSdkInstance::kClassName] = [](bool) { return std::make_unique<WXSdkInstance>(); };
        t[OppoMiniSdkInstance::kClassName] = [](bool) { return std::make_unique<OppoMiniSdkInstance>(); };
        t[VivoMiniSdkInstance::kClassName] = [](bool) { return std::make_unique<VivoMiniSdkInstance>(); };
        t[IOSSdkInstance::kClassName] = [](bool on) { return std::make_unique<IOSSdkInstance>(on); };
        return t;
    }();
    return table;
}

std::string PlainName(const std::string& className) {
    // "Nimbus.GoogleSdkInstance" gives "GoogleSdkInstance"; a name without a dot comes back whole.
    const auto dot = className.rfind('.');
    return dot == std::string::npos ? className : className.substr(dot + 1);
}

const SdkInstanceFactory::Creator* Lookup(const std::string& className) {
    auto& table = Table();
    if (auto it = table.find(className); it != table.end())
        return &it->second;
    const std::string plain = PlainName(className);
    // When several keys share a plain name, the first in the map's sorted order wins.
    for (auto& [name, creator] : table)
        if (PlainName(name) == plain)
            return &creator;
    return nullptr;
}

}  // namespace

void SdkInstanceFactory::Register(const std::string& className, Creator creator) {
    Table()[className] = std::move(creator);
}

void SdkInstanceFactory::Unregister(const std::string& className) {
    // Exact key only: erasing a plain name does not remove an entry stored with a prefix.
    Table().erase(className);
}

bool SdkInstanceFactory::IsRegistered(const std::string& className) {
    return Lookup(className) != nullptr;
}

std::unique_ptr<ISdkInstance> SdkInstanceFactory::Create(const std::string& className, bool isEnable,
                                                         const std::string& interfaceName) {
    std::unique_ptr<ISdkInstance> made;
    // Calling an empty creator would throw std::bad_function_call; the check sends it to the same
    // SdkException as a null result.
    if (const Creator* creator = Lookup(className); creator && *creator)
        made = (*creator)(isEnable);
    if (!made)
        throw SdkException(className + " 不可转为 " + interfaceName + ",请检查是否引入" + className);
    return made;
}

}  // namespace TempoDrive
