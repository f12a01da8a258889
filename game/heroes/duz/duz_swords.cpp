// duz: the blast, the flying swords (aimed, stabbing from above, the volley
// behind the hero, the rising fountain), the magic blades, the sword trails,
// the tracking blades of upgrade 5, the effects with the sword-flow streams
// and the kit's sounds.
#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "game/combat/fx_manager.h"
#include "game/combat/projectiles/bullet_code.h"
#include "game/combat/projectiles/flying_sword.h"
#include "game/combat/projectiles/moving_projectile.h"
#include "game/heroes/duz/duz.h"
#include "game/render/fx.h"
#include "game/team/controlable.h"

namespace {
// Degrees per radian, for the atan2 result in SpawnBladeProjectile: direction {0, 1} gives angle
// 90 and {-1, 0} gives 180.
constexpr float kRadToDeg = 57.2957795f;
constexpr float kFlyingSwordSpeed = 100;
// Callers of SpawnBladeProjectile pass a factor, not a speed: ShootBlade's 1 becomes 80 here.
constexpr float kBladeSpeedScale = 80;
constexpr float kStabHeight = 12, kStabSpeed = 70;
constexpr float kEffectSeconds = 1.5f;
constexpr float kChargeMarkSeconds = 3;
// Positions in the Effects list. PlayFx treats the first one apart, and SummonSwordFlow swaps the
// other two by facing, so reordering the list breaks both.
constexpr int kFenShui3Fx = 3, kRightFlowFx = 7, kLeftFlowFx = 8;
// A sword-flow effect stays whole for the wait, then fades, so it is destroyed about one second
// after it appears.
constexpr float kFlowFadeWait = 0.5f, kFlowFadeSeconds = 0.5f;

// {3, 4} has length 5 and gives {0.6, 0.8}. Anything shorter than 0.00001 gives {0, 0} instead of
// a division by zero, so a caller aiming at its own position gets a zero direction, not a default
// one.
sky::Vec2 NormalizedOrZero(sky::Vec2 v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    return length < 0.00001f ? sky::Vec2{0, 0} : v / length;
}
sky::Vec2 Planar(const sky::Vec3& v) { return {v.x, v.y}; }
}  // namespace

// --- shared pieces ---

float duz::ProjectileDamage(float multiplier) const {
    // ATKpercent is a percentage while multiplier is a plain factor: ATK 200, ATKpercent 150 and
    // multiplier 0.5 give 150. Without a body the damage is 0.
    const Controlable* body = Body();
    return body ? body->ATK() * body->ATKpercent / 100 * multiplier : 0.0f;
}

// A missing template is reported once per field; nothing is spawned.
sky::SceneObject* duz::TemplateOrLog(int slot, const sky::Ref<sky::SceneObject>& source, const char* field) {
    // The look-up comes before the latch, so a template assigned after the error was logged is
    // used normally.
    if (sky::SceneObject* o = source.Get()) return o;
    // Each caller needs its own slot: 0 is the blast, 1 the flying sword, 2 the blade. Sharing one
    // would let the first missing template silence the message for the other.
    if (!m_loggedMissing[slot]) {
        m_loggedMissing[slot] = true;
        sky::Log::Error(std::string("duz: '") + gameObject()->name() + "' has no " + field + " template; nothing is spawned",
                        this);
    }
    return nullptr;
}

// Writes damage, the enemy tag, the hero's name and the hero itself as owner into the copy's
// BulletCode. A copy without that component is left unchanged, and without a body the tag falls
// back to "enemy".
void duz::ArmProjectile(sky::SceneObject& copy, float damage) {
    const Controlable* body = Body();
    if (auto* bullet = copy.GetComponent<BulletCode>())
        bullet->setattribute(damage, body ? body->Enemy : std::string("enemy"), gameObject()->name(), gameObject());
}

sky::SceneObject* duz::NearestFacedTarget() const {
    Controlable* body = Body();
    return body ? body->FindClosestFacedTarget() : nullptr;
}

// --- the blast ---

void duz::ShootAOE(sky::Vec2 position) {
    // The short form uses full damage and the body's current element, or 无 when there is no body.
    const Controlable* body = Body();
    ShootAOE(position, 1, body ? body->currentElement : Mainbehavier::Element::无);
}

