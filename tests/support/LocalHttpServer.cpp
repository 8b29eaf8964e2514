// The packaged library is built with these; its Request and Response layouts depend on them.
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#ifndef CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#endif
#ifndef CPPHTTPLIB_BROTLI_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#endif

#include "tests/support/LocalHttpServer.h"

#include <httplib.h>
#include <strings.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace TestSupport {

// State shared by the test's thread and the server's threads. The mutex guards stopping, routes
// and received; port is written before the listening thread starts. Serve passes a request to its
// Handler and then turns the filled Response into one of httplib's ways of sending a body.
struct LocalHttpServer::Impl {
    httplib::Server server;
    std::thread thread;
    int port = -1;

    mutable std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    std::map<std::string, std::map<std::string, Handler>> routes;  // method -> path -> handler
    std::map<std::string, std::vector<Request>> received;

    // Sleeps unless the server is shutting down; false when it is.
    bool Sleep(double seconds) {
        // wait_for returns the predicate's value, true once stopping is set, hence the negation.
        // The predicate also sends a spurious wake-up back to sleep and makes a call after the
        // shutdown began return false at once.
        std::unique_lock lock(mutex);
        return !wake.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return stopping; });
    }

    void Route(const std::string& method, const std::string& path, Handler handler) {
        std::lock_guard lock(mutex);
        routes[method][path] = std::move(handler);
    }

    // Runs on a server thread for each request. The order of the cases below decides which setting
    // wins: the delay comes first, then a declaredLength above the body's size, which overrides
    // chunkSize and chunkedEncoding, then the plain answer, and last the answer in pieces.
    void Serve(const httplib::Request& in, httplib::Response& out) {
        Request req;
        req.method = in.method;
        req.path = in.path;
        req.body = in.body;
        req.headers.insert(in.headers.begin(), in.headers.end());
        req.params.insert(in.params.begin(), in.params.end());

        // The handler is copied under the lock but called without it. It can therefore use
        // requestCount() or add routes without a deadlock, and replacing its route meanwhile does
        // not destroy the copy that is running.
        Handler handler;
        {
            std::lock_guard lock(mutex);
            // Recorded before the route is looked up, so requests answered with 404 count too.
            received[req.path].push_back(req);
            auto m = routes.find(req.method);
            if (m != routes.end()) {
                auto h = m->second.find(req.path);
                if (h != m->second.end())
                    handler = h->second;
            }
        }
        Response res;
        if (handler) {
            handler(req, res);
        } else {
            res.status = 404;
            res.body = "Not Found";
        }

        if (res.delaySeconds > 0.0 && !Sleep(res.delaySeconds)) {
            // Shut down while stalling: drop the connection without an answer.
            out.set_content_provider(1, "text/plain",
                                     [](size_t, size_t, httplib::DataSink&) { return false; });
            return;
        }
        out.status = res.status;
        for (auto& [name, value] : res.headers)
            out.set_header(name, value);

        // The content providers run after Serve has returned, so they share ownership of the body
        // instead of referring to the local res.
        auto body = std::make_shared<std::string>(std::move(res.body));
        // With 900 bytes of body and 1000 declared, the first call writes 900 from offset 0. The
        // next comes with offset 900 and returns false, which cuts the connection 100 bytes short.
        if (res.declaredLength > body->size()) {
            out.set_content_provider(res.declaredLength, res.contentType,
                                     [body](size_t offset, size_t, httplib::DataSink& sink) {
                                         if (offset >= body->size())
                                             return false;  // short of the announced length: cut
                                         sink.write(body->data() + offset, body->size() - offset);
                                         return true;
                                     });
            return;
        }
        if (res.chunkSize == 0 && !res.chunkedEncoding) {
            out.set_content(*body, res.contentType);
            return;
        }
        // A chunked answer without a chunkSize goes out as one piece.
        size_t piece = res.chunkSize > 0 ? res.chunkSize : std::max<size_t>(body->size(), 1);
        double delay = res.chunkDelaySeconds;
        auto next = [this, body, piece, delay](size_t offset, httplib::DataSink& sink) {
            // The wait comes before each piece, the first included. A shutdown ends it and cuts
            // the answer off.
            if (delay > 0.0 && !Sleep(delay))
                return false;
            // The last piece is what remains: 2500 bytes in pieces of 1024 go out as 1024, 1024
            // and 452.
            size_t n = std::min(piece, body->size() - offset);
            return sink.write(body->data() + offset, n);
        };
        if (res.chunkedEncoding) {
            out.set_chunked_content_provider(res.contentType,
                                             [body, next](size_t offset, httplib::DataSink& sink) {
                                                 // Chunked encoding announces no length, so the end
                                                 // has to be reported with done().
                                                 if (offset >= body->size()) {
                                                     sink.done();
                                                     return true;
                                                 }
                                                 return next(offset, sink);
                                             });
        } else {
            // Here the announced length ends the transfer, so next needs no end check of its own.
            out.set_content_provider(
                body->size(), res.contentType,
                [next](size_t offset, size_t, httplib::DataSink& sink) { return next(offset, sink); });
        }
    }
};

std::string LocalHttpServer::Request::header(const std::string& name) const {
    // The map orders names with regard to case, so find() would miss "content-type" when asked for
    // "Content-Type"; hence the scan.
    for (auto& [k, v] : headers)
        if (strcasecmp(k.c_str(), name.c_str()) == 0)
            return v;
    return {};
}

