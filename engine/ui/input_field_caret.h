#pragma once
// What a focused input field draws over its text: the selection as one band
// per line it covers, and the caret, a thin bar at the caret's character. It
// lives on a child "Caret" of the field's text, stretched over it, so the
// text area's clip mask clips it with the text. The field makes it the first
// time it is focused.
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"

namespace sky {

class InputField;

class InputFieldCaret final : public Graphic {
public:
    SKY_COMPONENT(InputFieldCaret)
    static constexpr const char* kObjectName = "Caret";

    Ref<InputField> field;

    void RemapRefs(RefRemap& remap) override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;
};

}  // namespace sky
