/*
 * Plays audio by URL from files cached on disk. Each per-URL operation goes through
 * CreateOrGetAudio, which finds or makes the instance and has Fetch load the cached file or
 * download it first; LoadClip then decodes the file and binds the clip, which releases the actions
 * queued meanwhile. m_audios holds the instances, _downloadTask the downloads under way, shared by
 * playback and pre-download, and m_bgms the URLs used as background music. Callbacks hold Refs and
 * check them, since objects can be destroyed while a download or decode runs.
 */
#include "sdk/h5audio/NimbusH5AudioEngine.h"

#include <cctype>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Paths.h"
#include "sdk/h5audio/H5AudioDownloadTask.h"
#include "sdk/h5audio/H5AudioInstance.h"
#include "sdk/h5audio/H5AudioPreDownloadInstance.h"

namespace TempoDrive {

namespace fs = std::filesystem;

namespace {

// The last part of the URL's path (without query or fragment), for the instance's object name.
std::string FileNameOf(const std::string& url) {
    // Without "?" or "#" the search gives npos and substr keeps the whole text. For example,
    // "music/menu.mp3?v=2" is cut to "music/menu.mp3" and ends as "menu.mp3".
    std::string path = url.substr(0, url.find_first_of("?#"));
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// file:// URL of an absolute path, with everything but unreserved characters and "/" escaped.
std::string FileUrlOf(const std::string& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string url = "file://";
    // The byte must be unsigned: a negative value would be invalid for isalnum and would index
    // kHex out of range. A space, 0x20, becomes "%20", and the byte 0xE9 becomes "%E9".
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            url.push_back(static_cast<char>(c));
        } else {
            url.push_back('%');
            url.push_back(kHex[c >> 4]);
            url.push_back(kHex[c & 0xF]);
        }
    }
    return url;
}

// Uses the overload that does not throw; a path that cannot be examined counts as not cached.
bool FileExists(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// Logs in every case, but marks the instance only if it still exists.
void LoadFailed(const Engine::Ref<H5AudioInstance>& instance, const std::string& url,
                const std::string& error) {
    Engine::Log::Error("音频加载失败..." + url + " error:" + error);
    if (H5AudioInstance* live = instance.get())
        live->MarkLoadFailed();
}

}  // namespace

NimbusH5AudioEngine* NimbusH5AudioEngine::Create() {
    Engine::GameObject* go = Engine::GameObject::Create(kObjectName);
    // Instances are created as children of this object, so they stay across scene loads with it.
    Engine::SceneManager::DontDestroyOnLoad(go);
    return go->AddComponent<NimbusH5AudioEngine>();
}

std::string NimbusH5AudioEngine::CacheFolder() {
    return Engine::Paths::persistentDataPath() + "/" + CACHE_FOLDER_NAME;
}

// A failure is only logged, and the component stays usable for calls.
void NimbusH5AudioEngine::Awake() {
    if (!Engine::Paths::EnsureDirectory(CacheFolder()))
        Engine::Log::Error("NimbusH5Audio: 无法创建缓存目录 " + CacheFolder());
}

// The whole URL is hashed, query included, so "menu.mp3?v=1" and "menu.mp3?v=2" get separate cache
// files although their instances share an object name. The name is 32 hexadecimal digits without
// an extension.
std::string NimbusH5AudioEngine::CacheNameOf(const std::string& url) {
    m_md5.Reset();
    m_md5.Update(url);
    return Md5::ToHex(m_md5.Final());
}

std::string NimbusH5AudioEngine::CachePathOf(const std::string& url) {
    return CacheFolder() + "/" + CacheNameOf(url);
}

// Callers use the result without a null check, so this has to return a live instance. isLong takes
// effect only when the instance is created; an existing one keeps its value.
H5AudioInstance* NimbusH5AudioEngine::CreateOrGetAudio(const std::string& url, bool isLong) {
    if (auto it = m_audios.find(url); it != m_audios.end()) {
        // An instance whose destruction has been requested may still be reachable through the Ref.
        // It is treated as gone, and the new one takes its place in the map.
        if (H5AudioInstance* existing = it->second.get(); existing && !existing->destroyRequested()) {
            // A failed fetch is tried again when the URL is used again.
            if (existing->loadFailed() && !existing->HasClip() && !IsDownloading(url)) {
                existing->ClearLoadFailed();
                Fetch(existing);
            }
            return existing;
        }
    }
    Engine::GameObject* go = Engine::GameObject::Create("H5AudioInstance-" + FileNameOf(url), transform());
    auto* instance = go->AddComponent<H5AudioInstance>();
    instance->Setup(url, isLong);
    m_audios[url] = instance;
    Fetch(instance);
    return instance;
}

// Leads to LoadClip by either route: at once when the file is cached, or from the success event of
// a download.
void NimbusH5AudioEngine::Fetch(H5AudioInstance* instance) {
    if (FileExists(CachePathOf(instance->Url))) {
        LoadClip(instance);
        return;
    }
    Engine::Ref<NimbusH5AudioEngine> self(this);
    Engine::Ref<H5AudioInstance> target(instance);
    // Joins a download already running for this URL, perhaps begun by a pre-download, instead of
    // fetching the file twice.
    auto task = GetOrStartDownload(instance->Url);
    task->OnSuccessEvent.Add([self, target] {
        NimbusH5AudioEngine* engine = self.get();
        H5AudioInstance* live = target.get();
        // The instance may have been destroyed during the download; the file remains in the cache
        // for the next use.
        if (engine && live && !live->destroyRequested())
            engine->LoadClip(live);
    });
    task->OnFailEvent.Add([target](const std::string&) {
        if (H5AudioInstance* live = target.get())
            live->MarkLoadFailed();
    });
}

// Keeps at most one entry per URL. The callback given to Start removes it, and the shared pointer
// keeps the task alive for whoever still holds it.
std::shared_ptr<H5AudioDownloadTask> NimbusH5AudioEngine::GetOrStartDownload(const std::string& url) {
    if (auto it = _downloadTask.find(url); it != _downloadTask.end())
        return it->second;
    auto task = std::make_shared<H5AudioDownloadTask>(url, CachePathOf(url));
    _downloadTask[url] = task;
    Engine::Ref<NimbusH5AudioEngine> self(this);
    task->Start([self, url] {
        if (NimbusH5AudioEngine* engine = self.get())
            engine->_downloadTask.erase(url);
    });
    return task;
}

void NimbusH5AudioEngine::LoadClip(H5AudioInstance* instance) {
    // Copied, because the callbacks below need the URL and path even after the instance is gone.
    const std::string url = instance->Url;
    const std::string path = CachePathOf(url);
    Engine::Ref<H5AudioInstance> target(instance);
    auto request = Engine::WebRequest::Get(FileUrlOf(path));
    request->SetCompletion([target, url, path](Engine::WebRequest& r) {
        if (r.result() != Engine::WebRequest::Result::Success) {
            LoadFailed(target, url, r.error());
            return;
        }
        if (!target.valid())
            return;  // destroyed meanwhile: nothing to decode for
        // The decoder gets its own copy of the bytes and does not depend on the request.
        Engine::AudioClip::DecodeAsync(std::vector<uint8_t>(r.bytes()), FileNameOf(url),
                                       [target, url, path](std::unique_ptr<Engine::AudioClip> clip) {
                                           if (!clip) {
                                               // Not audio (an error page served as 200, a damaged file):
                                               // gone, so the next use downloads it afresh.
                                               std::error_code ignored;
                                               // The result is ignored because the load has failed
                                               // either way.
                                               fs::remove(path, ignored);
                                               LoadFailed(target, url, "无法解码");
                                               return;
                                           }
                                           H5AudioInstance* live = target.get();
                                           if (!live || live->destroyRequested())
                                               return;  // the clip goes with `clip`
                                           // Ownership of the clip passes to the instance, which
                                           // then runs its queued actions in order.
                                           live->BindClip(std::move(clip));
                                       });
    });
    // Sent last, once the completion is in place.
    request->Send();
}

void NimbusH5AudioEngine::PreDownloadAudioFiles(const std::vector<std::string>& urls, Action success,
                                                TextAction fail) {
    // A set, so repeated URLs count once: for A, A and B with B already cached, only A is waited
    // for.
    std::set<std::string> missing;
    for (const std::string& url : urls)
        if (!FileExists(CachePathOf(url)))
            missing.insert(url);
    // An empty list or a fully cached one succeeds immediately, before this function returns.
    if (missing.empty()) {
        if (success)
            success();
        return;
    }
    // The record is kept alive by the event handlers that share it. It gets a copy of the set, so
    // its own removals do not disturb the loop below.
    auto record = std::make_shared<H5AudioPreDownloadInstance>(std::move(success), std::move(fail), missing);
    for (const std::string& url : missing) {
        auto task = GetOrStartDownload(url);
        task->OnSuccessEvent.Add([record, url] { record->OnDownloaded(url); });
        // The first failure settles the record, but the other downloads are not cancelled and can
        // still fill the cache.
        task->OnFailEvent.Add([record](const std::string& error) { record->OnFailed(error); });
    }
}

// Adds up the regular files, including temporary ones in the folder. A file whose size cannot be
// read is skipped, while an error in walking the folder ends the count with the total so far. A
// missing folder gives 0, and the callback runs before this returns.
void NimbusH5AudioEngine::GetCacheSizeAsync(std::function<void(int64_t)> callback) {
    int64_t total = 0;
    std::error_code error;
    if (fs::is_directory(CacheFolder(), error)) {
        for (fs::recursive_directory_iterator it(CacheFolder(), error), end; !error && it != end;
             it.increment(error)) {
            std::error_code sizeError;
            if (it->is_regular_file(sizeError)) {
                const auto size = it->file_size(sizeError);
                if (!sizeError)
                    total += static_cast<int64_t>(size);
            }
        }
    }
    if (callback)
        callback(total);
}

void NimbusH5AudioEngine::ClearCacheAudioFiles(const std::vector<std::string>& ignores) {
    std::set<std::string> keep;
    // Files carry only the hash of their URL, so the URLs to keep are hashed for comparison.
    for (const std::string& url : ignores)
        keep.insert(CacheNameOf(url));
    // The temporary file of a download under way begins with its cache name: removing it would fail it.
    std::vector<std::string> downloading;
    for (const auto& [url, task] : _downloadTask)
        downloading.push_back(CacheNameOf(url));
    std::error_code error;
    if (!fs::is_directory(CacheFolder(), error))
        return;
    // Paths are collected first and deleted afterwards, so the folder does not change under the
    // iterator.
    std::vector<fs::path> doomed;
    for (fs::directory_iterator it(CacheFolder(), error), end; !error && it != end; it.increment(error)) {
        std::error_code typeError;
        // Subfolders are left alone, as is anything whose type cannot be read.
        if (!it->is_regular_file(typeError))
            continue;
        const std::string name = it->path().filename().string();
        if (keep.count(name))
            continue;
        bool inFlight = false;
        // Tests whether the file name starts with the cache name of a running download, so a
        // suffix after the 32 digits still matches. The names to keep, in contrast, must match
        // exactly.
        for (const std::string& prefix : downloading)
            inFlight = inFlight || name.rfind(prefix, 0) == 0;
        if (!inFlight)
            doomed.push_back(it->path());
    }
    for (const fs::path& path : doomed) {
        std::error_code removeError;
        // One file that cannot be removed is logged and does not stop the rest.
        fs::remove(path, removeError);
        if (removeError)
            Engine::Log::Warning("NimbusH5Audio: 无法删除缓存文件 " + path.string() + "：" +
                                 removeError.message());
    }
}

// For an unused URL this creates the instance and returns its starting volume, 1, while the fetch
// goes on.
float NimbusH5AudioEngine::GetVolume(const std::string& url) {
    return CreateOrGetAudio(url, true)->GetVolume();
}

float NimbusH5AudioEngine::GetCurrentTime(const std::string& url) {
    return CreateOrGetAudio(url, true)->GetCurrentTime();
}

float NimbusH5AudioEngine::GetClipLength(const std::string& url) {
    return CreateOrGetAudio(url, true)->GetClipLength();
}

void NimbusH5AudioEngine::SetVolume(const std::string& url, float volume) {
    CreateOrGetAudio(url, true)->SetVolume(volume);
}

void NimbusH5AudioEngine::SetLoop(const std::string& url, bool loop) {
    CreateOrGetAudio(url, true)->SetLoop(loop);
}

// Before the clip is bound this only queues the action, and playback begins once LoadClip delivers
// it.
void NimbusH5AudioEngine::Play(const std::string& url) {
    CreateOrGetAudio(url, true)->Play();
}

void NimbusH5AudioEngine::Pause(const std::string& url) {
    CreateOrGetAudio(url, true)->Pause();
}

void NimbusH5AudioEngine::Stop(const std::string& url) {
    CreateOrGetAudio(url, true)->Stop();
}

void NimbusH5AudioEngine::Seek(const std::string& url, float position) {
    CreateOrGetAudio(url, true)->Seek(position);
}

// Forgets the URL as background music even if no instance exists. The cached file stays, so a
// later use can make a new instance without downloading again.
void NimbusH5AudioEngine::Destroy(const std::string& url) {
    m_bgms.erase(url);
    auto it = m_audios.find(url);
    if (it == m_audios.end())
        return;
    if (H5AudioInstance* instance = it->second.get())
        Engine::Destroy(instance->gameObject());
    // Removed at once instead of waiting for the object to go, so the next use starts with a fresh
    // instance.
    m_audios.erase(it);
}

// With A playing, a call for B stops A and starts B; a second call for B while it plays leaves it
// running without a restart. A remains in m_bgms after being stopped, and only Destroy takes it
// out.
void NimbusH5AudioEngine::PlayBgm(const std::string& url) {
    m_bgms.insert(url);
    CreateOrGetAudio(url, true)->SetLoop(true);
    for (const std::string& bgm : m_bgms) {
        // Looks the instance up directly, since CreateOrGetAudio would create and fetch music that
        // is only meant to be stopped.
        auto it = m_audios.find(bgm);
        H5AudioInstance* instance = it == m_audios.end() ? nullptr : it->second.get();
        if (!instance)
            continue;
        if (bgm != url) {
            // Also when it still waits for its clip: a queued Play must not start it later.
            instance->Stop();
        } else if (!instance->IsPlaying()) {
            instance->Play();
        }
    }
}

// Stops every known background URL, including those still waiting for a clip. The URLs stay in
// m_bgms and their loop setting is not changed.
void NimbusH5AudioEngine::StopBgm() {
    for (const std::string& bgm : m_bgms)
        if (auto it = m_audios.find(bgm); it != m_audios.end())
            if (H5AudioInstance* instance = it->second.get())
                instance->Stop();
}

}  // namespace TempoDrive