std::string LocalHttpServer::Request::param(const std::string& name) const {
    // Unlike header(), this needs the exact name. An absent parameter and an empty one both give
    // "", and for a repeated one find() may return any of its values.
    auto it = params.find(name);
    return it == params.end() ? std::string() : it->second;
}

LocalHttpServer::LocalHttpServer() : m_impl(std::make_unique<Impl>()) {
    Impl& d = *m_impl;
    // One request per connection: idle keep-alive connections would hold up the shutdown.
    d.server.set_keep_alive_max_count(1);
    d.server.set_read_timeout(5);
    d.server.set_write_timeout(5);
    // One catch-all handler per method leaves the routing to Serve. Unknown paths get recorded
    // that way, and routes can change while the server runs.
    httplib::Server::Handler serve = [&d](const httplib::Request& req, httplib::Response& res) {
        d.Serve(req, res);
    };
    d.server.Get(".*", serve);
    d.server.Post(".*", serve);
    d.server.Put(".*", serve);
    d.server.Patch(".*", serve);
    d.server.Delete(".*", serve);
    d.server.Options(".*", serve);

    // Binding before the thread starts makes port() and url() usable once the constructor returns.
    // A failure must also throw before then, as a constructor that throws gets no destructor call
    // to join the thread.
    d.port = d.server.bind_to_any_port("127.0.0.1");
    if (d.port <= 0)
        throw std::runtime_error("LocalHttpServer: cannot bind a port on 127.0.0.1");
    d.thread = std::thread([&d] { d.server.listen_after_bind(); });
    // The socket already listens; waiting for the accept loop keeps stop() from racing its start.
    for (int i = 0; i < 5000 && !d.server.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// The flag and the wake-up come before stop() and join(), so that stalled and slow answers end
// early instead of holding up the join for their full delay. After the join the listening thread
// no longer uses Impl.
LocalHttpServer::~LocalHttpServer() {
    Impl& d = *m_impl;
    {
        // Setting the flag under the lock keeps a thread that has just checked it in Sleep from
        // missing the wake-up.
        std::lock_guard lock(d.mutex);
        d.stopping = true;
    }
    d.wake.notify_all();
    d.server.stop();
    if (d.thread.joinable())
        d.thread.join();
}

void LocalHttpServer::Get(const std::string& path, Handler handler) {
    m_impl->Route("GET", path, std::move(handler));
}

void LocalHttpServer::Post(const std::string& path, Handler handler) {
    m_impl->Route("POST", path, std::move(handler));
}

void LocalHttpServer::Text(const std::string& path, std::string body, int status, std::string contentType) {
    Get(path, [body = std::move(body), status, contentType = std::move(contentType)](const Request&,
                                                                                     Response& res) {
        res.status = status;
        res.body = body;
        res.contentType = contentType;
    });
}

void LocalHttpServer::Stall(const std::string& path, double seconds, std::string body) {
    Get(path, [seconds, body = std::move(body)](const Request&, Response& res) {
        res.delaySeconds = seconds;
        res.body = body;
    });
}

void LocalHttpServer::SlowDownload(const std::string& path, std::string body, size_t chunkSize,
                                   double chunkDelaySeconds, bool chunkedEncoding) {
    // The handler outlives this call, so everything is captured by value, and each request gets
    // its own copy of the body.
    Get(path, [=, body = std::move(body)](const Request&, Response& res) {
        res.body = body;
        res.contentType = "application/octet-stream";
        res.chunkSize = chunkSize;
        res.chunkDelaySeconds = chunkDelaySeconds;
        res.chunkedEncoding = chunkedEncoding;
    });
}

// The length must exceed the body's size; an equal or smaller one fails the test in Serve and
// gives a complete answer.
void LocalHttpServer::Truncated(const std::string& path, std::string body, size_t declaredLength) {
    Get(path, [=, body = std::move(body)](const Request&, Response& res) {
        res.body = body;
        res.contentType = "application/octet-stream";
        res.declaredLength = declaredLength;
    });
}

void LocalHttpServer::Echo(const std::string& path) {
    Post(path, [](const Request& req, Response& res) {
        res.body = req.body;
        std::string type = req.header("Content-Type");
        res.contentType = type.empty() ? "application/octet-stream" : type;
        // The prefix keeps echoed names such as Content-Length apart from the answer's own
        // headers.
        for (auto& [name, value] : req.headers)
            res.headers.emplace_back("Echo-" + name, value);
    });
}

int LocalHttpServer::port() const {
    return m_impl->port;
}

std::string LocalHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_impl->port) + path;
}

int LocalHttpServer::requestCount(const std::string& path) const {
    std::lock_guard lock(m_impl->mutex);
    auto it = m_impl->received.find(path);
    return it == m_impl->received.end() ? 0 : static_cast<int>(it->second.size());
}

std::vector<LocalHttpServer::Request> LocalHttpServer::requests(const std::string& path) const {
    // Server threads may be appending at this moment; the copy returned stays valid while more
    // requests arrive.
    std::lock_guard lock(m_impl->mutex);
    auto it = m_impl->received.find(path);
    return it == m_impl->received.end() ? std::vector<Request>() : it->second;
}

}  // namespace TestSupport
