#pragma once
// Keeps a stage button selected on the stage-select screen. A press anywhere
// but the selected control clears the selection, and the first stage button
// would then select itself: a left press on the keeper's area (the screen's
// background, with the difficulty arrows over it) selects the stage button
// that held the selection last instead.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"

class StageDifficultyFocusKeeper : public sky::Behaviour {
    SKY_COMPONENT(StageDifficultyFocusKeeper)

public:
    // The parent of the stage buttons.
    sky::Ref<sky::Transform> stageList;
    sky::Ref<sky::SceneObject> lastSelectedStage;

    // Before the stage buttons' own frame step, which would select the first one.
    int ExecutionOrder() const override { return -10; }
    void RemapRefs(sky::RefRemap& remap) override;
    void FrameStep() override;
    void AfterFrameStep() override;

private:
    bool PressedOnArea() const;
    bool IsStageButton(sky::SceneObject* o) const;
};
