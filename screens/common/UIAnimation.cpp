/*
 * Plays named clips that drive transform and UI values over time and raise named events. AddClip
 * sorts and stores clips; Play, called directly, through SetTrigger or from OnEnable, selects one,
 * resets the clock and shows the first pose. Update then advances the clock, Apply writes the
 * values and FireEvents raises what fell due. m_current names the running clip and is empty when
 * idle. Handlers run inside Play and Update and may call back in, so the state is settled before
 * events fire or checked again afterwards.
 */
#include "screens/common/UIAnimation.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIComponentFactory.h"
#include "engine/ui/UIJson.h"
#include "engine/ui/UILayoutContext.h"

namespace TempoDrive {

namespace {

// The lambda takes unsigned char because tolower is undefined for negative values, which a plain
// char may hold in non-ASCII text.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Matches without regard to case and leaves out untouched on failure.
bool ParseProperty(const std::string& name, UIAnimation::Property& out) {
    using P = UIAnimation::Property;
    static const std::pair<const char*, P> kNames[] = {
        {"alpha", P::Alpha},       {"scale", P::Scale}, {"scalex", P::ScaleX},
        {"scaley", P::ScaleY},     {"x", P::PosX},      {"y", P::PosY},
        {"rotation", P::Rotation}, {"fill", P::Fill},   {"active", P::Active}};
    const std::string key = Lower(name);
    for (const auto& [text, value] : kNames)
        if (key == text) {
            out = value;
            return true;
        }
    return false;
}

// Walks the enum from Linear to OutExpo, so the values between must be contiguous, and an ease
// added after OutExpo is not recognised until the bound moves. On failure out keeps its value,
// which lets a track retain its default ease.
bool ParseEase(const std::string& name, Engine::Ease::Type& out) {
    const std::string key = Lower(name);
    for (int i = Engine::Ease::Linear; i <= Engine::Ease::OutExpo; ++i) {
        auto type = static_cast<Engine::Ease::Type>(i);
        if (key == Lower(Engine::Ease::Name(type))) {
            out = type;
            return true;
        }
    }
    return false;
}

// Needs keys in ascending time, which AddClip ensures. Before the first key and after the last the
// end values hold. Keys (0, 0) and (0.5, 10) at time 0.2 give t = 0.4, so 4 with a linear ease.
// The ease applies to each segment separately, not to the whole track.
float Evaluate(const UIAnimation::Track& track, float time) {
    const auto& keys = track.keys;
    if (keys.empty())
        return 0.0f;
    if (time <= keys.front().time)
        return keys.front().value;
    if (time >= keys.back().time)
        return keys.back().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        // Stops at the first key not earlier than time. Two inner keys with equal times therefore
        // make a step: the first one's value at that instant, the second one's just after.
        if (time > keys[i].time)
            continue;
        const UIAnimation::Key& a = keys[i - 1];
        const UIAnimation::Key& b = keys[i];
        const float span = b.time - a.time;
        const float t = span > 0.0f ? (time - a.time) / span : 1.0f;
        return a.value + (b.value - a.value) * Engine::Ease::Evaluate(track.ease, t);
    }
    return keys.back().value;
}

void ApplyValue(Engine::Transform* target, UIAnimation::Property property, float value) {
    using P = UIAnimation::Property;
    Engine::GameObject* go = target->gameObject();
    switch (property) {
        // A Graphic takes precedence, and a CanvasGroup is used when there is none. The clamp
        // matters because eases such as OutBack overshoot their end value.
        case P::Alpha:
            if (auto* graphic = go->GetComponent<Engine::Graphic>())
                graphic->setAlpha(std::clamp(value, 0.0f, 1.0f));
            else if (auto* group = go->GetComponent<Engine::CanvasGroup>())
                group->setAlpha(std::clamp(value, 0.0f, 1.0f));
            break;
        case P::Scale:
            target->setLocalScale(glm::vec3(value));
            break;
        case P::ScaleX: {
            glm::vec3 s = target->localScale();
            s.x = value;
            target->setLocalScale(s);
            break;
        }
        case P::ScaleY: {
            glm::vec3 s = target->localScale();
            s.y = value;
            target->setLocalScale(s);
            break;
        }
        case P::PosX:
        case P::PosY:
            // UI nodes move by anchored position, others by local position. Reading the position
            // back first preserves the other axis, so separate x and y tracks can run together.
            if (auto* rect = dynamic_cast<Engine::RectTransform*>(target)) {
                glm::vec2 p = rect->anchoredPosition();
                (property == P::PosX ? p.x : p.y) = value;
                rect->setAnchoredPosition(p);
            } else {
                glm::vec3 p = target->localPosition();
                (property == P::PosX ? p.x : p.y) = value;
                target->setLocalPosition(p);
            }
            break;
        case P::Rotation: {
            glm::vec3 e = target->localEulerAngles();
            target->setLocalEulerAngles(glm::vec3(e.x, e.y, value));
            break;
        }
        case P::Fill:
            if (auto* image = go->GetComponent<Engine::Image>())
                image->setFillAmount(value);
            break;
        case P::Active:
            // Values above 0.5 mean active, so a linear 0 to 1 track switches halfway. The
            // comparison avoids calling SetActive again when nothing changes.
            if (go->activeSelf() != (value > 0.5f))
                go->SetActive(value > 0.5f);
            break;
    }
}

// A path below the node at nodePath, as the layout context takes it (relative to the template's root).
std::string ComposePath(const std::string& nodePath, const std::string& path) {
    if (nodePath.empty() || nodePath == ".")
        return path;
    return nodePath + "/" + path;
}

}  // namespace

