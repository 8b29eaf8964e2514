/*
 * Runs web requests against a local HTTP server and files in a temporary directory, and checks
 * results, headers, progress and what is left on disk. A request is configured, sent, and then
 * carried to its end by running frames, since completion is delivered from the frame loop and not
 * from Send. Transfers take real time while the engine clock is simulated, so the tests alternate
 * frames with short sleeps. Success, protocol errors, connection errors, abort and a runtime reset
 * are each covered.
 */
#include "engine/net/WebRequest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SimulatedClock.h"
#include "engine/net/WebRequestManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LocalHttpServer.h"

using Engine::WebRequest;
using Result = Engine::WebRequest::Result;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes unchanged for comparison; a file that cannot be opened reads as an
// empty string.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Builds repeatable binary data: index 0 gives 7, 1 gives 38, and 9 gives 286 & 0xFF = 30. As 31
// is odd, each run of 256 bytes holds every byte value once, zero included, which exposes code
// that treats a body as C text.
std::string Pattern(size_t n) {
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i)
        s[i] = static_cast<char>((i * 31 + 7) & 0xFF);
    return s;
}

class WebRequestTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // mkdtemp writes the generated name over the X characters, so this must be a writable
        // array and not a pointer to a literal.
        char tmpl[] = "/tmp/webrequest-test-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
    }
    void TearDown() override {
        // The base fixture is torn down first, so the directory is still there while that happens.
        EngineFixture::TearDown();
        fs::remove_all(dir);
    }

    // The simulated clock does not move real time: frames are interleaved with short real waits.
    void Wait(const std::shared_ptr<WebRequest>& req) {
        // Gives up after 500 rounds, which is at least 2.5 s of sleeping; timeouts used with it
        // must expire sooner.
        for (int i = 0; i < 500 && !req->isDone(); ++i) {
            Frames(1);
            std::this_thread::sleep_for(5ms);
        }
        ASSERT_TRUE(req->isDone()) << req->url();
    }

    // Directory iteration has no fixed order, so callers compare the result with a list of at most
    // one name.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (auto& e : fs::directory_iterator(dir))
            names.push_back(e.path().filename().string());
        return names;
    }

    TestSupport::LocalHttpServer server;
    fs::path dir;
};

TEST_F(WebRequestTest, GetDeliversStatusHeadersAndBodyOnTheMainThread) {
    server.Get("/hello", [](const auto&, auto& res) {
        res.body = "hello, world";
        // X-Multi is sent twice to check that repeated headers are joined with a comma; the
        // lookups below also use lower case to show that names ignore case.
        res.headers = {{"Date", "Tue, 15 Nov 1994 08:12:31 GMT"}, {"X-Multi", "a"}, {"X-Multi", "b"}};
    });
    auto req = WebRequest::Get(server.url("/hello"));
    int completions = 0;
    std::thread::id completedOn;
    req->SetCompletion([&](WebRequest& r) {
        ++completions;
        completedOn = std::this_thread::get_id();
        EXPECT_TRUE(r.isDone());
    });
    Engine::AsyncOperationPtr op = req->Send();
    // Callers can rely on finishing their own setup after Send before the callback fires, even for
    // a quick reply.
    EXPECT_EQ(completions, 0) << "never inside Send";
    EXPECT_FALSE(req->isDone());
    Wait(req);

    EXPECT_EQ(req->result(), Result::Success);
    EXPECT_EQ(req->responseCode(), 200);
    EXPECT_EQ(req->text(), "hello, world");
    EXPECT_EQ(req->bytes().size(), 12u);
    EXPECT_EQ(req->error(), "");
    EXPECT_EQ(req->GetResponseHeader("date"), "Tue, 15 Nov 1994 08:12:31 GMT");
    EXPECT_EQ(req->GetResponseHeader("x-multi"), "a, b");
    EXPECT_EQ(req->GetResponseHeader("Absent"), "");
    EXPECT_EQ(req->downloadProgress(), 1.0f);
    EXPECT_EQ(completions, 1);
    // Frames run on the test's thread, so an equal id shows that the callback came from the frame
    // loop and not from a worker.
    EXPECT_EQ(completedOn, std::this_thread::get_id());
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(server.requestCount("/hello"), 1);
    // Further frames must not deliver the completion a second time.
    Frames(3);
    EXPECT_EQ(completions, 1);
}

