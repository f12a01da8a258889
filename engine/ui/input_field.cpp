#include "engine/ui/input_field.h"

#include <algorithm>

#include "engine/input/input.h"

namespace sky {

namespace {
std::string EncodeUtf8(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}
bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
}  // namespace

bool InputField::IsValidChar(char32_t c, size_t pos) const {
    if (c < 0x20 && !(c == U'\n' && lineType == LineType::MultiLineNewline)) return false;
    if (c == 0x7F || c == 0xFFFD) return false;
    switch (contentType) {
        case ContentType::Standard:
        case ContentType::Password: return true;
        case ContentType::Pin: return IsDigit(c);
        case ContentType::Alphanumeric:
            return IsDigit(c) || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
        case ContentType::IntegerNumber:
        case ContentType::DecimalNumber: break;
    }
    if (IsDigit(c)) return !(pos == 0 && !m_chars.empty() && m_chars[0] == U'-');
    if (c == U'-') return pos == 0 && (m_chars.empty() || m_chars[0] != U'-');
    if (c == U'.' && contentType == ContentType::DecimalNumber)
        return m_chars.find(U'.') == std::u32string::npos && !(pos == 0 && !m_chars.empty() && m_chars[0] == U'-');
    return false;
}

void InputField::Assign(std::string_view s, bool notify) {
    std::u32string in = DecodeUtf8(s);
    // Build it up as if typed, so the same rules hold for code and players.
    std::u32string saved = m_chars;
    m_chars.clear();
    for (char32_t c : in) {
        if (characterLimit > 0 && static_cast<int>(m_chars.size()) >= characterLimit) break;
        if (IsValidChar(c, m_chars.size())) m_chars.push_back(c);
    }
    std::u32string result = m_chars;
    m_chars = saved;
    SetChars(result, notify);
    m_caret = static_cast<int>(m_chars.size());
}

void InputField::SetChars(std::u32string chars, bool notify) {
    bool changed = chars != m_chars;
    m_chars = std::move(chars);
    m_text = EncodeUtf8(m_chars);
    m_caret = std::clamp(m_caret, 0, static_cast<int>(m_chars.size()));
    UpdateLabel();
    if (changed && notify) onValueChanged.Invoke(m_text);
}

void InputField::SetCaretPosition(int p) { m_caret = std::clamp(p, 0, static_cast<int>(m_chars.size())); }

void InputField::Insert(char32_t c) {
    if (characterLimit > 0 && static_cast<int>(m_chars.size()) >= characterLimit) return;
    if (!IsValidChar(c, static_cast<size_t>(m_caret))) return;
    std::u32string next = m_chars;
    next.insert(next.begin() + m_caret, c);
    ++m_caret;
    SetChars(std::move(next), true);
}

void InputField::AppendInput(std::string_view utf8) {
    if (!m_focused || !IsInteractable()) return;
    for (char32_t c : DecodeUtf8(utf8)) {
        if (c == U'\n' || c == U'\r') {
            if (lineType != LineType::MultiLineNewline) {
                EndEdit(false);
                return;
            }
            c = U'\n';
        }
        Insert(c);
    }
}

bool InputField::OnUpdateSelected() {
    if (!m_focused) return false;
    if (Input::GetKeyDown(KeyCode::Escape)) {
        Input::ConsumeKeyDown(KeyCode::Escape);  // the field handled it; no one else closes on it
        EndEdit(true);
        return true;
    }
    if ((Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)) &&
        lineType != LineType::MultiLineNewline) {
        EndEdit(false);
        return true;
    }
    if (Input::GetKeyDown(KeyCode::Backspace) && m_caret > 0) {
        std::u32string next = m_chars;
        next.erase(static_cast<size_t>(m_caret - 1), 1);
        --m_caret;
        SetChars(std::move(next), true);
    }
    if (Input::GetKeyDown(KeyCode::Delete) && m_caret < static_cast<int>(m_chars.size())) {
        std::u32string next = m_chars;
        next.erase(static_cast<size_t>(m_caret), 1);
        SetChars(std::move(next), true);
    }
    if (Input::GetKeyDown(KeyCode::LeftArrow)) SetCaretPosition(m_caret - 1);
    if (Input::GetKeyDown(KeyCode::RightArrow)) SetCaretPosition(m_caret + 1);
    if (Input::GetKeyDown(KeyCode::Home)) SetCaretPosition(0);
    if (Input::GetKeyDown(KeyCode::End)) SetCaretPosition(static_cast<int>(m_chars.size()));
    return true;  // a focused field owns the keys
}

void InputField::ActivateInputField() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    if (!m_focused) m_textAtFocus = m_text;
    m_focused = true;
    m_caret = static_cast<int>(m_chars.size());
    Select();
}

void InputField::DeactivateInputField() {
    if (m_focused) EndEdit(false);
}

void InputField::EndEdit(bool cancelled) {
    if (!m_focused) return;
    m_focused = false;
    if (cancelled) Assign(m_textAtFocus, true);
    onEndEdit.Invoke(m_text);
}

void InputField::OnPointerClick(PointerEventData& e) {
    if (e.button == PointerButton::Left) ActivateInputField();
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
    Selectable::OnDeselect();
}

void InputField::UpdateLabel() {
    if (TextGraphic* t = textComponent.Get()) {
        bool masked = contentType == ContentType::Password || contentType == ContentType::Pin;
        t->text = masked ? std::string(m_chars.size(), '*') : m_text;
    }
    if (Graphic* p = placeholder.Get()) p->SetEnabled(m_chars.empty());
}

void InputField::EnabledStep() {
    Selectable::EnabledStep();
    UpdateLabel();
}

void InputField::RemapRefs(RefRemap& remap) {
    Selectable::RemapRefs(remap);
    remap(textComponent, placeholder);
    onValueChanged.RemapRefs(remap);
    onEndEdit.RemapRefs(remap);
}

}  // namespace sky
