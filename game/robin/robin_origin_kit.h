#pragma once
// What the Robin skill kit and the stage domain read of the kit 知更鸟原 on
// its object: its body, whether it performs airborne, its sound-wave
// template, its ultimate energy, its concerto doves, whether it is the hero
// on the field, the ground below the hero it accompanies and its skill
// intro's clock. 知更鸟原 implements it; on an object without that kit every
// use of it falls away.
#include "engine/core/math.h"
#include "game/robin/robin_performer.h"

class Controlable;
class Mainbehavier;
namespace sky {
class SceneObject;
}

class IRobinOriginKit : public IRobinPerformer {
public:
    virtual Controlable* Body() const = 0;  // the kit base's `maincode`
    virtual bool AirbornePerformance() const = 0;
    virtual sky::SceneObject* SoundWaveTemplate() const = 0;
    virtual void ChangeUltEnergy(float amount) = 0;
    virtual void FireConcertoDove(Mainbehavier* target, float multiplier) = 0;
    // The stage domain's reads; a kit that never leaves the field keeps these.
    virtual bool IsSelectedCharacter() const { return true; }
    virtual sky::Vec3 StageGroundPosition() const { return {}; }
    virtual bool PlayingSkillIntro() const { return false; }
    virtual float SkillIntroTime() const { return 0; }
    virtual float SkillAuraRevealDelay() const { return 0.8f; }
};
