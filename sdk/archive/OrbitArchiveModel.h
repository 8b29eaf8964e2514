#pragma once

#include <string>

#include "sdk/http/JsonMember.h"

namespace TempoDrive {

// Answer envelope of the archive service: `ret` is "ok" on success, `data` the route's answer.
template <class T>
struct OrbitArchiveModel {
    std::string ret;
    T data{};

    bool IsOK() const { return ret == "ok"; }
};

// A missing "data" keeps T's defaults; a "data" of the wrong shape throws the reader's type error.
template <class Json, class T>
void from_json(const Json& json, OrbitArchiveModel<T>& value) {
    value.ret = JsonMember(json, "ret", std::string());
    value.data = JsonMember(json, "data", T{});
}

}  // namespace TempoDrive
