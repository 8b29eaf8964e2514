#pragma once

#include <utility>
#include <vector>

#include "framework/view/BaseView.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace TempoDrive {

class AwardComponent;
class Music;
class UIAnimation;

// The result of a default_song race, won or failed: score, best, pickups and coins roll up, stars, the new-
// record mark, the next song with its preview button, and the follow-ups (infinite trial, reward vehicle,
// chest, rate prompt, interstitial). Opened with no arguments by the settlement state.
//
// Controls: "Main/BtnNextMusic" (next song or retry), "Main/BtnClose" (home), "Main/Next/BtnPlayNextMusic".
// The open animation "Open" on the root calls OnStartShowStarAnim and OnOpenAnimEndCallback.
class SettlementView : public NimbusFramework::BaseView {
public:
    AwardComponent* awardComponent = nullptr;
    Engine::Button* btnClose = nullptr;
    Engine::Button* btnNextMusic = nullptr;
    Engine::Text* txtNextBtnTitle = nullptr;
    Engine::Text* txtCurrentMusicName = nullptr;
    Engine::Text* txtScore = nullptr;
    Engine::Text* txtBestScore = nullptr;
    Engine::Text* txtRhythmCount = nullptr;
    Engine::Text* txtCoinCount = nullptr;
    Engine::GameObject* objNewRecord = nullptr;
    std::vector<Engine::GameObject*> objStars;
    Engine::Text* txtNextMusicName = nullptr;
    Engine::Text* txtNextMusicAuthorName = nullptr;
    Engine::Image* imgNexMusicIcon = nullptr;
    Engine::Button* btnPlayNextMusic = nullptr;
    Engine::GameObject* objPause = nullptr;
    Engine::GameObject* objPlaying = nullptr;
    UIAnimation* diskAnimation = nullptr;
    UIAnimation* openAnimation = nullptr;

    std::vector<std::pair<int, int>> m_rewardInfo;  // (threshold, vehicle id)
    Music* m_currentMusic = nullptr;
    Music* m_nextMusic = nullptr;
    bool m_isWin = false;
    int m_playCounts = 0;
    bool m_haveReward = false;

    void OnInit(const NimbusFramework::ViewArgs& args) override;
    void OnShow(const NimbusFramework::ViewArgs& args) override;

    // Moments of the open animation.
    void OnStartShowStarAnim();
    void OnOpenAnimEndCallback();

    void OnClickClose();
    void OnClickNextMusic();
    void OnClickPlayNextMusic();
    // Next song on a win, the same song again on a failure; through the loading screen.
    void NextLevel();

    // The coins of the race as the settlement paid them.
    static int CoinAmount();

private:
    void OnAnimationEvent(const std::string& name);
};

}  // namespace TempoDrive
