/*
 * Keeps the archive in two copies, one the game reads and changes and one that mirrors the last
 * successful write to the preference store. Every operation first makes sure the stored text has
 * been loaded, then works on the cache. A failed write sets a flag, and the per-frame update
 * repeats the write until one succeeds.
 */
#include "sdk/archive/LocalHostCloudArchiveServer.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/PreferenceStore.h"
#include "framework/core/SingletonRegistry.h"

namespace TempoDrive {

namespace {

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

LocalHostCloudArchiveServer* LocalHostCloudArchiveServer::Instance() {
    if (LocalHostCloudArchiveServer* existing = s_instance.get())
        return existing;
    // Registers the reset function, which drops the pointer so that the next call builds a new
    // object.
    NimbusFramework::SingletonRegistry::Register(&LocalHostCloudArchiveServer::ResetForTests);
    Engine::GameObject* go = Engine::GameObject::Create(kObjectName);
    Engine::SceneManager::DontDestroyOnLoad(go);
    auto* server = go->AddComponent<LocalHostCloudArchiveServer>();
    s_instance = server;
    return server;
}

bool LocalHostCloudArchiveServer::HasInstance() {
    return s_instance.get() != nullptr;
}

void LocalHostCloudArchiveServer::ResetForTests() {
    s_instance = nullptr;
}

void LocalHostCloudArchiveServer::StartServer(float autoSyncTime) {
    Engine::PreferenceStore& store = Engine::PreferenceStore::Instance();
    const std::string stored = store.GetString(kPreferenceKey);
    LocalHostCloudArchive archive;
    if (!IsBlank(stored)) {
        std::string error;
        if (!LocalHostCloudArchive::FromJson(stored, archive, error)) {
            const std::string aside = std::string(kPreferenceKey) + ".unreadable";
            // The damaged text is copied aside before anything else is written, because the next
            // Save replaces the value under kPreferenceKey.
            store.SetString(aside, stored);
            store.Save();
            Engine::Log::Error("本地云存档无法读取，已另存为 " + aside + "，以空存档开始：" + error);
        }
    }
    // Copy first, move second: after the move `archive` no longer holds reliable contents.
    m_cloud = archive;
    m_cache = std::move(archive);
    // Raises too short an interval: 0.5 becomes 5, while 1 stays 1.
    m_autoSyncTime = autoSyncTime < 1.0f ? 5.0f : autoSyncTime;
    m_currentTime = 0.0f;
    m_isRunning = true;
    m_modify = false;
}

void LocalHostCloudArchiveServer::EnsureRunning() {
    if (!m_isRunning)
        StartServer(kDefaultAutoSyncTime);
}

bool LocalHostCloudArchiveServer::Save() {
    Engine::PreferenceStore& store = Engine::PreferenceStore::Instance();
    store.SetString(kPreferenceKey, m_cache.ToJson());
    // On failure m_cloud keeps the last stored state and m_modify asks Update for another attempt.
    if (!store.Save()) {
        m_modify = true;
        return false;
    }
    m_cloud = m_cache;
    m_modify = false;
    return true;
}

void LocalHostCloudArchiveServer::SetData(const std::string& key, int64_t version,
                                          const std::string& content) {
    EnsureRunning();
    m_cache.Data[key] = LocalHostCloudArchive::DataItem{key, version, content};
    Save();
}

void LocalHostCloudArchiveServer::GetData(const std::string& key, DataSuccess success, Fail fail) {
    EnsureRunning();
    // Prepared as the answer for a missing slot; a found slot overwrites all three members.
    CloudArchiveGetDateResult result{key, 0, std::string()};
    if (auto it = m_cache.Data.find(key); it != m_cache.Data.end())
        result = {it->second.Key, it->second.Version, it->second.Content};
    if (success)
        success(result);
}

void LocalHostCloudArchiveServer::GetKeys(KeysSuccess success, Fail fail) {
    EnsureRunning();
    std::vector<ArchiveKeyInfo> keys;
    keys.reserve(m_cache.Data.size());
    for (const auto& [key, item] : m_cache.Data)
        keys.push_back({item.Key, item.Version});
    if (success)
        success(keys);
}

void LocalHostCloudArchiveServer::UploadSync() {
    EnsureRunning();
    Save();
}

void LocalHostCloudArchiveServer::Update() {
    if (!m_isRunning || !m_modify)
        return;
    // Time adds up only while a write is outstanding. With an interval of 30 and frames of 0.5
    // seconds, the retry comes on the 60th frame. Unscaled time keeps it going when the game is
    // paused through the time scale.
    m_currentTime += Engine::Time::unscaledDeltaTime();
    if (m_currentTime < m_autoSyncTime)
        return;
    // Reset before the attempt, so a write that fails again waits a full interval.
    m_currentTime = 0.0f;
    Save();
}

}  // namespace TempoDrive
