// Running the composite monster's moves: beginning one on its trigger,
// following it on its own animator layer until its state is left, stopping
// it with the rest that follows, putting the layers back to rest, and the
// parry warnings of the two layers.
#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/line_renderer.h"
#include "game/combat/enemy.h"
#include "game/enemies/composite/composite_monster_boss.h"
#include "game/enemies/composite/composite_monster_leg.h"

bool CompositeMonsterBoss::Usable(Move m) const {
    // Only the stomps depend on a leg; a leg that is not assigned does not rule its stomp out.
    const CompositeMonsterLeg* leg = m == Move::LeftStomp    ? leftLeg.Get()
                                     : m == Move::RightStomp ? rightLeg.Get()
                                                             : nullptr;
    return !leg || !leg->IsBroken();
}

// A refusal changes nothing. Otherwise the trigger asks the animator for the move's state, and
// Follow, whose flag and timer are reset here, watches for it to come.
bool CompositeMonsterBoss::BeginAttack(Move m) {
    if (!Usable(m) || collapseRemaining > 0) return false;
    activeMove = lastMove = m;
    continuousAttack.Stop();
    entered = false;
    // A reset still owed from an earlier move would throw the layer back to Idle over the new one.
    resetPending = false;
    entryTime = 0;
    Enemy* e = enemy.Get();
    if (e) {
        e->WalkForce = 0;
        e->attacking = true;
    }
    const AttackState& row = Attacks[static_cast<size_t>(m)];
    if (sky::Animator* a = animator.Get()) a->SetTrigger(row.Trigger);
    if (auto it = warningDurations.find(row.State); it != warningDurations.end())
        ShowMainWarning(it->second, WarningAnchor(m));
    return true;
}

// The upper-body counterpart of BeginAttack. It leaves WalkForce and the continuous window alone,
// as a main move may be running beside it.
bool CompositeMonsterBoss::BeginUpper(Move m) {
    if (collapseRemaining > 0) return false;
    upperEntered = false;
    upperMove = lastUpperMove = m;
    if (!activeMove) resetPending = false;
    upperEntryTime = 0;
    if (Enemy* e = enemy.Get()) e->attacking = true;
    const AttackState& row = Attacks[static_cast<size_t>(m)];
    if (sky::Animator* a = animator.Get()) a->SetTrigger(row.Trigger);
    if (auto it = warningDurations.find(row.State); it != warningDurations.end()) {
        ClearUpperWarning();
        if (Enemy* e = enemy.Get()) upperWarning = e->SpawnParryWarning(it->second, WarningAnchor(m));
    }
    return true;
}

// The move has begun once its layer reaches its state; it ends when the layer
// leaves it, or is given up when the state never comes.
void CompositeMonsterBoss::Follow(Move m, bool& enteredFlag, float& waited, bool upper, float dt) {
    const AttackState& row = Attacks[static_cast<size_t>(m)];
    if (animator->GetCurrentAnimatorStateInfo(row.Layer).shortNameHash == row.State) {
        enteredFlag = true;
        return;
    }
    waited += dt;
    // A state that was entered ends the move as soon as it is left. One that has not come is given
    // kEntryTimeout and then stopped as an interruption, which puts the layer back to rest.
    if (waited <= kEntryTimeout && !enteredFlag) return;
    const bool interrupt = !enteredFlag;
    if (upper)
        StopUpper(interrupt);
    else
        StopLower(interrupt);
}

void CompositeMonsterBoss::StopLower(bool interrupt) {
    Enemy* e = enemy.Get();
    if (e) e->WalkForce = 0;
    // A flight keeps its landing warning in the same slot, so it is spared while airborne.
    if (!airborne) ClearMainWarning();
    if (!activeMove) return;
    const Move m = *activeMove;
    if (m == Move::TailLaser) StopLaser();
    if (continuousMove == m) continuousAttack.Stop();
    // A trigger not yet used up could start the move later on its own.
    if (sky::Animator* a = animator.Get()) a->ResetTrigger(Attacks[static_cast<size_t>(m)].Trigger);
    activeMove.reset();
    if (e) {
        if (!upperMove) e->attacking = false;
        // A recovery of 1 s becomes 0.5 s at a rate of 2; the floor of 0.25 limits it to 4 s and
        // keeps a rate of 0 from dividing by zero.
        wait = recoveryTime / std::max(e->AttackRateMultiplier, 0.25f);
    } else {
        wait = recoveryTime;
    }
    if (!interrupt) return;
    // ResetAnimation clears this again; with the animator inactive or the body dead it stays set,
    // so the reset is still owed.
    resetPending = true;
    if (AnimatorActive() && BodyAlive()) ResetAnimation(true, !upperMove);
}

void CompositeMonsterBoss::StopUpper(bool interrupt) {
    ClearUpperWarning();
    if (!upperMove) return;
    const Move m = *upperMove;
    if (m == Move::TailLaser) StopLaser();
    if (continuousMove == m) continuousAttack.Stop();
    if (sky::Animator* a = animator.Get()) a->ResetTrigger(Attacks[static_cast<size_t>(m)].Trigger);
    upperMove.reset();
    Enemy* e = enemy.Get();
    // `attacking` is shared, so it stays on while a main move, a flight or a landing is still
    // running.
    if (e && !activeMove && !airborne && !landing) e->attacking = false;
    upperWait = recoveryTime / std::max(e ? e->AttackRateMultiplier : 1.0f, 0.25f);
    if (interrupt && AnimatorActive() && BodyAlive()) animator->Play(Ready, 2, 0);
}

void CompositeMonsterBoss::ResetAnimation(bool lower, bool upper) {
    if (sky::Animator* a = animator.Get()) {
        if (lower) a->Play(Idle, 0, 0);
        if (upper) a->Play(Ready, 2, 0);
        // Evaluates the animator with no time passing, so the states just played apply at once.
        a->Update(0);
    }
    resetPending = false;
}

// --- warnings ---------------------------------------------------------------------------

sky::SceneObject* CompositeMonsterBoss::WarningAnchor(Move m) const {
    // The laser has no hitbox, so its warning is anchored to its line.
    if (m == Move::TailLaser) {
        const sky::LineRenderer* line = tailLaser.Get();
        return line ? line->gameObject() : nullptr;
    }
    const Hitbox* h = HitboxOf(m);
    const sky::CircleCollider2D* c = h ? h->collider.Get() : nullptr;
    return c ? c->gameObject() : nullptr;
}

void CompositeMonsterBoss::ShowMainWarning(float time, sky::SceneObject* anchor) {
    ClearMainWarning();
    if (Enemy* e = enemy.Get()) attackWarning = e->SpawnParryWarning(time, anchor);
}

namespace {
// The body's parry window closes only with the last warning of the two layers.
void ClearLayerWarning(Enemy* e, sky::Ref<sky::SceneObject>& mine, const sky::Ref<sky::SceneObject>& other) {
    if (e && !other.Get()) e->ClearParryWarning();
    if (sky::SceneObject* o = mine.Get()) {
        // Switched off first, so it is out of view whenever Destroy takes effect.
        o->SetActive(false);
        sky::Destroy(o);
    }
    mine = nullptr;
}
}  // namespace

void CompositeMonsterBoss::ClearMainWarning() { ClearLayerWarning(enemy.Get(), attackWarning, upperWarning); }

void CompositeMonsterBoss::ClearUpperWarning() { ClearLayerWarning(enemy.Get(), upperWarning, attackWarning); }
