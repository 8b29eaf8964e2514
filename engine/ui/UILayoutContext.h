#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIJson.h"

namespace Engine {

// What a component creator gets besides its object and JSON while a layout is built: lookups by path in
// the tree being built, deferred links, and error reporting that names the template and the node.
//
// Paths are relative to the template's root, "/"-separated child names ("Main/BtnClose"); "" or "."
// is the root itself. Every node exists when creators run, but components of later nodes do not yet:
// resolve references to other components in Defer, which runs after every creator, still before the
// tree is activated (so before any Awake).
class UILayoutContext {
public:
    UILayoutContext(GameObject* root, std::string templateName);

    GameObject* root() const { return m_root; }
    const std::string& templateName() const { return m_templateName; }
    // Path of the node whose components are being created.
    const std::string& nodePath() const { return m_nodePath; }

    Transform* Find(std::string_view path) const;
    template <class T>
    T* FindComponent(std::string_view path) const {
        Transform* t = Find(path);
        return t ? t->gameObject()->GetComponent<T>() : nullptr;
    }
    // The T at the path stored in json[key]; null when the key is absent, and an error logged when the
    // path or the component is missing.
    template <class T>
    T* Reference(const UIJson& json, std::string_view key, std::string_view what) {
        if (!json.has(key))
            return nullptr;
        std::string path = json.getString(key);
        Transform* t = Find(path);
        T* found = t ? t->gameObject()->GetComponent<T>() : nullptr;
        if (!found)
            Error(std::string(key) + " \"" + path + "\" names no " + std::string(what));
        return found;
    }

    void Defer(std::function<void()> link);
    // Logs an error naming the template and node.
    void Error(const std::string& message);
    int errorCount() const { return m_errors; }

    // Used by the loader.
    void SetNode(std::string path) { m_nodePath = std::move(path); }
    void RunDeferred();

private:
    struct Deferred {
        std::string nodePath;
        std::function<void()> link;
    };
    GameObject* m_root;
    std::string m_templateName;
    std::string m_nodePath;
    std::vector<Deferred> m_deferred;
    int m_errors = 0;
};

}  // namespace Engine
