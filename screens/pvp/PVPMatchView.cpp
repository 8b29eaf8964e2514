/*
 * Simulates matchmaking with a timer and a made-up opponent. OnInit draws the waiting time and
 * writes the opponent to GameData::pvpData, which OnShow reads back before it starts the timer, so
 * the two must run in that order. Update only animates the heads and the clock; the timer alone
 * triggers StartGame. m_pending tells whether m_startTimer is still waiting and so may be stopped.
 */
#include "screens/pvp/PVPMatchView.h"

#include <any>
#include <cmath>
#include <cstdio>

#include "data/music/MusicManager.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/service/AssetService.h"
#include "framework/timer/BehaviourTimerExtent.h"
#include "framework/view/UISystem.h"
#include "race/bootstrap/AssetName.h"
#include "race/bootstrap/GameApp.h"
#include "race/bootstrap/GameData.h"
#include "screens/common/ViewControls.h"
#include "screens/system/LoadingView.h"
#include "sdk/analytics/InitScene.h"

namespace TempoDrive {

namespace {
// Returns null for a missing node, which Turn accepts.
Engine::Transform* NodeAt(Engine::Component* owner, const char* path) {
    Engine::GameObject* object = ViewControls::FindObject(owner, path);
    return object ? object->transform() : nullptr;
}
void Turn(Engine::Transform* t, float degrees) {
    if (!t)
        return;
    glm::vec3 euler = t->localEulerAngles();
    // fmod keeps the angle within one turn and keeps its sign: 350 + 30 becomes 20, and -350 - 30
    // becomes -20.
    euler.z = std::fmod(euler.z + degrees, 360.0f);
    t->setLocalEulerAngles(euler);
}
}  // namespace

std::string PVPMatchView::FormatTime(float seconds) {
    // Rounds down, so a second shows once it is complete, and negative input reads "00:00".
    // Minutes are not wrapped into hours: 6000 s reads "100:00".
    const int total = std::max(0, static_cast<int>(std::floor(seconds)));
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", total / 60, total % 60);
    return text;
}

void PVPMatchView::OnInit(const NimbusFramework::ViewArgs& args) {
    BaseView::OnInit(args);
    _trsPlayerHeadBg = NodeAt(this, "Main/Player/HeadBg");
    _trsEnemyHeadBg = NodeAt(this, "Main/Enemy/HeadBg");
    _imgPlayer1Head = ViewControls::Find<Engine::Image>(this, "Main/Player/ImgHead");
    _imgPlayer2Head = ViewControls::Find<Engine::Image>(this, "Main/Enemy/ImgHead");
    _txtMatchTime = ViewControls::Find<Engine::Text>(this, "Main/TxtMatchTime");
    _txtPlayer1Name = ViewControls::Find<Engine::Text>(this, "Main/Player/TxtName");
    _txtPlayer2Name = ViewControls::Find<Engine::Text>(this, "Main/Enemy/TxtName");
    _btnExit = ViewControls::Find<Engine::Button>(this, "Main/BtnExit");
    ViewControls::OnClick(_btnExit, [this] { OnClickExit(); });

    // Drawn once per OnInit, so showing the view again waits equally long.
    _targetMatchTime = Engine::Random::Range(kMinWait, kMaxWait);
    PVPData opponent;
    opponent.playerHeadId = 0;
    // The integer range leaves out its upper bound: heads are 1 to 4, and the number in the name
    // below is 0 to 9999.
    opponent.competitorHeadId = Engine::Random::Range(1, 5);
    opponent.playerName = "Me";
    opponent.competitorName = "player" + std::to_string(Engine::Random::Range(0, 10000));
    GameData::pvpData = opponent;
    if (_txtMatchTime)
        _txtMatchTime->setText(FormatTime(0.0f));
}

void PVPMatchView::OnShow(const NimbusFramework::ViewArgs& args) {
    const PVPData& pvp = GameData::pvpData;
    if (_txtPlayer1Name)
        _txtPlayer1Name->setText(pvp.playerName);
    if (_txtPlayer2Name)
        _txtPlayer2Name->setText(pvp.competitorName);
    auto* assets = NimbusFramework::AssetService::Instance();
    if (_imgPlayer1Head)
        assets->LoadSprite(AssetName::sprite_head, _imgPlayer1Head, ViewControls::ShowArt);
    // The head id is appended to the common address, so head 3 loads sprite_head followed by "3".
    if (_imgPlayer2Head)
        assets->LoadSprite(AssetName::sprite_head + std::to_string(pvp.competitorHeadId), _imgPlayer2Head,
                           ViewControls::ShowArt);
    // Showing the view again during a wait replaces the timer; otherwise two would run and
    // StartGame would be called twice.
    if (m_pending)
        StopRoutine(m_startTimer);
    m_pending = true;
    m_startTimer =
        NimbusFramework::BehaviourTimerExtent::AddTimer(this, _targetMatchTime, [this] { StartGame(); });
}

void PVPMatchView::Update() {
    const float dt = Engine::Time::deltaTime();
    // The heads turn in opposite directions. Scaling by the frame time keeps the speed independent
    // of the frame rate: 0.5 s at 60 degrees per second is 30 degrees.
    Turn(_trsPlayerHeadBg, -_ratateSpeed * dt);
    Turn(_trsEnemyHeadBg, _ratateSpeed * dt);
    _matchTimer += dt;
    if (_txtMatchTime)
        _txtMatchTime->setText(FormatTime(_matchTimer));
}

void PVPMatchView::StartGame() {
    // The timer has fired, so a later exit or show must not try to stop it.
    m_pending = false;
    MusicManager::Instance()->Stop();
    // The mode is set before the loading screen opens, so it is already in place for whatever that
    // screen starts.
    GameApp::Instance()->gameMode = GameMode::pvp;
    NimbusFramework::UISystem::Instance()->Open<LoadingView>({}, {std::any(InitScene::songMain)});
}

void PVPMatchView::OnClickExit() {
    // Without this the timer could still start a race the player has backed out of.
    if (m_pending)
        StopRoutine(m_startTimer);
    m_pending = false;
    Close();
}

}  // namespace TempoDrive
