/*
 * Runs one clip at a time: Play looks it up and samples its first pose, then Update adds frame
 * time and calls the sampler until the clip ends or wraps. An empty m_current means nothing is
 * playing, while m_lastPlayed keeps the name after the end.
 */
#include "race/objects/AnimationPlayer.h"

#include <cmath>

#include "engine/core/Time.h"

namespace TempoDrive {

void AnimationPlayer::AddClip(const std::string& name, Clip clip) {
    m_clips[name] = std::move(clip);
}

bool AnimationPlayer::HasClip(const std::string& name) const {
    return m_clips.count(name) != 0;
}

bool AnimationPlayer::Play(const std::string& name) {
    auto it = m_clips.find(name);
    if (it == m_clips.end())
        return false;
    m_current = name;
    m_lastPlayed = name;
    m_time = 0.0f;
    if (it->second.sample)
        it->second.sample(0.0f);
    if (it->second.duration <= 0.0f)
        m_current.clear();
    return true;
}

void AnimationPlayer::Stop() {
    m_current.clear();
}

void AnimationPlayer::Start() {
    if (!playOnStart.empty() && m_current.empty())
        Play(playOnStart);
}

void AnimationPlayer::Update() {
    if (m_current.empty())
        return;
    auto it = m_clips.find(m_current);
    if (it == m_clips.end()) {
        m_current.clear();
        return;
    }
    const Clip& clip = it->second;
    m_time += Engine::Time::deltaTime();
    if (m_time >= clip.duration) {
        if (clip.loop) {
            m_time = std::fmod(m_time, clip.duration);
        } else {
            m_time = clip.duration;
            // Cleared before the last sample, so the sampler gets exactly the duration and already
            // sees isPlaying() as false.
            m_current.clear();
        }
    }
    if (clip.sample)
        clip.sample(m_time);
}

}  // namespace TempoDrive
