// 白厄: creation and destruction, the body hooks, the frame and physics steps,
// the state table with the state change, the input checks and the switch-out
// answers.
#include "game/heroes/phainon/phainon.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/combat/projectiles/moving_projectile.h"
#include "game/team/character_action_exit.h"
#include "game/team/controlable.h"
#include "game/team/gamemanager.h"
#include "game/team/shared_dodge_charges.h"

SKY_DEFINE_METHODS(白厄, sky::Behaviour, SKY_METHOD(白厄, StartStabCounterAttack),
                   SKY_METHOD(白厄, SummonHugelMeteorite), SKY_METHOD(白厄, AddCameraSize),
                   SKY_METHOD(白厄, ChangeCameraSize), SKY_METHOD(白厄, PlaySound),
                   SKY_METHOD(白厄, PlaySelfEffect), SKY_METHOD(白厄, ApplySwitchParryCounterBoost),
                   SKY_METHOD(白厄, RestoreSwitchParryCounterBoost), SKY_METHOD(白厄, ClearAttackParryWindow))

const std::array<const char*, 9> 白厄::TransformationEffectPaths = {
    "Square", "Particle System", "Particle System (1)", "石块上升", "石块环绕",
    "金血",   "金血环绕",        "DarkParticle1",       "白厄吸收/Particle System Force Field"};

// A copy starts without the original's hooks and freeze records; its own
// creation step makes them again.
白厄::白厄(const 白厄& other)
    : sky::Behaviour(other), IPassiveEnergyRecovery(other), ICharacterActionState(other) {
    // Only references and tuning values are carried over; running state such as the timers, the
    // current state and the transformation is not.
    animator = other.animator;
    maincode = other.maincode;
    Resource = other.Resource;
    resourcePrefab = other.resourcePrefab;
    spriteLibrary = other.spriteLibrary;
    Normal = other.Normal;
    Transformation = other.Transformation;
    SoundEffects = other.SoundEffects;
    Effects = other.Effects;
    Meteorite = other.Meteorite;
    HugeMateorite = other.HugeMateorite;
    Resource1 = other.Resource1;
    Resource2 = other.Resource2;
    maxTransformedParryCharge = other.maxTransformedParryCharge;
    transformedAttackSpeedMultiplier = other.transformedAttackSpeedMultiplier;
    meteorDamageBonusPerDestruction = other.meteorDamageBonusPerDestruction;
    switchParryCounterDamageMultiplier = other.switchParryCounterDamageMultiplier;
    vulnerabilityBonus = other.vulnerabilityBonus;
    vulnerabilityDuration = other.vulnerabilityDuration;
    ultParryDamageMultiplier = other.ultParryDamageMultiplier;
}

void 白厄::RemapRefs(sky::RefRemap& remap) {
    sky::Behaviour::RemapRefs(remap);
    remap(animator, maincode, Resource, resourcePrefab, spriteLibrary, Meteorite, HugeMateorite);
    remap(Effects);
}

// --- lifecycle -------------------------------------------------------------------

