#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"

namespace Engine {

class GameObject;
class Scene;

enum class LoadSceneMode { Single, Additive };

// Scenes by address. A scene's contents are built by a builder function registered under its name.
// The persistent scene holds the objects marked to survive scene loads; a single-mode load destroys
// every other scene's objects and then builds the new one.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    SceneManager();
    ~SceneManager();

    static void RegisterBuilder(const std::string& name, Builder builder);
    static bool HasBuilder(const std::string& name);

    // Completes on a later frame; unknown names log an error and yield an operation that never completes.
    AsyncOperationPtr LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads at once (start-up, tests).
    bool LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);

    Scene* activeScene() const { return m_active; }
    Scene* persistentScene() const { return m_persistent.get(); }
    std::vector<Scene*> loadedScenes() const;

    // Called whenever a scene has been built (after its builder ran).
    void AddLoadedListener(std::function<void(Scene&)> listener);

    static void DontDestroyOnLoad(GameObject* object);

private:
    friend class Runtime;
    void DoLoad(const std::string& name, LoadSceneMode mode);
    // One frame's try of an asynchronous load: builds the scene, or posts itself again while activation is
    // held back. Each posted try owns its arguments alone, so a load the runtime drops unrun frees them.
    void AttemptLoad(AsyncOperationPtr op, std::string name, LoadSceneMode mode);
    void UnloadAll();

    static std::map<std::string, Builder>& Builders();
    std::unique_ptr<Scene> m_persistent;
    std::vector<std::unique_ptr<Scene>> m_scenes;
    Scene* m_active = nullptr;
    std::vector<std::function<void(Scene&)>> m_loadedListeners;
};

}  // namespace Engine
