/*
 * Keeps one process-wide table of held flags and per-frame down and up edges for keys and mouse
 * buttons. The feeding calls compare each new state with the held flag and record an edge only on
 * a change; the polling calls just read the flags. BeginFrame has to run before a frame's events
 * are fed, since it wipes the edges and would otherwise erase them unseen. Held flags and the
 * mouse position carry over from frame to frame.
 */
#include "engine/platform/Input.h"

#include <array>
#include <cctype>
#include <string>

namespace Engine {
namespace {

constexpr int kKeys = static_cast<int>(Input::Key::Count);
constexpr int kButtons = 3;

struct State {
    std::array<bool, kKeys> held{}, down{}, up{};
    std::array<bool, kButtons> mouseHeld{}, mouseDown{}, mouseUp{};
    glm::vec2 mouse{0.0f};
};

State& S() {
    static State state;
    return state;
}

int Index(Input::Key key) {
    int i = static_cast<int>(key);
    // None and out-of-range values give -1, which the callers check before indexing, so None never
    // reads as pressed.
    return i > 0 && i < kKeys ? i : -1;
}

// Indexed by the numeric value of Key, so the order here must match the enum exactly; a new key
// needs its name at the same position.
constexpr std::string_view kNames[kKeys] = {
    "none", "space", "enter", "escape", "backspace",  "tab",         "left",      "right",     "up",
    "down", "a",     "b",     "c",      "d",          "e",           "f",         "g",         "h",
    "i",    "j",     "k",     "l",      "m",          "n",           "o",         "p",         "q",
    "r",    "s",     "t",     "u",      "v",          "w",           "x",         "y",         "z",
    "0",    "1",     "2",     "3",      "4",          "5",           "6",         "7",         "8",
    "9",    "f1",    "f2",    "f3",     "f4",         "f5",          "f6",        "f7",        "f8",
    "f9",   "f10",   "f11",   "f12",    "left shift", "right shift", "left ctrl", "right ctrl"};

}  // namespace

bool Input::GetKey(Key key) {
    int i = Index(key);
    return i >= 0 && S().held[static_cast<size_t>(i)];
}

bool Input::GetKeyDown(Key key) {
    int i = Index(key);
    return i >= 0 && S().down[static_cast<size_t>(i)];
}

bool Input::GetKeyUp(Key key) {
    int i = Index(key);
    return i >= 0 && S().up[static_cast<size_t>(i)];
}

bool Input::anyKey() {
    for (bool b : S().held)
        if (b)
            return true;
    return false;
}

bool Input::anyKeyDown() {
    // Mouse button presses count here as well as keys.
    for (bool b : S().down)
        if (b)
            return true;
    for (bool b : S().mouseDown)
        if (b)
            return true;
    return false;
}

bool Input::GetMouseButton(int button) {
    return button >= 0 && button < kButtons && S().mouseHeld[static_cast<size_t>(button)];
}

bool Input::GetMouseButtonDown(int button) {
    return button >= 0 && button < kButtons && S().mouseDown[static_cast<size_t>(button)];
}

bool Input::GetMouseButtonUp(int button) {
    return button >= 0 && button < kButtons && S().mouseUp[static_cast<size_t>(button)];
}

glm::vec2 Input::mousePosition() {
    return S().mouse;
}

Input::Key Input::KeyFromName(std::string_view name) {
    std::string lower;
    for (char c : name)
        lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    // Aliases are checked before the table, which holds a single name per key; NameOf therefore
    // returns "enter" for a key looked up as "return".
    if (lower == "return")
        return Key::Enter;
    if (lower == "esc")
        return Key::Escape;
    if (lower == "left arrow")
        return Key::Left;
    if (lower == "right arrow")
        return Key::Right;
    if (lower == "up arrow")
        return Key::Up;
    if (lower == "down arrow")
        return Key::Down;
    for (int i = 1; i < kKeys; ++i)
        if (kNames[i] == lower)
            return static_cast<Key>(i);
    return Key::None;
}

std::string_view Input::NameOf(Key key) {
    int i = static_cast<int>(key);
    // Values outside the table, Count included, read as "none".
    return i >= 0 && i < kKeys ? kNames[i] : kNames[0];
}

void Input::BeginFrame() {
    State& s = S();
    s.down.fill(false);
    s.up.fill(false);
    s.mouseDown.fill(false);
    s.mouseUp.fill(false);
}

void Input::SetKey(Key key, bool down) {
    int i = Index(key);
    if (i < 0)
        return;
    State& s = S();
    auto k = static_cast<size_t>(i);
    // Edges are only set here, not cleared, so a press and release within one frame leaves both
    // down and up true while held ends false.
    if (down && !s.held[k])
        s.down[k] = true;
    if (!down && s.held[k])
        s.up[k] = true;
    s.held[k] = down;
}

void Input::SetMouseButton(int button, bool down) {
    if (button < 0 || button >= kButtons)
        return;
    State& s = S();
    auto b = static_cast<size_t>(button);
    if (down && !s.mouseHeld[b])
        s.mouseDown[b] = true;
    if (!down && s.mouseHeld[b])
        s.mouseUp[b] = true;
    s.mouseHeld[b] = down;
}

void Input::SetMousePosition(const glm::vec2& screen) {
    S().mouse = screen;
}

void Input::ReleaseAll() {
    // Going through SetKey gives each held key an up edge, so game code sees the release; keys
    // that were not held get none.
    for (int i = 1; i < kKeys; ++i)
        SetKey(static_cast<Key>(i), false);
    for (int b = 0; b < kButtons; ++b)
        SetMouseButton(b, false);
}

void Input::Reset() {
    // Unlike ReleaseAll, this raises no up edges, and it also puts the mouse position back to
    // zero.
    S() = State{};
}

}  // namespace Engine
