// 白厄: the ground states (idle, walk, the combo, the skill, the parry and the
// transformed guard) and the small helpers every state uses.
#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/heroes/phainon/phainon.h"
#include "game/team/controlable.h"
#include "game/team/gamemanager.h"
#include "game/team/player_input.h"

// --- helpers ---------------------------------------------------------------------

Controlable* 白厄::Body() const { return maincode.Get(); }

sky::RigidBody2D* 白厄::BodyRb() const {
    Controlable* body = Body();
    if (!body) return nullptr;
    if (sky::RigidBody2D* rb = body->rb.Get()) return rb;
    return body->gameObject()->GetComponent<sky::RigidBody2D>();
}

void 白厄::Play(const char* state) {
    if (sky::Animator* a = animator.Get(); a && a->HasController()) a->Play(state, 0);
}

void 白厄::Restart(const char* state) {
    if (sky::Animator* a = animator.Get(); a && a->HasController()) a->Play(state, 0, 0);
}

// Without an animator to wait for, an action ends at once rather than never.
bool 白厄::ClipEnded() const {
    sky::Animator* a = animator.Get();
    if (!a || !a->HasController()) return true;
    // normalizedTime counts clip lengths, so 0.5 is halfway and 1 is one full play. A transition
    // still in progress counts as not ended.
    return !a->IsInTransition(0) && a->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1;
}

bool 白厄::InTransition() const {
    sky::Animator* a = animator.Get();
    return a && a->HasController() && a->IsInTransition(0);
}

void 白厄::ClearAttackParryWindow() { ClearAttackFlags(); }

void 白厄::ClearAttackFlags() {
    if (Controlable* body = Body()) body->attacking = body->parrying = body->isParrying = false;
}

void 白厄::SetGravity(float scale) {
    if (sky::RigidBody2D* rb = BodyRb()) rb->SetGravityScale(scale);
}

// Reads transformed at the moment of the call: on leaving a finished transformation it sets 3.5,
// and on leaving its end, with the flag already cleared, 7.
void 白厄::ResetGravity() { SetGravity(transformed ? 3.5f : 7.0f); }

void 白厄::SetVelocity(sky::Vec2 v) {
    if (sky::RigidBody2D* rb = BodyRb()) rb->SetVelocity(v);
    if (Controlable* body = Body()) body->velocity = v;
}

float 白厄::VerticalSpeed() const {
    sky::RigidBody2D* rb = BodyRb();
    return rb ? rb->velocity().y : 0;
}

void 白厄::FaceInput() { Body()->FacetoDirection(Body()->HM2); }

void 白厄::FaceClosestFoe() {
    Controlable* body = Body();
    sky::SceneObject* foe = body->FindClosestTarget();
    if (!foe) return;
    float dx = foe->transform()->position().x - transform()->position().x;
    if (std::fabs(dx) > 0.01f) body->FacetoDirection(dx > 0 ? 1.0f : -1.0f);
}

bool 白厄::IsCurrentPlayer() const {
    gamemanager* manager = gamemanager::instance.Get();
    return manager && manager->player.Get() == gameObject();
}

// Not the opposite of IsCurrentPlayer: with no manager or no player both answer false, so a hero
// in such a scene stays active instead of leaving in EnterIdle.
bool 白厄::AnotherHeroHasTheField() const {
    gamemanager* manager = gamemanager::instance.Get();
    sky::SceneObject* player = manager ? manager->player.Get() : nullptr;
    return player && player != gameObject();
}

void 白厄::ApplyTransformedAttackSpeed() {
    if (!Body()->HasUpgrade(1)) return;
    if (sky::Animator* a = animator.Get()) a->speed = transformedAttackSpeedMultiplier;
}

void 白厄::RemoveParryChargeBuff() {
    if (charge > 0) Body()->Buffs().Remove(this, kParryChargeBuff, CreatureBuffStat::AttackFlat);
    charge = 0;
}

// --- idle and walk -------------------------------------------------------------------------

void 白厄::EnterIdle() {
    ClearAttackFlags();
    // A hero switched out in the middle of a move leaves the field here, once the move comes back
    // to idle.
    if (AnotherHeroHasTheField()) {
        setactivefalse();
        return;
    }
    Play(transformed ? kGodIdle : kIdle);
}

void 白厄::FrameIdle() {
    Controlable* body = Body();
    // A benched hero hangs unsimulated above the field; it must not start falling.
    if (AnotherHeroHasTheField()) {
        setactivefalse();
        return;
    }
    if (CheckDash() || CheckJumping() || CheckAtacking()) return;
    if (body->HM2 != 0 && body->isControlable) ChangeState(State::Walk);
    if (!body->OnGround) ChangeState(State::Fall);
}

void 白厄::EnterWalk() {
    ClearAttackFlags();
    Play(transformed ? kGodWalk : kWalk);
}

