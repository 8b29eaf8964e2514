#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/assets/Asset.h"

namespace Engine {

// The contents of a text or binary file, kept as read.
class TextAsset : public Asset {
public:
    TextAsset(std::string name, std::string contents)
        : Asset(std::move(name)), m_contents(std::move(contents)) {}

    const std::string& text() const { return m_contents; }
    std::span<const uint8_t> bytes() const {
        return {reinterpret_cast<const uint8_t*>(m_contents.data()), m_contents.size()};
    }
    size_t size() const { return m_contents.size(); }

private:
    std::string m_contents;
};

}  // namespace Engine
