// duz: the Mingxin form: its entry, per-frame work and end, the Transform and
// EndTransform states, the transformed branches of the state table and the
// input checks, the named moves with their follow-up windows and costs, and
// the switch-out slam.
#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "game/combat/creature_buffs.h"
#include "game/heroes/duz/character_afterimage_pool.h"
#include "game/heroes/duz/duz.h"
#include "game/team/controlable.h"
#include "game/team/gamemanager.h"
#include "game/team/player_key_bindings.h"

namespace {
using Action = PlayerKeyBindings::Action;
constexpr float kTransformHopSpeed = 15;
constexpr float kStateSettleSeconds = 0.05f;  // a state's clip counts as ended only after this
// Multiplying by a factor below 1 only approaches 0, so speeds under this are set to exactly 0.
constexpr float kHoverStopSpeed = 0.05f;
// A fraction of the clip: during Mie the ability check refuses until three quarters have played.
constexpr float kMieCancelPoint = 0.75f;
constexpr float kLandingSpeed = 2;
// A share of maximum health, given with upgrade 3: 1000 health restores 200.
constexpr float kHealOnEnd = 0.2f;
}  // namespace

void duz::ApplyTransformBuff(bool on) {
    Controlable* body = Body();
    if (!body) return;
    if (on) {
        // Apply and Remove must use the same owner, id and stat, as these identify the buff.
        // atkTransformed records that it is on, so switching it off twice removes it once.
        body->Buffs().Apply(this, kTransformBuffId, CreatureBuffStat::AttackMultiplier, 1.5f, -1);
        atkTransformed = true;
    } else if (atkTransformed) {
        body->Buffs().Remove(this, kTransformBuffId, CreatureBuffStat::AttackMultiplier);
        atkTransformed = false;
    }
}

void duz::SetSwitchingAllowed(bool allowed) {
    // Each false needs a later true: HoldStillForFinisher turns switching off and ExitEndTransform
    // turns it back on.
    if (gamemanager* gm = gamemanager::instance.Get()) gm->changecharacterable = allowed;
}

// --- entry, per frame, end ---

void duz::EnterTransformState(bool fromUltimate) {
    // Running skills are stopped first so that none of them writes into the fields reset below.
    // Visibility and animator speed follow because a stopped skill may have left either one
    // changed.
    StopActiveSkillCoroutines();
    SetCharacterVisible(true);
    if (sky::Animator* anim = animator.Get()) anim->speed = 1;
    ClearUltTransformSwords();
    // transformedByUlt stays set until FinishTransformEndState; it chooses the ending and whether
    // the saved pips come back.
    transformedByUlt = ultTransformAwaitingUltRelease = fromUltimate;
    ultTransformRingIndex = 0;
    Controlable* body = Body();
    if (fromUltimate) {
        const int kept = body && body->HasUpgrade(2) ? 6 : 3;
        // The pips held before the ultimate are saved up to the normal limit, then the counter is
        // filled for the form. A counter of 5 without upgrade 2 saves 3.
        ultSavedTransformCounter = std::clamp(transformCounter, 0, kept);
        transformCounter = maxTransformCounter;
    } else {
        ultSavedTransformCounter = 0;  // the hold needs the pips full; they stay
    }
    setResourceUI();
    ApplySkin(true);
    isTransformed = true;
    // Skipped when the buff is already there, so entering again does not apply it a second time.
    if (body && !body->Buffs().Find(this, kTransformBuffId, CreatureBuffStat::AttackMultiplier))
        ApplyTransformBuff(true);
    // An ordinary entry comes from holding Attack, so the key counts as still held until
    // HandleTransformInput sees it released.
    isCharging = !fromUltimate;
    transformTimer = 0;
    attackIndex = 0;
    pendingSwordMomentumCost = 0;
    pendingGuanzhiOnHit = enhancedMieActive = false;
    isInAirMode = body && !body->OnGround;
    mingxinFollowup = MingxinFollowup::None;
    mingxinFollowupTimer = 0;
    currentMingxinMove = queuedMingxinMove = MingxinMove::None;
    if (body && body->HasUpgrade(6)) AddMingdengWish(1);
    if (body) body->isInvincible = true;  // until an action's end, a switch-in or the form's end clears it
    if (CanUpdateCombatUI() && SetEbar) SetEbar(5);
    ++tally.transformations;
    // Comes last so that the new state starts from finished fields; EnterTransform reads
    // transformedByUlt to choose its clip.
    ChangeState(State::Transform);
}

