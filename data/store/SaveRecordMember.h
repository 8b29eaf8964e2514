#pragma once

#include <nlohmann/json_fwd.hpp>

namespace TempoDrive {

// Members of the JSON records kept in bindable save values (song records, the vehicle table).
class SaveRecordMember {
public:
    // A stored count or id: absent gives the default; a fraction, a text or a number beyond int throws
    // std::out_of_range, failing the whole record (the bindable record keeps it under the backup key)
    // instead of being narrowed.
    static int Int(const nlohmann::ordered_json& json, const char* key, int defaultValue);
};

}  // namespace TempoDrive
