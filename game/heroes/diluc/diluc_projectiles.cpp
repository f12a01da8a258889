// 迪卢克: the firebirds, the flame blades with the ember release, the
// fourth-hit effect and the held slash's beats.
#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/projectiles/fire_bird.h"
#include "game/combat/projectiles/moving_projectile.h"
#include "game/heroes/diluc/diluc.h"
#include "game/render/entity_render_texture_pixelator.h"
#include "game/team/controlable.h"

namespace {
constexpr float kRadToDeg = 57.2957795f, kDegToRad = 0.0174532925f;
// Fractions of attack for the bird's damage and of the owner's healing; the recoil is negative to
// push the hero away from the flight.
constexpr float kBirdShare = 0.2f, kBirdHeal = 0.1f, kBirdRecoil = -3;
constexpr float kBladeShare = 0.3f, kBladeSpeed = 50, kBladeKnockback = 2, kBladeSeconds = 2;
constexpr float kFourthEffectSeconds = 0.4f;
constexpr float kTargetRangeY = 30, kTargetRangeX = 20;
}  // namespace

// --- firebirds ---

sky::Vec2 迪卢克::SpawnFirebird(sky::Vec3 target, float damageMultiplier, bool horizontalFlight) {
    Controlable* body = Body();
    const sky::Vec3 here = transform()->position();
    const float facing = body && body->direction < 0 ? -1.0f : 1.0f;
    sky::Vec3 d = target - here;
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // The length includes z but the direction drops it, so a target that differs only in depth
    // gives nearly nothing here. The next line then falls back to the facing, as it does for a
    // target on the hero's own spot.
    sky::Vec2 direction = length > 1e-5f ? sky::Vec2{d.x / length, d.y / length} : sky::Vec2{};
    if (direction.x * direction.x + direction.y * direction.y < 1e-10f) direction = {facing, 0};
    float angle = std::atan2(direction.y, direction.x) * kRadToDeg;
    // For an almost vertical shot the side is taken from the facing, because the sign of a tiny x
    // would be arbitrary.
    const float sign = std::fabs(direction.x) > 1e-4f ? (direction.x > 0 ? 1.0f : -1.0f) : facing;
    // Horizontal flight ignores the height of the target and snaps to 0 or 180 degrees.
    angle = horizontalFlight ? (sign > 0 ? 0.0f : 180.0f) : 火鸟::ClampFlightAngle(angle, sign);
    const sky::Vec2 flight{std::cos(angle * kDegToRad), std::sin(angle * kDegToRad)};
    sky::SceneObject* source = firebird.Get();
    if (!source) {
        if (!m_loggedNoFirebird)
            sky::Log::Error("迪卢克: '" + gameObject()->name() + "' has no firebird template; no bird is released", this);
        m_loggedNoFirebird = true;
        // The direction is returned even when no bird could be made, so releasfirebird still
        // applies its recoil.
        return flight;
    }
    sky::SceneObject* copy = sky::Instantiate(*source, here, sky::Quat::Euler(0, 0, angle));
    if (!copy) return flight;
    if (auto* bird = copy->GetComponent<火鸟>(); bird && body) {
        bird->horizontalFlight = horizontalFlight;
        bird->ownerHealFraction = body->HasUpgrade(5) ? kBirdHeal : 0.0f;
        // With ATK 100, ATKpercent 150 and an ultimate multiplier of 1, a full bird deals 100 *
        // 1.5 * 0.2 = 30, and a flame-edge bird at half strength 15.
        bird->damage = UltimateDamageMultiplier() * (body->ATK() * body->ATKpercent / 100 * kBirdShare) * damageMultiplier;
        bird->data.Source = body;
        // RecoverUltEnergyOnHit skips hits with this tag, so the birds don't refill the ultimate.
        bird->data.ApplicationTag = kBurstTag;
    }
    sky::Vec3 scale = copy->transform()->localScale();
    // Past 90 degrees the rotation would turn the bird upside down, so it is mirrored on y. Taking
    // the absolute value first makes the result independent of the template's own sign.
    scale.y = std::fabs(scale.y) * (std::fabs(angle) > 90 ? -1.0f : 1.0f);
    copy->transform()->SetLocalScale(scale);
    ++tally.firebirds;
    return flight;
}

sky::Vec2 迪卢克::releasfirebird() {
    Controlable* body = Body();
    const sky::Vec3 here = transform()->position();
    // Aim when no foe is in range: a point to the side given by the sign of the hero's x scale.
    sky::Vec3 target = here + sky::Vec3{transform()->localScale().x, 0, 0};
    if (body)
        if (sky::SceneObject* foe = body->FindClosestTarget(kTargetRangeY, kTargetRangeX))
            target = foe->transform()->position();
    const sky::Vec2 flight = SpawnFirebird(target, 1, false);
    if (body) {
        body->moveforword(kBirdRecoil);
        // The vertical recoil follows the flight: at flight.y of 0.5 it is -1.5, so a rising bird
        // pushes the hero down.
        body->moveupword(kBirdRecoil * flight.y);
    }
    return flight;
}

// Takes its target from the caller and gives no recoil, unlike releasfirebird.
sky::Vec2 迪卢克::releasfirebird360(sky::Vec3 target) { return SpawnFirebird(target, 1, false); }