void duz::ShootAOE(sky::Vec2 position, float damageMultiplier, Mainbehavier::Element element) {
    // The list is tested before it is indexed. An empty reference then takes the same logged path
    // as an unassigned entry.
    sky::SceneObject* source = TemplateOrLog(0, bladeScript.empty() ? sky::Ref<sky::SceneObject>() : bladeScript[0],
                                             "bladeScript[0] (blast)");
    if (!source) return;
    sky::SceneObject* copy = sky::Instantiate(*source, sky::Vec3{position.x, position.y, 0}, sky::Quat::Identity());
    if (!copy) return;
    auto* blast = copy->GetComponent<射弹移动轨迹>();
    if (!blast) return;
    ArmProjectile(*copy, ProjectileDamage(damageMultiplier));
    blast->setstatus("持续攻击", 0, 1, 0, element);  // speed 0: it stays and keeps hitting
    blast->FaceAtAngle(0);
}

// --- flying swords ---

void duz::Skill3() {
    // With a target the sword flies towards it. Without one the aim point lies one unit ahead: at
    // x 10 facing left it is x 9, which makes the direction {-1, 0}.
    sky::SceneObject* target = NearestTarget();
    const Controlable* body = Body();
    const float facing = body && body->direction < 0 ? -1.0f : 1.0f;
    const sky::Vec3 here = transform()->position();
    const sky::Vec2 aim = target ? Planar(target->transform()->position()) : sky::Vec2{here.x + facing, here.y};
    // The second argument is a random offset from the hero, and a follow time of 0 means
    // ShootSword never asks the sword to follow.
    ShootSwordAtTarget(aim, {sky::Random::Range(-1.0f, 1.0f), sky::Random::Range(-2.0f, 3.0f)}, 0);
}

void duz::ShootSwordAtTarget(sky::Vec2 targetPosition, sky::Vec2 position, float followDuration) {
    // The direction runs from the hero to the target, not from the offset spawn point, so swords
    // with different offsets fly parallel to each other.
    ShootSword(NormalizedOrZero(targetPosition - Planar(transform()->position())), position, followDuration);
}

// Here position is an offset from the hero, not a world position. The copy is returned so that the
// volley can hold it before launch; null means that nothing was spawned.
sky::SceneObject* duz::ShootSword(sky::Vec2 direction, sky::Vec2 position, float followDuration) {
    sky::SceneObject* source = TemplateOrLog(1, bladeScript.size() > 1 ? bladeScript[1] : sky::Ref<sky::SceneObject>(),
                                             "bladeScript[1] (flying sword)");
    if (!source) return nullptr;
    const sky::Vec3 here = transform()->position();
    sky::SceneObject* copy =
        sky::Instantiate(*source, sky::Vec3{here.x + position.x, here.y + position.y, 0}, sky::Quat::Identity());
    if (!copy) return nullptr;
    ++tally.swordsSpawned;
    if (auto* sword = copy->GetComponent<飞剑射弹>()) {
        sword->speed = kFlyingSwordSpeed;
        // Normalised again because callers may pass a direction of any length; the speed is set
        // separately above.
        sword->SetDirection(NormalizedOrZero(direction));
        ArmProjectile(*copy, ProjectileDamage(1));
        ConfigureSwordTrail(*copy);
        // The same offset the sword was spawned with is passed on, so following starts from where
        // it already is.
        if (followDuration > 0) sword->FollowRelativeTo(transform(), position, followDuration);
    }
    return copy;
}

void duz::SpawnSwordAboveTarget() {
    sky::SceneObject* target = NearestTarget();
    // A null target is passed through on purpose; the method below returns on it, so no sword
    // appears without a foe.
    SpawnSwordAboveTargetAndStab(target ? target->transform() : nullptr, kStabHeight, kStabSpeed);
}