void 白厄::FrameWalk() {
    Controlable* body = Body();
    if (CheckDash() || CheckJumping() || CheckAtacking()) return;
    if (body->HM2 != 0 && body->isControlable) {
        body->WalkForce = body->HM2 * body->speed;
        body->FacetoDirection(body->HM2);
        return;
    }
    // Cleared before leaving, or the last force would outlive the walk.
    body->WalkForce = 0;
    ChangeState(State::Idle);
}

// --- the combo -------------------------------------------------------------------------------

void 白厄::EnterAttack() {
    Controlable* body = Body();
    FaceInput();
    body->turnaroundable = false;
    body->attacking = true;
    // An attack in the air is the smash in either form and skips the combo. Leaving attacktype at
    // 4 makes the normal form's next attack the first spin.
    if (body->jumping) {
        body->isInvincible = true;
        Restart(kSmash);
        attacktype = 4;
        return;
    }
    if (transformed)
        EnterTransformedAttack();
    else
        EnterNormalAttack();
}

// attacktype names the step to play now and is moved on at once, so the swings run 0, 1, 2 and
// back to 0. The gravity switched off here comes back in ExitAttack.
void 白厄::EnterTransformedAttack() {
    ApplyTransformedAttackSpeed();
    switch (attacktype) {
        case 0:
            Restart(kGodAttack2);
            SetGravity(0);
            attacktype = 1;
            break;
        case 1:
            Restart(kGodAttack3);
            SetGravity(0);
            attacktype = 2;
            break;
        case 2:
            if (Body()->HM2 == 0) FaceClosestFoe();
            Restart(kGodAttack);
            PushSize(7);
            // Tells ExitAttack that a camera size was pushed and has to be taken off again.
            trigger = true;
            ChangeEnergy(2);
            SetGravity(0);
            attacktype = 0;
            break;
        default:
            break;
    }
}

// Six steps, with attacktype moved on to the next as each begins: two swings, stab, smash, spin,
// second spin, then 0 again. EnterParry sets 2, so an attack after a normal parry is the stab.
void 白厄::EnterNormalAttack() {
    Controlable* body = Body();
    switch (attacktype) {
        case 0: Restart(kAttack2); attacktype = 1; break;
        case 1: Restart(kAttack3); attacktype = 2; break;
        case 2: Restart(kStab); attacktype = 3; break;
        case 3:
            if (body->HM2 == 0) FaceClosestFoe();
            attacktype = 4;
            body->isInvincible = true;
            Restart(kSmash);
            if (body->OnGround) body->moveupword(35);
            break;
        case 4:
            attacktype = 5;
            body->turnaroundable = true;
            SetGravity(0);
            Restart(kSpin);
            break;
        case 5:
            SetGravity(0);
            Restart(kSpin2);
            attacktype = 0;
            break;
        default:
            break;
    }
}

void 白厄::FrameAttack() {
    Controlable* body = Body();
    if (CheckUlting() || CheckDash() || CheckJumping()) return;
    if (body->turnaroundable) FaceInput();
    HandleAttack();
}

void 白厄::ExitAttack() {
    Controlable* body = Body();
    stabCounterPending = false;
    body->isInvincible = false;
    body->StopAttacking();
    ResetGravity();
    // Has to read trigger before it is cleared below; without a pushed size, removing the front
    // would take off an entry that belongs to something else.
    if (trigger) RemoveFrontSize();
    switchParryCounterBoosted = false;
    trigger = false;
}

// --- the skill -------------------------------------------------------------------------------

void 白厄::EnterSkill() {
    Controlable* body = Body();
    abilitycount = 0;
    body->turnaroundable = false;
    body->attacking = true;
    FaceInput();
    body->isInvincible = true;
    // The transformed skill gains no Ember and pushes no camera size, which is why ExitSkill
    // removes one just in the normal form.
    if (transformed) {
        Restart(kGodAbility);
        if (body->OnGround) body->moveupword(25);
        return;
    }
    Restart(kSkill);
    Add_Resource(2);
    PushSize(3);
}

void 白厄::FrameSkill() {
    if (CheckUlting()) return;
    if (transformed)
        FrameTransformedSkill();
    else
        HandleAttack();
}

