/*
 * Answers device queries from optional values that the setters may fill, falling back to a default
 * when one is empty. The device id fallback is computed once and stored in the same optional as an
 * override, so Reset() drops both kinds.
 */
#include "sdk/facade/SdkDeviceInfo.h"

#include <cstdint>
#include <cstdio>
#include <fstream>

namespace TempoDrive {

namespace {

std::string HashedMachineId() {
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        std::ifstream in(path);
        std::string id;
        if (in && std::getline(in, id) && !id.empty()) {
            // FNV-1a over a salted id: stable for the machine, not the machine id itself.
            uint64_t hash = 1469598103934665603ull;
            for (char c : "TempoDrive.device:" + id) {
                // The cast keeps a byte such as 0xE9 from being sign-extended, which would flip
                // the upper hash bits and make the id depend on the platform's char type.
                hash ^= static_cast<unsigned char>(c);
                hash *= 1099511628211ull;
            }
            // 16 hex digits and the terminating zero.
            char text[17];
            std::snprintf(text, sizeof(text), "%016llx", static_cast<unsigned long long>(hash));
            return text;
        }
    }
    return "unknown-device";
}

}  // namespace

std::string SdkDeviceInfo::deviceUniqueIdentifier() {
    if (!s_deviceId)
        s_deviceId = HashedMachineId();
    return *s_deviceId;
}

int SdkDeviceInfo::graphicsDeviceID() {
    return s_graphicsId.value_or(0);
}

bool SdkDeviceInfo::internetReachable() {
    return s_reachable.value_or(true);
}

void SdkDeviceInfo::Reset() {
    s_deviceId.reset();
    s_graphicsId.reset();
    s_reachable.reset();
}

}  // namespace TempoDrive
