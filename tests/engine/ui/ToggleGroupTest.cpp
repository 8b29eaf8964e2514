/*
 * Drives a ToggleGroup holding three Toggles on a test canvas, through simulated clicks and
 * through direct calls. Each toggle's listener appends its index and "+" or "-" to one shared log,
 * so the order of notifications is checked as well as the final states. A frame has to run first,
 * because the group picks its initial toggle only when it starts, and the log is cleared before
 * each step under examination.
 */
#include "engine/ui/ToggleGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UITestSupport.h"

using namespace Engine;

namespace {

class ToggleGroupTest : public UITest::CanvasFixture {
protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        group = Node("Tabs", nullptr, {0, 0}, {900, 200})->AddComponent<ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            GameObject* g =
                ImageNode("Tab" + std::to_string(i), group->gameObject(), {-300.0f + 300 * i, 0}, {250, 150});
            GameObject* mark = ImageNode("Checkmark", g, {0, 0}, {50, 50});
            auto* t = g->AddComponent<Toggle>();
            // Switched off before joining the group, so that no tab is on and the group has to
            // choose one itself.
            t->SetIsOnWithoutNotify(false);
            t->setGraphic(mark->GetComponent<Image>());
            t->setGroup(group);
            t->onValueChanged.AddListener(
                [this, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
            tabs.push_back(t);
        }
    }
    std::vector<bool> States() const {
        std::vector<bool> s;
        for (Toggle* t : tabs)
            s.push_back(t->isOn());
        return s;
    }

    ToggleGroup* group = nullptr;
    std::vector<Toggle*> tabs;
    std::vector<std::string> log;
};

TEST_F(ToggleGroupTest, OneToggleIsOnAtATimeAndEveryChangeIsReported) {
    Frames(1);  // the group starts and turns its first toggle on
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(log, (std::vector<std::string>{"0+"}));
    log.clear();

    EXPECT_TRUE(Events().Click(tabs[2]->gameObject()));
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    // The old toggle reports off before the new one reports on.
    EXPECT_EQ(log, (std::vector<std::string>{"0-", "2+"}));
    EXPECT_FLOAT_EQ(tabs[0]->graphic()->crossFadeAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(tabs[2]->graphic()->crossFadeAlpha(), 1.0f);
    log.clear();

    // Clicking the one that is on changes nothing and reports nothing.
    Events().Click(tabs[2]->gameObject());
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(log.empty());

    group->setAllowSwitchOff(true);
    Events().Click(tabs[2]->gameObject());
    EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(log, (std::vector<std::string>{"2-"}));

    // Set from code, the same rules hold.
    tabs[1]->setIsOn(true);
    tabs[0]->setIsOn(true);
    // Turning tab 0 on switched tab 1 off again: allowing none on does not allow two.
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
}

TEST_F(ToggleGroupTest, AToggleOutsideAGroupFlipsOnEachClick) {
    // Tab 1 leaves before the first frame, so the group starts with tab 0 and tab 1 is still off
    // when first clicked.
    tabs[1]->setGroup(nullptr);
    Frames(1);
    log.clear();
    Events().Click(tabs[1]->gameObject());
    Events().Click(tabs[1]->gameObject());
    EXPECT_EQ(log, (std::vector<std::string>{"1+", "1-"}));
    EXPECT_TRUE(tabs[0]->isOn()) << "the group's own toggle is untouched";
}

}  // namespace
