/*
 * Reads a platform answer without throwing, so callers only have to look at ok.
 */
#include "sdk/channels/MiniGameAnswer.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace TempoDrive {

MiniGameAnswer MiniGameAnswer::Parse(const std::string& api, const std::string& text) {
    MiniGameAnswer answer;
    // With exceptions turned off, malformed text gives a discarded value, which fails is_object()
    // below.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (!root.is_object() || !root.contains("ok") || !root["ok"].is_boolean()) {
        answer.errMsg = api + " 的应答格式不对: " + text;
        Engine::Log::Warning(answer.errMsg);
        return answer;
    }
    answer.ok = root["ok"].get<bool>();
    // A text member such as "cancel" is kept without quotes so it can be compared directly;
    // {"a":1} stays as JSON text, and null leaves data empty.
    if (auto it = root.find("data"); it != root.end() && !it->is_null())
        answer.data = it->is_string() ? it->get<std::string>() : it->dump();
    if (auto it = root.find("errMsg"); it != root.end() && it->is_string())
        answer.errMsg = it->get<std::string>();
    return answer;
}

}  // namespace TempoDrive
