#pragma once

#include "engine/core/EnumTable.h"

namespace TempoDrive {

// The game's events on the event center. The comment names the listener type each one is used with.
#define TEMPODRIVE_EVENT_NAME_MEMBERS(X)                                                       \
    X(LoadingToGame, 0)     /* CallBack<>: start-up finished, the splash may leave */          \
    X(GameRun, 1)           /* CallBack<>: play starts or resumes */                           \
    X(GamePause, 2)         /* CallBack<>: play pauses */                                      \
    X(ShowFirework, 3)      /* CallBack<>: the player's vehicle reached the end of the road */ \
    X(UnlockVehicle, 4)     /* not used */                                                     \
    X(SelectVehicle, 5)     /* CallBack<int>: vehicle id */                                    \
    X(SelectVehicleSkin, 6) /* CallBack<int>: paint skin id */                                 \
    X(SelectTyreSkin, 7)    /* CallBack<int>: tyre skin id */                                  \
    X(LoadGameSceneDone, 8) /* CallBack<>: the player's vehicle is in place */
enum class EventName { TEMPODRIVE_EVENT_NAME_MEMBERS(ENGINE_ENUM_MEMBER) };

ENGINE_ENUM_NAMES(EventName, TEMPODRIVE_EVENT_NAME_MEMBERS)

}  // namespace TempoDrive
