#pragma once

#include <memory>
#include <string>

namespace Engine {

class AudioBackend;
class AudioClip;
class AudioSource;

// Which output plays the sources.
enum class AudioSystemBackend { Null, OpenAL };

// The process-wide sound output: owns the backend, knows every AudioSource and updates them once per
// frame (Phase::Update, after the components' Update) with the unscaled frame time. Until Init picks
// otherwise the null backend runs, so sources keep time with no sound device at all. An output that goes
// away while playing (headphones unplugged) is replaced in that frame's update by the system's default
// output, else by the null backend, with one warning line: the sources carry on from where they were.
// Main thread only.
class AudioDevice {
public:
    // Headless: the null backend. Otherwise OpenAL on the named output (empty: the system default);
    // when that cannot be opened, one warning line and the null backend. Sources that are playing carry
    // on from where they are on the new backend (one-shot sounds are dropped). Returns the backend in use.
    static AudioSystemBackend Init(bool headless, const std::string& deviceName = {});
    // Closes the output and goes back to the null backend.
    static void Shutdown();

    static AudioSystemBackend backendKind();
    static AudioBackend& backend();
    // The name of the output the sources play on, as it reports itself ("null" for the silent output);
    // empty when the output gives no name.
    static std::string OutputName();

    // Whether any audio source has this clip set (playing or not), or plays it as a one-shot.
    static bool IsClipHeld(const AudioClip* clip);

    // Called by ~AudioClip: every voice of the clip stops and the backend drops its copy.
    static void ClipDestroyed(const AudioClip* clip);

private:
    friend class AudioSource;
    friend class AudioListener;
    static void ListenerChanged();
    static void Register(AudioSource* source);
    static void Unregister(AudioSource* source);
    static void EnsureUpdateHook();
    static void Update();
    static void SwitchBackend(AudioSystemBackend kind, std::unique_ptr<AudioBackend> backend);
    static void ReplaceLostOutput();
};

}  // namespace Engine
