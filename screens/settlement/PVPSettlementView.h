#pragma once

#include "framework/view/BaseView.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace TempoDrive {

class Music;
class UIAnimation;

// The result of a PVP race: winner's and loser's panels (a tie is the player's win), the player's score,
// best, pickups and coins. Opened with no arguments by the settlement state.
//
// Controls: "Main/BtnReturn", "Main/BtnContinue", "Main/BtnLeaderboard". The open animation "Open" calls
// OnStartRollScore and OnOpenAnimEndCallback.
class PVPSettlementView : public NimbusFramework::BaseView {
public:
    Engine::Button* _btnReturn = nullptr;
    Engine::Button* _btnContinue = nullptr;
    Engine::Button* btnLeaderboard = nullptr;
    Engine::Text* _txtWinPlayerName = nullptr;
    Engine::Text* _txtFailPlayerName = nullptr;
    Engine::Text* _txtWinPlayerScore = nullptr;
    Engine::Text* _txtFailPlayerScore = nullptr;
    Engine::Image* _imgWinPlayerHead = nullptr;
    Engine::Image* _imgFailPlayerHead = nullptr;
    Engine::Text* _txtCurrentMusicName = nullptr;
    Engine::Text* _txtScore = nullptr;
    Engine::Text* _txtBestScore = nullptr;
    Engine::Text* _txtRhythmCount = nullptr;
    Engine::Text* _txtCoinCount = nullptr;
    UIAnimation* openAnimation = nullptr;
    Music* currentMusic = nullptr;

    void OnInit(const NimbusFramework::ViewArgs& args) override;
    void OnShow(const NimbusFramework::ViewArgs& args) override;

    void OnStartRollScore();
    void OnOpenAnimEndCallback();
    void OnClickReturn();
    void OnClickContinue();
    void OnClickLeaderboard();

    // A tie counts as the player's win.
    static bool PlayerWins();
};

}  // namespace TempoDrive