void duz::TransformFrameStep() {
    const float dt = sky::Time::DeltaTime();
    // The follow-up window stands still while Mie or Ji is playing. It runs down only afterwards,
    // so a long clip does not eat the time left to press the next key.
    if (currentMingxinMove != MingxinMove::Mie && currentMingxinMove != MingxinMove::Ji &&
        mingxinFollowup != MingxinFollowup::None) {
        mingxinFollowupTimer -= dt;
        if (mingxinFollowupTimer <= 0) {
            mingxinFollowup = MingxinFollowup::None;
            mingxinFollowupTimer = 0;
        }
    }
    transformTimer += dt;
    if (CanUpdateCombatUI()) {
        // The remaining share of the form: 5 s into a duration of 20 gives 0.75. The divisor has a
        // floor so that a zero duration cannot divide by zero.
        const float left = std::clamp((transformDuration - transformTimer) / std::max(transformDuration, 0.01f), 0.0f, 1.0f);
        if (Controlable* body = Body())
            if (sky::Image* bar = body->EnergyBar.Get()) bar->SetFillAmount(left);
        if (sky::Slider* slider = ResourceSlider.Get()) slider->SetValue(left);
    }
    if (transformTimer >= transformDuration) ExitTransformState();
    // Tested after the exit call, so input is no longer read in the frame the form runs out.
    // Clones do not read the keyboard.
    if (isTransformed && !endingTransformation && !isClone) HandleTransformInput();
}

void duz::HandleTransformInput() {
    if (!PlayerKeyBindings::GetKey(Action::Attack)) isCharging = false;
}

void duz::ExitTransformState() {
    // TransformFrameStep calls this again on each frame past the duration, and the flag makes the
    // repeats harmless. It only starts the ending; the form's fields are reset in
    // FinishTransformEndState once the clip has ended.
    if (endingTransformation) return;
    endingTransformation = true;
    StopActiveSkillCoroutines();
    SetCharacterVisible(true);
    Controlable* body = Body();
    transformEndTarget = body ? body->FindClosestTarget() : nullptr;
    forceLandingDuringSkill = false;
    // Pinned to the full duration so that the bars read empty even when the form is ended early.
    transformTimer = transformDuration;
    if (sky::Animator* anim = animator.Get()) anim->speed = 1;
    if (!transformedByUlt && !ShouldUseMingdengFinisher()) {
        mingdengFinisherActive = false;
        ChangeState(State::EndTransform);
        return;
    }
    // An ultimate transformation that runs out plays the ultimate's finisher,
    // and so does an ordinary one paid with three wishes.
    mingdengFinisherActive = true;
    // If the ultimate is already playing, it goes on with the finisher flag set instead of being
    // entered again.
    if (currentState != State::ULT) ChangeState(State::ULT);
}

void duz::FinishTransformEndState() {
    // Only an ending begun by ExitTransformState is finished, and just once, since the flag is
    // cleared below.
    if (!endingTransformation) return;
    if (CharacterAfterimagePool* pool = afterimagePool.Get()) pool->StopEmitting(true);
    DeleteTransformEndSwords();
    if (transformEndTargetMoveCoroutine.IsSet()) StopRoutine(transformEndTargetMoveCoroutine);
    transformEndTargetMoveCoroutine = {};
    transformEndTarget = nullptr;
    ApplySkin(false);
    ApplyTransformBuff(false);
    isTransformed = endingTransformation = isCharging = isInAirMode = forceLandingDuringSkill = false;
    transformTimer = 0;
    Controlable* body = Body();
    const int kept = body && body->HasUpgrade(2) ? 6 : 3;
    // Must run before transformedByUlt is cleared below. An ultimate gives back the saved pips, at
    // most 3, or 6 with upgrade 2; an ordinary form ends with 0.
    transformCounter = transformedByUlt ? std::min(ultSavedTransformCounter, kept) : 0;
    ultSavedTransformCounter = 0;
    setResourceUI();
    pendingSwordMomentumCost = 0;
    pendingGuanzhiOnHit = enhancedMieActive = false;
    mingxinFollowup = MingxinFollowup::None;
    mingxinFollowupTimer = 0;
    currentMingxinMove = queuedMingxinMove = MingxinMove::None;
    ClearUltTransformSwords();
    transformedByUlt = ultTransformAwaitingUltRelease = mingdengFinisherActive = false;
    StopActiveSkillCoroutines();
    if (body && body->HasUpgrade(3)) body->RestoreHealth(body->MaxHealth * kHealOnEnd);
    DestroyFenShui3Effect();
    if (body) {
        // Undoes the invincibility and the disabled abilities set by HoldStillForFinisher.
        body->isInvincible = false;
        body->EnableEverything();
    }
    ResetGravity();
    if (CanUpdateCombatUI() && SetEbar) SetEbar(0);
    ++tally.endSequences;
    // Left until last, so Idle begins with the form's flags, gravity and costs already reset.
    ChangeState(State::Idle);
}

