/*
 * Checks the start-up screen, from the choice of the first race to its own removal. A broadcast
 * event makes it pick the start scene from the player's history and start its loader, and progress
 * reports then move the bar until the splash destroys itself. The view is created straight from
 * its template, not through the UI manager, so the tests handle its lifetime themselves.
 */
#include "screens/system/SplashView.h"

#include <gtest/gtest.h>

#include "data/store/DBManager.h"
#include "data/store/UserInfoDB.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventName.h"
#include "race/bootstrap/GameConfig.h"
#include "race/bootstrap/GameLoader.h"
#include "screens/system/LoadingProgressBar.h"
#include "sdk/analytics/Tally_UE.h"
#include "tests/screens/ScreenFixture.h"

namespace ScreenTests {
namespace {

using namespace TempoDrive;

class SplashViewTest : public ScreenFixture {
protected:
    // Returns null if the template cannot be instantiated or lacks the view. Nothing closes the
    // object for the caller, who has to destroy it or let it finish.
    SplashView* MakeSplash() {
        Engine::GameObject* go = Engine::AssetStore::Instance().Instantiate(SplashView::kTemplate, nullptr);
        return go ? go->GetComponent<SplashView>() : nullptr;
    }
};

TEST_F(SplashViewTest, StartUpsEndChoosesTheFirstRaceByThePlayersHistory) {
    struct Case {
        bool newUser;
        bool firstLoginToday;
        E_Startup_Scene startup;
    };
    // Being new outweighs the daily login: the first case sets both flags and still gets the
    // tutorial.
    for (const Case c :
         {Case{true, true, E_Startup_Scene::tutorial}, Case{false, true, E_Startup_Scene::splashRec_newday},
          Case{false, false, E_Startup_Scene::splashRec}}) {
        DBManager::userInfo()->isNewUser.setValue(c.newUser);
        DBManager::userInfo()->firstLoginOfTheDay = c.firstLoginToday;
        SplashView* splash = MakeSplash();
        ASSERT_NE(splash, nullptr);
        EXPECT_EQ(splash->txtVersion->text(), GameConfig::Version());
        ASSERT_NE(splash->gameLoader, nullptr);
        // The loader stays idle until the event arrives, so the history must be stored before the
        // broadcast.
        EXPECT_FALSE(static_cast<bool>(splash->gameLoader->_loadAction));

        NimbusFramework::EventCenter::Broadcast(EventName::LoadingToGame);
        EXPECT_EQ(Tally_UE::startup_scene, c.startup);
        EXPECT_EQ(CountEvents("ue", "scene", Tally_UE::StartupStr()), 1);
        EXPECT_TRUE(static_cast<bool>(splash->gameLoader->_loadAction));
        // A splash that was left alive would answer the next case's broadcast as well and disturb
        // its event count.
        Engine::Destroy(splash->gameObject());
        Frames(1);  // its listener goes with it
    }
}

TEST_F(SplashViewTest, TheBarFollowsTheLoadAndTheSplashLeavesShortlyAfterItIsComplete) {
    SplashView* splash = MakeSplash();
    ASSERT_NE(splash, nullptr);
    // The reference turns false when the object is destroyed, which a raw pointer could not show.
    Engine::Ref<Engine::GameObject> object(splash->gameObject());
    splash->OnProgress(0.42f);
    EXPECT_EQ(splash->loadingProgressBar->txtProgress->text(), "42%");
    EXPECT_EQ(Events("end_frame").size(), 0u);
    splash->OnProgress(1.0f);
    splash->OnProgress(1.0f);  // reported once
    EXPECT_EQ(CountEvents("end_frame", "frame", "1"), 1);
    // Three frames are 0.05 s, so the splash is still there; the next five bring it to about 0.13
    // s, past its delay.
    Frames(3);
    EXPECT_TRUE(object);
    Frames(5);  // past 0.1 s
    EXPECT_FALSE(object);
}

}  // namespace
}  // namespace ScreenTests
