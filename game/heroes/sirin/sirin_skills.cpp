// 西琳: the weapon links, the skill selection and its three modes, the dash
// and parry counters and the ultimate with its cues.
#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/heroes/sirin/sirin.h"
#include "game/heroes/sirin/sirin_ult_presentation_link.h"
#include "game/render/cameramain.h"
#include "game/team/controlable.h"
#include "game/team/player_key_bindings.h"

namespace {
using State = 角色基础代码::State;
constexpr float kUltCameraDivisor = 2.2f;
constexpr float kPerfectDodgeWindow = 1.5f;
}  // namespace

// --- weapon links ---

void 西琳::OpenWeaponLink(bool join) {
    // Just one link is open at a time, as each call sets one flag and clears the other. Clearing
    // the cool-down also frees the normal skill.
    if (!Controllable()) return;
    skillTimer = 0;
    traceReady = !join;
    joinReady = join;
    skillWindowTimer = skillWindow;
}

void 西琳::CloseLinks() {
    traceReady = joinReady = false;
    skillWindowTimer = 0;
}

// Restarting the cool-down here makes it count from the normal skill's end, not from its start. A
// join link is left as it is.
void 西琳::CloseNormalSkillLink() {
    normalSkillActive = false;
    traceReady = false;
    skillWindowTimer = 0;
    skillTimer = skillCooldown;
}

// The mode must be set before the state changes, because EnterSkill reads it: 0 is the trace, 1
// the join and 2 the normal skill.
void 西琳::StartSkillState(int mode) {
    skillMode = mode;
    角色基础代码::ChangeState(State::Skill);
}

void 西琳::BeginWeaponSkill(int mode) {
    CloseLinks();
    StartSkillState(mode);
}

bool 西琳::UseBufferedWeaponSkill() {
    if (bufferedWeaponMode < 0 || !Controllable()) return false;
    // The mode is copied first because leaving the current state also resets the buffer to -1,
    // which means that nothing waits. Without control the buffer is kept and false is returned.
    const int mode = bufferedWeaponMode;
    CloseLinks();
    bufferedWeaponMode = -1;
    StartSkillState(mode);
    return true;
}

// Links first (join, then trace); the normal skill only on the ground and off
// its cool-down. During an attack, a charge or a running follow-up the link
// waits for the action's end.
bool 西琳::CheckAbility() {
    Controlable* body = Body();
    if (!Controllable() || !PlayerKeyBindings::GetKeyDown(PlayerKeyBindings::Action::Skill) ||
        currentState == State::ULT || bufferedWeaponMode >= 0)
        return false;
    // The closing part of the normal skill does not count as busy, so a new skill may cut it
    // short.
    const bool busySkill = currentState == State::Skill && !skillEnding;
    if (joinReady || traceReady) {
        const int mode = joinReady ? 1 : 0;
        // Both links close whichever one is used, so one press spends them together.
        CloseLinks();
        // EnterSkill opens the trace link for the normal skill, so a second press during it goes
        // straight on to the weapon skill.
        if (currentState == State::Skill && normalSkillActive) {
            StartSkillState(mode);
            return true;
        }
        if (currentState == State::Attack || currentState == State::SpecialAttack || busySkill) {
            // False tells the caller that no state changed, so the running action goes on;
            // UpdateAttack and UpdateSkill start the stored mode when their clip ends.
            bufferedWeaponMode = mode;
            return false;
        }
        StartSkillState(mode);
        return true;
    }
    // A plain attack is not in this list, so the normal skill can interrupt it.
    if (!body->OnGround || skillTimer > 0 || currentState == State::SpecialAttack || busySkill) return false;
    CloseLinks();
    StartSkillState(2);
    return true;
}

void 西琳::EnterSkill() {
    Controlable* body = Body();
    // WhileExitState gives the gravity back when the skill ends or is interrupted.
    if (!body->OnGround) HoldAirGravity();
    skillEnding = false;
    skillTimer = skillCooldown;
    normalSkillActive = skillMode == 2;
    if (normalSkillActive) {
        traceReady = true;
        skillWindowTimer = 0;
        PlayMagicCircle(*gameObject());
    } else {
        ApplyFireBonus();
    }
    body->attacking = true;
    body->isInvincible = true;
    body->turnaroundable = normalSkillActive;
    body->FacetoDirection(body->HM2);
    FaceToClosestTarget();
    if (skillMode == 0 && traceBlackHolePrefab) {
        sky::Transform* pivot = transform()->Find("Epivot");
        // In the air the black hole appears at the pivot if there is one, otherwise one unit above
        // the body.
        const sky::Vec3 at = !body->OnGround && pivot ? pivot->position()
                                                      : body->transform()->position() + sky::Vec3{0, 1, 0};
        sky::Instantiate(*traceBlackHolePrefab.Get(), at);
    }
    PlayAction(skillMode == 1 ? "Join" : skillMode == 2 ? "Skill" : "Trace");
}

void 西琳::UpdateSkill() {
    Controlable* body = Body();
    if (skillEnding) {
        if (CheckDash() || CheckJumping() || CheckAtacking()) return;
        Walk();
        if (IsActionComplete("SkillEnd")) ReturnToIdle();
        return;
    }
    if (normalSkillActive) {
        // Closing the link first also clears normalSkillActive, so leaving the state later does
        // not restart the cool-down a second time. The protection ends here, before the closing
        // clip plays.
        if (IsActionComplete("Skill")) {
            CloseNormalSkillLink();
            skillEnding = true;
            body->attacking = false;
            body->turnaroundable = true;
            body->isInvincible = false;
            PlayAction("SkillEnd");
            return;
        }
        if (CheckDash() || CheckJumping() || CheckAtacking()) return;
        Walk();
        // The factor relies on the force being set anew each frame; otherwise it would compound.
        body->WalkForce *= 0.75f;
        return;
    }
    // At this point a press on an open link can only be buffered, since a running trace or join
    // counts as busy; the next line then starts it at the clip's end instead of going idle.
    if (CheckAbility()) return;
    if (IsActionComplete(skillMode == 1 ? "Join" : "Trace") && !UseBufferedWeaponSkill()) ReturnToIdle();
}

