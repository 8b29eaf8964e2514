#include "engine/audio/AudioModule.h"

#include <filesystem>
#include <span>
#include <typeindex>

#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioClip.h"

namespace Engine {

void AudioModule::Install() {
    AssetStore::RegisterLoader(
        {".mp3", ".wav", ".ogg"},
        [](AssetLoadContext& ctx) -> std::unique_ptr<Asset> {
            std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(ctx.contents.data()),
                                           ctx.contents.size());
            std::string error;
            auto clip = AudioClip::Decode(bytes, std::filesystem::path(ctx.path).stem().string(), &error);
            if (!clip)
                ctx.error = "not a readable audio file: " + error;
            return clip;
        },
        {std::type_index(typeid(AudioClip))});
}

}  // namespace Engine
