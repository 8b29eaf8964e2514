#pragma once

#include "engine/core/Component.h"

namespace Engine {
class Text;
class Transform;
}  // namespace Engine

namespace TempoDrive {

// A loading bar with a little car riding on its end and the percentage.
// Layout: {"type": "LoadingProgressBar"} with children "Fill", "Fill/Tag" (the end of the fill), "Car"
// and "TxtProgress".
class LoadingProgressBar : public Engine::Component {
public:
    Engine::Transform* trsCar = nullptr;
    Engine::Transform* trsFill = nullptr;
    Engine::Transform* trsTag = nullptr;
    Engine::Text* txtProgress = nullptr;

    // process 0 to 1: the fill's x scale, the car at the fill's end, "<whole percent>%".
    void SetFill(float process);

    static void RegisterLayoutComponent();
    void Awake() override;
};

}  // namespace TempoDrive
