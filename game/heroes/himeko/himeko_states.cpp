// 姬子启行: the state table (entries, updates, exits) with the frame preamble
// of the assist entry, the checks between states, the combo, the skill, the
// special attack and the hover of the mech.
#include <algorithm>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/combat/creature_buffs.h"
#include "game/heroes/himeko/himeko.h"
#include "game/team/controlable.h"
#include "game/team/gamemanager.h"

namespace {
constexpr float kChainPoint = 0.6f;
// The mech's special attack ends by this time, not by the end of its clip.
constexpr float kMechSpecialSeconds = 0.85f;
// How long the assist entry waits for the animator to show its clip before it gives up on it.
constexpr float kAssistEntryGrace = 0.25f;
// Time in Fall after which normal gravity is restored, unless the mech is hovering.
constexpr float kFallGravityDelay = 0.5f;
constexpr float kRunFactor = 1.5f;
}  // namespace

// --- animator and body helpers ---

void 姬子启行::PlayFromStart(const char* state) {
    if (sky::Animator* a = animator.Get()) a->Play(state, 0, 0);
}

void 姬子启行::PlayPlain(const char* state) {
    sky::Animator* a = animator.Get();
    if (a && !a->GetCurrentAnimatorStateInfo(0).IsName(state)) a->Play(state, 0);
}

bool 姬子启行::InAnimatorState(const char* state) const {
    const sky::Animator* a = animator.Get();
    return a && a->GetCurrentAnimatorStateInfo(0).IsName(state);
}

void 姬子启行::SetVelocity(sky::Vec2 v) {
    if (auto* rb = gameObject()->GetComponent<sky::RigidBody2D>()) rb->SetVelocity(v);
}

void 姬子启行::SetGravityScale(float scale) {
    if (auto* rb = gameObject()->GetComponent<sky::RigidBody2D>()) rb->SetGravityScale(scale);
}

// A target exactly above or below gives dx = 0 and leaves the facing as it is.
void 姬子启行::FaceTarget(const sky::SceneObject* target) {
    Controlable* body = Body();
    if (!body || !target) return;
    const float dx = target->transform()->position().x - transform()->position().x;
    if (dx != 0) body->FacetoDirection(dx);
}

float 姬子启行::Facing() const {
    const Controlable* body = Body();
    return body && body->direction < 0 ? -1.0f : 1.0f;
}

// --- checks ---

bool 姬子启行::CheckUlting() {
    Controlable* body = Body();
    if (!body || !body->IsULT() || ult_energy < MaxUltEnergy || transformed) return false;
    ChangeUltEnergy(-MaxUltEnergy);
    ChangeState(State::Transform);
    return true;
}

// The mech needs an enhancement point on top of the finished cooldown; EnterSkill takes both
// costs.
bool 姬子启行::CheckAbility() {
    Controlable* body = Body();
    const bool ready = skillCD <= 0 && (!transformed || enhancementPoints > 0);
    const bool held = body && body->IsAbility();
    if (ready && held) ChangeState(State::Skill);
    return ready && held;
}

// Priority is ultimate, skill, special attack, normal attack. Holding is tested before pressing,
// so a held button with a charge left becomes the special attack. The charges are enhancement
// points in the mech and assist charges otherwise.
bool 姬子启行::CheckAtacking() {
    if (CheckUlting() || CheckAbility()) return true;
    Controlable* body = Body();
    if (!body) return false;
    const int charges = transformed ? enhancementPoints : assistCharges;
    if (charges > 0 && body->IsHoldingAttack()) {
        ChangeState(State::SpecialAttack);
        return true;
    }
    if (!body->IsAttacking()) return false;
    ChangeState(State::Attack);  // in the air too: this kit never enters JumpAttack
    return true;
}

// Chooses Fall instead of Idle when the hero is off the ground.
void 姬子启行::ReturnToIdle() {
    Controlable* body = Body();
    if (body) body->weaponenchant = false;
    ChangeState(body && !body->OnGround ? State::Fall : State::Idle);
}

void 姬子启行::EnterULT() {
    mechComboIndex = 0;
    attackIndex = 0;
    comboTimer = 0;
}

