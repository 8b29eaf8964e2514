/*
 * Shows the current song's name by handing it to a RollTextComponent, which is found in Awake and
 * does the actual scrolling.
 */
#include "screens/hud/PlayMusicComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIComponentFactory.h"
#include "screens/hud/RollTextComponent.h"

namespace TempoDrive {

void PlayMusicComponent::Awake() {
    if (Engine::Transform* t = transform()->Find("RollText"))
        rollTextComponent = t->gameObject()->GetComponent<RollTextComponent>();
    // The child "RollText" takes precedence, and the component's own object is the fallback. If
    // neither has one, the pointer stays null and SetMusicName does nothing.
    if (!rollTextComponent)
        rollTextComponent = gameObject()->GetComponent<RollTextComponent>();
}

void PlayMusicComponent::SetMusicName(const std::string& musicName) {
    if (rollTextComponent)
        rollTextComponent->setContent(musicName);
}

void PlayMusicComponent::RegisterLayoutComponent() {
    Engine::UIComponentFactory::Register("PlayMusicComponent",
                                         [](Engine::GameObject* object, const Engine::UIJson&) {
                                             object->AddComponent<PlayMusicComponent>();
                                         });
}

}  // namespace TempoDrive
