// 白厄: the parry and the guard hits, the melee and projectile hooks, the clip
// events that strike, sound and show effects, and the meteors.
#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/combat/fx_manager.h"
#include "game/combat/projectiles/bullet_code.h"
#include "game/combat/projectiles/moving_projectile.h"
#include "game/heroes/phainon/phainon.h"
#include "game/render/fx.h"
#include "game/render/sound_manager.h"
#include "game/team/controlable.h"
#include "game/team/player_input.h"

// --- parries and the guard -----------------------------------------------------------

void 白厄::ParryAttack(const Attackdata& data) {
    Controlable* body = Body();
    if (!body) return;
    // Read before the window is cleared, since both effects of upgrade 4 below depend on whether
    // it was open.
    bool windowWasOpen = switchParryPending;
    ClearSwitchParryWindow();
    if (windowWasOpen && body->HasUpgrade(4)) waiveNextParryCharge = true;
    if (transformed) {
        if (body->HasUpgrade(6)) ++ultParryCount;
        // A transformed parry keeps the current state and gives only feedback and the upgrade 6
        // count. The zoom divides the front camera size, so 10 becomes 4.
        ZoomTo(FrontSize() / 2.5f);
        PlaySound(0);
        body->cameraeffect = 1;
        body->CameraEffect();
        return;
    }
    // Set before the state change, so the mark is in place when the stab clip's event calls
    // StartStabCounterAttack.
    stabCounterPending = true;
    if (windowWasOpen && body->HasUpgrade(4)) switchParryCounterBoosted = true;
    ChangeState(State::Parry);
    if (Mainbehavier* source = data.Source.Get()) {
        // A source at exactly the same x counts as left.
        float dx = source->transform()->position().x - transform()->position().x;
        body->FacetoDirection(dx > 0 ? 1.0f : -1.0f);
    }
}

// Decides whether a guarded hit costs a parry charge. Upgrade 3 makes it free throughout the
// transformation; otherwise the waiver from a switch parry covers one hit. Asking uses the waiver
// up, so call this once per hit.
bool 白厄::ShouldConsumeParryCharge() {
    Controlable* body = Body();
    if ((transformed && body && body->HasUpgrade(3)) || waiveNextParryCharge) {
        waiveNextParryCharge = false;
        return false;
    }
    return true;
}

// Each hit the guard takes feeds skill energy and one parry charge, up to the
// limit; the charges stand as flat attack until the guard counter spends them.
void 白厄::onGetHitHandler(const Attackdata& a) {
    Controlable* body = Body();
    if (!body) return;
    ChangeEnergy(1);
    // Slot 7 exists only from eight entries on. A short list or an empty slot loses the effect,
    // while the hit still feeds energy and charge.
    if (Effects.size() > 7) {
        FXManager* fx = FXManager::instance.Get();
        sky::ParticleSystem* effect = Effects[7].Get();
        FX* tpl = effect ? effect->gameObject()->GetComponent<FX>() : nullptr;
        if (fx && tpl) fx->PlayFX(tpl, transform()->position());
    }
    if (ShouldConsumeParryCharge()) PlayerInput::ConsumeParryFor(&a);
    PlaySound(0);
    body->cameraeffect = 5;
    body->CameraEffect();
    // With the default limit of 3, a fourth hit leaves the charge at 3. The buff is given the
    // total, not the increase: 50, 100, then 150.
    charge = std::min(charge + 1, static_cast<float>(maxTransformedParryCharge));
    body->Buffs().Apply(this, kParryChargeBuff, CreatureBuffStat::AttackFlat, charge * 50, -1);
}

// The boost flag alone changes nothing: a clip event can set it without upgrade 4, so the upgrade
// is tested here too. With the default factor, 100 damage becomes 150.
float 白厄::ModifyOutgoingMeleeDamage(float damage) const {
    Controlable* body = Body();
    if (switchParryCounterBoosted && body && body->HasUpgrade(4))
        return damage * switchParryCounterDamageMultiplier;
    return damage;
}

// With upgrade 5, marks targets only for hits landed in the transformed Dash state, which is the
// guard counter.
void 白厄::HandleMeleeHitTarget(const Attackdata&, Mainbehavier* target) {
    Controlable* body = Body();
    if (!target || !body || !body->HasUpgrade(5) || !transformed || currentState != State::Dash) return;
    target->ApplyVulnerability(vulnerabilityBonus, vulnerabilityDuration, this);
}

// Unlike the melee hook, this asks for neither form nor state, so a meteor that lands after the
// state has changed still marks its target.
void 白厄::HandleProjectileHitTarget(BulletCode*, Mainbehavier* target) {
    Controlable* body = Body();
    if (!target || !body || !body->HasUpgrade(5)) return;
    target->ApplyVulnerability(vulnerabilityBonus, vulnerabilityDuration, this);
}

// --- clip events -----------------------------------------------------------------------

void 白厄::StartStabCounterAttack() {
    Controlable* body = Body();
    if (!body) return;
    // The flag is spent by the first event after a parry, which strikes with 850; later events use
    // the default strike until another parry sets it.
    if (stabCounterPending) {
        stabCounterPending = false;
        body->StartAttacking(850, 0);
        return;
    }
    body->StartAttacking();
}

