/*
 * Checks that the layout pass run by a frame notices each kind of change that affects a layout.
 * For every table row the fixture is rebuilt, a rect's corners are taken, one thing is changed and
 * one frame is run. The corners must then have moved or returned as the row says, and a forced
 * rebuild must leave them where the frame put them.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Runtime.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UITestSupport.h"

using namespace Engine;

namespace {

struct Corners {
    glm::vec3 c[4];
    // Equal when no axis of any corner differs by more than 0.001, which absorbs floating point
    // rounding.
    bool operator==(const Corners& o) const {
        for (int i = 0; i < 4; ++i)
            if (glm::any(glm::greaterThan(glm::abs(c[i] - o.c[i]), glm::vec3(1e-3f))))
                return false;
        return true;
    }
};

// The frame's layout pass skips frames in which nothing it reads changed; each case changes one such
// thing between frames and the watched rect must move to where a full rebuild puts it.
class LayoutRebuilderTest : public UITest::CanvasFixture {
protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        // A panel stretched over the canvas holding a column whose rows it sizes to its width; the first
        // row fits its children: a label, an icon and a fixed box.
        panel = Node("Panel", nullptr, {0, 0}, {0, 0});
        Rect(panel)->Stretch(100, 100, 100, 100);
        auto* column = panel->AddComponent<VerticalLayoutGroup>();
        column->childControlWidth = true;
        column->childForceExpandHeight = false;
        row = Node("Row", panel, {0, 0}, {10, 80});
        auto* h = row->AddComponent<HorizontalLayoutGroup>();
        h->spacing = 10;
        h->childControlWidth = true;
        // Spare width is not shared out, so the box, last in the row, shifts whenever the label or
        // icon before it changes width. That is why most cases watch the box.
        h->childForceExpandWidth = false;
        wide = Node("Wide", panel, {0, 0}, {10, 60});
        label = Node("Label", row, {0, 0}, {10, 40})->AddComponent<Text>();
        label->setText("Go");
        label->setFontSize(40);
        icon = Node("Icon", row, {0, 0}, {10, 40})->AddComponent<Image>();
        box = Node("Box", row, {0, 0}, {70, 40});
        // Placed outside the panel as a second layout root, so rebuilding the panel does not reach
        // it.
        auto* fitted = Node("Fitted", nullptr, {0, -900}, {10, 10});
        fitted->AddComponent<ContentSizeFitter>()->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
        fittedText = Node("FittedText", fitted, {0, 0}, {10, 10})->AddComponent<Text>();
        fitted->AddComponent<HorizontalLayoutGroup>()->childControlWidth = true;
        fittedText->setText("Ready");
        // The local variable hides the member of the same name, hence the explicit this.
        this->fitted = fitted;
        sprite = Sprite::Create(std::make_unique<Texture2D>(64, 32));
        // Lets the layout settle, so the corners taken before a change come from a finished
        // layout.
        Runtime::Instance().RunFrames(2);
    }
    // The icon was given a raw pointer to the sprite, so it must let go before the sprite is
    // freed. The test body calls this between cases too, not just the framework at the end.
    void TearDown() override {
        if (icon)  // the "child destroyed" case has freed it
            icon->setSprite(nullptr);
        sprite.reset();
        CanvasFixture::TearDown();
    }
    static Corners CornersOf(GameObject* g) {
        Corners c;
        Rect(g)->GetWorldCorners(c.c);
        return c;
    }

    GameObject* panel = nullptr;
    GameObject* row = nullptr;
    GameObject* wide = nullptr;
    GameObject* box = nullptr;
    GameObject* fitted = nullptr;
    Text* label = nullptr;
    Text* fittedText = nullptr;
    Image* icon = nullptr;
    std::unique_ptr<Sprite> sprite;
};

TEST_F(LayoutRebuilderTest, EveryChangeALayoutReadsIsLaidOutByTheNextFrame) {
    struct Case {
        std::string what;
        // A function, not a pointer, because SetUp creates new objects for every case; the member
        // is read once they exist.
        std::function<GameObject*()> watched;  // the rect the change moves
        std::function<void()> change;
        bool moves = true;  // false: the layout puts the rect back where it was
    };
    const std::vector<Case> cases = {
        {"text content", [&] { return box; }, [&] { label->setText("Go further"); }},
        {"font size", [&] { return box; }, [&] { label->setFontSize(60); }},
        {"bold", [&] { return box; }, [&] { label->setBold(true); }},
        {"fitted text", [&] { return fitted; }, [&] { fittedText->setText("Ready, steady"); }},
        {"sprite", [&] { return box; }, [&] { icon->setSprite(sprite.get()); }},
        {"controlled child resized", [&] { return box; },
         [&] {
             Rect(box)->setSizeDelta({120, 40});
         },
         false},
        {"child moved", [&] { return box; },
         [&] {
             Rect(box)->setAnchoredPosition({500, 500});
         },
         false},
        {"child hidden", [&] { return box; }, [&] { icon->gameObject()->SetActive(false); }},
        {"child disabled", [&] { return box; }, [&] { label->setEnabled(false); }},
        {"sibling order", [&] { return box; }, [&] { Rect(box)->SetAsFirstSibling(); }},
        {"child added", [&] { return box; },
         [&] {
             Node("Late", row, {0, 0}, {50, 40})->transform()->SetAsFirstSibling();
         }},
        {"child reparented", [&] { return box; },
         [&] { icon->transform()->SetParent(wide->transform(), false); }},
        {"child destroyed", [&] { return box; },
         [&] {
             Runtime::Instance().Destroy(icon->gameObject());
             // Without this, TearDown would call setSprite on an image that has been destroyed.
             icon = nullptr;
         }},
        {"group anchors", [&] { return row; },
         [&] {
             Rect(panel)->setAnchorMax({0.5f, 1.0f});
         }},
        {"group pivot", [&] { return row; },
         [&] {
             // A new pivot by itself shifts the rect around its anchored position; the column's
             // next pass has to put it back.
             Rect(row)->setPivot({0.0f, 0.0f});
         },
         false},
        {"group size", [&] { return wide; },
         [&] {
             // The insets of 100 amount to a size delta of -200 on both axes, so -400 takes
             // another 200 off the width and leaves the height alone.
             Rect(panel)->setSizeDelta({-400, -200});
         }},
        {"canvas size", [&] { return wide; },
         [&] {
             // The stretched panel follows the canvas, and the column passes the new width on to
             // this row.
             Canvas::SetScreenSize({1500, 2436});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case from an untouched tree. The framework has already called SetUp once and
        // will call TearDown after the body, so this order keeps the calls paired.
        TearDown();
        SetUp();
        GameObject* watched = c.watched();
        const Corners before = CornersOf(watched);
        c.change();
        Runtime::Instance().RunFrames(1);
        const Corners after = CornersOf(watched);
        // This also catches a skipped pass when moves is false, since the direct write to the rect
        // would still show in its corners.
        EXPECT_EQ(after == before, !c.moves);
        // Both roots are rebuilt, as the watched rect may lie under either. Had the frame missed
        // something, the rebuild would move the rect away from after.
        LayoutRebuilder::ForceRebuildLayoutImmediate(Rect(panel));
        LayoutRebuilder::ForceRebuildLayoutImmediate(Rect(fitted));
        EXPECT_TRUE(CornersOf(watched) == after) << "the frame left the layout stale";
    }
}

}  // namespace
