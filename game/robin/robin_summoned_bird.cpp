/*
 * Keeps a summoned bird near the hero, lets it heal or shoot on a timer, and handles its hits and
 * its end. Follow ties it to a summoner and tries a first action at once; from then on PhysicsStep
 * moves it and counts actionTimer down, and PerformAction or Launch sets that timer again. CanAct
 * gates movement and actions alike, while FrameStep watches over death, buffs and colours without
 * that gate. visuals and recordedColors are parallel lists, so an index must mean the same
 * renderer in both.
 */
#include "game/robin/robin_summoned_bird.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/mathf.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/attackdata.h"
#include "game/combat/fx_manager.h"
#include "game/combat/number_pool.h"
#include "game/robin/effect_gate.h"
#include "game/robin/robin_bird_projectile.h"
#include "game/robin/robin_performer.h"
#include "game/team/controlable.h"
#include "game/team/gamemanager.h"
#include "game/team/team_combat_context.h"

void RobinSummonedBird::RemapRefs(sky::RefRemap& remap) {
    Mainbehavier::RemapRefs(remap);
    remap(visuals);
}

// --- references and set-up ------------------------------------------------------

bool RobinSummonedBird::EnsureRuntimeReferences() {
    sky::SceneObject* o = gameObject();
    if (!rb) rb = o->GetComponent<sky::RigidBody2D>();
    if (!coll) coll = o->GetComponent<sky::BoxCollider2D>();
    if (!anim) anim = o->GetComponent<sky::Animator>();
    // Both lists are rebuilt together, and the colours found at that moment become the base that
    // the hit flash returns to.
    if (visuals.empty() || recordedColors.empty() || visuals.size() != recordedColors.size()) {
        visuals.clear();
        recordedColors.clear();
        for (sky::SpriteRenderer* r : o->GetComponentsInChildren<sky::SpriteRenderer>(true)) {
            visuals.emplace_back(r);
            recordedColors.push_back(r->color);
        }
    }
    // The animator is optional; only a missing body or collider stops the callers.
    return rb && coll;
}

void RobinSummonedBird::Initialize() {
    // Reached from CreationStep, FirstFrameStep and Follow, so the flag matters: a second pass
    // would refill the health. With missing references the flag stays 0 and a later call tries
    // again.
    if (!EnsureRuntimeReferences() || Initialized != 0) return;
    Initialized = 1;
    self = gameObject();
    team = Team::Friend;
    gameObject()->SetTag("Player");
    if (MaxHealth <= 0) MaxHealth = kDefaultMaxHealth;
    health = MaxHealth;
    rb->SetBodyType(sky::BodyType::Kinematic);
    rb->SetGravityScale(0);
    rb->SetInterpolation(sky::Interpolation::Interpolate);
    coll->SetIsTrigger(true);
}

// Initialize has to come first, because CanAct refuses a bird without health, and summoned must be
// set before PerformAction for the same reason. With a null summoner no action happens and the
// next FrameStep ends the bird.
void RobinSummonedBird::Follow(Controlable* summoner, sky::Vec3 offset) {
    Initialize();
    owner = summoner;
    performer = nullptr;
    // The loop has no break, so the last matching component wins.
    if (summoner)
        for (sky::Component* c : summoner->gameObject()->GetComponents<sky::Component>())
            if (auto* kit = dynamic_cast<IRobinPerformer*>(c); kit && kit->SummonsBirds()) performer = c;
    followOffset = offset;
    summoned = true;
    actionTimer = 0;
    PerformAction(true, 1);
}

Controlable* RobinSummonedBird::Summoner() const { return owner.Get(); }

IRobinPerformer* RobinSummonedBird::Performer() const { return dynamic_cast<IRobinPerformer*>(performer.Get()); }

// --- steps ------------------------------------------------------------------------

bool RobinSummonedBird::CanAct(const Mainbehavier* player) const {
    const Controlable* summoner = owner.Get();
    return summoned && summoner && summoner->health > 0 && player && health > 0 && !RobinEffectGate::IsFrozen();
}