void 白厄::PlaySound(int i) {
    // The index comes from clip events, so a bad one is logged and dropped before it can reach the
    // vector.
    if (i < 0 || i >= static_cast<int>(SoundEffects.size())) {
        sky::Log::Warning(
            "白厄: sound index " + std::to_string(i) + " is outside the sound list; nothing played", this);
        return;
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(SoundEffects[static_cast<size_t>(i)]);
}

void 白厄::PlaySelfEffect(int i) {
    if (i < 0 || i >= static_cast<int>(Effects.size())) {
        sky::Log::Warning(
            "白厄: effect index " + std::to_string(i) + " is outside the effect list; nothing played", this);
        return;
    }
    sky::ParticleSystem* effect = Effects[static_cast<size_t>(i)].Get();
    // An empty slot is passed over silently; only an index outside the list is logged.
    if (!effect) return;
    // The end of a transformation puts its effects away; playing one brings it back.
    if (!effect->gameObject()->activeSelf()) effect->gameObject()->SetActive(true);
    effect->Play();
}

// --- meteors ------------------------------------------------------------------------------

sky::SceneObject* 白厄::SummonOne(射弹移动轨迹* tpl, sky::Vec3 at, float damage, const std::string& tag,
                                  float speed, float strength, int element, float angle, float gravity) {
    // Shared spawn path of the meteors. Returns null without a template or a body. A copy that
    // lacks the projectile component is still returned, but without damage, speed or angle set.
    Controlable* body = Body();
    if (!tpl || !body) return nullptr;
    sky::SceneObject* copy = sky::Instantiate(*tpl->gameObject(), at, sky::Quat::Identity());
    auto* meteor = copy ? copy->GetComponent<射弹移动轨迹>() : nullptr;
    if (!meteor) return copy;
    // Damage was worked out by the caller at the moment of summoning.
    meteor->setattribute(damage, body->Enemy, gameObject()->name(), gameObject());
    meteor->setstatus(tag, speed, strength, body->direction, static_cast<Mainbehavier::Element>(element));
    meteor->angle = angle;
    meteor->FaceAtAngle(angle);
    if (auto* rb = copy->GetComponent<sky::RigidBody2D>()) rb->SetGravityScale(gravity);
    return copy;
}

void 白厄::SummonMeteorite() {
    sky::Vec3 p = transform()->position();
    sky::Vec3 at{p.x + static_cast<float>(sky::Random::Range(-5, 5)), p.y + 20, 0};
    // Tilts the fall around straight down: a draw of 10 gives -80, a draw of -10 gives -100.
    float angle = -90.0f + static_cast<float>(sky::Random::Range(-15, 15));
    SummonOne(Meteorite.Get(), at, Body()->ATK() * 3, "震地", 50, 2, 1, angle, 4);
}

void 白厄::SummonSmallMeteorite() {
    sky::Vec3 p = transform()->position();
    sky::Vec3 at{p.x + static_cast<float>(sky::Random::Range(-5, 5)), p.y + 20, 0};
    float angle = -90.0f + static_cast<float>(sky::Random::Range(-15, 15));
    // The small meteor trades damage for speed, 2 times ATK at speed 100 against 3 times at 50. It
    // shares the large one's template, so the copy is halved after spawning, and only if there is
    // one.
    if (sky::SceneObject* copy =
            SummonOne(Meteorite.Get(), at, Body()->ATK() * 2, "震地", 100, 0, 1, angle, 8))
        copy->transform()->SetLocalScale(copy->transform()->localScale() * 0.5f);
}

void 白厄::SummonStrightMeteorite(sky::Vec2 pos) {
    // Falls without tilt, so it comes down on the x it was given.
    SummonOne(Meteorite.Get(), {pos.x, pos.y + 20, 0}, Body()->ATK() * 3, "震地", 30, 2, 1, -90, 4);
}

void 白厄::SummonHugelMeteorite() {
    Controlable* body = Body();
    if (!body) return;
    float damage = body->ATK() * 2;
    // Upgrade 2 scales with what this transformation has spent: at the default 0.15, 4 spent gives
    // a factor of 1.6, so 100 ATK deals 320 instead of 200.
    if (body->HasUpgrade(2)) damage *= 1 + destructionSpentThisTransform * meteorDamageBonusPerDestruction;
    sky::Vec3 p = transform()->position();
    SummonOne(HugeMateorite.Get(), {p.x, p.y + 10, 0}, damage, "大陨石", 12, 0, 0, -90, 8);
}

// Runs on the game manager so that it outlives the skill; it stops by itself
// once the kit is gone.
sky::Routine 白厄::MateoriteRain(float i) {
    // The kit can be destroyed during any wait, so the routine holds a reference and looks it up
    // again on each pass instead of relying on this.
    sky::Ref<白厄> self(this);
    co_await sky::Wait::Seconds(0.5f);
    // Here i sets the length of the rain, not an index. Each pass drops two meteors and takes off
    // 0.2, so 0.5 gives three passes and six meteors. Zero or less gives none.
    while (i > 0) {
        白厄* kit = self.Get();
        if (!kit || !kit->Body()) co_return;
        // Read anew on each pass, so the rain follows the hero as he moves.
        sky::Vec3 p = kit->transform()->position();
        kit->SummonStrightMeteorite({p.x + static_cast<float>(sky::Random::Range(-15, 15)), p.y});
        kit->SummonStrightMeteorite({p.x - static_cast<float>(sky::Random::Range(-15, 15)), p.y});
        i -= 0.2f;
        co_await sky::Wait::Seconds(0.1f);
    }
}
