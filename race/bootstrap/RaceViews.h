#pragma once

#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "race/bootstrap/GameMode.h"

namespace TempoDrive {

// What the start-up, the scene flow, the race states, the race manager and the vehicles ask of the views.
// The race owns this interface and never names a view; the screens install the implementation
// (ScreenRegistry::RegisterAll). This base is also the do-nothing implementation in force while none is
// installed (a race run without its screens), and every call of the installed one does nothing when the
// view system or the view is not there.
class RaceViews {
public:
    virtual ~RaceViews() = default;

    // The installed implementation, or the do-nothing one.
    static RaceViews& Get();
    // Replaces the implementation; nullptr goes back to the do-nothing one.
    static void Install(std::unique_ptr<RaceViews> views);

    // --- Start-up and scene flow ---
    // The toast line, opened once after login.
    virtual void OpenTips() {}
    virtual void CloseRate() {}
    // The garage view, if open.
    virtual void CloseGarage() {}
    // The home view; once open, every other view closes.
    virtual void OpenHome() {}
    // The result view of the mode.
    virtual void OpenSettlement(GameMode mode) {}
    // The network-error dialog with its reason code.
    virtual void OpenNetworkError(int argument) {}

    // --- The race view (the HUD) ---
    // Opens it; once open, the tutorial guide for a new player, else the garage-button hint.
    virtual void OpenRaceView() {}
    virtual void StartRaceView() {}
    virtual void UpdateMusicProgress(float progress) {}
    virtual void UpdateStar() {}
    virtual void PlayInfiniteTip(const std::string& musicName) {}
    virtual void UpdatePlayerScore() {}
    // A pickup of `type` scored `gained` points with the streak at `streak` (the scores already count
    // them): the score's pop, the PVP player's score and the hit tip show when its beat is heard,
    // delaySeconds of race time from now (0: at once).
    virtual void ShowPickUp(int type, int streak, int gained, float delaySeconds) {}
    virtual void UpdateCompetitorPvpScore() {}
    virtual void UpdateLife() {}
    virtual void UpdateKeyNumber() {}
    // The streak tip of a pickup type (2 with 0: the streak ended).
    virtual void ShowTips(int type, int streak) {}
    // A pickup flying from its world position into the boost gauge.
    virtual void ShowFlyRhythm(int type, const glm::vec3& worldPosition) {}
    virtual void ShowDarkField() {}
    virtual void ShowChargeCompleted() {}
    // The boost gauge while charging (fill 0 to 1), and the sprint count-down shown instead of it while
    // boosting (remaining 1 to 0).
    virtual void SetChargeFill(float fill) {}
    virtual void SetSprintLeft(float remaining) {}
    virtual void ShowSprintGauge(bool sprinting) {}

    // --- Dialogs over the race ---
    virtual void OpenPause() {}
    virtual void OpenRevive() {}
};

}  // namespace TempoDrive
