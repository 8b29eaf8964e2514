/*
 * Runs the engine's HTTP client against a local server and checks what reaches its two callbacks.
 * A request starts in Get or Post, is carried on as frames run, and ends in success or fail after
 * the call has returned. The Get helper depends on this and runs frames until one of the two has
 * fired. The client sits on a game object, so disabling or destroying it also decides what becomes
 * of its requests.
 */
#include "sdk/http/XHttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/net/WebRequestManager.h"
#include "tests/support/GameFixture.h"
#include "tests/support/LocalHttpServer.h"

namespace {

using namespace std::chrono_literals;
using TempoDrive::HttpGetSuccessResult;
using TempoDrive::HttpPostSuccessResult;
using TempoDrive::XHttpClient;

class XHttpClientTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Comes after the base SetUp, since the client is created as an object inside the engine.
        client = XHttpClient::CreateInstance();
    }

    // The simulated clock does not move real time: frames are interleaved with short real waits.
    bool Pump(const std::function<bool()>& done, std::chrono::milliseconds limit = 8000ms) {
        // The limit of 8 seconds leaves ample room for the longest stall used below, which is 3
        // seconds.
        const auto until = std::chrono::steady_clock::now() + limit;
        while (!done() && std::chrono::steady_clock::now() < until) {
            Frames(1);
            std::this_thread::sleep_for(2ms);
        }
        return done();
    }

    struct GetOutcome {
        std::optional<HttpGetSuccessResult> ok;
        std::optional<std::string> error;
        bool done() const { return ok || error; }
    };

    // Sends one request and waits for its outcome, checking on the way that nothing was answered
    // inside the call. With the default timeOut of 0 the request has no limit of its own, so only
    // Pump ends a wait that brings nothing.
    GetOutcome Get(const std::string& url, int timeOut = 0,
                   const TempoDrive::HttpRequestHeaders& header = {}) {
        GetOutcome outcome;
        client->Get(
            url, [&](const HttpGetSuccessResult& r) { outcome.ok = r; },
            [&](const std::string& e) { outcome.error = e; }, header, timeOut);
        EXPECT_FALSE(outcome.done()) << "answered inside the call";
        EXPECT_TRUE(Pump([&] { return outcome.done(); })) << url;
        return outcome;
    }

    TestSupport::LocalHttpServer server;
    XHttpClient* client = nullptr;
};

TEST_F(XHttpClientTest, CreateInstanceMakesAPersistentObjectNamedXHttpClient) {
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->gameObject()->name(), "XHttpClient");
    EXPECT_EQ(client->gameObject()->scene(), Engine::Runtime::Instance().scenes().persistentScene());
}

TEST_F(XHttpClientTest, GetDeliversBodyHeadersAndStatusAndSendsTheGivenHeaders) {
    server.Get("/info", [](const auto& req, auto& res) {
        // The body is built from the request's header, so it shows that X-Client really went out.
        res.body = "body for " + req.header("X-Client");
        res.headers = {{"Date", "Tue, 15 Nov 1994 08:12:31 GMT"}};
    });
    auto outcome = Get(server.url("/info"), 5, {{"X-Client", "tempo"}});
    ASSERT_TRUE(outcome.ok) << outcome.error.value_or("");
    EXPECT_EQ(outcome.ok->Data, "body for tempo");
    EXPECT_EQ(outcome.ok->StatusCode, 200);
    // Sent as Date and looked up as date: header names are found whatever their case.
    EXPECT_EQ(outcome.ok->Header.at("date"), "Tue, 15 Nov 1994 08:12:31 GMT");
}

TEST_F(XHttpClientTest, PostSendsTheTextAsItsUtf8BytesWithTheGivenHeaders) {
    server.Echo("/echo");
    // Letters of more than one byte would bring out a wrong encoding or a length counted in
    // characters. The echo has to match byte for byte.
    const std::string body = "{\"名\":\"歌曲\",\"n\":1}";
    std::optional<HttpPostSuccessResult> ok;
    std::optional<std::string> error;
    client->Post(
        server.url("/echo"), body, [&](const HttpPostSuccessResult& r) { ok = r; },
        [&](const std::string& e) { error = e; }, {{"Content-Type", "application/json"}, {"X-Trace", "7"}},
        5);
    ASSERT_TRUE(Pump([&] { return ok || error; }));
    ASSERT_TRUE(ok) << *error;
    EXPECT_EQ(ok->Data, body);
    EXPECT_EQ(ok->StateCode, 200);
    EXPECT_EQ(ok->Header.at("Echo-X-Trace"), "7");
    ASSERT_EQ(server.requests("/echo").size(), 1u);
    EXPECT_EQ(server.requests("/echo")[0].header("Content-Type"), "application/json");
}

