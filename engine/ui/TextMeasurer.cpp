/*
 * Keeps one shared text measurer, created on first use, and marks layouts dirty when it is
 * replaced.
 */
#include "engine/ui/TextMeasurer.h"

#include "engine/ui/ApproximateTextMeasurer.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Engine {
namespace {
std::shared_ptr<const TextMeasurer>& Slot() {
    static std::shared_ptr<const TextMeasurer> current = std::make_shared<ApproximateTextMeasurer>();
    return current;
}
}  // namespace

// Do not keep the reference: SetCurrent may destroy the measurer behind it.
const TextMeasurer& TextMeasurer::Current() {
    return *Slot();
}

void TextMeasurer::SetCurrent(std::shared_ptr<const TextMeasurer> measurer) {
    Slot() = measurer ? std::move(measurer) : std::make_shared<ApproximateTextMeasurer>();
    LayoutRebuilder::MarkDirty();
}

}  // namespace Engine
