/*
 * Holds one scene's name and owns its root objects; outside code gets raw pointers, and only the
 * friend classes can add, take or reorder roots.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

// A loaded scene: the owner of its root objects.
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();

    const std::string& name() const { return m_name; }
    size_t rootCount() const { return m_roots.size(); }
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class GameObject;
    friend class Transform;
    friend class SceneManager;
    friend class Runtime;
    void AddRoot(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> TakeRoot(GameObject* object);
    int RootIndex(const GameObject* object) const;
    void MoveRoot(GameObject* object, int index);

    std::string m_name;
    // Vector order is the roots' sibling order, which RootIndex reports and MoveRoot changes.
    std::vector<std::unique_ptr<GameObject>> m_roots;
};

}  // namespace Engine
