#include "data/store/MusicPlayInfo.h"

#include <climits>
#include <cstdint>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace TempoDrive {

namespace {

// A stored count or id: absent gives the default; a fraction, a text or a number beyond int fails the
// whole record (the bindable record keeps it under the backup key) instead of being narrowed.
int IntMember(const nlohmann::ordered_json& json, const char* key, int defaultValue) {
    auto it = json.find(key);
    if (it == json.end())
        return defaultValue;
    if (it->is_number_integer()) {
        const bool fits = it->is_number_unsigned()
                              ? it->get<uint64_t>() <= uint64_t(INT_MAX)
                              : it->get<int64_t>() >= INT_MIN && it->get<int64_t>() <= INT_MAX;
        if (fits)
            return static_cast<int>(it->get<int64_t>());
    }
    throw std::out_of_range(std::string("存档记录的成员 ") + key + " 不是整数: " + it->dump());
}

}  // namespace

void to_json(nlohmann::ordered_json& json, const MusicPlayInfo& info) {
    json = nlohmann::ordered_json{{"musicID", info.musicID},
                                  {"record", info.record},
                                  {"playCount", info.playCount},
                                  {"continueFailCount", info.continueFailCount},
                                  {"FirstPlay", info.FirstPlay}};
}

void from_json(const nlohmann::ordered_json& json, MusicPlayInfo& info) {
    info.musicID = json.value("musicID", std::string());
    info.record = IntMember(json, "record", 0);
    info.playCount = IntMember(json, "playCount", 0);
    info.continueFailCount = IntMember(json, "continueFailCount", 0);
    info.FirstPlay = json.value("FirstPlay", true);
}

}  // namespace TempoDrive
