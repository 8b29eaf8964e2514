#pragma once

namespace TempoDrive {

// The game's events on the event center. The comment names the listener type each one is used with.
enum class EventName {
    LoadingToGame = 0,      // CallBack<>: start-up finished, the splash may leave
    GameRun = 1,            // CallBack<>: play starts or resumes
    GamePause = 2,          // CallBack<>: play pauses
    ShowFirework = 3,       // CallBack<>: the player's vehicle reached the end of the road
    UnlockVehicle = 4,      // not used
    SelectVehicle = 5,      // CallBack<int>: vehicle id
    SelectVehicleSkin = 6,  // CallBack<int>: paint skin id
    SelectTyreSkin = 7,     // CallBack<int>: tyre skin id
    LoadGameSceneDone = 8,  // CallBack<>: the player's vehicle is in place
};

constexpr const char* EnumMemberName(EventName e) {
    switch (e) {
        case EventName::LoadingToGame:
            return "LoadingToGame";
        case EventName::GameRun:
            return "GameRun";
        case EventName::GamePause:
            return "GamePause";
        case EventName::ShowFirework:
            return "ShowFirework";
        case EventName::UnlockVehicle:
            return "UnlockVehicle";
        case EventName::SelectVehicle:
            return "SelectVehicle";
        case EventName::SelectVehicleSkin:
            return "SelectVehicleSkin";
        case EventName::SelectTyreSkin:
            return "SelectTyreSkin";
        case EventName::LoadGameSceneDone:
            return "LoadGameSceneDone";
    }
    return nullptr;
}

}  // namespace TempoDrive
