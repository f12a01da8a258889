// 知更鸟原: the skill with its intro (on or off the field), the camera zoom,
// the stage domain kept in step with the skill kit, the animation check, the
// ground contact and the named effects at the pivot.
#include <algorithm>
#include <cmath>
#include <span>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/robin/robin_kit_common.h"
#include "game/robin/robin_original_kit.h"
#include "game/robin/robin_recorded_audio.h"
#include "game/robin/robin_skill_kit.h"
#include "game/robin/robin_skill_wings.h"
#include "game/robin/robin_stage_domain.h"
#include "game/robin/robin_stage_effects.h"
#include "game/team/controlable.h"
#include "game/team/team_combat_context.h"

// --- the skill ---

void 知更鸟原::UseBirdSkill() {
    // A refused cast costs nothing, since the lock, the input and the energy are tested before
    // anything is spent; exactly skillEnergyCost is enough. CheckAbility has tested the body
    // before it calls here.
    if (IsUltimateSkillLocked() || !InputAllowed()) return;
    Controlable* body = maincode.Get();
    if (body->energy < skillEnergyCost) return;
    ChangeEnergy(-skillEnergyCost);
    PlaySkillCamera(skillCameraZoom);
    ChangeState(State::Skill);
    ++tally.skills;
    TeamCombatContext::ReportAbilityUsed(body, TeamCombatContext::AbilityKind::Skill);
}

// Reaches the same Skill state as UseBirdSkill but spends no energy, asks for no camera zoom and
// reports nothing; it does need the ground under her.
void 知更鸟原::StartPerformance() {
    const Controlable* body = maincode.Get();
    if (!sky::Time::IsPlaying() || !body || !InputAllowed() || !body->OnGround) return;
    ChangeState(State::Skill);
}

// Sets up what ExitSkill takes back: the invulnerability and the lifted gravity. The intro clock
// and the wings flag restart here, so TickSkillIntro counts each cast from zero.
void 知更鸟原::EnterSkill() {
    StopHorizontalMotion();
    SetSkillCastInvulnerability(true);
    if (RobinRecordedAudio* cue = CuePlayer()) cue->Play(RobinRecordedAudio::Cue::SkillCast, kCueIntro);
    SuspendGravityForSkill();
    playingSkillIntro = true;
    skillIntroTime = 0;
    skillWingsPlayed = false;
    Play(skillAnimation);
    if (知更鸟技能机制* kit = skillKit.Get(); kit && skillGrantsTeamAura) kit->BeginSkillAura(1);
    if (知更鸟舞台领域* domain = ResolveDomain()) domain->Begin(this, -1);
    if (skillRequested) skillRequested();
}

// The kit's own cue player: the object's, else a detached one made once.
RobinRecordedAudio* 知更鸟原::CuePlayer() {
    if (!recordedAudio) recordedAudio = gameObject()->GetComponent<RobinRecordedAudio>();
    if (!recordedAudio) recordedAudio = RobinRecordedAudio::CreateDetached();
    return recordedAudio.Get();
}

void 知更鸟原::UpdateSkill() {
    Controlable* body = maincode.Get();
    // The walk force is cleared every frame, and while the intro plays the whole velocity as well,
    // so an earlier push does not carry her off the spot.
    body->WalkForce = 0;
    if (playingSkillIntro) {
        StopHorizontalMotion();
        if (sky::RigidBody2D* rb = Rigidbody()) rb->SetVelocity({0, 0});
    }
    if (CheckDash()) return;
    CheckJumping();
}

void 知更鸟原::ExitSkill() {
    SetSkillCastInvulnerability(false);
    // The flag is read before it is cleared below: a cast cut short silences its cue, while
    // FinishSkillIntro has already cleared it and lets the cue ring out.
    if (RobinRecordedAudio* cue = recordedAudio.Get(); cue && playingSkillIntro) cue->Stop();
    playingSkillIntro = false;
    RestoreSkillGravity();
}

// The flag guards the saved value: with a gravity of 3, a second call would otherwise store the 0
// set here, and RestoreSkillGravity would leave her weightless.
void 知更鸟原::SuspendGravityForSkill() {
    sky::RigidBody2D* rb = Rigidbody();
    if (!rb || skillGravitySuspended) return;
    gravityBeforeSkill = rb->gravityScale();
    rb->SetGravityScale(0);
    rb->SetVelocityY(0);
    skillGravitySuspended = true;
}

void 知更鸟原::RestoreSkillGravity() {
    if (!skillGravitySuspended) return;
    skillGravitySuspended = false;
    if (sky::RigidBody2D* rb = Rigidbody()) rb->SetGravityScale(gravityBeforeSkill);
}

// Driven by TickPerformance. The wings start once, in the first tick at or past skillEffectDelay,
// even if a long frame jumps well beyond it.
void 知更鸟原::TickSkillIntro(float dt) {
    if (!playingSkillIntro) return;
    skillIntroTime += dt;
    if (!skillWingsPlayed && skillIntroTime >= skillEffectDelay) {
        skillWingsPlayed = true;
        if (RobinSkillWings* wings = gameObject()->GetComponent<RobinSkillWings>()) wings->Play();
    }
    const sky::Animator* a = animator.Get();
    // The clock decides only when the animator lacks the skill state. Where it exists, the clip
    // must be the current one, have played through and be out of any transition, so a clip of 1.4
    // s is not cut by a duration of 1.2 s.
    bool finished = skillIntroTime >= skillAnimationDuration;
    if (a && a->HasController() && a->HasState(0, sky::StringToHash("Base Layer." + skillAnimation))) {
        const sky::AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
        finished = info.IsName(skillAnimation) && info.normalizedTime >= 1 && !a->IsInTransition(0);
    }
    if (finished) FinishSkillIntro();
}

