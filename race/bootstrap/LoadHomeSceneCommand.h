#pragma once

#include "framework/view/ICommand.h"

namespace TempoDrive {

// Returns from a race to the home scene: loads "Home", puts the UI camera on its main camera's stack, opens
// the home view and then closes every other view.
class LoadHomeSceneCommand : public NimbusFramework::ICommand {
public:
    void Excute(const NimbusFramework::ViewArgs& args) override;
};

}  // namespace TempoDrive
