#pragma once
// The conductor of "robin_curtain_wings": on a repeating timeline of scaled
// seconds (a menu pause holds it) it opens the stage curtain, begins the
// pixel concerto over the team with the singer stand-in as its kit and plays
// the skill wings (showing the wing sprite as the hand-drawn wings would
// open), unfolds the concerto's stage, closes the curtain and ends the
// concerto, plays the hover feathers, and opens the curtain once more while
// it holds one panel input lock, which it gives back before the cycle starts
// again (and when it goes away). Writes the "robinCurtainWings" report.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace sky {
class SpriteRenderer;
}
class RobinCurtain;
class RobinPixelConcerto;
class RobinSkillWings;

namespace content {

class RobinOriginStandIn;

class RobinCurtainWingsConductor : public sky::Behaviour {
    SKY_COMPONENT(RobinCurtainWingsConductor)

public:
    sky::Ref<RobinCurtain> curtain;
    sky::Ref<RobinSkillWings> wings;
    sky::Ref<RobinPixelConcerto> concerto;
    sky::Ref<RobinOriginStandIn> performer;
    sky::Ref<sky::SpriteRenderer> wingSprite;  // the wings the intro opens
    // The timeline, seconds into each cycle.
    float curtainOpenAt = 0.5f, curtainCloseAt = 4.5f;
    float showAt = 1, introSeconds = 2.5f, concertoEndAt = 4.7f;
    float hoverAt = 5.5f;
    float lockedOpenAt = 7, lockedCloseAt = 8.5f, lockReleaseAt = 9;
    float cycleSeconds = 12;
    float clock = 0;
    int cycles = 0;

    void CreationStep() override;
    void FrameStep() override;
    void DisabledStep() override;
    void DestroyedStep() override;

private:
    bool Crossed(float at, float before) const { return before < at && clock >= at; }
    void RunCurtain(float before);
    void RunShow(float before);
    void OpenWingSprite() const;
    void HoldLock(bool hold);
    void WriteReport() const;
    int m_reportWriter = 0;
    bool m_lockHeld = false;
};

}  // namespace content
