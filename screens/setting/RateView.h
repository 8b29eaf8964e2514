#pragma once

#include <array>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/tween/Tween.h"
#include "framework/view/BaseView.h"

namespace Engine {
class Button;
class Image;
class Transform;
}  // namespace Engine

namespace TempoDrive {

// The rate prompt. A star pressed fills the star bar to its share; one to three stars pay the reward
// after half a second (vehicle 31, or 600 coins when it is owned) and close; four or five open the store's
// review page and the reward follows when the player comes back (GameApp::isTriggerRate).
// Controls: "Main/Stars/RateStars" (a filled image masking the gold stars), "Main/Finger",
// "Main/BtnRateParent" (five star buttons in order), "Main/BtnClose".
class RateView : public NimbusFramework::BaseView {
public:
    static constexpr float kStartFill = 0.29f;
    static constexpr float kRewardDelay = 0.5f;
    static constexpr int kRewardVehicle = 31;
    static constexpr int kRewardCoins = 600;
    static constexpr int kFlyingCoins = 30;  // coin pictures that fly to the counter for the 600

    Engine::Image* rateStars = nullptr;
    Engine::Image* finger = nullptr;
    Engine::Transform* btnRateParent = nullptr;
    Engine::Button* btnClose = nullptr;
    glm::vec3 fingerTargetPos{0.0f};
    float fingerDur = 1.0f;
    Engine::TweenPtr fingerSeq;
    std::vector<Engine::Button*> starBtns;
    std::array<float, 5> fillRate{0.16f, 0.4f, 0.59f, 0.79f, 1.0f};

    void OnInit(const NimbusFramework::ViewArgs& args) override;
    void OnClose() override;

    void OnClickStar(int index);
    // The star bar's fill (0..1): its fill amount, and the width of the mask over the row of gold stars.
    void SetStarFill(float fill);
    // Vehicle 31 unlocked and equipped, or 600 coins when it is owned; one saved change.
    static void GiveReward();

private:
    void StartFingerHint();
    void OnFilled(int index);

    bool m_rated = false;
    float m_starsWidth = 650.0f;  // the bar's width at a fill of 1, reference pixels
};

}  // namespace TempoDrive
