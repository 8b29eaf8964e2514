/*
 * Keeps changed archive slots in memory and exchanges them with a web service. Requests go through
 * Post, which adds the user's id and token and hands back either the whole answer body or a reason
 * for failure. Update and UploadSyncArchive lead to TrySync, which starts an upload work over
 * copies of the pending slots; the work calls back into Save64KWork slot by slot and reports its
 * end to OnSyncWorkSuccess or OnSyncWorkFail. Initialize has to run first, and _cacheWorkId ties
 * the pending changes to the upload that carries them all.
 */
#include "sdk/archive/OrbitCloudArchive.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "framework/core/SingletonRegistry.h"
#include "sdk/archive/OrbitApiSettings.h"
#include "sdk/archive/OrbitArchiveModel.h"
#include "sdk/archive/OrbitArchiveReq64KData.h"
#include "sdk/archive/OrbitArchiveReqAllKeyData.h"
#include "sdk/archive/OrbitArchiveSyncWork.h"
#include "sdk/archive/OrbitHttpStatus.h"
#include "sdk/facade/NimbusSdk.h"
#include "sdk/http/HttpPostSuccessResult.h"
#include "sdk/http/XJson.h"

namespace TempoDrive {

namespace {

using Json = XJson::Json;

constexpr const char* kNotAnObject = "云存档应答不是 JSON 对象：";
constexpr const char* kMissing = "云存档应答缺少成员：";
constexpr const char* kUnreadable = "云存档应答无法读取：";

// Compact JSON; a stray invalid UTF-8 byte becomes U+FFFD instead of failing the whole request.
std::string Dump(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The member `name` of an object, or null when absent.
const Json* Member(const Json& json, const char* name) {
    if (!json.is_object())
        return nullptr;
    auto it = json.find(name);
    // A JSON null counts as absent, so {"version":null} reads like {}. The pointer refers into
    // json and is valid only as long as that value lives unchanged.
    return it == json.end() || it->is_null() ? nullptr : &*it;
}

}  // namespace

OrbitCloudArchive* OrbitCloudArchive::CreateInstance() {
    NimbusFramework::SingletonRegistry::Register(&OrbitCloudArchive::ResetForTests);
    Engine::GameObject* go = Engine::GameObject::Create(kObjectName);
    Engine::SceneManager::DontDestroyOnLoad(go);
    return go->AddComponent<OrbitCloudArchive>();
}

OrbitCloudArchive::~OrbitCloudArchive() {
    // The work holds raw pointers to this object, and a running callback may keep the work alive a
    // little longer; once stopped, it returns before using them.
    if (_syncWork)
        _syncWork->Stop();
}

void OrbitCloudArchive::ResetForTests() {
    // The interval is static and TrySync raises it to 20, so without this an archive created later
    // in the same process would start with the longer wait.
    AUTO_SYNC_TIME = 5.0f;
}

void OrbitCloudArchive::Initialize(int64_t userid, const std::string& userToken, Action onSyncBegin,
                                   Action onSyncEnd) {
    // The token is a credential: whatever prints it later (an answer echoing it, a caller logging a
    // failure text), the log shows "***".
    Engine::Log::AddSecretField("user_token");
    Engine::Log::AddSecret(userToken);
    _userid = userid;
    _userToken = userToken;
    _onSyncBegin = std::move(onSyncBegin);
    _onSyncEnd = std::move(onSyncEnd);
    m_isRunning = true;
}

void OrbitCloudArchive::ShowUnLoginToast() {
    NimbusSdk::Instance()->ShowToast(kUnLoginToast, false, 1.0f);
}

// dataJson goes into the body as it is, so it must already be valid JSON. For user 7 with token
// "abc", a key listing posts {"user_id":7,"user_token":"abc","data":{}}.
void OrbitCloudArchive::Post(const std::string& route, const std::string& dataJson, Answer answer) {
    // Without a login the answer runs before Post returns, so callers must not count on it coming
    // later.
    if (!m_isRunning) {
        ShowUnLoginToast();
        answer(false, kUnLogin);
        return;
    }
    const std::string url = OrbitApiSettings::Current().archiveEndpoint + "/orbit_archive/" + route;
    // Written out by hand so the request data (up to 64 KB) is not parsed again; every part is JSON.
    const std::string body = "{\"user_id\":" + std::to_string(_userid) +
                             ",\"user_token\":" + Dump(Json(_userToken)) + ",\"data\":" + dataJson + "}";
    Engine::Ref<OrbitCloudArchive> self(this);
    // Both callbacks need the same Answer, so it moves into shared storage instead of being copied
    // for each.
    auto shared = std::make_shared<Answer>(std::move(answer));
    NimbusSdk::Instance()->HttpPost(
        url, body,
        [self, shared](const HttpPostSuccessResult& result) {
            // When the archive is gone the answer is dropped: neither success nor failure reaches
            // the caller.
            if (!self.get())
                return;
            if (result.StateCode != 200) {
                (*shared)(false, "httpStatusError:" + std::to_string(result.StateCode));
                return;
            }
            Json root;
            try {
                root = XJson::Parse(result.Data);
            } catch (const XJsonError& e) {
                (*shared)(false, std::string(kNotAnObject) + e.what());
                return;
            }
            if (!root.is_object()) {
                (*shared)(false, std::string(kNotAnObject) + root.type_name());
                return;
            }
            const Json* ret = Member(root, "ret");
            // The type is checked first because get<std::string>() throws on a number, and nothing
            // here would catch it. When ret is not "ok", the whole body becomes the failure text.
            const bool ok = ret && ret->is_string() && ret->get<std::string>() == "ok";
            (*shared)(ok, result.Data);
        },
        [self, shared](const std::string& error) {
            if (!self.get())
                return;
            // Gives both paths one form: "HTTP/1.1 500 Internal Server Error" becomes
            // "httpStatusError:500", as it would above, while text without a status gets the
            // "ajaxError " prefix.
            if (auto status = OrbitHttpStatus::FromFailure(error))
                (*shared)(false, "httpStatusError:" + std::to_string(*status));
            else
                (*shared)(false, "ajaxError " + error);
        },
        {{"Content-Type", "application/json"}}, kTimeOutSeconds);
}

void OrbitCloudArchive::GetArchiveKeys(KeysSuccess success, Fail fail) {
    Post(kRouteAllKey, "{}",
         [success = std::move(success), fail = std::move(fail)](bool ok, const std::string& text) {
             if (!ok) {
                 if (fail)
                     fail(text);
                 return;
             }
             std::vector<ArchiveKeyInfo> keys;
             // The shape is checked by hand before the conversion, because the conversion fills
             // missing members with defaults and a broken answer would then pass for an empty
             // listing.
             try {
                 Json root = XJson::Parse(text);
                 auto data = root.find("data");
                 if (data == root.end() || !data->is_object())
                     throw XJsonError(std::string(kMissing) + "data");
                 auto list = data->find("keys");
                 if (list == data->end() || list->is_null())
                     throw XJsonError(std::string(kMissing) + "data.keys");
                 // The service writes an empty listing as {} instead of [].
                 if (list->is_object() && list->empty())
                     *list = Json::array();
                 // A non-empty object such as {"a":1} gets this far and is refused; otherwise the
                 // loop below would walk its values as if they were entries.
                 if (!list->is_array())
                     throw XJsonError(std::string(kUnreadable) + "data.keys 不是数组");
                 // One entry without a key or version fails the whole listing, so the caller does
                 // not get a partial one.
                 for (const Json& entry : *list)
                     if (!Member(entry, "key") || !Member(entry, "version"))
                         throw XJsonError(std::string(kMissing) + "data.keys[].key/version");
                 keys = root.get<OrbitArchiveModel<OrbitArchiveReqAllKeyData>>().data.keys;
             } catch (const XJsonError& e) {
                 if (fail)
                     fail(e.what());
                 return;
             } catch (const nlohmann::json::exception& e) {
                 if (fail)
                     fail(std::string(kUnreadable) + e.what());
                 return;
             }
             // Called outside the try block, so an exception from the caller's own code is not
             // reported as an unreadable answer.
             if (success)
                 success(keys);
         });
}

void OrbitCloudArchive::GetArchiveData(const std::string& key, DataSuccess success, Fail fail) {
    Post(kRoute64K, Dump(Json{{"key", key}}),
         [key, success = std::move(success), fail = std::move(fail)](bool ok, const std::string& text) {
             if (!ok) {
                 if (fail)
                     fail(text);
                 return;
             }
             CloudArchiveGetDateResult slot;
             try {
                 const Json root = XJson::Parse(text);
                 const Json* data = Member(root, "data");
                 if (!data || !data->is_object())
                     throw XJsonError(std::string(kMissing) + "data");
                 // A missing version would default to 0, which means "no such slot", so it has to
                 // be told apart here.
                 if (!Member(*data, "version"))
                     throw XJsonError(std::string(kMissing) + "data.version");
                 const auto answer = root.get<OrbitArchiveModel<OrbitArchiveReq64KData>>().data;
                 if (answer.version <= 0) {
                     // A slot the service does not have is a success, not a failure: version -1
                     // with any content gives the asked key, version 0 and empty content.
                     slot = {key, 0, std::string()};
                 } else {
                     slot = {answer.key.empty() ? key : answer.key, answer.version, answer.content};
                 }
             } catch (const XJsonError& e) {
                 if (fail)
                     fail(e.what());
                 return;
             } catch (const nlohmann::json::exception& e) {
                 if (fail)
                     fail(std::string(kUnreadable) + e.what());
                 return;
             }
             if (success)
                 success(slot);
         });
}

void OrbitCloudArchive::SetArchiveData(const std::string& key, int64_t version, const std::string& content) {
    // A change made before login is dropped, not kept for later; the toast is the only sign of it.
    if (!m_isRunning) {
        ShowUnLoginToast();
        return;
    }
    // An upload already under way no longer carries every change: its success must not clear them.
    _cacheWorkId.clear();
    // There is one entry per key: setting "a" to version 3 and then to 4 leaves only version 4
    // pending. Versions are not compared, so the latest call wins even with a lower number.
    auto [it, added] = m_modifies.try_emplace(key, OrbitArchiveKeyData{key, version, content});
    if (!added)
        it->second.Set(version, content);
}

void OrbitCloudArchive::UploadSyncArchive() {
    TrySync();
}

void OrbitCloudArchive::Save64KWork(const std::string& key, int64_t version, const std::string& content,
                                    bool isEnd, const std::string& workId, std::function<void()> success,
                                    std::function<void(const std::string&)> fail) {
    // Three slots of one upload go out as "do", "do", "end", all with the same work_id.
    const Json data{{"key", key},
                    {"version", version},
                    {"content", content},
                    {"work", isEnd ? "end" : "do"},
                    {"work_id", workId}};
    Post(kRouteSave64KWork, Dump(data),
         [success = std::move(success), fail = std::move(fail)](bool ok, const std::string& text) {
             if (ok) {
                 if (success)
                     success();
             } else if (fail) {
                 fail(text);
             }
         });
}

void OrbitCloudArchive::Update() {
    if (!m_isRunning)
        return;
    // Unscaled time keeps uploads on schedule while the game clock is slowed or paused.
    m_currentSyncTime += Engine::Time::unscaledDeltaTime();
    if (m_currentSyncTime > AUTO_SYNC_TIME)
        TrySync();
}

void OrbitCloudArchive::TrySync() {
    if (!m_isRunning) {
        ShowUnLoginToast();
        return;
    }
    if (!m_modifies.empty())
        StartSync();
    // Runs even when nothing was pending, so the first attempt ends the 5-second phase either way,
    // and a manual upload also restarts the wait.
    m_currentSyncTime = 0.0f;
    AUTO_SYNC_TIME = 20.0f;
}

void OrbitCloudArchive::StartSync() {
    // Nothing is lost by stopping the older upload: its slots stay in m_modifies until an upload
    // succeeds, so the new one carries them again.
    if (_syncWork) {
        _syncWork->Stop();
        _syncWork.reset();
    }
    std::vector<OrbitArchiveKeyData> copies;
    copies.reserve(m_modifies.size());
    // Copies let SetArchiveData change a pending slot during the upload without altering what is
    // being sent.
    for (const auto& [key, slot] : m_modifies)
        copies.push_back(slot.Clone());
    const std::string workId =
        std::to_string(Engine::Time::unixMillis()) + "_" + std::to_string(Engine::Random::Range(1, 50000));
    _cacheWorkId = workId;
    auto work = std::make_shared<OrbitArchiveSyncWork>(workId, std::move(copies), this, this);
    _syncWork = work;
    // The work and its id are already set here, so a slot changed inside this callback clears
    // _cacheWorkId and stays pending after this upload succeeds.
    if (_onSyncBegin)
        _onSyncBegin();
    // Held here: the first answer may already end (and forget) the work.
    work->Start();
}

void OrbitCloudArchive::OnSyncWorkSuccess(OrbitArchiveSyncWork& work) {
    if (_syncWork.get() != &work)
        return;
    // Moving the work out makes IsSyncing false before onSyncEnd runs, while the local pointer
    // keeps the work alive until this method returns.
    std::shared_ptr<OrbitArchiveSyncWork> done = std::move(_syncWork);
    if (work.workId() != _cacheWorkId)
        return;  // changed meanwhile: Modifies goes up again with the next attempt
    // Cleared before the callback, so a slot set inside onSyncEnd is kept for the next upload.
    m_modifies.clear();
    if (_onSyncEnd)
        _onSyncEnd();
}

void OrbitCloudArchive::OnSyncWorkFail(OrbitArchiveSyncWork& work, const std::string& error) {
    if (_syncWork.get() != &work)
        return;
    std::shared_ptr<OrbitArchiveSyncWork> failed = std::move(_syncWork);
    Engine::Log::Warning("云存档上传失败，稍后重试：" + error);
    // With an interval of 20 the timer jumps to 20 - 3 = 17, leaving about 3 seconds. The max
    // keeps a timer already at 18.5 from going back. m_modifies is untouched, so the retry sends
    // every pending slot again.
    m_currentSyncTime = std::max(m_currentSyncTime, AUTO_SYNC_TIME - kRetryAfterFailure);
}

}  // namespace TempoDrive