// Goes to Idle even in the air; the Idle update then changes to Fall once the hero moves
// downwards.
void 姬子启行::OnAnimationEnd() { ChangeState(State::Idle); }

// --- entries ---

void 姬子启行::WhileEnterState(State state) {
    角色基础代码::WhileEnterState(state);
    Controlable* body = Body();
    if (!body) return;
    switch (state) {
    case State::Idle: EnterIdle(); break;
    case State::Walk: EnterWalk(); break;
    case State::Attack: EnterAttack(); break;
    case State::Skill: EnterSkill(); break;
    case State::Parry:
        // Drops a waiting or running assist entry, since UpdateFramePreamble would otherwise hold
        // off the update of Parry.
        enteringAssist = assistEntryPending = false;
        assistEntryWaitTime = 0;
        if (transformed)
            PlayPlain(kMechWalk);
        else
            PlayFromStart(kParry);
        break;
    case State::Jump: PlayPlain(transformed ? kMechJump : kJump); break;
    case State::Fall: PlayPlain(transformed ? kMechIdle : kJump); break;
    case State::Dash: EnterDash(); break;
    case State::Transform:
        // Lifted again in WhileExitState, so it also ends if the state is left early.
        body->isInvincible = true;
        EnableMechCamera();
        PlayFromStart(kTransform);
        break;
    case State::EndTransform: EnterEndSkill(); break;
    case State::SpecialAttack: EnterSpecialAttack(); break;
    default: break;
    }
}

void 姬子启行::EnterIdle() {
    // Running after a dash lasts until the hero next comes to rest here.
    dashRunActive = false;
    PlayPlain(transformed ? kMechIdle : kIdle);
    SetVelocity({0, 0});
    Body()->WalkForce = 0;
}

void 姬子启行::EnterWalk() {
    const Controlable* body = Body();
    if (transformed)
        PlayPlain(kMechWalk);
    else
        PlayPlain(body->CurrentTarget || dashRunActive ? kRun : kWalk);
}

void 姬子启行::EnterDash() {
    // Only a directional dash on foot leads into a run; a neutral dash or the mech does not.
    dashRunActive = !transformed && !neutralDash;
    if (neutralDash)
        PlayPlain(transformed ? kMechJump : kJump);
    else
        PlayPlain(transformed ? kMechWalk : kDash);
    attackIndex = 0;
    comboTimer = 0;
}

void 姬子启行::EnterAttack() {
    Controlable* body = Body();
    if (!transformed) {
        comboTimer = comboResetTime;
        PlayFromStart(("Attack" + std::to_string(attackIndex + 1)).c_str());
        // Alternates between two clips: index 0 plays Attack1 and becomes 1, index 1 plays Attack2
        // and goes back to 0.
        attackIndex = attackIndex + 1 > 1 ? 0 : attackIndex + 1;
        return;
    }
    // Decided once on entry from being airborne with jump held; the update and the branch below
    // rely on it.
    aerialMechAttack = !body->OnGround && body->IsPressingJumping();
    body->walkable = false;
    // Turns to the target before turning is locked for the swing. WhileExitState unlocks turning
    // and walking and restores gravity.
    FaceTarget(body->FindClosestTarget());
    body->turnaroundable = false;
    SetGravityScale(0);
    SetVelocity({0, 0});
    if (aerialMechAttack) {
        PlayFromStart(kMechAerial);
        // The aerial attack leaves here, so it adds neither to the melee count nor to the
        // enhancement points.
        return;
    }
    // A cut of length zero: the next melee clip from its start.
    PlayFromStart((std::string(kMechMelee) + std::to_string(mechComboIndex + 1)).c_str());
    ++mechAttackCount;
    ++tally.mechMelee;
    // Cycles through three melee clips: index 2 plays clip 3 and wraps to 0.
    mechComboIndex = (mechComboIndex + 1) % 3;
    enhancementPoints = std::min(enhancementPoints + 1, MaxEnhancementPoints);
}

