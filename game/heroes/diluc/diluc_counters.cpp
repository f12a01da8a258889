// 迪卢克: the fourth hit's jump, the air combo and the plunge, the perfect
// dodge, the dodge and parry counters that share the CounterAttack state,
// and the kit's own parry answer.
#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/combat/fx_manager.h"
#include "game/render/cameramain.h"
#include "game/render/fx.h"
#include "game/team/controlable.h"
#include "game/team/dodge_settings.h"
#include "game/team/player_key_bindings.h"

#include "game/heroes/diluc/diluc.h"

namespace {
// An upward plunge starts at 15 under the air gravity, while a dive goes straight to -10.
constexpr float kPlungeDiveSpeed = -10, kPlungeDrift = 2, kPlungeRise = 15, kAirGravity = 4;
// Sideways speed per unit of distance to the target. With the default cap of 8 the limit is
// reached at about 2.7 units.
constexpr float kLateralPerUnit = 3, kFacingDeadZone = 0.05f, kStickSpeed = 1.5f;
constexpr float kInputDeadZone = 0.01f;
}  // namespace

// --- the fourth hit ---

bool 迪卢克::TryFourthAttackJump() {
    if (!fourthAttackJumpPending) return false;
    // Used up before the checks, so a jump refused now, for instance because the hero has left the
    // field, isn't carried out later by surprise.
    fourthAttackJumpPending = false;
    Controlable* body = Body();
    if (!body || !IsFieldHero() || body->health <= 0 || !body->isControlable) return false;
    DisarmAttack();
    // Ground flag, vertical speed and gravity are set before ChangeState, so the jump starts from
    // these values and not from whatever the swing left behind.
    body->OnGround = false;
    SetVerticalSpeed(0);
    SetGravity(kGravityScale);
    // Stored as a moment in game time, not as a countdown: a jump at 12.0 with the default lock
    // gives 12.1.
    fourthAttackPlungeUnlockTime = sky::Time::GameTime() + fourthAttackPlungeLockDuration;
    ChangeState(State::Jump);
    return true;
}

// --- air combo and plunge ---

void 迪卢克::EnterJumpAttack() {
    ResetAttackCombo();
    if (Controlable* body = Body()) body->attacking = true;
    // The caller chooses the move by setting airComboStep before entering the state. A step of
    // zero or more is used as an array index unchecked, so it has to stay below 3.
    if (airComboStep < 0) {
        PlayState(kPlunge, true);
        return;
    }
    SetGravity(kAirGravity);
    PlayState(AirComboAnimations[static_cast<size_t>(airComboStep)].c_str(), true);
    // Counts the step the combo opens with; UpdateAirCombo counts the ones that follow.
    ++tally.airComboSteps;
}

void 迪卢克::PlungeSetup() {
    Controlable* body = Body();
    // Air combo steps keep their own motion, so this setup is for the plunge alone.
    if (airComboStep >= 0 || !body) return;
    // A plunge asked for by the skill dives whatever VM is, and is invincible until it lands or
    // the state is left.
    if (airSkillPlunge) {
        airSkillPlungeInvincible = true;
        body->isInvincible = true;
    } else if (body->VM < 0) {
        // An ordinary dive drops the mark, so the landing won't clear an invincibility that this
        // plunge did not grant.
        airSkillPlungeInvincible = false;
    }
    if (airSkillPlunge || body->VM < 0) {
        // Cleared here so that the next plunge is an ordinary one unless the skill asks again.
        airSkillPlunge = false;
        SetVerticalSpeed(kPlungeDiveSpeed);
        body->moveforword(kPlungeDrift);
        return;
    }
    // Reached with VM at zero or above. Above zero the hero is thrown upward first; at exactly
    // zero the current vertical speed is kept and just the gravity changes.
    if (body->VM > 0) SetVerticalSpeed(kPlungeRise);
    SetGravity(kAirGravity);
}

void 迪卢克::UpdateJumpAttack() {
    Controlable* body = Body();
    if (airComboStep < 0) {
        UpdatePlunge();
        return;
    }
    // The skill may cut into the air combo, but not into a plunge, which has already returned
    // above.
    if (!body->OnGround && TryUseSkill()) return;
    UpdateAirCombo();
}

