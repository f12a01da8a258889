#pragma once
// Feeds the composite monster's walking and falling to its puppet animator and
// keeps its mirrored parts whole: the walk clips mirror the head through scale
// x = -1 and +1, and a cross-fade between them would squash it through 0.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace sky {
class Animator;
class RigidBody2D;
class Transform;
}  // namespace sky

class CompositeMonsterAnimation : public sky::Behaviour {
    SKY_COMPONENT(CompositeMonsterAnimation)

public:
    static const int Walking;        // "PuppetWalking" (bool)
    static const int Falling;        // "PuppetFalling" (bool)
    static const int MoveDirection;  // "PuppetMoveDirection" (float)
    static constexpr const char* kMirroredPartName = "图层2 (1)";
    static constexpr float kFallingSpeed = 0.5f;
    static constexpr float kWalkingSpeed = 0.15f;

    sky::Ref<sky::Animator> animator;
    sky::Ref<sky::RigidBody2D> body;
    // While set the puppet keeps falling whatever its speed (the brain's flights).
    bool ForcedFall = false;
    std::vector<sky::Ref<sky::Transform>> mirroredParts;

    void CreationStep() override;
    void FrameStep() override;
    void AfterFrameStep() override;
    void RemapRefs(sky::RefRemap& remap) override;
};
