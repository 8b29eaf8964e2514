#pragma once

// Answer envelope of the maker's web services: `ret` is "ok" on success, `error` says why not.
// XRsp<> is the bare envelope, XRsp<T> adds the `result` of the call:
//
//   auto rsp = XJson::FromJson<XRsp<ArchiveKeyInfo>>(body);
//   if (rsp.IsOK()) use(rsp.result);
//
// The JSON mapping needs no JSON header here: the functions are templates on the JSON type, found by
// argument-dependent lookup when a .cpp converts with XJson.

#include <string>

#include "sdk/http/JsonMember.h"

namespace TempoDrive {

template <class T = void>
struct XRsp;

template <>
struct XRsp<void> {
    std::string ret;
    std::string error;
    bool IsOK() const { return ret == "ok"; }
};

template <class T>
struct XRsp : XRsp<void> {
    T result{};
};

template <class Json>
void to_json(Json& json, const XRsp<void>& value) {
    json = Json{{"ret", value.ret}, {"error", value.error}};
}

template <class Json, class T>
void to_json(Json& json, const XRsp<T>& value) {
    json = Json{{"ret", value.ret}, {"error", value.error}, {"result", value.result}};
}

// Absent and null members keep their defaults.
template <class Json>
void from_json(const Json& json, XRsp<void>& value) {
    value.ret = JsonMember(json, "ret", std::string());
    value.error = JsonMember(json, "error", std::string());
}

template <class Json, class T>
void from_json(const Json& json, XRsp<T>& value) {
    from_json(json, static_cast<XRsp<void>&>(value));
    value.result = JsonMember(json, "result", T{});
}

}  // namespace TempoDrive
