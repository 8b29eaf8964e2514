#include "engine/audio/AudioModule.h"

#include <filesystem>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <span>
#include <typeindex>

#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioClip.h"

namespace Engine {

void AudioModule::Install() {
#ifdef __GLIBC__
    // A song's encoded file (a few MB) is read, copied into its clip and freed with it, between small
    // allocations that live on. With glibc's sliding threshold such blocks soon come from the heap,
    // whose holes are never given back: an endless run then grows by a song's size every few songs.
    // A fixed threshold keeps every block this large in its own mapping, returned whole when freed.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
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
