#pragma once

#include "framework/view/BaseView.h"

namespace TempoDrive {

// A reserved pop-up with the base view behaviour only; no flow of the game opens it. Its template
// "UI/UIView/TaskView.tpl" is an empty panel.
class TaskView : public NimbusFramework::BaseView {};

}  // namespace TempoDrive
