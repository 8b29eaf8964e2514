#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"
#include "engine/ui/UIKey.h"

namespace Engine {

class Graphic;
class Text;

// A one-line (or multi-line) text entry. Selecting it (a press on it) focuses it; text and editing keys
// then arrive through the event system (or ProcessTextInput / ProcessKey). The text is UTF-8;
// characterLimit and the caret count code points, so a Chinese character is one character. Input that is
// not valid UTF-8, control characters and characters the content type refuses are dropped.
//
// onValueChanged follows every change of the text (typing, deleting, setText); onEndEdit is raised when
// the field loses focus (Enter on a single line, a press elsewhere, deactivation). Escape puts back the
// text the field had when it was focused and ends editing.
class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType {
        Standard,
        IntegerNumber,
        DecimalNumber,
        Alphanumeric,
        Name,
        EmailAddress,
        Password,
        Pin
    };
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;

    const std::string& text() const { return m_text; }
    // Cut to characterLimit and filtered by the content type.
    void setText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);

    // 0 for no limit.
    int characterLimit() const { return m_characterLimit; }
    void setCharacterLimit(int limit);
    ContentType contentType() const { return m_contentType; }
    void setContentType(ContentType type);
    LineType lineType() const { return m_lineType; }
    void setLineType(LineType type) { m_lineType = type; }

    // The label that shows the text (masked for passwords) and the graphic shown while the text is empty.
    Text* textComponent() const;
    void setTextComponent(Text* text);
    Graphic* placeholder() const;
    void setPlaceholder(Graphic* placeholder);

    // Code points before the caret.
    int caretPosition() const { return m_caret; }
    void setCaretPosition(int position);
    bool isFocused() const { return m_focused; }

    void ActivateInputField();
    void DeactivateInputField();

    // Typed text; returns whether anything was inserted. Ignored unless focused.
    bool ProcessTextInput(std::string_view utf8);
    // An editing key; returns whether it was handled. Ignored unless focused.
    bool ProcessKey(UIKey key);

    void OnSelect() override;
    void OnDeselect() override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Whether cp may be inserted at code-point index `at` of the current text.
    bool Accepts(char32_t cp, size_t at, const std::u32string& text) const;
    std::u32string Filter(std::string_view utf8) const;
    void SetText(std::string_view text, bool notify);
    void UpdateLabel();
    void Changed();

    std::string m_text;
    std::string m_textAtFocus;
    Ref<Text> m_textComponent;
    Ref<Graphic> m_placeholder;
    ContentType m_contentType = ContentType::Standard;
    LineType m_lineType = LineType::SingleLine;
    int m_characterLimit = 0;
    int m_caret = 0;
    bool m_focused = false;
};

}  // namespace Engine