TEST_F(WebRequestTest, HttpErrorsAreProtocolErrorsWithTheirStatus) {
    server.Text("/broken", "server trouble", 500);
    struct Case {
        const char* path;
        long status;
        const char* body;
    };
    // No route is registered for /missing, so the server itself answers 404. In both cases the
    // body stays readable although the request failed.
    for (const Case& c : {Case{"/missing", 404, "Not Found"}, Case{"/broken", 500, "server trouble"}}) {
        SCOPED_TRACE(c.path);
        auto req = WebRequest::Get(server.url(c.path));
        req->Send();
        Wait(req);
        EXPECT_EQ(req->result(), Result::ProtocolError);
        EXPECT_EQ(req->responseCode(), c.status);
        EXPECT_NE(req->error().find(std::to_string(c.status)), std::string::npos) << req->error();
        EXPECT_EQ(req->text(), c.body);
    }
}

TEST_F(WebRequestTest, StalledServerTimesOut) {
    server.Stall("/stall", 30.0);
    auto req = WebRequest::Get(server.url("/stall"));
    // Has to run out well before the stall ends and within the polling limit of Wait.
    req->SetTimeout(1);
    bool completed = false;
    req->SetCompletion([&](WebRequest&) { completed = true; });
    req->Send();
    Wait(req);
    EXPECT_EQ(req->result(), Result::ConnectionError);
    EXPECT_NE(req->error().find("timed out"), std::string::npos) << req->error();
    EXPECT_TRUE(completed);
    EXPECT_TRUE(req->bytes().empty());
}

TEST_F(WebRequestTest, SlowDownloadReportsRisingProgressAcrossFrames) {
    const std::string body = Pattern(16 * 1024);
    server.SlowDownload("/slow", body, 1024, 0.02);
    auto req = WebRequest::Get(server.url("/slow"));
    req->Send();
    std::vector<float> seen;
    // Polls by itself instead of calling Wait, because progress has to be sampled after each
    // frame.
    for (int i = 0; i < 500 && !req->isDone(); ++i) {
        Frames(1);
        // Only changed values are stored, so the strict comparison below also catches progress
        // that falls back.
        if (seen.empty() || req->downloadProgress() != seen.back())
            seen.push_back(req->downloadProgress());
        EXPECT_FLOAT_EQ(req->operation()->progress(), req->downloadProgress());
        std::this_thread::sleep_for(5ms);
    }
    ASSERT_EQ(req->result(), Result::Success);
    EXPECT_EQ(req->text(), body);
    int between = 0;
    for (size_t i = 0; i < seen.size(); ++i) {
        if (i > 0) {
            EXPECT_GT(seen[i], seen[i - 1]);
        }
        // Adds 1 for each sample strictly between start and end; at least three show that progress
        // arrives in steps and does not jump from 0 to 1.
        between += seen[i] > 0.0f && seen[i] < 1.0f;
    }
    EXPECT_GE(between, 3) << "progress seen in only " << seen.size() << " steps";
    EXPECT_EQ(seen.back(), 1.0f);
}

TEST_F(WebRequestTest, PostSendsRawBodyAndHeaders) {
    server.Echo("/echo");
    const std::string body = Pattern(5000);  // binary, past curl's 1 KiB "Expect: 100-continue" threshold
    auto req = WebRequest::Post(server.url("/echo"), body);
    req->SetRequestHeader("Content-Type", "application/json");
    req->SetRequestHeader("X-Token", "first");
    req->SetRequestHeader("x-token", "abc");  // replaces, whatever the case
    // A value with a line break could add a header of its own, so neither X-Bad nor Injected may
    // reach the server.
    req->SetRequestHeader("X-Bad", "a\r\nInjected: yes");
    req->SetTimeout(5);
    req->Send();
    // Sent while the first request is still open, so the two overlap.
    auto bare = WebRequest::Post(server.url("/echo"), "");
    bare->Send();
    Wait(req);
    Wait(bare);

    ASSERT_EQ(req->result(), Result::Success);
    EXPECT_EQ(req->text(), body);
    EXPECT_EQ(req->GetResponseHeader("Content-Type"), "application/json");
    EXPECT_EQ(req->GetResponseHeader("Echo-X-Token"), "abc");
    EXPECT_FALSE(req->HasResponseHeader("Echo-X-Bad"));
    EXPECT_FALSE(req->HasResponseHeader("Echo-Injected"));
    EXPECT_FALSE(req->HasResponseHeader("Echo-Expect"));

    ASSERT_EQ(bare->result(), Result::Success);
    // The two requests may arrive in either order, so the loop tells them apart by whether the
    // body is empty.
    auto received = server.requests("/echo");
    ASSERT_EQ(received.size(), 2u);
    for (auto& r : received) {
        EXPECT_EQ(r.method, "POST");
        if (r.body.empty()) {
            EXPECT_EQ(r.header("Content-Type"), "") << "no made-up form content type";
        } else {
            EXPECT_EQ(r.body, body);
        }
    }
}

