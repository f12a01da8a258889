#pragma once
// The particle trail behind the controlled hero while it dashes. The trail
// object is made from its template on the first dash and kept until the hero
// is destroyed; it stops at once when the hero is switched out, a panel opens,
// the game pauses or a reaction freeze holds the hero.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace sky {
class ParticleSystem;
}
class Mainbehavier;

class CharacterDashFx : public sky::Behaviour {
    SKY_COMPONENT(CharacterDashFx)

public:
    sky::Ref<sky::SceneObject> effectTemplate;
    sky::Vec3 localOffset{0.4f, 0, 0};
    sky::Ref<Mainbehavier> owner;
    sky::Ref<sky::SceneObject> instance;
    std::vector<sky::Ref<sky::ParticleSystem>> particles;
    bool playing = false;
    bool useSirinPivot = false;

    void CreationStep() override;
    void AfterFrameStep() override;
    void DisabledStep() override;
    void DestroyedStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

private:
    bool ShouldPlay() const;
    bool EnsureTrail();
    void StartTrail();
    void StopTrail();
    void SteerTrail();
    sky::Vec3 EffectOffset() const;
};