void duz::SpawnSwordAboveTargetAndStab(sky::Transform* target, float height, float speed) {
    if (!target) return;
    // The blade template stands in when there is no flying sword. This look-up does not go through
    // TemplateOrLog, so having neither is silent.
    sky::SceneObject* source = bladeScript.size() > 1 && bladeScript[1] ? bladeScript[1].Get() : blade.Get();
    if (!source) return;
    const sky::Vec3 at = target->position();
    // A negative height counts as 0, so the sword never starts below the target: a target at y 3
    // with height 12 gives y 15.
    sky::SceneObject* copy =
        sky::Instantiate(*source, sky::Vec3{at.x, at.y + std::max(height, 0.0f), 0}, sky::Quat::Identity());
    if (!copy) return;
    ++tally.swordsSpawned;
    // Keeps the stab moving downwards. In the rigid body branch a negative speed would otherwise
    // send it up.
    speed = std::max(speed, 0.01f);
    if (auto* sword = copy->GetComponent<飞剑射弹>()) {
        sword->speed = speed;
        sword->SetDirection({0, -1});
        // ArmProjectile would write a damage of 0 without a body, so it is skipped then and the
        // copy keeps its template's values.
        if (Body()) ArmProjectile(*copy, ProjectileDamage(1));
        ConfigureSwordTrail(*copy);
    } else if (auto* rb = copy->GetComponent<sky::RigidBody2D>()) {
        // A template without 飞剑射弹 falls by plain velocity; this branch sets neither damage nor
        // trail.
        rb->SetVelocity({0, -speed});
    }
}

// --- magic blades ---

void duz::ShootBlade() {
    if (normalLowEnergyAlternativeActive) {
        if (alternativeSkillBladeFired) return;  // once per stance
        alternativeSkillBladeFired = true;
    }
    Controlable* body = Body();
    if (!body) return;
    // Facing is the fallback direction; a target found below replaces it.
    sky::Vec2 direction{body->direction < 0 ? -1.0f : 1.0f, 0};
    if (sky::SceneObject* target = NearestTarget()) {
        const sky::Vec2 to = Planar(target->transform()->position()) - Planar(transform()->position());
        // The hero turns towards the foe as it fires. A foe exactly above or below has to.x 0 and
        // turns it left.
        body->direction = to.x > 0 ? 1.0f : -1.0f;
        // A foe on the very same spot gives a zero direction, which SpawnBladeProjectile replaces
        // with {1, 0}.
        direction = NormalizedOrZero(to);
    }
    SpawnBladeProjectile(direction, 1, 1, {}, 1, nullptr);
}

void duz::Blade(sky::Vec2 direction, float speed, float size, sky::Vec2 spawnOffset) {
    SpawnBladeProjectile(direction, speed, size, spawnOffset, 1, nullptr);
}

// The shared spawner for aimed and tracking blades. Only the angle and the horizontal sign of
// direction are used, so its length does not change the speed. spawnOffset is relative to the
// hero, and a null homingTarget means straight flight.
sky::SceneObject* duz::SpawnBladeProjectile(sky::Vec2 direction, float speed, float size, sky::Vec2 spawnOffset,
                                            float damageMultiplier, sky::Transform* homingTarget) {
    if (direction.x * direction.x + direction.y * direction.y <= 0) direction = {1, 0};
    sky::SceneObject* source = TemplateOrLog(2, blade, "blade");
    if (!source) return nullptr;
    const sky::Vec3 here = transform()->position();
    sky::SceneObject* copy =
        sky::Instantiate(*source, sky::Vec3{here.x + spawnOffset.x, here.y + spawnOffset.y, 0}, sky::Quat::Identity());
    if (!copy) return nullptr;
    ++tally.swordsSpawned;
    // Multiplies the template's own scale, so size 1 leaves it as designed.
    copy->transform()->SetLocalScale(copy->transform()->localScale() * size);
    if (auto* sprite = copy->GetComponent<sky::SpriteRenderer>(); sprite && bladesprite) sprite->SetSprite(bladesprite);
    if (auto* flight = copy->GetComponent<射弹移动轨迹>()) {
        const Controlable* body = Body();
        ArmProjectile(*copy, ProjectileDamage(damageMultiplier));
        flight->throughwall = false;
        flight->groundImpactFxName = "发射";
        // The side is passed apart from the angle set below: direction {-1, 0} gives side -1 and
        // angle 180.
        flight->setstatus("MagicBullet", speed * kBladeSpeedScale, 1, direction.x >= 0 ? 1.0f : -1.0f,
                          body ? body->currentElement : Mainbehavier::Element::无);
        flight->angle = std::atan2(direction.y, direction.x) * kRadToDeg;
        flight->FaceAtAngle(flight->angle);
        // A negative turn rate is raised to 0 so that the blade cannot be told to steer away from
        // its target.
        if (homingTarget) flight->SetHomingTarget(homingTarget, std::max(upgradeTrackingBladeTurnRate, 0.0f));
    }
    // Outside the flight check, so a template without 射弹移动轨迹 still gets its trail.
    ConfigureSwordTrail(*copy);
    return copy;
}