// --- Transform and EndTransform ---

void duz::EnterTransform() {
    SetGravity(0);
    Controlable* body = Body();
    // Only an ordinary transformation from the ground hops; an ultimate one, or one begun in the
    // air, stays at its height.
    if (!transformedByUlt && body && body->OnGround) body->moveupword(kTransformHopSpeed);
    PlayState(transformedByUlt ? kUltTransform : kTransform, true);
}

void duz::UpdateTransform() {
    timer += sky::Time::DeltaTime();
    if (timer <= kStateSettleSeconds || !AnimaEnd(1)) return;
    Controlable* body = Body();
    // Gravity is left at 0 on this path, so the hero hovers in Fall while TransformPhysicsStep
    // slows its vertical speed.
    if (!body || !body->OnGround) {
        ChangeState(State::Fall);
        return;
    }
    // Landed with the form's zero gravity a jump would never come down.
    ResetGravity();
    ChangeState(State::Idle);
}

// The end sequence and the ultimate play on the spot: the body stopped and
// untouchable, its abilities off, and no switching until they end.
void duz::HoldStillForFinisher() {
    // The effects are undone in two places: FinishTransformEndState restores gravity, abilities
    // and vulnerability, and ExitEndTransform restores switching.
    StopBody();
    SetGravity(0);
    if (Controlable* body = Body()) {
        body->isInvincible = true;
        body->DisableEverything();
    }
    SetSwitchingAllowed(false);
}

void duz::EnterEndTransform() {
    HoldStillForFinisher();
    FaceTransformEndTarget();
    FaceToClosestTarget();
    PlayState(kTransformEnd, true);
}

void duz::UpdateEndTransform() {
    timer += sky::Time::DeltaTime();
    // Repeated each frame because the target may move while the clip plays.
    FaceTransformEndTarget();
    if (timer > kStateSettleSeconds && AnimaEnd(1)) FinishTransformEndState();
}

void duz::ExitEndTransform() {
    // Also done in FinishTransformEndState; repeated here so that leaving the state by another
    // route still stops the afterimages.
    if (CharacterAfterimagePool* pool = afterimagePool.Get()) pool->StopEmitting(true);
    SetSwitchingAllowed(true);
}

// --- the transformed branches of the state table ---

void duz::ExitTransformedJump() {
    Controlable* body = Body();
    if (!isTransformed || !body || body->OnGround) return;
    attackIndex = 1;  // the next air attack is ZhanLiuGuang2
    isInAirMode = true;
    // With gravity gone nothing would pull back a leftover rise, so the speed is cleared along
    // with it.
    if (sky::RigidBody2D* rb = body->rb.Get()) rb->SetVelocity({0, 0});
    SetGravity(0);
}

void duz::ExitTransformedSkill() {
    if (!isTransformed || currentMingxinMove == MingxinMove::None) return;
    if (currentMingxinMove == MingxinMove::FeiGuang)
        if (sky::Animator* anim = animator.Get()) anim->speed = 1;
    currentMingxinMove = MingxinMove::None;
    // Costs not yet paid are dropped with the move, so a Mie that hit nothing costs no pips. The
    // follow-up window is left alone because it has to outlast the move.
    pendingSwordMomentumCost = 0;
    pendingGuanzhiOnHit = enhancedMieActive = false;
}

