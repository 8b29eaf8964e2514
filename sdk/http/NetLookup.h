#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/facade/AppChannel.h"
#include "sdk/facade/ChannelName.h"
#include "sdk/http/AreaData.h"
#include "sdk/http/HttpGetSuccessResult.h"
#include "sdk/http/HttpHeaders.h"

namespace TempoDrive {

// The facade's network look-ups: trusted time (GetNTP), public IP (GetIp) and country (GetArea), with the
// cached IP address. Addresses come from HttpEndpoints; every GET goes through the `httpGet` given at
// construction (the facade's HttpGet, which a channel may serve itself) with a 60-second time-out.
// Answers arrive on the main thread; a cached or fixed answer comes at once, inside the call.
//
//   NetLookup net(httpGet, [] { return NetLookup::IsSeaApp(AppConfig::CHANNEL(), sdk->GetChannelName()); });
//   net.GetNTP([](int64_t seconds) { ... }, [](const std::string& error) { ... });
//
// Answers that are not of the expected form fail with a clear text (also logged as a warning); nothing
// throws towards the caller. The actions may outlive this object: they keep what they need.
class NetLookup {
public:
    using HttpGetFn = std::function<void(
        const std::string& url, std::function<void(const HttpGetSuccessResult&)> success,
        std::function<void(const std::string&)> fail, const HttpRequestHeaders& header, int timeOutSeconds)>;
    using TimeAction = std::function<void(int64_t)>;
    using TextAction = std::function<void(const std::string&)>;
    using AreaAction = std::function<void(const AreaData&)>;

    static constexpr int kTimeOutSeconds = 60;
    static constexpr const char* kMissingDate = "header no  key:Date";  // two blanks, as sent

    // True for Google and IOSOverseas, and for Comet with the sub-channel HuaWei_Sea.
    static bool IsSeaApp(AppChannel channel, ChannelName subChannel);

    // An empty `httpGet` uses an XHttpClient of its own (made on first use, kept across scene loads).
    NetLookup(HttpGetFn httpGet, std::function<bool()> isSeaApp);
    NetLookup(const NetLookup&) = delete;
    NetLookup& operator=(const NetLookup&) = delete;

    // Whole seconds since 1970-01-01 UTC: from the maker's information endpoint ("ip|seconds"; the IP is
    // cached), or for a sea app from the "Date" header of the first public site that answers. On failure
    // the next address is tried; when none is left, `fail` gets the last failure text.
    void GetNTP(TimeAction success, TextAction fail);
    // The cached address at once; "127.0.0.1" at once for a sea app; otherwise the text before the first
    // "|" of the information endpoint's answer, then cached.
    void GetIp(TextAction success, TextAction fail);
    // Sea app: at once {country "海外", ip "127.0.0.1", code 200, desc "success"}. Otherwise GetIp, then
    // the IP-lookup service with "?ip=" + the address, its body read as AreaData.
    void GetArea(AreaAction success, TextAction fail);

    bool hasCacheIp() const;
    const std::string& ip() const;
    // Forgets the cached IP address.
    void ClearCacheIp();

private:
    struct State;
    // Asks urls[next], then the following ones while answers fail.
    static void TryTime(std::shared_ptr<State> state, bool sea,
                        std::shared_ptr<const std::vector<std::string>> urls, size_t next,
                        std::string lastError, TimeAction success, TextAction fail);

    std::shared_ptr<State> m_state;
};

}  // namespace TempoDrive
