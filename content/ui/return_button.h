#pragma once
// The way back from a stage to the stage select "MainManu": a framed button
// "返回关卡选择" whose click hides its panel (when it has one) and loads the
// stage select through the live scene manager. The live manager is asked at
// the click: a scene's own copy of the manager removes itself when an earlier
// one lives, so a listener bound to the scene's copy would reach nothing. The
// button is bound to the component on it, so copies of a template keep it.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace sky {
class Button;
class Transform;
}  // namespace sky

namespace content {

inline constexpr const char* kReturnToStageSelectText = "返回关卡选择";

// Loads "MainManu" through the live scene manager; a line in the log without one.
void LoadStageSelect();

class StageSelectReturn final : public sky::Behaviour {
    SKY_COMPONENT(StageSelectReturn)
    SKY_METHODS();

public:
    sky::Ref<sky::SceneObject> hide;  // deactivated first (giving back a visibility lock)

    void Return();
    void RemapRefs(sky::RefRemap& remap) override { remap(hide); }
};

// The button under parent (a canvas or a rect in one); a click hides `hide` first.
sky::Button* ReturnToStageSelectButton(sky::Transform* parent, sky::Vec2 anchor, sky::Vec2 size, sky::Vec2 at,
                                       int fontSize, sky::SceneObject* hide = nullptr);

}  // namespace content
