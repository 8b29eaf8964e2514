#pragma once

#include "sdk/bridge/ADResultHandler.h"

namespace TempoDrive {

// The advert result handlers through which a channel implementation publishes show, failure, click and
// close events of each advert kind.
class NimbusADListener {
public:
    static inline ADResultHandler BannerHandler{"BannerHandler"};
    static inline ADResultHandler VideoHandler{"VideoHandler"};
    static inline ADResultHandler InterHandler{"InterHandler"};
    static inline ADResultHandler BigNativeHandler{"BigNativeHandler"};
    static inline ADResultHandler FloatIconHandler{"FloatIconHandler"};
};

}  // namespace TempoDrive
