#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "sdk/archive/ICloudArchive.h"
#include "sdk/archive/IOrbitArchiveSyncWorkListener.h"
#include "sdk/archive/ISave64KWork.h"
#include "sdk/archive/OrbitArchiveKeyData.h"

namespace TempoDrive {

class OrbitArchiveSyncWork;

// The cloud archive on the maker's archive service, over HTTP POST through the facade's HttpPost (time-out
// 60 s). URL: OrbitApiSettings::archiveEndpoint + "/orbit_archive/" + route (routes begin with "/"); body
// {"user_id", "user_token", "data": the route's request}. An answer succeeds when its status is 200 and
// its "ret" is "ok".
//
// Idle until Initialize marks it logged in; before that nothing is sent, the call fails with "userUnLogin"
// and the player sees the toast "unlogin,retry after login". Changed slots collect in Modifies and are
// uploaded one at a time, each upload replacing one still running: 5 s after login, then every 20 s
// (AUTO_SYNC_TIME) while changes are pending, or at once with UploadSyncArchive. A completed upload
// clears Modifies only when nothing changed since it started; a failed one is tried again about 3 s later.
// The user token is registered with the log's redaction, so it never shows in a log line.
class OrbitCloudArchive : public Engine::Component,
                          public ICloudArchive,
                          public ISave64KWork,
                          public IOrbitArchiveSyncWorkListener {
public:
    using Action = std::function<void()>;
    // (true, body) on success; (false, reason) otherwise.
    using Answer = std::function<void(bool, const std::string&)>;

    static constexpr const char* kObjectName = "OrbitCloudArchive";
    static constexpr const char* kRouteAllKey = "/user/archive/req_allkey";
    static constexpr const char* kRoute64K = "/user/archive/req_64k";
    static constexpr const char* kRouteSave64KWork = "/user/archive/save_64k_work";
    static constexpr const char* kUnLogin = "userUnLogin";
    static constexpr const char* kUnLoginToast = "unlogin,retry after login";
    static constexpr int kTimeOutSeconds = 60;
    // How long before the next automatic attempt a failed upload is tried again.
    static constexpr float kRetryAfterFailure = 3.0f;

    // Seconds between automatic upload attempts: 5 until the first attempt, 20 from then on.
    static inline float AUTO_SYNC_TIME = 5.0f;

    // A new scene object "OrbitCloudArchive" with the archive, kept across scene loads.
    static OrbitCloudArchive* CreateInstance();

    // Marks the archive logged in; onSyncBegin runs when an upload starts, onSyncEnd when one has written
    // every slot and cleared the pending changes.
    void Initialize(int64_t userid, const std::string& userToken, Action onSyncBegin, Action onSyncEnd);

    bool IsRunning() const { return m_isRunning; }
    float CurrentSyncTime() const { return m_currentSyncTime; }
    // Slots changed since the last completed upload, by key.
    const std::map<std::string, OrbitArchiveKeyData>& Modifies() const { return m_modifies; }
    // True while an upload is under way.
    bool IsSyncing() const { return static_cast<bool>(_syncWork); }

    void GetArchiveKeys(KeysSuccess success, Fail fail) override;
    void GetArchiveData(const std::string& key, DataSuccess success, Fail fail) override;
    void SetArchiveData(const std::string& key, int64_t version, const std::string& content) override;
    void UploadSyncArchive() override;

    void Save64KWork(const std::string& key, int64_t version, const std::string& content, bool isEnd,
                     const std::string& workId, std::function<void()> success,
                     std::function<void(const std::string&)> fail) override;

    void OnSyncWorkSuccess(OrbitArchiveSyncWork& work) override;
    void OnSyncWorkFail(OrbitArchiveSyncWork& work, const std::string& error) override;

    void Update() override;

    // Back to the start values of the process (AUTO_SYNC_TIME 5); tests.
    static void ResetForTests();

    ~OrbitCloudArchive() override;

private:
    // Posts {"user_id", "user_token", "data": dataJson} to the route and reads the envelope of the answer.
    void Post(const std::string& route, const std::string& dataJson, Answer answer);
    void TrySync();
    void StartSync();
    static void ShowUnLoginToast();

    int64_t _userid = 0;
    std::string _userToken;
    bool m_isRunning = false;
    float m_currentSyncTime = 0.0f;
    std::map<std::string, OrbitArchiveKeyData> m_modifies;
    std::shared_ptr<OrbitArchiveSyncWork> _syncWork;
    std::string _cacheWorkId;
    Action _onSyncBegin;
    Action _onSyncEnd;
};

}  // namespace TempoDrive
