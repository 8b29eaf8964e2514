/*
 * Reads an input script from JSON and checks all of it before handing anything over. Load reads
 * the file and passes its text to Parse, which turns each entry of "actions" into an Action with
 * one trigger (when) and one deed (what), plus the options that belong to them. Problems come back
 * as a text that counts actions from 1, and an empty text means success. The checks are strict: a
 * member that is unknown, or that does not go with the others, is an error and is not skipped.
 */
#include "app/InputScript.h"

#include <cmath>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/platform/Input.h"
#include "race/state/GameState.h"

namespace TempoDrive {

namespace {

using nlohmann::json;

bool IsStateName(const std::string& name) {
    return Engine::EnumTable<GameState>::Parse(name).has_value();
}

// Checks the shape only, not the range, because the "by" of a drag may be negative; callers that
// need a point on the screen add InScreen. out is written only on success.
bool ReadPoint(const json& j, glm::vec2& out) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
        return false;
    out = {j[0].get<float>(), j[1].get<float>()};
    return true;
}

// A time of the script: finite and at most a year, so no action waits for ever.
bool IsSeconds(const json& j, bool zeroAllowed) {
    if (!j.is_number())
        return false;
    // zeroAllowed is true for "at" and "after", where 0 means at once, and false for the length of
    // a drag.
    const double v = j.get<double>();
    return std::isfinite(v) && (zeroAllowed ? v >= 0 : v > 0) && v <= 365.0 * 24 * 3600;
}

// The edges 0 and 1 count as on the screen.
bool InScreen(const glm::vec2& p) {
    return p.x >= 0.0f && p.x <= 1.0f && p.y >= 0.0f && p.y <= 1.0f;
}

}  // namespace

std::string InputScript::Load(const std::string& path, InputScript& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return "cannot read the script file '" + path + "'";
    std::stringstream text;
    text << in.rdbuf();
    std::string error = Parse(text.str(), out);
    return error.empty() ? error : path + ": " + error;
}

