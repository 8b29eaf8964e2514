/*
 * Keeps the ordered list of root objects and passes their ownership in and out as unique_ptr;
 * AddRoot and TakeRoot also set and clear each root's m_rootScene, which Transform uses to find a
 * root's siblings.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace Engine {

Scene::Scene(std::string name) : m_name(std::move(name)) {}

// Defined here because destroying m_roots needs the complete GameObject type, which the header
// only forward-declares.
Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(m_roots.size());
    for (auto& r : m_roots)
        out.push_back(r.get());
    return out;
}

void Scene::AddRoot(std::unique_ptr<GameObject> object) {
    object->m_rootScene = this;
    m_roots.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::TakeRoot(GameObject* object) {
    for (auto it = m_roots.begin(); it != m_roots.end(); ++it)
        if (it->get() == object) {
            auto owned = std::move(*it);
            m_roots.erase(it);
            owned->m_rootScene = nullptr;
            return owned;
        }
    return nullptr;
}

int Scene::RootIndex(const GameObject* object) const {
    for (size_t i = 0; i < m_roots.size(); ++i)
        if (m_roots[i].get() == object)
            return static_cast<int>(i);
    return -1;
}

void Scene::MoveRoot(GameObject* object, int index) {
    int cur = RootIndex(object);
    if (cur < 0)
        return;
    // With roots A B C D, moving A to 2 first leaves B C D, then inserts at 2 for B C A D; too
    // large an index lands last.
    index = std::clamp(index, 0, static_cast<int>(m_roots.size()) - 1);
    auto owned = std::move(m_roots[cur]);
    m_roots.erase(m_roots.begin() + cur);
    m_roots.insert(m_roots.begin() + index, std::move(owned));
}

}  // namespace Engine