// Every blade after a pip is spent flies from the sword path at the nearest foe.
sky::Routine duz::SpawnUpgradeTrackingBlades(int bladeCount) {
    for (int i = 0; i < bladeCount; ++i) {
        Controlable* body = Body();
        // Looked up again for each blade, so when the nearest foe changes between two blades the
        // later one goes for the new foe.
        sky::SceneObject* target = body ? body->FindClosestTarget() : nullptr;
        const sky::Vec3 here = transform()->position();
        // SpawnBladeProjectile adds the hero's position back, so this must be a difference: hero
        // at {2, 0} and Eposition at {3, 1} give {1, 1}. Without Eposition the blades start at the
        // hero.
        const sky::Vec2 offset = Eposition ? Planar(Eposition->position()) - Planar(here) : sky::Vec2{};
        sky::Vec2 direction{body && body->direction < 0 ? -1.0f : 1.0f, 0};
        // Measured from the spawn point rather than from the hero, so the blade's first heading
        // already points at the foe.
        if (target) direction = NormalizedOrZero(Planar(target->transform()->position()) - (Planar(here) + offset));
        // Despite its name the percent is used as a plain factor: 0.5 is half damage, and 50 would
        // be fifty times.
        SpawnBladeProjectile(direction, 1, 1, offset, std::max(upgradeTrackingBladeDamagePercent, 0.0f),
                             target ? target->transform() : nullptr);
        // There is no wait after the last blade: three blades 0.1 s apart finish after 0.2 s. A
        // count of 0 or less spawns nothing.
        if (i + 1 < bladeCount) co_await sky::Wait::Seconds(std::max(upgradeTrackingBladeInterval, 0.01f));
    }
}

// --- trails ---

void duz::ConfigureSwordTrail(sky::SceneObject& sword) {
    auto* trail = sword.GetComponent<sky::TrailRenderer>();
    // An existing renderer is reused and reconfigured, so a template may carry its own trail
    // without getting a second one.
    if (!trail) trail = sword.AddComponent<sky::TrailRenderer>();
    // Material order: the trail's own, then the one on the blade template's sprite. If neither
    // exists the renderer keeps what it has.
    if (swordTrailMaterial) {
        trail->SetSharedMaterial(swordTrailMaterial);
    } else if (sky::SceneObject* b = blade.Get()) {
        if (auto* sprite = b->GetComponent<sky::SpriteRenderer>(); sprite && sprite->sharedMaterial())
            trail->SetSharedMaterial(sprite->sharedMaterial());
    }
    trail->time = std::max(swordTrailTime, 0.01f);
    trail->minVertexDistance = 0.05f;
    trail->textureMode = sky::LineTextureMode::Stretch;
    trail->alignment = sky::LineAlignment::View;
    // The width runs in a straight line from swordTrailWidth to 0 along the trail, so it tapers to
    // a point.
    trail->widthCurve = sky::AnimationCurve::Linear(0, std::max(swordTrailWidth, 0.0f), 1, 0);
    trail->widthMultiplier = 1;
    if (auto* sprite = sword.GetComponentInChildren<sky::SpriteRenderer>(true)) {
        trail->SetSortingLayerID(sprite->sortingLayerID());
        trail->sortingOrder = sprite->sortingOrder - 1;  // behind the sword
    }
    trail->emitting = true;
}

// --- the volley and the fountain ---

void duz::Skill1() {
    // Restarting replaces a running volley, so two never overlap. Swords already spawned are not
    // touched.
    if (skill1SwordVolleyCoroutine.IsSet()) StopRoutine(skill1SwordVolleyCoroutine);
    skill1SwordVolleyCoroutine = StartRoutine(Skill1SwordVolleyRoutine());
}

