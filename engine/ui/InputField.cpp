/*
 * Edits a UTF-8 string by code points: typing and deleting decode m_text to UTF-32, change it at
 * m_caret and encode it back. Assigned text passes through Filter and typed text through
 * ProcessTextInput, and both ask Accepts about each character. Focus opens an edit session that
 * remembers the text for Escape. Typing and keys are ignored outside a session, and
 * DeactivateInputField closes it and raises onEndEdit.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace Engine {
namespace {

std::u32string Decode(std::string_view s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        size_t start = i;
        char32_t cp = Utf8::Decode(s, i);
        // A replacement character really present in the text takes more than one byte in UTF-8, so
        // it is kept.
        if (cp == Utf8::kReplacement && i - start == 1)
            continue;  // invalid byte
        out.push_back(cp);
    }
    return out;
}

std::string Encode(const std::u32string& s) {
    std::string out;
    for (char32_t cp : s)
        Utf8::Append(out, cp);
    return out;
}

bool IsAsciiDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}
bool IsAsciiLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

}  // namespace

bool InputField::Accepts(char32_t cp, size_t at, const std::u32string& text) const {
    // Tested before the control characters, which would refuse it, and before the content type, so
    // even a multi-line number field takes line breaks.
    if (cp == U'\n')
        return m_lineType == LineType::MultiLineNewline;
    if (cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0))
        return false;  // control characters
    switch (m_contentType) {
        case ContentType::Standard:
        case ContentType::Password:
            return true;
        case ContentType::Pin:
            return IsAsciiDigit(cp);
        case ContentType::IntegerNumber:
            if (cp == U'-')
                return at == 0 && text.find(U'-') == std::u32string::npos;
            // With "-5" and the caret at 0, a digit is refused because it would land in front of
            // the minus.
            return IsAsciiDigit(cp) && !(at == 0 && !text.empty() && text[0] == U'-');
        case ContentType::DecimalNumber:
            if (cp == U'-')
                return at == 0 && text.find(U'-') == std::u32string::npos;
            // One point per number, and not in front of the minus. Characters are judged one at a
            // time, so "-" or "." alone can stand as the text.
            if (cp == U'.')
                return text.find(U'.') == std::u32string::npos &&
                       !(at == 0 && !text.empty() && text[0] == U'-');
            return IsAsciiDigit(cp) && !(at == 0 && !text.empty() && text[0] == U'-');
        case ContentType::Alphanumeric:
            return IsAsciiDigit(cp) || IsAsciiLetter(cp);
        case ContentType::Name:
            // Everything from 0xA0 up passes, which lets accented and non-Latin letters in without
            // a table, along with symbols in that range.
            return IsAsciiLetter(cp) || cp >= 0xA0 || cp == U' ' || cp == U'\'' || cp == U'-';
        case ContentType::EmailAddress: {
            if (cp == U'@')
                return text.find(U'@') == std::u32string::npos;
            static const std::u32string allowed = U"!#$%&'*+-/=?^_`{|}~.";
            return IsAsciiDigit(cp) || IsAsciiLetter(cp) || allowed.find(cp) != std::u32string::npos;
        }
    }
    return false;
}

// Replays the input as if typed at the end of an empty field, so Accepts sees just what was kept
// so far. Refused characters do not count towards the limit: a Pin field with limit 3 turns
// "1a2b34" into "123".
std::u32string InputField::Filter(std::string_view utf8) const {
    std::u32string in = Decode(utf8);
    std::u32string out;
    for (char32_t cp : in) {
        if (m_characterLimit > 0 && static_cast<int>(out.size()) >= m_characterLimit)
            break;
        if (Accepts(cp, out.size(), out))
            out.push_back(cp);
    }
    return out;
}

void InputField::SetText(std::string_view text, bool notify) {
    std::string clean = Encode(Filter(text));
    if (clean == m_text) {
        // The label can be out of date though the text is equal: switching to Password must mask
        // the same text.
        UpdateLabel();
        return;
    }
    m_text = std::move(clean);
    // The caret keeps its place and is pulled back only when the new text is shorter.
    m_caret = std::min(m_caret, static_cast<int>(Utf8::Length(m_text)));
    UpdateLabel();
    // Raised last, so listeners find the text, caret and label already in step.
    if (notify)
        onValueChanged.Invoke(m_text);
}

void InputField::setText(std::string_view text) {
    SetText(text, true);
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    SetText(text, false);
}

void InputField::setCharacterLimit(int limit) {
    m_characterLimit = std::max(limit, 0);
    // Filters the present text again, so a lower limit cuts it at once and listeners hear of it.
    // Passing m_text itself works because the filtered copy is complete before m_text is replaced.
    SetText(m_text, true);
}

void InputField::setContentType(ContentType type) {
    m_contentType = type;
    SetText(m_text, true);
}

Text* InputField::textComponent() const {
    return m_textComponent.get();
}

void InputField::setTextComponent(Text* text) {
    m_textComponent = text;
    UpdateLabel();
}

Graphic* InputField::placeholder() const {
    return m_placeholder.get();
}

void InputField::setPlaceholder(Graphic* placeholder) {
    m_placeholder = placeholder;
    UpdateLabel();
}

void InputField::setCaretPosition(int position) {
    m_caret = std::clamp(position, 0, static_cast<int>(Utf8::Length(m_text)));
}

void InputField::UpdateLabel() {
    if (Text* label = m_textComponent.get()) {
        // One star per code point, not per byte. Only the label is masked; m_text and the events
        // carry the real text.
        if (m_contentType == ContentType::Password)
            label->setText(std::string(Utf8::Length(m_text), '*'));
        else
            label->setText(m_text);
    }
    if (Graphic* ph = m_placeholder.get())
        ph->setEnabled(m_text.empty());
}

void InputField::Changed() {
    UpdateLabel();
    onValueChanged.Invoke(m_text);
}

void InputField::ActivateInputField() {
    if (m_focused || !isActiveAndEnabled() || !IsInteractable())
        return;
    // Set before the selection below, since OnSelect calls this method again and must find the
    // field focused.
    m_focused = true;
    m_textAtFocus = m_text;
    m_caret = static_cast<int>(Utf8::Length(m_text));
    EventSystem& es = EventSystem::Instance();
    if (es.currentSelectedGameObject() != gameObject())
        es.SetSelectedGameObject(gameObject());
}

void InputField::DeactivateInputField() {
    // Enter, Escape, deselection and disabling all end here; the flag makes onEndEdit fire once
    // per session.
    if (!m_focused)
        return;
    m_focused = false;
    UpdateLabel();
    onEndEdit.Invoke(m_text);
}

bool InputField::ProcessTextInput(std::string_view utf8) {
    if (!m_focused || !IsInteractable())
        return false;
    // Edits a local copy, so a whole batch of typed characters raises onValueChanged once.
    std::u32string text = Decode(m_text);
    size_t caret = std::min(static_cast<size_t>(m_caret), text.size());
    bool inserted = false;
    for (char32_t cp : Decode(utf8)) {
        if (cp == U'\r')
            cp = U'\n';
        if (cp == U'\n' && m_lineType != LineType::MultiLineNewline) {
            // Enter typed as text ends a single line, as the key does.
            if (inserted) {
                // Stores what came before the line break, so onEndEdit reports it. On a single
                // line "ab\ncd" inserts "ab", raises onValueChanged, then ends editing; "cd" is
                // dropped.
                m_text = Encode(text);
                m_caret = static_cast<int>(caret);
                Changed();
                inserted = false;
            }
            ProcessKey(UIKey::Enter);
            return true;
        }
        // Characters inserted before the limit was reached are kept; the rest of the batch is
        // dropped.
        if (m_characterLimit > 0 && static_cast<int>(text.size()) >= m_characterLimit)
            break;
        if (!Accepts(cp, caret, text))
            continue;
        text.insert(text.begin() + caret, cp);
        ++caret;
        inserted = true;
    }
    if (!inserted)
        return false;
    m_text = Encode(text);
    m_caret = static_cast<int>(caret);
    Changed();
    return true;
}

bool InputField::ProcessKey(UIKey key) {
    if (!m_focused)
        return false;
    std::u32string text = Decode(m_text);
    const int length = static_cast<int>(text.size());
    // Keeps the erase positions below inside the text.
    m_caret = std::clamp(m_caret, 0, length);
    switch (key) {
        case UIKey::Backspace:
            // Deleting needs an interactable field, while the caret keys work without it.
            if (m_caret == 0 || !IsInteractable())
                return false;
            text.erase(text.begin() + (m_caret - 1));
            --m_caret;
            m_text = Encode(text);
            Changed();
            return true;
        case UIKey::Delete:
            if (m_caret >= length || !IsInteractable())
                return false;
            // Removes the character after the caret, so the caret index stays the same.
            text.erase(text.begin() + m_caret);
            m_text = Encode(text);
            Changed();
            return true;
        case UIKey::Left:
            m_caret = std::max(m_caret - 1, 0);
            return true;
        case UIKey::Right:
            m_caret = std::min(m_caret + 1, length);
            return true;
        case UIKey::Home:
            m_caret = 0;
            return true;
        case UIKey::End:
            m_caret = length;
            return true;
        case UIKey::Enter:
            // Goes through the typing path so that the character limit applies to line breaks too;
            // returns false when the field is full.
            if (m_lineType == LineType::MultiLineNewline)
                return ProcessTextInput("\n");
            DeactivateInputField();
            return true;
        case UIKey::Escape:
            // The old text is put back before editing ends, so onEndEdit reports it.
            // onValueChanged fires only if the text really differed.
            if (m_text != m_textAtFocus) {
                m_text = m_textAtFocus;
                m_caret = static_cast<int>(Utf8::Length(m_text));
                Changed();
            }
            DeactivateInputField();
            return true;
    }
    return false;
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
    Selectable::OnDeselect();
}

void InputField::OnPointerClick(PointerEventData&) {
    // A press selects (and focuses) the field already; a click after Enter focuses it again.
    ActivateInputField();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    // Switching the field off in mid-edit still raises onEndEdit with the text typed so far.
    DeactivateInputField();
    Selectable::OnDisable();
}

}  // namespace Engine