// The intro flag falls before the state changes, because ExitSkill would take a set flag for an
// interrupted cast and stop the cue. If she is not the selected hero, she then leaves the field.
void 知更鸟原::FinishSkillIntro() {
    SetSkillCastInvulnerability(false);
    playingSkillIntro = false;
    ReturnToIdle();
    if (IsSelected()) return;
    setactivefalse();
    MoveOffStageIfNeeded();
}

// --- the stage domain ---

知更鸟舞台领域* 知更鸟原::ResolveDomain() {
    if (!stageDomain) stageDomain = gameObject()->GetComponent<知更鸟舞台领域>();
    if (!stageDomain) {
        sky::Log::Warning(kMissingDomainMessage, gameObject());
        stageDomain = gameObject()->AddComponent<知更鸟舞台领域>();
    }
    return stageDomain.Get();
}

// The domain follows the kit's StageActive. A running one is not begun again, and the ending
// branch reads the stored reference directly, so no component is added just to be ended.
void 知更鸟原::SyncDomain() {
    const 知更鸟技能机制* kit = skillKit.Get();
    if (kit && kit->StageActive()) {
        if (知更鸟舞台领域* domain = ResolveDomain(); domain && !domain->IsActive()) domain->Begin(this, -1);
        return;
    }
    if (知更鸟舞台领域* domain = stageDomain.Get(); domain && domain->IsActive()) domain->End();
}

void 知更鸟原::EndDomainUnlessAura() {
    const 知更鸟技能机制* kit = skillKit.Get();
    if (kit && kit->SkillAuraActive()) return;
    if (知更鸟舞台领域* domain = stageDomain.Get(); domain && domain->IsActive()) domain->End();
}

// --- the camera ---

void 知更鸟原::PlaySkillCamera(float zoom) {
    // The zoom itself tells which cast this is, so the two zoom settings must differ. The ultimate
    // holds for at least its intro: a hold of 2 s with an intro of 5 s gives 5 s.
    const bool ultimate = RobinKitCommon::SameZoom(zoom, ultimateCameraZoom);
    RobinKitCommon::HoldCastZoom(IsSelected(), zoom,
                                 ultimate ? std::max(ultimateCameraHoldDuration, ResolveUltimateIntroLength())
                                          : skillCameraHoldDuration);
}

// --- animation ---

void 知更鸟原::EnsureAnimation(bool restart) {
    int id = 0;
    if (!RobinKitCommon::ResolveAnimatorState(animator.Get(), desiredAnimation, lastMissingAnimation, gameObject(), id))
        return;
    sky::Animator& a = *animator.Get();
    // The wings play from their start unless already current with no transition running.
    const auto isWing = [this](const std::string& n) { return n == hoverOpenAnimation || n == hoverLoopAnimation; };
    // Leaving a wing animation counts as well as entering one; both switch hard to the first
    // frame, with no blend.
    if (isWing(desiredAnimation) || isWing(a.GetCurrentStateName(0))) {
        const sky::AnimatorStateInfo current = a.GetCurrentAnimatorStateInfo(0);
        if ((current.fullPathHash == id || current.shortNameHash == id) && !a.IsInTransition(0)) return;
        a.Play(id, 0, 0);
        return;
    }
    const bool airborne = desiredAnimation == jumpAnimation || desiredAnimation == airborneIdleAnimation ||
                          desiredAnimation == airborneMoveAnimation;
    const float crossFade = currentState != State::Dash ? airAnimationTransitionDuration : 0.0f;
    RobinKitCommon::ShowAnimatorState(a, id, airborne, crossFade, restart);
}

// --- ground ---

void 知更鸟原::RefreshGroundContact() {
    maincode.Get()->OnGround =
        RobinKitCommon::TouchesGround(bodyColliders, std::span<sky::ContactPoint2D>(groundContacts), *Rigidbody());
}

// --- named effects ---

sky::SceneObject* 知更鸟原::ResolveImpactEffect() const {
    // The impact key wins only if its entry has a template; else the first entry that has one
    // serves, and null means that none has.
    for (const EffectEntry& e : effectDictionary)
        if (RobinKitCommon::TrimmedKey(e.key) == kImpactKey && e.effectTemplate) return e.effectTemplate.Get();
    for (const EffectEntry& e : effectDictionary)
        if (e.effectTemplate) return e.effectTemplate.Get();
    return nullptr;
}

void 知更鸟原::PlayEffectAtEpivot(std::string key) { SpawnEffectAtEpivot(key); }

sky::SceneObject* 知更鸟原::SpawnEffectAtEpivot(const std::string& key) {
    return RobinKitCommon::SpawnNamedEffect(key, {effectDictionary, effectLookup, effectLookupDirty, effectPivot},
                                            *gameObject());
}

void 知更鸟原::PlayConfetti() {
    if (RobinStageEffects* stage = stageEffects.Get(); stage && useLegacyStageEffects && InputAllowed())
        stage->PlayConfetti();
}