void 迪卢克::UpdateAirCombo() {
    Controlable* body = Body();
    const int last = static_cast<int>(AirComboAnimations.size()) - 1;
    // The speed test matters as well as the ground flag: a hero still moving upward has not landed
    // yet. Touching down in the last step leads to the plunge landing, in an earlier one to idle.
    if (body->OnGround && Velocity().y <= 0) {
        if (airComboStep >= last)
            EnterPlungeLanding();
        else
            ReturnToIdle();
        return;
    }
    // A press is needed just to get from step 0 to step 1. Step 1 runs on into step 2 when its
    // clip ends, and step 2 holds until the ground is reached.
    if (airComboStep == 0 && body->VM > -0.01f && body->IsAttacking()) airComboBuffered = true;
    Walk();
    if (!ClipEnded(AirComboAnimations[static_cast<size_t>(airComboStep)].c_str()) || airComboStep >= last) return;
    if (airComboStep == 0 && !airComboBuffered) {
        ReturnToIdle();
        return;
    }
    // Both are per step: clearing the lift flag lets a hit in the new step raise the hero again.
    airComboBuffered = airComboHitLifted = false;
    DisarmAttack();
    body->attacking = true;
    ++airComboStep;
    ++tally.airComboSteps;
    PlayState(AirComboAnimations[static_cast<size_t>(airComboStep)].c_str(), true);
}

void 迪卢克::UpdatePlunge() {
    Controlable* body = Body();
    // trigger is set by EnterPlungeLanding, so it separates the landing from the fall. Without
    // this return the grounded test below would restart the landing clip each frame.
    if (trigger) {
        if (InState(kPlungeLanding)) HandleAttack(1);
        return;
    }
    if (body->OnGround && Velocity().y <= 0) {
        EnterPlungeLanding();
        return;
    }
    Walk();
}

// Shared end of the plunge and of the last air step. Resetting airComboStep to -1 sends the
// following updates to UpdatePlunge, where trigger keeps them in the landing branch.
void 迪卢克::EnterPlungeLanding() {
    EndAirSkillPlungeProtection();
    airComboBuffered = airComboHitLifted = false;
    airComboStep = -1;
    trigger = true;
    timer = 0;
    DisarmAttack();
    // Arms one ember release for this landing; the blades come later, when ReleaseEmberBlades is
    // called.
    emberReleasePending = emberCharges > 0;
    PlayState(kPlungeLanding, true);
    PlaySelfSound(sky::Random::RangeInclusive(1, 7));
}

// Does nothing on a second call, so the landing and the state's exit can both call it.
void 迪卢克::EndAirSkillPlungeProtection() {
    if (!airSkillPlungeInvincible) return;
    airSkillPlungeInvincible = false;
    if (Controlable* body = Body()) body->isInvincible = false;
}

void 迪卢克::ExitJumpAttack() {
    Controlable* body = Body();
    // Repeated here because a plunge can be left before it lands, and the invincibility must not
    // outlive the move.
    EndAirSkillPlungeProtection();
    airComboStep = -1;
    airComboBuffered = airComboHitLifted = false;
    DisarmAttack();
    body->attacking = false;
    SetGravity(kGravityScale);
    ResetAttackCombo();
    ClearFourthHitFlags();
}

// --- perfect dodge ---

bool 迪卢克::CheckDashWork() {
    // The base decides whether the dodge was perfect. Its answer overwrites the pending flag, so a
    // plain dash also cancels a counter still open from an earlier one.
    const bool perfect = 角色基础代码::CheckDashWork();
    dodgeAttackBuffered = false;
    dodgeCounterPending = perfect;
    dodgeCounterRemaining = 0;
    if (perfect) ChangeEnergy(kCounterEnergy);
    return perfect;
}

void 迪卢克::UpdateDashState() {
    if (CheckJumping()) return;
    Controlable* body = Body();
    // A press during a perfect dodge is remembered, not acted on; the counter starts once the dash
    // has run its time.
    if (dodgeCounterPending && body->IsAttacking()) dodgeAttackBuffered = true;
    // Unscaled time keeps the dash at its set length even when the game clock is slowed.
    if (!DodgeSettings::Advance(dashElapsed, sky::Time::UnscaledDeltaTime(), DodgeSettings::Duration)) return;
    if (dodgeCounterPending && CanUpdateCombatUI() && body->health > 0 && PlayerKeyBindings::GameplayInputAllowed()) {
        // Opens the window for a dodge that ended without a press. With a buffered press
        // StartCounter sets it back to zero straight away.
        dodgeCounterRemaining = counterFinisherWindow;
        if (dodgeAttackBuffered) {
            StartDodgeCounter();
            return;
        }
    }
    if (!body->OnGround)
        ChangeState(State::Fall);
    else if (body->HM2 == 0 || !body->isControlable)
        ReturnToIdle();
    else
        ChangeState(State::Walk);
}

