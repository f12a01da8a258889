#pragma once
// A stand-in of the kit 知更鸟原 for the showcase scenes: a singer without a
// hero body whose stage floor is the point below her on the scene's ground.
// The concerto reads it through IRobinOriginKit as it will read the kit.
#include "engine/core/component.h"
#include "game/robin/robin_origin_kit.h"

namespace content {

class RobinOriginStandIn : public sky::Behaviour, public IRobinOriginKit {
    SKY_COMPONENT(RobinOriginStandIn)

public:
    float groundTop = 0;  // the scene's floor
    bool performing = false;

    Controlable* Body() const override { return nullptr; }
    bool IsPerforming() const override { return performing; }
    bool AirbornePerformance() const override { return false; }
    sky::SceneObject* SoundWaveTemplate() const override { return nullptr; }
    void ChangeUltEnergy(float) override {}
    void FireConcertoDove(Mainbehavier*, float) override {}
    sky::Vec3 StageGroundPosition() const override;
};

}  // namespace content
