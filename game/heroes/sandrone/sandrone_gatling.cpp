// 桑多涅: the gatling with its heat, the gear shot, the three firing
// operations (bullet, laser, sword), the sword and laser clip events and the
// shots the drone squadron asks for.
#include <algorithm>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/combat/projectiles/flying_sword.h"
#include "game/heroes/himeko/gunner_shot_feedback.h"
#include "game/heroes/himeko/laser.h"
#include "game/heroes/himeko/normal_bullet.h"
#include "game/heroes/sandrone/sandrone.h"
#include "game/team/controlable.h"
#include "game/team/player_key_bindings.h"

namespace {
// Turns held fire, clip events and drone requests into projectiles. UpdateGatling, run by the
// state update on the field and by TickOffFieldSupport off it, advances heat and the fire clock,
// then has FireGearShot place and aim one shot. ShootBullet, ShootLaser and ShootSword each copy a
// template from bladeScript, place it relative to the hero and arm it with her ATK. The squadron's
// callbacks go through the same bullet and laser operations, so drone shots share the hero's
// damage formula.
constexpr float kBulletSpeed = 50;
constexpr float kSwordSpeed = 30;
constexpr float kSwordHeight = 3;
constexpr float kSwordReach = 2;
constexpr float kSkillLaserFraction = 4.6f;
constexpr float kLaserCameraEffect = 3;
constexpr float kGatlingDamping = 0.8f;
constexpr float kGatlingChain = 0.9f;  // from here a new attack may take over
constexpr float kEffectSeconds = 3;
constexpr float kMuzzleReach = 1, kImpactReach = 1.5f, kMuzzleSpread = 2;
constexpr sky::Vec2 kLaserMuzzle{1, 1.5f};  // x along the facing
}  // namespace

Controlable* 桑多涅::SquadronBody() const { return Body(); }
sky::SceneObject* 桑多涅::DroneTemplate() const { return Template(2, "Drown"); }
// The offset is added to the hero's position, not the drone's, so it must arrive relative to the
// hero.
void 桑多涅::SquadronShootBullet(sky::Vec2 direction, sky::Vec2 offset, float fraction) {
    ShootBullet(direction, offset, fraction);
}
void 桑多涅::SquadronShootLaser(sky::Vec2 direction, sky::Vec2 offset, float fraction, float cameraEffect) {
    ShootLaser(direction, offset, fraction, cameraEffect);
}

// A template the kit needs but was not given: logged once, and nothing is fired.
sky::SceneObject* 桑多涅::Template(size_t index, const char* what) const {
    // The bounds test comes first, so a list that is too short and a slot whose reference is empty
    // both end as null.
    sky::SceneObject* t = index < bladeScript.size() ? bladeScript[index].Get() : nullptr;
    if (!t)
        sky::Log::ErrorOnce("桑多涅.bladeScript." + std::to_string(index),
                            "桑多涅: bladeScript[" + std::to_string(index) + "] (" + what + ") is not set on '" +
                                gameObject()->name() + "'; that shot is not fired",
                            this);
    return t;
}

// --- the gatling ---