// Sorting here lets callers add keys and events in any order. The sort is stable, so entries with
// equal times keep their given order. A clip already stored under the name is replaced.
void UIAnimation::AddClip(const std::string& name, Clip clip) {
    for (Track& track : clip.tracks)
        std::stable_sort(track.keys.begin(), track.keys.end(),
                         [](const Key& a, const Key& b) { return a.time < b.time; });
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const Event& a, const Event& b) { return a.time < b.time; });
    m_clips[name] = std::move(clip);
}

bool UIAnimation::HasClip(const std::string& name) const {
    return m_clips.count(name) != 0;
}

const UIAnimation::Clip* UIAnimation::GetClip(const std::string& name) const {
    auto it = m_clips.find(name);
    return it == m_clips.end() ? nullptr : &it->second;
}

int UIAnimation::PlayCount(const std::string& name) const {
    auto it = m_playCounts.find(name);
    return it == m_playCounts.end() ? 0 : it->second;
}

bool UIAnimation::Play(const std::string& name) {
    auto it = m_clips.find(name);
    if (it == m_clips.end()) {
        Engine::Log::Warning("UIAnimation: " + gameObject()->name() + " 没有动画片段 \"" + name + "\"");
        return false;
    }
    // The count also tells Update that a handler restarted the same clip, which m_current alone
    // could not show.
    ++m_playCounts[name];
    m_current = name;
    m_lastPlayed = name;
    m_time = 0.0f;
    const Clip& clip = it->second;
    if (clip.duration <= 0.0f) {
        // Samples once and ends: its first pose is its last.
        Apply(clip, 0.0f);
        // Cleared before the events fire, so a clip started by a handler is not wiped out. With no
        // duration, just the events at time 0 fire.
        m_current.clear();
        FireEvents(clip, 0.0f, 0.0f, true);
        return true;
    }
    // Posing now avoids showing the old pose until the next Update. Events at time 0 fire here,
    // and Update's window then excludes its start, so they do not fire twice.
    Apply(clip, 0.0f);
    FireEvents(clip, 0.0f, 0.0f, true);
    return true;
}

// A trigger without a mapping is taken as the clip name itself.
bool UIAnimation::SetTrigger(const std::string& trigger) {
    auto it = m_triggers.find(trigger);
    return Play(it == m_triggers.end() ? trigger : it->second);
}

void UIAnimation::MapTrigger(const std::string& trigger, const std::string& clip) {
    m_triggers[trigger] = clip;
}

// Leaves the current pose in place and fires no further events. Called from a handler, it also
// ends the rest of that Update pass.
void UIAnimation::Stop() {
    m_current.clear();
}

// The HasClip test avoids Play's warning and makes this a no-op while the layout creator has not
// yet filled in the clips.
void UIAnimation::OnEnable() {
    if (!playOnEnable.empty() && HasClip(playOnEnable))
        Play(playOnEnable);
}