std::string InputScript::Parse(const std::string& text, InputScript& out) {
    json root;
    try {
        root = json::parse(text);
    } catch (const json::exception& e) {  // parse_error, or out_of_range for a number such as 1e400
        return std::string("not JSON: ") + e.what();
    }
    if (!root.is_object() || !root.contains("actions") || !root["actions"].is_array())
        return "a script is an object with an \"actions\" array";
    // Catches a misspelled or misplaced member, which would otherwise have no effect and go
    // unnoticed.
    for (auto it = root.begin(); it != root.end(); ++it)
        if (it.key() != "actions")
            return "unknown member \"" + it.key() + "\" (only \"actions\")";

    // Every member an action may have, of triggers, deeds and options alike. A new one must be
    // added here too, or the check below refuses it before its own code is reached.
    static const std::set<std::string> kMembers = {
        "at",     "state",      "view",   "shown",  "gone", "crash",   "after",
        "repeat", "touch",      "drag",   "click",  "in",   "quit",    "key",
        "type",   "screenshot", "frames", "expect", "text", "matches", "sprite"};
    std::vector<Action> actions;
    int index = 0;
    for (const json& j : root["actions"]) {
        // Raised before any check, so messages and Action::index both start at 1.
        ++index;
        const std::string where = "action " + std::to_string(index) + ": ";
        if (!j.is_object())
            return where + "not an object";
        for (auto it = j.begin(); it != j.end(); ++it)
            if (!kMembers.count(it.key()))
                return where + "unknown member \"" + it.key() + "\"";
        Action a;
        a.index = index;

        // Each contains counts as 0 or 1, so the sum is the number of triggers given. The chain
        // below relies on it being exactly 1: its last branch takes "shown" without testing for
        // it.
        const int triggers = static_cast<int>(j.contains("at")) + static_cast<int>(j.contains("state")) +
                             static_cast<int>(j.contains("view")) + static_cast<int>(j.contains("shown")) +
                             static_cast<int>(j.contains("gone")) + static_cast<int>(j.contains("crash"));
        if (triggers != 1)
            return where + "needs exactly one of \"at\", \"state\", \"view\", \"shown\", \"gone\", \"crash\"";
        // Checked before the triggers because "shown" depends on it, and the later code reads "in"
        // as a string without asking again.
        if (j.contains("in") && (!j["in"].is_string() || j["in"].get<std::string>().empty()))
            return where + "\"in\" needs a view name";
        if (j.contains("at")) {
            if (!IsSeconds(j["at"], true))
                return where + "\"at\" needs seconds >= 0";
            a.trigger = Trigger::At;
            a.at = j["at"].get<double>();
        } else if (j.contains("state")) {
            if (!j["state"].is_string() || !IsStateName(j["state"].get<std::string>()))
                return where + "\"state\" needs a state name such as \"GameReadyState\"";
            a.trigger = Trigger::State;
            a.name = j["state"].get<std::string>();
        } else if (j.contains("view")) {
            if (!j["view"].is_string() || j["view"].get<std::string>().empty())
                return where + "\"view\" needs a view name such as \"ReviveView\"";
            a.trigger = Trigger::View;
            a.name = j["view"].get<std::string>();
        } else if (j.contains("gone")) {
            if (!j["gone"].is_string() || j["gone"].get<std::string>().empty())
                return where + "\"gone\" needs the name of a view or root object such as \"SplashView\"";
            a.trigger = Trigger::Gone;
            a.name = j["gone"].get<std::string>();
        } else if (j.contains("crash")) {
            // The type test comes first, so get<int> is never called on a text, and 2.0 is refused
            // as well as "2".
            if (!j["crash"].is_number_integer() || j["crash"].get<int>() < 1)
                return where + "\"crash\" needs which crash of the run, a whole number >= 1";
            a.trigger = Trigger::Crash;
            a.crash = j["crash"].get<int>();
        } else {
            if (!j["shown"].is_string() || j["shown"].get<std::string>().empty())
                return where + "\"shown\" needs the path of a control inside the view";
            // The name of this trigger is a path inside a view and not a view itself, so the view
            // can come only from "in".
            if (!j.contains("in"))
                return where + "\"shown\" needs its view named with \"in\"";
            a.trigger = Trigger::Shown;
            a.name = j["shown"].get<std::string>();
        }
        if (j.contains("after")) {
            if (!IsSeconds(j["after"], true))
                return where + "\"after\" needs seconds >= 0";
            a.after = j["after"].get<double>();
        }
        if (j.contains("repeat")) {
            if (!j["repeat"].is_boolean())
                return where + "\"repeat\" needs true or false";
            // A time and the n-th crash each come once in a run, so repeating them is refused.
            // "repeat": false is accepted with every trigger.
            if ((a.trigger == Trigger::At || a.trigger == Trigger::Crash) && j["repeat"].get<bool>())
                return where + "\"repeat\" goes with \"state\", \"view\", \"shown\" or \"gone\"";
            a.repeat = j["repeat"].get<bool>();
        }

        // Counted like the triggers: the final else of the chain below takes "quit" on the
        // strength of this sum being 1.
        const int deeds = static_cast<int>(j.contains("touch")) + static_cast<int>(j.contains("drag")) +
                          static_cast<int>(j.contains("click")) + static_cast<int>(j.contains("quit")) +
                          static_cast<int>(j.contains("screenshot")) + static_cast<int>(j.contains("key")) +
                          static_cast<int>(j.contains("type")) + static_cast<int>(j.contains("expect"));
        if (deeds != 1)
            return where +
                   "needs exactly one of \"touch\", \"drag\", \"click\", \"screenshot\", \"key\", \"type\", "
                   "\"expect\", \"quit\"";
        if (j.contains("frames") && !j.contains("screenshot"))
            return where + "\"frames\" goes with \"screenshot\"";
        // An "in" beside a touch, for example, would have nothing to apply to, unless the trigger
        // is "shown", which needs it itself.
        if (j.contains("in") && !j.contains("click") && !j.contains("expect") && !j.contains("shown"))
            return where + "\"in\" goes with \"click\", \"expect\" or \"shown\"";
        for (const char* member : {"text", "matches", "sprite"})
            if (j.contains(member) && !j.contains("expect"))
                return where + "\"" + member + "\" goes with \"expect\"";
        // The view of a control: named by "in", else the triggering view.
        if (j.contains("in"))
            a.view = j["in"].get<std::string>();
        else if (a.trigger == Trigger::View)
            a.view = a.name;
        if (j.contains("touch")) {
            a.deed = Deed::Touch;
            // ReadPoint must come first: it fills a.point, which InScreen then tests.
            if (!ReadPoint(j["touch"], a.point) || !InScreen(a.point))
                return where + "\"touch\" needs [x, y] with both between 0 and 1";
        } else if (j.contains("drag")) {
            a.deed = Deed::Drag;
            const json& d = j["drag"];
            if (!d.is_object())
                return where + "\"drag\" needs {\"from\": [x, y], \"by\": [dx, dy], \"seconds\": s}";
            for (auto it = d.begin(); it != d.end(); ++it)
                if (it.key() != "from" && it.key() != "by" && it.key() != "seconds")
                    return where + "\"drag\" has an unknown member \"" + it.key() + "\"";
            // "from" may be left out; a.point then keeps the starting value of Action, and the
            // test of the end point below uses that.
            if (d.contains("from") && (!ReadPoint(d["from"], a.point) || !InScreen(a.point)))
                return where + "\"drag\".\"from\" needs [x, y] with both between 0 and 1";
            if (!d.contains("by") || !ReadPoint(d["by"], a.by))
                return where + "\"drag\" needs \"by\": [dx, dy]";
            // Only the end needs a test, as the path is a straight line from a point on the
            // screen. From [0.9, 0.5] by [0.2, 0] ends at x = 1.1 and is refused; InputDriver
            // would stop such a finger at the edge.
            if (!InScreen(a.point + a.by))
                return where + "\"drag\" ends off the screen";
            if (d.contains("seconds")) {
                if (!IsSeconds(d["seconds"], false))
                    return where + "\"drag\".\"seconds\" needs a number > 0";
                a.seconds = d["seconds"].get<double>();
            }
        } else if (j.contains("click") || j.contains("expect")) {
            // The two deeds share this branch because both name a control and need a view to find
            // it in.
            const char* deed = j.contains("click") ? "click" : "expect";
            a.deed = j.contains("click") ? Deed::Click : Deed::Expect;
            if (!j[deed].is_string() || j[deed].get<std::string>().empty())
                return where + "\"" + deed + "\" needs the path of a control inside the view";
            a.control = j[deed].get<std::string>();
            // The view was set above from "in" or from a "view" trigger. {"at": 2, "click":
            // "Main/BtnClose"} has neither and ends here.
            if (a.view.empty())
                return where + "\"" + deed + "\" needs the view: trigger on \"view\" or name it with \"in\"";
            // Pairs each member with the field it fills. A field stays unset when its member is
            // absent, which differs from "text": "", an expected empty text. For "click" the loop
            // finds nothing, since these members were refused above without "expect".
            for (auto [member, field] :
                 {std::pair{"text", &a.expectText}, std::pair{"matches", &a.expectPattern},
                  std::pair{"sprite", &a.expectSprite}}) {
                if (!j.contains(member))
                    continue;
                if (!j[member].is_string())
                    return where + "\"" + member + "\" needs a text";
                *field = j[member].get<std::string>();
            }
            if (a.expectPattern) {
                try {
                    // Built only to see whether it compiles, then dropped. A broken pattern is
                    // thus reported on loading, with its action number, and not in the middle of a
                    // run.
                    std::regex check(*a.expectPattern);
                } catch (const std::regex_error& e) {
                    return where + "\"matches\" is no expression: " + e.what();
                }
            }
        } else if (j.contains("screenshot")) {
            a.deed = Deed::Screenshot;
            if (!j["screenshot"].is_string() || j["screenshot"].get<std::string>().empty())
                return where + "\"screenshot\" needs a file name";
            a.file = j["screenshot"].get<std::string>();
            if (j.contains("frames")) {
                // The type test guards the two get<int> calls after it, which run only on a whole
                // number.
                if (!j["frames"].is_number_integer() || j["frames"].get<int>() < 1 ||
                    j["frames"].get<int>() > 600)
                    return where + "\"frames\" needs a whole number from 1 to 600";
                a.frames = j["frames"].get<int>();
            }
        } else if (j.contains("key")) {
            a.deed = Deed::Key;
            // KeyFromName gives Key::None for a name it does not know. The name is what gets
            // stored, in the same field that "type" uses for its text.
            if (!j["key"].is_string() ||
                Engine::Input::KeyFromName(j["key"].get<std::string>()) == Engine::Input::Key::None)
                return where + "\"key\" needs a key name such as \"space\", \"left\" or \"escape\"";
            a.text = j["key"].get<std::string>();
        } else if (j.contains("type")) {
            a.deed = Deed::Type;
            // Unlike a key or a file name, the text to type may be empty.
            if (!j["type"].is_string())
                return where + "\"type\" needs the text to type";
            a.text = j["type"].get<std::string>();
        } else {
            a.deed = Deed::Quit;
            // "quit": false is an error, since an action must do something.
            if (!j["quit"].is_boolean() || !j["quit"].get<bool>())
                return where + "\"quit\" needs true";
        }
        actions.push_back(std::move(a));
    }
    // Reached only when every action has passed, so a failed parse leaves out with the actions it
    // had before.
    out.m_actions = std::move(actions);
    return {};
}

}  // namespace TempoDrive
