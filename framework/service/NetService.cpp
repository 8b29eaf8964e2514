/*
 * Runs web downloads as routines: each Load call starts one that sends a GET request, waits for it
 * across frames and passes the result to a callback. Failures are logged; the text and byte
 * routines then simply end, while the sprite and MP3 routines also run fail. The MP3 routine polls
 * its request to report progress and enforce a time limit, then waits for the clip to be decoded.
 */
#include "framework/service/NetService.h"

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/WebRequest.h"

namespace NimbusFramework {

namespace {
bool Failed(const Engine::WebRequest& request) {
    // Anything but Success counts as failed, so the routines ask only once the request has
    // finished.
    return request.result() != Engine::WebRequest::Result::Success;
}
}  // namespace

std::string NetService::UrlTail(const std::string& url) {
    const auto slash = url.find_last_of('/');
    // The slash stays in the result: "songs/a.mp3" gives "/a.mp3", while "a.mp3" comes back
    // unchanged.
    return slash == std::string::npos ? url : url.substr(slash);
}

void NetService::LoadBytes(const std::string& url, BytesCompleted completed) {
    StartRoutine(GetBytes(url, std::move(completed)));
}

void NetService::LoadJson(const std::string& url, TextCompleted completed) {
    // Nothing is parsed on the way: completed gets the response as text and as bytes.
    StartRoutine(GetText(url, std::move(completed)));
}

void NetService::LoadSprite(const std::string& url, SpriteCompleted succ, std::function<void()> fail) {
    StartRoutine(GetSprite(url, std::move(succ), std::move(fail)));
}

void NetService::LoadMp3(const std::string& url, ClipCompleted completed, std::function<void()> fail,
                         std::function<void(float)> load) {
    StartRoutine(GetMp3(url, std::move(completed), std::move(fail), std::move(load)));
}

// The routines take the URL and callbacks by value because they outlive the Load call; a reference
// parameter would dangle after the first suspension.
Engine::Routine NetService::GetText(std::string url, TextCompleted completed) {
    if (url.empty()) {
        Engine::Log::Error("错误的URL:" + url);
        co_return;
    }
    auto request = Engine::WebRequest::Get(url);
    co_await request->Send();
    if (Failed(*request)) {
        Engine::Log::Error("加载" + url + "错误!!!    " + request->error());
        co_return;
    }
    if (completed)
        completed(request->text(), request->bytes());
}

Engine::Routine NetService::GetBytes(std::string url, BytesCompleted completed) {
    auto request = Engine::WebRequest::Get(url);
    co_await request->Send();
    if (Failed(*request)) {
        Engine::Log::Info("加载错误:" + request->error());
        co_return;
    }
    if (completed)
        completed(request->bytes());
}

Engine::Routine NetService::GetSprite(std::string url, SpriteCompleted succ, std::function<void()> fail) {
    auto request = Engine::WebRequest::Get(url);
    co_await request->Send();
    // One string carries the outcome of both the download and the image decoding; empty means all
    // went well so far.
    std::string error = Failed(*request) ? request->error() : std::string();
    std::unique_ptr<Engine::Texture2D> texture;
    if (error.empty()) {
        texture = std::make_unique<Engine::Texture2D>();
        // LoadImage can fail without leaving a message, so a text is filled in to make the check
        // below see the failure.
        if (!texture->LoadImage(request->bytes(), &error) && error.empty())
            error = "not an image";
    }
    if (!error.empty()) {
        Engine::Log::Error("加载图片失败:" + error);
        if (fail)
            fail();
        co_return;
    }
    const std::string name = UrlTail(url);
    // Has to come before Create, which takes the texture over and leaves this pointer empty.
    texture->setName(name);
    auto sprite = Engine::Sprite::Create(std::move(texture), name);
    if (succ)
        succ(std::move(sprite), request->bytes());
}

Engine::Routine NetService::GetMp3(std::string url, ClipCompleted completed, std::function<void()> fail,
                                   std::function<void(float)> load) {
    auto request = Engine::WebRequest::Get(url);
    // Not awaited, because the loop below must run every frame to add up the time and report
    // progress.
    request->Send();
    float timer = 0.0f;
    while (!request->isDone()) {
        // Unscaled time keeps a paused or slowed game from stretching the limit. The sum covers
        // the whole download, not the time since data last arrived.
        timer += Engine::Time::unscaledDeltaTime();
        if (timer > kMp3TimeoutSeconds) {
            Engine::Log::Error("加载超时:" + url);
            // Nobody listens to it any more; free the connection instead of letting it run on.
            request->Abort();
            if (fail)
                fail();
            co_return;
        }
        if (load)
            load(request->downloadProgress());
        co_await Engine::WaitNextFrame{};
    }
    // The loop ends without reporting the finished state, so it is sent here. This comes before
    // the result check, so load also gets 1 when the request has failed.
    if (load)
        load(1.0f);
    if (Failed(*request)) {
        Engine::Log::Error("加载Mp3错误:" + request->error());
        if (fail)
            fail();
        co_return;
    }

    // Songs take a while to decode: off the main thread, picked up here when done. The state is shared
    // because this routine may be stopped before the decoder answers.
    struct Decoded {
        // Kept apart from clip because a null clip is an answer too: it means decoding failed, not
        // that it is still running.
        bool done = false;
        std::unique_ptr<Engine::AudioClip> clip;
    };
    auto decoded = std::make_shared<Decoded>();
    const std::string name = UrlTail(url);
    Engine::AudioClip::DecodeAsync(request->bytes(), name,
                                   [decoded](std::unique_ptr<Engine::AudioClip> clip) {
                                       decoded->clip = std::move(clip);
                                       decoded->done = true;
                                   });
    // Bound to a local: g++ 12 mishandles a WaitUntil temporary holding a capturing lambda in co_await.
    Engine::WaitUntil decodedWait{[decoded] { return decoded->done; }};
    co_await std::move(decodedWait);
    if (!decoded->clip) {
        Engine::Log::Error("加载Mp3错误:无法解码音频 " + url);
        if (fail)
            fail();
        co_return;
    }
    decoded->clip->setName(name);
    // The clip's ownership goes to completed, together with the file's bytes as downloaded, so the
    // receiver can also store them.
    if (completed)
        completed(std::move(decoded->clip), request->bytes());
}

}  // namespace NimbusFramework