void UIAnimation::Update() {
    if (m_current.empty())
        return;
    auto it = m_clips.find(m_current);
    if (it == m_clips.end()) {
        m_current.clear();
        return;
    }
    const std::string playing = m_current;
    const int generation = PlayCount(playing);
    const Clip& clip = it->second;
    const float dt = unscaledTime ? Engine::Time::unscaledDeltaTime() : Engine::Time::deltaTime();
    // With scaled time, a paused game gives zero here and the pose holds; unscaledTime keeps the
    // clip running.
    if (dt <= 0.0f)
        return;
    const float from = m_time;
    float to = from + dt;
    // An event handler may start another clip (or this one again): stop at once when it did.
    auto replaced = [&] { return m_current != playing || PlayCount(playing) != generation; };
    if (to < clip.duration) {
        m_time = to;
        Apply(clip, to);
        FireEvents(clip, from, to, false);
        return;
    }
    if (!clip.loop) {
        // The last pose is written at exactly the duration, however far the frame overshot.
        // m_current is cleared before the events so that a handler can chain another clip.
        m_time = clip.duration;
        Apply(clip, clip.duration);
        m_current.clear();
        FireEvents(clip, from, clip.duration, false);
        return;
    }
    // Looping: finish this pass, then wrap (several passes for a long frame).
    FireEvents(clip, from, clip.duration, false);
    if (replaced())
        return;
    // With duration 0.5, a clock at 0.4 and a frame of 1.3, to starts at 1.7. The first pass fires
    // events in (0.4, 0.5] and leaves 1.2, two whole passes leave 0.2, and the clock resumes
    // there.
    to -= clip.duration;
    while (to >= clip.duration) {
        FireEvents(clip, 0.0f, clip.duration, true);
        if (replaced())
            return;
        to -= clip.duration;
    }
    // Stored before the final events, so a Play from a handler keeps its own reset to 0.
    m_time = to;
    Apply(clip, to);
    FireEvents(clip, 0.0f, to, true);
}

// Paths are looked up at each sample, so a child swapped during playback is picked up and a
// missing one is skipped. An empty path means this node.
void UIAnimation::Apply(const Clip& clip, float time) {
    for (const Track& track : clip.tracks) {
        Engine::Transform* target = track.path.empty() ? transform() : transform()->Find(track.path);
        if (target)
            ApplyValue(target, track.property, Evaluate(track, time));
    }
}

// The window includes to, and from just when includeFrom is set, so adjoining windows fire a
// boundary event once. Callers pass no to beyond the duration, so an event placed later never
// fires.
void UIAnimation::FireEvents(const Clip& clip, float from, float to, bool includeFrom) {
    // Copy the names first: a handler may change the clips.
    std::vector<std::string> due;
    for (const Event& e : clip.events)
        if ((includeFrom ? e.time >= from : e.time > from) && e.time <= to)
            due.push_back(e.name);
    for (const std::string& name : due)
        onEvent.Invoke(name);
}

void UIAnimation::RegisterLayoutComponent() {
    Engine::UIComponentFactory::Register("UIAnimation", [](Engine::GameObject* object,
                                                           const Engine::UIJson& json,
                                                           Engine::UILayoutContext& context) {
        auto* animation = object->AddComponent<UIAnimation>();
        animation->unscaledTime = json.getBool("unscaledTime", false);
        animation->playOnEnable = json.getString("playOnEnable");
        const Engine::UIJson triggers = json["triggers"];
        for (const std::string& trigger : triggers.keys())
            animation->MapTrigger(trigger, triggers.getString(trigger));
        const Engine::UIJson clips = json["clips"];
        for (const std::string& name : clips.keys()) {
            const Engine::UIJson entry = clips[name];
            Clip clip;
            clip.duration = entry.getFloat("duration", 1.0f);
            clip.loop = entry.getBool("loop", false);
            const Engine::UIJson tracks = entry["tracks"];
            for (size_t i = 0; i < tracks.size(); ++i) {
                const Engine::UIJson t = tracks.at(i);
                Track track;
                track.path = t.getString("path");
                // A track with an unknown property has nothing to drive and is dropped; an unknown
                // ease below is reported too, but that track stays with its default ease.
                if (!ParseProperty(t.getString("property"), track.property)) {
                    context.Error("UIAnimation: 片段 \"" + name + "\" 的属性 \"" + t.getString("property") +
                                  "\" 未知");
                    continue;
                }
                if (t.has("ease") && !ParseEase(t.getString("ease"), track.ease))
                    context.Error("UIAnimation: 片段 \"" + name + "\" 的缓动 \"" + t.getString("ease") +
                                  "\" 未知");
                const Engine::UIJson keys = t["keys"];
                for (size_t k = 0; k < keys.size(); ++k) {
                    const Engine::UIJson key = keys.at(k);
                    // A key is a pair of time and value, in that order.
                    track.keys.push_back(
                        {static_cast<float>(key.at(0).asNumber()), static_cast<float>(key.at(1).asNumber())});
                }
                // Checked from the template root: node "Main" with path "Icon" looks up
                // "Main/Icon". A missing path is reported but the track is kept, as Apply
                // tolerates it.
                if (track.path.size() && !context.Find(ComposePath(context.nodePath(), track.path)))
                    context.Error("UIAnimation: 片段 \"" + name + "\" 的路径 \"" + track.path + "\" 不存在");
                clip.tracks.push_back(std::move(track));
            }
            const Engine::UIJson events = entry["events"];
            for (size_t i = 0; i < events.size(); ++i)
                clip.events.push_back({events.at(i).getFloat("time"), events.at(i).getString("name")});
            animation->AddClip(name, std::move(clip));
        }
    });
}

}  // namespace TempoDrive
