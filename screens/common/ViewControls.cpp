/*
 * Looks up controls of a view's template by path and wires buttons to actions. FindNode does the
 * lookup for FindObject and the header's Find, and Missing logs what was not there. OnClick puts
 * the shared sound in front of a handler, and the small setters accept null, so a view may pass on
 * a failed lookup unchecked.
 */
#include "screens/common/ViewControls.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/audio/AudioSystem.h"
#include "race/bootstrap/AssetName.h"

namespace TempoDrive {

// A null owner gives null without a log, since Missing needs the owner for its object's name.
Engine::Transform* ViewControls::FindNode(Engine::Component* owner, const std::string& path) {
    if (!owner)
        return nullptr;
    Engine::Transform* node = path.empty() ? owner->transform() : owner->transform()->Find(path);
    if (!node)
        Missing(owner, path, "node");
    return node;
}

void ViewControls::Missing(Engine::Component* owner, const std::string& path, const char* what) {
    Engine::Log::Error(owner->gameObject()->name() + " 的模板缺少控件 \"" + path + "\" (" + what + ")");
}

Engine::GameObject* ViewControls::FindObject(Engine::Component* owner, const std::string& path) {
    Engine::Transform* node = FindNode(owner, path);
    return node ? node->gameObject() : nullptr;
}

void ViewControls::PlayClickSound() {
    if (auto* audio = NimbusFramework::AudioSystem::Instance())
        audio->PlayAudio(AssetName::sfx_click);
}

void ViewControls::OnClick(Engine::Button* button, std::function<void()> action, bool clickSound) {
    if (!button)
        return;
    button->onClick.AddListener([action = std::move(action), clickSound] {
        if (clickSound)
            PlayClickSound();
        if (action)
            action();
    });
}

void ViewControls::ShowArt(Engine::Image* image) {
    if (image)
        image->setColor(glm::vec4(1.0f));
}

void ViewControls::SetActive(Engine::GameObject* object, bool active) {
    // Compares the object's own flag first, so setting the state it already has makes no call.
    if (object && object->activeSelf() != active)
        object->SetActive(active);
}

void ViewControls::SetActive(Engine::Component* component, bool active) {
    if (component)
        SetActive(component->gameObject(), active);
}

}  // namespace TempoDrive
