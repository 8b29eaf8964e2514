/*
 * Groups digits with commas and runs a linear tween that sends its steps through the same
 * formatter.
 */
#include "screens/common/RollCounter.h"

#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace TempoDrive {

std::string RollCounter::Format(int64_t value) {
    // Digits of the magnitude, built without overflowing at the smallest value.
    const bool negative = value < 0;
    // Unsigned negation wraps instead of overflowing, so INT64_MIN yields its magnitude 2^63,
    // which int64_t cannot hold.
    uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    std::string out;
    const size_t n = digits.size();
    for (size_t i = 0; i < n; ++i) {
        out += digits[i];
        // Digits still to come decide the comma: in "12345" it follows the 2, with 3 left, and
        // none follows the last digit.
        const size_t left = n - 1 - i;
        if (left > 0 && left % 3 == 0)
            out += ',';
    }
    return negative ? "-" + out : out;
}

Engine::TweenPtr RollCounter::Roll(Engine::Text* label, int value, bool unscaledTime) {
    if (!label)
        return nullptr;
    // The callback holds a Ref, not the raw pointer, so a step after the label's death finds null
    // and writes nothing.
    Engine::Ref<Engine::Text> target(label);
    return Engine::Tweens::Counter(0, value, kDuration,
                                   [target](int v) {
                                       if (Engine::Text* text = target.get())
                                           text->setText(Format(v));
                                   })
        ->SetEase(Engine::Ease::Linear)
        ->SetTarget(Engine::Ref<Engine::Object>(label))
        ->SetUnscaledTime(unscaledTime);
}

}  // namespace TempoDrive
