#pragma once

#include <string>

#include "engine/core/Object.h"

namespace Engine {

// Base of loadable things. An asset loaded through the AssetStore is owned by the store and freed when its
// last reference is released; `address()` is the address it was loaded under (empty for assets made in code).
class Asset : public Object {
public:
    Asset() = default;
    explicit Asset(std::string name) : Object(std::move(name)) {}
    ~Asset() override = default;

    const std::string& address() const { return m_address; }
    // Full path of the file the asset was read from, empty for templates and assets made in code.
    const std::string& sourcePath() const { return m_sourcePath; }

private:
    friend class AssetStore;
    std::string m_address;
    std::string m_sourcePath;
};

}  // namespace Engine
