#pragma once

#include <optional>
#include <string>

namespace TempoDrive {

// Device facts the facade answers with when the channel has no SDK of its own for them.
//   deviceUniqueIdentifier  stable per machine: a hash of the system's machine id (the id itself never
//                           leaves the device); "unknown-device" when the system has none
//   graphicsDeviceID        the graphics adapter number; 0 when unknown
//   internetReachable       whether the network is reachable (assumed true on a desktop)
// Each can be set by the platform layer (or a test); Reset() returns to the system's values.
class SdkDeviceInfo {
public:
    static std::string deviceUniqueIdentifier();
    static int graphicsDeviceID();
    static bool internetReachable();

    static void SetDeviceUniqueIdentifier(std::optional<std::string> id) { s_deviceId = std::move(id); }
    static void SetGraphicsDeviceID(std::optional<int> id) { s_graphicsId = id; }
    static void SetInternetReachable(std::optional<bool> reachable) { s_reachable = reachable; }
    static void Reset();

private:
    static inline std::optional<std::string> s_deviceId;
    static inline std::optional<int> s_graphicsId;
    static inline std::optional<bool> s_reachable;
};

}  // namespace TempoDrive
