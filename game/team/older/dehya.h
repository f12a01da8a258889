#pragma once
// Dehya: a greatsword heroine on the melee driver. Her skill is a chain of
// strikes (1 to `MaxAbilityCount`) before its cool-down starts; her own
// ultimate leaves her invincible and unswitchable until its clip ends.
#include "engine/core/methods.h"
#include "engine/core/ref.h"
#include "game/team/older/melee_controller.h"

namespace sky {
class ParticleSystem;
}

class Dehya : public Melee_Controller {
    SKY_COMPONENT(Dehya)
    SKY_METHODS();

public:
    int MaxAbilityCount = 0;
    sky::Ref<sky::ParticleSystem> flame;

    void RemapRefs(sky::RefRemap& remap) override;
    void FirstFrameStep() override;
    void SkillMode() override;
    // Clip event of her ultimate: the flames.
    void Praticle();
};