TEST_F(XHttpClientTest, ErrorStatusesReachFailWithTheStatusLine) {
    struct Case {
        int status;
        std::string expected;
    };
    // The server does answer these requests, and with a body, yet such a status must go to fail,
    // with its number in the text.
    for (const Case& c : {Case{404, "404"}, Case{500, "500"}, Case{503, "503"}}) {
        const std::string path = "/status" + std::to_string(c.status);
        server.Text(path, "nope", c.status);
        auto outcome = Get(server.url(path));
        EXPECT_FALSE(outcome.ok) << c.status;
        ASSERT_TRUE(outcome.error) << c.status;
        EXPECT_NE(outcome.error->find(c.expected), std::string::npos) << *outcome.error;
    }
}

TEST_F(XHttpClientTest, AStalledServerFailsAtTheTimeOutAndATimeOutOfZeroWaits) {
    // A stall of 3 seconds against a limit of 1 must end in fail.
    server.Stall("/stall", 3.0, "late");
    auto timedOut = Get(server.url("/stall"), 1);
    ASSERT_TRUE(timedOut.error);
    EXPECT_NE(timedOut.error->find("timed out"), std::string::npos) << *timedOut.error;

    // The 1.2 seconds are longer than the limit used above, so the earlier limit may not carry
    // over. A 0 taken as a real limit would fail at once.
    server.Stall("/slow", 1.2, "late but fine");
    auto patient = Get(server.url("/slow"), 0);
    ASSERT_TRUE(patient.ok) << patient.error.value_or("");
    EXPECT_EQ(patient.ok->Data, "late but fine");
}

TEST_F(XHttpClientTest, AnUnreachableHostFails) {
    int port = 0;
    {
        // This server lives only inside the block. Once it is gone, its port is one where nothing
        // listens, and the test needs no fixed port number.
        TestSupport::LocalHttpServer closed;
        port = closed.port();
    }
    auto outcome = Get("http://127.0.0.1:" + std::to_string(port) + "/gone", 2);
    ASSERT_TRUE(outcome.error);
    EXPECT_FALSE(outcome.error->empty());
}

TEST_F(XHttpClientTest, SeveralRequestsInFlightEachGetTheirOwnAnswer) {
    // The first request is the slower one, so the answer to /b can arrive while /a is still open.
    // Mixed-up callbacks would swap the two letters.
    server.Stall("/a", 0.3, "A");
    server.Text("/b", "B");
    std::string a, b;
    client->Get(server.url("/a"), [&](const HttpGetSuccessResult& r) { a = r.Data; }, {});
    client->Get(server.url("/b"), [&](const HttpGetSuccessResult& r) { b = r.Data; }, {});
    ASSERT_TRUE(Pump([&] { return !a.empty() && !b.empty(); }));
    EXPECT_EQ(a, "A");
    EXPECT_EQ(b, "B");
}

TEST_F(XHttpClientTest, DestroyingTheClientMidFlightAbortsTheRequestAndRunsNeitherAction) {
    server.Stall("/stall", 3.0);
    int calls = 0;
    client->Get(
        server.url("/stall"), [&](const HttpGetSuccessResult&) { ++calls; },
        [&](const std::string&) { ++calls; });
    // Two frames let the request get under way before its owner is destroyed. The 30 frames
    // afterwards give a late callback the chance to show up.
    Frames(2);
    Engine::Runtime::Instance().Destroy(client->gameObject());
    Frames(30);
    EXPECT_EQ(calls, 0);
    // Silent callbacks alone would not prove the abort: the request could still be running
    // unnoticed.
    EXPECT_EQ(Engine::WebRequestManager::Instance().activeCount(), 0u) << "the request was not disposed of";
}

TEST_F(XHttpClientTest, ADisabledClientRefusesInALaterFrameWithAClearText) {
    // A disabled client still answers, through fail and in a later frame, so the caller meets the
    // same timing as with a real request. The count of 0 at the end shows that nothing was sent.
    client->setEnabled(false);
    std::optional<std::string> error;
    client->Get(
        server.url("/x"), [](const HttpGetSuccessResult&) {}, [&](const std::string& e) { error = e; });
    EXPECT_FALSE(error) << "answered inside the call";
    Frames(2);
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("XHttpClient 未启用"), std::string::npos);
    EXPECT_EQ(server.requestCount("/x"), 0);
}

}  // namespace
