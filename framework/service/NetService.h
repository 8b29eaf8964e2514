#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "framework/core/MonoSingleton.h"

namespace Engine {
class AudioClip;
class Sprite;
}  // namespace Engine

namespace NimbusFramework {

// Downloads over HTTP(S), and reads file:// URLs, with the engine's web requests. Each call starts a
// routine on the service's object and returns at once; callbacks run on the main thread in a later
// frame. Failures are logged; only LoadSprite and LoadMp3 also report them through `fail`.
//
//   NetService::Instance()->LoadMp3(url,
//       [](std::unique_ptr<Engine::AudioClip> clip, const NetService::Bytes& body) { ... },
//       [] { /* error or time-out */ },
//       [](float progress) { ... });
//
// Downloaded sprites and clips are handed over: the receiver owns them.
class NetService : public MonoSingleton<NetService> {
public:
    using Bytes = std::vector<uint8_t>;
    using BytesCompleted = std::function<void(const Bytes& body)>;
    using TextCompleted = std::function<void(const std::string& text, const Bytes& body)>;
    using SpriteCompleted = std::function<void(std::unique_ptr<Engine::Sprite> sprite, const Bytes& body)>;
    using ClipCompleted = std::function<void(std::unique_ptr<Engine::AudioClip> clip, const Bytes& body)>;

    // Frame time (unscaled) after which an MP3 download that has not finished counts as failed.
    static constexpr float kMp3TimeoutSeconds = 12.0f;

    // completed runs on success only.
    void LoadBytes(const std::string& url, BytesCompleted completed);
    void LoadJson(const std::string& url, TextCompleted completed);
    // The body read as JSON into T (from_json for nlohmann::ordered_json next to T); defined in
    // framework/service/NetServiceJson.h, which the calling .cpp includes. A body that is not a T is
    // logged and calls nothing.
    template <class T>
    void LoadObj(const std::string& url, std::function<void(T value, const Bytes& body)> completed);
    // A PNG or JPEG as a sprite over the whole image, pivot at the centre, named after the URL's tail.
    void LoadSprite(const std::string& url, SpriteCompleted succ, std::function<void()> fail = {});
    // An MP3 (or any audio file the engine decodes) as a clip named after the URL's tail. load gets the
    // download progress every frame and 1 at the end. After kMp3TimeoutSeconds the download is dropped
    // and fail runs, once; nothing else is reported for it afterwards.
    void LoadMp3(const std::string& url, ClipCompleted completed, std::function<void()> fail = {},
                 std::function<void(float)> load = {});

private:
    // The URL from its last "/" on, slash included (the whole URL when it has none).
    static std::string UrlTail(const std::string& url);
    Engine::Routine GetText(std::string url, TextCompleted completed);
    Engine::Routine GetBytes(std::string url, BytesCompleted completed);
    Engine::Routine GetSprite(std::string url, SpriteCompleted succ, std::function<void()> fail);
    Engine::Routine GetMp3(std::string url, ClipCompleted completed, std::function<void()> fail,
                           std::function<void(float)> load);
};

}  // namespace NimbusFramework
