#pragma once

#include <string>
#include <vector>

#include "framework/view/BaseView.h"

namespace Engine {
class Button;
class GameObject;
class RectTransform;
}  // namespace Engine

namespace TempoDrive {

// The daily sign-in: five rewards in a row, one claim per day of the year (UTC, from the engine clock).
// Argument 0: the analytics origin, "active_pop_up" (the lobby's button) or "passive_pop_up" (the lobby
// opening it by itself on the first start of a day).
//
// Template "UI/UIView/SignView.tpl". Controls: "ImgBG" (the backdrop, a button that closes),
// "Main/BtnClose", "Main/BtnClaim", "Main/BtnDoubleClaim" (coin days doubled for a rewarded video),
// "Main/ObjTips" (shown once today is claimed) and the day slots "Main/Days/Day1" ... "Day5", each with
// the children "ImgMask" (claimed) and "ImgSelect" (today's reward).
class SignView : public NimbusFramework::BaseView {
public:
    static constexpr const char* kVideoScene = "SignDialog";
    static constexpr int kRewardDays = 5;
    static constexpr int kTyreReward = 12;
    static constexpr int kVehicleReward = 11;

    Engine::Button* btnBG = nullptr;
    Engine::Button* btnClose = nullptr;
    Engine::Button* btnClaim = nullptr;
    Engine::Button* btnDoubleClaim = nullptr;
    Engine::GameObject* objTips = nullptr;
    std::vector<Engine::GameObject*> rewardItems;
    std::string openFrom = "undefined";

    // Coins of claim number n (1-based) once doubled or not; 0 for the item days and past the fifth.
    static int CoinReward(int claim, bool isDouble);
    // Whether today (the engine clock's day of the year) is already claimed.
    static bool ClaimedToday();

    void OnInit(const NimbusFramework::ViewArgs& args) override;
    void OnShow(const NimbusFramework::ViewArgs& args) override;

    void UpdateFace();
    // The claim of today; isDouble after a watched video. Nothing when today is claimed already.
    void Claim(bool isDouble);
    void OnClickClaim();
    void OnClickDoubleClaim();

private:
    void ReportUe(const char* action);
};

}  // namespace TempoDrive
