#pragma once

// The answer of a call to the maker's API over HTTP POST, and the same with its body read as T
// (OrbitApiResponseT<T>):
//
//   OrbitApiResponse rsp(result);
//   if (rsp.IsSuccess()) auto keys = rsp.ReadBodyAs<OrbitArchiveReqAllKeyData>();
//   OrbitApiResponseT<XRsp<LoginData>> typed = rsp.ToResponse<XRsp<LoginData>>();  // Body read on 200
//
// ReadBodyAs and ToResponse read JSON: the .cpp that calls them includes sdk/http/XJson.h.

#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "sdk/http/HttpPostSuccessResult.h"
#include "sdk/http/XJsonError.h"

namespace TempoDrive {

class XJson;
template <class T>
class OrbitApiResponseT;

class OrbitApiResponse {
public:
    OrbitApiResponse() = default;
    explicit OrbitApiResponse(HttpPostSuccessResult response) : HttpResponse(std::move(response)) {}

    HttpPostSuccessResult HttpResponse;

    const std::string& BodyString() const { return HttpResponse.Data; }
    int64_t StateCode() const { return HttpResponse.StateCode; }
    bool IsSuccess() const { return HttpResponse.StateCode == 200; }

    // Throws XJsonError when the body is not JSON of T's shape.
    template <class T, class Reader = XJson>
    T ReadBodyAs() const {
        return Reader::template FromJson<T>(BodyString());
    }

    // Body is read only when the status is 200. A body that does not read leaves Body at its default
    // and says why in BodyError (and in the log), so a broken answer never passes for a good one.
    template <class T, class Reader = XJson>
    OrbitApiResponseT<T> ToResponse() const;
};

template <class T>
class OrbitApiResponseT : public OrbitApiResponse {
public:
    OrbitApiResponseT() = default;
    explicit OrbitApiResponseT(HttpPostSuccessResult response) : OrbitApiResponse(std::move(response)) {}

    T Body{};
    std::string BodyError;  // empty when Body was read, or when the status was not 200
    bool HasBody() const { return IsSuccess() && BodyError.empty(); }
};

template <class T, class Reader>
OrbitApiResponseT<T> OrbitApiResponse::ToResponse() const {
    OrbitApiResponseT<T> typed(HttpResponse);
    if (!IsSuccess())
        return typed;
    try {
        typed.Body = ReadBodyAs<T, Reader>();
    } catch (const XJsonError& e) {
        typed.BodyError = e.what();
        Engine::Log::Warning(std::string("Orbit API 应答无法读取：") + e.what());
    }
    return typed;
}

}  // namespace TempoDrive
