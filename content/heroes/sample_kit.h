#pragma once
// A minimal hero kit on the kit base: a three-hit combo, a skill, a jump
// attack and an ultimate that needs a full ultimate gauge, filled by its own
// melee hits. It lets a hero on the kit base be placed in any scene.
#include "game/team/kit_base.h"

class Mainbehavier;

class SampleKit : public 角色基础代码 {
    SKY_COMPONENT(SampleKit)

public:
    static constexpr const char* kIdle = "Idle";
    static constexpr const char* kWalk = "Walk";
    static constexpr const char* kAttack = "Attack";  // + 1, 2 or 3
    static constexpr const char* kSkill = "Skill";
    static constexpr const char* kUltimate = "Ultimate";
    static constexpr const char* kParry = "Parry";
    static constexpr const char* kJump = "Jump";
    static constexpr const char* kFall = "Fall";
    static constexpr const char* kDash = "Dash";
    static constexpr const char* kJumpAttack = "JumpAttack";
    static constexpr int kComboLength = 3;

    float ultEnergyPerHit = 100;
    float passiveEnergyPerSecond = 1;
    float jumpAttackSeconds = 0.6f;

    void CreationStep() override;
    void DestroyedStep() override;
    float PassiveEnergyRecoveryPerSecond() const override { return passiveEnergyPerSecond; }
    void WhileEnterState(State state) override;
    void WhileExitState(State state) override;
    void WhileUpdate(State state) override;
    bool CheckAtacking() override;
    bool CheckUlting() override;

    bool UltimateReady() const { return ult_energy >= UltEnergyMaximumForUI(); }
    void OnHitTarget(const Attackdata& attack, Mainbehavier* target);

private:
    void Play(const char* state, bool fromStart);
};

namespace content {
// The sample hero's template name.
constexpr const char* kSampleHeroTemplate = "SampleHero";
// Registers the sample hero template and the kit base's links.
void RegisterSampleHero();
}  // namespace content
