#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/UIKey.h"

namespace Engine {

// Turns pointer, text and key input into UI events. One per runtime: Instance() hooks it into the
// Runtime's EventSystem phase and hooks it again (with fresh state) after a Runtime::Reset.
//
// The platform layer (window, scripted headless input) queues input with PointerDown/Move/Up, Scroll,
// TextInput and KeyDown; the queue is dispatched in the frame's EventSystem phase, in arrival order.
// Positions are screen pixels, origin lower-left, y up.
//
// Dispatch: the pointer's target is the top-most raycast graphic (GraphicRaycaster). Each event goes to
// the nearest object, from the target up through its parents, with an enabled component implementing
// the handler interface, and to every such component on that object. A press selects the nearest
// Selectable (or clears the selection). A click is a press and a release on the same object that never
// moved past dragThreshold pixels; moving past it starts a drag on the nearest drag handler, which
// also takes the press away from a different press handler (a button inside a scroll view).
class EventSystem {
public:
    static EventSystem& Instance();

    // --- Platform input (queued) ---
    void PointerDown(int pointerId, const glm::vec2& screenPosition);
    void PointerMove(int pointerId, const glm::vec2& screenPosition);
    void PointerUp(int pointerId, const glm::vec2& screenPosition);
    // Ends a press without a click (a touch taken away by the system).
    void PointerCancel(int pointerId);
    void Scroll(const glm::vec2& screenPosition, const glm::vec2& wheelDelta);
    // Text typed while an input field is focused (UTF-8).
    void TextInput(const std::string& utf8);
    void KeyDown(UIKey key);

    // Dispatches the queued input now (the frame hook calls it).
    void ProcessQueue();

    // --- Immediate API for tests and the headless player ---
    // Dispatches a press and a release at the point through the normal path, after the queued input.
    // Returns the object that received the click, or null.
    GameObject* ClickAt(const glm::vec2& screenPosition);
    // Clicks at the centre of the control's rect. True when the click reached the control (its own
    // click handler); a covered, hidden or inactive control is not clicked. An inactive control or one
    // outside any canvas gets nothing sent and a warning.
    bool Click(GameObject* control);
    // The screen point at the centre of an object's rect; false when it has no rect or canvas.
    static bool ScreenCenterOf(GameObject* object, glm::vec2& out);

    RaycastResult RaycastAt(const glm::vec2& screenPosition) const;
    // Whether a pointer (any when -1) is over a raycast target.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // Tracked state of a pointer, or null.
    const PointerEventData* pointer(int pointerId) const;

    GameObject* currentSelectedGameObject() const { return m_selected.get(); }
    void SetSelectedGameObject(GameObject* object);
    // An input field has the focus (the platform layer shows the keyboard / starts text input).
    bool wantsTextInput() const;

    // Movement in screen pixels before a press turns into a drag and stops counting as a click.
    float dragThreshold() const { return m_dragThreshold; }
    void setDragThreshold(float pixels) { m_dragThreshold = pixels; }
    // With multi-touch off, a second finger is ignored until the first is lifted.
    bool multiTouchEnabled() const { return m_multiTouch; }
    void setMultiTouchEnabled(bool on) { m_multiTouch = on; }
    // A disabled event system drops input (and clears presses in progress).
    bool enabled() const { return m_enabled; }
    void setEnabled(bool on);

    // Seconds between presses that still count as one multi-click.
    static constexpr double kMultiClickInterval = 0.3;
    // Pointer id used by ClickAt.
    static constexpr int kSyntheticPointerId = 1 << 20;

    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

private:
    struct Pointer {
        PointerEventData data;
        bool down = false;
        std::vector<Ref<GameObject>> hovered;  // objects under the pointer, target first
    };
    struct Input {
        enum class Kind { Down, Move, Up, Cancel, Scroll, Text, Key } kind;
        int pointerId = 0;
        glm::vec2 position{0.0f};
        glm::vec2 delta{0.0f};
        std::string text{};
        UIKey key = UIKey::Enter;
    };

    EventSystem() = default;
    void EnsureHooked();
    void ResetState();
    void Dispatch(const Input& input);
    void HandleDown(int id, const glm::vec2& pos, bool synthetic);
    void HandleMove(int id, const glm::vec2& pos);
    void HandleUp(int id, const glm::vec2& pos, bool cancelled);
    void HandleScroll(const glm::vec2& pos, const glm::vec2& delta);
    void HandleText(const std::string& text);
    void HandleKey(UIKey key);
    void UpdateHover(Pointer& p, GameObject* target);
    void ClearHover(Pointer& p);
    void Track(Pointer& p, const glm::vec2& pos);

    std::shared_ptr<int> m_hookToken;  // lives in the runtime's hook; expires with the runtime
    std::weak_ptr<int> m_hookWatch;
    std::vector<Input> m_queue;
    std::map<int, Pointer> m_pointers;
    int m_primaryPointer = -1;  // with multi-touch off, the finger being followed
    Ref<GameObject> m_selected;
    Ref<GameObject> m_lastClicked;
    float m_dragThreshold = 10.0f;
    bool m_multiTouch = true;
    bool m_enabled = true;
    bool m_processing = false;
};

}  // namespace Engine
