#pragma once

#include <string>

#include "engine/assets/AssetStore.h"

namespace Engine {

// Built-in resources by path, from the built-in asset root only, with the store's suffix rules:
// Resources::Load<TextAsset>("Config/VehicleTable") reads Config/VehicleTable.json there.
// A resource stays loaded until UnloadAsset, however often it is loaded; missing ones give null and an error.
class Resources {
public:
    template <class T>
    static T* Load(const std::string& path) {
        return AssetStore::Instance().LoadBuiltIn<T>(path);
    }
    // False when the asset was not loaded through Resources (or already unloaded).
    static bool UnloadAsset(const Asset* asset) { return AssetStore::Instance().UnloadBuiltIn(asset); }
    static std::string root() { return AssetStore::builtInRoot(); }
};

}  // namespace Engine
