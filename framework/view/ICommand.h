#pragma once

#include "framework/view/ViewArgs.h"

namespace NimbusFramework {

// One operation, run on the spot by whoever made the command ("LoadHomeSceneCommand().Excute({})").
class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void Excute(const ViewArgs& args) = 0;
};

}  // namespace NimbusFramework
