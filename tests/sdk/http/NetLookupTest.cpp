/*
 * Checks how NetLookup finds the time, the IP and the area, with a local server in place of the
 * real services. A predicate given at construction picks the route. Inland reads IP|seconds from
 * one endpoint and passes the IP on to the area service; sea reads the Date header of a list of
 * sites and answers IP and area from fixed values. Results come through callbacks, so the helpers
 * run frames until one has fired. The endpoint addresses are a shared override, set before each
 * case and cleared after it.
 */
#include "BuildPaths.h"
#include "sdk/http/NetLookup.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "engine/assets/AssetStore.h"
#include "sdk/http/HttpEndpoints.h"
#include "sdk/http/XHttpClient.h"
#include "tests/support/GameFixture.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace std::chrono_literals;
using TempoDrive::AppChannel;
using TempoDrive::AreaData;
using TempoDrive::ChannelName;
using TempoDrive::HttpEndpoints;
using TempoDrive::NetLookup;

class NetLookupTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        HttpEndpoints endpoints;
        endpoints.infoEndpoint = server.url("/info");
        endpoints.timeSites = {server.url("/site1"), server.url("/site2"), server.url("/site3"),
                               server.url("/site4")};
        endpoints.ipLookup = server.url("/area");
        HttpEndpoints::SetOverride(endpoints);
    }
    // Clearing matters because the override is static: left in place, it would point later tests
    // at a server that is gone. The steps run in the opposite order to SetUp.
    void TearDown() override {
        HttpEndpoints::ClearOverride();
        GameFixture::TearDown();
    }

    // Answers are delivered by frames, but the server needs real time, so each round runs one
    // frame and then sleeps 2 ms. The limit keeps a callback that never comes from hanging the
    // test. done is asked once more at the end, as the last round may have brought the answer.
    bool Pump(const std::function<bool()>& done, std::chrono::milliseconds limit = 8000ms) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (!done() && std::chrono::steady_clock::now() < until) {
            Frames(1);
            std::this_thread::sleep_for(2ms);
        }
        return done();
    }

    // Holds whichever callback fired. Optionals keep an empty answer apart from no answer at all.
    template <class T>
    struct Outcome {
        std::optional<T> ok;
        std::optional<std::string> error;
        bool done() const { return ok || error; }
    };

    // Turns the callbacks into a return value. They write into the local out by reference, which
    // is why the wait comes before the return.
    Outcome<int64_t> Ntp(NetLookup& net) {
        Outcome<int64_t> out;
        net.GetNTP([&](int64_t s) { out.ok = s; }, [&](const std::string& e) { out.error = e; });
        EXPECT_TRUE(Pump([&] { return out.done(); }));
        return out;
    }
    // Waits as Ntp does. If the answer comes from the cache inside the call, Pump returns without
    // running a frame.
    Outcome<std::string> Ip(NetLookup& net) {
        Outcome<std::string> out;
        net.GetIp([&](const std::string& s) { out.ok = s; }, [&](const std::string& e) { out.error = e; });
        EXPECT_TRUE(Pump([&] { return out.done(); }));
        return out;
    }
    Outcome<AreaData> Area(NetLookup& net) {
        Outcome<AreaData> out;
        net.GetArea([&](const AreaData& a) { out.ok = a; }, [&](const std::string& e) { out.error = e; });
        EXPECT_TRUE(Pump([&] { return out.done(); }));
        return out;
    }

    // Sets up a site whose only useful part is its Date header. The date is captured by value
    // because the handler runs after this function has returned.
    void DateSite(const std::string& path, const std::string& date) {
        server.Get(path, [date](const auto&, auto& res) {
            res.body = "<html></html>";
            res.headers = {{"Date", date}};
        });
    }

    TestSupport::LocalHttpServer server;
    // No request function is passed here; the stalled-site case is the one that brings its own.
    // The lambda answers whether the overseas route applies.
    NetLookup inland{nullptr, [] { return false; }};
    NetLookup sea{nullptr, [] { return true; }};
};

