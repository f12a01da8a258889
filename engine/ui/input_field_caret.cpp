#include "engine/ui/input_field_caret.h"

#include <algorithm>

#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace sky {

void InputFieldCaret::RemapRefs(RefRemap& remap) {
    Graphic::RemapRefs(remap);
    remap(field);
}

void InputFieldCaret::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    InputField* f = field.Get();
    TextGraphic* text = f ? f->textComponent.Get() : nullptr;
    if (!f || !text || !f->isFocused()) return;
    text->ForceMeshUpdate();  // the stops of the text as it stands now
    const std::vector<CaretStop>& stops = text->layoutResult().carets;
    if (stops.empty()) return;
    // Both rectangles cover the same place; their local origins follow their pivots.
    const Rect from = text->rectTransform().rect(), to = rectTransform().rect();
    const Vec2 shift{to.x - from.x, to.y - from.y};
    auto stop = [&](int i) { return stops[static_cast<size_t>(std::clamp(i, 0, static_cast<int>(stops.size()) - 1))]; };
    if (f->HasSelection()) {
        // One band per run of stops on the same line.
        int begin = f->selectionBegin();
        const int end = f->selectionEnd();
        while (begin < end) {
            CaretStop a = stop(begin);
            int i = begin + 1;
            while (i < end && stop(i).top == a.top) ++i;
            CaretStop b = stop(i).top == a.top ? stop(i) : stop(i - 1);
            if (b.x > a.x) AddRectQuad(vh, {a.x + shift.x, a.bottom + shift.y, b.x - a.x, a.top - a.bottom}, {0, 0, 1, 1}, f->selectionColor);
            begin = i;
        }
    }
    if (!f->CaretVisible()) return;
    CaretStop c = stop(f->caretPosition());
    AddRectQuad(vh, {c.x + shift.x, c.bottom + shift.y, f->caretWidth, c.top - c.bottom}, {0, 0, 1, 1}, f->caretColor);
}

}  // namespace sky
