#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace TempoDrive {

// How views reach the controls of their templates and wire their buttons.
class ViewControls {
public:
    // The T on the descendant of owner at path ("Main/BtnClose"; "" is owner's own object). A missing node
    // or component is logged as an error naming the owner's object and the path, and gives null.
    template <class T>
    static T* Find(Engine::Component* owner, const std::string& path) {
        Engine::Transform* node = FindNode(owner, path);
        T* found = node ? node->gameObject()->template GetComponent<T>() : nullptr;
        if (node && !found)
            Missing(owner, path, "component");
        return found;
    }
    // The descendant object at path, or null with the error above.
    static Engine::GameObject* FindObject(Engine::Component* owner, const std::string& path);
    // The same without logging: for controls that a template may leave out.
    template <class T>
    static T* FindOptional(Engine::Component* owner, const std::string& path) {
        Engine::Transform* node = owner ? owner->transform()->Find(path) : nullptr;
        if (path.empty() && owner)
            node = owner->transform();
        return node ? node->gameObject()->template GetComponent<T>() : nullptr;
    }

    // Adds action to the button's clicks, after the click sound "sfx/sfx_click.mp3" unless clickSound is
    // false. A null button is ignored.
    static void OnClick(Engine::Button* button, std::function<void()> action, bool clickSound = true);
    // The click sound of every button.
    static void PlayClickSound();
    // A picture arrived for an image: its template colour only stood in for the missing art, so the art
    // shows untinted from now on. Null is ignored.
    static void ShowArt(Engine::Image* image);
    // Sets an object's active flag; null is ignored.
    static void SetActive(Engine::GameObject* object, bool active);
    static void SetActive(Engine::Component* component, bool active);

private:
    static Engine::Transform* FindNode(Engine::Component* owner, const std::string& path);
    static void Missing(Engine::Component* owner, const std::string& path, const char* what);
};

}  // namespace TempoDrive
