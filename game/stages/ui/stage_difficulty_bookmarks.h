#pragma once
// The marks on a stage button: an old-style mark for a cleared stage without a
// recorded difficulty, and pips for the highest difficulty cleared (1 to 3).
#include <climits>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

class Setting;

class StageDifficultyBookmarks : public sky::Behaviour {
    SKY_COMPONENT(StageDifficultyBookmarks)

public:
    // The stage button among its parents when unset.
    sky::Ref<Setting> stage;
    sky::Ref<sky::SceneObject> legacyMark;
    sky::Ref<sky::SceneObject> difficulty1Mark;
    sky::Ref<sky::SceneObject> difficulty2Mark;
    sky::Ref<sky::SceneObject> difficulty3Mark;
    // The smallest int, so the first refresh always applies.
    int lastLevel = INT_MIN;

    void RemapRefs(sky::RefRemap& remap) override;
    void EnabledStep() override { Refresh(); }
    void FrameStep() override { Refresh(); }

    void Refresh();
    void ApplyLevel(int level);
};
