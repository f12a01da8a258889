#pragma once
// What the Robin skill kit reads of the kit 知更鸟原 on its object: its body,
// whether it performs airborne, its sound-wave template, its ultimate energy
// and its concerto doves. The kit implements it when it is built; until then
// no object carries it and every use of it falls away.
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
};
