#pragma once

#include "engine/core/EnumTable.h"

namespace TempoDrive {

// Which distribution channel the build is for; picks the channel implementation and every routing decision.
#define TEMPODRIVE_APP_CHANNEL_MEMBERS(X) \
    X(Comet, 1)                           \
    X(Google, 2)                          \
    X(IOSInland, 3)                       \
    X(IOSOverseas, 4)                     \
    X(ByteDanceMiniGame, 5)               \
    X(Test, 6)                            \
    X(WeChat, 7)                          \
    X(ByteDanceMiniGameIOS, 8)            \
    X(OppoMini, 9)                        \
    X(VivoMini, 10)
enum class AppChannel { TEMPODRIVE_APP_CHANNEL_MEMBERS(ENGINE_ENUM_MEMBER) };

ENGINE_ENUM_NAMES(AppChannel, TEMPODRIVE_APP_CHANNEL_MEMBERS)

}  // namespace TempoDrive
