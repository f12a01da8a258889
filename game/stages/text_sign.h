#pragma once
// The one speech bubble of a scene, in world space: signs, doors, interaction
// points and conversations write into it. The first copy wins; a later copy
// removes its object. While it follows a target it stands 4 units above it.
// A line types itself out one character at a time; Interact or Jump shows the
// whole line at once, but only from the frame after the line began, so the
// press that made a door or a conversation start the line does not skip it.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"

namespace sky {
class RectTransform;
class Text;
}  // namespace sky

class TextSign : public sky::Behaviour {
    SKY_COMPONENT(TextSign)

public:
    static constexpr float kHeightAboveTarget = 4;

    static sky::Ref<TextSign> instance;

    // Set on the object.
    sky::Ref<sky::SceneObject> Target;  // none: not following
    sky::Ref<sky::SceneObject> Camera;  // the object tagged "Camera", looked up while following
    sky::Ref<sky::SceneObject> Image;   // the background
    sky::Ref<sky::RectTransform> _transform;
    float offset = 0;  // kept for the designers; the height above the target is fixed
    sky::Ref<sky::Text> text;
    float charInterval = 0.03f;

    // Runtime state.
    sky::RoutineHandle typing;
    std::string fullLine;

    void CreationStep() override;
    void FrameStep() override;
    void DestroyedStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

    // The one entry for showing a line; callers first follow and show.
    void SetDialogue(const std::string& t, int s);

    // The live bubble, or null.
    static TextSign* Live() { return instance.Get(); }
    // Follows the object and shows the bubble.
    void Follow(sky::SceneObject* target);
    // Stops following and hides the bubble.
    void Hide();
    bool Follows(const sky::SceneObject* o) const { return o && Target.Get() == o; }
    bool Typing() const { return typing.IsRunning(); }

    static void ResetInstance() { instance = nullptr; }

private:
    sky::Routine Typewriter();
    void ShowParts(bool shown);
    void ShowWholeLine();
    int m_lineFrame = -1;  // the frame SetDialogue began the line in
};
