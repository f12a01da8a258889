// duz: creation and destruction, the frame and physics steps with the attack
// hold, the filtered state change and leaving the field.
#include "game/heroes/duz/duz.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/anim/sprite_library.h"
#include "engine/cameras/camera_components.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/ui/selectable.h"
#include "game/heroes/duz/character_afterimage_pool.h"
#include "game/render/cameramain.h"
#include "game/team/character_action_exit.h"
#include "game/team/controlable.h"
#include "game/team/player_key_bindings.h"

namespace {
using Action = PlayerKeyBindings::Action;
}  // namespace

// Registers the kit's methods under names. Two entries state the name themselves because it
// differs from the function behind it: "Blade" runs BladeEvent, and "MoveToTransformEndTarget"
// runs StartMoveToTransformEndTarget.
SKY_DEFINE_METHODS(duz, 角色基础代码, SKY_METHOD(duz, PlayFx), SKY_METHOD(duz, SummonSwordFlow),
                   SKY_METHOD(duz, PlaySound2), SKY_METHOD(duz, Skill1), SKY_METHOD(duz, Skill3),
                   SKY_METHOD(duz, ShootBlade), SKY_METHOD(duz, SpawnSwordAboveTarget),
                   SKY_METHOD(duz, StartSpawningUpSwords), SKY_METHOD(duz, StopSpawningUpSwords),
                   SKY_METHOD(duz, IncreaseTransformCounter), SKY_METHOD(duz, ResetAlternativeSkillTracking),
                   SKY_METHOD(duz, ResetNormalSkillDodgeTracking), SKY_METHOD(duz, BeginNormalSkillDodgeTracking),
                   SKY_METHOD(duz, BeginDropLanding), SKY_METHOD(duz, StateAnimTrigger), SKY_METHOD(duz, Skill2),
                   SKY_METHOD(duz, StartTransformBladeRain), SKY_METHOD(duz, SpawnUltTransformSwordRing),
                   SKY_METHOD(duz, ReleaseUltTransformSwords), SKY_METHOD(duz, StartTransformEndAfterimages),
                   SKY_METHOD(duz, SpreadTransformEndSwords), SKY_METHOD(duz, FollowTransformEndSwordsToUpperBody),
                   SKY_METHOD(duz, SpawnTransformEndBladeAtTarget),
                   ::sky::MakeMethod<duz>("MoveToTransformEndTarget", &duz::StartMoveToTransformEndTarget),
                   SKY_METHOD(duz, setResourceSliderUI), ::sky::MakeMethod<duz>("Blade", &duz::BladeEvent));

duz::duz() {
    // Takes gravity third so that most steps can leave out the flags, then reorders the values
    // into AttackData's layout, where the two air flags come before gravity. The braces fill the
    // fields by position, so a new field there must be matched here.
    auto step = [](const char* animation, int next, float gravity, bool enterAir = false, bool exitAir = false,
                   bool invincible = false, bool stick = false) {
        return AttackData{animation, next, enterAir, exitAir, gravity, invincible, stick};
    };
    // The second value is the index of the following step in the same list. The normal chain runs
    // 0, 1, 2, 3, 4 and back to 0, and its last step, the drop, has a gravity of 2.
    normal = {step(kAttack1, 1, 0), step(kAttack2, 2, 0), step(kAttack3, 3, 0), step(kLiftUp, 4, 0),
              step(kDrop, 0, 2)};
    transformGround = {step("叶瞬光a4", 1, 0), step(kParryCounter, 2, 0), step(kLiftUp, 0, 0, true, false, true)};
    // The first two air steps enter the air state and stick; the drop leaves the air, is
    // invincible and leads back to step 0.
    transformAir = {step("air 1", 1, 0, true, false, false, true), step("air 2", 2, 0, true, false, false, true),
                    step(kDrop, 0, 1, false, true, true)};
}

void duz::RemapRefs(sky::RefRemap& remap) {
    角色基础代码::RemapRefs(remap);
    remap(ResourcePrefab, ResourceSlider, Eposition, upperBody, fenShui3Effect, ultCameraTransposer, m_body,
          afterimagePool, transformEndTarget);
    for (auto& s : ultTransformSwords) remap(s);
    for (auto& s : transformEndDisplaySwords) remap(s);
}

