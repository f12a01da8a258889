#pragma once
// The conductor of the domain stage: it begins its domains at once, ends them
// `cycleSeconds` after each start and begins them again `restSeconds` later,
// holds them at `concertoScale` between `widenFrom` and `widenTo` seconds of
// each cycle and strikes a beat on them every `beatSeconds`. Stands still in a
// pause. Writes the "robinDomain" report.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

class 知更鸟舞台领域;

namespace content {

class RobinDomainConductor : public sky::Behaviour {
    SKY_COMPONENT(RobinDomainConductor)

public:
    std::vector<sky::Ref<知更鸟舞台领域>> domains;
    float cycleSeconds = 6, restSeconds = 0.8f;
    float widenFrom = 2.5f, widenTo = 4.5f, concertoScale = 1.5f;
    float beatSeconds = 0.536f;
    float clock = 0, beatClock = 0;
    int cycles = 0;

    void CreationStep() override;
    void FrameStep() override;
    void DestroyedStep() override;

private:
    void BeginAll();
    void WriteReport() const;
    int m_reportWriter = 0;
    bool m_running = false;
};

}  // namespace content