void 桑多涅::UpdateGatling(bool onField) {
    Controlable* body = Body();
    // A successful check has already changed the state, so nothing below may touch the clock or
    // heat.
    if (onField && (CheckUlting() || CheckAbility())) return;
    DampVertical(kGatlingDamping);
    if (onField) {
        HandleAttack(kGatlingChain);
        // HandleAttack can move her to another state; the shot logic goes on only if she is still,
        // or again, in the gatling.
        if (currentState != State::SpecialAttack) return;
    } else if (AnimaEnd(1)) {
        // Off the field the clip is restarted directly, without ChangeState, so neither the exit
        // hook nor the fire clock is involved.
        EnterSpecialAttack();
    }
    // Off the field this is the target TickOffFieldSupport has just stored; on the field it is
    // searched anew below.
    const sky::SceneObject* target = body->CurrentTarget.Get();
    if (onField) {
        if (body->HM2 != 0) body->WalkForce = body->HM2 * body->speed;
        target = body->FindClosestTarget();
    }
    FaceTarget(target);
    timer += sky::Time::DeltaTime();
    if (overheat) {
        // At most one shot leaves per frame, and the reset drops any overshoot: with 0.04 s frames
        // and a 0.1 s interval, a shot goes out on the third frame at 0.12 s.
        if (timer >= FireIntervalNow()) {
            PlaySelfSound(kGatlingSound);
            FireGearShot(target, BulletPercentNow());
            timer = 0;
        }
    } else {
        // At 30 heat per second a full run from 0 to 100 takes about 3.3 s, at 21 about 4.8 s. The
        // cap lets the test below compare with MaxHeat directly.
        heat = std::min(heat + sky::Time::DeltaTime() * HeatPerSecondNow(), MaxHeat);
        tally.heatMax = std::max(tally.heatMax, heat);
        // False ends the tick without a shot, as the hero may no longer be firing. On true this
        // frame still uses the normal interval and damage, because the branch was already chosen.
        if (heat >= MaxHeat && !TryEnterOverheat()) return;
        if (timer >= FireInterval) {
            FireGearShot(target, DefaultBulletPercent);
            timer = 0;
        }
    }
    const bool held = PlayerKeyBindings::GetKey(PlayerKeyBindings::Action::Attack);
    // Releasing the button lets the clip play out first. Off the field the key is ignored, so it
    // cannot stop the support fire.
    if (onField && !held && AnimaEnd(1)) ReturnToIdle();
}

void 桑多涅::FireGearShot(const sky::SceneObject* target, float damagePercent) {
    // One random height serves both the effect and the muzzle, so they line up. With the hero at
    // (10, 0) facing left and r = 1.2, the effect sits at (8.5, 1.2) and the shot starts at (9,
    // 1.2).
    const float r = sky::Random::Range(0.0f, kMuzzleSpread);
    const float s = Facing();
    const sky::Vec2 hero = gunner::Planar(*transform());
    const sky::Vec2 impact = hero + sky::Vec2{kImpactReach * s, r};
    gunner::PlayImpact("冲击", {impact.x, impact.y, 0}, kEffectSeconds);
    const sky::Vec2 muzzle = hero + sky::Vec2{kMuzzleReach * s, r};
    const sky::Vec2 direction = target ? gunner::Planar(*target->transform()) - muzzle : sky::Vec2{s, 0};
    ++tally.gearShots;
    // ShootBullet adds the hero's position itself, so the muzzle goes back to an offset here.
    ShootBullet(direction, muzzle - hero, damagePercent);
}

// --- firing ---

void 桑多涅::ArmShot(BulletCode& shot, float damage) const {
    // Callers must have checked Body() already; it is used here without a test.
    Controlable* body = Body();
    shot.setattribute(damage, body->Enemy, gameObject()->name(), gameObject());
}

void 桑多涅::ShootBullet(sky::Vec2 direction, sky::Vec2 offset, float damagepercent) {
    sky::SceneObject* prefab = Template(0, "NormalBullet");
    Controlable* body = Body();
    if (!prefab || !body) return;
    const sky::Vec2 at = gunner::Planar(*transform()) + offset;
    sky::SceneObject* copy = sky::Instantiate(*prefab, sky::Vec3{at.x, at.y, 0});
    auto* bullet = copy ? copy->GetComponent<NormalBullet>() : nullptr;
    if (!bullet) return;
    bullet->speed = kBulletSpeed;
    bullet->SetDirection(direction);
    // The percent is a fraction of ATK: 0.2 with 1000 ATK and a multiplier of 1 gives 200.
    ArmShot(*bullet, UltDamageMultiplier() * damagepercent * body->ATK());
    bullet->SetElement(Mainbehavier::Element::冰);
}

