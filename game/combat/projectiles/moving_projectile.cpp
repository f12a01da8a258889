/*
 * Drives a projectile through its body's velocity, with a branch per tag in PhysicsStep. A shooter
 * arms the copy through setstatus and an angle, the first frame fetches components and sets the
 * tint, and each physics step then applies homing before the tag's branch. In flight counttime is
 * both clock and start mark: zero means the launch velocity is still to be set. isactive goes
 * false on impact or landing, which stops normal() and MeteorStep from acting again.
 */
#include "game/combat/projectiles/moving_projectile.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/mathf.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/combat_hooks.h"
#include "game/combat/projectiles/projectile_effects.h"
#include "game/combat/projectiles/projectile_visuals.h"
#include "game/team/gamemanager.h"

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
sky::Vec2 Heading(float degrees) { return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)}; }
}  // namespace

void 射弹移动轨迹::RemapRefs(sky::RefRemap& remap) {
    BulletCode::RemapRefs(remap);
    remap(target, anim, homingTarget, rb);
}

void 射弹移动轨迹::CreationStep() {
    BulletCode::CreationStep();
    if (auto* body = gameObject()->GetComponent<sky::RigidBody2D>()) m_gravityAtCreation = body->gravityScale();
}

void 射弹移动轨迹::FirstFrameStep() {
    rb = gameObject()->GetComponent<sky::RigidBody2D>();
    if (!rb) rb = gameObject()->AddComponent<sky::RigidBody2D>();
    // Flights start without gravity, unless whoever fired the copy gave it a
    // fall of its own after making it (a meteor curving down onto the field).
    bool spawnerSetGravity = m_gravityAtCreation && rb->gravityScale() != *m_gravityAtCreation;
    // A copy made at scale 1 and set to 3 before this frame keeps 3; one left at 1 drops to 0, as
    // does one that had no body at creation.
    if (!spawnerSetGravity) rb->SetGravityScale(0);
    // Index 2 needs at least three entries; otherwise bulletGround keeps the value it had.
    if (sky::SceneObject* gc = sky::FindWithTag("GameController"))
        if (auto* gm = gc->GetComponent<gamemanager>(); gm && gm->colliders.size() > 2) bulletGround = gm->colliders[2];
    bulletCollider = gameObject()->GetComponent<sky::Collider2D>();
    anim = gameObject()->GetComponent<sky::Animator>();
    color = Mainbehavier::getcolorcode(CurrentElement);
    counttime = 0;
    isactive = true;
    if (tags == "Arrow") {
        projectile_visuals::EnableTrail(*gameObject(), true);
        gravity = 0.02f;
        // A count given by the shooter wins; zero is read as not set.
        if (hitnum == 0) hitnum = 2;
    }
    if (auto* sprite = gameObject()->GetComponent<sky::SpriteRenderer>())
        sprite->color = Mainbehavier::getcolorcode(CurrentElement);
    if (tags == "ChargeWindBullet") {
        if (CombatHooks::PlayOwnedFX) CombatHooks::PlayOwnedFX(3, transform()->position(), gameObject());
        // At scale zero the collider leaves the physics world until the bullet grows.
        transform()->SetLocalScale({0, 0, 0});
    }
}

// Tints first, so the base starts the particles in the element's colour.
void 射弹移动轨迹::startparticle() {
    projectile_visuals::TintParticle(particle, color);
    BulletCode::startparticle();
}

// --- arming ---------------------------------------------------------------------

void 射弹移动轨迹::setstatus(const std::string& t, float s, float strenght2, float direction2,
                             Mainbehavier::Element el) {
    // The overloads chain from longest to shortest, so tag, speed and direction are written in one
    // place and each longer form adds its own fields.
    setstatus(t, s, direction2, el);
    strength = strenght2;
}
void 射弹移动轨迹::setstatus(const std::string& t, float s, float direction2, Mainbehavier::Element el) {
    setstatus(t, s, direction2);
    CurrentElement = el;
    data.selfelement = el;
}
void 射弹移动轨迹::setstatus(const std::string& t, float s, float direction2) {
    tags = t;
    speed = s;
    direction = {direction2, 0};
}
void 射弹移动轨迹::setstatus(const std::string& t, float s, float strenght2, float direction2,
                             Mainbehavier::Element el, int hn) {
    setstatus(t, s, strenght2, direction2, el);
    hitnum = hn;
}

void 射弹移动轨迹::FaceAtAngle(float _angle) { transform()->SetEulerAngles({0, 0, _angle}); }

