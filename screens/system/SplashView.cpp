/*
 * Takes the player from launch to the first race. Awake binds the controls and waits for the
 * LoadingToGame event; OnLoadingToGame then works out the startup kind, reports it and starts the
 * loader, and OnProgress moves the bar until the value 1 reports the end and destroys the object.
 * The object outlives the scene change, so OnDestroy has to take its listener off the event
 * center.
 */
#include "screens/system/SplashView.h"

#include "data/store/DBManager.h"
#include "data/store/UserInfoDB.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIComponentFactory.h"
#include "framework/core/FrameworkException.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventName.h"
#include "race/bootstrap/GameConfig.h"
#include "race/bootstrap/GameLoader.h"
#include "screens/system/LoadingProgressBar.h"
#include "sdk/analytics/SS_EndFrame_Attr.h"
#include "sdk/analytics/SS_Event.h"
#include "sdk/analytics/Tally_Event.h"
#include "sdk/analytics/Tally_UE.h"
#include "sdk/facade/SDKExtension.h"

namespace TempoDrive {

void SplashView::Awake() {
    if (Engine::Transform* t = transform()->Find("TxtVersion"))
        txtVersion = t->gameObject()->GetComponent<Engine::Text>();
    if (Engine::Transform* t = transform()->Find("LoadingProgressBar"))
        loadingProgressBar = t->gameObject()->GetComponent<LoadingProgressBar>();
    gameLoader = gameObject()->GetComponent<GameLoader>();
    if (!gameLoader)
        gameLoader = gameObject()->AddComponent<GameLoader>();
    if (txtVersion)
        txtVersion->setText(GameConfig::Version());
    // The first race replaces the launch scene; the splash stays up until that race is ready.
    Engine::SceneManager::DontDestroyOnLoad(gameObject());
    // Kept in a member because OnDestroy must hand the same callback to RemoveListener.
    m_onLoadingToGame = NimbusFramework::CallBack<>(this, &SplashView::OnLoadingToGame);
    NimbusFramework::EventCenter::AddListener(EventName::LoadingToGame, m_onLoadingToGame);
}

void SplashView::OnDestroy() {
    try {
        NimbusFramework::EventCenter::RemoveListener(EventName::LoadingToGame, m_onLoadingToGame);
    } catch (const NimbusFramework::FrameworkException& e) {
        // The event table was cleared before the splash went (a reset of the whole game).
        Engine::Log::Warning(e.what());
    }
}

// Sets two values: origin goes to the loader, startup_scene to the analytics. A new user gets
// tutorial in both. For others origin stays splashRecommend, and only startup_scene tells the
// first login of the day apart; a null user counts as splashRec.
void SplashView::OnLoadingToGame() {
    InitScene origin = InitScene::splashRecommend;
    UserInfoDB* user = DBManager::userInfo();
    if (user && user->isNewUser.value()) {
        Tally_UE::startup_scene = E_Startup_Scene::tutorial;
        origin = InitScene::tutorial;
    } else {
        Tally_UE::startup_scene =
            user && user->firstLoginOfTheDay ? E_Startup_Scene::splashRec_newday : E_Startup_Scene::splashRec;
    }
    // Sent after startup_scene is assigned, because StartupStr() takes no argument to tell it the
    // scene.
    SDKExtension::Report(Tally_Event::ue, KVItems().Set(Tally_UE::scene, Tally_UE::StartupStr()),
                         EventLevel::Level_10);
    if (txtVersion)
        txtVersion->setText(GameConfig::Version());
    Engine::Ref<SplashView> self(this);
    gameLoader->StartLoadGameScene(
        [self](float progress) {
            if (SplashView* splash = self.get())
                splash->OnProgress(progress);
        },
        origin);
}

void SplashView::OnProgress(float progress) {
    if (loadingProgressBar)
        loadingProgressBar->SetFill(progress);
    // Anything other than exactly 1 only moves the bar. Destruction is delayed by 0.1 after the
    // first 1, so m_finished keeps a second 1 in that time from sending end_frame and destroying
    // again.
    if (progress != 1.0f || m_finished)
        return;
    m_finished = true;
    SDKExtension::Report(SS_Event::end_frame, KVItems().Set(SS_EndFrame_Attr::frame, 1),
                         EventLevel::Level_10);
    Engine::Destroy(gameObject(), 0.1f);
}

void SplashView::RegisterLayoutComponent() {
    Engine::UIComponentFactory::Register("SplashView", [](Engine::GameObject* object, const Engine::UIJson&) {
        object->AddComponent<SplashView>();
    });
}

}  // namespace TempoDrive
