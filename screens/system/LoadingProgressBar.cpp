/*
 * Draws loading progress on a bar, a car and a percent text from the one number given to SetFill.
 * Awake looks the children up by name and leaves a pointer null when its child is absent, and
 * SetFill skips that part.
 */
#include "screens/system/LoadingProgressBar.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIComponentFactory.h"

namespace TempoDrive {

void LoadingProgressBar::Awake() {
    trsFill = transform()->Find("Fill");
    trsTag = transform()->Find("Fill/Tag");
    trsCar = transform()->Find("Car");
    if (Engine::Transform* t = transform()->Find("TxtProgress"))
        txtProgress = t->gameObject()->GetComponent<Engine::Text>();
}

void LoadingProgressBar::SetFill(float process) {
    if (trsFill)
        trsFill->setLocalScale(glm::vec3(process, 1.0f, 1.0f));
    // Tag is a child of Fill, so its world x moves with the scale set above; reading it earlier
    // would leave the car one report behind. Only x is taken, and the car keeps its height.
    if (trsCar && trsTag) {
        glm::vec3 p = trsCar->position();
        p.x = trsTag->position().x;
        trsCar->setPosition(p);
    }
    if (txtProgress) {
        // Whole percent, truncated in single precision: just below 1 shows 99.
        const float percent = process * 100.0f;
        txtProgress->setText(std::to_string(static_cast<int>(percent)) + "%");
    }
}

void LoadingProgressBar::RegisterLayoutComponent() {
    Engine::UIComponentFactory::Register("LoadingProgressBar",
                                         [](Engine::GameObject* object, const Engine::UIJson&) {
                                             object->AddComponent<LoadingProgressBar>();
                                         });
}

}  // namespace TempoDrive
