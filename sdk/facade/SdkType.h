/*
 * Lists the channel SDK families once as an X-macro, from which both the enum and its name table
 * are generated, so a family added there reaches both.
 */
#pragma once

#include "engine/core/EnumTable.h"

namespace TempoDrive {

// Family of the native SDK behind a channel.
#define TEMPODRIVE_SDK_TYPE_MEMBERS(X) \
    X(None, 0)                         \
    X(Comet, 1)                        \
    X(Google, 2)                       \
    X(IOS, 3)                          \
    X(ByteDance, 4)                    \
    X(WeChat, 5)                       \
    X(ByteDanceIOS, 6)
enum class SdkType { TEMPODRIVE_SDK_TYPE_MEMBERS(ENGINE_ENUM_MEMBER) };

ENGINE_ENUM_NAMES(SdkType, TEMPODRIVE_SDK_TYPE_MEMBERS)

}  // namespace TempoDrive
