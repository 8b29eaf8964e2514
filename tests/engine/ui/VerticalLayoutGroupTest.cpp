/*
 * Checks the sizes and positions that layout groups, LayoutElement and ContentSizeFitter give to
 * small trees of rects. Settings and children come first, then the layout runs either at once
 * through ForceRebuildLayoutImmediate or in the pass of a stepped frame. Results are compared with
 * sums of padding, sizes and spacing in canvas space, where y grows upwards.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UITestSupport.h"

using namespace Engine;

namespace {

class VerticalLayoutGroupTest : public UITest::CanvasFixture {
protected:
    // Top edge and left edge of a rect in canvas space.
    static glm::vec2 TopLeft(GameObject* g) {
        glm::vec3 c[4];
        Rect(g)->GetWorldCorners(c);
        return glm::vec2(c[1]);
    }
};

TEST_F(VerticalLayoutGroupTest, ChildrenStackDownwardsInsideThePaddingAndTheFitterSizesTheList) {
    // A list 600 wide whose top edge is at y = 1000.
    GameObject* list = Node("List", nullptr, {0, 0}, {600, 0});
    // The pivot's y of 1 ties the position to the top edge, so the list keeps its top at 1000 and
    // grows downwards when the fitter changes its height.
    Rect(list)->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 1}, {0, 1000}, {600, 0});
    auto* group = list->AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom, as the sums below show.
    group->padding = {10, 20, 30, 40};
    group->spacing = 5;
    group->childControlWidth = true;
    group->childForceExpandHeight = false;
    auto* fitter = list->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;

    GameObject* a = Node("A", list, {0, 0}, {100, 100});
    GameObject* hidden = Node("Hidden", list, {0, 0}, {100, 999});
    hidden->SetActive(false);
    GameObject* b = Node("B", list, {0, 0}, {100, 50});
    GameObject* c = Node("C", list, {0, 0}, {100, 70});
    c->AddComponent<LayoutElement>()->ignoreLayout = true;
    LayoutRebuilder::ForceRebuildLayoutImmediate(Rect(list));

    // The sum is 225: neither the inactive child nor the ignored one adds height or spacing.
    EXPECT_FLOAT_EQ(Rect(list)->size().y, 30 + 100 + 5 + 50 + 40);
    EXPECT_NEAR(TopLeft(a).y, 1000 - 30, 1e-3);
    EXPECT_NEAR(TopLeft(b).y, 1000 - 30 - 100 - 5, 1e-3);
    EXPECT_NEAR(TopLeft(a).x, -300 + 10, 1e-3);
    EXPECT_FLOAT_EQ(Rect(a)->size().x, 600 - 30) << "width controlled: the padded width";
    EXPECT_EQ(Rect(c)->anchoredPosition(), glm::vec2(0, 0)) << "ignored children keep their place";

    // The frame pass picks up a newly shown child without being asked.
    hidden->SetActive(true);
    Frames(1);
    // Now 1229. Hidden sits between A and B in child order, so B moves down by 999 + 5, from 865
    // to -139.
    EXPECT_FLOAT_EQ(Rect(list)->size().y, 30 + 100 + 5 + 999 + 5 + 50 + 40);
    EXPECT_NEAR(TopLeft(b).y, 1000 - 30 - 100 - 5 - 999 - 5, 1e-3);
}

TEST_F(VerticalLayoutGroupTest, GridFillsRowsFromTheUpperLeftAndAFitterFollowsText) {
    GameObject* grid = Node("Grid", nullptr, {0, 0}, {330, 400});
    auto* g = grid->AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 80};
    g->spacing = {10, 10};
    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g->constraintCount = 3;
    GameObject* cells[5];
    for (int i = 0; i < 5; ++i)
        cells[i] = Node("Cell" + std::to_string(i), grid, {0, 0}, {1, 1});
    LayoutRebuilder::ForceRebuildLayoutImmediate(Rect(grid));
    // The centred 330 x 400 grid has its upper left corner at (-165, 200). Columns are 110 apart
    // and rows 90, so cell 2 starts at x = 55 and cell 3 opens the second row at y = 110.
    EXPECT_NEAR(TopLeft(cells[0]).x, -165, 1e-3);
    EXPECT_NEAR(TopLeft(cells[0]).y, 200, 1e-3);
    EXPECT_NEAR(TopLeft(cells[2]).x, -165 + 220, 1e-3);
    EXPECT_NEAR(TopLeft(cells[3]).x, -165, 1e-3);
    EXPECT_NEAR(TopLeft(cells[3]).y, 200 - 90, 1e-3);
    EXPECT_EQ(Rect(cells[4])->size(), glm::vec2(100, 80));
    // Axis 1 is vertical: five cells in three columns need two rows, 170 in all.
    EXPECT_FLOAT_EQ(g->PreferredSize(1), 80 * 2 + 10);

    GameObject* label = Node("Label", nullptr, {0, 0}, {10, 10});
    auto* text = label->AddComponent<Text>();
    text->setFontSize(20);
    text->setText("歌曲 Song");
    auto* fit = label->AddComponent<ContentSizeFitter>();
    fit->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    Frames(1);
    // The width matches a full font size for each Chinese character and half for the other five: 2
    // * 20 + 5 * 10 = 90.
    EXPECT_NEAR(Rect(label)->size().x, 90, 1e-3);
    EXPECT_NEAR(Rect(label)->size().y, 24, 1e-3);
}

}  // namespace