void duz::TransformPhysicsStep(sky::RigidBody2D& rb) {
    Controlable* body = Body();
    sky::Vec2 v = rb.velocity();
    // A forced landing takes priority and returns early, so the hover below cannot slow the drop.
    if (forceLandingDuringSkill) {
        if (body->OnGround) {
            forceLandingDuringSkill = false;
            // Keeps at least a speed of 2 downwards on contact: 0 becomes -2, while -10 stays -10.
            rb.SetVelocityY(std::min(v.y, -kLandingSpeed));
        } else {
            // Takes the faster fall: with a landing speed of 30, a rise of 5 becomes -30 and a
            // fall of -40 is kept.
            rb.SetVelocityY(std::min(v.y, -std::max(transformedLandingSkillSpeed, 0.0f)));
            body->StickToGround2();
        }
        return;
    }
    // Attacks and other states control their own vertical speed; the hover applies to Idle and
    // Fall alone.
    if (!isTransformed || body->OnGround || (currentState != State::Idle && currentState != State::Fall)) return;
    // A share is lost on each step: a decay of 0.2 turns -1 into -0.8, then -0.64.
    float vy = v.y * (1 - transformedAirVerticalMomentumDecay);
    if (std::fabs(vy) < kHoverStopSpeed) vy = 0;  // the hover
    rb.SetVelocityY(vy);
}

// --- the transformed Attack entry and the moves ---

void duz::EnterMingxinAttack() {
    if (queuedMingxinMove != MingxinMove::None) {
        const MingxinMove move = queuedMingxinMove;
        // Cleared before playing, so the next Attack goes back to the normal chain instead of
        // repeating the queued move.
        queuedMingxinMove = MingxinMove::None;
        PlayMingxinMove(move);
        return;
    }
    Controlable* body = Body();
    if (!body || body->OnGround) {
        // The ground chain: index 0 plays FenShui1, 1 plays FenShui2, and from 2 on it is FuYao
        // with at least one pip or FenShui3 with none.
        if (attackIndex < 1 || attackIndex == 1) {
            const bool first = attackIndex < 1;
            currentMingxinMove = first ? MingxinMove::FenShui1 : MingxinMove::FenShui2;
            mingxinFollowup = MingxinFollowup::None;
            mingxinFollowupTimer = 0;
            PlayAttackData(transformGround[first ? 0 : 1]);
        } else {
            PlayMingxinMove(transformCounter > 0 ? MingxinMove::FuYao : MingxinMove::FenShui3);
        }
        return;
    }
    // The air chain: 0 and 1 are the two ZhanLiuGuang steps and 2 is Mie. Higher indices are held
    // at 2, which also keeps the array index valid.
    const int step = std::clamp(attackIndex, 0, 2);
    if (step == 2) {
        PlayMingxinMove(MingxinMove::Mie);
        return;
    }
    currentMingxinMove = step == 0 ? MingxinMove::ZhanLiuGuang1 : MingxinMove::ZhanLiuGuang2;
    PlayAttackData(transformAir[static_cast<size_t>(step)]);
}

void duz::PlayMingxinMove(MingxinMove move) {
    currentMingxinMove = move;
    Controlable* body = Body();
    const float window = std::max(mingxinFollowupDuration, 0.05f);
    switch (move) {
    case MingxinMove::FenShui3:
        mingxinFollowup = MingxinFollowup::None;
        // Re-arms the one-time trigger in TryTriggerFenShui3Damage for this play of the move.
        fenShui3DamageTriggered = false;
        PlayState(kFenShui3, true);
        SetGravity(0);
        if (body) body->isInvincible = true;
        attackIndex = 0;
        break;
    case MingxinMove::FuYao:
        mingxinFollowup = MingxinFollowup::None;
        PlayAttackData(transformGround[2]);
        break;
    case MingxinMove::Mie:
        forceLandingDuringSkill = false;
        // Opens the window in which an attack press leads to Ji, provided a pip is left.
        mingxinFollowup = MingxinFollowup::AfterMie;
        mingxinFollowupTimer = window;
        isInAirMode = false;
        if (body) body->isInvincible = true;
        // Decided at the start from the pips held: with 2 or more the move is enhanced, with 1 or
        // 0 it is plain and nothing becomes due.
        enhancedMieActive = transformCounter >= 2;
        if (enhancedMieActive) {  // paid by the first landed hit, with a stack once paid
            pendingSwordMomentumCost = 2;
            pendingGuanzhiOnHit = true;
        }
        PlayAttackData(transformAir[2]);
        break;
    case MingxinMove::Ji:
        mingxinFollowup = MingxinFollowup::AfterJi;
        mingxinFollowupTimer = window;
        isInAirMode = false;
        SetGravity(0);
        if (body) body->isInvincible = true;
        // Forgets a press from an earlier Ji, which would otherwise cut this one short.
        jiLiftUpRequested = false;
        attackIndex = 0;
        // Ji can also play without a pip; a cost is set only when there is one to pay.
        if (transformCounter > 0) pendingSwordMomentumCost = 1;
        PlayState(kJi, true);
        FaceToClosestTarget();
        break;
    default: break;
    }
}

