#pragma once

#include <string>

#include <glm/vec2.hpp>

namespace Engine {
class GameObject;
}

namespace TempoDrive {

// Player input for the headless player and scripts, through the event system's real input path: the
// pointer is queued like the window's and dispatched in the frame's event-system phase. One finger;
// points are fractions of the screen from its top-left corner.
class InputDriver {
public:
    // Press and release at the point, in this frame.
    void Touch(const glm::vec2& point);
    // Presses at `from`; each Update moves the finger along until `by` is covered in `seconds`, then lifts.
    void BeginDrag(const glm::vec2& from, const glm::vec2& by, double seconds);
    // The finger held down (a steering drag that never lifts). Moves it by `delta` (fractions) now.
    void Hold(const glm::vec2& at);
    void MoveBy(const glm::vec2& delta);
    void Release();
    bool pressed() const { return m_pressed; }
    // Where the finger is (or was last).
    glm::vec2 at() const { return m_at; }
    // Advances a drag in progress by one frame of `deltaSeconds`.
    void Update(double deltaSeconds);
    bool dragging() const { return m_dragLeft > 0.0; }

    // Clicks the control at its rect's centre; false (with the reason in *error) when the control cannot be
    // clicked (missing, hidden, covered).
    static bool Click(Engine::GameObject* control, std::string* error);
    // The control at `path` under the open view named `view`; null with the reason in *error.
    static Engine::GameObject* FindControl(const std::string& view, const std::string& path,
                                           std::string* error);

    // Fractions from the top-left to event-system pixels (origin lower-left, y up), and back.
    static glm::vec2 ToScreen(const glm::vec2& fraction);
    static glm::vec2 ToFraction(const glm::vec2& screen);

private:
    static constexpr int kPointer = 0;
    bool m_pressed = false;
    glm::vec2 m_at{0.5f, 0.5f};
    glm::vec2 m_dragStep{0.0f};
    double m_dragLeft = 0.0;
    double m_dragSeconds = 0.0;
    glm::vec2 m_dragTarget{0.0f};
};

}  // namespace TempoDrive
