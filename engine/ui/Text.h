#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextStyle.h"

namespace Engine {

// A label. The string is UTF-8 (invalid bytes are dropped when set). Preferred sizes come from the
// current TextMeasurer: preferredWidth is the unwrapped width, preferredHeight wraps to the rect's width
// when horizontalOverflow is Wrap.
class Text : public Graphic {
public:
    enum class HorizontalWrapMode { Wrap, Overflow };
    enum class VerticalWrapMode { Truncate, Overflow };

    Text();

    const std::string& text() const { return m_text; }
    void setText(std::string_view text);

    const std::string& font() const { return m_style.font; }
    void setFont(std::string font);
    int fontSize() const { return m_style.fontSize; }
    void setFontSize(int size);
    bool bold() const { return m_style.bold; }
    void setBold(bool on);
    bool italic() const { return m_style.italic; }
    void setItalic(bool on);
    float lineSpacing() const { return m_style.lineSpacing; }
    void setLineSpacing(float spacing);
    TextAnchor alignment() const { return m_alignment; }
    void setAlignment(TextAnchor alignment);
    HorizontalWrapMode horizontalOverflow() const { return m_horizontalOverflow; }
    void setHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode verticalOverflow() const { return m_verticalOverflow; }
    void setVerticalOverflow(VerticalWrapMode mode);

    const TextStyle& style() const { return m_style; }
    float preferredWidth() const;
    float preferredHeight() const;
    void SetNativeSize() override;

private:
    std::string m_text;
    TextStyle m_style;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode m_horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode m_verticalOverflow = VerticalWrapMode::Truncate;
};

}  // namespace Engine
