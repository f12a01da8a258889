/*
 * Runs one lance from waiting orb to finished strike on a single clock. Create builds the object
 * with two flipbooks and a disabled lance sprite, and FrameStep drives the rest. Until the hero
 * touches the orb, each step redraws it and tests for contact. Contact sets the clock back to
 * zero, so the same field then times the fall, the landing, the discharge and the fade. The landed
 * flag limits the health loss to one time and fixes the point of impact.
 */
#include "game/enemies/ronova/ronova_lance_pickup.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/enemy.h"
#include "game/combat/number_pool.h"
#include "game/enemies/ronova/ronova_boss.h"
#include "game/enemies/ronova/ronova_shaders.h"
#include "game/render/attack_sense.h"
#include "game/team/gamemanager.h"

namespace {
// The art length counts sprite pixels. The other lengths are world units, the times are seconds,
// and the discharge speed is flipbook progress per second.
constexpr float kLanceArtLength = 165;
constexpr float kLanceWorldLength = 8;
constexpr float kFallHeight = 10;
constexpr float kSinkDepth = 2.3f;
constexpr float kSinkTime = 0.11f;
constexpr float kFadeStart = 0.38f;
constexpr float kFadeTime = 0.72f;
constexpr float kDischargeSpeed = 1.45f;

float PickupClamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float PickupSmooth(float u) { return u * u * (3 - 2 * u); }
}  // namespace

RonovaLancePickup* RonovaLancePickup::Create(RonovaBoss* boss, sky::Vec2 position, const sky::SpritePtr& lanceSprite) {
    sky::SceneObject* o = sky::SceneObject::Create(kObjectName);
    o->transform()->SetPosition({position.x, position.y, 0});
    auto* pickup = o->AddComponent<RonovaLancePickup>();
    pickup->boss = boss;
    pickup->orb = RonovaDefeatStage::DefeatFlipbook("ronova-lance-orb", o->transform(), 26);
    pickup->discharge = RonovaDefeatStage::DefeatFlipbook("ground-discharge", o->transform(), 37);
    sky::SceneObject* child = sky::SceneObject::Create("拾取雷枪", o->transform());
    auto* r = child->AddComponent<sky::SpriteRenderer>();
    r->SetSprite(lanceSprite);
    r->SetSortingLayerName("Entity");
    r->sortingOrder = 29;
    // At scale 1 the art spans 165 / pixelsPerUnit world units, and this factor brings it to 8.
    // With 100 pixels per unit that is 100 * 8 / 165, about 4.85.
    const float scale = lanceSprite ? lanceSprite->pixelsPerUnit() * kLanceWorldLength / kLanceArtLength : 1;
    child->transform()->SetLocalScale({scale, scale, scale});
    r->SetEnabled(false);
    pickup->lance = r;
    auto program = sky::Shader::Find(ronova_shaders::kLanceGroundClip);
    if (program && program->isSupported()) {
        pickup->lanceMaterial = sky::Material::Create(program, "拾取雷枪裁切");
        r->SetSharedMaterial(pickup->lanceMaterial);
    }
    return pickup;
}

void RonovaLancePickup::FrameStep() {
    RonovaBoss* b = boss.Get();
    const ::Enemy* body = b ? b->Enemy() : nullptr;
    // Land and TryCollectNearbyPlayer use the boss, and Land also her Enemy body, without testing
    // them again, so this check has to stay ahead of both.
    if (!b || !b->isActiveAndEnabled() || !body || body->health <= 0) {
        sky::Destroy(gameObject());
        return;
    }
    // Leaving before the clock moves also suspends pickup: the orb cannot be collected while
    // hazards are held.
    if (!b->HazardsCanRun()) return;
    time += sky::Time::DeltaTime();
    if (!collected) {
        // The fractional part repeats the orb's animation once a second: time 3.25 draws it at
        // 0.25.
        orb.Draw(time - std::floor(time), transform()->position(), {4, 4, 4}, 1);
        TryCollectNearbyPlayer();
        return;
    }
    // The target follows the boss during the fall and freezes at landing, so lance, discharge and
    // clip line stay at the struck spot if she moves on.
    if (!landed) impact = b->GroundAt({b->transform()->position().x, b->transform()->position().y});
    DrawFallingLance();
    if (!landed && time >= FallTime) Land();
    // Progress is negative before landing, 0 at 0.28 s, and reaches 1 about 0.69 s later, near
    // 0.97 s and so before the object is destroyed at 1.1 s.
    discharge.Draw((time - FallTime) * kDischargeSpeed, {impact.x, impact.y + 0.57f, 0}, {1.9f, 1.9f, 1}, 1);
    if (time >= StrikeDuration) sky::Destroy(gameObject());
}

