#pragma once

#include <string_view>

#include <glm/glm.hpp>

namespace Engine {

// Keyboard and mouse state as game code polls it. GetKeyDown / GetKeyUp are true for the whole frame in
// which the key went down / up (key repeat does not count); GetKey while it is held. The platform layer
// feeds it at the start of each frame (Phase::Input); keys typed into a focused input field are not
// reported here. Main thread only.
class Input {
public:
    enum class Key {
        None,
        Space,
        Enter,
        Escape,
        Backspace,
        Tab,
        Left,
        Right,
        Up,
        Down,
        A,
        B,
        C,
        D,
        E,
        F,
        G,
        H,
        I,
        J,
        K,
        L,
        M,
        N,
        O,
        P,
        Q,
        R,
        S,
        T,
        U,
        V,
        W,
        X,
        Y,
        Z,
        Alpha0,
        Alpha1,
        Alpha2,
        Alpha3,
        Alpha4,
        Alpha5,
        Alpha6,
        Alpha7,
        Alpha8,
        Alpha9,
        F1,
        F2,
        F3,
        F4,
        F5,
        F6,
        F7,
        F8,
        F9,
        F10,
        F11,
        F12,
        LeftShift,
        RightShift,
        LeftControl,
        RightControl,
        Count
    };

    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    // By name: "space", "enter", "escape", "left", "right", "a", "1", "f5", "left shift" ...
    // (case-insensitive); an unknown name reads false.
    static bool GetKey(std::string_view name) { return GetKey(KeyFromName(name)); }
    static bool GetKeyDown(std::string_view name) { return GetKeyDown(KeyFromName(name)); }
    static bool GetKeyUp(std::string_view name) { return GetKeyUp(KeyFromName(name)); }
    static bool anyKey();
    static bool anyKeyDown();

    // Mouse buttons 0 left, 1 right, 2 middle; the position in screen pixels from the lower-left corner.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static glm::vec2 mousePosition();

    static Key KeyFromName(std::string_view name);
    static std::string_view NameOf(Key key);

    // --- Fed by the platform layer (and scripted input) ---
    // Starts a frame: the down and up edges of the previous frame are cleared.
    static void BeginFrame();
    // A key went down or up; repeated downs while held are ignored.
    static void SetKey(Key key, bool down);
    static void SetMouseButton(int button, bool down);
    static void SetMousePosition(const glm::vec2& screen);
    // Lets go of everything (focus lost: keys released elsewhere never arrive).
    static void ReleaseAll();
    // Clears all state and edges.
    static void Reset();
};

}  // namespace Engine
