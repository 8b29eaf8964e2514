/*
 * Builds scenes by running the function registered under their name and tracks which scene is
 * active. LoadScene does this within the call, while LoadSceneAsync posts AttemptLoad to a later
 * frame; both end in DoLoad. The builder table is static, so registrations outlive a SceneManager,
 * whereas scenes and listeners belong to one instance.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace Engine {

std::map<std::string, SceneManager::Builder>& SceneManager::Builders() {
    // Constructed on the first call, so static initialisers in other source files can register
    // builders in whatever order they run.
    static std::map<std::string, Builder> builders;
    return builders;
}

SceneManager::SceneManager() : m_persistent(std::make_unique<Scene>("DontDestroyOnLoad")) {
    // An untitled scene is active until the first load, so objects made at start-up have a home.
    m_scenes.push_back(std::make_unique<Scene>("Untitled"));
    m_active = m_scenes.back().get();
}

SceneManager::~SceneManager() = default;

void SceneManager::RegisterBuilder(const std::string& name, Builder builder) {
    Builders()[name] = std::move(builder);
}

bool SceneManager::HasBuilder(const std::string& name) {
    return Builders().count(name) > 0;
}

std::vector<Scene*> SceneManager::loadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : m_scenes)
        out.push_back(s.get());
    out.push_back(m_persistent.get());
    return out;
}

void SceneManager::AddLoadedListener(std::function<void(Scene&)> listener) {
    m_loadedListeners.push_back(std::move(listener));
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
    if (!object)
        return;
    Transform* t = object->transform();
    if (t->parent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects: " + object->name());
        return;
    }
    SceneManager& sm = Runtime::Instance().scenes();
    Scene* from = object->scene();
    if (!from || from == sm.m_persistent.get())
        return;
    // The object joins the end of the persistent roots, and its children go along because their
    // parent object owns them.
    auto owned = from->TakeRoot(object);
    if (owned)
        sm.m_persistent->AddRoot(std::move(owned));
}

void SceneManager::UnloadAll() {
    Runtime& rt = Runtime::Instance();
    for (auto& scene : m_scenes)
        for (GameObject* root : scene->GetRootGameObjects())
            rt.Destroy(root);
    // Destroy defers the work, so the flush must come before m_scenes.clear() frees the scenes
    // that own these objects.
    rt.FlushDestroyed();
    m_scenes.clear();
    m_active = nullptr;
}

void SceneManager::DoLoad(const std::string& name, LoadSceneMode mode) {
    // Looked up before the unload, so an unknown name leaves the current scenes in place.
    auto it = Builders().find(name);
    if (it == Builders().end()) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered");
        return;
    }
    if (mode == LoadSceneMode::Single)
        UnloadAll();
    m_scenes.push_back(std::make_unique<Scene>(name));
    Scene& scene = *m_scenes.back();
    if (mode == LoadSceneMode::Single || !m_active)
        m_active = &scene;
    // In an additive load over active scene A this is A, restored once the builder returns; if
    // nothing was active it is the new scene itself.
    Scene* previous = m_active;
    m_active = &scene;  // objects made by the builder land in the new scene
    // The copy keeps the running function alive even if it registers another builder under the
    // same name.
    Builder builder = it->second;
    builder(scene);
    if (mode == LoadSceneMode::Additive)
        m_active = previous;
    // Iterating a copy lets a listener add listeners; those are first called for the next load.
    auto listeners = m_loadedListeners;
    for (auto& l : listeners)
        l(scene);
}

bool SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    if (!HasBuilder(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered");
        return false;
    }
    DoLoad(name, mode);
    return true;
}

AsyncOperationPtr SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    if (!HasBuilder(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered");
        return op;
    }
    op->setProgress(0.1f);
    Runtime::Instance().PostAfterFrames(1, [this, op, name, mode] { AttemptLoad(op, name, mode); });
    return op;
}

void SceneManager::AttemptLoad(AsyncOperationPtr op, std::string name, LoadSceneMode mode) {
    // Waits while activation is held back, then builds on the main thread.
    if (!op->allowSceneActivation) {
        op->setProgress(0.9f);
        // Checks the flag again one frame later, for as long as activation is held back.
        Runtime::Instance().PostAfterFrames(
            1, [this, op = std::move(op), name = std::move(name), mode] { AttemptLoad(op, name, mode); });
        return;
    }
    DoLoad(name, mode);
    op->Complete();
}

}  // namespace Engine
