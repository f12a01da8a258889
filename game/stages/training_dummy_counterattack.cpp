/*
 * Makes a training dummy strike back at a hero who keeps hitting it. Damage engages the dummy, and
 * FrameStep then runs a cycle of rest, warning and strike through AdvanceCounter. Being staggered,
 * frozen or out of health restarts the rest, while a long gap without hits ends the engagement.
 * Enabling and disabling both reset the cycle, and the damage subscription lives between them.
 */
#include "game/stages/training_dummy_counterattack.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "game/combat/enemy.h"
#include "game/combat/fx_manager.h"
#include "game/team/gameplay_panel_input_lock.h"
#include "game/team/gamemanager.h"

bool TrainingDummyCounterattack::GameplayHeld() {
    return gamemanager::IsGameplayPaused() || GameplayPanelInputLock::IsLocked();
}

// Rest and warning together fill counterInterval: an interval of 3 with a warning of 1 rests for
// 2. A warning as long as the interval still leaves kMinimumRest.
float TrainingDummyCounterattack::Rest() const { return std::max(counterInterval - warningDuration, kMinimumRest); }

void TrainingDummyCounterattack::RemapRefs(sky::RefRemap& remap) {
    Behaviour::RemapRefs(remap);
    remap(enemy, m_warningEffect, m_subscribed);
}

void TrainingDummyCounterattack::EnabledStep() {
    enemy = gameObject()->GetComponent<Enemy>();
    if (Enemy* body = enemy.Get()) {
        body->toughnessmax = staggerCapacity;
        sky::Ref<TrainingDummyCounterattack> self = this;
        m_damageToken = body->HealthDamageTaken.Connect(this, [self](float amount) {
            if (TrainingDummyCounterattack* c = self.Get()) c->OnDamaged(amount);
        });
        // Remembers the body that was connected, so DisabledStep disconnects from that one
        // whatever enemy refers to by then.
        m_subscribed = body;
    }
    ResetCycle();
}

void TrainingDummyCounterattack::DisabledStep() {
    if (Enemy* body = m_subscribed.Get()) body->HealthDamageTaken.Disconnect(m_damageToken);
    m_subscribed = nullptr;
    m_damageToken = 0;
    ResetCycle();
}

void TrainingDummyCounterattack::ResetCycle() {
    engaged = false;
    RestartRest();
    CancelWarning();
}

void TrainingDummyCounterattack::OnDamaged(float amount) {
    if (amount <= 0 || GameplayHeld()) return;
    // Only the hit that engages the dummy restarts the rest. Later hits just renew sinceHit, so
    // steady attacks cannot put off the counter.
    if (!engaged) RestartRest();
    engaged = true;
    sinceHit = 0;
}

void TrainingDummyCounterattack::FrameStep() { AdvanceCounter(sky::Time::DeltaTime()); }

void TrainingDummyCounterattack::AdvanceCounter(float deltaTime) {
    Enemy* body = enemy.Get();
    // While play is held the timers stand still, so a pause uses up neither the warning nor the
    // hit window.
    if (!body || deltaTime <= 0 || !body->enabled() || !body->gameObject()->activeInHierarchy() || GameplayHeld())
        return;
    sinceHit += deltaTime;
    // A dummy that cannot strike now starts its rest again, still engaged.
    if (body->health <= 0 || body->IsStaggered() || body->IsReactionFrozen()) {
        CancelWarning();
        RestartRest();
        return;
    }
    // The window is at least slightly longer than one cycle, so a single hit can lead to a strike:
    // with an interval of 3 and a recentHitWindow of 2, the limit is 3.1.
    if (!engaged || sinceHit > std::max(recentHitWindow, counterInterval + 0.1f)) {
        ResetCycle();
        return;
    }
    if (m_warning) {
        warningRemaining -= deltaTime;
        if (warningRemaining <= 0) Strike();
    } else {
        cooldown -= deltaTime;
        if (cooldown <= 0) BeginWarning();
    }
}

void TrainingDummyCounterattack::BeginWarning() {
    m_warning = true;
    warningRemaining = warningDuration;
    Enemy* body = enemy.Get();
    if (body) {
        gamemanager* manager = gamemanager::instance.Get();
        sky::SceneObject* hero = manager ? manager->player.Get() : nullptr;
        // Without a hero, or with one at the same x, the dummy faces right.
        const bool heroLeft = hero && hero->transform()->position().x < body->transform()->position().x;
        body->direction = heroLeft ? -1.0f : 1.0f;
    }
    RemoveWarningEffect();
    if (body) m_warningEffect = body->SpawnParryWarning(warningDuration, gameObject());
}

void TrainingDummyCounterattack::Strike() {
    m_warning = false;
    RemoveWarningEffect();
    // The rest restarts before the attack is tried, so an attack that answers false also waits a
    // full rest, but it adds no count and plays no effect.
    RestartRest();
    Enemy* body = enemy.Get();
    if (!body || !body->AttackInRadius(attackRadius, counterDamage, counterStrength, counterStrengthY)) return;
    ++CounterCount;
    if (FXManager* spawner = FXManager::instance.Get()) spawner->PlayFX(kStrikeEffect, transform()->position());
}

void TrainingDummyCounterattack::OnAttackParried(bool /*wasTelegraphed*/) {
    ++ParryCount;
    // The stagger is a share of staggerCapacity, the same value EnabledStep gave the body as
    // toughnessmax, so changing the capacity keeps the proportion.
    if (Enemy* body = enemy.Get()) body->AddStagger(staggerCapacity * kParryStaggerShare);
    CancelWarning();
    RestartRest();
}

void TrainingDummyCounterattack::CancelWarning() {
    m_warning = false;
    RemoveWarningEffect();
    if (Enemy* body = enemy.Get()) body->ClearParryWarning();
}

void TrainingDummyCounterattack::RemoveWarningEffect() {
    sky::SceneObject* effect = m_warningEffect.Get();
    m_warningEffect = nullptr;
    if (!effect) return;
    // Hidden first, so the effect is out of sight at once, whenever the removal itself takes
    // place.
    effect->SetActive(false);
    sky::Destroy(effect);
}