void 姬子启行::EnterSkill() {
    Controlable* body = Body();
    mechComboIndex = 0;
    body->isInvincible = !transformed;
    // The mech pays one point for the skill. On foot or in the mech the skill grants two assist
    // charges, held at the maximum, and starts the cooldown on entry, so cutting it short gives
    // nothing back.
    if (transformed) enhancementPoints = std::max(enhancementPoints - 1, 0);
    skillCD = SkillCooldown;
    assistCharges = std::min(assistCharges + 2, MaxAssistCharges);
    body->Buffs().Apply(this, kAttackBuff, CreatureBuffStat::AttackFlat, DamageBuffAmount, DamageBuffDuration);
    PlayFromStart(transformed ? kMechSkill : kSkill);
}

void 姬子启行::EnterSpecialAttack() {
    Controlable* body = Body();
    body->turnaroundable = false;
    body->currentElement = Mainbehavier::Element::火;
    body->isInvincible = !transformed;
    mechComboIndex = 0;
    if (!transformed) {
        PlayFromStart(kDroneStrike);
        // With no charge left the state is left at once and no drones are sent.
        if (assistCharges <= 0) {
            ReturnToIdle();
            return;
        }
        --assistCharges;
        HimikoSendDrawn();
    } else {
        SetGravityScale(0);
        SetVelocity({0, 0});
        // Copied before the reset, because the missile routine is started from the old number.
        const int points = enhancementPoints;
        enhancementPoints = 0;
        PlayFromStart(kMechMissiles);
        body->FindClosestTarget();
        // The first point brings nothing extra and each further one adds 3: 4 points pass 9, a
        // single point passes 0.
        StartRoutine(FireEnhancementMissiles(std::max(points - 1, 0) * 3));
    }
    attackIndex = 0;
    comboTimer = 0;
}

// --- exits ---

void 姬子启行::WhileExitState(State state) {
    角色基础代码::WhileExitState(state);
    Controlable* body = Body();
    if (!body) return;
    ResetGravity();
    body->currentElement = Mainbehavier::Element::无;
    body->turnaroundable = true;
    switch (state) {
    case State::Attack:
        aerialMechAttack = false;
        // Turning was unlocked above, so the hero can face the current target before the next
        // state starts.
        FaceTarget(body->CurrentTarget.Get());
        body->walkable = true;
        break;
    case State::Transform: body->isInvincible = false; break;
    case State::EndTransform:
        // Done on exit, so the rifts go off however the end skill finishes.
        ExplodeEndSkillRifts();
        body->isInvincible = false;
        ResetGravity();
        break;
    case State::SpecialAttack:
        body->turnaroundable = true;
        body->isInvincible = false;
        ResetGravity();
        break;
    default: break;
    }
}

// --- updates ---

// The assist entry runs before any state's own update and holds it off.
bool 姬子启行::UpdateFramePreamble() {
    UpdateComboTimer();
    if (assistEntryPending) {
        assistEntryPending = false;
        assistEntryWaitTime = 0;
        PlayFromStart(kAssistEntry);
        return true;
    }
    if (!enteringAssist) return false;
    assistEntryWaitTime += sky::Time::DeltaTime();
    const sky::Animator* a = animator.Get();
    const bool inEntry = InAnimatorState(kAssistEntry);
    const bool clipDone = inEntry && a->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1 && !a->IsInTransition(0);
    // Ends when the clip has played through with no transition running, or when the animator is
    // not in the clip after 0.25 s. The delay covers the frames before the animator reports the
    // new clip, and the second case keeps a missing clip from blocking the hero for good.
    if (clipDone || (!inEntry && assistEntryWaitTime >= kAssistEntryGrace)) FinishAssistEntry();
    return true;
}

