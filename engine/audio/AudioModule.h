#pragma once

namespace Engine {

// Wires audio into the rest of the engine.
class AudioModule {
public:
    // Registers the loader that turns .mp3, .wav and .ogg files into AudioClips with the AssetStore.
    // A clip is named after its file without the extension. Safe to call more than once.
    static void Install();
};

}  // namespace Engine
