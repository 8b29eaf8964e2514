/*
 * Presents the finished race from GameData, which it only reads. OnInit binds the controls and
 * remembers the track, and OnShow sorts the two racers into the winner's and loser's panels and
 * starts the open animation. That animation drives the rest by event name: OnStartRollScore stores
 * a new record and rolls the numbers, and OnOpenAnimEndCallback follows at the end. Without the
 * animation component neither of them runs.
 */
#include "screens/settlement/PVPSettlementView.h"

#include <any>
#include <string>

#include "data/music/Music.h"
#include "data/music/MusicManager.h"
#include "data/store/DBManager.h"
#include "data/store/MusicDB.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioSystem.h"
#include "framework/service/AssetService.h"
#include "framework/view/UISystem.h"
#include "race/bootstrap/AssetName.h"
#include "race/bootstrap/GameApp.h"
#include "race/bootstrap/GameData.h"
#include "race/bootstrap/LoadHomeSceneCommand.h"
#include "screens/common/RollCounter.h"
#include "screens/common/UIAnimation.h"
#include "screens/common/ViewControls.h"
#include "screens/pvp/LeaderBoardView.h"
#include "screens/settlement/SettlementView.h"
#include "screens/system/LoadingView.h"
#include "sdk/facade/SDKExtension.h"