void 迪卢克::StartDodgeCounter() { StartCounter(true); }

// The flags have to be written before ChangeState, because EnterCounter reads them to choose the
// opening. A parry counts as landed from the start; a dodge begins with a leap.
void 迪卢克::StartCounter(bool dodge) {
    dodgeCounterRemaining = 0;
    dodgeAttackBuffered = false;
    dodgeCounterAttack = dodge;
    counterLanded = !dodge;
    ChangeState(State::CounterAttack);
}

// --- the counters ---

void 迪卢克::EnterCounter() {
    Controlable* body = Body();
    ResetAttackCombo();
    // Saved before the next line can change it.
    counterCanParry = body->canParry;
    if (dodgeCounterAttack) body->canParry = false;
    // A dodge counter enters with the press already counted, so its finisher follows the opening
    // by itself. A parry counter waits for a press of its own.
    counterAttackBuffered = dodgeCounterAttack;
    counterFinishing = counterOpeningFinished = false;
    body->WalkForce = 0;
    body->turnaroundable = true;
    body->isInvincible = true;
    if (counterLanded) {
        EnterParryCounter();
        ++tally.parryCounters;
    } else {
        EnterDodgeCounter();
        ++tally.dodgeCounters;
    }
}

void 迪卢克::EnterDodgeCounter() {
    Controlable* body = Body();
    DisarmAttack();
    body->OnGround = false;
    body->attacking = body->jumping = true;
    body->jumpable = false;
    body->SticktoClosestTarget(kStickSpeed);
    float lateral = 0;
    if (const sky::SceneObject* target = body->CurrentTarget.Get()) {
        const float dx = target->transform()->position().x - transform()->position().x;
        // Within 0.05 units sideways the hero keeps the current facing and leaps straight up,
        // which avoids flipping over a target directly above or below.
        if (std::fabs(dx) > kFacingDeadZone) {
            body->FacetoDirection(dx);
            // With the defaults, a target 2 units to the right gives a speed of 6, and one 4 units
            // away gives 12, cut to 8. The sign follows the side the target is on.
            lateral = std::clamp(kLateralPerUnit * dx, -counterJumpLateralSpeed, counterJumpLateralSpeed);
        }
    }
    SetVelocity({lateral, counterJumpSpeed});
    SetGravity(kAirGravity);
    PlayState(kPlunge, true);
}

void 迪卢克::EnterParryCounter() {
    Controlable* body = Body();
    DisarmAttack();
    body->attacking = false;
    body->Running = false;
    PlayState(kParry, true);
    Cameramain* camera = Cameramain::instance.Get();
    if (camera && !camera->Flist.empty()) camera->SetSize(camera->Flist[0] / kParryCameraDivisor);
    // CameraEffect reads the strength from the body, so the parry's value is swapped in for this
    // one call and the body's own value is put back.
    const float previous = body->cameraeffect;
    body->cameraeffect = kParryCameraEffect;
    body->CameraEffect();
    body->cameraeffect = previous;
}

void 迪卢克::UpdateCounter() {
    Controlable* body = Body();
    timer += sky::Time::DeltaTime();
    // A counter can't go on once the hero is off the field, dead or out of control; ReturnToIdle
    // ends it.
    if (!IsFieldHero() || body->health <= 0 || !body->isControlable) {
        ReturnToIdle();
        return;
    }
    if (CheckDash()) return;
    // A dodge counter stays invincible throughout, a parry counter just until its opening has
    // finished. It is written each frame, so a value set elsewhere during the counter doesn't
    // last.
    body->isInvincible = dodgeCounterAttack || !counterOpeningFinished;
    if (counterFinishing) {
        // A hit by the parry's finisher may go into the same follow-up jump as the fourth ground
        // hit. The dodge finisher doesn't arm that hit, so it is left out.
        if (!dodgeCounterAttack && TryFourthAttackJump()) return;
        if (ClipEnded(CounterFinisherAnimation())) ReturnToIdle();
        return;
    }
    if (body->IsAttacking()) counterAttackBuffered = true;
    // The opening plays out first: a press during it waits for its end, and
    // the window for the finisher counts from there (a standing counter that
    // went on to its waiting pose at once would cut "P" off in its first frame).
    if (!counterOpeningFinished) {
        if (CheckJumping()) return;
        if (!ClipEnded(counterLanded ? kParry : kPlunge)) {
            if (!counterLanded) Walk();
            return;
        }
        counterOpeningFinished = true;
        // The value set earlier this frame still counted the opening as running, so it is brought
        // up to date here.
        body->isInvincible = dodgeCounterAttack;
        timer = 0;
    }
    if (counterAttackBuffered) {
        StartCounterFinisher();
        return;
    }
    if (!counterLanded) {
        Walk();
        if (!body->OnGround || Velocity().y > 0) return;
        counterLanded = true;
        timer = 0;
        DisarmAttack();
        body->attacking = body->jumping = false;
        body->jumpable = true;
        SetVelocity({0, Velocity().y});
        PlayState(kIdle, true);
        return;
    }
    UpdateCounterWaiting();
}

