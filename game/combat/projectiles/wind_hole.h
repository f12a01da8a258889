#pragma once
// The wind vortex: slides out, jumps ahead and then spins blades, pulls its
// foes and pulses damage, applying the first element it absorbs from them.
#include "game/combat/projectiles/moving_projectile.h"

class WindHole : public 射弹移动轨迹 {
    SKY_COMPONENT(WindHole)

public:
    static constexpr float kSlideTime = 0.3f, kBladeInterval = 0.05f, kPulseInterval = 0.5f, kLifetime = 7;
    static constexpr const char* kActiveTrigger = "active";
    static constexpr float kPullStrength = 2;
    static constexpr const char* kFoeTag = "enemy";

    sky::Ref<sky::SceneObject> windsword, hole;
    Mainbehavier::Element Aelement = Mainbehavier::Element::无;
    float ct1 = 0;
    bool active = false;

    void PhysicsStep() override;
    void RemapRefs(sky::RefRemap& remap) override;
    void getelement();

private:
    void SpinBlade();
    void Pulse();
    void TintHole(sky::Color c);
};
