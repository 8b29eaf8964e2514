#pragma once

namespace TempoDrive {

// Process-wide switches of the SDK layer. isDebug mirrors the application root's publish model being
// `debug` (set by the application at start-up): no adverts (a rewarded video counts as watched at once),
// no banners, no analytics, no user properties.
class SdkRuntimeFlags {
public:
    static inline bool isDebug = false;
};

}  // namespace TempoDrive