// Only stores the angle, raised by pivotadjust for a creature; sprite and velocity stay as they
// are until set from it.
void 射弹移动轨迹::facetotarget(sky::SceneObject* target1) {
    if (!target1) return;
    sky::Vec3 p = target1->transform()->position();
    if (auto* m = target1->GetComponent<Mainbehavier>()) p.y += m->pivotadjust;
    sky::Vec3 here = transform()->position();
    angle = std::atan2(p.y - here.y, p.x - here.x) / kDegToRad;
}

void 射弹移动轨迹::SetHomingTarget(sky::Transform* newTarget, float turnRate) {
    homingTarget = newTarget;
    homingTurnRate = std::max(0.0f, turnRate);
}

void 射弹移动轨迹::Reset() {
    // Zero makes the next normal() set the velocity again from angle and speed.
    counttime = 0;
    hitnum = 3;
    Enemyname.clear();
}

// --- flight -------------------------------------------------------------------------

void 射弹移动轨迹::SetVelocityAlongAngle() {
    if (rb) rb->SetVelocity(Heading(angle) * speed);
}

void 射弹移动轨迹::PhysicsStep() {
    frame += 1;
    UpdateHomingDirection();
    float dt = sky::Time::FixedDeltaTime();
    if (tags == "AmberArrow") {
        AmberArrowStep();
    } else if (tags == "Arrow") {
        if (rb) rb->SetGravityScale(5);
        normal();
        if (hitnum <= 0) Destroy();
    } else if (tags == "MagicBullet") {
        if (rb) rb->SetGravityScale(0);
        startattacking(data.selfdamage, data.selfstrength, CurrentElement);
        normal();
        if (hitnum <= 0) Destroy();
    } else if (tags == "持续攻击") {
        // Refilled on each step, so it does not run down over time. This branch never calls
        // normal(), so neither the flight lifetime nor ground ends it here.
        hitnum = 10;
        counttime += dt;
        startattacking(data.selfdamage, data.selfstrength, CurrentElement);
        if (counttime > Attackcd) {
            Enemyname.clear();
            counttime = 0;
        }
    } else if (tags == " ") {
        startattacking(data.selfdamage, data.selfstrength, CurrentElement);
        normal();
    } else if (tags == "ChargeWindBullet") {
        ChargeWindStep();
    } else if (tags == "大陨石") {
        MeteorStep();
    } else {
        normal();
    }
}

bool 射弹移动轨迹::TouchesGround() const {
    return bulletCollider && bulletCollider->IsTouchingLayers(bulletGround);
}

void 射弹移动轨迹::normal() {
    if (!isactive) return;
    // Set once at launch so gravity can bend the path; rewriting it on each step would cancel the
    // fall.
    if (counttime == 0) SetVelocityAlongAngle();
    counttime += sky::Time::FixedDeltaTime();
    if (counttime > kFlightLifetime) Destroy();
    bool a = startattacking(damage, strength, CurrentElement);
    // With throughwall the ground is not tested, so only a true result from startattacking leads
    // to the impact end.
    if (!throughwall) {
        bool b = TouchesGround();
        if (!a && !b) return;
        if (b) ProjectileEffects::Play(groundImpactFxName, transform()->position());
    } else if (!a) {
        return;
    }
    if (tags == "震地") camerashake(3);
    if (tags == "大陨石") {
        StartMeteor();
        return;
    }
    EndOnImpact();
}

// With an animator the object is left alive to play its trigger; without one it is removed at
// once, except windrain, which is not removed here in either case. Simulation goes off so the body
// stops where it struck.
void 射弹移动轨迹::EndOnImpact() {
    if (anim) anim->SetTrigger(kDestroyTrigger);
    if (rb) rb->SetSimulated(false);
    isactive = false;
    if (tags == "windrain") {
        camerashake(1);
        return;
    }
    if (!anim) Destroy();
}

void 射弹移动轨迹::UpdateHomingDirection() {
    if (!homingTarget || homingTurnRate <= 0) return;
    sky::Vec3 t = homingTarget->position(), here = transform()->position();
    sky::Vec2 to{t.x - here.x, t.y - here.y};
    float len = to.Length();
    if (len <= 0.00001f) return;
    float wanted = std::atan2(to.y, to.x) / kDegToRad;
    // Wrapping to -180..180 picks the short way round: from 350° to 10° the raw -340 becomes 20.
    // At 90° per second and a 0.02 s step, 1.8° of that is turned now.
    float diff = std::remainder(wanted - angle, 360.0f);
    float maxTurn = homingTurnRate * sky::Time::FixedDeltaTime();
    angle += std::clamp(diff, -maxTurn, maxTurn);
    FaceAtAngle(angle);
    SetVelocityAlongAngle();
}

