/*
 * Plays one clip that may arrive after the game has asked for playback. Setup() must run first to
 * create the source. Until BindClip() delivers the clip, play, pause and seek requests wait in
 * AcQueue, and then they run in order through Perform(). Volume and loop skip the queue and go to
 * the source at once, clip or not. _isPause decides whether the next play resumes or starts over.
 */
#include "sdk/h5audio/H5AudioInstance.h"

#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace TempoDrive {

H5AudioInstance::~H5AudioInstance() = default;

Engine::AudioSource* H5AudioInstance::audioSource() const {
    return m_source.get();
}

void H5AudioInstance::Setup(const std::string& url, bool isLong) {
    Url = url;
    IsLong = isLong;
    Engine::AudioSource* source = gameObject()->AddComponent<Engine::AudioSource>();
    source->setPlayOnAwake(false);
    source->setVolume(1.0f);
    source->setLoop(false);
    m_source = source;
}

void H5AudioInstance::BindClip(std::unique_ptr<Engine::AudioClip> clip) {
    Engine::AudioSource* source = m_source.get();
    // A null clip changes nothing: the waiting actions stay queued.
    if (!source || !clip)
        return;
    m_clip = std::move(clip);
    m_loadFailed = false;
    source->setClip(m_clip.get());
    // Rewinds before the queue is drained, so that a waiting seek is not undone: Play then Seek
    // 12.5 ends with the position set to 12.5 seconds.
    source->setTime(0.0f);
    while (!AcQueue.empty()) {
        const H5AudioActionData action = AcQueue.front();
        AcQueue.pop_front();
        Perform(action);
    }
}

void H5AudioInstance::MarkLoadFailed() {
    // The waiting actions have no clip to run on, so they are dropped; a later successful
    // BindClip() resets the flag.
    AcQueue.clear();
    m_loadFailed = true;
}

void H5AudioInstance::Perform(const H5AudioActionData& action) {
    Engine::AudioSource* source = m_source.get();
    if (!source)
        return;
    switch (action.ActionType) {
        case H5AudioActionType::Play:
            if (_isPause)
                source->UnPause();
            else
                source->Play();
            _isPause = false;
            break;
        case H5AudioActionType::Pause:
            // Without this check, pausing a stopped source would set _isPause, and the next Play()
            // would unpause instead of starting.
            if (source->isPlaying()) {
                source->Pause();
                _isPause = true;
            }
            break;
        case H5AudioActionType::Stop:
            source->Stop();
            _isPause = false;
            break;
        case H5AudioActionType::Seek:
            source->setTime(action.Param);
            break;
        case H5AudioActionType::SetVolume:
            source->setVolume(action.Param);
            break;
        case H5AudioActionType::SetLoop:
            // The flag travels in the float Param: SetLoop() sends 1 or 0.
            source->setLoop(action.Param != 0.0f);
            break;
    }
}

void H5AudioInstance::Play() {
    if (m_clip)
        Perform({H5AudioActionType::Play});
    else
        AcQueue.push_back({H5AudioActionType::Play});
}

void H5AudioInstance::Pause() {
    if (m_clip)
        Perform({H5AudioActionType::Pause});
    else
        AcQueue.push_back({H5AudioActionType::Pause});
}

void H5AudioInstance::Stop() {
    // Before the clip arrives there is nothing to stop but the waiting requests, so they are all
    // dropped, seeks included.
    if (m_clip)
        Perform({H5AudioActionType::Stop});
    else
        AcQueue.clear();
}

void H5AudioInstance::Seek(float position) {
    if (m_clip)
        Perform({H5AudioActionType::Seek, position});
    else
        AcQueue.push_back({H5AudioActionType::Seek, position});
}

void H5AudioInstance::SetVolume(float volume) {
    Perform({H5AudioActionType::SetVolume, volume});
}

void H5AudioInstance::SetLoop(bool loop) {
    Perform({H5AudioActionType::SetLoop, loop ? 1.0f : 0.0f});
}

float H5AudioInstance::GetVolume() const {
    const Engine::AudioSource* source = m_source.get();
    return source ? source->volume() : 0.0f;
}

float H5AudioInstance::GetCurrentTime() const {
    const Engine::AudioSource* source = m_source.get();
    // -1 marks a missing clip or source, which 0 could not, being a real position.
    return m_clip && source ? source->time() : -1.0f;
}

float H5AudioInstance::GetClipLength() const {
    return m_clip ? m_clip->length() : -1.0f;
}

bool H5AudioInstance::IsPlaying() const {
    const Engine::AudioSource* source = m_source.get();
    return source && source->isPlaying();
}

bool H5AudioInstance::Loop() const {
    const Engine::AudioSource* source = m_source.get();
    return source && source->loop();
}

}  // namespace TempoDrive