namespace TempoDrive {

bool PVPSettlementView::PlayerWins() {
    return GameData::pvpData.playerScore >= GameData::pvpData.competitorScore;
}

void PVPSettlementView::OnInit(const NimbusFramework::ViewArgs& args) {
    BaseView::OnInit(args);
    _btnReturn = ViewControls::Find<Engine::Button>(this, "Main/BtnReturn");
    _btnContinue = ViewControls::Find<Engine::Button>(this, "Main/BtnContinue");
    btnLeaderboard = ViewControls::Find<Engine::Button>(this, "Main/BtnLeaderboard");
    _txtWinPlayerName = ViewControls::Find<Engine::Text>(this, "Main/Winner/TxtName");
    _txtWinPlayerScore = ViewControls::Find<Engine::Text>(this, "Main/Winner/TxtScore");
    _imgWinPlayerHead = ViewControls::Find<Engine::Image>(this, "Main/Winner/Head/ImgHead");
    _txtFailPlayerName = ViewControls::Find<Engine::Text>(this, "Main/Loser/TxtName");
    _txtFailPlayerScore = ViewControls::Find<Engine::Text>(this, "Main/Loser/TxtScore");
    _imgFailPlayerHead = ViewControls::Find<Engine::Image>(this, "Main/Loser/Head/ImgHead");
    _txtCurrentMusicName = ViewControls::Find<Engine::Text>(this, "Main/Title/TxtCurrentMusicName");
    _txtScore = ViewControls::Find<Engine::Text>(this, "Main/Stats/Score/TxtScore");
    _txtBestScore = ViewControls::Find<Engine::Text>(this, "Main/Stats/Best/TxtBestScore");
    _txtRhythmCount = ViewControls::Find<Engine::Text>(this, "Main/Stats/Rhythm/TxtRhythmCount");
    _txtCoinCount = ViewControls::Find<Engine::Text>(this, "Main/Stats/Coin/TxtCoinCount");
    openAnimation = ViewControls::Find<UIAnimation>(this, "");
    if (openAnimation)
        openAnimation->onEvent.AddListener([this](const std::string& name) {
            // Both names have to match the animation's events exactly; other names are ignored.
            if (name == "OnStartRollScore")
                OnStartRollScore();
            else if (name == "OnOpenAnimEndCallback")
                OnOpenAnimEndCallback();
        });
    ViewControls::OnClick(_btnReturn, [this] { OnClickReturn(); });
    ViewControls::OnClick(_btnContinue, [this] { OnClickContinue(); });
    ViewControls::OnClick(btnLeaderboard, [this] { OnClickLeaderboard(); });

    // Remembered now because OnClickContinue moves the selection on; the title and the record must
    // belong to the track just raced.
    currentMusic = MusicManager::Instance()->currentSelectMusic();
    // The sound follows GameData::isWin while the panels follow PlayerWins(), so the code that
    // fills GameData has to keep the two in agreement.
    NimbusFramework::AudioSystem::Instance()->PlayAudio(GameData::isWin ? AssetName::sfx_win
                                                                        : AssetName::sfx_fail);
}

void PVPSettlementView::OnShow(const NimbusFramework::ViewArgs& args) {
    if (currentMusic && _txtCurrentMusicName)
        _txtCurrentMusicName->setText("♬-" + currentMusic->displayName());
    const PVPData& pvp = GameData::pvpData;
    // Decided once, so that name, score and portrait of a racer end up in the same panel.
    const bool playerWins = PlayerWins();
    // Lets a layout leave out a label without stopping the others from being written.
    auto write = [](Engine::Text* label, const std::string& text) {
        if (label)
            label->setText(text);
    };
    // With 1200 for the player and 1500 for the competitor, playerWins is false: the winner's
    // panel gets the competitor's name and 1500, the loser's panel the player's name and 1200.
    write(_txtWinPlayerName, playerWins ? pvp.playerName : pvp.competitorName);
    write(_txtWinPlayerScore, RollCounter::Format(playerWins ? pvp.playerScore : pvp.competitorScore));
    write(_txtFailPlayerName, playerWins ? pvp.competitorName : pvp.playerName);
    write(_txtFailPlayerScore, RollCounter::Format(playerWins ? pvp.competitorScore : pvp.playerScore));
    const std::string playerHead = AssetName::sprite_head;
    // The player's portrait uses the bare sprite name, the competitor's has the head id added: id
    // 3 gives the same name followed by "3".
    const std::string competitorHead = AssetName::sprite_head + std::to_string(pvp.competitorHeadId);
    auto* assets = NimbusFramework::AssetService::Instance();
    if (_imgWinPlayerHead)
        assets->LoadSprite(playerWins ? playerHead : competitorHead, _imgWinPlayerHead,
                           ViewControls::ShowArt);
    if (_imgFailPlayerHead)
        assets->LoadSprite(playerWins ? competitorHead : playerHead, _imgFailPlayerHead,
                           ViewControls::ShowArt);
    if (openAnimation)
        openAnimation->Play("Open");
}

void PVPSettlementView::OnStartRollScore() {
    // Without a track the old best counts as 0, so the score is shown as the best but stored
    // nowhere. With a record of 800, a score of 950 is written and shown as both; a score of 800
    // leaves the record alone.
    int best = currentMusic ? DBManager::music()->GetMusicRecord(currentMusic->id) : 0;
    if (best < GameData::score) {
        if (currentMusic)
            DBManager::music()->SetMusicRecord(currentMusic->id, GameData::score);
        best = GameData::score;
    }
    RollCounter::Roll(_txtScore, GameData::score, true);
    RollCounter::Roll(_txtBestScore, best, true);
    RollCounter::Roll(_txtRhythmCount, GameData::pickUpRhythmCount, true);
    // Display only: unlike InfiniteSettlementView, this view does not call GetCoin for the amount.
    RollCounter::Roll(_txtCoinCount, SettlementView::CoinAmount(), true);
}

// Tied to the end of the open animation, whereas InfiniteSettlementView makes the same call from
// OnInit.
void PVPSettlementView::OnOpenAnimEndCallback() {
    SDKExtension::ShowInters("PVPSettlementView");
}

void PVPSettlementView::OnClickReturn() {
    // The mode is reset before the home scene loads, so the PVP mode does not carry over.
    GameApp::Instance()->gameMode = GameMode::default_song;
    LoadHomeSceneCommand().Excute({});
}

void PVPSettlementView::OnClickContinue() {
    MusicManager* catalogue = MusicManager::Instance();
    // If the catalogue returns no track, the selection stays and the same one is used again.
    if (Music* next = catalogue->GetNextMusic(""))
        catalogue->setCurrentSelectMusicId(next->id);
    GameApp::Instance()->gameMode = GameMode::default_song;
    // The next race is requested through the view argument InitScene::pvp, not through gameMode,
    // which has just been reset.
    NimbusFramework::UISystem::Instance()->Open<LoadingView>({}, {std::any(InitScene::pvp)});
}

void PVPSettlementView::OnClickLeaderboard() {
    NimbusFramework::UISystem::Instance()->Open<LeaderBoardView>();
}

}  // namespace TempoDrive
