/*
 * Reads a whole-number member of a saved record, using the default only when the key is absent.
 */
#include "data/store/SaveRecordMember.h"

#include <climits>
#include <cstdint>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace TempoDrive {

int SaveRecordMember::Int(const nlohmann::ordered_json& json, const char* key, int defaultValue) {
    auto it = json.find(key);
    if (it == json.end())
        return defaultValue;
    if (it->is_number_integer()) {
        // Unsigned values are compared in their own type: 18446744073709551615 read as int64_t
        // would become -1 and pass the signed test.
        const bool fits = it->is_number_unsigned()
                              ? it->get<uint64_t>() <= uint64_t(INT_MAX)
                              : it->get<int64_t>() >= INT_MIN && it->get<int64_t>() <= INT_MAX;
        if (fits)
            return static_cast<int>(it->get<int64_t>());
    }
    throw std::out_of_range(std::string("存档记录的成员 ") + key + " 不是整数: " + it->dump());
}

}  // namespace TempoDrive