void 迪卢克::ReleaseFlameEdgeBird() {
    // Lets one bird out per short burst, however often the clip event fires, and ignores an event
    // that arrives after the state has changed.
    if (currentState != State::ULT || !shortBurst || !flameEdgeBirdPending) return;
    flameEdgeBirdPending = false;
    const Controlable* body = Body();
    const float facing = body && body->direction < 0 ? -1.0f : 1.0f;
    // The target is one unit ahead and serves just to give the side. The bird flies level and
    // deals half damage.
    SpawnFirebird(transform()->position() + sky::Vec3{facing, 0, 0}, 0.5f, true);
}

// --- flame blades ---

bool 迪卢克::SpawnFlameBlade(int direction) {
    sky::SceneObject* source = flameBladePrefab.Get();
    Controlable* body = Body();
    // Callers spend a charge on a true result, so a missing prefab, sprite or body costs nothing.
    if (!source || !flameBladeSprite || !body) return false;
    sky::SceneObject* copy = sky::Instantiate(*source, transform()->position(), sky::Quat::Identity());
    if (!copy) return false;
    copy->transform()->SetLocalScale(copy->transform()->localScale() * 2.0f);
    if (auto* look = copy->GetComponent<sky::SpriteRenderer>()) {
        look->SetSprite(flameBladeSprite);
        look->flipX = direction < 0;
        EntityRenderTexturePixelator::RegisterEntityRenderer(look);
    }
    if (auto* flight = copy->GetComponent<射弹移动轨迹>()) {
        // The damage is 0.3 of ATK without ATKpercent, unlike the firebird: ATK 100 gives 30.
        flight->setattribute(body->ATK() * kBladeShare, body->Enemy, gameObject()->name(), gameObject());
        flight->setstatus("MagicBullet", kBladeSpeed, kBladeKnockback, static_cast<float>(direction),
                          Mainbehavier::Element::火);
        flight->angle = direction < 0 ? 180.0f : 0.0f;
        flight->data.PreserveVerticalMomentum = true;
        flight->data.ApplicationTag = kFlameBladeTag;
    }
    sky::Destroy(copy, kBladeSeconds);
    ++tally.flameBlades;
    return true;
}

void 迪卢克::ReleaseEmberBlades() {
    const bool inMove = currentState == State::Attack || currentState == State::Skill ||
                        currentState == State::JumpAttack || currentState == State::CounterAttack;
    // The event can fire in moves that were not armed, so it needs the pending flag, a fitting
    // state and a charge.
    if (!emberReleasePending || !inMove || emberCharges <= 0) return;
    // Dropped before the blades are made, so a repeated event in the same move throws no second
    // pair.
    emberReleasePending = false;
    const bool forward = SpawnFlameBlade(1);
    const bool backward = SpawnFlameBlade(-1);
    // One charge pays for both blades, and a single blade made is enough to spend it. If neither
    // appears, the charge is kept.
    if (forward || backward) --emberCharges;
}

// --- the fourth-hit effect ---

void 迪卢克::PlayFourthAttackEffect() {
    const bool inMove = currentState == State::Attack || currentState == State::SpecialAttack || IsParryFinisher();
    // The held slash gets a fresh effect per beat because BeginHeldAttackBeat resets this flag.
    if (fourthAttackEffectPlayed || !inMove || !fourthAttackEffectPrefab) return;
    fourthAttackEffectPlayed = true;
    CreateFourthAttackEffect(nullptr);
}

sky::SceneObject* 迪卢克::CreateFourthAttackEffect(sky::Transform* parent) {
    sky::SceneObject* source = fourthAttackEffectPrefab.Get();
    if (!source) return nullptr;
    sky::SceneObject* copy = sky::Instantiate(*source, transform()->position(), transform()->rotation(), parent);
    if (!copy) return nullptr;
    // A parented copy takes its size from the parent, so its own scale stays at one. A free copy
    // has no such parent and takes over the hero's world scale, mirroring included.
    copy->transform()->SetLocalScale(parent ? sky::Vec3{1, 1, 1} : transform()->lossyScale());
    const auto* own = gameObject()->GetComponent<sky::SpriteRenderer>();
    const sky::Color fire = Mainbehavier::getcolorcode(Mainbehavier::Element::火);
    for (sky::SpriteRenderer* r : copy->GetComponentsInChildren<sky::SpriteRenderer>(true)) {
        if (own) {
            r->SetSortingLayerID(own->sortingLayerID());
            // One above the hero's own order in the same layer, so the effect is drawn over the
            // body.
            r->sortingOrder = own->sortingOrder + 1;
        }
        // The tint is decided when the effect is made; an infusion that starts or ends later
        // doesn't change it. Materials without the property are left as they are.
        if (IsFireInfused() && r->material() && r->material()->HasProperty("_ColorChanged")) {
            r->material()->SetFloat("_ColorChanged", 1);
            r->material()->SetColor("_Color", fire);
        }
        EntityRenderTexturePixelator::RegisterEntityRenderer(r);
    }
    if (auto* anim = copy->GetComponent<sky::Animator>()) anim->Update(0);
    sky::Destroy(copy, kFourthEffectSeconds);
    return copy;
}

// --- the held slash's beats ---

void 迪卢克::BeginHeldAttackBeat(int) {
    // Ignores a clip event that arrives after the slash has been left, which would otherwise
    // disarm the next move's attack.
    if (currentState != State::SpecialAttack) return;
    fourthAttackEffectPlayed = false;
    DisarmAttack();
}