void 迪卢克::StartCounterFinisher() {
    Controlable* body = Body();
    counterAttackBuffered = false;
    counterLanded = counterFinishing = true;
    timer = 0;
    DisarmAttack();
    body->attacking = true;
    if (dodgeCounterAttack && !body->OnGround) {
        body->jumping = true;
        body->jumpable = false;
        // From the air the finisher drives down at the speed the leap went up, with half of the
        // body's combined sideways forces.
        SetVelocity({(body->Force + body->WalkForce + body->StickForce.x) * 0.5f, -counterJumpSpeed});
        SetGravity(kAirGravity);
    }
    // Arms the fourth-hit follow-up, meaning the effect and the jump, for the parry finisher
    // alone.
    fourthAttackActive = !dodgeCounterAttack;
    fourthAttackEffectPlayed = false;
    emberReleasePending = emberCharges > 0;
    PlayState(CounterFinisherAnimation(), true);
}

void 迪卢克::UpdateCounterWaiting() {
    if (TryUseSkill() || CheckJumping()) return;
    Controlable* body = Body();
    Walk();
    // The state stays CounterAttack while the hero walks about, so the idle, walk or run clip has
    // to be picked by hand.
    const char* wanted = std::fabs(body->HM2) > kInputDeadZone && body->walkable ? (body->Running ? kRun : kWalk) : kIdle;
    // Played just when the wanted clip changes; restarting it each frame would freeze it on its
    // first pose.
    if (!InState(wanted)) PlayState(wanted, true);
    // With the default window, 0.8 seconds without a press give up the finisher.
    if (timer >= counterFinisherWindow) ReturnToIdle();
}

void 迪卢克::ExitCounter() {
    Controlable* body = Body();
    ClearFourthHitFlags();
    DisarmAttack();
    body->attacking = false;
    body->turnaroundable = true;
    body->moveforword(0);
    body->isInvincible = false;
    body->canParry = counterCanParry;
    // Cleared on the way out because ParryAttack and CounterFinisherAnimation choose by it.
    dodgeCounterAttack = false;
    // A counter can be left in mid-air, so the jump flags follow the ground flag instead of
    // assuming a landing.
    body->jumpable = body->OnGround;
    body->jumping = !body->OnGround;
    counterFinishing = counterOpeningFinished = counterAttackBuffered = false;
    body->Running = false;
    SetGravity(kGravityScale);
}

// --- parry ---

void 迪卢克::FaceAttacker(const Attackdata& data) {
    Controlable* body = Body();
    const Mainbehavier* source = data.Source.Get();
    if (!body || !source) return;
    // A source at exactly the same x makes the hero face right.
    body->FacetoDirection(source->transform()->position().x < transform()->position().x ? -1.0f : 1.0f);
}

// The kit answers a parry itself: the held slash parries without stopping,
// anything else turns into the parry counter.
void 迪卢克::ParryAttack(const Attackdata& data) {
    Controlable* body = Body();
    // Tested before anything is paid or turned: during a dodge counter a parry gives no energy and
    // doesn't start the counter over.
    if (currentState == State::CounterAttack && dodgeCounterAttack) return;
    if (!body || !CanUpdateCombatUI() || body->health <= 0) return;
    FaceAttacker(data);
    if (currentState != State::SpecialAttack) {
        ChangeEnergy(kCounterEnergy);
        StartCounter(false);
        return;
    }
    // Reached just from the held slash, which goes on undisturbed and answers with a sound and an
    // effect.
    PlaySelfSound(0);
    FXManager* spawner = FXManager::instance.Get();
    sky::SceneObject* effect = parryEffectPrefab.Get();
    FX* fx = effect ? effect->GetComponent<FX>() : nullptr;
    if (!spawner || !fx) return;
    const Mainbehavier* source = data.Source.Get();
    // Without a source the effect plays on the hero instead.
    spawner->PlayFX(fx, source ? source->transform()->position() : transform()->position());
}
