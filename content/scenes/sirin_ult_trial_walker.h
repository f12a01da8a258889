#pragma once
// A stand-in enemy of the ultimate's presentation trial: it walks to and fro
// on its body, turning round on a fixed timer and stepping through its walk
// frames, so a freeze shows as a figure stopped in mid-stride.
#include <vector>

#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace content {

class SirinUltTrialWalker : public sky::Behaviour {
    SKY_COMPONENT(SirinUltTrialWalker)

public:
    float speed = 1.4f;        // units per second
    float turnSeconds = 1.2f;  // between two turns
    float frameSeconds = 0.15f;
    std::vector<sky::SpritePtr> frames;

    void FrameStep() override;

private:
    float m_clock = 0;
    float m_direction = 1;
};

}  // namespace content
