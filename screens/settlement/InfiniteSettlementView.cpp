/*
 * Settles an infinite run in stages. OnInit adds the run's distance to the stored total and moves
 * the track selection on; OnShow compares that total with m_RewardList and unlocks what it
 * reached. The open animation then triggers OnStartRollScore, which stores a new best, credits
 * coins and starts the bar. When the bar has filled, the vehicles collected in m_GetRewardList are
 * passed to GetInfiniteRewardView. The stages share the stored total, so their order matters.
 */
#include "screens/settlement/InfiniteSettlementView.h"

#include <algorithm>
#include <any>
#include <string>

#include "data/music/Music.h"
#include "data/music/MusicManager.h"
#include "data/store/DBManager.h"
#include "data/store/E_GetMethod.h"
#include "data/store/UserInfoDB.h"
#include "data/vehicle/VehicleDB.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioSystem.h"
#include "framework/view/UISystem.h"
#include "race/bootstrap/AssetName.h"
#include "race/bootstrap/GameApp.h"
#include "race/bootstrap/GameData.h"
#include "race/bootstrap/LoadHomeSceneCommand.h"
#include "race/manager/GameManager.h"
#include "screens/common/RollCounter.h"
#include "screens/common/UIAnimation.h"
#include "screens/common/ViewControls.h"
#include "screens/settlement/GetInfiniteRewardView.h"
#include "screens/settlement/ObjInfinite.h"
#include "screens/settlement/SettlementView.h"
#include "screens/system/LoadingView.h"
#include "sdk/facade/SDKExtension.h"

