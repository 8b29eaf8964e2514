/*
 * Feeds one simulated finger to the event system. Its position is kept as a fraction of the screen
 * and turned into pixels only when an event is sent. Hold, MoveBy and Release keep m_pressed in
 * step with the events, and Touch and BeginDrag release first, so a new press never starts on top
 * of a held one. A timed drag advances only through Update, which has to be called every frame.
 * Click and FindControl work on controls and leave the finger alone.
 */
#include "app/InputDriver.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RaycastResult.h"
#include "framework/view/BaseView.h"
#include "framework/view/UISystem.h"
#include "race/bootstrap/GameApp.h"

namespace TempoDrive {

// The y axis is flipped: on an 800 x 600 screen the fraction (0.25, 0.1) becomes the pixel (200,
// 540).
glm::vec2 InputDriver::ToScreen(const glm::vec2& fraction) {
    const glm::vec2 size = Engine::Canvas::screenSize();
    return {fraction.x * size.x, (1.0f - fraction.y) * size.y};
}

glm::vec2 InputDriver::ToFraction(const glm::vec2& screen) {
    const glm::vec2 size = Engine::Canvas::screenSize();
    return {screen.x / size.x, 1.0f - screen.y / size.y};
}

void InputDriver::Touch(const glm::vec2& point) {
    Release();
    auto& events = Engine::EventSystem::Instance();
    events.PointerDown(kPointer, ToScreen(point));
    events.PointerUp(kPointer, ToScreen(point));
}

void InputDriver::BeginDrag(const glm::vec2& from, const glm::vec2& by, double seconds) {
    Release();
    // Release has just cleared m_dragLeft, so the drag's values must be set after it, not before.
    Hold(from);
    m_dragTarget = from + by;
    // The floor of a millisecond keeps m_dragLeft above zero, so a drag of 0 seconds still gets
    // one Update that moves and lifts the finger.
    m_dragSeconds = std::max(seconds, 1e-3);
    m_dragLeft = m_dragSeconds;
}

void InputDriver::Hold(const glm::vec2& at) {
    if (m_pressed)
        return;
    m_at = at;
    m_pressed = true;
    Engine::EventSystem::Instance().PointerDown(kPointer, ToScreen(at));
}

void InputDriver::MoveBy(const glm::vec2& delta) {
    if (!m_pressed)
        return;
    m_at += delta;
    // m_at itself is clamped, not just the sent point, so movement past an edge is lost and the
    // next delta counts from the edge.
    m_at = glm::clamp(m_at, glm::vec2(0.0f), glm::vec2(1.0f));
    Engine::EventSystem::Instance().PointerMove(kPointer, ToScreen(m_at));
}

void InputDriver::Release() {
    // Cleared before the early return so that no drag outlives a call to Release.
    m_dragLeft = 0.0;
    if (!m_pressed)
        return;
    m_pressed = false;
    Engine::EventSystem::Instance().PointerUp(kPointer, ToScreen(m_at));
}

void InputDriver::Update(double deltaSeconds) {
    if (m_dragLeft <= 0.0 || !m_pressed)
        return;
    const double step = std::min(deltaSeconds, m_dragLeft);
    const glm::vec2 remaining = m_dragTarget - m_at;
    // A share of what remains, not of the whole, gives an even speed: 0.3 s at 0.1 s a frame takes
    // 1/3, 1/2 and then all of the rest, a third of the way each time. The last share is 1, which
    // lands on the target. It must be computed before m_dragLeft shrinks.
    const float share = static_cast<float>(step / m_dragLeft);
    m_dragLeft -= step;
    MoveBy(remaining * share);
    if (m_dragLeft <= 0.0)
        Release();
}

bool InputDriver::Click(Engine::GameObject* control, std::string* error) {
    if (!control) {
        if (error)
            *error = "no control";
        return false;
    }
    if (!control->activeInHierarchy()) {
        if (error)
            *error = "the control '" + control->name() + "' is hidden";
        return false;
    }
    auto& events = Engine::EventSystem::Instance();
    glm::vec2 centre{0.0f};
    const bool placed = Engine::EventSystem::ScreenCenterOf(control, centre);
    if (!events.Click(control)) {
        if (error) {
            *error = "the control '" + control->name() + "' did not take the click";
            // The hit test runs only after a failed click, to name what lies on top. Without a
            // known centre the result is empty and the text says "not clickable".
            const Engine::RaycastResult hit = placed ? events.RaycastAt(centre) : Engine::RaycastResult{};
            Engine::GameObject* top = hit.gameObject.get();
            // A group above the control that lets no touches through drops it from the hit test: what
            // lies under it then takes the click, yet nothing covers the control.
            if (!Engine::CanvasGroup::RaycastsAllowedFor(control))
                *error += " (a canvas group above it lets no touches through)";
            else
                *error += top && top != control ? " (covered by '" + top->name() + "')" : " (not clickable)";
        }
        return false;
    }
    return true;
}

Engine::GameObject* InputDriver::FindControl(const std::string& view, const std::string& path,
                                             std::string* error) {
    // The UI system is asked for only once the game has started, so an early call reports the view
    // as not open.
    auto* ui = GameApp::started() ? NimbusFramework::UISystem::Instance() : nullptr;
    NimbusFramework::BaseView* open = ui && ui->Contains(view) ? ui->Get(view) : nullptr;
    if (!open) {
        if (error)
            *error = "the view '" + view + "' is not open";
        return nullptr;
    }
    Engine::Transform* found = open->transform()->Find(path);
    if (!found) {
        if (error)
            *error = "the view '" + view + "' has no control '" + path + "'";
        return nullptr;
    }
    return found->gameObject();
}

}  // namespace TempoDrive
