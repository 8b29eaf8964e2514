#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "sdk/archive/ArchiveKeyInfo.h"
#include "sdk/archive/CloudArchiveGetDateResult.h"
#include "sdk/archive/LocalHostCloudArchive.h"

namespace TempoDrive {

// The cloud archive of channels without a server archive: kept on the device in the preference store
// under kPreferenceKey, so slots survive restarts. A singleton component on the object "本地云存档模拟",
// kept across scene loads.
//
// `Cache` is the archive as the game sees it; `Cloud` is what the store holds. SetData writes the store
// at once; when that write fails (`Modify` stays set) it is tried again every AutoSyncTime seconds of
// real time and by UploadSync. A stored value that cannot be read is kept under kPreferenceKey +
// ".unreadable" and the archive starts empty, so a damaged save is never overwritten unseen. Answers come
// at once. The sync events of the facade are not raised here.
class LocalHostCloudArchiveServer : public Engine::Component {
public:
    using DataSuccess = std::function<void(const CloudArchiveGetDateResult&)>;
    using KeysSuccess = std::function<void(const std::vector<ArchiveKeyInfo>&)>;
    using Fail = std::function<void(const std::string&)>;

    static constexpr const char* kObjectName = "本地云存档模拟";
    static constexpr const char* kPreferenceKey = "NimbusKit_LocalHostCloudArchive";
    static constexpr float kDefaultAutoSyncTime = 30.0f;

    static LocalHostCloudArchiveServer* Instance();
    static bool HasInstance();

    // Reads the stored archive (a missing or blank value: empty). autoSyncTime below 1 means 5.
    void StartServer(float autoSyncTime);

    // The operations start the server with kDefaultAutoSyncTime first when it is not running, so a slot is
    // never written over a stored archive that was not read.
    void SetData(const std::string& key, int64_t version, const std::string& content);
    // A missing slot answers (key, 0, ""). fail is not used.
    void GetData(const std::string& key, DataSuccess success, Fail fail);
    void GetKeys(KeysSuccess success, Fail fail);
    // Writes the archive to the store again.
    void UploadSync();

    const LocalHostCloudArchive& Cloud() const { return m_cloud; }
    const LocalHostCloudArchive& Cache() const { return m_cache; }
    float AutoSyncTime() const { return m_autoSyncTime; }
    bool IsRunning() const { return m_isRunning; }
    bool Modify() const { return m_modify; }
    float CurrentTime() const { return m_currentTime; }

    void Update() override;

    static void ResetForTests();

private:
    void EnsureRunning();
    bool Save();

    LocalHostCloudArchive m_cloud;
    LocalHostCloudArchive m_cache;
    float m_autoSyncTime = kDefaultAutoSyncTime;
    bool m_isRunning = false;
    bool m_modify = false;
    float m_currentTime = 0.0f;

    static inline Engine::Ref<LocalHostCloudArchiveServer> s_instance;
};

}  // namespace TempoDrive
