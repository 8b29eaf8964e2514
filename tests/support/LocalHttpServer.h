#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace TestSupport {

// A real HTTP server on 127.0.0.1 for tests that stand in for remote hosts (song downloads, the cloud
// archive, time and area look-ups, slow or broken answers). It listens on a free port from construction
// until destruction, serving from a background thread pool; handlers run on those threads.
//
//   TestSupport::LocalHttpServer server;
//   server.Get("/time", [](const auto& req, auto& res) { res.body = "1.2.3.4|1700000000"; });
//   server.Text("/song.mp3", bytes, 200, "audio/mpeg");
//   server.Stall("/slow", 5.0);                   // answers only after 5 s (or at shutdown)
//   server.SlowDownload("/big", body, 1024, 0.02); // 1 KiB pieces, 20 ms apart, with Content-Length
//   server.Truncated("/cut", body, body.size() + 100);
//   auto url = server.url("/time");                // "http://127.0.0.1:<port>/time"
//   ...
//   EXPECT_EQ(server.requestCount("/time"), 1);
//
// Routes match the path exactly (the query string is not part of it; read it from Request::params) and
// may be added or replaced at any time. Unknown paths answer 404. Connections are closed after each
// answer so that the destructor never waits for idle keep-alive connections; a stalled or slow answer
// is cut short by the destructor, so tests do not hang.
class LocalHttpServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::string body;
        std::multimap<std::string, std::string> headers;  // names as received
        std::multimap<std::string, std::string> params;   // query parameters, decoded
        // Case-insensitive; "" when absent.
        std::string header(const std::string& name) const;
        std::string param(const std::string& name) const;
    };

    struct Response {
        int status = 200;
        std::string body;
        std::string contentType = "text/plain";
        std::vector<std::pair<std::string, std::string>> headers;
        // Waits this long (cut short at shutdown) before answering: stalls and client time-outs.
        double delaySeconds = 0.0;
        // When > 0 the body goes out in pieces of this size, each after chunkDelaySeconds (slow downloads).
        size_t chunkSize = 0;
        double chunkDelaySeconds = 0.0;
        // Transfer-Encoding: chunked (no Content-Length, so the client cannot know the total size).
        bool chunkedEncoding = false;
        // When larger than the body: announced as Content-Length, then the connection is dropped after the
        // body, so the client receives a truncated answer.
        size_t declaredLength = 0;
    };

    using Handler = std::function<void(const Request&, Response&)>;

    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    void Get(const std::string& path, Handler handler);
    void Post(const std::string& path, Handler handler);

    // Canned GET answers.
    void Text(const std::string& path, std::string body, int status = 200,
              std::string contentType = "text/plain");
    void Stall(const std::string& path, double seconds, std::string body = "late");
    void SlowDownload(const std::string& path, std::string body, size_t chunkSize, double chunkDelaySeconds,
                      bool chunkedEncoding = false);
    void Truncated(const std::string& path, std::string body, size_t declaredLength);
    // A POST that answers with its own body, content type and the request headers as "Echo-<name>" headers.
    void Echo(const std::string& path);

    int port() const;
    std::string url(const std::string& path) const;  // path starts with "/"

    // Requests received per path (all methods), counted when they arrive, before the handler runs.
    int requestCount(const std::string& path) const;
    // Every request received on the path, oldest first.
    std::vector<Request> requests(const std::string& path) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace TestSupport