TEST_F(NetLookupTest, IsSeaAppForGoogleIOSOverseasAndTheOverseasHuaweiSubChannel) {
    struct Case {
        AppChannel channel;
        ChannelName sub;
        bool sea;
    };
    // HuaWei_Sea makes an app overseas only together with Comet: under WeChat the same sub-channel
    // gives false.
    for (const Case& c : {Case{AppChannel::Google, ChannelName::Unknown, true},
                          Case{AppChannel::IOSOverseas, ChannelName::Unknown, true},
                          Case{AppChannel::Comet, ChannelName::HuaWei_Sea, true},
                          Case{AppChannel::Comet, ChannelName::Huawei, false},
                          Case{AppChannel::Comet, ChannelName::Unknown, false},
                          Case{AppChannel::IOSInland, ChannelName::Unknown, false},
                          Case{AppChannel::WeChat, ChannelName::HuaWei_Sea, false},
                          Case{AppChannel::Test, ChannelName::Unknown, false}})
        EXPECT_EQ(NetLookup::IsSeaApp(c.channel, c.sub), c.sea) << static_cast<int>(c.channel);
}

TEST_F(NetLookupTest, InlandTimeComesFromTheInformationEndpointAndCachesTheIp) {
    server.Text("/info", "203.0.113.7|1700000123.875\n");
    auto time = Ntp(inland);
    ASSERT_TRUE(time.ok) << time.error.value_or("");
    // The fraction is cut off and not rounded: 1700000123.875 gives 1700000123. The line break at
    // the end of the answer does not disturb the reading.
    EXPECT_EQ(*time.ok, 1700000123);
    EXPECT_TRUE(inland.hasCacheIp());
    EXPECT_EQ(inland.ip(), "203.0.113.7");

    // A second look-up of the IP answers from the cache, at once and without a request.
    std::optional<std::string> ip;
    inland.GetIp([&](const std::string& s) { ip = s; }, [](const std::string&) {});
    EXPECT_EQ(ip, "203.0.113.7");
    // The one request is the one the time look-up made.
    EXPECT_EQ(server.requestCount("/info"), 1);
}

TEST_F(NetLookupTest, InlandAnswersOfTheWrongFormFailWithAClearTextAndCacheNothing) {
    for (const std::string body : {"", "203.0.113.7", "203.0.113.7|", "|1700000000", "203.0.113.7|soon",
                                   "<html>busy</html>", "203.0.113.7|-5", "203.0.113.7|1e400"}) {
        // All rounds share one look-up object, so an IP cached by one round would also show in
        // those after it.
        server.Text("/info", body);
        TestSupport::LogCapture log;
        auto time = Ntp(inland);
        EXPECT_FALSE(time.ok) << body;
        ASSERT_TRUE(time.error) << body;
        EXPECT_NE(time.error->find("时间应答格式错误"), std::string::npos) << *time.error;
        EXPECT_TRUE(log.Contains("时间查询失败")) << body;
        EXPECT_FALSE(inland.hasCacheIp()) << body;
    }
}

TEST_F(NetLookupTest, InlandHttpErrorsPassTheRequestsErrorText) {
    server.Text("/info", "down", 503);
    auto time = Ntp(inland);
    ASSERT_TRUE(time.error);
    EXPECT_NE(time.error->find("503"), std::string::npos) << *time.error;
    // The failed time look-up left no IP in the cache, so this one has to go to the endpoint as
    // well and meets the same status.
    auto ip = Ip(inland);
    ASSERT_TRUE(ip.error);
    EXPECT_NE(ip.error->find("503"), std::string::npos) << *ip.error;
}

TEST_F(NetLookupTest, SeaTimeIsTheDateHeaderOfTheFirstSiteThatAnswers) {
    // A good status without a Date header counts as a failed attempt, and the look-up moves on to
    // site2. That site3 sees no request shows that the sites are asked one after another, not all
    // at once.
    server.Text("/site1", "no date header here");
    DateSite("/site2", "Tue, 14 Nov 2023 22:13:20 GMT");
    auto time = Ntp(sea);
    ASSERT_TRUE(time.ok) << time.error.value_or("");
    EXPECT_EQ(*time.ok, 1700000000);
    EXPECT_EQ(server.requestCount("/site1"), 1);
    EXPECT_EQ(server.requestCount("/site3"), 0);
}

