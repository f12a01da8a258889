/*
 * Turns typed characters, keys and clicks into edits of one line or block of text, held as code
 * points with a UTF-8 copy for the label and the events. Caret and anchor index the code points,
 * and the span between them is the selection. Edits build a changed copy and pass it to SetChars,
 * which refreshes the copy, the label and the blink before it notifies. Focus gates typing:
 * ActivateInputField opens an edit and keeps the text for a cancel, and EndEdit closes it.
 */
#include "engine/ui/input_field.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/ui/input_field_caret.h"

namespace sky {

namespace {
// Writes one to four bytes per code point, the lead byte holding the top bits and each later byte
// six more. U+00E9 takes the second branch: 0xC0 | 3 gives 0xC3, then 0x80 | 0x29 gives 0xA9.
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

// Whether c may go in at pos of chars under the field's content type.
bool InputField::IsValidChar(char32_t c, size_t pos) const { return ValidAt(m_chars, c, pos); }

// Judges c against the text it would join, passed in so that callers can test a string that is not
// yet m_chars. pos is the index c would take.
bool InputField::ValidAt(const std::u32string& chars, char32_t c, size_t pos) const {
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
    // Nothing may go in front of a leading minus. With "-5", a digit is refused at 0 and accepted
    // at 1, and a second minus is refused everywhere.
    const bool signFirst = !chars.empty() && chars[0] == U'-';
    if (IsDigit(c)) return !(pos == 0 && signFirst);
    if (c == U'-') return pos == 0 && !signFirst;
    if (c == U'.' && contentType == ContentType::DecimalNumber)
        return chars.find(U'.') == std::u32string::npos && !(pos == 0 && signFirst);
    return false;
}

// Refused characters are skipped and don't count towards the limit: "1a2" in an integer field
// becomes "12".
void InputField::Assign(std::string_view s, bool notify) {
    // Built up as if typed, so the same rules hold for code and players.
    std::u32string result;
    for (char32_t c : DecodeUtf8(s)) {
        if (characterLimit > 0 && static_cast<int>(result.size()) >= characterLimit) break;
        if (ValidAt(result, c, result.size())) result.push_back(c);
    }
    SetChars(result, notify);
    // Set after SetChars, from the size as it is then, so the caret is in range even if a value
    // handler has changed the text again.
    m_caret = m_anchor = static_cast<int>(m_chars.size());
}

// Callers that move the caret do so first; the clamp here covers text that became shorter. The
// event comes last, so a handler sees text, label and caret already in step.
void InputField::SetChars(std::u32string chars, bool notify) {
    bool changed = chars != m_chars;
    m_chars = std::move(chars);
    m_text = EncodeUtf8(m_chars);
    m_caret = std::clamp(m_caret, 0, static_cast<int>(m_chars.size()));
    m_anchor = std::clamp(m_anchor, 0, static_cast<int>(m_chars.size()));
    UpdateLabel();
    RestartBlink();
    if (changed && notify) onValueChanged.Invoke(m_text);
}

void InputField::SetCaretPosition(int p) { SelectRange(p, p); }

// Out-of-range positions are clamped, so the arrow keys can pass -1 or size + 1. The anchor may
// lie after the caret.
void InputField::SelectRange(int anchor, int caret) {
    const int n = static_cast<int>(m_chars.size());
    m_anchor = std::clamp(anchor, 0, n);
    m_caret = std::clamp(caret, 0, n);
    RestartBlink();
}

void InputField::RestartBlink() { m_blinkStart = Time::UnscaledTime(); }

bool InputField::CaretVisible() const {
    if (!m_focused) return false;
    // A rate of zero or less means a steady caret and keeps the division below from seeing zero.
    if (caretBlinkRate <= 0) return true;
    const float period = 1.0f / caretBlinkRate;
    // Lit for the first half of each period: at a rate of 2 the period is 0.5 s, with the caret
    // shown for 0.25 s. Restarting the blink therefore shows it at once.
    return std::fmod(std::max(0.0f, Time::UnscaledTime() - m_blinkStart), period) < period * 0.5f;
}

// Returns whether anything was selected, which lets Backspace and Delete fall back to a single
// character.
bool InputField::DeleteSelection() {
    if (!HasSelection()) return false;
    const int b = selectionBegin(), e = selectionEnd();
    std::u32string next = m_chars;
    next.erase(static_cast<size_t>(b), static_cast<size_t>(e - b));
    m_caret = m_anchor = b;
    SetChars(std::move(next), true);
    return true;
}

void InputField::Insert(char32_t c) {
    // The typed character takes the selection's place; a refused one leaves it.
    const int b = selectionBegin(), e = selectionEnd();
    std::u32string next = m_chars;
    next.erase(static_cast<size_t>(b), static_cast<size_t>(e - b));
    // Limit and rules are checked with the selection already removed, so a full field still
    // accepts a character typed over a selection.
    if (characterLimit > 0 && static_cast<int>(next.size()) >= characterLimit) return;
    if (!ValidAt(next, c, static_cast<size_t>(b))) return;
    next.insert(next.begin() + b, c);
    m_caret = m_anchor = b + 1;
    SetChars(std::move(next), true);
}

void InputField::AppendInput(std::string_view utf8) {
    if (!m_focused || !IsInteractable()) return;
    for (char32_t c : DecodeUtf8(utf8)) {
        if (c == U'\n' || c == U'\r') {
            if (lineType != LineType::MultiLineNewline) {
                // The rest of the string is dropped once a line break ends the edit.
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
    // Checked before the typed text, so what was typed in the frame of a cancel is not inserted.
    if (Input::GetKeyDown(KeyCode::Escape)) {
        Input::ConsumeKeyDown(KeyCode::Escape);  // the field handled it; no one else closes on it
        EndEdit(true);
        return true;
    }
    // This frame's typed text goes in before Return ends the edit.
    if (!Input::InputString().empty()) AppendInput(Input::InputString());
    // A line break in the typed text may have ended the edit already.
    if (!m_focused) return true;
    if ((Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)) &&
        lineType != LineType::MultiLineNewline) {
        EndEdit(false);
        return true;
    }
    HandleEditKeys();
    HandleCaretKeys();
    return true;  // a focused field owns the keys
}

void InputField::HandleEditKeys() {
    const bool ctrl = Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl);
    if (ctrl && Input::GetKeyDown(KeyCode::A)) SelectAll();
    // DeleteSelection runs as part of the condition: if it removed a selection, the
    // single-character erase is skipped.
    if (Input::GetKeyDown(KeyCode::Backspace) && !DeleteSelection() && m_caret > 0) {
        std::u32string next = m_chars;
        next.erase(static_cast<size_t>(m_caret - 1), 1);
        m_caret = m_anchor = m_caret - 1;
        SetChars(std::move(next), true);
    }
    if (Input::GetKeyDown(KeyCode::Delete) && !DeleteSelection() && m_caret < static_cast<int>(m_chars.size())) {
        std::u32string next = m_chars;
        next.erase(static_cast<size_t>(m_caret), 1);
        SetChars(std::move(next), true);
    }
}

void InputField::HandleCaretKeys() {
    const bool shift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    const int end = static_cast<int>(m_chars.size());
    // Without Shift an arrow first collapses a selection onto its side.
    auto move = [&](int to, int collapsed) {
        if (shift) SelectRange(m_anchor, to);
        else SetCaretPosition(HasSelection() ? collapsed : to);
    };
    if (Input::GetKeyDown(KeyCode::LeftArrow)) move(m_caret - 1, selectionBegin());
    if (Input::GetKeyDown(KeyCode::RightArrow)) move(m_caret + 1, selectionEnd());
    if (Input::GetKeyDown(KeyCode::Home)) move(0, 0);
    if (Input::GetKeyDown(KeyCode::End)) move(end, end);
}

void InputField::ActivateInputField() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    // Only a new edit stores the text to restore and places the caret; a click in a focused field
    // leaves both alone.
    if (!m_focused) {
        m_textAtFocus = m_text;
        const int n = static_cast<int>(m_chars.size());
        SelectRange(onFocusSelectAll ? 0 : n, n);
    }
    // Set before Select(), so a call that comes back through OnSelect finds the field focused and
    // skips the block above.
    m_focused = true;
    EnsureCaret();
    Select();
}

void InputField::DeactivateInputField() {
    if (m_focused) EndEdit(false);
}

void InputField::EndEdit(bool cancelled) {
    if (!m_focused) return;
    // Cleared before any event fires, so a handler that deactivates the field returns at once and
    // onEndEdit isn't raised twice for one edit.
    m_focused = false;
    // Restoring raises onValueChanged if the text differs, ahead of onEndEdit, which fires for
    // cancelled edits too.
    if (cancelled) Assign(m_textAtFocus, true);
    SetCaretPosition(m_caret);
    onEndEdit.Invoke(m_text);
}

// Looks for the caret object by name under the text and creates it only if none is found, so later
// activations reuse it. Without a text component the field still edits, but gets no caret here.
void InputField::EnsureCaret() {
    TextGraphic* text = textComponent.Get();
    if (!text) return;
    SceneObject* host = text->gameObject();
    Transform* found = host->transform()->Find(InputFieldCaret::kObjectName);
    SceneObject* o = found ? found->gameObject() : nullptr;
    InputFieldCaret* caret = o ? o->GetComponent<InputFieldCaret>() : nullptr;
    if (!caret) {
        o = SceneObject::Create(InputFieldCaret::kObjectName, host->transform());
        o->SetLayer(host->layer());
        o->AddComponent<RectTransform>()->Stretch();
        caret = o->AddComponent<InputFieldCaret>();
        // The caret covers the text's rectangle and must not take its clicks.
        caret->raycastTarget = false;
    }
    caret->field = this;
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
        // One star per code point, not per byte, so caret indices also fit the masked label.
        t->text = masked ? std::string(m_chars.size(), '*') : m_text;
    }
    if (Graphic* p = placeholder.Get()) p->SetEnabled(m_chars.empty());
}

void InputField::EnabledStep() {
    Selectable::EnabledStep();
    UpdateLabel();
}

// A field hidden with its panel ends its edit: shown again, it waits for a
// click before it takes typing.
void InputField::DisabledStep() {
    DeactivateInputField();
    Selectable::DisabledStep();
}

// A reference member added to this class has to be passed on here too, or remapping will miss it.
void InputField::RemapRefs(RefRemap& remap) {
    Selectable::RemapRefs(remap);
    remap(textComponent, placeholder);
    onValueChanged.RemapRefs(remap);
    onEndEdit.RemapRefs(remap);
}

}  // namespace sky
