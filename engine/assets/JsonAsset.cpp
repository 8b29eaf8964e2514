/*
 * Tests whether text is JSON by parsing it fully and discarding the result.
 */
#include "engine/assets/JsonAsset.h"

#include <nlohmann/json.hpp>

namespace Engine {

std::string JsonAsset::Check(const std::string& text) {
    try {
        nlohmann::json parsed = nlohmann::json::parse(text);
        (void)parsed;
        // Empty means valid; empty input throws instead.
        return {};
    } catch (const nlohmann::json::exception& e) {
        return e.what();
    }
}

}  // namespace Engine