// --- counters ---

bool 西琳::CheckDashWork() {
    const bool perfect = 角色基础代码::CheckDashWork();
    // While this window lasts, CheckAtacking turns a held Attack into the counter; EnterCounter
    // sets it to 0, so one dodge gives one counter.
    if (perfect) perfectDodgeAttackRemaining = kPerfectDodgeWindow;
    return perfect;
}

void 西琳::ParryAttack(const Attackdata& data) {
    if (!Controllable() || currentState == State::CounterAttack) return;
    角色基础代码::ParryAttack(data);
}

void 西琳::EnterCounter() {
    Controlable* body = Body();
    perfectDodgeAttackRemaining = 0;
    counterStarsGranted = dashFollowUpBuffered = false;
    // The old value is saved because WhileExitState puts it back; until then the counter cannot
    // parry.
    counterCanParry = body->canParry;
    body->canParry = false;
    body->attacking = true;
    body->turnaroundable = false;
    body->isInvincible = true;
    body->WalkForce = 0;
    if (!body->OnGround) HoldAirGravity();
    if (!IsParryCounter()) FaceToClosestTarget();
    PlayAction(CounterAction());
}

void 西琳::UpdateCounterAttack() {
    Controlable* body = Body();
    // A press at any moment of the dash counter is remembered until its clip ends.
    if (!IsParryCounter() && body->IsAttacking()) dashFollowUpBuffered = true;
    if (!IsActionComplete(CounterAction())) return;
    // Only the dash counter leads on into the combo, and it needs control plus a remembered press
    // or a held Attack.
    if (IsParryCounter() || !Controllable() || (!dashFollowUpBuffered && !AttackHeld())) {
        ReturnToIdle();
        return;
    }
    // The combo resumes at its third step. This must be set before the state changes, and
    // EnterAttack keeps it even in the air because the last state was the counter.
    comboStep = 3;
    ChangeState(State::Attack);
}

// --- ultimate ---

bool 西琳::CheckUlting() {
    Controlable* body = Body();
    if (!body || !body->IsULT() || currentState == State::ULT || ult_energy < kUltEnergyMaximum) return false;
    // The full charge is spent on entry, so an interrupted ultimate is not refunded here.
    ChangeUltEnergy(-kUltEnergyMaximum);
    ChangeState(State::ULT);
    return true;
}

void 西琳::EnterUlt() {
    Controlable* body = Body();
    joinReady = false;
    comboStep = 0;
    skillMode = 0;
    body->FacetoDirection(1);
    PlayAction("Ult");
    body->attacking = true;
    body->turnaroundable = false;
    body->isInvincible = true;
    body->WalkForce = 0;
    // Only the sideways speed is stopped; rising or falling goes on.
    if (auto* rb = gameObject()->GetComponent<sky::RigidBody2D>()) rb->SetVelocity({0, rb->velocity().y});
    body->CameraEffect();
    // The view narrows to the first listed size divided by 2.2, so a size of 11 becomes 5.
    if (Cameramain* camera = Cameramain::instance.Get(); camera && !camera->Flist.empty())
        camera->SetSize(camera->Flist.front() / kUltCameraDivisor);
    ultDamageApplied = ultShatterSoundPlayed = false;
    m_ultPresentationObject = gameObject()->GetComponent<ISirinUltPresentation>() ? gameObject() : nullptr;
    if (ISirinUltPresentation* p = Presentation()) p->PauseEnemies();
}

void 西琳::OnUltPresentation(std::string cue) {
    // A cue that arrives after the state has been left is ignored.
    if (currentState != State::ULT) return;
    ISirinUltPresentation* p = Presentation();
    if (cue == "Cut") {
        if (p) {
            // The callback may run later, so it holds a Ref and checks it instead of keeping a
            // bare pointer to an object that may be gone.
            p->Cut([ref = sky::Ref<西琳>(this)] {
                if (西琳* kit = ref.Get()) kit->OnUltShatter();
            });
        } else {
            ApplyUltDamageOnce();
            PlaySelfSound(kShatterSound);
        }
        return;
    }
    if (!p) return;
    if (cue == "Portal")
        p->OpenPortal();
    else if (cue == "Mirror")
        p->Reveal();
    else if (cue == "Prepare")
        p->PrepareCut();
    else if (cue == "Finish" && !p->IsFinishing())
        p->Clear();
}

void 西琳::OnUltShatter() {
    ApplyUltDamageOnce();
    PlaySelfSound(kShatterSound);
}

void 西琳::ApplyUltDamageOnce() {
    // The shatter, the Cut cue without a presentation and the end of the ultimate all lead here,
    // and the flag lets only the first one strike. Enemies are resumed and the physics transforms
    // synced before the strike.
    if (ultDamageApplied) return;
    ultDamageApplied = true;
    if (ISirinUltPresentation* p = Presentation()) p->ResumeEnemies();
    sky::Physics2D::SyncTransforms();
    StrikeDomain();
}

void 西琳::UpdateUlt() {
    ISirinUltPresentation* p = Presentation();
    if (!IsActionComplete("Ult") || (p && p->IsFinishing())) return;
    // This covers an ultimate whose clip ended without the cut having struck; otherwise the call
    // does nothing.
    ApplyUltDamageOnce();
    ReturnToIdle();
}
