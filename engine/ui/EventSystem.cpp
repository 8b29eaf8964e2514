/*
 * Queues pointer, wheel, text and key input and turns it into handler calls on UI objects.
 * ProcessQueue, run by a hook in the EventSystem phase, dispatches the queue in order to the
 * Handle methods. Each pointer id has a record that HandleDown fills with press and drag state,
 * HandleMove updates and HandleUp clears, with hover changes sent along the way. HandleDown also
 * chooses the selected object, whose InputField receives text and keys. ClickAt bypasses the queue
 * and runs a press and a release at once.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/IScrollHandler.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Engine {
namespace {

bool Live(const Component* c) {
    return !c->destroyRequested() && c->isActiveAndEnabled();
}

// The nearest object from start upwards with a live component of type T.
template <class T>
GameObject* FindHandler(GameObject* start) {
    for (Transform* t = start ? start->transform() : nullptr; t; t = t->parent()) {
        GameObject* g = t->gameObject();
        // An object being destroyed is passed over, and the search goes on with its parent.
        if (g->destroyRequested())
            continue;
        for (auto& c : g->components())
            if (dynamic_cast<T*>(c.get()) && Live(c.get()))
                return g;
    }
    return nullptr;
}

// Calls fn on every live T of the object; handlers may destroy or disable the others meanwhile.
template <class T, class Fn>
bool Execute(GameObject* target, Fn fn) {
    if (!target || target->destroyRequested())
        return false;
    // Collecting the handlers first keeps the calls off the component list, which a handler may
    // change; each Ref is checked again just before its call.
    std::vector<std::pair<T*, Ref<Component>>> handlers;
    for (auto& c : target->components())
        if (auto* h = dynamic_cast<T*>(c.get()); h && Live(c.get()))
            handlers.emplace_back(h, Ref<Component>(c.get()));
    for (auto& [h, ref] : handlers)
        if (ref.valid() && ref->isActiveAndEnabled())
            fn(h);
    // True means that live handlers were found, even if an earlier one disabled the rest before
    // their turn.
    return !handlers.empty();
}

}  // namespace

EventSystem& EventSystem::Instance() {
    static EventSystem instance;
    instance.EnsureHooked();
    return instance;
}

void EventSystem::EnsureHooked() {
    // The hook's lambda owns the token and m_hookWatch merely observes it. Once the runtime drops
    // its hooks the token expires, and the next Instance() call resets the state and hooks in
    // again.
    if (!m_hookWatch.expired())
        return;
    ResetState();
    auto token = std::make_shared<int>(0);
    m_hookWatch = token;
    Runtime::Instance().AddHook(Phase::EventSystem, [token] { EventSystem::Instance().ProcessQueue(); });
}

void EventSystem::ResetState() {
    m_queue.clear();
    m_pointers.clear();
    // -1 stands for no primary pointer.
    m_primaryPointer = -1;
    m_selected = nullptr;
    m_lastClicked = nullptr;
    m_dragThreshold = 10.0f;
    m_multiTouch = true;
    m_enabled = true;
    m_processing = false;
}

// ---------------------------------------------------------------- queue

void EventSystem::PointerDown(int pointerId, const glm::vec2& screenPosition) {
    if (m_enabled)
        m_queue.push_back(Input{Input::Kind::Down, pointerId, screenPosition});
}

void EventSystem::PointerMove(int pointerId, const glm::vec2& screenPosition) {
    if (m_enabled)
        m_queue.push_back(Input{Input::Kind::Move, pointerId, screenPosition});
}

void EventSystem::PointerUp(int pointerId, const glm::vec2& screenPosition) {
    if (m_enabled)
        m_queue.push_back(Input{Input::Kind::Up, pointerId, screenPosition});
}

void EventSystem::PointerCancel(int pointerId) {
    if (m_enabled)
        m_queue.push_back(Input{Input::Kind::Cancel, pointerId});
}

void EventSystem::Scroll(const glm::vec2& screenPosition, const glm::vec2& wheelDelta) {
    if (m_enabled)
        m_queue.push_back(Input{Input::Kind::Scroll, 0, screenPosition, wheelDelta});
}

void EventSystem::TextInput(const std::string& utf8) {
    if (m_enabled && !utf8.empty()) {
        Input in{Input::Kind::Text};
        in.text = utf8;
        m_queue.push_back(std::move(in));
    }
}

void EventSystem::KeyDown(UIKey key) {
    if (m_enabled) {
        Input in{Input::Kind::Key};
        in.key = key;
        m_queue.push_back(std::move(in));
    }
}

void EventSystem::ProcessQueue() {
    if (m_processing)
        return;  // a handler calling back in; the outer loop goes on with the rest
    m_processing = true;
    // Handlers may queue more input; it is dispatched in this same pass.
    for (size_t i = 0; i < m_queue.size(); ++i) {
        // The input is copied and the loop runs by index because a handler may queue more, which
        // can reallocate m_queue and invalidate references into it.
        Input in = m_queue[i];
        Dispatch(in);
    }
    m_queue.clear();
    m_processing = false;
}

void EventSystem::Dispatch(const Input& in) {
    switch (in.kind) {
        case Input::Kind::Down:
            HandleDown(in.pointerId, in.position, false);
            break;
        case Input::Kind::Move:
            HandleMove(in.pointerId, in.position);
            break;
        case Input::Kind::Up:
            HandleUp(in.pointerId, in.position, false);
            break;
        case Input::Kind::Cancel: {
            // A cancel carries no position, so the pointer's last known one is used; a cancel for
            // an unknown pointer is ignored.
            auto it = m_pointers.find(in.pointerId);
            if (it != m_pointers.end())
                HandleUp(in.pointerId, it->second.data.position, true);
            break;
        }
        case Input::Kind::Scroll:
            HandleScroll(in.position, in.delta);
            break;
        case Input::Kind::Text:
            HandleText(in.text);
            break;
        case Input::Kind::Key:
            HandleKey(in.key);
            break;
    }
}

void EventSystem::setEnabled(bool on) {
    if (on == m_enabled)
        return;
    if (!on) {
        // Disabling drops waiting input and ends held presses as cancelled, so their handlers get
        // the release and the end of a drag, but no click.
        m_queue.clear();
        // The ids are gathered first because handlers run by HandleUp may change m_pointers during
        // the walk.
        std::vector<int> down;
        for (auto& [id, p] : m_pointers)
            if (p.down)
                down.push_back(id);
        for (int id : down)
            HandleUp(id, m_pointers[id].data.position, true);
    }
    m_enabled = on;
}

// ---------------------------------------------------------------- pointers

RaycastResult EventSystem::RaycastAt(const glm::vec2& screenPosition) const {
    return GraphicRaycaster::Raycast(screenPosition);
}

void EventSystem::Track(Pointer& p, const glm::vec2& pos) {
    // The delta has to be taken before the position is overwritten: from (100, 100) to (103, 98)
    // it is (3, -2).
    p.data.delta = pos - p.data.position;
    p.data.position = pos;
    p.data.pointerCurrentRaycast = RaycastAt(pos);
    UpdateHover(p, p.data.pointerCurrentRaycast.gameObject.get());
}

// Compares the target and its ancestors with the objects hovered before. Those that dropped out
// get an exit, then new ones get an enter, each from the innermost outwards. Moving between two
// children of one button therefore sends the button neither.
void EventSystem::UpdateHover(Pointer& p, GameObject* target) {
    std::vector<GameObject*> chain;
    for (Transform* t = target ? target->transform() : nullptr; t; t = t->parent())
        chain.push_back(t->gameObject());
    std::vector<GameObject*> old;
    for (auto& r : p.hovered)
        if (r.valid())
            old.push_back(r.get());
    for (GameObject* g : old)
        if (std::find(chain.begin(), chain.end(), g) == chain.end())
            Execute<IPointerExitHandler>(g, [&](IPointerExitHandler* h) { h->OnPointerExit(p.data); });
    for (GameObject* g : chain)
        if (std::find(old.begin(), old.end(), g) == old.end())
            Execute<IPointerEnterHandler>(g, [&](IPointerEnterHandler* h) { h->OnPointerEnter(p.data); });
    p.hovered.clear();
    for (GameObject* g : chain)
        p.hovered.emplace_back(g);
    p.data.pointerEnter = target;
}

void EventSystem::ClearHover(Pointer& p) {
    // A null target gives an empty chain, so each object still hovered gets its exit.
    UpdateHover(p, nullptr);
}

void EventSystem::HandleDown(int id, const glm::vec2& pos, bool synthetic) {
    // With multi-touch off, the first finger down becomes the primary pointer and others are
    // ignored until it lifts. Clicks made from code are exempt and leave the primary pointer
    // alone.
    if (!synthetic && !m_multiTouch) {
        if (m_primaryPointer != -1 && m_primaryPointer != id)
            return;
        m_primaryPointer = id;
    }
    if (auto it = m_pointers.find(id); it != m_pointers.end() && it->second.down)
        HandleUp(id, it->second.data.position, true);  // a second press without a release

    Pointer& p = m_pointers[id];
    PointerEventData& d = p.data;
    d.pointerId = id;
    d.position = pos;
    d.delta = glm::vec2(0.0f);
    d.pressPosition = pos;
    d.scrollDelta = glm::vec2(0.0f);
    d.eligibleForClick = true;
    d.dragging = false;
    // Reset before the handlers run, since OnInitializePotentialDrag receives this data and may
    // clear the flag to let the drag begin at the first movement.
    d.useDragThreshold = true;
    d.used = false;
    d.pointerCurrentRaycast = RaycastAt(pos);
    // This stays as the record of where the press began, while pointerCurrentRaycast follows the
    // pointer.
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    GameObject* target = d.pointerCurrentRaycast.gameObject.get();
    UpdateHover(p, target);
    p.down = true;

    // Selection changes before the press is delivered. Pressing where no Selectable is found
    // passes null and so clears the selection.
    GameObject* selectable = FindHandler<Selectable>(target);
    if (selectable != m_selected.get())
        SetSelectedGameObject(selectable);

    // The nearest press handler takes the pointer; without one, the nearest click handler is
    // remembered so that HandleUp can still match the click.
    GameObject* press = FindHandler<IPointerDownHandler>(target);
    if (press)
        Execute<IPointerDownHandler>(press, [&](IPointerDownHandler* h) { h->OnPointerDown(d); });
    else
        press = FindHandler<IPointerClickHandler>(target);

    const double now = Time::unscaledTime();
    // Quick presses on the same object count 1, 2, 3; another object or a longer pause starts
    // again at 1. HandleUp stores the lastPress compared here, and unscaled time keeps the
    // interval independent of the game's time scale.
    if (press && press == d.lastPress.get() && now - d.clickTime < kMultiClickInterval)
        ++d.clickCount;
    else
        d.clickCount = 1;
    d.clickTime = now;
    d.pointerPress = press;
    d.rawPointerPress = target;

    GameObject* drag = FindHandler<IDragHandler>(target);
    // This merely names a candidate; the drag begins in HandleMove.
    d.pointerDrag = drag;
    if (drag)
        Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler* h) { h->OnInitializePotentialDrag(d); });
}

void EventSystem::HandleMove(int id, const glm::vec2& pos) {
    if (!m_multiTouch && m_primaryPointer != -1 && id != m_primaryPointer && id != kSyntheticPointerId)
        return;
    auto [it, inserted] = m_pointers.try_emplace(id);
    Pointer& p = it->second;
    // A pointer seen for the first time starts at its own position, so its first delta is zero and
    // not a jump from the default position.
    if (inserted) {
        p.data.pointerId = id;
        p.data.position = pos;
    }
    Track(p, pos);
    // Without a press, a move does no more than update hover.
    if (!p.down || !p.data.IsPointerMoving())
        return;
    PointerEventData& d = p.data;
    const glm::vec2 moved = pos - d.pressPosition;
    // Squared lengths are compared, which saves a square root. With a threshold of 10, a move of
    // (6, 8) gives 100 >= 100 and counts as beyond.
    const bool beyond = glm::dot(moved, moved) >= m_dragThreshold * m_dragThreshold;
    // Moving too far rules out the click even when nothing can be dragged, and coming back does
    // not restore it.
    if (beyond)
        d.eligibleForClick = false;
    GameObject* drag = d.pointerDrag.valid() ? d.pointerDrag.get() : nullptr;
    if (drag && !d.dragging && (beyond || !d.useDragThreshold)) {
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler* h) { h->OnBeginDrag(d); });
        d.dragging = true;
        GameObject* press = d.pointerPress.valid() ? d.pointerPress.get() : nullptr;
        if (press && press != drag) {
            // The drag takes the pointer: the press handler sees its release now and no click follows.
            Execute<IPointerUpHandler>(press, [&](IPointerUpHandler* h) { h->OnPointerUp(d); });
            d.eligibleForClick = false;
            d.pointerPress = nullptr;
            d.rawPointerPress = nullptr;
        }
    }
    // The move that begins the drag also delivers the first OnDrag. The target is checked again
    // because OnBeginDrag or OnPointerUp may have destroyed it.
    if (d.dragging && d.pointerDrag.valid())
        Execute<IDragHandler>(d.pointerDrag.get(), [&](IDragHandler* h) { h->OnDrag(d); });
}

void EventSystem::HandleUp(int id, const glm::vec2& pos, bool cancelled) {
    auto it = m_pointers.find(id);
    if (it == m_pointers.end() || !it->second.down) {
        // A release without a recorded press calls no handlers, but still frees the primary slot.
        if (id == m_primaryPointer)
            m_primaryPointer = -1;
        return;
    }
    // A release at a new position is first played as a move, so that hover, drag and click
    // eligibility match the place where the finger lifted. A cancel skips this.
    if (!cancelled && pos != it->second.data.position)
        HandleMove(id, pos);
    Pointer& p = it->second;
    PointerEventData& d = p.data;
    GameObject* target = d.pointerCurrentRaycast.gameObject.get();
    GameObject* press = d.pointerPress.valid() ? d.pointerPress.get() : nullptr;
    if (press)
        Execute<IPointerUpHandler>(press, [&](IPointerUpHandler* h) { h->OnPointerUp(d); });
    // A click needs the release to lead to the same object as the press: sliding onto another
    // control within the threshold gives none. If the press handler's object has no click handler
    // of its own, there is no click either.
    if (!cancelled && press && d.eligibleForClick && press == FindHandler<IPointerClickHandler>(target)) {
        // ClickAt returns this object, so it is recorded before handlers run.
        m_lastClicked = press;
        Execute<IPointerClickHandler>(press, [&](IPointerClickHandler* h) { h->OnPointerClick(d); });
    }
    if (d.dragging && d.pointerDrag.valid())
        Execute<IEndDragHandler>(d.pointerDrag.get(), [&](IEndDragHandler* h) { h->OnEndDrag(d); });
    // The press state is cleared after the release, click and end-drag calls, so those handlers
    // can still read it; lastPress survives for the multi-click count.
    d.eligibleForClick = false;
    d.lastPress = press;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    d.pointerDrag = nullptr;
    d.dragging = false;
    p.down = false;
    ClearHover(p);  // a lifted finger hovers nothing
    if (id == m_primaryPointer)
        m_primaryPointer = -1;
}

void EventSystem::HandleScroll(const glm::vec2& pos, const glm::vec2& delta) {
    // The wheel uses a temporary event, so scrolling changes no pointer's hover or press state.
    PointerEventData d;
    d.position = pos;
    d.scrollDelta = delta;
    d.pointerCurrentRaycast = RaycastAt(pos);
    GameObject* target = FindHandler<IScrollHandler>(d.pointerCurrentRaycast.gameObject.get());
    Execute<IScrollHandler>(target, [&](IScrollHandler* h) { h->OnScroll(d); });
}

// ---------------------------------------------------------------- selection and text

void EventSystem::SetSelectedGameObject(GameObject* object) {
    GameObject* old = m_selected.get();
    if (old == object)
        return;
    // The new selection is stored before any callback, so OnDeselect already sees it. If that
    // callback selects something else, the check below skips the outdated OnSelect.
    m_selected = object;
    if (old)
        Execute<Selectable>(old, [](Selectable* s) { s->OnDeselect(); });
    if (object && m_selected.get() == object)
        Execute<Selectable>(object, [](Selectable* s) { s->OnSelect(); });
}

bool EventSystem::wantsTextInput() const {
    GameObject* sel = m_selected.valid() ? m_selected.get() : nullptr;
    auto* field = sel ? sel->GetComponent<InputField>() : nullptr;
    return field && field->isFocused();
}

void EventSystem::HandleText(const std::string& text) {
    GameObject* sel = m_selected.valid() ? m_selected.get() : nullptr;
    // Text is dropped when the selected object has no InputField.
    if (auto* field = sel ? sel->GetComponent<InputField>() : nullptr)
        field->ProcessTextInput(text);
}

void EventSystem::HandleKey(UIKey key) {
    GameObject* sel = m_selected.valid() ? m_selected.get() : nullptr;
    if (auto* field = sel ? sel->GetComponent<InputField>() : nullptr)
        field->ProcessKey(key);
}

// ---------------------------------------------------------------- queries and immediate clicks

const PointerEventData* EventSystem::pointer(int pointerId) const {
    auto it = m_pointers.find(pointerId);
    return it == m_pointers.end() ? nullptr : &it->second.data;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    // A pointerId of -1 matches any pointer. The answer comes from each pointer's last raycast,
    // not from a new one.
    for (auto& [id, p] : m_pointers)
        if ((pointerId == -1 || id == pointerId) && p.data.pointerCurrentRaycast.isValid())
            return true;
    return false;
}

bool EventSystem::ScreenCenterOf(GameObject* object, glm::vec2& out) {
    auto* rt = object ? dynamic_cast<RectTransform*>(object->transform()) : nullptr;
    Canvas* canvas = Canvas::FindFor(object);
    if (!rt || !canvas)
        return false;
    // Refreshing from the root brings the rects up to date before the centre is read from them.
    if (RectTransform* root = canvas->rootCanvas()->rectTransform())
        root->Refresh();
    glm::vec3 world = rt->TransformPoint(glm::vec3(rt->rect().center(), 0.0f));
    out = canvas->WorldToScreenPoint(world);
    return true;
}

GameObject* EventSystem::ClickAt(const glm::vec2& screenPosition) {
    if (!m_enabled)
        return nullptr;
    // Input queued earlier takes effect before this click. When called from inside a handler,
    // ProcessQueue returns at once and the click goes ahead of the waiting input.
    ProcessQueue();
    // Cleared first, so that a press that ends without a click returns null and not an older
    // result.
    m_lastClicked = nullptr;
    HandleDown(kSyntheticPointerId, screenPosition, true);
    HandleUp(kSyntheticPointerId, screenPosition, false);
    return m_lastClicked.get();  // may be waiting for its end-of-frame destroy
}

bool EventSystem::Click(GameObject* control) {
    if (!control || control->destroyRequested() || !control->activeInHierarchy()) {
        Log::Warning("UI click skipped: \"" + (control ? control->name() : std::string("null")) +
                     "\" is not active");
        return false;
    }
    glm::vec2 screen;
    if (!ScreenCenterOf(control, screen)) {
        Log::Warning("UI click skipped: \"" + control->name() + "\" is not on a canvas");
        return false;
    }
    // The click may destroy the control, so it is held through a Ref and not compared by raw
    // pointer afterwards.
    Ref<GameObject> ref(control);
    // The control may be a label inside a button, in which case the nearest click handler above it
    // counts as well.
    GameObject* own = FindHandler<IPointerClickHandler>(control);
    Ref<GameObject> ownRef(own);
    GameObject* clicked = ClickAt(screen);
    // The click goes through a real raycast at the control's centre, so it reports false when
    // another object covers that point and takes the click.
    return clicked && (clicked == ref.get() || clicked == ownRef.get());
}

}  // namespace Engine