Controlable* duz::Body() const { return maincode.Get(); }

void duz::CreationStep() {
    sky::SceneObject* hero = gameObject();
    spriteLibrary = hero->GetComponent<sky::SpriteLibrary>();
    animator = hero->GetComponent<sky::Animator>();
    maincode = hero->GetComponent<Controlable>();
    // References that are already set are kept; the child is looked up by name only when one is
    // missing.
    if (!Eposition) Eposition = transform()->Find(kSwordPathChild);
    if (!upperBody) upperBody = transform()->Find(kUpperBodyChild);
    Controlable* body = maincode.Get();
    if (!body) {
        sky::Log::Warning("duz: hero '" + hero->name() + "' has no Controlable body beside its kit", this);
    } else {
        m_body = body;
        body->OnParry.Connect(this, [this](const Attackdata& d) { ParryAttack(d); });
        body->OnGethit.Connect(this, [this](const Attackdata& d) { OnSkillHit(d); });
        // OnHit has two subscribers, this one and OnHit further down. Only this handle is stored,
        // because DestroyedStep disconnects it by hand.
        m_attackHitSubscription = body->OnHit.Connect(this, [this](const Attackdata& d) { OnAttackHit(d); });
        body->OnReset.Connect(this, [this] { onreset(); });
        body->OnHit.Connect(this, [this](const Attackdata& d) { OnHit(d); });
        body->Resource = Resource;
    }
    // The hero starts off the field, so PhysicsStep parks it until oncontrol is set.
    oncontrol = false;
    transformTimer = 0;
    ApplySkin(false);
}

// Only the first-hit payment is unsubscribed here; the engine drops the other
// connections of a destroyed subscriber itself.
void duz::DestroyedStep() {
    // Puts the camera back to its usual behaviour in case the hero is destroyed while a move still
    // controls the framing.
    if (Cameramain* camera = Cameramain::instance.Get()) {
        camera->autoRestoreSize = true;
        camera->focusPlayerOnly = false;
    }
    RestoreUltCameraFraming();
    // The body sits on the same object and may already be destroyed during the same teardown, so
    // an ordinary lookup could miss it and leave the subscription in place.
    if (Controlable* body = m_body.GetEvenIfDestroyed()) body->OnHit.Disconnect(m_attackHitSubscription);
    ClearUltTransformSwords();
    DeleteTransformEndSwords();
    DestroyFenShui3Effect();
}

// --- frame and physics steps ---

void duz::FrameStep() {
    Controlable* body = Body();
    const float dt = sky::Time::DeltaTime();
    // Losing control of the body counts as letting go of the button, since held needs both.
    const bool held = body && body->isControlable && PlayerKeyBindings::GetKey(Action::Attack);
    const bool pressed = held && !attackHeldLastFrame;
    const bool released = !held;
    const bool idleOrWalk = currentState == State::Idle || currentState == State::Walk;
    // Only a fresh press can begin a hold. A button already down when the counter fills must be
    // released and pressed again.
    if (pressed && CanBufferTransformHold()) {
        transformHoldPending = true;
        leftMouseHoldTime = 0;
    }
    if (!transformHoldPending) {
        角色基础代码::FrameStep();
    } else if (!CanBufferTransformHold()) {
        // If a condition fails during the hold, such as health reaching zero, the hold is dropped
        // without an attack and the frame runs normally.
        transformHoldPending = false;
        leftMouseHoldTime = 0;
        角色基础代码::FrameStep();
    } else {
        if (released) {
            transformHoldPending = false;
            leftMouseHoldTime = 0;
            if (idleOrWalk) ChangeState(State::Attack);  // a short press is an ordinary attack
        } else {
            // Time also builds up during other states. A hold begun in the middle of an attack can
            // pass the threshold there, and ChangeState then uses it when the attack gives way to
            // Idle, Walk or Fall.
            leftMouseHoldTime += dt;
            if (idleOrWalk) TryConsumeTransformHold();
        }
        // The state machine waits while the hold charges in Idle.
        if (!(transformHoldPending && currentState == State::Idle)) 角色基础代码::FrameStep();
    }
    if (released && !transformHoldPending) leftMouseHoldTime = 0;
    // Stored after the press test above, which compares it with this frame's value.
    attackHeldLastFrame = held;
    eKeyHoldTime = PlayerKeyBindings::GetKey(Action::Skill) ? eKeyHoldTime + dt : 0;
    if (isTransformed && !endingTransformation) TransformFrameStep();
    // The key that started the transformation is still down at first, so the flag stays set until
    // a frame finds it released.
    if (transformedByUlt && ultTransformAwaitingUltRelease && !PlayerKeyBindings::GetKey(Action::Ultimate))
        ultTransformAwaitingUltRelease = false;
    TallyResources();
}