sky::Routine duz::Skill1SwordVolleyRoutine() {
    const int count = std::max(skill1SwordCount, 1);
    for (int i = 0; i < count; ++i) {
        // Body, facing and position are read on each pass, so a hero that turns or walks during
        // the volley moves the later spawn points with it.
        const Controlable* body = Body();
        const float facing = !body || body->direction >= 0 ? 1.0f : -1.0f;
        // The two ends of the range may be entered in either order.
        const float low = std::min(skill1SwordVerticalRange.x, skill1SwordVerticalRange.y);
        const float high = std::max(skill1SwordVerticalRange.x, skill1SwordVerticalRange.y);
        // Minus facing puts the sword behind the hero: a distance of 2 gives x -2 when facing
        // right and +2 when facing left.
        const sky::Vec2 offset{-facing * std::max(skill1SwordBackDistance, 0.0f), sky::Random::Range(low, high)};
        const sky::Vec2 spawn = Planar(transform()->position()) + offset;
        // The charge mark sits where the sword is about to appear, since nothing waits between the
        // two. It is removed on its own timer, independent of the hold time.
        if (FXManager* fx = FXManager::instance.Get())
            if (sky::SceneObject* mark = fx->PlayFX("蓄力", sky::Vec3{spawn.x, spawn.y, 0}))
                sky::Destroy(mark, kChargeMarkSeconds);
        sky::SceneObject* target = NearestFacedTarget();
        // Aimed from the spawn point, so swords from different heights converge on the target.
        const sky::Vec2 direction =
            target ? NormalizedOrZero(Planar(target->transform()->position()) - spawn) : sky::Vec2{facing, 0};
        if (sky::SceneObject* sword = ShootSword(direction, offset, 0))
            if (auto* flying = sword->GetComponent<飞剑射弹>())
                flying->HoldBeforeLaunch(std::max(skill1SwordHoldDuration, 0.0f));
        if (i + 1 < count) co_await sky::Wait::Seconds(std::max(skill1SwordSpawnInterval, 0.01f));
    }
    // Clears the handle on a normal end, so the next Skill1 does not try to stop a finished
    // routine.
    skill1SwordVolleyCoroutine = {};
}

void duz::StartSpawningUpSwords() { StartSpawningUpSwords2(std::max(upSwordSpawnInterval, 0.01f), upSwordSpawnSpeed); }

void duz::StartSpawningUpSwords2(float interval, float speed) {
    // Must come before the new start. Overwriting the handle would leave the old fountain running
    // with nothing able to stop it.
    StopSpawningUpSwords();
    // The position is taken once, so the fountain stays where the hero stood when it began.
    upSwordSpawnCoroutine = StartRoutine(SpawnUpSwordsRoutine(Planar(transform()->position()), interval, speed));
}

void duz::StopSpawningUpSwords() {
    if (upSwordSpawnCoroutine.IsSet()) StopRoutine(upSwordSpawnCoroutine);
    upSwordSpawnCoroutine = {};
}

// The fountain counts the frame time at each spawn, not the interval: with
// the defaults it runs until stopped or until those frame times reach 1 s.
sky::Routine duz::SpawnUpSwordsRoutine(sky::Vec2 position, float interval, float speed) {
    // At 60 frames a second each spawn adds about 0.017, so some 60 swords rise; with an interval
    // of 0.1 s that takes about 6 seconds.
    float elapsed = 0;
    while (elapsed < 1) {
        if (bladeScript.size() > 1 && bladeScript[1]) {
            sky::SceneObject* copy = sky::Instantiate(
                *bladeScript[1], sky::Vec3{position.x + sky::Random::Range(-2.0f, 2.0f), position.y, 0},
                sky::Quat::Identity());
            if (copy) {
                ++tally.swordsSpawned;
                if (auto* sword = copy->GetComponent<飞剑射弹>()) {
                    sword->speed = speed;
                    // With y fixed at 2 and x between -1 and 1, a sword leans at most about 27
                    // degrees from straight up.
                    sword->SetDirection({sky::Random::Range(-1.0f, 1.0f), 2});
                    ArmProjectile(*copy, ProjectileDamage(1));
                    ConfigureSwordTrail(*copy);
                }
            }
            elapsed += sky::Time::DeltaTime();
        }
        co_await sky::Wait::Seconds(std::max(interval, 0.01f));
    }
    upSwordSpawnCoroutine = {};
}