TEST_F(WebRequestTest, FileUrlsReadLocalFiles) {
    const std::string bytes = Pattern(3000);
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is requested.
    std::ofstream(dir / "song.mp3", std::ios::binary) << bytes;

    // The directory path starts with a slash, which gives the three slashes of a file URL with an
    // empty host.
    auto present = WebRequest::Get("file://" + (dir / "song.mp3").string());
    auto missing = WebRequest::Get("file://" + (dir / "absent.mp3").string());
    present->Send();
    missing->Send();
    Wait(present);
    Wait(missing);
    EXPECT_EQ(present->result(), Result::Success);
    EXPECT_EQ(std::string(present->bytes().begin(), present->bytes().end()), bytes);
    EXPECT_EQ(missing->result(), Result::ConnectionError);
    EXPECT_FALSE(missing->error().empty());
}

TEST_F(WebRequestTest, DownloadToFileAppearsOnlyWhenComplete) {
    const std::string body = Pattern(40000);
    server.Text("/song", body, 200, "audio/mpeg");
    server.Stall("/stall", 30.0);
    // Sends 10000 of the 40000 bytes announced, which leaves the 30000 named in the expected
    // error.
    server.Truncated("/cut", body.substr(0, 10000), body.size());

    std::string target = (dir / "song.mp3").string();
    // An existing target shows that a finished download replaces the old content instead of adding
    // to it.
    std::ofstream(target) << "old copy";
    auto ok = WebRequest::Get(server.url("/song"));
    ok->SetDownloadFile(target);
    ok->Send();
    Wait(ok);
    ASSERT_EQ(ok->result(), Result::Success);
    EXPECT_EQ(ReadFile(target), body);
    // The body went to the file, so none of it is kept in memory.
    EXPECT_TRUE(ok->bytes().empty());
    EXPECT_EQ(Files(), std::vector<std::string>{"song.mp3"});

    struct Case {
        const char* path;
        bool toFile;
        Result result;
        const char* error;
    };
    // Covers a timeout, a cut transfer with and without a target file, and an error status. The
    // error page of the 404 must not end up as the target file either.
    for (const Case& c :
         {Case{"/stall", true, Result::ConnectionError, "timed out"},
          Case{"/cut", true, Result::ConnectionError, "transfer closed with 30000 bytes remaining"},
          Case{"/cut", false, Result::ConnectionError, "transfer closed with 30000 bytes remaining"},
          Case{"/missing", true, Result::ProtocolError, "404"}}) {
        SCOPED_TRACE(std::string(c.path) + (c.toFile ? " to a file" : " to memory"));
        auto req = WebRequest::Get(server.url(c.path));
        req->SetTimeout(1);
        std::string failed = (dir / "failed.mp3").string();
        if (c.toFile)
            req->SetDownloadFile(failed);
        req->Send();
        Wait(req);
        EXPECT_EQ(req->result(), c.result) << req->error();
        EXPECT_NE(req->error().find(c.error), std::string::npos) << req->error();
        // song.mp3 from the first part is still the sole entry, so neither failed.mp3 nor a
        // working file was left behind.
        EXPECT_EQ(Files(), std::vector<std::string>{"song.mp3"}) << "no partial or temporary file";
    }
}

TEST_F(WebRequestTest, AbortAndRuntimeResetEndRequestsWithoutCompletion) {
    server.Stall("/stall", 30.0);
    server.Text("/after", "still works");
    int completions = 0;
    auto aborted = WebRequest::Get(server.url("/stall"));
    auto dropped = WebRequest::Get(server.url("/stall"));
    for (auto& r : {aborted, dropped}) {
        r->SetCompletion([&](WebRequest&) { ++completions; });
        r->Send();
    }
    // Lets both requests get under way, so that the abort and the reset meet open transfers.
    Frames(3);
    aborted->Abort();
    // Abort takes effect at once, with no frame needed, and skips the completion callback.
    EXPECT_TRUE(aborted->isDone());
    EXPECT_EQ(aborted->error(), "Request aborted");

    // Replacing the runtime ends the request that is still open. The shared pointer held here
    // keeps it readable, so its result can be checked afterwards.
    Engine::Runtime::Reset(std::make_unique<Engine::SimulatedClock>(1.0 / 60.0));
    EXPECT_TRUE(dropped->isDone());
    EXPECT_EQ(dropped->result(), Result::ConnectionError);
    Frames(3);
    // Frames of the new runtime must not deliver callbacks that belong to the old one.
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Engine::WebRequestManager::Instance().activeCount(), 0u);

    // The manager hooks itself into the new runtime on the next Send.
    auto after = WebRequest::Get(server.url("/after"));
    after->Send();
    Wait(after);
    EXPECT_EQ(after->result(), Result::Success);
    EXPECT_EQ(after->text(), "still works");
}

}  // namespace
