/*
 * Puts the game's loading, instantiating and releasing calls on top of the engine's asset store.
 * The store does the loading and counting; the code here adds delayed release, a fallback for
 * objects the store did not make, and the handover of a loaded sprite to an image. Work that
 * finishes in a later frame holds its target through a Ref and checks it again before touching it.
 */
#include "framework/service/AssetService.h"

#include "engine/assets/Prefab.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/UILayoutLoader.h"

namespace NimbusFramework {

void AssetService::OnCreate() {
    // The kinds of file the game loads by address; both calls are idempotent.
    Engine::AudioModule::Install();
    Engine::UILayoutLoader::RegisterAssetLoader();
}

Engine::GameObject* AssetService::Instantiate(const std::string& path, Engine::Transform* parent) {
    return Engine::AssetStore::Instance().Instantiate(path, parent);
}

void AssetService::InstantiateAsync(const std::string& path, Engine::Transform* parent,
                                    std::function<void(Engine::GameObject*)> completed) {
    Engine::AssetStore::Instance().InstantiateAsync(path, parent, std::move(completed));
}

Engine::AsyncOperationPtr AssetService::LoadSceneAsync(const std::string& path, Engine::LoadSceneMode mode,
                                                       bool activateOnLoad) {
    return Engine::AssetStore::Instance().LoadSceneAsync(path, mode, activateOnLoad);
}

void AssetService::Release(const Engine::Asset* asset) {
    if (asset)
        Engine::AssetStore::Instance().Release(asset);
}

void AssetService::ReleaseIfHeld(const Engine::Asset* asset) {
    auto& store = Engine::AssetStore::Instance();
    // The count is checked because the sprite a renderer shows may not come from the store, and
    // then there is no reference to give back.
    if (asset && store.RefCount(asset) > 0)
        store.Release(asset);
}

void AssetService::ReleaseInstance(Engine::GameObject* obj, float delayTime) {
    if (!obj)
        return;
    // Any non-zero delay goes through the routine; with exactly 0 the release happens inside this
    // call.
    if (delayTime != 0.0f) {
        StartRoutine(ReleaseLater(obj, delayTime));
        return;
    }
    ReleaseNow(obj);
}

// The object is held by Ref because other code may destroy it during the wait, which would leave a
// plain pointer dangling.
Engine::Routine AssetService::ReleaseLater(Engine::Ref<Engine::GameObject> obj, float delayTime) {
    co_await Engine::WaitSeconds{delayTime};
    // An object that is still there but already marked for destruction is skipped too, so it is
    // not released a second time.
    if (Engine::GameObject* go = obj.get(); go && !go->destroyRequested())
        ReleaseNow(go);
}

void AssetService::ReleaseNow(Engine::GameObject* obj) {
    // True means the store had a record of the object and has dealt with it. False falls through,
    // so an object made elsewhere still goes away.
    if (Engine::AssetStore::Instance().ReleaseInstance(obj))
        return;
    // The name is read before Destroy is called, while the object is certain to be usable.
    Engine::Log::Warning("ResService has no record of this object:" + obj->name() + " (GameObject)");
    Engine::Destroy(obj);
}

void AssetService::LoadSprite(const std::string& path, Engine::Image* image,
                              std::function<void(Engine::Image*)> completed) {
    Engine::Ref<Engine::Image> target(image);
    // No failure action is passed: when the address yields nothing, the image keeps what it shows
    // and completed is not called.
    LoadAssetAsync<Engine::Sprite>(path + ".png",
                                   [target, completed = std::move(completed)](Engine::Sprite* sprite) {
                                       Engine::Image* img = target.get();
                                       if (!img || img->destroyRequested()) {
                                           // The load handed over one reference along with the
                                           // sprite. With no image left to hold it, it has to go
                                           // back here or the count would never drop.
                                           Engine::AssetStore::Instance().Release(sprite);
                                           return;
                                       }
                                       // Gives back the sprite the image held before (from an earlier
                                       // LoadSprite or its layout).
                                       img->HoldSpriteReference(sprite);
                                       img->setSprite(sprite);
                                       img->setEnabled(true);
                                       if (completed)
                                           completed(img);
                                   });
}

}  // namespace NimbusFramework
