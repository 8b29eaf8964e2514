#pragma once

#include <string>

#include "race/bootstrap/GameMode.h"

namespace TempoDrive {

// The views the start-up, the scene flow and the race states open and drive, in one place. Each call does
// nothing when the view system or the view is not there (a race run without its screens, tests).
class RaceViews {
public:
    // The toast line, opened once after login.
    static void OpenTips();
    static void CloseRate();
    // The race view; once open, the tutorial guide for a new player, else the garage-button hint.
    static void OpenRaceView();
    static void StartRaceView();
    static void UpdateMusicProgress(float progress);
    static void UpdateStar();
    static void PlayInfiniteTip(const std::string& musicName);
    // The garage view, if open.
    static void CloseGarage();
    // The result view of the mode.
    static void OpenSettlement(GameMode mode);
    // The home view; once open, every other view closes.
    static void OpenHome();
};

}  // namespace TempoDrive
