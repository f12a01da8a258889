#pragma once
// Lets a hero switched out in the middle of an action finish it off the field,
// invincible and without control; it counts as a background performer meanwhile.
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/combat/mainbehavier.h"
#include "game/team/team_interfaces.h"


class CharacterActionExit : public sky::Behaviour, public IBackgroundPerformer {
    SKY_COMPONENT(CharacterActionExit)

public:
    sky::Ref<Mainbehavier> actor;
    sky::Ref<sky::Animator> animator;
    sky::AnimatorCullingMode savedCulling = sky::AnimatorCullingMode::AlwaysAnimate;
    bool finishing = false;

    static bool TryBegin(sky::SceneObject* unit);
    static bool IsFinishing(sky::SceneObject* unit);
    static bool HasBackground(sky::SceneObject* unit);
    static bool HasOtherBackground(sky::SceneObject* unit);
    static void ExitAllBackground(sky::SceneObject* unit);

    bool IsBackgroundActive() const override { return finishing; }
    void ExitBackground() override { Complete(true); }

    void AfterFrameStep() override;
    void DisabledStep() override;

private:
    bool Begin(ISwitchOutAction& action);
    void Complete(bool forced);
    void RestorePresentation();
    ISwitchOutAction* Action() const;
};
