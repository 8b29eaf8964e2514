#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/assets/AssetStore.h"
#include "engine/core/Ref.h"

namespace TempoDrive {

// Assets made in code (meshes, materials, textures) kept by the asset store under an address: the first
// Get registers the factory and loads it, later calls return the same object without adding a reference.
// After the store drops its assets (a reset) the next Get makes a fresh one.
class TrackAssetCache {
public:
    template <class T>
    static T* Get(const std::string& address, const std::function<std::unique_ptr<T>()>& make) {
        static std::unordered_map<std::string, Engine::Ref<T>> cache;
        Engine::Ref<T>& ref = cache[address];
        if (T* live = ref.get())
            return live;
        if (!Engine::AssetStore::HasRegistration(address))
            Engine::AssetStore::RegisterAssetFactory(
                address, [make] { return std::unique_ptr<Engine::Asset>(make()); });
        T* loaded = Engine::AssetStore::Instance().LoadAsset<T>(address);
        ref = Engine::Ref<T>(loaded);
        return loaded;
    }
};

}  // namespace TempoDrive