void duz::PhysicsStep() {
    if (isClone) return;
    if (!oncontrol) {
        // A hero still finishing its action off the field stays where it is and is not parked yet.
        if (CharacterActionExit::IsFinishing(gameObject())) return;
        ParkAboveFieldHero();
        return;
    }
    sky::RigidBody2D* rb = gameObject()->GetComponent<sky::RigidBody2D>();
    if (!Body() || !rb || !rb->simulated()) return;
    TransformPhysicsStep(*rb);
}

void duz::TallyResources() {
    // These keep the highest values reached, so spending pips or stacks does not lower them.
    tally.pipsMax = std::max(tally.pipsMax, transformCounter);
    tally.guanzhiMax = std::max(tally.guanzhiMax, guanzhiStacks);
}

// --- the filtered state change ---

void duz::ChangeState(State newState) {
    // While the transformation is ending, only EndTransform and ULT get through, and not when
    // already current. Every other request is dropped, including those the base state machine
    // makes.
    if (endingTransformation) {
        if ((newState == State::EndTransform || newState == State::ULT) && newState != currentState)
            角色基础代码::ChangeState(newState);
        return;
    }
    // A skill cannot restart itself; it has to pass through another state first.
    if (newState == State::Skill && currentState == State::Skill) return;
    if (isClone) return;
    // A completed hold replaces the requested neutral state: instead of going to Idle, the hero
    // enters the transformation.
    if ((newState == State::Idle || newState == State::Walk || newState == State::Fall) && TryConsumeTransformHold())
        return;
    角色基础代码::ChangeState(newState);
}

// --- the attack hold ---

bool duz::CanBufferTransformHold() const {
    const Controlable* body = Body();
    // Tested when the press arrives, on each frame of the hold and again when it is used, so a
    // hold is valid only while the counter stays full and the hero remains alive, untransformed
    // and not charging.
    return !isClone && !isTransformed && !endingTransformation && body &&
           body->health > 0 && CanUpdateCombatUI() && PlayerKeyBindings::GameplayInputAllowed() &&
           transformCounter >= maxTransformCounter && !isCharging;
}

bool duz::TryConsumeTransformHold() {
    if (!transformHoldPending || leftMouseHoldTime < holdThreshold || !CanBufferTransformHold() ||
        !PlayerKeyBindings::GetKey(Action::Attack))
        return false;
    // Cleared before entering the transformation, so a state change made from inside it cannot use
    // the same hold again.
    transformHoldPending = false;
    leftMouseHoldTime = 0;
    EnterTransformState(false);
    return true;
}

bool duz::IsAbilityPressedThisFrame() const { return PlayerKeyBindings::GetKeyDown(Action::Skill); }

bool duz::IsAbilityHeld() const {
    const Controlable* body = Body();
    // Unlike the press test above, this also needs the body to be under control.
    return body && body->isControlable && PlayerKeyBindings::GetKey(Action::Skill);
}

// --- the field ---

void duz::setactivefalse() {
    // A hero still finishing its action is left fully in place: widget, simulation and body stay
    // as they are.
    if (CharacterActionExit::IsFinishing(gameObject())) return;
    if (!isClone)
        if (sky::SceneObject* widget = Resource.Get()) widget->SetActive(false);
    // The widget is hidden on every call, but the rest runs only on the change from on the field
    // to off it, so repeated calls do not disable the body again.
    if (!oncontrol) return;
    // From here on PhysicsStep takes its parking branch.
    oncontrol = false;
    SetSimulated(false);
    if (Controlable* body = Body()) {
        body->DisableEverything();
        body->setactivefalse();
    }
}
