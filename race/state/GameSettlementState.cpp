/*
 * Settles a finished race in one pass on entry to the state. OnEnter updates the player's
 * counters, lets CalcCoin pay the coins, then branches on the game mode to report the level and
 * open the result view. GameData brings in the race's figures, and its songLevel is filled step by
 * step here, so each field has to be set before the report that sends it. Without the user or
 * music store nothing is paid, reported or opened.
 */
#include "race/state/GameSettlementState.h"

#include <climits>

#include "data/music/Music.h"
#include "data/music/MusicManager.h"
#include "data/store/DBManager.h"
#include "data/store/MusicDB.h"
#include "data/store/MusicPlayInfo.h"
#include "data/store/UserInfoDB.h"
#include "data/vehicle/VehicleDB.h"
#include "data/vehicle/VehicleTable.h"
#include "engine/core/Time.h"
#include "framework/save/SaveBatch.h"
#include "race/bootstrap/GameApp.h"
#include "race/bootstrap/GameData.h"
#include "race/bootstrap/RaceViews.h"
#include "race/track/Strategy.h"
#include "sdk/analytics/SS_Event.h"
#include "sdk/analytics/SS_FirstMusic_Attr.h"
#include "sdk/analytics/Tally_Event.h"
#include "sdk/analytics/Tally_Level.h"
#include "sdk/bridge/KVItems.h"
#include "sdk/facade/EventLevel.h"
#include "sdk/facade/SDKExtension.h"

namespace TempoDrive {

void GameSettlementState::OnEnter() {
    UserInfoDB* user = DBManager::userInfo();
    MusicDB* musicDb = DBManager::music();
    if (!user || !musicDb)
        return;
    // Every figure of the race (coins, counters, the song's record) is written in one transaction.
    NimbusFramework::SaveBatch batch;
    user->mapSkinSwitchCounter.Add(1);
    // Read before CalcCoin and AddMusicPlayCount run, so these figures leave out whatever those
    // calls add for this race.
    SDKExtension::SetUserProperty(KVItems()
                                      .Set("usercoin_num_level", user->getCoinFromGame.value())
                                      .Set("single_song_num", musicDb->PlayNewTimes())
                                      .Set("repeat_song_num", musicDb->CumulativePlayTimes()));
    // The flag is cleared along with the report, so later settlements skip it.
    if (user->isNewUser.value()) {
        user->isNewUser.setValue(false);
        SDKExtension::Report(SS_Event::first_music, KVItems().Set(SS_FirstMusic_Attr::win, "1"),
                             EventLevel::Level_10);
    }
    CalcCoin();

    const GameApp* app = GameApp::Instance();
    const GameMode mode = app ? app->gameMode : GameMode::default_song;
    // Both rates are set ahead of the switch because each mode reports them; a ratio of 0.8 gives
    // a miss rate of 0.2.
    GameData::songLevel.complete_rate = GameData::CalcRhythmRatio();
    GameData::songLevel.miss_rate = 1.0f - GameData::songLevel.complete_rate;
    switch (mode) {
        case GameMode::default_song: {
            Music* song = MusicManager::Instance()->currentSelectMusic();
            // With no song selected, only the song's record and the win and fail counters are
            // skipped; the report and the result view still follow.
            if (song) {
                musicDb->AddMusicPlayCount(song->id);
                MusicPlayInfo& info = musicDb->GetMusicPlayInfo(song->id);
                info.FirstPlay = false;
                if (GameData::isWin) {
                    musicDb->succTimes.Add(1);
                    info.continueFailCount = 0;
                } else {
                    musicDb->failTimes.Add(1);
                    // The streak stops at INT_MAX, since signed overflow is undefined.
                    if (info.continueFailCount < INT_MAX)
                        info.continueFailCount += 1;
                }
            }
            Tally_Level::Report(GameData::isWin ? Tally_Level::Level_status::win
                                                : Tally_Level::Level_status::fail);
            musicDb->allMusicPlayInfo.Save();
            GameData::songLevel.iswin = GameData::isWin ? 1 : 0;
            SDKExtension::Report(GameData::songLevel, EventLevel::Level_10);
            RaceViews::Get().OpenSettlement(mode);
            break;
        }
        case GameMode::infinite:
            // Unscaled time keeps the run's length independent of the time scale.
            GameData::songLevel.duration =
                static_cast<float>(Engine::Time::unscaledTime()) - GameData::startGameTime;
            // An infinite run is reported as a fail whatever GameData::isWin holds.
            Tally_Level::Report(Tally_Level::Level_status::fail);
            GameData::songLevel.iswin = 0;
            SDKExtension::Report(GameData::songLevel, EventLevel::Level_10);
            RaceViews::Get().OpenSettlement(mode);
            break;
        case GameMode::pvp:
            // The scores decide the result here, before iswin is copied from it; a tie goes to the
            // player, so 500 against 500 is a win.
            GameData::isWin = GameData::pvpData.playerScore >= GameData::pvpData.competitorScore;
            GameData::songLevel.iswin = GameData::isWin ? 1 : 0;
            SDKExtension::Report(GameData::songLevel, EventLevel::Level_10);
            RaceViews::Get().OpenSettlement(mode);
            break;
    }
}

void GameSettlementState::CalcCoin() {
    float buff = 0.0f;
    if (VehicleDB* vehicles = DBManager::vehicle())
        buff = vehicles->GetCurrentVehicleTable().buff;
    // Assigned rather than added, so a second settlement replaces the amount; the same number is
    // then paid and reported. Without a vehicle store the buff is 0.
    m_CoinCount = Strategy::GetCoin(GameData::score, GameData::coin, buff);
    if (UserInfoDB* user = DBManager::userInfo())
        user->GetCoin(m_CoinCount, E_GetMethod::Game);
    SDKExtension::Report(Tally_Event::obtain,
                         KVItems().Set("name", "coin").Set("num", m_CoinCount).Set("scene", "level"),
                         EventLevel::Level_10);
}

}  // namespace TempoDrive
