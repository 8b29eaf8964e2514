#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace TempoDrive {

// A script of player input for a headless run: a JSON file
//
//   {"actions": [
//     {"state": "GameReadyState", "after": 0.5, "touch": [0.5, 0.6]},
//     {"state": "GameRunningState", "after": 2, "drag": {"from": [0.5, 0.7], "by": [0.25, 0], "seconds":
//     0.2}},
//     {"view": "ReviveView", "after": 0.3, "click": "btnCancel"},
//     {"at": 120, "quit": true}
//   ]}
//
// Each action has one trigger: "at" (seconds of unscaled time since start), "state" (a race state's
// name, on entry), "view" (a view's name, once it is open and shown), "shown" (the path of a control in
// the open view named by "in", once it shows: for what the game does in its own time, such as a scan on a
// worker thread), "gone" (a view's name, or the name of a root object such as the launch screen's
// "SplashView": once what showed is closed, hidden or destroyed; never if it never showed) or "crash" n
// (the run's n-th crash, from 1: a race life lost to an obstacle); "after" delays it (seconds, default 0)
// and "repeat": true fires it on every entry of the state, opening of the view, showing of the control
// or going of the view (otherwise once). And one deed: "touch" [x, y] (a
// press and release), "drag" {"from", "by", "seconds"} (a press, moves every frame, release), "click"
// "path/of/control" (inside the trigger's view, or the view named by "in"), "screenshot" "file.png" (window
// runs: a PNG of the frame; with "frames": n, of n frames in a row as file-1.png ... file-n.png), "key"
// "space" (a key pressed for one frame through the engine's input; names as Engine::Input::KeyFromName),
// "type" "text" (typed into the focused text field), "expect" "path/of/control" (inside the view as for
// "click": the control shows, and with "text" its label reads exactly that, with "matches" all of its label
// matches that ECMAScript expression, with "sprite" its image shows the sprite of that name; else the run
// fails like a click that cannot be done), or "quit": true. Screen points are fractions of the screen from
// its top-left corner.
class InputScript {
public:
    enum class Trigger { At, State, View, Shown, Gone, Crash };
    enum class Deed { Touch, Drag, Click, Screenshot, Key, Type, Expect, Quit };

    struct Action {
        Trigger trigger = Trigger::At;
        double at = 0.0;   // Trigger::At
        std::string name;  // state, view or gone name; shown: the control's path (its view in `view`)
        int crash = 0;     // Trigger::Crash: which crash of the run, from 1
        double after = 0.0;
        bool repeat = false;
        Deed deed = Deed::Touch;
        glm::vec2 point{0.5f, 0.5f};  // touch, drag start
        glm::vec2 by{0.0f, 0.0f};     // drag
        double seconds = 0.2;         // drag
        std::string control;          // click, expect
        std::string view;             // click, expect, shown: the view holding the control
        std::string file;             // screenshot
        int frames = 1;               // screenshot: consecutive frames
        std::string text;             // key: its name; type: the text
        std::optional<std::string> expectText, expectPattern, expectSprite;  // expect
        int index = 0;  // position in the file, from 1 (messages)
    };

    // Empty when the text is a valid script, else what is wrong, naming the action.
    static std::string Parse(const std::string& json, InputScript& out);
    static std::string Load(const std::string& path, InputScript& out);

    const std::vector<Action>& actions() const { return m_actions; }

private:
    std::vector<Action> m_actions;
};

}  // namespace TempoDrive
