#pragma once
// A one-line (or multi-line) text entry: validated by content type, limited in
// length (in characters, not bytes), with a caret and a selection range drawn
// over its text (input_field_caret.h), a placeholder shown while empty, and
// value-changed / end-edit events. Keys (backspace, delete, arrows, home, end,
// return, escape; with Shift the arrows, Home and End extend the selection,
// Ctrl+A selects everything) come from the input module; typed text is the
// frame's Input::InputString(), taken while the field is focused (the host's
// text events and the recorded input's text lines fill it), or AppendInput.
#include <string>

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace sky {

class InputField : public Selectable, public IUpdateSelectedHandler, public IPointerClickHandler {
public:
    SKY_COMPONENT(InputField)
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password, Pin };
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

    Ref<TextGraphic> textComponent;
    Ref<Graphic> placeholder;
    ContentType contentType = ContentType::Standard;
    LineType lineType = LineType::SingleLine;
    int characterLimit = 0;  // 0: no limit
    // Focusing selects the whole text, so typing replaces it.
    bool onFocusSelectAll = true;
    Color caretColor{0.95f, 0.95f, 0.95f, 1};
    Color selectionColor{0.66f, 0.81f, 1, 0.45f};
    float caretWidth = 1;
    float caretBlinkRate = 0.85f;  // blinks per second; 0: always shown
    UIEvent<std::string> onValueChanged;
    UIEvent<std::string> onEndEdit;

    const std::string& text() const { return m_text; }
    // Validated and limited like typed text; raises onValueChanged when it changes.
    void SetText(std::string_view s) { Assign(s, true); }
    void SetTextWithoutNotify(std::string_view s) { Assign(s, false); }
    bool isFocused() const { return m_focused; }
    int caretPosition() const { return m_caret; }
    // Moves the caret and collapses the selection onto it.
    void SetCaretPosition(int p);
    // The selection runs between the anchor and the caret (characters); empty when they meet.
    int selectionAnchorPosition() const { return m_anchor; }
    int selectionBegin() const { return m_anchor < m_caret ? m_anchor : m_caret; }
    int selectionEnd() const { return m_anchor < m_caret ? m_caret : m_anchor; }
    bool HasSelection() const { return m_anchor != m_caret; }
    void SelectRange(int anchor, int caret);
    void SelectAll() { SelectRange(0, static_cast<int>(m_chars.size())); }
    // The caret is drawn now (focused, and in the shown half of its blink).
    bool CaretVisible() const;
    void ActivateInputField();
    void DeactivateInputField();
    // Typed text (UTF-8) put in place of the selection, at the caret, while
    // focused; refused characters are dropped.
    void AppendInput(std::string_view utf8);
    // Whether a character may go in at a place of the current text.
    bool IsValidChar(char32_t c, size_t position) const;

    bool OnUpdateSelected() override;
    void OnPointerClick(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;
    void EnabledStep() override;
    void DisabledStep() override;
    void RemapRefs(RefRemap& remap) override;

private:
    bool ValidAt(const std::u32string& chars, char32_t c, size_t position) const;
    void Assign(std::string_view s, bool notify);
    void SetChars(std::u32string chars, bool notify);
    void Insert(char32_t c);
    bool DeleteSelection();
    void HandleEditKeys();
    void HandleCaretKeys();
    void EndEdit(bool cancelled);
    void UpdateLabel();
    void EnsureCaret();
    void RestartBlink();
    std::string m_text;
    std::u32string m_chars;
    std::string m_textAtFocus;
    int m_caret = 0;
    int m_anchor = 0;
    float m_blinkStart = 0;
    bool m_focused = false;
};

}  // namespace sky