namespace TempoDrive {

float InfiniteSettlementView::ProgressWidth(int totalDistance) {
    // The casts matter: integer division would give 0 for every total below MAX_DISTANCE. A total
    // of 30000 gives t = 0.3, smooth = 0.09 * 2.4 = 0.216 and a width of about 248; 50000 gives
    // exactly the middle, 495. Totals past 100000 are clamped and stay at 930.
    const float t =
        std::clamp(static_cast<float>(totalDistance) / static_cast<float>(MAX_DISTANCE), 0.0f, 1.0f);
    const float smooth = t * t * (3.0f - 2.0f * t);
    return 60.0f + 870.0f * smooth;
}

void InfiniteSettlementView::OnInit(const NimbusFramework::ViewArgs& args) {
    BaseView::OnInit(args);
    NimbusFramework::AudioSystem::Instance()->PlayAudio(AssetName::sfx_getNewCar);
    m_BtnReturn = ViewControls::Find<Engine::Button>(this, "Main/BtnReturn");
    m_BtnNextMusic = ViewControls::Find<Engine::Button>(this, "Main/BtnNextMusic");
    m_TxtTitleScore = ViewControls::Find<Engine::Text>(this, "Main/Title/TxtTitleScore");
    m_TxtScore = ViewControls::Find<Engine::Text>(this, "Main/Stats/Score/TxtScore");
    m_TxtBestScore = ViewControls::Find<Engine::Text>(this, "Main/Stats/Best/TxtBestScore");
    m_TxtRhythm = ViewControls::Find<Engine::Text>(this, "Main/Stats/Rhythm/TxtRhythm");
    m_TxtGold = ViewControls::Find<Engine::Text>(this, "Main/Stats/Gold/TxtGold");
    m_TxtDistance = ViewControls::Find<Engine::Text>(this, "Main/Progress/TxtDistance");
    m_TrsProgress = ViewControls::Find<Engine::RectTransform>(this, "Main/Progress/Bar/Fill");
    m_ObjInfinites.clear();
    // Slot names count from 1 and the reward list from 0, so ObjInfinite1 belongs to
    // m_RewardList[0]. OnShow pairs them by position, so the layout has to provide the slots
    // without a gap.
    for (size_t i = 1; i <= m_RewardList.size(); ++i)
        if (auto* slot = ViewControls::Find<ObjInfinite>(
                this, "Main/Progress/Rewards/ObjInfinite" + std::to_string(i)))
            m_ObjInfinites.push_back(slot);
    openAnimation = ViewControls::Find<UIAnimation>(this, "");
    if (openAnimation)
        openAnimation->onEvent.AddListener([this](const std::string& name) {
            // The event name must match the one in the animation exactly; the scores, the coins
            // and the bar all wait for it.
            if (name == "OnStartRollScore")
                OnStartRollScore();
        });
    ViewControls::OnClick(m_BtnReturn, [this] { OnClickReturn(); });
    ViewControls::OnClick(m_BtnNextMusic, [this] { OnClickNextMusic(); });

    UserInfoDB* user = DBManager::userInfo();
    // Done before OnShow, which measures the rewards against the new total. Adding it there would
    // count the same run again on a repeated show.
    if (GameManager* race = GameManager::Instance)
        user->totalInfiniteScore.setValue(user->totalInfiniteScore.value() + race->effectDistance());
    MusicManager* catalogue = MusicManager::Instance();
    // The selection moves on here, so both buttons leave with the next track selected. If there is
    // none, the current one stays.
    if (Music* next = catalogue->GetNextMusic(""))
        catalogue->setCurrentSelectMusicId(next->id);
    SDKExtension::ShowInters("InfiniteSettlementView");
}

void InfiniteSettlementView::OnShow(const NimbusFramework::ViewArgs& args) {
    // Emptied so that a repeated show lists only what that show unlocked.
    m_GetRewardList.clear();
    const int total = DBManager::userInfo()->totalInfiniteScore.value();
    VehicleDB* garage = DBManager::vehicle();
    bool slotShown = false;
    for (size_t i = 0; i < m_ObjInfinites.size() && i < m_RewardList.size(); ++i) {
        ObjInfinite* slot = m_ObjInfinites[i];
        const auto [vehicleId, distance] = m_RewardList[i];
        // Reaching the distance exactly counts. With a total of 65000 the first two slots are
        // hidden and vehicles 16 and 18 are unlocked if not yet owned, while the third slot shows
        // vehicle 19 at 90000.
        if (total < distance) {
            // Only the first reward still ahead is shown; later ones keep their template state.
            if (!slotShown) {
                ViewControls::SetActive(slot, true);
                slot->Init(vehicleId, distance);
            }
            slotShown = true;
            continue;
        }
        ViewControls::SetActive(slot, false);
        // Vehicles owned from earlier runs are left out, so the pop-up announces each one only
        // when it is new.
        if (!garage->HasVehicle(vehicleId)) {
            garage->UnlockVehicle(vehicleId, /*autoEquip=*/false);
            m_GetRewardList.push_back(vehicleId);
        }
    }
    if (openAnimation)
        openAnimation->Play("Open");
}

void InfiniteSettlementView::OnStartRollScore() {
    UserInfoDB* user = DBManager::userInfo();
    int best = user->bestInfiniteScore.value();
    // The record is raised before the labels roll, so a new best shows up in both score and best.
    // An equal score writes nothing.
    if (best < GameData::score) {
        user->bestInfiniteScore.setValue(GameData::score);
        best = GameData::score;
    }
    RollCounter::Roll(m_TxtTitleScore, GameData::score, true);
    RollCounter::Roll(m_TxtScore, GameData::score, true);
    RollCounter::Roll(m_TxtBestScore, best, true);
    RollCounter::Roll(m_TxtRhythm, GameData::pickUpRhythmCount, true);
    // Paid on top of the settlement's own payment of the same amount.
    const int coins = SettlementView::CoinAmount();
    user->GetCoin(coins, E_GetMethod::Game);
    RollCounter::Roll(m_TxtGold, coins, true);
    const int total = user->totalInfiniteScore.value();
    RollCounter::Roll(m_TxtDistance, total, true);

    // The reward pop-up opens from the bar's completion, so a layout without the bar shows no
    // pop-up; the vehicles themselves were unlocked in OnShow.
    if (!m_TrsProgress)
        return;
    // 60 is also ProgressWidth(0), so the bar grows from its empty position.
    m_TrsProgress->setSizeDelta(glm::vec2(60.0f, 27.0f));
    // The tween can outlive the bar and the view, so its callbacks go through Refs and test them
    // instead of using raw pointers.
    Engine::Ref<Engine::RectTransform> bar(m_TrsProgress);
    Engine::Ref<InfiniteSettlementView> self(this);
    Engine::Tweens::To([bar] { return bar ? bar->sizeDelta() : glm::vec2(60.0f, 27.0f); },
                       [bar](const glm::vec2& size) {
                           if (bar)
                               bar->setSizeDelta(size);
                       },
                       glm::vec2(ProgressWidth(total), 27.0f), 0.5f)
        ->SetTarget(Engine::Ref<Engine::Object>(m_TrsProgress))
        ->SetUnscaledTime()
        ->OnComplete([self] {
            InfiniteSettlementView* view = self.get();
            if (!view || view->m_GetRewardList.empty())
                return;
            // Copied by value, since the pop-up's completion may run when this view and its list
            // are gone.
            std::vector<int> granted = view->m_GetRewardList;
            NimbusFramework::UISystem::Instance()->Open<GetInfiniteRewardView>(
                [granted](GetInfiniteRewardView* rewards) { rewards->Init(granted); });
        });
}

void InfiniteSettlementView::OnClickReturn() {
    GameApp::Instance()->gameMode = GameMode::default_song;
    LoadHomeSceneCommand().Excute({});
}

void InfiniteSettlementView::OnClickNextMusic() {
    GameApp::Instance()->gameMode = GameMode::default_song;
    MusicManager::Instance()->Stop();
    // The empty first argument is the completion callback; the second is the list of view
    // arguments, with the scene kind as argument 0.
    NimbusFramework::UISystem::Instance()->Open<LoadingView>({}, {std::any(InitScene::winnext)});
}

}  // namespace TempoDrive
