/*
 * Defines the connection kinds as one macro list that feeds both the enum and its name table, so a
 * member added to the list reaches both with the same value.
 */
#pragma once

#include "engine/core/EnumTable.h"

namespace TempoDrive {

// Connection type as the native SDK reports it.
#define TEMPODRIVE_NETWORK_TYPE_MEMBERS(X) \
    X(WIFI, 0)                             \
    X(_5G, 1)                              \
    X(_4G, 2)                              \
    X(_3G, 3)                              \
    X(_2G, 4)                              \
    X(NO, 5)                               \
    X(UnKnown, 6)
enum class NetworkType { TEMPODRIVE_NETWORK_TYPE_MEMBERS(ENGINE_ENUM_MEMBER) };

ENGINE_ENUM_NAMES(NetworkType, TEMPODRIVE_NETWORK_TYPE_MEMBERS)

}  // namespace TempoDrive
