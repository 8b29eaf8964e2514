#include "sdk/http/XHttpClient.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/net/WebRequest.h"

namespace TempoDrive {

struct XHttpClient::Answer {
    bool ok = false;
    std::string error;
    std::string body;
    HttpHeaders headers;
    int64_t status = 0;
};

namespace {

// Ends a request that its routine no longer waits for (the client object went away mid-flight), so the
// request is disposed of in every case and no answer arrives for a caller that is gone.
struct AbortUnlessDone {
    std::shared_ptr<Engine::WebRequest> request;
    ~AbortUnlessDone() {
        if (request && !request->isDone())
            request->Abort();
    }
};

}  // namespace

XHttpClient* XHttpClient::CreateInstance() {
    Engine::GameObject* go = Engine::GameObject::Create("XHttpClient");
    Engine::SceneManager::DontDestroyOnLoad(go);
    return go->AddComponent<XHttpClient>();
}

void XHttpClient::Post(const std::string& url, const std::string& postData, PostSuccess success, Fail fail,
                       const HttpRequestHeaders& header, int timeOut) {
    Start(Engine::WebRequest::Post(url, postData), header, timeOut,
          [success = std::move(success), fail = std::move(fail)](const Answer& answer) {
              if (!answer.ok) {
                  if (fail)
                      fail(answer.error);
                  return;
              }
              if (success)
                  success(HttpPostSuccessResult{answer.body, answer.headers, answer.status});
          });
}

void XHttpClient::Get(const std::string& url, GetSuccess success, Fail fail, const HttpRequestHeaders& header,
                      int timeOut) {
    Start(Engine::WebRequest::Get(url), header, timeOut,
          [success = std::move(success), fail = std::move(fail)](const Answer& answer) {
              if (!answer.ok) {
                  if (fail)
                      fail(answer.error);
                  return;
              }
              if (success)
                  success(HttpGetSuccessResult{answer.body, answer.headers, answer.status});
          });
}

void XHttpClient::Start(std::shared_ptr<Engine::WebRequest> request, const HttpRequestHeaders& header,
                        int timeOut, std::function<void(const Answer&)> finish) {
    if (timeOut >= 1)
        request->SetTimeout(timeOut);
    for (const auto& [name, value] : header)
        request->SetRequestHeader(name, value);
    if (!isActiveAndEnabled()) {
        // A routine cannot run here; say so (in a later frame, like every answer) instead of leaving the
        // caller waiting for ever.
        Answer refused;
        refused.error = "XHttpClient 未启用，请求未发送：" + request->url();
        Engine::Log::Error(refused.error);
        Engine::Runtime::Instance().Post([refused, finish = std::move(finish)] { finish(refused); });
        return;
    }
    StartRoutine(Run(std::move(request), std::move(finish)));
}

Engine::Routine XHttpClient::Run(std::shared_ptr<Engine::WebRequest> request,
                                 std::function<void(const Answer&)> finish) {
    AbortUnlessDone guard{request};
    co_await request->Send();
    Answer answer;
    answer.ok = request->result() == Engine::WebRequest::Result::Success;
    if (answer.ok) {
        answer.body = request->text();
        answer.headers = request->responseHeaders();
        answer.status = request->responseCode();
    } else {
        answer.error = request->error();
    }
    // The answer is copied out first: the request is released with this frame whatever `finish` does.
    guard.request.reset();
    request.reset();
    finish(answer);
}

}  // namespace TempoDrive