// --- effects and sound ---

void duz::PlayFx(int i) {
    FXManager* spawner = FXManager::instance.Get();
    // An index out of range or an empty entry is ignored without a message, unlike in
    // SummonSwordFlow.
    sky::SceneObject* effect = i >= 0 && i < static_cast<int>(Effects.size()) ? Effects[static_cast<size_t>(i)].Get()
                                                                              : nullptr;
    if (!spawner || !effect) return;
    // Effects with an FX component go through the manager; any other object is copied directly.
    sky::SceneObject* copy = effect->GetComponent<FX>() ? spawner->PlayFX(effect->GetComponent<FX>(), transform()->position())
                                                        : sky::Instantiate(*effect, transform()->position(), sky::Quat::Identity());
    if (!copy) return;
    copy->transform()->SetParent(transform(), true);
    // This one effect is kept by handle instead of the short timer, and FinishTransformEndState
    // removes it with the form. The previous one is destroyed first because the handle holds only
    // one.
    if (i == kFenShui3Fx && currentMingxinMove == MingxinMove::FenShui3) {
        DestroyFenShui3Effect();
        fenShui3Effect = copy;
    } else {
        sky::Destroy(copy, kEffectSeconds);
    }
}

// Facing left the stream turns round: 7 becomes 8 and every other index 7.
void duz::SummonSwordFlow(int i) {
    FXManager* spawner = FXManager::instance.Get();
    if (!spawner || i < 0 || i >= static_cast<int>(Effects.size())) return;
    const bool facingRight = transform()->localScale().x >= 0;
    const int index = facingRight ? i : (i == kRightFlowFx ? kLeftFlowFx : kRightFlowFx);
    // Checked a second time because the swap can leave the list: with 8 effects, index 7 is valid
    // but becomes 8 when facing left, which ends in the error below.
    sky::SceneObject* effect =
        index < static_cast<int>(Effects.size()) ? Effects[static_cast<size_t>(index)].Get() : nullptr;
    if (!effect) {
        sky::Log::Error("duz: no sword-flow effect " + std::to_string(index) + " on '" + gameObject()->name() +
                            "' (it has " + std::to_string(Effects.size()) + ")",
                        this);
        return;
    }
    const sky::Vec3 at = Eposition ? Eposition->position() : transform()->position();
    sky::SceneObject* copy = effect->GetComponent<FX>() ? spawner->PlayFX(effect->GetComponent<FX>(), at)
                                                        : sky::Instantiate(*effect, at, sky::Quat::Identity());
    // The copy is not parented to the hero, so it stays where it was made. The fade routine is
    // what destroys it.
    if (copy) StartRoutine(FadeOutParticles(copy, kFlowFadeWait, kFlowFadeSeconds));
}

sky::Routine duz::FadeOutParticles(sky::Ref<sky::SceneObject> fx, float waitTime, float fadeDuration) {
    co_await sky::Wait::Seconds(waitTime);
    float t = 0;
    std::vector<sky::Particle> live;
    // The reference is tested on every pass, so the loop ends if something else destroys the
    // effect first.
    while (fx && t < fadeDuration) {
        t += sky::Time::DeltaTime();
        // Works in 255 steps: halfway through the fade it is 127.5, floored to 127, which gives an
        // alpha of about 0.498.
        const float alpha = 255 * (1 - std::clamp(t / std::max(fadeDuration, 0.0001f), 0.0f, 1.0f));
        for (sky::ParticleSystem* system : sky::ParticleSystem::FindAll(*fx)) {
            system->GetParticles(live);
            // Particles already in flight have to be rewritten one by one. The alpha is set
            // outright, not scaled from the particle's own value.
            for (sky::Particle& p : live) p.startColor.a = std::floor(alpha) / 255;
            system->SetParticles(live, sky::ParticleSystem::KeepTrails::Yes);
        }
        co_await sky::Wait::Frame();
    }
    if (sky::SceneObject* o = fx.Get()) sky::Destroy(o);
}

// The same checked look-up as the base's own sound hook.
void duz::PlaySound2(int i) { 角色基础代码::PlaySelfSound(i); }
