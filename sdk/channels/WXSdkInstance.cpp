/*
 * Turns the game's calls into JSON messages for the WeChat platform through the base class's
 * helpers. Send is one-way and carries banners, custom adverts, share style and event tracking.
 * Query returns text at once and serves the club button, device type and screen size. Request
 * serves sharing, HTTP and push items, whose outcome reaches a lambda. That lambda holds copies of
 * the caller's callbacks, because the answer normally comes after the call has returned.
 */
#include "sdk/channels/WXSdkInstance.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "sdk/channels/MiniGamePlatform.h"
#include "sdk/channels/WXGameClubButton.h"
#include "sdk/http/HttpGetRsp.h"
#include "sdk/http/HttpGetSuccessResult.h"
#include "sdk/http/HttpPostRsp.h"
#include "sdk/http/HttpPostSuccessResult.h"
#include "sdk/http/XJson.h"

namespace TempoDrive {

void WXSdkInstance::ShowBanner(const std::string& sceneName) {
    Send("showBanner", nlohmann::json{{"scene", sceneName}}.dump());
}

void WXSdkInstance::ShowCustomAd(int type, float x, float y) {
    Send("showCustomAd", nlohmann::json{{"type", type}, {"x", x}, {"y", y}}.dump());
}

// The message carries type alone, so the position given to ShowCustomAd plays no part in naming
// the advert to hide.
void WXSdkInstance::HideCustomAd(int type) {
    Send("hideCustomAd", nlohmann::json{{"type", type}}.dump());
}

void WXSdkInstance::ShowCustomAdPos(const std::string& name, float pivotX, float pivotY, float x, float y) {
    Send("showCustomAdPos",
         nlohmann::json{{"name", name}, {"pivotX", pivotX}, {"pivotY", pivotY}, {"x", x}, {"y", y}}.dump());
}

void WXSdkInstance::HideCustomAdPos(const std::string& name) {
    Send("hideCustomAdPos", nlohmann::json{{"name", name}}.dump());
}

void WXSdkInstance::ShareApp(const std::string& title, const std::string& imageUrl,
                             const std::string& imageUrlId, BoolAction result) {
    // Only the outcome is passed on; the error text is dropped. Without a platform, result(false)
    // runs before ShareApp returns.
    Request("shareApp",
            nlohmann::json{{"title", title}, {"imageUrl", imageUrl}, {"imageUrlId", imageUrlId}}.dump(),
            [result](const MiniGameAnswer& answer) {
                if (result)
                    result(answer.ok);
            });
}

void WXSdkInstance::SetShareStyle(const std::string& title, const std::string& imageUrl,
                                  const std::string& imageUrlId) {
    Send("setShareStyle",
         nlohmann::json{{"title", title}, {"imageUrl", imageUrl}, {"imageUrlId", imageUrlId}}.dump());
}

std::shared_ptr<GameClubButton> WXSdkInstance::CreateGameClubButton(float left, float top, float width,
                                                                    float height,
                                                                    const std::string& imageUrl) {
    const std::string id =
        Query("createGameClubButton",
              nlohmann::json{
                  {"left", left}, {"top", top}, {"width", width}, {"height", height}, {"imageUrl", imageUrl}}
                  .dump());
    // The id is also empty when there is no platform. The base button does nothing, so the caller
    // gets a usable object instead of null.
    if (id.empty())
        return std::make_shared<GameClubButton>();
    // The lambda captures nothing and looks the platform up at each message; if there is none by
    // then, the message is dropped.
    return std::make_shared<WXGameClubButton>(id, [](const std::string& api, const std::string& args) {
        // The button may outlive this instance: it talks to the platform directly.
        if (IMiniGamePlatform* platform = MiniGamePlatform::current())
            platform->Send(api, args);
    });
}

void WXSdkInstance::UmaTrackEvent(const std::string& eventId) {
    Send("umaTrackEvent", nlohmann::json{{"eventId", eventId}}.dump());
}

void WXSdkInstance::UmaTrackEvent(const std::string& eventId, const KVItems& values) {
    // ordered_json keeps the order of values, where plain json would sort by key. Starting from
    // object() makes empty values go out as {} rather than null.
    nlohmann::ordered_json data = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values)
        data[key] = KVItems::ToText(value);
    Send("umaTrackEvent", nlohmann::ordered_json{{"eventId", eventId}, {"data", data}}.dump());
}

