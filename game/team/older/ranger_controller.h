#pragma once
// The driver of the older archers: a component beside a plain body
// `玩家主要代码` that calls the body's modes every physics step (without a
// control test of its own) and shoots the arrows its attack clips ask for.
#include "engine/core/component.h"
#include "engine/core/methods.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

class 玩家主要代码;

class Ranger_Controller : public sky::Behaviour {
    SKY_COMPONENT(Ranger_Controller)
    SKY_METHODS();

public:
    enum class AbilityType { Normal = 0, Charge = 1, Bounce = 2 };
    static constexpr const char* kArrowTag = "Arrow";
    static constexpr float kArrowSpeed = 100, kArrowKnockback = 5;
    // Before its body, for the guard stance's reading of hits (see Melee_Controller).
    static constexpr int kExecutionOrder = -20;

    sky::Ref<玩家主要代码> maincode;
    int abilitycount = 0;
    sky::Ref<sky::SceneObject> Arrow;
    AbilityType abilitytype = AbilityType::Normal;
    float scale = 0;
    float count = 0;

    int ExecutionOrder() const override { return kExecutionOrder; }
    void RemapRefs(sky::RefRemap& remap) override;
    void CreationStep() override;
    void FirstFrameStep() override;
    void FrameStep() override;
    void PhysicsStep() override;
    // Clip event of the attack clips.
    void Shooting();
    // Where an arrow leaving `from` flies: at the nearest foe while J is held
    // or on a phone or console, else 1 unit above the stored mouse position.
    float AimAngle() const;

protected:
    玩家主要代码* Body() const { return maincode.Get(); }
};