void duz::QueueMingxinAttack(MingxinMove move) {
    if (!isTransformed || endingTransformation) return;
    // Set before the state change because EnterMingxinAttack picks the queued move up when the
    // attack begins.
    queuedMingxinMove = move;
    ChangeState(State::Attack);
}

void duz::PlayMieBeforeSwitchOut() {
    Controlable* body = Body();
    // The slam needs height, so a grounded hero switches out without it; clones and a form already
    // ending are excluded too.
    if (isClone || !isTransformed || endingTransformation || !body || body->OnGround) return;
    queuedMingxinMove = MingxinMove::Mie;
    ChangeState(State::Attack);
}

void duz::BeginDropLanding() {
    if (currentMingxinMove != MingxinMove::Mie || !isTransformed) return;
    if (currentState != State::Attack && currentState != State::Skill) return;
    // From here TransformPhysicsStep drives the fall until the ground is reached. Gravity is
    // restored because the form's hover may have left it at 0.
    forceLandingDuringSkill = true;
    SetGravity(角色基础代码::kGravityScale);
}

void duz::TryTriggerFenShui3Damage() {
    // The flag latches, so the damage point is passed once per play however many frames follow it.
    if (currentMingxinMove != MingxinMove::FenShui3 || fenShui3DamageTriggered) return;
    if (NormalizedTime() >= std::clamp(fenShui3DamageNormalizedTime, 0.0f, 1.0f)) fenShui3DamageTriggered = true;
}

void duz::DestroyFenShui3Effect() {
    if (sky::SceneObject* fx = fenShui3Effect.Get()) sky::Destroy(fx);
    fenShui3Effect = nullptr;
}

// --- the transformed checks ---

bool duz::MingxinCheckAtacking(bool& handled) {
    // With handled true the returned value is the final answer, even when it is false. Only
    // reaching the end sets it to false and leaves the decision to the caller.
    handled = true;
    Controlable* body = Body();
    // An ability press during FuYao is swallowed, so the move cannot restart itself.
    if (currentMingxinMove == MingxinMove::FuYao && body->IsAbility()) return false;
    if (currentMingxinMove == MingxinMove::None && mingxinFollowup == MingxinFollowup::AfterJi && body->IsAbility()) {
        QueueMingxinAttack(MingxinMove::FuYao);
        return true;
    }
    // Unlike the check above, this one does not wait for the current move to end, so Ji may cut
    // into a Mie still playing.
    if (mingxinFollowup == MingxinFollowup::AfterMie && transformCounter >= 1 && body->IsAttacking()) {
        QueueMingxinAttack(MingxinMove::Ji);
        return true;
    }
    handled = false;
    return false;
}

bool duz::MingxinCheckAbility(bool& handled) {
    handled = true;
    switch (currentMingxinMove) {
    case MingxinMove::FuYao: return false;
    case MingxinMove::Mie:
        if (NormalizedTime() < kMieCancelPoint) return false;
        // Past the cancel point Mie leaves the switch with handled false, which lets the ordinary
        // ability check run.
        break;
    case MingxinMove::Ji:
        // An early press is remembered: pressed at 0.3 with a cancel point of 0.6, FuYao starts at
        // 0.6 without a second press.
        if (IsAbilityPressedThisFrame()) jiLiftUpRequested = true;
        if (!jiLiftUpRequested || NormalizedTime() < std::clamp(jiLiftUpCancelNormalizedTime, 0.0f, 1.0f))
            return false;
        QueueMingxinAttack(MingxinMove::FuYao);
        return true;
    default: break;
    }
    handled = false;
    return false;
}
