/*
 * Sends pointer presses, moves and releases to the UI event system on a test canvas and checks
 * which object reacts. Input takes two routes: PointerDown, PointerMove and PointerUp queue an
 * event, so a frame must run before the result can be checked, while Click and ClickAt act during
 * the call. Buttons report through counters local to each test, and a recording component logs
 * handler calls where their order matters. The cases cover overlap, canvas groups, sorting order,
 * drags, several fingers, a replaced runtime and an object destroyed by its own click.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SimulatedClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UITestSupport.h"

using namespace Engine;

namespace {

// Records the pointer events its object receives.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    // One entry per callback in call order, so comparing the whole list catches a missing, extra
    // or misplaced call.
    std::vector<std::string> events;
    void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
    void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
    void OnDrag(PointerEventData& d) override { events.push_back("drag"); }
    void OnEndDrag(PointerEventData&) override { events.push_back("end"); }
};

class EventSystemTest : public UITest::CanvasFixture {
protected:
    // Builds a button on an image node, the image being what a tap can hit. The listener keeps the
    // raw clicks pointer, so the counter must outlive every click that may still be dispatched.
    // The tests pass a null parent to get the fixture's own canvas.
    Button* MakeButton(const std::string& name, GameObject* parent, glm::vec2 pos, glm::vec2 size,
                       int* clicks) {
        GameObject* g = ImageNode(name, parent, pos, size);
        auto* b = g->AddComponent<Button>();
        b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }
};

TEST_F(EventSystemTest, AClickFiresOnClickOnceThroughTheQueueAndTheImmediateApi) {
    int clicks = 0;
    Button* button = MakeButton("Btn", nullptr, {0, 300}, {300, 120}, &clicks);
    // A text child takes the hit; the click goes up to the button.
    GameObject* label = Node("Txt", button->gameObject(), {0, 0}, {200, 60});
    label->AddComponent<Text>()->setText("OK");

    EXPECT_TRUE(Events().Click(button->gameObject()));
    EXPECT_EQ(clicks, 1);
    Frames(2);
    EXPECT_EQ(clicks, 1) << "nothing is replayed later";

    // Queued input is dispatched in the frame, not at the call.
    glm::vec2 at = CenterOf(button->gameObject());
    Events().PointerDown(0, at);
    Events().PointerUp(0, at + glm::vec2(4, 0));  // a wobble under the threshold still clicks
    EXPECT_EQ(clicks, 1);
    Frames(1);
    EXPECT_EQ(clicks, 2);
    // The label is what the tap hits, but ClickAt returns the object that handled the click, here
    // the button.
    EXPECT_EQ(Events().ClickAt(CenterOf(label)), button->gameObject());
    EXPECT_EQ(clicks, 3);
}

TEST_F(EventSystemTest, ACoveredButtonIsNotClickedAndWhatCoversItGetsTheTap) {
    int under = 0, over = 0;
    Button* button = MakeButton("Under", nullptr, {0, 0}, {300, 120}, &under);
    Button* cover = MakeButton("Over", nullptr, {0, 0}, {600, 600}, &over);  // a later sibling draws on top
    // Click sends a tap through the same hit test as a finger instead of calling onClick directly.
    // The cover wins that test, so the result is false and the cover's own counter goes up.
    EXPECT_FALSE(Events().Click(button->gameObject()));
    EXPECT_EQ(under, 0);
    EXPECT_EQ(over, 1);

    // An inactive cover, or one that is no raycast target, lets the tap through.
    cover->gameObject()->SetActive(false);
    EXPECT_TRUE(Events().Click(button->gameObject()));
    EXPECT_EQ(under, 1);
    // Shown again first, so that the raycast flag alone explains why the next tap gets through.
    cover->gameObject()->SetActive(true);
    cover->GetComponent<Image>()->setRaycastTarget(false);
    EXPECT_TRUE(Events().Click(button->gameObject()));
    EXPECT_EQ(under, 2);

    // A hidden control is not clicked at all.
    button->gameObject()->SetActive(false);
    EXPECT_FALSE(Events().Click(button->gameObject()));
    EXPECT_EQ(under, 2);
}

TEST_F(EventSystemTest, CanvasGroupsGateRaycastsAndInteraction) {
    int under = 0, over = 0;
    Button* button = MakeButton("Under", nullptr, {0, 0}, {300, 120}, &under);
    GameObject* panel = ImageNode("Panel", nullptr, {0, 0}, {800, 800});
    MakeButton("Over", panel, {0, 0}, {400, 400}, &over);
    auto* group = panel->AddComponent<CanvasGroup>();

    // Over is 400 x 400 and sits in a panel created after Under, so it hides the 300 x 120 button
    // completely. The group has not been changed yet, which shows that a new group blocks
    // raycasts.
    EXPECT_FALSE(Events().Click(button->gameObject()));
    EXPECT_EQ(over, 1);
    group->setBlocksRaycasts(false);  // the whole panel lets pointers through
    EXPECT_TRUE(Events().Click(button->gameObject()));
    EXPECT_EQ(under, 1);
    // Over stays at 1: the group's flag covers the buttons inside the panel as well as the panel's
    // own image.
    EXPECT_EQ(over, 1);

    // interactable false keeps blocking but the buttons inside do nothing.
    group->setBlocksRaycasts(true);
    group->setInteractable(false);
    // Neither counter moves. The panel still absorbs the tap, so Under is not reached, and Over is
    // hit but may not react.
    EXPECT_FALSE(Events().Click(button->gameObject()));
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 1);
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaFor(panel), 1.0f);
    group->setAlpha(0.5f);
    auto* inner = Node("Inner", panel, {0, 0}, {10, 10})->AddComponent<CanvasGroup>();
    inner->setAlpha(0.5f);
    // Alpha multiplies down the hierarchy: 0.5 on the panel times 0.5 on the inner group gives
    // 0.25.
    EXPECT_FLOAT_EQ(inner->effectiveAlpha(), 0.25f);
}

TEST_F(EventSystemTest, HigherSortingOrderCanvasesAreOnTop) {
    int low = 0, high = 0;
    GameObject* topCanvasObject = GameObject::CreateUI("Top");
    auto* top = topCanvasObject->AddComponent<Canvas>();
    top->setSortingOrder(10);
    MakeButton("High", topCanvasObject, {0, 0}, {200, 200}, &high);
    MakeButton("Low", nullptr, {0, 0}, {200, 200}, &low);  // on the first canvas, created later
    Events().ClickAt(Screen({0, 0}));
    EXPECT_EQ(high, 1);
    EXPECT_EQ(low, 0);
    // Going from 10 to -1 drops this canvas below the first one. No frame runs before the next
    // tap, so the new order has to count at once.
    top->setSortingOrder(-1);
    Events().ClickAt(Screen({0, 0}));
    EXPECT_EQ(low, 1);
}

TEST_F(EventSystemTest, MovingPastTheThresholdStartsADragAndCancelsTheClick) {
    int clicks = 0;
    Button* button = MakeButton("Btn", nullptr, {0, 0}, {400, 400}, &clicks);
    // Recorder sits on the button's own object, so one press can end as a click or as a drag and
    // the test sees both outcomes.
    auto* recorder = button->gameObject()->AddComponent<Recorder>();
    glm::vec2 at = CenterOf(button->gameObject());
    Events().PointerDown(0, at);
    Events().PointerMove(0, at + glm::vec2(5, 0));   // still under the threshold
    Events().PointerMove(0, at + glm::vec2(30, 0));  // drag begins
    Events().PointerMove(0, at + glm::vec2(60, 0));
    Events().PointerUp(0, at + glm::vec2(60, 0));
    Frames(1);
    EXPECT_EQ(clicks, 0);
    // Three moves give two drags. The move to 5 records nothing, the move to 30 records "begin"
    // and a "drag" of its own, and the move to 60 records the second "drag".
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"down", "begin", "drag", "drag", "end"}));
}

TEST_F(EventSystemTest, WithMultiTouchOffASecondFingerIsIgnored) {
    int a = 0, b = 0;
    Button* left = MakeButton("Left", nullptr, {-300, 0}, {200, 200}, &a);
    Button* right = MakeButton("Right", nullptr, {300, 0}, {200, 200}, &b);
    Events().setMultiTouchEnabled(false);
    Events().PointerDown(1, CenterOf(left->gameObject()));
    Events().PointerDown(2, CenterOf(right->gameObject()));
    Events().PointerUp(2, CenterOf(right->gameObject()));
    Events().PointerUp(1, CenterOf(left->gameObject()));
    // Finger 1 went down first and owns the input, so the press and release of finger 2 in between
    // are dropped without disturbing the click on Left.
    Frames(1);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    // Switched on after the frame has drained the queue, so the first four events were handled
    // with multi-touch off.
    Events().setMultiTouchEnabled(true);
    Events().PointerDown(1, CenterOf(left->gameObject()));
    Events().PointerDown(2, CenterOf(right->gameObject()));
    Events().PointerUp(2, CenterOf(right->gameObject()));
    Events().PointerUp(1, CenterOf(left->gameObject()));
    // The fingers lift in the reverse order of their presses. Each release is matched to the press
    // with the same pointer id, so both buttons get a click.
    Frames(1);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
}

TEST_F(EventSystemTest, TheEventSystemHooksItselfIntoEachNewRuntime) {
    Events().PointerDown(0, Screen({0, 0}));  // left pending in the old runtime
    // Replaces the runtime while the press above is still queued. The case then builds a canvas of
    // its own and passes it to MakeButton instead of relying on the fixture's canvas.
    Runtime::Reset(std::make_unique<SimulatedClock>(1.0 / 60.0));
    GameObject* c = GameObject::CreateUI("Canvas2");
    c->AddComponent<Canvas>();
    int clicks = 0;
    Button* b = MakeButton("Btn", c, {0, 0}, {200, 200}, &clicks);
    Events().PointerUp(0, CenterOf(b->gameObject()));  // no press in this runtime: nothing
    Events().PointerDown(3, CenterOf(b->gameObject()));
    Events().PointerUp(3, CenterOf(b->gameObject()));
    Runtime::Instance().RunFrames(1);
    // Pointer 3 has a full press and release and gives the single click. A count of 2 would mean
    // that the old press of pointer 0 had been paired with the new release.
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, HandlersThatDestroyTheirObjectDuringAClickAreSafe) {
    int clicks = 0;
    Button* button = MakeButton("Btn", nullptr, {0, 0}, {200, 200}, &clicks);
    // A second listener on the same onClick as the counter from MakeButton; it destroys the button
    // while its click is still being dispatched.
    button->onClick.AddListener([button] { Destroy(button->gameObject()); });
    EXPECT_TRUE(Events().Click(button->gameObject()));
    Frames(1);
    EXPECT_EQ(clicks, 1);
    // After the frame the button can no longer be hit, so a tap where it stood finds no handler
    // and returns null.
    EXPECT_EQ(Events().ClickAt(Screen({0, 0})), nullptr);
}

}  // namespace