// At most one of success and fail runs, and an empty callback is skipped.
void WXSdkInstance::HttpGet(const std::string& url, std::function<void(const HttpGetSuccessResult&)> success,
                            TextAction fail, const Header& header, int timeOutSeconds) {
    Request("httpGet", nlohmann::json{{"url", url}, {"header", header}, {"timeOut", timeOutSeconds}}.dump(),
            [success, fail](const MiniGameAnswer& answer) {
                HttpGetRsp rsp;
                std::string error;
                // A failed answer is not parsed, thanks to the short-circuit. The fail text
                // follows the layer that failed: answer.errMsg when the request failed, error when
                // its data is not a readable HttpGetRsp.
                if (!answer.ok || !XJson::TryFromJson(answer.data, rsp, error)) {
                    if (fail)
                        fail(answer.ok ? error : answer.errMsg);
                    return;
                }
                // The platform may answer properly and still report that the HTTP call failed;
                // that reason sits inside the reply.
                if (!rsp.success) {
                    if (fail)
                        fail(rsp.errResult.errMsg);
                    return;
                }
                HttpGetSuccessResult result;
                result.Data = rsp.successResult.data;
                for (const auto& [name, value] : rsp.successResult.header)
                    result.Header[name] = value;
                // The status code is handed over unchecked: a reply with success true and code 404
                // still reaches success, so the caller must look at StatusCode.
                result.StatusCode = rsp.successResult.statusCode;
                if (success)
                    success(result);
            });
}

void WXSdkInstance::HttpPost(const std::string& url, const std::string& postData,
                             std::function<void(const HttpPostSuccessResult&)> success, TextAction fail,
                             const Header& header, int timeOutSeconds) {
    // Follows the same steps as HttpGet, but these records spell their members succesResult and
    // StateCode, so the two bodies are not interchangeable. postData travels as a JSON string, so
    // a body of {"a":1} is escaped inside the message, not nested as an object.
    Request("httpPost",
            nlohmann::json{{"url", url}, {"data", postData}, {"header", header}, {"timeOut", timeOutSeconds}}
                .dump(),
            [success, fail](const MiniGameAnswer& answer) {
                HttpPostRsp rsp;
                std::string error;
                if (!answer.ok || !XJson::TryFromJson(answer.data, rsp, error)) {
                    if (fail)
                        fail(answer.ok ? error : answer.errMsg);
                    return;
                }
                if (!rsp.success) {
                    if (fail)
                        fail(rsp.errResult.errMsg);
                    return;
                }
                HttpPostSuccessResult result;
                result.Data = rsp.succesResult.data;
                for (const auto& [name, value] : rsp.succesResult.header)
                    result.Header[name] = value;
                result.StateCode = rsp.succesResult.statusCode;
                if (success)
                    success(result);
            });
}

void WXSdkInstance::MPush_ReqItems(const std::string& planId, int count, TextAction success,
                                   TextAction fail) {
    Request("mpushReqItems", nlohmann::json{{"planId", planId}, {"count", count}}.dump(),
            [success, fail](const MiniGameAnswer& answer) {
                if (answer.ok && success)
                    success(answer.data);
                else if (!answer.ok && fail)
                    fail(answer.errMsg);
            });
}

void WXSdkInstance::MPush_ClickItem(const std::string& content, TextAction success, TextAction fail) {
    Request("mpushClickItem", nlohmann::json{{"content", content}}.dump(),
            [success, fail](const MiniGameAnswer& answer) {
                // Same rule as in MPush_ReqItems: an ok answer without a success callback must not
                // reach fail.
                if (answer.ok && success)
                    success(answer.data);
                else if (!answer.ok && fail)
                    fail(answer.errMsg);
            });
}

DeviceType WXSdkInstance::GetDeviceType() {
    const std::string type = Query("getDeviceType");
    // Text that matches no DeviceType, such as a kind added by the platform later, becomes
    // UnKnown.
    return Engine::EnumTable<DeviceType>::Parse(type).value_or(DeviceType::UnKnown);
}

glm::vec2 WXSdkInstance::GetMiniGameScreenSize() {
    // With exceptions turned off, unreadable text yields a discarded value, which is not an object
    // and so ends at the zero size below.
    nlohmann::json size = nlohmann::json::parse(Query("getScreenSize"), nullptr, false);
    // is_object comes first because value() throws on other kinds. A missing member reads as null
    // and fails is_number. So {"width":375,"height":667} gives (375, 667), while {"width":375}
    // gives (0, 0), never half a size.
    if (size.is_object() && size.value("width", nlohmann::json()).is_number() &&
        size.value("height", nlohmann::json()).is_number())
        return {size["width"].get<float>(), size["height"].get<float>()};
    return {0.0f, 0.0f};
}

}  // namespace TempoDrive
