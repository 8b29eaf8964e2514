#pragma once

#include <cstdint>
#include <string>

#include "sdk/http/JsonMember.h"

namespace TempoDrive {

// One slot of the cloud archive as a listing names it: its key and its version (0 or less: no such slot).
struct ArchiveKeyInfo {
    std::string key;
    int64_t version = 0;

    bool operator==(const ArchiveKeyInfo&) const = default;
};

// JSON mapping, a template on the JSON type so that this header needs no JSON header. Absent and null
// members keep their defaults; a member of another type throws the reader's type error.
template <class Json>
void to_json(Json& json, const ArchiveKeyInfo& value) {
    json = Json{{"key", value.key}, {"version", value.version}};
}

template <class Json>
void from_json(const Json& json, ArchiveKeyInfo& value) {
    value.key = JsonMember(json, "key", std::string());
    value.version = JsonMember(json, "version", int64_t{0});
}

}  // namespace TempoDrive
