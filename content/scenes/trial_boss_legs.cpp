#include "content/scenes/trial_boss_legs.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "game/combat/enemy.h"
#include "game/combat/mainbehavier.h"
#include "game/combat/projectiles/boss_leg_hooks.h"

namespace content {
namespace {

// CanReceiveProjectile turns a leg down once its health reaches zero, so the pool is made very
// large.
constexpr float kLegHealth = 1e6f;

bool IsStandInLeg(const Mainbehavier& m) { return m.gameObject()->GetComponent<TrialBossLeg>() != nullptr; }

// The owner is the direct parent; a leg moved under another object would lose its body. Null when
// there is no parent or it is no combatant.
Mainbehavier* OwnerOf(const Mainbehavier& leg) {
    sky::Transform* parent = leg.transform()->parent();
    return parent ? parent->gameObject()->GetComponent<Mainbehavier>() : nullptr;
}

// Returns the first marked leg in child order that touches the projectile, so a shot touching both
// still yields one. Null for a body without TrialBossLegs.
Mainbehavier* TouchedLeg(Mainbehavier& body, sky::Collider2D& projectile) {
    if (!body.gameObject()->GetComponent<TrialBossLegs>()) return nullptr;
    for (sky::Transform* child : body.transform()->children()) {
        auto* leg = child->gameObject()->GetComponent<Mainbehavier>();
        auto* c = child->gameObject()->GetComponent<sky::Collider2D>();
        if (leg && c && IsStandInLeg(*leg) && sky::Physics2D::IsTouching(*c, projectile)) return leg;
    }
    return nullptr;
}

void AddLeg(Enemy& body, const char* name, float x) {
    sky::SceneObject* o = sky::SceneObject::Create(name, body.transform());
    // Tag and layer follow the body, so lookups and collision filters treat the leg as they treat
    // it.
    o->SetTag(body.gameObject()->tag());
    o->SetLayer(body.gameObject()->layer());
    o->transform()->SetLocalPosition({x, -0.6f, 0});
    auto* box = o->AddComponent<sky::BoxCollider2D>();
    box->SetSize({0.35f, 0.8f});
    // A trigger reports overlaps without pushing anything.
    box->SetIsTrigger(true);
    auto* leg = o->AddComponent<Mainbehavier>();
    leg->team = Mainbehavier::Team::Enemy;
    // Qualified because inside the class Enemy the plain name means the class itself, not the
    // inherited field.
    leg->Enemy = body.Mainbehavier::Enemy;
    leg->CType = Mainbehavier::CreatureType::NoUI;
    leg->MaxHealth = leg->health = kLegHealth;
    leg->toughnessmax = 0;
    o->AddComponent<TrialBossLeg>();
}

}  // namespace

void TrialBossLegs::CreationStep() {
    // None of these lambdas captures anything, so no hook holds a pointer to this component.
    BossLegHooks::IsLeg = [](const Mainbehavier& m) { return IsStandInLeg(m); };
    BossLegHooks::CanReceiveProjectile = [](const Mainbehavier& m) { return m.health > 0; };
    BossLegHooks::DamageOwner = [](const Mainbehavier& m) { return OwnerOf(m); };
    BossLegHooks::FindTouchedLeg = [](Mainbehavier& body, sky::Collider2D& projectile) {
        return TouchedLeg(body, projectile);
    };
}

void TrialBossLegs::DestroyedStep() { BossLegHooks::Reset(); }

void AddTrialBossLegs(Enemy& body) {
    AddLeg(body, "LegFront", 0.3f);
    AddLeg(body, "LegBack", -0.3f);
    body.gameObject()->AddComponent<TrialBossLegs>();
}

}  // namespace content