TEST_F(NetLookupTest, SeaTimeFailsWithTheLastAttemptsTextWhenEverySiteFails) {
    // Each site fails in its own way: an unreadable date, a 404, a 500, and no Date at all. The
    // caller gets only the text of the last one, while the unreadable date is found in the log.
    DateSite("/site1", "yesterday at noon");
    server.Text("/site2", "gone", 404);
    server.Text("/site3", "down", 500);
    server.Text("/site4", "no date");
    TestSupport::LogCapture log;
    auto time = Ntp(sea);
    ASSERT_TRUE(time.error);
    // The comparison is exact, and the two spaces belong to the text.
    EXPECT_EQ(*time.error, "header no  key:Date");
    EXPECT_TRUE(log.Contains("Date 无法解析：yesterday at noon"));
    for (const char* site : {"/site1", "/site2", "/site3", "/site4"})
        EXPECT_EQ(server.requestCount(site), 1) << site;

    // The last site now fails at the HTTP level: that text is the one passed on.
    server.Text("/site4", "down", 502);
    time = Ntp(sea);
    ASSERT_TRUE(time.error);
    EXPECT_NE(time.error->find("502"), std::string::npos) << *time.error;
}

TEST_F(NetLookupTest, AStalledSiteTimesOutAndTheNextOneAnswers) {
    // The facade's HttpGet may shorten the time-out; here a client with 1 second instead of 60.
    auto* client = TempoDrive::XHttpClient::CreateInstance();
    int askedTimeOut = 0;
    NetLookup impatient(
        [&](const std::string& url, auto success, auto fail, const TempoDrive::HttpRequestHeaders& header,
            int timeOut) {
            // The time-out NetLookup asks for is noted for the check at the end, but the client
            // gets 1 second. The 3-second stall of site1 is therefore given up early, and the
            // look-up goes on to site2.
            askedTimeOut = timeOut;
            client->Get(url, std::move(success), std::move(fail), header, 1);
        },
        [] { return true; });
    server.Stall("/site1", 3.0);
    DateSite("/site2", "Thu, 01 Jan 1970 00:01:40 GMT");
    auto time = Ntp(impatient);
    ASSERT_TRUE(time.ok) << time.error.value_or("");
    // One minute and 40 seconds after the epoch is 100.
    EXPECT_EQ(*time.ok, 100);
    EXPECT_EQ(askedTimeOut, NetLookup::kTimeOutSeconds);
}

TEST_F(NetLookupTest, SeaIpAndAreaAnswerAtOnceWithoutARequest) {
    // No frame runs between the call and the check, so the callback has to fire inside the call.
    std::optional<std::string> ip;
    sea.GetIp([&](const std::string& s) { ip = s; }, [](const std::string&) {});
    EXPECT_EQ(ip, "127.0.0.1");
    std::optional<AreaData> area;
    sea.GetArea([&](const AreaData& a) { area = a; }, [](const std::string&) {});
    ASSERT_TRUE(area);
    // The built-in record looks like a good answer of the service, with code 200 and success,
    // while a field such as city stays empty.
    EXPECT_EQ(area->country, "海外");
    EXPECT_EQ(area->ip, "127.0.0.1");
    EXPECT_EQ(area->code, 200);
    EXPECT_EQ(area->desc, "success");
    EXPECT_EQ(area->city, "");
    EXPECT_EQ(server.requestCount("/info") + server.requestCount("/area"), 0);
}

TEST_F(NetLookupTest, InlandAreaLooksUpTheIpThenAsksTheLookupServiceWithIt) {
    server.Text("/info", "198.51.100.20|1700000000");
    // The handler writes the ip it was asked for into its answer, so the check on area.ip shows
    // that the address from /info went out in the query. The code arrives as the text "200" and
    // net as null; they must become the number 200 and an empty text.
    server.Get("/area", [](const auto& req, auto& res) {
        res.body =
            R"({"country":"中国","short_name":"CN","province":"浙江","city":"杭州","area":"","isp":"电信",)"
            R"("net":null,"ip":")" +
            req.param("ip") + R"(","code":"200","desc":"success"})";
    });
    auto area = Area(inland);
    ASSERT_TRUE(area.ok) << area.error.value_or("");
    EXPECT_EQ(area.ok->country, "中国");
    EXPECT_EQ(area.ok->city, "杭州");
    EXPECT_EQ(area.ok->ip, "198.51.100.20");
    EXPECT_EQ(area.ok->code, 200);
    EXPECT_EQ(area.ok->net, "");
    // The IP found on the way to the area is kept in the look-up.
    EXPECT_EQ(inland.ip(), "198.51.100.20");
}

