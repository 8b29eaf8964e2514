/*
 * Gives archive tests a service they can steer and whose traffic they can inspect. The constructor
 * registers the handlers; a test then points the client at endpoint(), prepares slots or faults
 * with Store, FailNextSaves and DelaySaves, and afterwards reads saves(), slots() and
 * maxInFlight(). One mutex guards the slots, the staged work, the request log and the fault
 * settings, because test and server threads share them. The in-flight counters are atomic instead,
 * as they are touched outside that lock.
 */
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/LocalHttpServer.h"

namespace ArchiveTest {

// The maker's archive service as the archive client sees it, on a real local HTTP server: the three
// routes under "/api/orbit_archive/" (so the paths hold "//"), slots kept in memory. An upload's slots
// are staged under its work id and stored when its "end" slot arrives. Handlers run on server threads.
class FakeOrbitArchiveService {
public:
    struct Slot {
        int64_t version = 0;
        std::string content;
    };
    // One save_64k_work request as received.
    struct Save {
        int64_t userId = 0;
        std::string userToken;
        std::string key;
        int64_t version = 0;
        std::string content;
        std::string work;
        std::string workId;
    };

    static constexpr const char* kAllKey = "/api/orbit_archive//user/archive/req_allkey";
    static constexpr const char* k64K = "/api/orbit_archive//user/archive/req_64k";
    static constexpr const char* kSave = "/api/orbit_archive//user/archive/save_64k_work";

    // The handlers capture this and the server is held by reference, so this object must stay
    // alive while requests can arrive, and the server as long as this object uses it.
    explicit FakeOrbitArchiveService(TestSupport::LocalHttpServer& server) : m_server(server) {
        server.Post(kAllKey, [this](const auto& req, auto& res) {
            std::lock_guard lock(m_mutex);
            nlohmann::json keys = nlohmann::json::array();
            // The listing carries keys and versions only; content has to be fetched slot by slot
            // through the 64k route.
            for (const auto& [key, slot] : m_slots)
                keys.push_back({{"key", key}, {"version", slot.version}});
            // The service writes an empty listing as an object.
            if (keys.empty())
                keys = nlohmann::json::object();
            Answer(res, {{"ret", "ok"}, {"data", {{"keys", keys}, {"count", m_slots.size()}}}});
        });
        server.Post(k64K, [this](const auto& req, auto& res) {
            const auto body = nlohmann::json::parse(req.body);
            const std::string key = body["data"]["key"];
            std::lock_guard lock(m_mutex);
            auto it = m_slots.find(key);
            // An unknown key is no error: it answers "ok" with version 0 and empty content.
            if (it == m_slots.end())
                Answer(res, {{"ret", "ok"}, {"data", {{"key", key}, {"version", 0}, {"content", ""}}}});
            else
                Answer(res,
                       {{"ret", "ok"},
                        {"data",
                         {{"key", key}, {"version", it->second.version}, {"content", it->second.content}}}});
        });
        server.Post(kSave, [this](const auto& req, auto& res) {
            const int now = ++m_inFlight;
            // Raises the maximum to now unless it is already as high. If another thread changes it
            // first, the failed exchange reloads seen and the test repeats: with now 3 and seen 2
            // it tries to write 3, but stops if seen has become 4.
            for (int seen = m_maxInFlight; now > seen && !m_maxInFlight.compare_exchange_weak(seen, now);) {
            }
            const auto body = nlohmann::json::parse(req.body);
            const auto& data = body["data"];
            // The members are filled by position, so this list must keep the order in which Save
            // declares them.
            Save save{body["user_id"], body["user_token"], data["key"],    data["version"],
                      data["content"], data["work"],       data["work_id"]};
            double delay = 0.0;
            {
                // The delay is copied under the lock and slept outside it; sleeping with the lock
                // held would block the other handlers and the test's own getters.
                std::lock_guard lock(m_mutex);
                delay = m_saveDelay;
            }
            // Slept here rather than by the server, so the request counts as in flight meanwhile.
            if (delay > 0)
                std::this_thread::sleep_for(std::chrono::duration<double>(delay));
            {
                std::lock_guard lock(m_mutex);
                m_saves.push_back(save);
                // A failed save is already in the request log but is never staged, so saves()
                // shows the attempt and slots() does not. This early return has to lower the
                // in-flight count itself.
                if (m_failSaves > 0) {
                    --m_failSaves;
                    res.status = 500;
                    res.body = "broken";
                    --m_inFlight;
                    return;
                }
                m_staged[save.workId][save.key] = Slot{save.version, save.content};
                // "end" has to be the last slot of its work to arrive. A slot that comes later
                // opens a new staging entry under the same id and stays out of m_slots until
                // another "end".
                if (save.work == "end") {
                    for (auto& [key, slot] : m_staged[save.workId])
                        m_slots[key] = slot;
                    m_staged.erase(save.workId);
                }
            }
            Answer(res, {{"ret", "ok"}, {"data", nlohmann::json::object()}});
            --m_inFlight;
        });
    }

    // The endpoint to configure (OrbitApiSettings::archiveEndpoint).
    std::string endpoint() const { return m_server.url("/api"); }

    // Sets the number of failures still to come and does not add to it: calling with 2 and then 1
    // leaves one failure.
    void FailNextSaves(int count) {
        std::lock_guard lock(m_mutex);
        m_failSaves = count;
    }
    // Each save answers only after this long.
    void DelaySaves(double seconds) {
        std::lock_guard lock(m_mutex);
        m_saveDelay = seconds;
    }
    // Writes straight into the stored slots, without staging or a version check, so an older
    // version can replace a newer one.
    void Store(const std::string& key, int64_t version, const std::string& content) {
        std::lock_guard lock(m_mutex);
        m_slots[key] = Slot{version, content};
    }

    // Returns a copy made under the lock, so the caller can walk through it while handlers keep
    // adding requests.
    std::vector<Save> saves() const {
        std::lock_guard lock(m_mutex);
        return m_saves;
    }
    std::map<std::string, Slot> slots() const {
        std::lock_guard lock(m_mutex);
        return m_slots;
    }
    // The highest number of save requests handled at the same moment so far; the other two routes
    // are not counted.
    int maxInFlight() const { return m_maxInFlight; }

private:
    static void Answer(TestSupport::LocalHttpServer::Response& res, const nlohmann::json& json) {
        res.contentType = "application/json";
        res.body = json.dump();
    }

    TestSupport::LocalHttpServer& m_server;
    mutable std::mutex m_mutex;
    std::map<std::string, Slot> m_slots;
    std::map<std::string, std::map<std::string, Slot>> m_staged;
    std::vector<Save> m_saves;
    int m_failSaves = 0;
    double m_saveDelay = 0.0;
    std::atomic<int> m_inFlight{0};
    std::atomic<int> m_maxInFlight{0};
};

}  // namespace ArchiveTest
