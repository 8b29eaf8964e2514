#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "sdk/h5audio/H5AudioActionData.h"

namespace Engine {
class AudioClip;
class AudioSource;
}  // namespace Engine

namespace TempoDrive {

// The engine audio of one URL: a component on its own object "H5AudioInstance-" + the URL's file name,
// with an audio source (stopped, volume 1, position 0). Play, Pause, Stop and Seek wait in AcQueue until
// the clip is bound, then run in order; volume and loop act on the source at once. The instance owns its
// clip: destroying the object frees it.
class H5AudioInstance : public Engine::Component {
public:
    std::string Url;
    bool IsLong = true;
    std::deque<H5AudioActionData> AcQueue;

    // Adds the audio source; called once, right after the component is added.
    void Setup(const std::string& url, bool isLong);

    bool HasClip() const { return static_cast<bool>(m_clip); }
    // Takes the clip and runs the queued actions in order.
    void BindClip(std::unique_ptr<Engine::AudioClip> clip);
    // The download or the load of the clip failed: the queued actions are dropped, and the next use of the
    // URL fetches it again.
    void MarkLoadFailed();
    bool loadFailed() const { return m_loadFailed; }
    void ClearLoadFailed() { m_loadFailed = false; }

    // From the start (the seek position after a Stop or Seek), or on from where Pause left it.
    void Play();
    void Pause();
    // Stops and rewinds to 0. Without a clip the actions queued so far are dropped, so the clip arrives
    // stopped.
    void Stop();
    void Seek(float position);
    void SetVolume(float volume);
    void SetLoop(bool loop);

    float GetVolume() const;
    // -1 until the clip is bound.
    float GetCurrentTime() const;
    float GetClipLength() const;
    bool IsPlaying() const;
    bool IsPaused() const { return _isPause; }
    bool Loop() const;
    Engine::AudioSource* audioSource() const;

    ~H5AudioInstance() override;

private:
    void Perform(const H5AudioActionData& action);

    Engine::Ref<Engine::AudioSource> m_source;
    std::unique_ptr<Engine::AudioClip> m_clip;
    bool _isPause = false;
    bool m_loadFailed = false;
};

}  // namespace TempoDrive
