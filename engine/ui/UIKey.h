#pragma once

namespace Engine {

// Editing keys the platform layer forwards to the focused input field.
enum class UIKey { Backspace, Delete, Enter, Escape, Left, Right, Home, End };

}  // namespace Engine