void RonovaLancePickup::DrawFallingLance() {
    sky::SpriteRenderer* r = lance.Get();
    if (!r) return;
    const float fall = PickupClamp01(time / FallTime);
    const float sink = PickupSmooth(PickupClamp01((time - FallTime) / kSinkTime));
    // Squaring the fall makes it accelerate: at half the fall time the lance is still at 10 * (1 -
    // 0.25) = 7.5 units, and at 0 on landing. The sink term then drives it 2.3 units below ground
    // within 0.11 s.
    const float height = kFallHeight * (1 - fall * fall) - kSinkDepth * sink;
    r->SetEnabled(r->sprite() != nullptr);
    r->transform()->SetPosition({impact.x, impact.y + height, 0});
    // The fade starts at 0.38 s and lasts 0.72 s, so it ends exactly at StrikeDuration. At 0.74 s
    // alpha is 0.5.
    const float alpha = time < kFadeStart ? 1 : 1 - PickupClamp01((time - kFadeStart) / kFadeTime);
    r->color = {1, 1, 1, alpha};
    if (lanceMaterial) lanceMaterial->SetFloat("_GroundY", impact.y);
}

void RonovaLancePickup::Land() {
    landed = true;
    RonovaBoss* b = boss.Get();
    b->PlayEffectSound(b->judgmentPillarSound, 0.82f);
    if (AttackSense* sense = AttackSense::Instance()) sense->camerashake(0.19f, 0.29f);
    ::Enemy* body = b->Enemy();
    // The number shown is the loss the body reports back, rounded, and not Damage itself; a
    // reported loss of zero shows no number.
    const float lost = body->ApplyFixedHealthLoss(Damage, collector.Get());
    if (NumberPool* pool = NumberPool::instance.Get(); pool && lost > 0) {
        const sky::Vec3 at = b->transform()->position() + sky::Vec3{0, 1, 0};
        const std::string text = std::to_string(static_cast<long long>(std::nearbyint(lost)));
        pool->Show(at, text, Mainbehavier::getcolorcode(Mainbehavier::Element::雷), 6, 1);
    }
}

void RonovaLancePickup::TryCollectNearbyPlayer() {
    gamemanager* manager = gamemanager::instance.Get();
    sky::SceneObject* hero = manager ? manager->player.Get() : nullptr;
    if (!hero || !hero->activeInHierarchy()) return;
    Mainbehavier* unit = hero->GetComponent<Mainbehavier>();
    if (!unit || unit->health <= 0 || !TouchesPickup(*unit)) return;
    collected = true;
    collector = unit;
    // From here time counts from the touch instead of from creation; without the reset an orb that
    // had waited longer than StrikeDuration would land and vanish in one step.
    time = 0;
    orb.Draw(-1, transform()->position(), {4, 4, 4}, 1);
    RonovaBoss* b = boss.Get();
    b->NotifyLancePickup();
    b->PlayEffectSound(b->eyeReleaseSound, 0.6f);
}

// Measures from the orb's centre to the nearest point of each enabled, non-trigger collider, so a
// large body counts from its edge. Squares are compared to spare a root: offsets 0.9 and 0.7 give
// 1.30, inside 1.44.
bool RonovaLancePickup::TouchesPickup(const Mainbehavier& unit) const {
    const sky::Vec3 c = transform()->position();
    for (const sky::Collider2D* col : unit.gameObject()->GetComponents<sky::Collider2D>()) {
        if (!col->enabled() || col->isTrigger()) continue;
        const sky::Vec2 p = col->ClosestPoint({c.x, c.y});
        const float dx = p.x - c.x, dy = p.y - c.y;
        if (dx * dx + dy * dy <= PickupRadius * PickupRadius) return true;
    }
    return false;
}

void RonovaLancePickup::DestroyedStep() { lanceMaterial.reset(); }
