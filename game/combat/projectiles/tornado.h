#pragma once
// The wind tornado: pulls the foes touching it inward, grows for a second, then
// drifts and pulses damage on the foes inside its hit circle, taking on the
// first element it finds on them.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/combat/attackdata.h"
#include "game/combat/mainbehavier.h"

namespace sky {
class Collider2D;
}

class tornado : public sky::Behaviour {
    SKY_COMPONENT(tornado)

public:
    static constexpr float kGrowTime = 1, kFullScale = 1.7f, kDriftSpeed = 3, kPulseInterval = 0.5f,
                           kLifetime = 7;
    static constexpr const char* kFoeTag = "enemy";
    static constexpr float kPullStrength = 0.8f;

    int direction = 1;
    float cd = 0, count = 0, damage = 0;
    sky::Ref<sky::Transform> scale;
    sky::Ref<sky::Collider2D> bigcircle, smallcircle;
    std::vector<sky::Ref<sky::SceneObject>> TouchinhEnemy;
    Attackdata data;
    Mainbehavier::Element currentelement = Mainbehavier::Element::风;

    void FirstFrameStep() override;
    void PhysicsStep() override;
    void TriggerEntered(sky::Collider2D& other) override;
    void TriggerExited(sky::Collider2D& other) override;
    void RemapRefs(sky::RefRemap& remap) override;

    void attack(float damage, float strength);

private:
    void Tint();
    void Pull();
};
