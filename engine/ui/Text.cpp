/*
 * Stores a label's string and style, and measures them on demand through the current TextMeasurer.
 * Setters that find a real change mark layouts dirty and then call MarkChanged; setting an equal
 * value does neither. Measured sizes are not kept here, so each query reflects the current string,
 * style and measurer.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/Utf8.h"

namespace Engine {
namespace {
// Every field a setter here writes changes the text's measured size, which layouts read.
template <class T, class V>
bool Assign(T& field, V&& value) {
    // The result tells the caller whether to call MarkChanged.
    if (field == value)
        return false;
    field = std::forward<V>(value);
    LayoutRebuilder::MarkDirty();
    return true;
}
}  // namespace

Text::Text() : Graphic(glm::vec4(0.196f, 0.196f, 0.196f, 1.0f)) {}

void Text::setText(std::string_view text) {
    // The cleaned string is what gets compared, so setting the same invalid input twice counts as
    // no change.
    std::string clean = Utf8::IsValid(text) ? std::string(text) : Utf8::Sanitize(text);
    if (clean == m_text)
        return;
    m_text = std::move(clean);
    LayoutRebuilder::MarkDirty();
    MarkChanged();
}

void Text::setFont(std::string font) {
    if (Assign(m_style.font, std::move(font)))
        MarkChanged();
}

void Text::setFontSize(int size) {
    if (Assign(m_style.fontSize, std::max(size, 0)))
        MarkChanged();
}

void Text::setBold(bool on) {
    if (Assign(m_style.bold, on))
        MarkChanged();
}

void Text::setItalic(bool on) {
    if (Assign(m_style.italic, on))
        MarkChanged();
}

void Text::setLineSpacing(float spacing) {
    if (Assign(m_style.lineSpacing, spacing))
        MarkChanged();
}

void Text::setAlignment(TextAnchor alignment) {
    if (Assign(m_alignment, alignment))
        MarkChanged();
}

void Text::setHorizontalOverflow(HorizontalWrapMode mode) {
    if (Assign(m_horizontalOverflow, mode))
        MarkChanged();
}

void Text::setVerticalOverflow(VerticalWrapMode mode) {
    if (Assign(m_verticalOverflow, mode))
        MarkChanged();
}

float Text::preferredWidth() const {
    // A wrap width of 0 turns wrapping off.
    return TextMeasurer::Current().Measure(m_text, m_style, 0.0f).x;
}

float Text::preferredHeight() const {
    float wrap = 0.0f;
    if (m_horizontalOverflow == HorizontalWrapMode::Wrap)
        if (RectTransform* rt = rectTransform())
            wrap = std::max(rt->size().x, 1.0f);
    return TextMeasurer::Current().Measure(m_text, m_style, wrap).y;
}

void Text::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt)
        return;
    rt->SetSizeWithCurrentAnchors(0, preferredWidth());
    // Measured unwrapped to match the width just set; preferredHeight could wrap to the rect.
    rt->SetSizeWithCurrentAnchors(1, TextMeasurer::Current().Measure(m_text, m_style, 0.0f).y);
}

}  // namespace Engine
