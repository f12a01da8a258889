#pragma once
// The fire swordsman on the older body: a three-strike skill whose third (or
// airborne) strike starts half the cool-down, thirteen seconds of flaming
// blade with a fire bird as ultimate, a plunging air attack, and a parry of
// hits taken while swinging.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/methods.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "game/team/older/player_main_code.h"

class NewBehaviourScript : public 玩家主要代码 {
    SKY_COMPONENT(NewBehaviourScript)
    SKY_METHODS();

public:
    static constexpr const char* kLastSwingState = "攻击动画名";
    static constexpr const char* kCounterState = "迪卢克招架";
    static constexpr const char* kSkillClipMark = "技能";
    static constexpr const char* kUltimateClipMark = "大招";
    static constexpr int kUltimateGlowFrame = 8;
    static constexpr float kFlameSeconds = 13, kGlowIntensity = 0.9f, kFireBirdShare = 0.6f;
    static constexpr float kPlungeRestriction = 10, kPlungeGravity = 3, kPlungeDrift = 0.3f;
    static constexpr int kStrikes = 3;

    sky::Ref<sky::SceneObject> flame;     // the blade's fire, shown while it glows
    sky::Ref<sky::SceneObject> firebird;  // the ultimate's template
    int abilitycount = 1;
    float flametime = 0;
    bool fallingattack = false;
    std::vector<sky::AudioClipPtr> SoundEffects;

    void RemapRefs(sky::RefRemap& remap) override;
    void FirstFrameStep() override;
    void FrameStep() override;
    void PhysicsStep() override;

    void AbilityMode();
    void StartAbility();
    void StartSkill() override;
    void animcontroller();
    bool BladeGlows() const;

    // Melee, plunge, parry and stopping (new_behaviour_script_combat.cpp).
    using 玩家主要代码::StartAttacking;
    void StartAttacking() override;
    void JumpAttackMode() override;
    using 玩家主要代码::gethit2;
    void gethit2(float dam, float direction, float strength, Element element, hitmode hm, float stry,
                 bool Elementattach, const Attackdata* from) override;
    void StartParry() override;
    void StopAttacking() override;
    // Clip events (PlaySoundEffect answers "PlaySound").
    void releasfirebird();
    void Floating();
    void PlaySoundEffect(int i);

private:
    bool Commanded() const;
    void TickFlame();
    void TickPlunge();
    void EndPlunge();
    void StartUsingAbility(int state);
    void ResetAnimatorParameters();
    sky::Routine ReturnToIdle();
    int AnimatorAttackCount() const;
};