TEST_F(NetLookupTest, AnIpFromTheNetworkOnlyEverBecomesTheQueryValue) {
    // The part before the bar holds & and #, which have a meaning of their own in an address. Put
    // in unencoded, it would add an admin parameter and end the query at the #; encoded, it comes
    // back whole as the value of ip.
    server.Text("/info", "1.2.3.4&admin=1#x|1700000000");
    // Here code is a number, where the case above sends it as text, and the other fields are
    // absent. Both forms have to be accepted.
    server.Get("/area", [](const auto& req, auto& res) { res.body = R"({"code":200})"; });
    auto area = Area(inland);
    ASSERT_TRUE(area.ok) << area.error.value_or("");
    auto asked = server.requests("/area");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].param("ip"), "1.2.3.4&admin=1#x");
    EXPECT_EQ(asked[0].param("admin"), "");
}

TEST_F(NetLookupTest, AreaAnswersThatAreNotAnAreaRecordFailWithALogLine) {
    server.Text("/info", "198.51.100.20|1700000000");
    // The rows go from no JSON at all to an array, a code that is no number, and a city that is
    // not text. Each has to end in the error callback, not in a half-filled record.
    for (const std::string body : {"", "not json", "[1,2]", R"({"code":"two hundred"})", R"({"city":7})"}) {
        server.Text("/area", body);
        TestSupport::LogCapture log;
        auto area = Area(inland);
        EXPECT_FALSE(area.ok) << body;
        ASSERT_TRUE(area.error) << body;
        EXPECT_FALSE(area.error->empty());
        EXPECT_TRUE(log.Contains("地区查询失败")) << body;
    }
}

TEST_F(NetLookupTest, TheShippedAddressesAreReadFromTheBuiltInResource) {
    // An override would hide the shipped addresses, so it has to go before Current is called.
    HttpEndpoints::ClearOverride();
    const std::string previousRoot = Engine::AssetStore::builtInRoot();
    // The root is shared state, so it points at the source assets only while Current reads them
    // and is put back before the checks.
    Engine::AssetStore::SetBuiltInRoot(TEMPODRIVE_SOURCE_ASSETS);
    const HttpEndpoints shipped = HttpEndpoints::Current();
    Engine::AssetStore::SetBuiltInRoot(previousRoot);
    EXPECT_EQ(shipped.timeSites.size(), 4u);
    // rfind from position 0 can match only at the very start, which makes this a prefix test.
    EXPECT_EQ(shipped.infoEndpoint.rfind("https://", 0), 0u);
    EXPECT_EQ(shipped.ipLookup.rfind("https://", 0), 0u);
    for (const auto& site : shipped.timeSites)
        EXPECT_EQ(site.rfind("https://", 0), 0u) << site;
}

TEST_F(NetLookupTest, MalformedAddressSettingsAreRefusedWithTheReason) {
    for (const std::string text : {"", "[]", R"({"timeSites":"https://one"})", R"({"infoEndpoint":5})"}) {
        HttpEndpoints out;
        // Preset to show that a refused text changes nothing. In the last row infoEndpoint itself
        // has the wrong type, and the old value must still stay.
        out.infoEndpoint = "kept";
        std::string error;
        EXPECT_FALSE(HttpEndpoints::Parse(text, out, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_EQ(out.infoEndpoint, "kept");
    }
}

TEST_F(NetLookupTest, WithoutAddressesTheLookupsFailWithAClearText) {
    // An override with empty addresses still counts as an override, so the shipped addresses do
    // not step in. The look-ups must then report the lack of an address through the error
    // callback.
    HttpEndpoints::SetOverride({});
    auto time = Ntp(inland);
    ASSERT_TRUE(time.error);
    EXPECT_EQ(*time.error, "未配置时间服务地址");
    auto seaTime = Ntp(sea);
    ASSERT_TRUE(seaTime.error);
    auto ip = Ip(inland);
    ASSERT_TRUE(ip.error);
    EXPECT_EQ(*ip.error, "未配置 IP 查询地址");
}

}  // namespace