BulletCode* 桑多涅::ShootLaser(sky::Vec2 direction, sky::Vec2 offset, float damagepercent, float cameraEffectLevel) {
    sky::SceneObject* prefab = Template(3, "Laser");
    Controlable* body = Body();
    if (!prefab || !body) return nullptr;
    const sky::Vec2 at = gunner::Planar(*transform()) + offset;
    sky::SceneObject* copy = sky::Instantiate(*prefab, sky::Vec3{at.x, at.y, 0});
    auto* laser = copy ? copy->GetComponent<Laser>() : nullptr;
    if (!laser) return nullptr;
    laser->SetDirection(direction);
    laser->cameraeffect = cameraEffectLevel;
    ArmShot(*laser, UltDamageMultiplier() * damagepercent * body->ATK());
    laser->SetElement(Mainbehavier::Element::冰);
    return laser;
}

// The sword hangs where it is made, then flies; it stays a moment in the ground.
BulletCode* 桑多涅::ShootSword(sky::Vec2 direction, sky::Vec2 offset) {
    sky::SceneObject* prefab = Template(1, "飞剑射弹");
    Controlable* body = Body();
    if (!prefab || !body) return nullptr;
    const sky::Vec2 at = gunner::Planar(*transform()) + offset;
    sky::SceneObject* copy = sky::Instantiate(*prefab, sky::Vec3{at.x, at.y, 0});
    auto* sword = copy ? copy->GetComponent<飞剑射弹>() : nullptr;
    if (!sword) return nullptr;
    sword->speed = kSwordSpeed;
    sword->SetDirection(direction);
    sword->HoldBeforeLaunch(SwordLaunchDelay);
    sword->SetGroundImpactDelay(SwordGroundLinger);
    // ATKpercent is in whole percent, hence the division: 150 with 1000 ATK gives 1500. Unlike the
    // bullet and laser, the sword takes no UltDamageMultiplier.
    ArmShot(*sword, body->ATK() * body->ATKpercent / 100);
    ++tally.swords;
    return sword;
}

// --- clip events ---

// The second swing's thrown sword; the argument decides, not the current state.
void 桑多涅::Animtrigger(int state) {
    // EnterAttack advances attackIndex as a swing starts, so 2 means the second swing is playing.
    if (static_cast<State>(state) == State::SpecialAttack && attackIndex == 2) Skill2();
}

void 桑多涅::Skill2() {
    Controlable* body = Body();
    if (!body) return;
    sky::Vec2 offset{body->direction * kSwordReach, kSwordHeight};
    // With a foe the sword starts 3 units above it: hero (1, 0) and foe (6, 1) give offset (5, 4),
    // so it appears at (6, 4) and drops straight down. Without one it falls 2 units ahead of her.
    if (const sky::SceneObject* foe = body->FindClosestTarget())
        offset = gunner::Planar(*foe->transform()) - gunner::Planar(*transform()) + sky::Vec2{0, kSwordHeight};
    ShootSword({0, -1}, offset);
}

void 桑多涅::Skill3() {
    Controlable* body = Body();
    if (!body) return;
    const float s = Facing();
    const sky::Vec2 offset{kLaserMuzzle.x * s, kLaserMuzzle.y};
    const sky::SceneObject* target = body->CurrentTarget.Get();
    // Subtracting the offset aims from the muzzle rather than from her origin, so the beam passes
    // through the target's position.
    const sky::Vec2 direction =
        target ? gunner::Planar(*target->transform()) - gunner::Planar(*transform()) - offset : sky::Vec2{s, 0};
    ShootLaser(direction, offset, kSkillLaserFraction, kLaserCameraEffect);
    const sky::Vec2 at = gunner::Planar(*transform()) + sky::Vec2{0, kLaserMuzzle.y};
    gunner::PlayImpact("蓄力", {at.x, at.y, 0}, kEffectSeconds);
}