// The meteor loop: hang in the air, rain meteors about every 0.3 s and pay one
// skill energy about every second; a second press of the skill fires the rain.
void 白厄::FrameTransformedSkill() {
    Controlable* body = Body();
    float dt = sky::Time::DeltaTime();
    // Lets the upward push of EnterSkill run out first, then holds the hero at the top of it.
    if (VerticalSpeed() < 0) SetGravity(0);
    if (trigger && abilitycount != 2) {
        // True on the first frame past a multiple of 0.3 s. With dt 0.02, timer 0.61 leaves 0.1,
        // below 0.2, and fires; timer 0.63 leaves 0.3 and does not. The one-second test below
        // works the same way.
        if (std::fabs(std::fmod(timer * 10, 3.0f)) < 10 * dt) {
            SummonMeteorite();
            SummonSmallMeteorite();
        }
        if (std::fabs(std::fmod(timer, 1.0f)) < dt) ChangeEnergy(-1);
        Walk();
    }
    // The press that started the skill must be let go (0 to 1) before a new press counts (1 to 2);
    // otherwise holding the button would fire the rain at once.
    if (abilitycount == 0 && !body->IsAbility()) abilitycount = 1;
    if (abilitycount == 1 && body->IsAbility()) {
        gamemanager* manager = gamemanager::instance.Get();
        if (manager)
            manager->StartRoutine(MateoriteRain(2));
        else
            StartRoutine(MateoriteRain(2));
        ChangeEnergy(-4);
        abilitycount = 2;
        Restart(kGodAbility3);
        return;
    }
    if (!ClipEnded()) return;
    // Below 2 s the loop goes on regardless of energy, and up to 8 s while some is left: at 5 s
    // with 0 energy the hero returns to idle. The first pass sets trigger, which starts the
    // meteors.
    if (abilitycount != 2 && (timer < 2 || (timer < 8 && body->energy > 0))) {
        Restart(kGodAbility2);
        trigger = true;
        return;
    }
    ReturnToIdle();
}

void 白厄::ExitSkill() {
    Controlable* body = Body();
    ResetGravity();
    body->turnaroundable = true;
    body->attacking = false;
    if (!transformed) RemoveFrontSize();
    body->isInvincible = false;
    trigger = false;
}

// --- the parry and the guard --------------------------------------------------------------

void 白厄::EnterParry() {
    Controlable* body = Body();
    if (transformed) {
        // Pushes a copy of the current front size, so FrameGuard can shrink that copy and
        // ExitParry can drop it with the original untouched.
        count = FrontSize();
        PushSize(count);
        // Drops an earlier connection first, or one hit would reach the handler twice.
        body->OnGethit.Disconnect(m_getHitToken);
        m_getHitToken = body->OnGethit.Connect(this, [this](const Attackdata& a) { onGetHitHandler(a); });
        body->turnaroundable = false;
        FaceInput();
        body->isInvincible = true;
        Restart(kGodParry);
        SetVelocity({0, 0});
        body->moveforword(0);
        return;
    }
    attacktype = 2;
    Add_Resource(1);
    // A front size of 5 zooms to 2. With an empty list FrontSize gives 0 and ZoomTo does nothing.
    ZoomTo(FrontSize() / 2.5f);
    PlaySound(0);
    body->cameraeffect = 20;
    body->CameraEffect();
    body->isInvincible = true;
    Restart(kParry);
}

void 白厄::FrameParry() {
    if (transformed) {
        FrameGuard();
        return;
    }
    Controlable* body = Body();
    // For the first 0.2 s the hero is invincible and the parry cannot be cancelled; after that the
    // ultimate, dash, jump or attack can cut it, and past 0.8 s it ends by itself.
    if (timer > 0.2f) {
        body->isInvincible = false;
        if (CheckUlting() || CheckDash() || CheckJumping() || CheckAtacking()) return;
    }
    if (timer > 0.8f) SettleAfterMove();
}

// Out of a finished move: fall in the air, walk with input and control, else idle.
void 白厄::SettleAfterMove() {
    Controlable* body = Body();
    if (!body->OnGround)
        ChangeState(State::Fall);
    else if (body->HM2 != 0 && body->isControlable)
        ChangeState(State::Walk);
    else
        ChangeState(State::Idle);
}

// The guard holds while Dash is held and the parry gauge can pay; let go after
// 0.3 s with a charge it counters, otherwise it steps forward out of it.
void 白厄::FrameGuard() {
    Controlable* body = Body();
    // The view closes in as charge grows, down to half: with count 6, charge 2 gives 5 and charge
    // 8 gives 3, since 2 would be below the half.
    SetFrontSize(std::max(count / 2, count - charge / 2));
    Walk();
    PlayerInput* input = PlayerInput::instance.Get();
    bool gauge = input && input->ParryTime >= Controlable::kParryGaugeNeeded;
    if (body->IsHoldingDashing() && gauge) return;
    if (timer > 0.3f && charge >= 1) {
        ChangeState(State::Dash);
        return;
    }
    ChangeState(State::Idle);
    body->moveforword(7);
}

void 白厄::ExitParry() {
    Controlable* body = Body();
    if (transformed) RemoveFrontSize();
    body->EnableEverything();
    body->isInvincible = false;
    ResetGravity();
    body->OnGethit.Disconnect(m_getHitToken);
    m_getHitToken = 0;
    trigger = false;
}
