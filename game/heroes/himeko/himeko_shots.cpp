// 姬子启行: the shots of the clips (combo bullets, skill homing shots, the
// special laser, the skill laser), the three firing operations, the muzzle
// and the shots the drone squadron asks for.
#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "game/combat/fx_manager.h"
#include "game/heroes/himeko/himeko.h"
#include "game/heroes/himeko/homing_bullet.h"
#include "game/heroes/himeko/laser.h"
#include "game/heroes/himeko/normal_bullet.h"
#include "game/team/controlable.h"

namespace {
constexpr float kBulletSpeed = 50;
constexpr float kHomingSpeed = 70;
constexpr float kSkillHomingFraction = 0.75f;
constexpr float kSkillLaserFraction = 4.6f;
constexpr float kLaserCameraEffect = 5;
constexpr float kEffectSeconds = 3;
constexpr sky::Vec2 kFallbackMuzzle{0, 1.5f};

sky::Vec2 PlanarOf(const sky::Transform& t) {
    const sky::Vec3 p = t.position();
    return {p.x, p.y};
}
}  // namespace

// The Squadron functions are thin forwards, so drone shots use the same templates, damage rule and
// tally as the hero's own shots.
Controlable* 姬子启行::SquadronBody() const { return Body(); }
sky::SceneObject* 姬子启行::DroneTemplate() const { return Template(3, "HimikoDrown"); }
void 姬子启行::SquadronShootBullet(sky::Vec2 direction, sky::Vec2 offset, float fraction) {
    ShootBullet(direction, offset, fraction);
}
void 姬子启行::SquadronShootHomingBullet(sky::Vec2 offset, float fraction) { ShootHomingBullet(offset, fraction); }
void 姬子启行::SquadronShootLaser(sky::Vec2 direction, sky::Vec2 offset, float fraction, float cameraEffect) {
    ShootLaser(direction, offset, fraction, cameraEffect);
}

// A template the kit needs but was not given: logged once, and the shot is not fired.
sky::SceneObject* 姬子启行::Template(size_t index, const char* what) const {
    // An index past the end of the list is treated like an empty slot.
    sky::SceneObject* t = index < bullets.size() ? bullets[index].Get() : nullptr;
    if (!t)
        sky::Log::ErrorOnce("姬子启行.bullets." + std::to_string(index),
                            "姬子启行: bullets[" + std::to_string(index) + "] (" + what + ") is not set on '" +
                                gameObject()->name() + "'; that shot is not fired",
                            this);
    return t;
}

// Distance from the hero's position to the muzzle, which the firing operations add back to that
// position. Without a pivot it is zero, unlike MuzzlePosition with its 1.5 fallback.
sky::Vec2 姬子启行::MuzzleOffset() const {
    const sky::Transform* pivot = Attackpivot.Get();
    return pivot ? PlanarOf(*pivot) - PlanarOf(*transform()) : sky::Vec2{};
}

// The end skill and the missiles start at the muzzle, or 1.5 above the hero without one.
sky::Vec3 姬子启行::MuzzlePosition() const {
    if (const sky::Transform* pivot = Attackpivot.Get()) return pivot->position();
    const sky::Vec2 p = PlanarOf(*transform()) + kFallbackMuzzle;
    return {p.x, p.y, 0};
}

// The effect is optional: with no manager or no copy nothing happens. A copy is destroyed after 3
// s.
void 姬子启行::PlayEffect(const char* name, sky::Vec3 at) const {
    if (FXManager* fx = FXManager::instance.Get())
        if (sky::SceneObject* copy = fx->PlayFX(name, at)) sky::Destroy(copy, kEffectSeconds);
}

// The fraction is applied to ATK at the moment of firing: ATK 200 with 0.75 gives 150. Body() is
// used untested, so callers must have checked it before.
void 姬子启行::ArmShot(BulletCode& shot, float damagepercent) const {
    Controlable* body = Body();
    shot.setattribute(body->ATK() * damagepercent, body->Enemy, gameObject()->name(), gameObject());
    shot.SetElement(Mainbehavier::Element::火);
}

// --- clip events ---

void 姬子启行::Animtrigger(int state) {
    Controlable* body = Body();
    if (!body) return;
    const sky::Vec2 offset = MuzzleOffset();
    switch (static_cast<State>(state)) {
    case State::Attack:
    case State::SpecialAttack: {
        const sky::SceneObject* target = body->FindClosestFacedTarget();
        const sky::Vec2 muzzle = PlanarOf(*transform()) + offset;
        // Aimed from the muzzle, not from the hero's position, so the shot passes through the
        // target. With nobody in front it flies level in the facing direction.
        const sky::Vec2 direction = target ? PlanarOf(*target->transform()) - muzzle : sky::Vec2{Facing(), 0};
        if (static_cast<State>(state) == State::Attack)
            ShootBullet(direction, offset, body->ATKpercent / 100);
        else
            ShootLaser(direction, offset, body->ATKpercent / 100, kLaserCameraEffect);
        break;
    }
    case State::Skill:
        PlayEffect("发射", MuzzlePosition());
        // Two separate calls, so each shot draws its own random starting direction.
        ShootHomingBullet(offset, kSkillHomingFraction);
        ShootHomingBullet(offset, kSkillHomingFraction);
        break;
    default: break;  // the argument decides, not the current state
    }
}