void 白厄::CreationStep() {
    // The incoming value is set aside first, because from here on Resource stands for the widget
    // that is hidden below and handed to the body.
    resourcePrefab = Resource;
    EnsureResourceWidget();
    if (sky::SceneObject* widget = Resource.Get()) widget->SetActive(false);
    attacktype = 0;
    spriteLibrary = gameObject()->GetComponent<sky::SpriteLibrary>();
    animator = gameObject()->GetComponent<sky::Animator>();
    maincode = gameObject()->GetComponent<Controlable>();
    Controlable* body = Body();
    if (!body) {
        // Returning here leaves the hooks unconnected; FrameStep and ChangeState also return early
        // while there is no body.
        sky::Log::Warning("白厄: no hero body beside the kit; it stays idle", this);
        return;
    }
    body->OnParry.Connect(this, [this](const Attackdata& d) { ParryAttack(d); });
    body->OnHitTarget.Connect(this,
                              [this](const Attackdata& d, Mainbehavier* t) { HandleMeleeHitTarget(d, t); });
    body->OnProjectileHit.Connect(
        this, [this](BulletCode* b, Mainbehavier* t) { HandleProjectileHitTarget(b, t); });
    body->OnReset.Connect(this, [this] { onreset(); });
    body->ShouldConsumeParryCharge = [this] { return ShouldConsumeParryCharge(); };
    // The token is what DestroyedStep needs to take this modifier out again.
    m_damageModifierToken = body->OutgoingMeleeDamageModifier.Set([this](float d) { return ModifyOutgoingMeleeDamage(d); });
    m_hooked = true;
    body->Resource = Resource;
    Ember = body->HasUpgrade(6) ? 6 : 0;
    Add_Resource(0);
    transformed = false;
    SwitchCustume();
    currentState = State::Idle;
    oncontrol = false;
}

// Disabling does not go through ChangeState, so the current state's exit step does not run; what a
// transformation did to enemies, camera and effects is undone here directly.
void 白厄::DisabledStep() {
    RestoreEnemiesAfterTransformation();
    ReleaseTransformationCamera();
    ClearTransformationEffects();
}

void 白厄::DestroyedStep() {
    RestoreEnemiesAfterTransformation();
    ReleaseTransformationCamera();
    // The body sits on the same object and may already count as destroyed, in which case a plain
    // Get would read null and its hooks would keep pointing at this kit.
    Controlable* body = maincode.GetEvenIfDestroyed();
    if (!body || !m_hooked) return;
    body->OnParry.DisconnectOwner(this);
    body->OnHitTarget.DisconnectOwner(this);
    body->OnProjectileHit.DisconnectOwner(this);
    body->OnReset.DisconnectOwner(this);
    // CreationStep does not connect this one; removing by owner covers it whether or not it is
    // connected at the moment.
    body->OnGethit.DisconnectOwner(this);
    m_getHitToken = 0;
    body->ShouldConsumeParryCharge = nullptr;
    body->OutgoingMeleeDamageModifier.Remove(m_damageModifierToken);
    m_damageModifierToken = 0;
    m_hooked = false;
}

void 白厄::FrameStep() {
    if (!Body()) return;
    // While the switch parry window is open the rest of the frame is held back: the state step,
    // timer, ulttimer and dashtimer all stand still until the window expires.
    if (switchParryPending) {
        if (sky::Time::GameTime() < switchParryExpireTime) return;
        ClearSwitchParryWindow();
        switchParryCounterBoosted = false;
        ReturnToIdle();
        return;
    }
    timer += sky::Time::DeltaTime();
    (this->*StepsOf(currentState).frame)();
    // Comes after the state step, so it sees a state that step may just have entered. A
    // transformation whose time has run out lasts until the current attack is over.
    if (transformed && ulttimer <= 0 && currentState != State::Transform && !Body()->attacking) {
        if (currentState == State::EndTransform) return;
        RemoveParryChargeBuff();
        ChangeState(State::EndTransform);
        return;
    }
    if (transformed && ulttimer > 0) {
        ulttimer -= sky::Time::DeltaTime();
        setResourceUIforUlt();
    }
    if (dashtimer > 0) dashtimer -= sky::Time::DeltaTime();
}

void 白厄::PhysicsStep() {
    gamemanager* manager = gamemanager::instance.Get();
    sky::SceneObject* player = manager ? manager->player.Get() : nullptr;
    if (!player) return;
    // A benched hero is kept kParkHeight above the active player. oncontrol stays true until
    // setactivefalse goes through, so a hero still finishing an action on the field is not pulled
    // away.
    if (!oncontrol && player != gameObject()) {
        sky::Vec3 p = player->transform()->position();
        transform()->SetPosition({p.x, p.y + kParkHeight, p.z});
    }
    if (player == gameObject()) RefreshUltLabel();
}

