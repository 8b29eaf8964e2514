/*
 * Looks up server time, public IP and country by HTTP GET, with callbacks that share one State.
 * GetNTP builds a list of addresses for TryTime, which starts itself again at the next index
 * whenever an answer fails. GetArea builds on GetIp and puts the address it yields into a second
 * request. Outside the sea case, a good time answer fills the same IP cache that GetIp consults
 * first, so a time look-up can spare a later IP request.
 */
#include "sdk/http/NetLookup.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "sdk/http/HttpDate.h"
#include "sdk/http/HttpEndpoints.h"
#include "sdk/http/XHttpClient.h"
#include "sdk/http/XJson.h"

namespace TempoDrive {

// Held by shared_ptr apart from NetLookup, so an answer that arrives after the NetLookup is gone
// still has a cache to write to.
struct NetLookup::State {
    HttpGetFn httpGet;
    std::function<bool()> isSeaApp;
    // Set and cleared together with _ip; GetIp goes by this flag, not by whether the text is
    // empty.
    bool _hasCacheIp = false;
    std::string _ip;
    Engine::Ref<XHttpClient> client;  // only when no httpGet was given

    // Asked afresh on each look-up; an empty function counts as not a sea app.
    bool SeaApp() const { return isSeaApp && isSeaApp(); }

    void Get(const std::string& url, std::function<void(const HttpGetSuccessResult&)> success,
             TextAction fail) {
        if (httpGet) {
            httpGet(url, std::move(success), std::move(fail), {}, kTimeOutSeconds);
            return;
        }
        // Tested on every call, so a client is created again whenever the Ref is no longer valid.
        if (!client.valid())
            client = XHttpClient::CreateInstance();
        client->Get(url, std::move(success), std::move(fail), {}, kTimeOutSeconds);
    }
};

namespace {

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Blank text must leave here, because substr would throw when given npos as its start.
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    // Both positions are inclusive, hence the + 1: " ab " has first 1 and last 2, so two
    // characters are kept.
    return text.substr(first, last - first + 1);
}

// Enough of an answer to recognise it in a log line without flooding the log with a whole web page.
std::string Excerpt(const std::string& body) {
    constexpr size_t kMax = 120;
    return body.size() <= kMax ? body : body.substr(0, kMax) + "…";
}

// The IP address before the first "|" of an information answer; false when there is none.
bool ReadIp(const std::string& body, std::string& ip) {
    const std::string text = Trim(body);
    const auto bar = text.find('|');
    if (bar == std::string::npos)
        return false;
    std::string before = Trim(text.substr(0, bar));
    // An answer such as "|1700000000" has a bar but no address and is refused; ip is assigned only
    // on success.
    if (before.empty())
        return false;
    ip = std::move(before);
    return true;
}

// "ip|seconds": the seconds truncated to a whole number.
bool ReadInfoTime(const std::string& body, std::string& ip, int64_t& seconds) {
    const std::string text = Trim(body);
    const auto bar = text.find('|');
    // ip is already filled if the number turns out bad, so callers should pass a local and use it
    // only when this returns true.
    if (bar == std::string::npos || !ReadIp(text, ip))
        return false;
    const auto end = text.find('|', bar + 1);
    const std::string number =
        Trim(text.substr(bar + 1, end == std::string::npos ? std::string::npos : end - bar - 1));
    // strtod on empty text stops where it started, which is also the end, so the check below would
    // accept it as 0 seconds.
    if (number.empty())
        return false;
    // strtod sets errno on a range error but never resets it, so an old ERANGE would otherwise
    // refuse a good number.
    errno = 0;
    char* stop = nullptr;
    const double value = std::strtod(number.c_str(), &stop);
    // stop must reach the end, which refuses "12x"; strtod also accepts "inf" and "nan", which
    // isfinite refuses. The upper limit lies just below 2^63, so the cast to int64_t cannot
    // overflow.
    if (stop != number.c_str() + number.size() || errno == ERANGE || !std::isfinite(value) || value < 0 ||
        value >= 9.2e18)
        return false;
    seconds = static_cast<int64_t>(value);
    return true;
}

std::string QueryEscape(const std::string& text) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    // Read as unsigned char because isalnum is undefined for negative values and the shift must
    // give a table index of 0 to 15.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == ':') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            // High half first, then low: a blank, 0x20, becomes "%20".
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    return out;
}

}  // namespace

bool NetLookup::IsSeaApp(AppChannel channel, ChannelName subChannel) {
    switch (channel) {
        case AppChannel::Google:
        case AppChannel::IOSOverseas:
            return true;
        case AppChannel::Comet:
            return subChannel == ChannelName::HuaWei_Sea;
        default:
            return false;
    }
}

NetLookup::NetLookup(HttpGetFn httpGet, std::function<bool()> isSeaApp) : m_state(std::make_shared<State>()) {
    m_state->httpGet = std::move(httpGet);
    m_state->isSeaApp = std::move(isSeaApp);
}

bool NetLookup::hasCacheIp() const {
    return m_state->_hasCacheIp;
}

// The reference points into the shared state, so a later answer or ClearCacheIp changes the text
// behind it; copy it to keep it.
const std::string& NetLookup::ip() const {
    return m_state->_ip;
}

// A request already under way fills the cache again when its answer arrives.
void NetLookup::ClearCacheIp() {
    m_state->_hasCacheIp = false;
    m_state->_ip.clear();
}

