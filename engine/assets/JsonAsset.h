#pragma once

#include <string>

#include "engine/assets/TextAsset.h"

namespace Engine {

// A data asset: a text asset whose contents were checked to be well-formed JSON when loaded
// (".data" files, and ".json" files when asked for as data). Parsing into game types is the caller's.
class JsonAsset : public TextAsset {
public:
    JsonAsset(std::string name, std::string json) : TextAsset(std::move(name), std::move(json)) {}

    // Empty when text is well-formed JSON, else the parser's message.
    static std::string Check(const std::string& text);
};

using ScriptableData = JsonAsset;

}  // namespace Engine
