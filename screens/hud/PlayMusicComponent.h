#pragma once

#include <string>

#include "engine/core/Component.h"

namespace TempoDrive {

class RollTextComponent;

// The current song's name as a scrolling line. Layout: {"type": "PlayMusicComponent"} with a
// RollTextComponent at "RollText" (or on the same object).
class PlayMusicComponent : public Engine::Component {
public:
    RollTextComponent* rollTextComponent = nullptr;

    void SetMusicName(const std::string& musicName);

    static void RegisterLayoutComponent();
    void Awake() override;
};

}  // namespace TempoDrive
