/*
 * One member list feeds both the enum and its name table, so they cannot drift apart; a new unit
 * also needs a case in TimerSystem::ToMilliseconds.
 */
#pragma once

#include "engine/core/EnumTable.h"

namespace NimbusFramework {

// Unit of a time task's delay.
#define TEMPODRIVE_TIME_UNIT_MEMBERS(X) \
    X(Millisecond, 0)                   \
    X(Second, 1)                        \
    X(Minute, 2)                        \
    X(Hour, 3)                          \
    X(Day, 4)
enum class TimeUnit { TEMPODRIVE_TIME_UNIT_MEMBERS(ENGINE_ENUM_MEMBER) };

ENGINE_ENUM_NAMES(TimeUnit, TEMPODRIVE_TIME_UNIT_MEMBERS)

}  // namespace NimbusFramework
