/*
 * Translates each audio operation into a command name and a JSON text and hands both to the
 * current page script, which is looked up anew on every call. Queries return the script's value
 * directly. Only a pre-download is answered later: its handler is registered under a numeric id,
 * the id travels with the command, and OnPreDownloadAnswer uses it to find the handler again.
 */
#include "sdk/h5audio/H5AudioScriptBridge.h"

#include "engine/core/Log.h"
#include "sdk/bridge/CallBackHandler.h"
#include "sdk/h5audio/H5AudioPageScript.h"
#include "sdk/h5audio/H5AudioPreDownloadHandler.h"
#include "sdk/h5audio/H5AudioStrings.h"
#include "sdk/http/XJson.h"

namespace TempoDrive {

namespace {

using Json = XJson::Json;
using S = H5AudioStrings;

// Writes compact JSON. Bytes that are not valid UTF-8, for example in a URL, are replaced instead
// of making dump throw.
void Send(const char* command, const Json& args) {
    H5AudioPageScript::current().NimbusH5Audio_CallMethod(
        command, args.dump(-1, ' ', false, Json::error_handler_t::replace));
}

Json WithUrl(const std::string& url) {
    return Json{{S::url, url}};
}

}  // namespace

void H5AudioScriptBridge::Init() {
    Send(S::INIT, Json::object());
}

// If sending throws, the caller gets the exception and neither action runs; otherwise the outcome
// comes through the actions.
void H5AudioScriptBridge::PreDownloadAudioFiles(const std::vector<std::string>& urls, Action success,
                                                TextAction fail) {
    auto handler = CallBackHandler::Make<H5AudioPreDownloadHandler>(std::move(success), std::move(fail));
    const int64_t id = handler->GetCallBackID();
    try {
        Send(S::PRE_DOWNLOAD_AUDIO_FILES, Json{{S::urls, urls}, {S::call_back_id, id}});
    } catch (...) {
        // Nothing will ever answer this id: unregister it without running either action.
        handler->Disarm();
        // Run is used here only to release the id. The text "{}" has no "success" and would count
        // as a failure, which is why Disarm has to come first.
        CallBackHandler::Run(id, "{}");
        throw;
    }
}

// Sends one command for the whole list, keeping its order; an empty list still sends an empty
// "options" array.
void H5AudioScriptBridge::PrepareAudioInstance(const std::vector<H5AudioOption>& arr) {
    Json options = Json::array();
    for (const H5AudioOption& option : arr)
        options.push_back(Json{{S::url, option.url}, {S::volume, option.volume}, {S::loop, option.loop}});
    Send(S::PREPARE_AUDIO_INSTANCE, Json{{S::options, options}});
}

// The script is asked synchronously, so the callback runs before this returns. A null callback is
// allowed, but the query is made all the same.
void H5AudioScriptBridge::GetCacheSizeAsync(std::function<void(int64_t)> callback) {
    const int64_t size = H5AudioPageScript::current().NimbusH5Audio_GetCacheSize();
    if (callback)
        callback(size);
}

void H5AudioScriptBridge::ClearCacheAudioFiles(const std::vector<std::string>& ignores) {
    Send(S::CLEAR_CACHE_AUDIO, Json{{S::ignores, ignores}});
}

float H5AudioScriptBridge::GetVolume(const std::string& url) {
    return H5AudioPageScript::current().NimbusH5Audio_GetVolume(url);
}

float H5AudioScriptBridge::GetCurrentTime(const std::string& url) {
    return H5AudioPageScript::current().NimbusH5Audio_GetCurrentTime(url);
}

float H5AudioScriptBridge::GetClipLength(const std::string& url) {
    return H5AudioPageScript::current().NimbusH5Audio_GetClipLength(url);
}

void H5AudioScriptBridge::SetVolume(const std::string& url, float volume) {
    Send(S::SET_VOLUME, Json{{S::url, url}, {S::volume, volume}});
}

void H5AudioScriptBridge::SetLoop(const std::string& url, bool loop) {
    Send(S::SET_LOOP, Json{{S::url, url}, {S::loop, loop}});
}

void H5AudioScriptBridge::Play(const std::string& url) {
    Send(S::PLAY, WithUrl(url));
}

void H5AudioScriptBridge::Pause(const std::string& url) {
    Send(S::PAUSE, WithUrl(url));
}

void H5AudioScriptBridge::Stop(const std::string& url) {
    Send(S::STOP, WithUrl(url));
}

void H5AudioScriptBridge::Seek(const std::string& url, float position) {
    Send(S::SEEK, Json{{S::url, url}, {S::position, position}});
}

void H5AudioScriptBridge::Destroy(const std::string& url) {
    Send(S::DESTROY, WithUrl(url));
}

void H5AudioScriptBridge::PlayBgm(const std::string& url) {
    Send(S::PLAY_BGM, WithUrl(url));
}

void H5AudioScriptBridge::StopBgm() {
    Send(S::STOP_BGM, Json::object());
}

bool H5AudioScriptBridge::OnPreDownloadAnswer(const std::string& json) {
    const Json root = Json::parse(json, nullptr, false);
    // The iterator is read only after the checks below have shown that root is an object with an
    // integer id. An id sent as text, such as "7", is rejected.
    const auto it = root.is_object() ? root.find(S::call_back_id) : root.end();
    if (!root.is_object() || it == root.end() || !it->is_number_integer()) {
        Engine::Log::Error("NimbusH5Audio: 预下载应答无法读取：" + json);
        return false;
    }
    // The whole answer is passed on, because the handler reads "success" from it itself.
    if (!CallBackHandler::Run(it->get<int64_t>(), json)) {
        Engine::Log::Warning("NimbusH5Audio: 没有等待此应答的预下载：" + json);
        return false;
    }
    return true;
}

}  // namespace TempoDrive
