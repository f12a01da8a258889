/*
 * Runs the decoy's countdown and its single explosion. Each physics step looks first for death,
 * then for the end of the lifetime, and both paths go through EndAbility before the object is
 * destroyed. m_exploded is the latch that both methods test.
 */
#include "game/team/older/baron_bunny.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/combat/mainbehavier.h"
#include "game/combat/projectiles/bullet_code.h"
#include "game/combat/projectiles/moving_projectile.h"
#include "game/render/attack_sense.h"

void BaronBunny::RemapRefs(sky::RefRemap& remap) {
    Summons::RemapRefs(remap);
    remap(explosion);
}

void BaronBunny::PhysicsStep() {
    Mainbehavier* self = maincode.Get();
    if (!self || m_exploded) return;
    if (self->health <= 0) {
        // The blast comes first because it is placed at this object's own transform.
        EndAbility();
        if (AttackSense* sense = AttackSense::Instance()) sense->hitpause(kKillHitPause);
        sky::Destroy(gameObject());
        return;
    }
    // Only the countdown depends on ai; a decoy with it switched off can still be killed above.
    if (!self->ai) return;
    time += sky::Time::FixedDeltaTime();
    if (time <= maxtime) return;
    EndAbility();
    sky::Destroy(gameObject());
}

void BaronBunny::EndAbility() {
    if (m_exploded) return;
    // Set before the template is looked up, so a decoy without one still counts as exploded.
    m_exploded = true;
    Mainbehavier* self = maincode.Get();
    if (self) self->camerashake(kShakeLevel);
    if (AttackSense* sense = AttackSense::Instance()) sense->hitpause(kExplosionHitPause);
    sky::SceneObject* source = explosion.Get();
    if (!source || !self) return;
    sky::SceneObject* blast = sky::Instantiate(*source, transform()->position());
    if (auto* bullet = blast->GetComponent<BulletCode>()) {
        bullet->setattribute(self->ATK(), self->Enemy, gameObject()->name(), gameObject(), kExplosionKnockback,
                             Mainbehavier::hitmode::z重击);
        bullet->e = bullet->data.selfelement = Mainbehavier::Element::火;
        // A flight strikes with its own element: the blast's is fire too.
        if (auto* flight = dynamic_cast<射弹移动轨迹*>(bullet)) flight->CurrentElement = Mainbehavier::Element::火;
        bullet->direction = {direction, 0};
    }
}