// --- the volley, the charged wind shot and the meteor ------------------------------

void 射弹移动轨迹::AmberArrowStep() {
    float dt = sky::Time::FixedDeltaTime();
    // Runs once, as counttime leaves zero at the end of this step. The volley starts 7 above the
    // target and 2 behind it, or at the same offset from its own position when no target is found.
    if (counttime == 0) {
        target = ReturnNearestFacingTarget(sky::FindAllWithTag(enemytag), 100);
        if (target) transform()->SetPosition(target->transform()->position());
        transform()->Translate({-2 * direction.x, 7, 0});
        frame = 0;
        projectile_visuals::ResetTrail(*gameObject(), false);
    }
    // After a short wait an arrow leaves on every second step, one per 0.04 s at a 0.02 s step.
    if (counttime >= 0.08f && static_cast<int>(frame) % 2 == 0) SpawnVolleyArrow();
    counttime += dt;
    if (counttime >= 1.5f) Destroy();
}

void 射弹移动轨迹::SpawnVolleyArrow() {
    if (clone.empty() || !clone[0]) return;
    sky::SceneObject* copy = sky::Instantiate(*clone[0], transform()->position());
    auto* arrow = copy->GetComponent<射弹移动轨迹>();
    if (!arrow) return;
    arrow->setattribute(data.selfdamage, enemytag, gameObject()->name(), gameObject());
    arrow->setstatus("Arrow", 50, data.selfstrength, direction.x, CurrentElement);
    // 270° is straight down. Direction 1 gives 300 and 280, direction -1 gives 240 and 260, so
    // arrows lean forward; the first pair comes out reversed, hence the min and max.
    float lo = 270 + 30 * direction.x, hi = 270 + 10 * direction.x;
    arrow->angle = sky::Random::Range(std::min(lo, hi), std::max(lo, hi));
    arrow->FaceAtAngle(arrow->angle);
    arrow->color = color;
    copy->transform()->Translate({sky::Random::Range(-2.0f, 2.0f), 0, 0});
}

void 射弹移动轨迹::ChargeWindStep() {
    if (rb) rb->SetGravityScale(0);
    // frame was raised before this call, so the first 15 steps return here and the bullet, at
    // scale zero, neither grows nor attacks.
    if (frame <= kChargeHiddenSteps) return;
    if (speed <= kChargeTopSpeed) {
        speed += 5 * sky::Time::FixedDeltaTime();
        // While the speed climbs, zero makes normal() apply the new velocity on each step and
        // keeps the lifetime clock from running up.
        counttime = 0;
        sky::Vec3 s = transform()->localScale();
        // Closes a fifth of the gap on each step: 0, 0.2, 0.36, 0.488.
        s.x += (1 - s.x) * 0.2f;
        s.y += (1 - s.y) * 0.2f;
        transform()->SetLocalScale({s.x, s.y, 0});
    }
    normal();
    if (hitnum <= 0) Destroy();
}

void 射弹移动轨迹::MeteorStep() {
    if (!isactive) return;
    if (counttime == 0) SetVelocityAlongAngle();
    counttime += sky::Time::FixedDeltaTime();
    // This step makes no attack on the way down; the wide radius and the hit budget are set at
    // touchdown, before the routine starts. Ground is tested before the lifetime, so a late
    // landing still counts.
    if (TouchesGround()) {
        hitnum = kMeteorBudget;
        if (auto* circle = gameObject()->GetComponent<sky::CircleCollider2D>()) circle->SetRadius(kMeteorRadius);
        StartMeteor();
        return;
    }
    if (counttime > kFlightLifetime) Destroy();
}

// Landing happens once: the flag and the routine guard keep the budget from
// being refilled by later steps.
void 射弹移动轨迹::StartMeteor() {
    isactive = false;
    if (m_meteorStarted) return;
    m_meteorStarted = true;
    StartRoutine(MeteorRoutine());
}

// Lasts about 2 s, 20 bursts 0.1 s apart, with the body no longer simulated so the centre stays
// put. Enemyname is emptied before each burst, so foes struck by the last one are not still
// listed.
sky::Routine 射弹移动轨迹::MeteorRoutine() {
    if (rb) rb->SetSimulated(false);
    startparticle();
    for (int burst = 0; burst < 20; ++burst) {
        Enemyname.clear();
        setattribute(damage, strength, CurrentElement);
        AOEattack();
        camerashake(10);
        co_await sky::Wait::Seconds(0.1f);
    }
    Destroy();
}
