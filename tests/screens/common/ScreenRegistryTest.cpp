/*
 * Opens the registered screens one after another and checks that each lands on its expected UI
 * layer without logging unexpected errors. A macro turns a view type, a layer and optional
 * arguments into a call of ExpectCleanOpen, which captures the log around the opening. The second
 * test covers the hook by which a failed song load reaches the network error view, and shows that
 * it disappears when the screens are unregistered. Registration itself is done by the fixture's
 * SetUp.
 */
#include "screens/common/ScreenRegistry.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "data/music/MusicManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/UILayoutLoader.h"
#include "framework/service/AssetService.h"
#include "screens/garage/VehicleEditView.h"
#include "screens/home/HomeView.h"
#include "screens/home/MusicListView.h"
#include "screens/hud/GamePauseView.h"
#include "screens/hud/GameView.h"
#include "screens/pvp/LeaderBoardView.h"
#include "screens/pvp/PVPMatchView.h"
#include "screens/pvp/TryInfiniteView.h"
#include "screens/pvp/TryPVPView.h"
#include "screens/recommend/RecommendVehicleView.h"
#include "screens/reward/GetTreasureView.h"
#include "screens/reward/SignView.h"
#include "screens/setting/RateView.h"
#include "screens/setting/SettingView.h"
#include "screens/settlement/GetInfiniteRewardView.h"
#include "screens/settlement/GetNewVehicleView.h"
#include "screens/settlement/InfiniteSettlementView.h"
#include "screens/settlement/PVPSettlementView.h"
#include "screens/settlement/ReviveView.h"
#include "screens/settlement/SettlementView.h"
#include "screens/system/LoadingView.h"
#include "screens/system/NetErrorView.h"
#include "screens/system/SplashView.h"
#include "screens/system/TipsView.h"
#include "tests/screens/ScreenFixture.h"
#include "tests/support/LogCapture.h"

namespace ScreenTests {
namespace {

using namespace TempoDrive;

class ScreenRegistryTest : public ScreenFixture {};

// Opens T and checks that it came up on the expected layer without an error line. Vehicle pictures, heads
// and lobby art are loaded by address from art that is not made yet; their misses are the only errors
// allowed.
template <class T>
void ExpectCleanOpen(ScreenFixture* fixture, std::function<T*()> open, NimbusFramework::UILayer layer) {
    // The capture has to exist before open() runs, since the lines of interest are written while
    // the view is built.
    TestSupport::LogCapture log;
    T* view = open();
    // A failure ends this helper but not the test, so the remaining screens are still tried. The
    // type name tells which one failed.
    ASSERT_NE(view, nullptr) << NimbusFramework::TypeName<T>();
    // Layers are parents in the hierarchy, so the view's direct parent shows where it was placed.
    EXPECT_EQ(view->transform()->parent(), NimbusFramework::UISystem::Instance()->GetLayer(layer))
        << NimbusFramework::TypeName<T>();
    for (const auto& line : log.lines())
        if (line.text.find("no Sprite at address") == std::string::npos)
            EXPECT_NE(line.level, Engine::LogLevel::Error)
                << NimbusFramework::TypeName<T>() << ": " << line.text;
}

TEST_F(ScreenRegistryTest, EveryScreenTemplateOpensOnItsLayerWithoutErrors) {
    using L = NimbusFramework::UILayer;
// OpenNow is a protected member of the fixture, so the call is wrapped in a lambda inside the test
// body, where it is accessible. T is spelled out because it cannot be deduced from a lambda passed
// as std::function. The variable arguments carry a braced argument list through the preprocessor,
// or nothing for screens that take none.
#define OPEN_CLEAN(T, layer, ...) \
    ExpectCleanOpen<T>(           \
        this, [&] { return OpenNow<T>(__VA_ARGS__); }, layer)
    // The test closes no view between the steps, so later screens open while earlier ones may
    // still be up.
    OPEN_CLEAN(TipsView, L::Tip);
    OPEN_CLEAN(GameView, L::Bottom);
    OPEN_CLEAN(GamePauseView, L::Top);
    OPEN_CLEAN(ReviveView, L::Top);
    OPEN_CLEAN(SettlementView, L::Middle);
    OPEN_CLEAN(InfiniteSettlementView, L::Middle);
    OPEN_CLEAN(PVPSettlementView, L::Middle);
    OPEN_CLEAN(GetInfiniteRewardView, L::Top);
    OPEN_CLEAN(NetErrorView, L::Top, {std::any(1)});
    OPEN_CLEAN(HomeView, L::Bottom);
    for (auto open : std::vector<std::function<void()>>{
             [&] { OPEN_CLEAN(MusicListView, L::Top); },
             [&] { OPEN_CLEAN(RecommendVehicleView, L::Top, {std::any(7)}); },
             [&] { OPEN_CLEAN(VehicleEditView, L::Middle); }, [&] { OPEN_CLEAN(SignView, L::Top); },
             [&] { OPEN_CLEAN(GetTreasureView, L::Top); }, [&] { OPEN_CLEAN(PVPMatchView, L::Top); },
             [&] { OPEN_CLEAN(TryPVPView, L::Top); }, [&] { OPEN_CLEAN(TryInfiniteView, L::Top); },
             [&] { OPEN_CLEAN(LeaderBoardView, L::Top); }, [&] { OPEN_CLEAN(SettingView, L::Top); },
             [&] { OPEN_CLEAN(RateView, L::Top); }})
        open();
#undef OPEN_CLEAN
}

TEST_F(ScreenRegistryTest, AFailedSongLoadOpensTheNetworkErrorViewThroughTheCatalogueHook) {
    // The hook is in place after SetUp. It is asserted rather than expected because calling an
    // empty std::function would throw.
    ASSERT_TRUE(MusicManager::netErrorViewOpener);
    MusicManager::netErrorViewOpener(1);
    // The hook hands back no view to wait for, so a few frames are run to let the opening finish.
    Frames(3);
    ASSERT_TRUE(IsOpen<NetErrorView>());
    EXPECT_FALSE(ActiveAt(ui->Get<NetErrorView>(), "Main/ObjTip"));  // argument 1 hides the tip

    // Unregistering must also clear the hook, or the catalogue would go on calling into screens
    // that are no longer registered.
    ScreenRegistry::UnregisterAll();
    EXPECT_FALSE(MusicManager::netErrorViewOpener);
    // Restores the state SetUp left, so that TearDown unregisters a registered set as it does
    // after other tests.
    ScreenRegistry::RegisterAll();
}

}  // namespace
}  // namespace ScreenTests
