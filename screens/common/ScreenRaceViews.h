#pragma once

#include "race/bootstrap/RaceViews.h"

namespace TempoDrive {

// The race's view calls answered by the game's screens. Stateless: every call looks its view up in the
// view system, so it outlives view-system resets.
class ScreenRaceViews : public RaceViews {
public:
    void OpenTips() override;
    void CloseRate() override;
    void CloseGarage() override;
    void OpenHome() override;
    void OpenSettlement(GameMode mode) override;
    void OpenNetworkError(int argument) override;

    void OpenRaceView() override;
    void StartRaceView() override;
    void UpdateMusicProgress(float progress) override;
    void UpdateStar() override;
    void PlayInfiniteTip(const std::string& musicName) override;
    void UpdatePlayerScore() override;
    void ShowPickUp(int type, int streak, int gained, float delaySeconds) override;
    void UpdateCompetitorPvpScore() override;
    void UpdateLife() override;
    void UpdateKeyNumber() override;
    void ShowTips(int type, int streak) override;
    void ShowFlyRhythm(int type, const glm::vec3& worldPosition) override;
    void ShowDarkField() override;
    void ShowChargeCompleted() override;
    void SetChargeFill(float fill) override;
    void SetSprintLeft(float remaining) override;
    void ShowSprintGauge(bool sprinting) override;

    void OpenPause() override;
    void OpenRevive() override;
};

}  // namespace TempoDrive
