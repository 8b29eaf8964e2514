#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "sdk/http/HttpGetSuccessResult.h"
#include "sdk/http/HttpHeaders.h"
#include "sdk/http/HttpPostSuccessResult.h"

namespace Engine {
class WebRequest;
}

namespace TempoDrive {

// The SDK layer's HTTP client: a component on its own scene object "XHttpClient" that survives scene
// loads. Each request is a routine on this object that waits across frames for the engine's web request;
// answers arrive on the main thread, never inside Post or Get. Several requests may be in flight at once.
//
//   auto* http = XHttpClient::CreateInstance();
//   http->Get(url, [](const HttpGetSuccessResult& r) { ... r.Data, r.Header, r.StatusCode ... },
//             [](const std::string& error) { ... }, {}, 60);
//
// A network error, a time-out and an HTTP status of 400 or more reach `fail` with the request's error
// text (curl's reason, or the status line such as "HTTP/1.1 404 Not Found"); there is no retry. Exactly
// one of the two actions runs, unless the object is destroyed first: then the request is aborted and
// neither runs.
class XHttpClient : public Engine::Component {
public:
    using PostSuccess = std::function<void(const HttpPostSuccessResult&)>;
    using GetSuccess = std::function<void(const HttpGetSuccessResult&)>;
    using Fail = std::function<void(const std::string&)>;

    // A new scene object "XHttpClient" with the client, kept across scene loads.
    static XHttpClient* CreateInstance();

    // `postData` goes out as its UTF-8 bytes; no Content-Type unless `header` sets one. `timeOut` in whole
    // seconds; below 1 the request has no time-out of its own.
    void Post(const std::string& url, const std::string& postData, PostSuccess success, Fail fail,
              const HttpRequestHeaders& header = {}, int timeOut = 0);
    void Get(const std::string& url, GetSuccess success, Fail fail, const HttpRequestHeaders& header = {},
             int timeOut = 0);

private:
    struct Answer;
    void Start(std::shared_ptr<Engine::WebRequest> request, const HttpRequestHeaders& header, int timeOut,
               std::function<void(const Answer&)> finish);
    static Engine::Routine Run(std::shared_ptr<Engine::WebRequest> request,
                               std::function<void(const Answer&)> finish);
};

}  // namespace TempoDrive
