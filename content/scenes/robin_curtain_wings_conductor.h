#pragma once
// The conductor of "robin_curtain_wings": on a repeating timeline of scaled
// seconds (a menu pause holds it) it opens the stage curtain, closes it 4 s
// later, and opens it once more while it holds one panel input lock, which
// it gives back before the cycle starts again (and when it goes away).
// Writes the "robinCurtainWings" report.
#include "engine/core/component.h"
#include "engine/core/ref.h"

class RobinCurtain;

namespace content {

class RobinCurtainWingsConductor : public sky::Behaviour {
    SKY_COMPONENT(RobinCurtainWingsConductor)

public:
    sky::Ref<RobinCurtain> curtain;
    // The timeline, seconds into each cycle.
    float curtainOpenAt = 0.5f, curtainCloseAt = 4.5f;
    float lockedOpenAt = 7, lockedCloseAt = 8.5f, lockReleaseAt = 9;
    float cycleSeconds = 11;
    float clock = 0;
    int cycles = 0;

    void CreationStep() override;
    void FrameStep() override;
    void DisabledStep() override;
    void DestroyedStep() override;

private:
    bool Crossed(float at, float before) const { return before < at && clock >= at; }
    void RunCurtain(float before);
    void HoldLock(bool hold);
    void WriteReport() const;
    int m_reportWriter = 0;
    bool m_lockHeld = false;
};

}  // namespace content
