// 桑多涅: the off-field support (begin, hold, tick, end), the eternal winding
// cycle of the top upgrade, and the squadron's clip events and the skill's
// drone routine on the shared drone squadron.
#include <limits>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/combat/mainbehavier.h"
#include "game/heroes/sandrone/sandrone.h"
#include "game/team/character_action_exit.h"
#include "game/team/controlable.h"
#include "game/team/gamemanager.h"
#include "game/team/gameplay_panel_input_lock.h"

namespace {
constexpr float kSkillDroneWait = 0.5f;
}  // namespace

// --- off-field support ---

void 桑多涅::BeginOffFieldSupport() {
    Controlable* body = Body();
    sky::RigidBody2D* rb = Rigid();
    if (!body || !rb) return;
    offFieldSupport = true;
    supportOverheatCount = 0;
    offFieldPosition = transform()->position();
    savedSupportConstraints = rb->constraints();
    if (sky::Animator* a = animator.Get()) {
        // A switch-out finishing already made her always animate; its saved mode
        // is hers, whichever of the two ends first.
        const auto* exit = gameObject()->GetComponent<CharacterActionExit>();
        savedSupportCulling = exit && exit->finishing ? exit->savedCulling : a->cullingMode;
        savedSupportAnimationSpeed = a->speed;
        a->cullingMode = sky::AnimatorCullingMode::AlwaysAnimate;
    }
    oncontrol = true;
    body->isControlable = false;
    body->isInvincible = false;
    body->parkedOffField = false;
    if (!rb->simulated()) rb->SetSimulated(true);
    rb->SetConstraints(sky::BodyConstraints::kFreezeAll);
    StopSupportMotion();
    body->StopAttacking();
    body->attacking = false;
    ChangeState(State::Idle);
}

void 桑多涅::StopSupportMotion() {
    Controlable* body = Body();
    sky::RigidBody2D* rb = Rigid();
    if (!body || !rb) return;
    body->WalkForce = 0;
    body->moveforword(0);
    body->moveupword(0);
    rb->SetVelocity({0, 0});
    rb->SetAngularVelocity(0);
    rb->SetPosition({offFieldPosition.x, offFieldPosition.y});
    transform()->SetPosition(offFieldPosition);
}

void 桑多涅::TickOffFieldSupport() {
    Controlable* body = Body();
    StopSupportMotion();
    if (!body || body->HasFallen() || overheat) {
        EndOffFieldSupport(true);
        return;
    }
    tally.offFieldSeconds += sky::Time::DeltaTime();
    sky::Animator* a = animator.Get();
    if (gamemanager::IsGameplayPaused() || GameplayPanelInputLock::IsLocked()) {
        if (a) a->speed = 0;
        return;
    }
    if (a) a->speed = savedSupportAnimationSpeed;
    if (body->reactionFreezeApplied || body->stiffness > 0) return;
    sky::SceneObject* target = NearestOffFieldTarget();
    body->CurrentTarget = target;
    FaceTarget(target);
    if (currentState != State::SpecialAttack) ChangeState(State::SpecialAttack);
    UpdateGatling(false);
}

// The nearest living, non-invincible foe strictly inside the reach.
sky::SceneObject* 桑多涅::NearestOffFieldTarget() const {
    const Controlable* body = Body();
    if (!body) return nullptr;
    const sky::Vec3 here = transform()->position();
    sky::SceneObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (sky::SceneObject* o : sky::FindAllWithTag(body->Enemy)) {
        const Mainbehavier* m = o->GetComponent<Mainbehavier>();
        if (!m || m->HasFallen() || m->isInvincible) continue;
        const float d = sky::Vec3::Distance(here, o->transform()->position());
        if (d < offFieldTargetRange && d < bestDistance) {
            best = o;
            bestDistance = d;
        }
    }
    return best;
}

// The state is set directly when no animator would play the idle clip.
void 桑多涅::SetIdleDirectly() {
    const sky::Animator* a = animator.Get();
    if (!a || !a->isActiveAndEnabled()) {
        timer = 0;
        lastState = currentState;
        currentState = State::Idle;
        return;
    }
    ChangeState(State::Idle);
}

void 桑多涅::EndOffFieldSupport(bool leaveField) {
    if (!offFieldSupport) return;
    offFieldSupport = false;
    flyMode = false;
    flyTimer = 0;
    Controlable* body = Body();
    if (sky::RigidBody2D* rb = Rigid()) rb->SetConstraints(savedSupportConstraints);
    if (sky::Animator* a = animator.Get()) {
        a->cullingMode = savedSupportCulling;
        a->speed = savedSupportAnimationSpeed;
    }
    if (body) {
        body->StopAttacking();
        body->attacking = false;
        body->WalkForce = 0;
        body->moveforword(0);
        body->moveupword(0);
    }
    ResetGravity();
    SetIdleDirectly();
    if (leaveField) 角色基础代码::setactivefalse();
}

// Answers whether the gatling goes on: after the first and second cycle it
// does; the third fires every drone's laser and takes the hero off the field.
bool 桑多涅::EternalWindingCycle() {
    overheat = false;
    heat = 0;
    overheatTimer = 0;
    ++supportOverheatCount;
    if (sky::SceneObject* drone = squadron.SendDrawnToTarget(*this)) squadron.Drawns.push_back(drone);
    squadron.ActivateDrawns();
    if (supportOverheatCount < EternalWindingCycles) return true;
    for (sky::SceneObject* drone : squadron.LiveDrawns()) squadron.CommandDrawnToLaser(*this, drone);
    squadron.KillDrawns();
    supportOverheatCount = 0;
    EndOffFieldSupport(true);
    return false;
}

// --- the squadron ---

void 桑多涅::SendMultiDrawnToTarget() { squadron.SendMultiDrawnToTarget(*this, UltimateDroneCount()); }

void 桑多涅::ActivateDrawns() { squadron.ActivateDrawns(); }

void 桑多涅::CommandDrawnsToAttack() { squadron.CommandDrawnsToAttack(*this, *this); }

// The skill's own drones: out, up over the foe, one shot each, gone.
sky::Routine 桑多涅::SendDrawnAndAttack(int count) {
    std::vector<sky::Ref<sky::SceneObject>> drones;
    for (int i = 0; i < count; ++i)
        if (sky::SceneObject* drone = squadron.SendDrawnToTarget(*this)) drones.push_back(drone);
    DroneSquadron::ActivateDrawns(drones);
    co_await sky::Wait::Seconds(kSkillDroneWait);
    for (const auto& drone : drones) squadron.CommandDrawnToAttack(*this, drone.Get());
    co_await sky::Wait::Seconds(kSkillDroneWait);
    DroneSquadron::KillDrawns(drones);
}
