#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "engine/ui/UIEvent.h"

namespace TempoDrive {

// Plays named clips of keyframed UI values on its subtree and raises named events at set moments of a clip,
// which is how views hear from their open animations. It serves both as a clip player (Play) and as a
// state-machine-like animator whose triggers each start a clip (SetTrigger).
//
// In a layout:
//   {"type": "UIAnimation", "unscaledTime": true, "playOnEnable": "",
//    "triggers": {"Show": "TipShow"},
//    "clips": {"Open": {"duration": 1.2, "loop": false,
//        "tracks": [{"path": "Main", "property": "scale", "ease": "OutBack", "keys": [[0, 0.25], [0.25,
//        1]]}], "events": [{"time": 0.4, "name": "OnStartShowStarAnim"}, {"time": 1.2, "name":
//        "OnOpenAnimEndCallback"}]}}}
//
// Track paths are relative to this object ("" is the object itself). Properties: alpha (the Graphic, else
// the CanvasGroup), scale (uniform), scaleX, scaleY, x and y (anchored position), rotation (degrees about z),
// fill (Image fill amount), active (on above 0.5). Between two keys the value follows the track's ease;
// before the first key it holds the first value and after the last the last one.
//
// Time is game time unless unscaledTime is set. A clip plays only while its object is active; an event
// fires when the play head reaches its time (an event at 0 fires inside Play, one at the duration of a
// clip that does not loop fires as it ends).
class UIAnimation : public Engine::Component {
public:
    enum class Property { Alpha, Scale, ScaleX, ScaleY, PosX, PosY, Rotation, Fill, Active };
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
    };
    struct Track {
        std::string path;
        Property property = Property::Alpha;
        Engine::Ease::Type ease = Engine::Ease::Linear;
        std::vector<Key> keys;  // by time
    };
    struct Event {
        float time = 0.0f;
        std::string name;
    };
    struct Clip {
        float duration = 1.0f;  // seconds
        bool loop = false;
        std::vector<Track> tracks;
        std::vector<Event> events;  // by time
    };

    bool unscaledTime = false;
    // Clip started whenever the object becomes active; empty for none.
    std::string playOnEnable;
    // The event's name, each time the play head passes one.
    Engine::UIEvent<const std::string&> onEvent;

    void AddClip(const std::string& name, Clip clip);
    bool HasClip(const std::string& name) const;
    const Clip* GetClip(const std::string& name) const;
    // Starts the clip from its beginning (restarting it when it plays) and shows its first pose at once.
    // False, with a warning, for an unknown clip.
    bool Play(const std::string& name);
    // Plays the clip the trigger is mapped to, or the clip of the trigger's own name.
    bool SetTrigger(const std::string& trigger);
    void MapTrigger(const std::string& trigger, const std::string& clip);
    // Stops where it is; the pose stays.
    void Stop();

    bool isPlaying() const { return !m_current.empty(); }
    bool IsPlaying(const std::string& name) const { return m_current == name; }
    // The clip started last (empty before the first Play) and the seconds played of the current one.
    const std::string& clipName() const { return m_lastPlayed; }
    float clipTime() const { return m_time; }
    // Number of times a clip was started.
    int PlayCount(const std::string& name) const;

    // Makes "UIAnimation" available to layout templates.
    static void RegisterLayoutComponent();

    void OnEnable() override;
    void Update() override;

private:
    void Apply(const Clip& clip, float time);
    void FireEvents(const Clip& clip, float from, float to, bool includeFrom);

    std::unordered_map<std::string, Clip> m_clips;
    std::unordered_map<std::string, std::string> m_triggers;
    std::unordered_map<std::string, int> m_playCounts;
    std::string m_current;
    std::string m_lastPlayed;
    float m_time = 0.0f;
};

}  // namespace TempoDrive