// --- state table and change ---------------------------------------------------------

const 白厄::StateSteps& 白厄::StepsOf(State s) {
    // Indexed by the integer value of State, so the rows must keep the order of its enumerators,
    // from Idle to EndTransform. A state added without a row in the same place would run another
    // state's steps.
    static const StateSteps table[] = {
        {&白厄::EnterIdle, &白厄::FrameIdle, &白厄::Nothing},
        {&白厄::EnterWalk, &白厄::FrameWalk, &白厄::Nothing},
        {&白厄::EnterAttack, &白厄::FrameAttack, &白厄::ExitAttack},
        {&白厄::EnterSkill, &白厄::FrameSkill, &白厄::ExitSkill},
        {&白厄::EnterParry, &白厄::FrameParry, &白厄::ExitParry},
        {&白厄::EnterJump, &白厄::FrameJump, &白厄::ExitJump},
        {&白厄::EnterFall, &白厄::FrameFall, &白厄::ExitFall},
        {&白厄::EnterJumpAttack, &白厄::FrameJumpAttack, &白厄::ExitJumpAttack},
        {&白厄::EnterDash, &白厄::FrameDash, &白厄::ExitDash},
        {&白厄::EnterTransform, &白厄::FrameTransform, &白厄::ExitTransform},
        {&白厄::EnterEndTransform, &白厄::FrameEndTransform, &白厄::ExitEndTransform},
    };
    return table[static_cast<int>(s)];
}

// Runs the old state's exit and the new state's enter, even when both are the same state, which
// restarts it.
void 白厄::ChangeState(State next) {
    if (!Body()) return;
    // Only the step from Parry to Attack carries the pending counter and its boost along; any
    // other way out of the parry drops both.
    if (currentState == State::Parry && next != State::Attack) {
        stabCounterPending = false;
        switchParryCounterBoosted = false;
    }
    // Reset before the exit step, which therefore cannot read how long its state lasted.
    timer = 0;
    (this->*StepsOf(currentState).exit)();
    currentState = next;
    // Placed between exit and enter, so a speed set by the old state is dropped while the new
    // state can still choose its own.
    if (sky::Animator* a = animator.Get()) a->speed = 1;
    (this->*StepsOf(currentState).enter)();
}

// --- checks ------------------------------------------------------------------------------

bool 白厄::CheckUlting() {
    // The cost is the second operand, so Ember is touched only when the ultimate is requested, and
    // a refused payment leaves the state alone.
    if (!Body()->IsULT() || !Add_Resource(-kEmberToTransform)) return false;
    ChangeState(State::Transform);
    return true;
}

// Tries the ultimate first, then the ability, then the plain attack. An ability request without
// enough energy, say 29 of the 30 needed untransformed, falls through to the attack check.
bool 白厄::CheckAtacking() {
    Controlable* body = Body();
    if (CheckUlting()) return true;
    if (body->IsAbility()) {
        // Only the threshold is checked here; unlike the untransformed skill below, no energy is
        // taken at this point.
        if (transformed && body->energy >= 2) {
            ChangeState(State::Skill);
            return true;
        }
        if (!transformed && body->energy >= 30) {
            ChangeEnergy(-30);
            ChangeState(State::Skill);
            return true;
        }
    }
    if (!body->IsAttacking()) return false;
    ChangeState(body->jumping ? State::JumpAttack : State::Attack);
    return true;
}

bool 白厄::CheckDash() {
    Controlable* body = Body();
    // While transformed the dash input starts a parry instead, and no dodge charge is used.
    if (transformed) {
        if (!body->IsDashing() || currentState == State::Parry || currentState == State::Dash) return false;
        ChangeState(State::Parry);
        return true;
    }
    // TryConsume stands last because it spends a charge: it is reached only when nothing else
    // prevents the dash.
    if (body->Dashing || !body->IsDashing() || !SharedDodgeCharges::TryConsume(gameObject())) return false;
    ChangeState(State::Dash);
    return true;
}

