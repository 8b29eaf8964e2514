/*
 * Writes text and numbers to a UI label, with the numeric forms passing through the text one.
 */
#include "framework/extensions/TextExtent.h"

#include <charconv>

namespace NimbusFramework {

void TextExtent::SetText(Engine::Text* label, std::string_view text) {
    if (label)
        label->setText(text);
}

void TextExtent::SetText(Engine::Text* label, float value) {
    // The shortest float form fits easily in 32 characters. to_chars writes no terminator, so the
    // length comes from result.ptr.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    SetText(label, std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)));
}

void TextExtent::SetText(Engine::Text* label, int value) {
    SetText(label, std::string_view(std::to_string(value)));
}

}  // namespace NimbusFramework