// Fires from a fixed point 1 ahead and 1.5 up, whatever the muzzle pivot does. The offset is taken
// off the aim as well: hero at (0, 0) facing right and target at (5, 1) give the direction (4,
// -0.5).
void 姬子启行::Skill3() {
    Controlable* body = Body();
    if (!body) return;
    const float s = body->direction > 0 ? 1.0f : -1.0f;
    const sky::Vec2 offset{s, 1.5f};
    const sky::SceneObject* target = body->CurrentTarget.Get();
    const sky::Vec2 direction =
        target ? PlanarOf(*target->transform()) - PlanarOf(*transform()) - offset : sky::Vec2{s, 0};
    ShootLaser(direction, offset, kSkillLaserFraction, kLaserCameraEffect);
    const sky::Vec2 at = PlanarOf(*transform()) + kFallbackMuzzle;
    PlayEffect("发射", {at.x, at.y, 0});
}

// --- firing ---

void 姬子启行::ShootBullet(sky::Vec2 direction, sky::Vec2 offset, float damagepercent) {
    sky::SceneObject* prefab = Template(0, "NormalBullet");
    if (!prefab || !Body()) return;
    PlayShotSound();
    const sky::Vec2 at = PlanarOf(*transform()) + offset;
    sky::SceneObject* copy = sky::Instantiate(*prefab, sky::Vec3{at.x, at.y, 0});
    auto* bullet = copy ? copy->GetComponent<NormalBullet>() : nullptr;
    if (!bullet) return;
    bullet->speed = kBulletSpeed;
    bullet->SetDirection(direction);
    ArmShot(*bullet, damagepercent);
    ++tally.normalShots;
}

// Returns the armed shot, or nullptr if the template, the body or the HomingBullet component is
// missing, so callers that use the result must test it.
BulletCode* 姬子启行::ShootHomingBullet(sky::Vec2 offset, float damagepercent) {
    sky::SceneObject* prefab = Template(1, "HomingBullet");
    Controlable* body = Body();
    if (!prefab || !body) return nullptr;
    PlayShotSound();
    const sky::Vec2 at = PlanarOf(*transform()) + offset;
    sky::SceneObject* copy = sky::Instantiate(*prefab, sky::Vec3{at.x, at.y, 0});
    auto* bullet = copy ? copy->GetComponent<HomingBullet>() : nullptr;
    if (!bullet) return nullptr;
    bullet->speed = kHomingSpeed;
    // Starts off in a random direction; the target set below is separate from this first heading.
    bullet->SetDirection({sky::Random::Range(-1.0f, 1.0f), sky::Random::Range(-1.0f, 1.0f)});
    if (sky::SceneObject* target = body->CurrentTarget.Get())
        bullet->SetTarget(target->transform());
    else
        bullet->SetTargetPosition(PlanarOf(*transform()) + sky::Vec2{Facing() * 5, -2});
    ArmShot(*bullet, damagepercent);
    ++tally.homingShots;
    return bullet;
}

// Like the homing shot it returns nullptr on failure, but it plays no shot sound. The target is
// optional and independent of the direction the caller passes.
BulletCode* 姬子启行::ShootLaser(sky::Vec2 direction, sky::Vec2 offset, float damagepercent, float cameraEffectLevel) {
    sky::SceneObject* prefab = Template(2, "Laser");
    Controlable* body = Body();
    if (!prefab || !body) return nullptr;
    const sky::Vec2 at = PlanarOf(*transform()) + offset;
    sky::SceneObject* copy = sky::Instantiate(*prefab, sky::Vec3{at.x, at.y, 0});
    auto* laser = copy ? copy->GetComponent<Laser>() : nullptr;
    if (!laser) return nullptr;
    if (sky::SceneObject* target = body->FindClosestTarget()) laser->target = target->transform();
    laser->SetDirection(direction);
    laser->cameraeffect = cameraEffectLevel;
    ArmShot(*laser, damagepercent);
    ++tally.lasers;
    return laser;
}

// --- drones ---

void 姬子启行::HimikoSendDrawn() {
    squadron.HimikoSendDrawn(*this, *this);
}

void 姬子启行::SendMultiDrawnToTarget() {
    squadron.SendMultiDrawnToTarget(*this, squadron.rules.volleyDroneCount);
}

// The ultimate runs over several frames, so it is started as a routine on this component.
void 姬子启行::HimikoUlt() { StartRoutine(squadron.HimikoUlt(*this, *this)); }
