#pragma once
// The conductor of the birds stage, for demonstration: it summons the three
// birds around the field hero (that hero's body their summoner) as soon as a
// hero is on the field, and again once all three are gone; on keys it plays
// confetti on the stage, begins the skill aura or a concerto of the skill kit
// beside it, and holds every enemy still for 2 s. It writes the "robinBirds"
// report.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

class CreatureIntroPause;
class RobinStageEffects;
class RobinSummonedBird;
class 知更鸟技能机制;

namespace content {

class RobinBirdsConductor : public sky::Behaviour {
    SKY_COMPONENT(RobinBirdsConductor)

public:
    static constexpr float kHoldSeconds = 2;

    sky::Ref<RobinStageEffects> stage;
    sky::Ref<知更鸟技能机制> skillKit;
    std::vector<sky::Ref<RobinSummonedBird>> birds;
    float holdRemaining = 0;
    int summons = 0, holds = 0, confetti = 0, auras = 0, concertos = 0;

    RobinBirdsConductor();
    ~RobinBirdsConductor() override;
    RobinBirdsConductor(const RobinBirdsConductor& other);

    void CreationStep() override;
    void FrameStep() override;
    void DestroyedStep() override;

private:
    void SummonWhenNeeded();
    void ReadKeys();
    void TickHold();
    void WriteReport() const;

    std::unique_ptr<CreatureIntroPause> m_hold;
    int m_reportWriter = 0;
};

}  // namespace content
