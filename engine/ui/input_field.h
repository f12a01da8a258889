#pragma once
// A one-line (or multi-line) text entry: validated by content type, limited in
// length (in characters, not bytes), with a caret, a placeholder shown while
// empty, and value-changed / end-edit events. Keys (backspace, delete, arrows,
// home, end, return, escape) come from the input module; typed text comes
// through AppendInput, fed by the host's text events.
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
    UIEvent<std::string> onValueChanged;
    UIEvent<std::string> onEndEdit;

    const std::string& text() const { return m_text; }
    // Validated and limited like typed text; raises onValueChanged when it changes.
    void SetText(std::string_view s) { Assign(s, true); }
    void SetTextWithoutNotify(std::string_view s) { Assign(s, false); }
    bool isFocused() const { return m_focused; }
    int caretPosition() const { return m_caret; }
    void SetCaretPosition(int p);
    void ActivateInputField();
    void DeactivateInputField();
    // Typed text (UTF-8) inserted at the caret while focused; refused characters are dropped.
    void AppendInput(std::string_view utf8);
    // Whether a character may go in at a place of the current text.
    bool IsValidChar(char32_t c, size_t position) const;

    bool OnUpdateSelected() override;
    void OnPointerClick(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;
    void EnabledStep() override;
    void RemapRefs(RefRemap& remap) override;

private:
    void Assign(std::string_view s, bool notify);
    void SetChars(std::u32string chars, bool notify);
    void Insert(char32_t c);
    void EndEdit(bool cancelled);
    void UpdateLabel();
    std::string m_text;
    std::u32string m_chars;
    std::string m_textAtFocus;
    int m_caret = 0;
    bool m_focused = false;
};

}  // namespace sky