void NetLookup::TryTime(std::shared_ptr<State> state, bool sea,
                        std::shared_ptr<const std::vector<std::string>> urls, size_t index,
                        std::string lastError, TimeAction success, TextAction fail) {
    // With two addresses that both fail, the calls run with index 0, 1 and 2; the last one ends
    // here with the second address's error.
    if (index >= urls->size()) {
        if (fail)
            fail(lastError);
        return;
    }
    const std::string url = (*urls)[index];
    // Both callbacks below hold a copy, since an unreadable answer must move on just like a failed
    // request.
    auto next = [state, sea, urls, index, success, fail](const std::string& error) {
        TryTime(state, sea, urls, index + 1, error, success, fail);
    };
    state->Get(
        url,
        [state, sea, url, next, success](const HttpGetSuccessResult& answer) {
            int64_t seconds = 0;
            if (sea) {
                auto it = answer.Header.find("Date");
                if (it == answer.Header.end()) {
                    Engine::Log::Warning("时间查询失败：" + url + " " + NetLookup::kMissingDate);
                    next(NetLookup::kMissingDate);
                    return;
                }
                if (!HttpDate::Parse(it->second, seconds)) {
                    const std::string error = "Date 无法解析：" + it->second;
                    Engine::Log::Warning("时间查询失败：" + url + " " + error);
                    next(error);
                    return;
                }
            } else {
                std::string ip;
                if (!ReadInfoTime(answer.Data, ip, seconds)) {
                    const std::string error = "时间应答格式错误：" + Excerpt(answer.Data);
                    Engine::Log::Warning("时间查询失败：" + url + " " + error);
                    next(error);
                    return;
                }
                // Cached only once the whole answer has been read, so a malformed time leaves an
                // earlier address in place.
                state->_hasCacheIp = true;
                state->_ip = ip;
            }
            if (success)
                success(seconds);
        },
        [url, next](const std::string& error) {
            Engine::Log::Warning("时间查询失败：" + url + " " + error);
            next(error);
        });
}

void NetLookup::GetNTP(TimeAction success, TextAction fail) {
    // Decided once and passed along, so all attempts of this look-up read their answers the same
    // way.
    const bool sea = m_state->SeaApp();
    const HttpEndpoints endpoints = HttpEndpoints::Current();
    auto urls = std::make_shared<std::vector<std::string>>();
    if (sea)
        *urls = endpoints.timeSites;
    else if (!endpoints.infoEndpoint.empty())
        urls->push_back(endpoints.infoEndpoint);
    // Without this check TryTime would report failure with an empty text and log nothing.
    if (urls->empty()) {
        const std::string error = "未配置时间服务地址";
        Engine::Log::Error(error);
        if (fail)
            fail(error);
        return;
    }
    TryTime(m_state, sea, urls, 0, {}, std::move(success), std::move(fail));
}

void NetLookup::GetIp(TextAction success, TextAction fail) {
    auto state = m_state;
    // Tested before SeaApp, so a cached address wins even for a sea app.
    if (state->_hasCacheIp) {
        if (success)
            success(state->_ip);
        return;
    }
    if (state->SeaApp()) {
        // The fixed address is not cached; hasCacheIp stays as it was.
        if (success)
            success("127.0.0.1");
        return;
    }
    const std::string url = HttpEndpoints::Current().infoEndpoint;
    if (url.empty()) {
        const std::string error = "未配置 IP 查询地址";
        Engine::Log::Error(error);
        if (fail)
            fail(error);
        return;
    }
    state->Get(
        url,
        [state, url, success, fail](const HttpGetSuccessResult& answer) {
            std::string ip;
            if (!ReadIp(answer.Data, ip)) {
                const std::string error = "IP 应答格式错误：" + Excerpt(answer.Data);
                Engine::Log::Warning("IP 查询失败：" + url + " " + error);
                if (fail)
                    fail(error);
                return;
            }
            // Stored before success runs, so the callback already sees the cached address.
            state->_hasCacheIp = true;
            state->_ip = ip;
            if (success)
                success(ip);
        },
        [url, fail](const std::string& error) {
            Engine::Log::Warning("IP 查询失败：" + url + " " + error);
            if (fail)
                fail(error);
        });
}

void NetLookup::GetArea(AreaAction success, TextAction fail) {
    auto state = m_state;
    if (state->SeaApp()) {
        AreaData area;
        area.country = "海外";
        area.ip = "127.0.0.1";
        area.code = 200;
        area.desc = "success";
        if (success)
            success(area);
        return;
    }
    GetIp(
        [state, success, fail](const std::string& ip) {
            // Read when the address arrives, not when GetArea was called.
            const std::string base = HttpEndpoints::Current().ipLookup;
            if (base.empty()) {
                const std::string error = "未配置地区查询地址";
                Engine::Log::Error(error);
                if (fail)
                    fail(error);
                return;
            }
            // The address came from the network: escaped, so it can only ever be the query's value.
            const std::string url =
                base + (base.find('?') == std::string::npos ? "?ip=" : "&ip=") + QueryEscape(ip);
            state->Get(
                url,
                [url, success, fail](const HttpGetSuccessResult& answer) {
                    AreaData area;
                    std::string error;
                    if (!XJson::TryFromJson(answer.Data, area, error)) {
                        Engine::Log::Warning("地区查询失败：" + url + " " + error);
                        if (fail)
                            fail(error);
                        return;
                    }
                    if (success)
                        success(area);
                },
                [url, fail](const std::string& error) {
                    Engine::Log::Warning("地区查询失败：" + url + " " + error);
                    if (fail)
                        fail(error);
                });
        },
        fail);
}

}  // namespace TempoDrive
