#pragma once

#include <cstdint>
#include <string>

#include "engine/tween/Tween.h"

namespace Engine {
class Text;
}

namespace TempoDrive {

// The counting numbers of the result screens: a label counts up from 0 to its value, written with thousands
// separators. The game formats numbers as its one shipped culture does (en-US: "," every three digits), so
// a screen reads the same on every device and in every test.
class RollCounter {
public:
    static constexpr float kDuration = 0.5f;  // seconds

    // "12,345", "-1,000", "0".
    static std::string Format(int64_t value);
    // Counts the label from 0 to value over kDuration, showing Format of every step and ending exactly on
    // value. The tween dies with the label; a null label gives null.
    static Engine::TweenPtr Roll(Engine::Text* label, int value, bool unscaledTime = false);
};

}  // namespace TempoDrive
