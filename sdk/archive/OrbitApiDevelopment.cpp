/*
 * Logs in with the development account over HTTP and sends user API calls that carry the resulting
 * token and ids. A call made without a token is handed to Login and issued again once the login
 * succeeds. Login callers share one request: they queue in the state object, and whichever way the
 * request ends, the queue is emptied. JSON passes through a redacting copy before it is logged,
 * while the request itself is sent unmasked.
 */
#include "sdk/archive/OrbitApiDevelopment.h"

#include <ctime>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/PreferenceStore.h"
#include "sdk/archive/OrbitApiSettings.h"
#include "sdk/archive/OrbitHttpStatus.h"
#include "sdk/facade/NimbusSdk.h"
#include "sdk/facade/SdkDeviceInfo.h"
#include "sdk/http/Extension.h"
#include "sdk/http/HttpPostSuccessResult.h"
#include "sdk/http/OrbitApiResponse.h"
#include "sdk/http/XJson.h"

namespace TempoDrive {

namespace {

using Json = XJson::Json;

constexpr const char* kRequestColor = "<color=#26b2f3>[Orbit API] ";
constexpr const char* kSuccessColor = "<color=#50d67c>[Orbit API] ";
constexpr const char* kFailColor = "<color=#e84033>[Orbit API] ";
constexpr const char* kColorEnd = "</color>";

// Writes compact JSON; invalid UTF-8 is replaced rather than thrown on, so a user-supplied name
// cannot make the call throw here.
std::string Dump(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool IsSecretMember(const std::string& name) {
    return name == "user_token" || name == "password" || name == "token";
}

// A copy for the log: every credential member shows as "***".
Json Redacted(const Json& json) {
    // Recurses through objects and arrays, and replaces a credential member whole, whatever its
    // type. {"data": {"token": "x", "level": 3}} becomes {"data": {"token": "***", "level": 3}}.
    if (json.is_object()) {
        Json out = Json::object();
        for (const auto& [name, value] : json.items())
            out[name] = IsSecretMember(name) ? Json("***") : Redacted(value);
        return out;
    }
    if (json.is_array()) {
        Json out = Json::array();
        for (const Json& value : json)
            out.push_back(Redacted(value));
        return out;
    }
    return json;
}

// An answer body for the log: redacted when it is JSON, as it is otherwise (the log masks the token).
std::string RedactedText(const std::string& text) {
    // Parsing with exceptions off yields a discarded value for text that is not JSON, such as a
    // plain network error.
    Json parsed = Json::parse(text, nullptr, false);
    return parsed.is_discarded() ? text : Dump(Redacted(parsed));
}

// Tells the log both the member names and the value itself, so the value is also known where it
// appears outside JSON.
void RegisterSecrets(const std::string& value) {
    Engine::Log::AddSecretField("user_token");
    Engine::Log::AddSecretField("password");
    Engine::Log::AddSecret(value);
}

}  // namespace

// Session data held through a shared pointer, so that the login's HTTP callbacks can hold a weak
// one and notice when the owner is gone.
struct OrbitApiDevelopment::State {
    std::string userToken;
    int64_t userId = 0;
    int64_t accountId = 0;
    std::string openId;
    bool loggingIn = false;
    // Success and failure actions of the Login callers, in call order, until the running login
    // ends.
    std::vector<std::pair<std::function<void()>, Fail>> waiting;
};

OrbitApiDevelopment::OrbitApiDevelopment() : m_state(std::make_shared<State>()) {}

OrbitApiDevelopment::~OrbitApiDevelopment() = default;

bool OrbitApiDevelopment::HasToken() const {
    return !m_state->userToken.empty();
}
int64_t OrbitApiDevelopment::userId() const {
    return m_state->userId;
}
int64_t OrbitApiDevelopment::accountId() const {
    return m_state->accountId;
}
const std::string& OrbitApiDevelopment::openId() const {
    return m_state->openId;
}

std::string OrbitApiDevelopment::DevelopmentUserName() {
    const OrbitApiSettings settings = OrbitApiSettings::Current();
    if (!settings.developmentUserName.empty())
        return settings.developmentUserName;
    Engine::PreferenceStore& store = Engine::PreferenceStore::Instance();
    std::string name = store.GetString(kUserNamePreferenceKey);
    if (!name.empty())
        return name;
    const std::time_t seconds = static_cast<std::time_t>(Engine::Time::unixMillis() / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    // Four year digits and six two-digit fields make 16 characters plus the terminator, well
    // within the buffer.
    char stamp[32];
    // yyyyMMddHHmmssss: the seconds appear twice.
    std::strftime(stamp, sizeof stamp, "%Y%m%d%H%M%S%S", &utc);
    name = "test_dev_" + SdkDeviceInfo::deviceUniqueIdentifier() + "_" + stamp;
    // Stored at once, so later logins on this device use the same account name.
    store.SetString(kUserNamePreferenceKey, name);
    store.Save();
    return name;
}

void OrbitApiDevelopment::Login(std::function<void()> success, Fail fail) {
    // Queued before the check below, so a caller arriving during a login is answered by the one
    // already running.
    m_state->waiting.emplace_back(std::move(success), std::move(fail));
    if (m_state->loggingIn)
        return;
    m_state->loggingIn = true;

    const OrbitApiSettings settings = OrbitApiSettings::Current();
    // Registered before the request is built, ahead of any log line this login can cause.
    if (!settings.developmentPassword.empty())
        RegisterSecrets(settings.developmentPassword);
    const Json request{
        {"channel_id", kChannelId},
        {"data",
         {{"plug", 1},
          {"info", {{"username", DevelopmentUserName()}, {"password", settings.developmentPassword}}}}}};

    std::weak_ptr<State> weak = m_state;
    // Ends the login for every caller waiting on it.
    auto finish = [weak](bool ok, const std::string& error) {
        auto state = weak.lock();
        if (!state)
            return;
        state->loggingIn = false;
        // The queue is detached and loggingIn cleared before any action runs. An action may thus
        // call Login again and start a new request without disturbing this loop.
        auto waiting = std::move(state->waiting);
        state->waiting.clear();
        for (auto& [onOk, onFail] : waiting) {
            if (ok && onOk)
                onOk();
            else if (!ok && onFail)
                onFail(error);
        }
    };

    NimbusSdk::Instance()->HttpPost(
        settings.userApiEndpoint + kLoginRoute, Dump(request),
        [weak, finish](const HttpPostSuccessResult& result) {
            // If the state is gone, the answer is dropped and no waiting action runs.
            auto state = weak.lock();
            if (!state)
                return;
            if (result.StateCode != 200) {
                const std::string text = "登录失败 state code:" + std::to_string(result.StateCode);
                Engine::Log::Error(text);
                finish(false, text);
                return;
            }
            try {
                const Json root = XJson::Parse(result.Data);
                if (!root.is_object() || root.value("ret", std::string()) != "ok")
                    throw XJsonError("ret 不是 ok");
                // at() throws when a member is absent, which sends an incomplete answer to the
                // catch below as a failed login.
                const Json& data = root.at("data");
                const Json& user = data.at("user");
                const std::string token = user.at("user_token").get<std::string>();
                // An empty token would leave HasToken false, and the calls waiting for it would
                // log in again and again.
                if (token.empty())
                    throw XJsonError("user_token 为空");
                // Must come before the success line below, which logs the answer holding this
                // token.
                RegisterSecrets(token);
                state->userToken = token;
                state->userId = Extension::ToXLong(user.at("user_id"));
                // The contains check has to come first, because operator[] on a const JSON object
                // requires the key to exist. An absent or null account_id gives 0.
                state->accountId = data.contains("account_id") && !data["account_id"].is_null()
                                       ? Extension::ToXLong(data["account_id"])
                                       : 0;
                state->openId = data.value("open_id", std::string());
            } catch (const std::exception& e) {
                const std::string text =
                    std::string("登录失败 ") + e.what() + " " + RedactedText(result.Data);
                Engine::Log::Error(text);
                finish(false, text);
                return;
            }
            Engine::Log::Info("登录成功:" + RedactedText(result.Data));
            finish(true, std::string());
        },
        [finish](const std::string& error) {
            std::string text;
            // When the failure text yields an HTTP status, it is reported in the same form as a
            // non-200 answer, for example "登录失败 state code:500".
            if (auto status = OrbitHttpStatus::FromFailure(error))
                text = "登录失败 state code:" + std::to_string(*status);
            else
                text = "登录失败 " + error;
            Engine::Log::Error(text);
            finish(false, text);
        },
        {{"Content-Type", "application/json"}}, kTimeOutSeconds);
}

void OrbitApiDevelopment::OrbitApi_User(const std::string& route, const std::string& body, Response response,
                                        Fail fail) {
    Json data = Json::object();
    // The body is checked before the login, so malformed text costs no request. An empty body
    // leaves the {} set above.
    if (!body.empty()) {
        data = Json::parse(body, nullptr, false);
        if (data.is_discarded()) {
            const std::string text = "请求数据不是 JSON：" + route;
            Engine::Log::Error(std::string(kFailColor) + "响应失败：" + text + kColorEnd);
            if (fail)
                fail(text);
            return;
        }
    }
    if (!HasToken()) {
        std::weak_ptr<State> weak = m_state;
        // The original arguments are captured and the whole call is repeated, since the request
        // needs the token and ids that the login stores. A failed login goes straight to this
        // call's fail action.
        Login(
            [this, weak, route, body, response, fail] {
                if (weak.lock())
                    OrbitApi_User(route, body, response, fail);
            },
            fail);
        return;
    }

    // "user/profile" and "/user/profile" both give "/user/profile"; an empty route gives "/".
    const std::string path = !route.empty() && route.front() == '/' ? route : "/" + route;
    const std::string url = OrbitApiSettings::Current().userApiEndpoint + path;
    const Json request{{"channel_id", kChannelId},
                       {"user_id", m_state->userId},
                       {"user_token", m_state->userToken},
                       {"account_id", m_state->accountId},
                       {"data", data}};
    Engine::Log::Info(std::string(kRequestColor) + "请求:" + url + " " + Dump(Redacted(request)) + kColorEnd);
    // These callbacks capture copies of the url and action, not this object, so the answer is
    // delivered even if the object is gone. The status code is not examined here; the response
    // action receives the result wrapped in OrbitApiResponse.
    NimbusSdk::Instance()->HttpPost(
        url, Dump(request),
        [url, response](const HttpPostSuccessResult& result) {
            Engine::Log::Info(std::string(kSuccessColor) + "响应成功:" + url + " " +
                              RedactedText(result.Data) + kColorEnd);
            if (response)
                response(OrbitApiResponse(result));
        },
        [url, fail](const std::string& error) {
            Engine::Log::Error(std::string(kFailColor) + "响应失败：" + url + " " + RedactedText(error) +
                               kColorEnd);
            if (fail)
                fail(error);
        },
        {{"Content-Type", "application/json"}}, kTimeOutSeconds);
}

}  // namespace TempoDrive
