#pragma once
// Sets its particle system's start values once, on the first frame: speed,
// size and colour as constants, and no spin over the particles' lives.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace sky {
class ParticleSystem;
}

class ParticleController : public sky::Behaviour {
    SKY_COMPONENT(ParticleController)

public:
    float particleSpeed = 5;
    float particleSize = 0.2f;
    sky::Color particleColor = sky::Color::White();
    sky::Ref<sky::ParticleSystem> particleSystem;

    void FirstFrameStep() override;
    void RemapRefs(sky::RefRemap& remap) override;
};
