#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "framework/core/MonoSingleton.h"

namespace Engine {
class Asset;
class GameObject;
class Image;
class Transform;
}  // namespace Engine

namespace NimbusFramework {

// The game's door to the engine's asset store: templates, sprites, sounds, tables and scenes by address.
//
//   AssetService::Instance()->LoadAssetAsync<Engine::Prefab>("Map/Map1",
//       [this](Engine::Prefab* t) { ... }, [] { /* no such asset */ });
//   AssetService::Instance()->LoadSprite("Head/head", image, [](Engine::Image* img) { ... });
//
// Loaded assets belong to the store and are reference counted: give each one back with Release when it
// is no longer needed. Asynchronous results arrive on the main thread in a later frame. An address the
// store cannot resolve logs the store's error and runs the failure action, never the success one.
class AssetService : public MonoSingleton<AssetService> {
public:
    // Appended to a template's address to name its file ("UI/UIView/GameView.tpl").
    static constexpr const char* kTemplateSuffix = ".tpl";

    // succ receives the asset, fail runs when the store yields none; either may be empty.
    template <class T>
    void LoadAssetAsync(const std::string& path, std::function<void(T*)> succ,
                        std::function<void()> fail = {}) {
        Engine::AssetStore::Instance().LoadAssetAsync<T>(
            path, [succ = std::move(succ), fail = std::move(fail)](T* asset) {
                if (asset) {
                    if (succ)
                        succ(asset);
                } else if (fail) {
                    fail();
                }
            });
    }

    // Loads inside the call; null, with the store's error logged, when the address yields nothing.
    template <class T>
    T* LoadAsset(const std::string& path) {
        return Engine::AssetStore::Instance().LoadAsset<T>(path);
    }

    // A tracked instance of the template under parent, placed locally; null when the template is missing.
    Engine::GameObject* Instantiate(const std::string& path, Engine::Transform* parent);
    // The same in a later frame; completed gets the instance, or null.
    void InstantiateAsync(const std::string& path, Engine::Transform* parent,
                          std::function<void(Engine::GameObject*)> completed);
    // Starts loading the scene and hands back its operation (completion, progress, activation).
    Engine::AsyncOperationPtr LoadSceneAsync(const std::string& path,
                                             Engine::LoadSceneMode mode = Engine::LoadSceneMode::Single,
                                             bool activateOnLoad = true);
    // Gives one reference back to the store; null is ignored.
    void Release(const Engine::Asset* asset);
    // Destroys a tracked instance and gives its template reference back, now or after delayTime seconds
    // of game time. An object the store did not make is destroyed with a warning.
    void ReleaseInstance(Engine::GameObject* obj, float delayTime = 0.0f);

    // Loads the sprite at path + ".png" into image, enables it and calls completed with it. The image
    // holds one store reference to the sprite it shows this way and gives it back when it gets another
    // sprite or is destroyed; an image destroyed before the sprite arrives gives the new one back at once.
    void LoadSprite(const std::string& path, Engine::Image* image,
                    std::function<void(Engine::Image*)> completed = {});
    // The same for any renderer with sprite() and setSprite(Engine::Sprite*), with the address unchanged
    // and without enabling it. The sprite it showed before is given back when the store holds it.
    template <class R>
    void LoasSprite(R* renderer, const std::string& path, std::function<void(R*)> completed = {}) {
        Engine::Ref<R> target(renderer);
        LoadAssetAsync<Engine::Sprite>(path,
                                       [target, completed = std::move(completed)](Engine::Sprite* sprite) {
                                           R* r = target.get();
                                           if (!r || r->destroyRequested()) {
                                               Engine::AssetStore::Instance().Release(sprite);
                                               return;
                                           }
                                           ReleaseIfHeld(r->sprite());
                                           r->setSprite(sprite);
                                           if (completed)
                                               completed(r);
                                       });
    }

protected:
    void OnCreate() override;

private:
    static void ReleaseIfHeld(const Engine::Asset* asset);
    Engine::Routine ReleaseLater(Engine::Ref<Engine::GameObject> obj, float delayTime);
    void ReleaseNow(Engine::GameObject* obj);
};

}  // namespace NimbusFramework
