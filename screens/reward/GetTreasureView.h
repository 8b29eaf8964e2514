#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "framework/view/BaseView.h"
#include "screens/reward/TreasureDraw.h"

namespace Engine {
class Button;
class GameObject;
class Transform;
}  // namespace Engine

namespace TempoDrive {

// The chest room: nine shaking chests and exactly three keys (whatever was collected on the road); each
// key opens one chest, whose reward is drawn by weight from "Config/TreasureTable" with the game's one
// generator: coins, a paint or a tyre skin, an owned skin paid as kOwnedSkinCoins coins. A rewarded video
// adds three more keys once. Opened by the win screen; empty argument list.
//
// Template "UI/UIView/GetTreasureView.tpl". Controls: "Main/BtnClose" and "Main/BtnNextLevel" (both shown
// once the keys run out), "Main/BtnGetThreeKey", "Main/Keys" (key slots, each with its mark as first
// child) and "Main/Treasures" (the chest cells: buttons with "ImgTreasure", "Effect" (a
// TreasureOpenEffect), "ImgAward", "ImgCoin" and "ImgCoin/TxtCoinCount").
class GetTreasureView : public NimbusFramework::BaseView {
public:
    static constexpr const char* kVideoScene = "GetTreasureDialog";
    static constexpr int kChests = 9;
    static constexpr int kStartKeys = 3;
    static constexpr int kOwnedSkinCoins = 100;

    Engine::Button* btnClose = nullptr;
    Engine::Button* btnGetThreeKey = nullptr;
    Engine::Button* btnNextLevel = nullptr;
    Engine::Transform* trsKeys = nullptr;
    Engine::Transform* trsTreasureRoot = nullptr;
    float m_Sum = 0.0f;
    int m_OpenCount = 0;
    std::vector<TreasureTable> m_TreasureTables;

    void OnInit(const NimbusFramework::ViewArgs& args) override;
    void OnShow(const NimbusFramework::ViewArgs& args) override;
    void OnDispose() override;

    // The chest cell number index (0-based) was pressed.
    void OnClickTreasure(int index);
    void OnClickGetThreeKey();
    void OnClickNextLevel();
    void OnClickClose();

    // Marks the key slots that hold a key.
    void RefreshKeys();
    Engine::GameObject* Cell(int index) const;

private:
    void OnOpened(int index);
    void Award(int index, const TreasureTable& entry);
    void PayCoins(int index, int coins);
    void OnVideoWatched();
    void ReportUe(const std::string& action);

    std::vector<Engine::TweenPtr> m_shakes;
};

}  // namespace TempoDrive
