#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "engine/core/Component.h"

namespace TempoDrive {

// Plays named clips on its object. A clip is a duration and a sampler called with the clip time in
// seconds (0..duration, wrapped when looping) every frame on game time, so clips freeze with the race.
// Playing a clip samples it at time 0 at once, so its first pose shows on the frame it starts.
class AnimationPlayer : public Engine::Component {
public:
    struct Clip {
        float duration = 1.0f;  // seconds; values <= 0 make a clip that samples once and stops
        bool loop = true;
        std::function<void(float time)> sample;
    };

    void AddClip(const std::string& name, Clip clip);
    bool HasClip(const std::string& name) const;
    // False (and nothing changes) for an unknown clip.
    bool Play(const std::string& name);
    void Stop();

    bool isPlaying() const { return !m_current.empty(); }
    bool IsPlaying(const std::string& name) const { return m_current == name; }
    // Name of the clip last started, empty before the first Play.
    const std::string& clipName() const { return m_lastPlayed; }
    // Seconds into the current clip (wrapped when looping).
    float clipTime() const { return m_time; }

    void Start() override;
    void Update() override;

    // Clip started on the first frame, when set.
    std::string playOnStart;

private:
    std::unordered_map<std::string, Clip> m_clips;
    std::string m_current;
    std::string m_lastPlayed;
    float m_time = 0.0f;
};

}  // namespace TempoDrive
