/*
 * Turns each ByteDance feature into a named platform call through the helpers of MiniGameSdk.
 * Yes/no facts and the recording duration are read at once with Query or QueryFlag, while
 * operations with an outcome go through Request with JSON arguments and a lambda that sorts the
 * answer into the caller's callbacks. Callbacks are copied into that lambda because the answer can
 * arrive after the method has returned. Without a usable platform, flags read false and Request
 * answers with a failure straight away.
 */
#include "sdk/channels/ByteDanceSdkInstance.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "sdk/http/OrbitApiResponse.h"

namespace TempoDrive {

bool ByteDanceSdkInstance::IsEnterFromSidebar() {
    return QueryFlag("isEnterFromSidebar");
}

bool ByteDanceSdkInstance::CanRecord() {
    return QueryFlag("canRecord");
}

// Starting is a query, not a request: the returned flag is the platform's immediate answer, and no
// callback follows.
bool ByteDanceSdkInstance::StartRecord() {
    return QueryFlag("startRecord");
}

bool ByteDanceSdkInstance::StopRecord() {
    return QueryFlag("stopRecord");
}

// strtof yields 0 when the text does not start with a number, which includes the empty text Query
// returns without a platform.
float ByteDanceSdkInstance::GetRecordDuration() {
    return std::strtof(Query("getRecordDuration").c_str(), nullptr);
}

bool ByteDanceSdkInstance::CanShareRecord() {
    return QueryFlag("canShareRecord");
}

// At most one of the three callbacks runs. A cancelled share arrives as a failed answer whose data
// is the text "cancel"; any other failure hands errMsg to fail.
void ByteDanceSdkInstance::ShareRecord(Action success, TextAction fail, Action cancel,
                                       const std::string& title, const std::vector<std::string>& topics) {
    Request("shareRecord", nlohmann::json{{"title", title}, {"topics", topics}}.dump(),
            [success, fail, cancel](const MiniGameAnswer& answer) {
                if (answer.ok) {
                    if (success)
                        success();
                } else if (answer.data == "cancel") {
                    // The test for an empty callback sits inside the branch, so a cancel without a
                    // handler stays silent and does not turn into a fail.
                    if (cancel)
                        cancel();
                } else if (fail) {
                    fail(answer.errMsg);
                }
            });
}

void ByteDanceSdkInstance::ClearRecord() {
    Send("clearRecord");
}

bool ByteDanceSdkInstance::HasCustomerService() {
    return QueryFlag("hasCustomerService");
}

// The failure text is dropped here, since both callbacks take no arguments.
void ByteDanceSdkInstance::OpenCustomerService(Action success, Action fail) {
    Request("openCustomerService", "{}", Either(std::move(success), std::move(fail)));
}

bool ByteDanceSdkInstance::IsSupportShortcut() {
    return QueryFlag("isSupportShortcut");
}

void ByteDanceSdkInstance::CreateShortcut(Action success, Action fail) {
    Request("createShortcut", "{}", Either(std::move(success), std::move(fail)));
}

// Sends the call through the platform and wraps its data in an OrbitApiResponse. The body travels
// as a plain string member of the arguments, so JSON inside it is escaped rather than nested.
void ByteDanceSdkInstance::OrbitApi_User(const std::string& route, const std::string& body,
                                         std::function<void(const OrbitApiResponse&)> response,
                                         TextAction fail) {
    // The platform is given a path with a leading slash: "user/info" becomes "/user/info",
    // "/user/info" stays as it is, and an empty route becomes "/".
    const std::string path = !route.empty() && route.front() == '/' ? route : "/" + route;
    Request("orbitApiUser", nlohmann::json{{"route", path}, {"body", body}}.dump(),
            [response, fail](const MiniGameAnswer& answer) {
                if (!answer.ok) {
                    if (fail)
                        fail(answer.errMsg);
                    return;
                }
                HttpPostSuccessResult result;
                result.Data = answer.data;
                // The answer carries only ok and no HTTP status, so success is presented as 200.
                result.StateCode = 200;
                if (response)
                    response(OrbitApiResponse(std::move(result)));
            });
}

bool ByteDanceSdkInstance::CanShareVideoToRank() {
    return QueryFlag("canShareVideoToRank");
}

// Sorts the answer like ShareRecord: success, then data "cancel", then fail with errMsg.
void ByteDanceSdkInstance::ShareVideoToRank(const std::string& title, const std::string& desc,
                                            const std::string& tag, const std::vector<std::string>& topics,
                                            Action success, TextAction fail, Action cancel) {
    Request("shareVideoToRank",
            nlohmann::json{{"title", title}, {"desc", desc}, {"tag", tag}, {"topics", topics}}.dump(),
            [success, fail, cancel](const MiniGameAnswer& answer) {
                if (answer.ok) {
                    if (success)
                        success();
                } else if (answer.data == "cancel") {
                    if (cancel)
                        cancel();
                } else if (fail) {
                    fail(answer.errMsg);
                }
            });
}

void ByteDanceSdkInstance::RequestVideoLikeRank(const std::string& tag, TextAction success, TextAction fail,
                                                int numOfTop, int rankType, bool showToast) {
    Request(
        "requestVideoLikeRank",
        nlohmann::json{{"tag", tag}, {"numOfTop", numOfTop}, {"rankType", rankType}, {"showToast", showToast}}
            .dump(),
        [success, fail](const MiniGameAnswer& answer) {
            // ok is tested in both branches, so a successful answer without a success callback
            // does not reach the second one as a failure.
            if (answer.ok && success)
                success(answer.data);
            else if (!answer.ok && fail)
                fail(answer.errMsg);
        });
}

// Same answer handling as RequestVideoLikeRank, but the arguments carry no rankType.
void ByteDanceSdkInstance::RequestVideoTimeRank(const std::string& tag, TextAction success, TextAction fail,
                                                int numOfTop, bool showToast) {
    Request("requestVideoTimeRank",
            nlohmann::json{{"tag", tag}, {"numOfTop", numOfTop}, {"showToast", showToast}}.dump(),
            [success, fail](const MiniGameAnswer& answer) {
                if (answer.ok && success)
                    success(answer.data);
                else if (!answer.ok && fail)
                    fail(answer.errMsg);
            });
}

void ByteDanceSdkInstance::NavigateToVideoView(const std::string& videoId, Action success, TextAction fail,
                                               Action complete) {
    Request("navigateToVideoView", nlohmann::json{{"videoId", videoId}}.dump(),
            [success, fail, complete](const MiniGameAnswer& answer) {
                if (answer.ok) {
                    if (success)
                        success();
                } else if (fail) {
                    fail(answer.errMsg);
                }
                // Runs last after either outcome, so a caller can put shared clean-up here. It
                // also runs when no platform is present.
                if (complete)
                    complete();
            });
}

}  // namespace TempoDrive
