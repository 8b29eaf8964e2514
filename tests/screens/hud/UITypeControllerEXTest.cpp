/*
 * Opens the lobby once per remote layout name and checks which look the music list button shows
 * and where it is anchored and placed. The parameter and the play count are set before the view
 * opens, and the view is closed after each case so that the next one starts from a new opening. A
 * name that matches no layout is covered as well.
 */
#include "screens/hud/UITypeControllerEX.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "screens/hud/GameView.h"
#include "tests/screens/ScreenFixture.h"

namespace ScreenTests {
namespace {

using namespace TempoDrive;

class UITypeControllerEXTest : public ScreenFixture {};

TEST_F(UITypeControllerEXTest, TheRemoteVariantPicksTheLookAndThePlaceOfTheLobbyButton) {
    struct Case {
        const char* remote;
        bool oldLook;
        glm::vec2 anchor;  // anchor x, and y of the right edge variants
        glm::vec2 position;
    };
    // BtnMusicList: right edge, inset 40; the template's positions per variant.
    for (const Case c : {Case{"old_game_layout_type", true, {1.0f, 0.5f}, {-40, 360}},
                         Case{"new_game_layout_type2", false, {1.0f, 0.5f}, {-40, 420}},
                         Case{"new_game_layout_type4", false, {1.0f, 0.5f}, {-40, 360}},
                         Case{"no_such_layout", true, {1.0f, 1.0f}, {0, 0}}}) {
        // The pieces join into one JSON object, such as {"rc_view_layout_type_enum":
        // "old_game_layout_type"}.
        UseParameters(std::string(R"({"rc_view_layout_type_enum": ")") + c.remote + "\"}");
        SetPlays(2);  // the lobby buttons show from the second race on
        GameView* view = OpenNow<GameView>();
        ASSERT_NE(view, nullptr);
        auto* rect = dynamic_cast<Engine::RectTransform*>(Child(view, "Menu/BtnMusicList")->transform());
        auto* controller = rect->gameObject()->GetComponent<UITypeControllerEX>();
        EXPECT_EQ(ActiveAt(view, "Menu/BtnMusicList/Old"), c.oldLook) << c.remote;
        // For an unknown name only the old look and the placement are checked, since the
        // controller has no member of that name to compare with.
        if (std::string(c.remote) != "no_such_layout") {
            EXPECT_EQ(ActiveAt(view, "Menu/BtnMusicList/Bg"), !c.oldLook) << c.remote;
            EXPECT_STREQ(EnumMemberName(controller->ViewLayoutType()), c.remote);
        }
        // Both anchors must be the same point, otherwise the button would stretch with its parent.
        EXPECT_EQ(rect->anchorMin(), c.anchor) << c.remote;
        EXPECT_EQ(rect->anchorMax(), c.anchor) << c.remote;
        EXPECT_EQ(rect->anchoredPosition(), c.position) << c.remote;
        ui->Close<GameView>();
        Frames(1);
    }
}

}  // namespace
}  // namespace ScreenTests