void RobinSummonedBird::PhysicsStep() {
    if (!EnsureRuntimeReferences()) return;
    Mainbehavier* anchor = TeamCombatContext::CurrentCharacter();
    if (!CanAct(anchor)) return;
    // Only the anchor of the movement changes here; PerformAction still heals or shoots for the
    // active hero. CanAct has already proved that owner is not null.
    if (const IRobinPerformer* kit = Performer(); kit && kit->IsPerforming()) anchor = owner.Get();
    const float dt = sky::Time::FixedDeltaTime();
    const sky::Vec3 at = anchor->transform()->position();
    // Mirrors the offset with the facing: x = -2 stays -2 for a hero facing right and becomes +2
    // for one facing left, so the bird keeps behind.
    const float side = anchor->direction < 0 ? -1.0f : 1.0f;
    const sky::Vec2 goal{at.x + followOffset.x * side, at.y + followOffset.y};
    // Closes a share of the gap that fits the step length: speed 8 and dt 0.02 give 1 - e^-0.16,
    // about 0.15 of the remaining way. The clamp turns a negative speed into standing still.
    const float t = sky::Mathf::Clamp01(1 - std::exp(-followSpeed * dt));
    const sky::Vec2 current = rb->position();
    rb->MovePosition(current + (goal - current) * t);
    // Stopping at exactly 0 makes the comparison below reliable. A timed healer with nothing to
    // heal leaves the timer at 0 and so asks again each step.
    actionTimer = std::max(0.0f, actionTimer - dt);
    if (actionTimer == 0) PerformAction(false, 1);
}

// Returns true only for a heal or a launch. An immediate healer treats anyone below full health, a
// timed one only below healThreshold: at 85 of 100 the timed call with 0.8 does nothing, while a
// coordinated one restores 100 x 0.03 x 1.5 = 4.5. At full health an immediate call still plays
// the effect and restarts the timer, yet returns false.
bool RobinSummonedBird::PerformAction(bool immediate, float multiplier) {
    Mainbehavier* player = TeamCombatContext::CurrentCharacter();
    if (!CanAct(player)) return false;
    bool result = false;
    if (role == BirdRole::Healer) {
        const float threshold = immediate ? 1.0f : healThreshold;
        const bool healthy = player->MaxHealth <= 0 || player->health >= threshold * player->MaxHealth;
        if (healthy && !immediate) return false;  // tried again next step, without an effect
        if (!healthy) {
            player->RestoreHealth(player->MaxHealth * healMaxHealthRatio * multiplier);
            result = true;
        }
    } else {
        result = Launch(*player, multiplier);
        // Launch has already set its short retry time; going on would overwrite it with the full
        // interval.
        if (!result) return false;
    }
    PlayAttackEffect();
    actionTimer = std::max(actionInterval, kMinInterval);
    return result;
}

sky::Vec2 RobinSummonedBird::AimAt(Mainbehavier& target) const {
    const sky::Vec3 to = TeamCombatContext::AimPosition(&target) - transform()->position();
    const float length = to.Length();
    // A bird right on its target has no direction, and dividing by the length would fail.
    if (length <= 1e-5f) return {0, 0};
    return {to.x / length, to.y / length};
}

// A note or a drum ring at the hero's target; without one (or a template)
// the next try comes soon, at no cost.
bool RobinSummonedBird::Launch(Mainbehavier& player, float multiplier) {
    Mainbehavier* target = TeamCombatContext::ResolveTarget(&player, attackRange);
    sky::SceneObject* shape = projectileTemplate.Get();
    auto* note = shape ? shape->GetComponent<RobinBirdProjectile>() : nullptr;
    if (!target || !note) {
        actionTimer = kRetrySeconds;
        return false;
    }
    const float projectileMultiplier = damageMultiplier * multiplier;
    if (role == BirdRole::SingleNote) {
        FireNoteVolley(&player, target, projectileMultiplier);
        return true;
    }
    // PerformAction keeps healers away from here, so this is the GroupWave branch.
    sky::SceneObject* copy = sky::Instantiate(*shape, transform()->position());
    if (auto* launched = copy ? copy->GetComponent<RobinBirdProjectile>() : nullptr)
        launched->LaunchDirection(owner.Get(), &player, AimAt(*target), projectileMultiplier, target);
    return true;
}

