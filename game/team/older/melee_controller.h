#pragma once
// The driver of the older sword heroes: a component beside a plain body
// `玩家主要代码` that calls the body's modes in its own order and runs the
// hero's skill variant (a multi-strike skill or a guard stance that ends in a
// counter strike) and its ultimate variant. It runs only while the body's
// behaviour switch is on.
#include "engine/core/component.h"
#include "engine/core/methods.h"
#include "engine/core/ref.h"

class 玩家主要代码;

class Melee_Controller : public sky::Behaviour {
    SKY_COMPONENT(Melee_Controller)

public:
    enum class AbilityType { Normal = 0, Charge = 1, Bounce = 2, Muti = 3 };
    enum class SkillType { Normal = 0, Special = 1 };
    // Runs before its body in every step: the guard stance reads the body's
    // seconds-since-hit counter before the body's physics step advances it,
    // so it sees every hit since the body's last step (contacts, other
    // behaviours' physics steps, clip events of the frame).
    static constexpr int kExecutionOrder = -20;

    sky::Ref<玩家主要代码> maincode;
    int abilitycount = 0;
    int MaxAbilitycount = 0;
    AbilityType abilitytype = AbilityType::Normal;
    SkillType skilltype = SkillType::Normal;
    float scale = 0;
    float count = 0;

    int ExecutionOrder() const override { return kExecutionOrder; }
    void RemapRefs(sky::RefRemap& remap) override;
    void CreationStep() override;
    void FirstFrameStep() override;
    void FrameStep() override;
    void PhysicsStep() override;
    virtual void MutiAbility();
    virtual void SkillMode() {}
    void ReboundAbility();

protected:
    玩家主要代码* Body() const { return maincode.Get(); }
};
