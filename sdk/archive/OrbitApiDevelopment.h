#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace TempoDrive {

class OrbitApiResponse;

// The maker's user API for runs without a device: a development login with the configured user name and
// password (OrbitApiSettings), then user API calls with the token it gave. Requests go through the
// facade's HttpPost; answers arrive on the main thread.
//
//   OrbitApiDevelopment api;
//   api.OrbitApi_User("user/profile", R"({"field":1})", [](const OrbitApiResponse& r) { ... },
//                     [](const std::string& error) { ... });
//
// Log lines: "<color=#26b2f3>[Orbit API] 请求:..." for a request, "<color=#50d67c>[Orbit API] 响应成功:..."
// and "<color=#e84033>[Orbit API] 响应失败：..." for its answer, each closed by "</color>"; "登录成功:",
// "登录失败 state code:{0}" and "登录失败 " for the login. The user token, the password and every
// "user_token" / "password" member are shown as "***" in all of them.
class OrbitApiDevelopment {
public:
    using Response = std::function<void(const OrbitApiResponse&)>;
    using Fail = std::function<void(const std::string&)>;

    static constexpr int kChannelId = 20;
    static constexpr const char* kLoginRoute = "/login/platform_login";
    // Where a user name made for this device is kept between runs.
    static constexpr const char* kUserNamePreferenceKey = "NimbusKit_OrbitDevUserName";
    static constexpr int kTimeOutSeconds = 60;

    OrbitApiDevelopment();
    ~OrbitApiDevelopment();
    OrbitApiDevelopment(const OrbitApiDevelopment&) = delete;
    OrbitApiDevelopment& operator=(const OrbitApiDevelopment&) = delete;

    // Logs in; calls made meanwhile wait for it.
    void Login(std::function<void()> success, Fail fail);
    // Logs in first when no token is held. A route without a leading "/" gets one. body is the JSON text
    // of the call's "data" ("" sends {}); a body that is not JSON fails at once.
    void OrbitApi_User(const std::string& route, const std::string& body, Response response, Fail fail);

    bool HasToken() const;
    int64_t userId() const;
    int64_t accountId() const;
    const std::string& openId() const;

    // The configured user name, else the one kept for this device, else a new one:
    // "test_dev_" + device id + "_" + the UTC time as yyyyMMddHHmmssss (kept from then on).
    static std::string DevelopmentUserName();

private:
    struct State;
    std::shared_ptr<State> m_state;
};

}  // namespace TempoDrive