void RobinSummonedBird::FireNoteVolley(Mainbehavier* player, Mainbehavier* enemy, float multiplier) {
    sky::SceneObject* shape = projectileTemplate.Get();
    if (!shape || !enemy) return;
    RobinBirdProjectile::FireVolley(shape->GetComponent<RobinBirdProjectile>(), transform()->position(), owner.Get(),
                                    player, AimAt(*enemy), multiplier, 1, enemy);
}

void RobinSummonedBird::PlayAttackEffect() {
    const sky::Vec3 at = transform()->position() + attackEffectOffset;
    sky::SceneObject* effect = nullptr;
    if (sky::SceneObject* shape = attackEffect.Get()) effect = sky::Instantiate(*shape, at);
    else if (FXManager* fx = FXManager::instance.Get()) effect = fx->PlayFX(kFallbackEffect, at);
    if (!effect) return;
    // Parented so that the effect travels with the bird instead of staying where it was spawned.
    effect->transform()->SetParent(transform(), true);
    for (sky::ParticleSystem* p : effect->GetComponentsInChildren<sky::ParticleSystem>(true)) p->Play(false);
    sky::Destroy(effect, attackEffectLifetime);
}

void RobinSummonedBird::Fall() {
    if (sky::Collider2D* c = coll.Get()) c->SetEnabled(false);
    sky::Destroy(gameObject());
}

// Also in a pause: the bird's buffs, its end and its look.
void RobinSummonedBird::FrameStep() {
    if (!EnsureRuntimeReferences()) return;
    const float dt = sky::Time::DeltaTime();
    TickBuffs(dt);
    const Controlable* summoner = owner.Get();
    if (health <= 0 || (summoned && (!summoner || summoner->health <= 0))) {
        Fall();
        // Leaving here matters: the code below would switch on the collider that Fall has just
        // disabled.
        return;
    }
    // Without an active hero a summoned bird is hidden and cannot be hit; one not yet summoned
    // stays visible.
    const bool visible = !summoned || TeamCombatContext::CurrentCharacter() != nullptr;
    coll->SetEnabled(visible);
    hitFlash = std::max(0.0f, hitFlash - dt);
    for (size_t i = 0; i < visuals.size(); ++i) {
        sky::SpriteRenderer* r = visuals[i].Get();
        if (!r) continue;
        r->SetEnabled(visible);
        // Starts from the recorded colour every frame, so the red never builds up. White turns
        // into (1, 0.3, 0.3) at the same strength until the flash time runs out.
        const sky::Color base = recordedColors[i];
        r->color = hitFlash == 0 ? base : sky::Color::Lerp(base, {1, 0, 0, 1}, kFlashShare);
    }
}

// No knockback, stagger, gauge or shields: only health, and a red flash.
void RobinSummonedBird::gethit2(float dam, float, float, Element element, hitmode, float, bool,
                                const Attackdata* from) {
    if (isInvincible || health <= 0 || gamemanager::IsGameplayPaused()) return;
    // Hits from a source with the bird's own tag are ignored; a hit without attack data or source
    // still counts.
    if (from)
        if (const Mainbehavier* source = from->Source.Get())
            if (source->gameObject()->tag() == gameObject()->tag()) return;
    // Negative damage must not heal.
    dam = std::max(dam, 0.0f);
    if (NumberPool::instance) getdamage(dam, element);
    else health -= dam * DamageTakenMultiplier();
    hitFlash = kHitFlashSeconds;
    if (health <= 0) Fall();
}