bool 白厄::CheckJumping() {
    Controlable* body = Body();
    if (!body->jumpable || !body->OnGround || !body->IsJumping()) return false;
    ChangeState(State::Jump);
    return true;
}

void 白厄::ReturnToIdle() {
    // Once the transformation time is used up, every return to idle leads into EndTransform. The
    // inner check keeps that state from being restarted by its own return.
    if (transformed && ulttimer <= 0) {
        if (currentState != State::EndTransform) ChangeState(State::EndTransform);
        return;
    }
    ChangeState(Body()->OnGround ? State::Idle : State::Fall);
}

void 白厄::HandleAttack() {
    // A transition counts as the end too, so an attack whose clip is already blending into another
    // does not hang.
    if (!ClipEnded() && !InTransition()) return;
    Controlable* body = Body();
    body->StopAttacking();
    ReturnToIdle();
    body->setelement(0);
}

void 白厄::Walk() {
    Controlable* body = Body();
    if (body->HM2 != 0 && body->isControlable) {
        body->WalkForce = body->HM2 * body->speed;
        if (body->turnaroundable) body->FacetoDirection(body->HM2);
    } else {
        body->WalkForce = 0;
    }
}

// --- switching ---------------------------------------------------------------------------

void 白厄::StartSwitchParry() {
    Controlable* body = Body();
    if (!body) return;
    // From here FrameStep holds the current state until the window expires. The parry clip is
    // played directly, without ChangeState, so currentState keeps its old value.
    switchParryPending = true;
    switchParryExpireTime = sky::Time::GameTime() + SwitchParryWindowDuration;
    body->DisableEverything();
    body->isInvincible = false;
    // Written after DisableEverything, so these values are the ones that stand during the window.
    body->attacking = body->parrying = body->isParrying = true;
    SetVelocity({0, 0});
    Restart(transformed ? kGodParry : kParry);
}

void 白厄::ClearSwitchParryWindow() {
    switchParryPending = false;
    if (Controlable* body = Body()) {
        body->isParrying = body->attacking = body->parrying = false;
        body->EnableEverything();
    }
}

void 白厄::RecoverPassiveEnergy(float deltaTime, float recoveryMultiplier) {
    if (deltaTime <= 0 || transformed || !Body()) return;
    // 3 energy per second at multiplier 1, so the 30 for an untransformed skill take 10 seconds;
    // nothing is recovered while transformed.
    ChangeEnergy(3 * recoveryMultiplier * deltaTime);
}

bool 白厄::HasUnfinishedSwitchOutAction() const {
    switch (currentState) {
        case State::Attack:
        case State::Skill:
        case State::Parry:
        case State::JumpAttack:
        case State::Transform:
        case State::EndTransform:
            return true;
        // Idle, walking, jumping, falling and dashing do not hold up a switch.
        default:
            return false;
    }
}

void 白厄::FinishSwitchOutAction(bool) {
    Controlable* body = Body();
    if (!body) return;
    // Going through ChangeState lets the interrupted state's exit step run before the hero leaves.
    if (currentState != State::Idle) ChangeState(State::Idle);
    body->StopAttacking();
    // A hero who has become the current player again by now stays on the field.
    if (!IsCurrentPlayer()) setactivefalse();
}

void 白厄::setactivefalse() {
    // Does nothing while the exit action is still being finished, or when the hero has already
    // left. Clearing oncontrol below makes a repeated call harmless and lets PhysicsStep start
    // parking the hero.
    if (CharacterActionExit::IsFinishing(gameObject()) || !oncontrol) return;
    oncontrol = false;
    if (sky::RigidBody2D* rb = BodyRb()) rb->SetSimulated(false);
    if (Controlable* body = Body()) {
        body->DisableEverything();
        body->setactivefalse();
    }
}