void 姬子启行::WhileUpdate(State state) {
    timer += sky::Time::DeltaTime();
    if (UpdateFramePreamble()) return;
    Controlable* body = Body();
    if (!body) return;
    switch (state) {
    case State::Idle: {
        gamemanager* gm = gamemanager::instance.Get();
        // A hero that is no longer the player's current one is put away as soon as it is idle,
        // before any input is read.
        if (gm && gm->player && gm->player.Get() != gameObject()) {
            setactivefalse();
            return;
        }
        if (CheckDash() || CheckJumping() || CheckAtacking()) return;
        auto* rb = gameObject()->GetComponent<sky::RigidBody2D>();
        if (!body->OnGround && !body->parkedOffField && rb && rb->velocity().y < 0) ChangeState(State::Fall);
        if (body->HM2 != 0 && body->isControlable) ChangeState(State::Walk);
        break;
    }
    case State::Walk: UpdateWalkState(); break;
    case State::Attack: UpdateAttackState(); break;
    case State::Skill:
        // Only a dash or the ultimate is tested here; attacks go through HandleAttack with 1,
        // where the normal attack passes 0.6.
        if (CheckDash() || CheckUlting()) return;
        HandleAttack(1);
        break;
    case State::Parry: UpdateParry(); break;
    case State::Jump:
    case State::Fall: UpdateJumpOrFall(state); break;
    case State::Dash: UpdateDash(); break;
    case State::Transform: UpdateTransform(); break;
    case State::EndTransform: UpdateEndSkill(); break;
    case State::SpecialAttack: UpdateSpecialAttack(); break;
    default: break;
    }
}

void 姬子启行::UpdateWalkState() {
    if (CheckDash() || CheckJumping() || CheckAtacking()) return;
    Controlable* body = Body();
    // Evaluated in each frame because the target can appear or vanish during the walk, and clip
    // and speed must change with it.
    const bool running = body->CurrentTarget || dashRunActive;
    if (!transformed) PlayPlain(running ? kRun : kWalk);
    if (body->HM2 == 0 || !body->isControlable) {
        body->WalkForce = 0;
        ReturnToIdle();
        return;
    }
    // Running with HM2 = 1 and speed 4 gives 1.5 * 1 * 4 = 6; walking gives 4.
    body->WalkForce = (running ? kRunFactor : 1.0f) * body->HM2 * body->speed;
    body->FacetoDirection(body->HM2);
}

void 姬子启行::UpdateAttackState() {
    // The mech has used up its melee attacks. From the chain point on it ends the transformation,
    // or first spends its remaining points in a special attack, with the flag telling
    // UpdateSpecialAttack to end the transformation afterwards.
    if (transformed && !aerialMechAttack && mechAttackCount >= MaxMechAttacks) {
        Walk();
        if (!AnimaEnd(kChainPoint)) return;
        if (enhancementPoints <= 0) {
            ChangeState(State::EndTransform);
        } else {
            finishAfterEnhancedAttack = true;
            ChangeState(State::SpecialAttack);
        }
        return;
    }
    // HandleAttack may change the state; Walk then must not act on the new one, hence the
    // comparison.
    const State before = currentState;
    HandleAttack(kChainPoint);
    if (transformed && currentState == before) Walk();
}

void 姬子启行::UpdateSpecialAttack() {
    Controlable* body = Body();
    FaceTarget(body->CurrentTarget.Get());
    if (CheckUlting() || CheckAbility()) return;
    bool done = false;
    if (transformed) {
        Walk();
        done = timer >= kMechSpecialSeconds;
    } else {
        done = AnimaEnd(1);
    }
    if (!done) return;
    if (finishAfterEnhancedAttack) {
        // Cleared before the change, so a later special attack does not end a transformation by
        // mistake.
        finishAfterEnhancedAttack = false;
        ChangeState(State::EndTransform);
    } else {
        ReturnToIdle();
    }
}

void 姬子启行::UpdateJumpOrFall(State state) {
    if (state == State::Jump)
        UpdateJump();
    else
        UpdateFall();
    // The jump or fall update may have left the state, and its gravity is then no longer this
    // function's concern.
    if (currentState != state) return;
    const Controlable* body = Body();
    // Hovering wins over both restores below. In Jump, letting go gives the mech its gravity back
    // at once; in Fall it returns only after 0.5 s.
    if (transformed && body->IsPressingJumping()) {
        Hover();
    } else if (state == State::Jump) {
        if (transformed) ResetGravity();
    } else if (timer >= kFallGravityDelay) {
        ResetGravity();
    }
}

// The mech hangs in the air while jump is held: a fall is stopped, a rise is left alone.
void 姬子启行::Hover() {
    auto* rb = gameObject()->GetComponent<sky::RigidBody2D>();
    if (!rb || rb->velocity().y > 0) return;
    // Stays at zero until ResetGravity is called, by UpdateJumpOrFall or on leaving the state.
    rb->SetGravityScale(0);
    rb->SetVelocityY(0);
}
