#pragma once

#include <utility>
#include <vector>

#include "framework/view/BaseView.h"

namespace Engine {
class Button;
class RectTransform;
class Text;
}  // namespace Engine

namespace TempoDrive {

class ObjInfinite;
class UIAnimation;

// The result of an infinite run: distance and score roll up, coins are credited a second time, the bar of
// the total distance toward 100000 fills, reached reward vehicles are granted and listed. Opened with no
// arguments by the settlement state.
//
// Controls: "Main/BtnReturn", "Main/BtnNextMusic"; slots "Main/Progress/Rewards/ObjInfinite1..3". The open
// animation "Open" on the root calls OnStartRollScore.
class InfiniteSettlementView : public NimbusFramework::BaseView {
public:
    static constexpr int MAX_DISTANCE = 100000;

    Engine::Button* m_BtnReturn = nullptr;
    Engine::Button* m_BtnNextMusic = nullptr;
    Engine::Text* m_TxtTitleScore = nullptr;
    Engine::Text* m_TxtScore = nullptr;
    Engine::Text* m_TxtBestScore = nullptr;
    Engine::Text* m_TxtRhythm = nullptr;
    Engine::Text* m_TxtGold = nullptr;
    Engine::Text* m_TxtDistance = nullptr;
    Engine::RectTransform* m_TrsProgress = nullptr;
    std::vector<ObjInfinite*> m_ObjInfinites;
    UIAnimation* openAnimation = nullptr;
    // (vehicle id, total distance)
    std::vector<std::pair<int, int>> m_RewardList{{16, 30000}, {18, 60000}, {19, 90000}};
    std::vector<int> m_GetRewardList;

    void OnInit(const NimbusFramework::ViewArgs& args) override;
    void OnShow(const NimbusFramework::ViewArgs& args) override;

    void OnStartRollScore();
    void OnClickReturn();
    void OnClickNextMusic();

    // Width of the distance bar for a total: 60 to 930 along a smooth step of total / MAX_DISTANCE.
    static float ProgressWidth(int totalDistance);
};

}  // namespace TempoDrive
