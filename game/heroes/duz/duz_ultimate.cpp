// duz: the ultimate (3000 energy into the Mingxin form, then the finisher),
// the ULT state's three phases with their camera zooms, and the transformed
// skill: the hold test, the held Feiguang slashes and the single follow-up.
#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/cameras/camera_components.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/core/time.h"
#include "game/heroes/duz/duz.h"
#include "game/render/cameramain.h"
#include "game/team/controlable.h"

namespace {
// UpdateUlt ignores the animation-end test until timer passes this. OnUltPhaseEnd zeroes timer at
// each phase change, so every new clip gets this grace before it can end its phase.
constexpr float kUltSettleSeconds = 0.05f;
// Floor for the sizes the zoom and the phase changes set, and the framing minimum while the
// finisher runs, so the size stays above zero.
constexpr float kMinimumCameraSize = 0.01f;
// A factor on ultCameraBaseSize, not a size of its own: a base of 6 opens the third phase at 3.
constexpr float kUlt3EntrySize = 0.5f;
}  // namespace

// Returns true when the press was used. Outside the form it pays energy and enters it; inside, it
// starts the finisher for free, and only if the ultimate opened the form. A form gained in another
// way refuses.
bool duz::CheckUlting() {
    Controlable* body = Body();
    if (!body || !body->IsULT()) return false;
    if (isTransformed) {
        // The press that started the form must be released before the finisher.
        if (!transformedByUlt || ultTransformAwaitingUltRelease || endingTransformation) return false;
        ChangeState(State::ULT);
        return true;
    }
    // Tested before paying: with a cost of 3000, 2999 is refused and exactly 3000 is enough.
    if (ult_energy < ultTransformEnergyCost) return false;
    ChangeUltEnergy(-ultTransformEnergyCost);
    EnterTransformState(true);
    return true;
}

// --- the ULT state ---

void duz::EnterUlt() {
    ultAnimationPhase = 0;
    if (sky::Animator* anim = animator.Get()) anim->speed = 1;
    Cameramain* camera = Cameramain::instance.Get();
    // Read before this state touches the size. The later phase sizes are multiples of it and
    // ExitUlt returns to it, so it must not be read again mid-zoom.
    ultCameraBaseSize = camera && !camera->Flist.empty() ? camera->Flist[0] : 1.0f;
    HoldStillForFinisher();
    FaceToClosestTarget();
    if (camera) {
        // Both flags are flipped back in ExitUlt, so a path out of this state has to run it.
        camera->autoRestoreSize = false;
        camera->focusPlayerOnly = true;
        camera->SetSize(ultCameraBaseSize);
        // Undoes an override still in place before a new one is recorded. Otherwise the lowered
        // 0.01 floor could be saved as the original minimum and restored for good.
        RestoreUltCameraFraming();
        sky::VirtualCamera* lens = camera->cm.Get();
        if (auto* framing = lens ? lens->gameObject()->GetComponent<sky::CameraFraming>() : nullptr) {
            // The deep zoom of the first phase goes below the framing's usual floor.
            ultCameraTransposer = framing;
            ultCameraOriginalMinimumOrthoSize = framing->minimumOrthoSize;
            framing->minimumOrthoSize = kMinimumCameraSize;
        }
    }
    PlayState(kUlt1, true);
}

// The zoom runs before the end test, so on the frame a phase ends the size set by OnUltPhaseEnd is
// the one that stays.
void duz::UpdateUlt() {
    timer += sky::Time::DeltaTime();
    Cameramain* camera = Cameramain::instance.Get();
    if (camera && camera->cm) ZoomUltCamera(*camera);
    if (timer > kUltSettleSeconds && AnimaEnd(1)) OnUltPhaseEnd();
}

// The phase's target size; `rate` below 0 means the size sits on the target.
float duz::UltPhaseTarget(float& rate) const {
    switch (ultAnimationPhase) {
    case 0: rate = ultCameraZoomRate; return ult1FinalCameraMultiplier * ultCameraBaseSize;
    // Progress through the clip picks the speed: slow first, then a burst, then -1 to sit on the
    // target for the rest of the clip.
    case 1: {
        const float t = NormalizedTime();
        rate = t < ult2SlowZoomEnd ? ult2SlowZoomRate : t < ult2BurstZoomEnd ? ult2BurstZoomRate : -1.0f;
        return ult2FinalCameraMultiplier * ultCameraBaseSize;
    }
    default: rate = ultCameraZoomRate; return ultThirdPhaseCameraMultiplier * ultCameraBaseSize;
    }
}

void duz::ZoomUltCamera(Cameramain& camera) {
    const float current = camera.CurrentSize();
    float rate = 0;
    const float target = UltPhaseTarget(rate);
    // Closes a share of the remaining gap each frame, so the zoom slows as it nears the target.
    // From 5 towards 3 at rate 4 and a 0.02 s frame: 5 + (-2) * 4 * 0.02 = 4.84.
    const float next = rate < 0 ? target : current + (target - current) * rate * sky::Time::DeltaTime();
    camera.SetSize(std::max(next, kMinimumCameraSize));
}

// Steps 0 to 1 to 2, then leaves the state. The size jumps before each new clip starts, and
// ZoomUltCamera carries on from that size.
void duz::OnUltPhaseEnd() {
    Cameramain* camera = Cameramain::instance.Get();
    auto setSize = [camera](float size) {
        if (camera) camera->SetSize(std::max(size, kMinimumCameraSize));
    };
    ++tally.ultPhasesCompleted;
    if (ultAnimationPhase == 0) {
        ultAnimationPhase = 1;
        timer = 0;
        setSize(ult2InitialCameraMultiplier * ultCameraBaseSize);
        PlayState(kUlt2, true);
        return;
    }
    if (ultAnimationPhase == 1) {
        ultAnimationPhase = 2;
        timer = 0;
        setSize(kUlt3EntrySize * ultCameraBaseSize);
        PlayState(kUlt3, true);
        return;
    }
    setSize(ultCameraBaseSize);
    if (transformedByUlt || mingdengFinisherActive) {
        // Raised before the form is wound down, because CheckUlting and QueueMingxinFromSkill
        // refuse new moves while it is set.
        endingTransformation = true;
        FinishTransformEndState();
        return;
    }
    Controlable* body = Body();
    ChangeState(body && !body->OnGround ? State::Fall : State::Idle);
}

// Clearing the reference makes a second call harmless: it finds no framing and writes nothing.
void duz::RestoreUltCameraFraming() {
    if (sky::CameraFraming* framing = ultCameraTransposer.Get())
        framing->minimumOrthoSize = ultCameraOriginalMinimumOrthoSize;
    ultCameraTransposer = nullptr;
}

// Does not depend on the phase reached, so a finisher cut short gets its camera, gravity and
// controls back as well.
void duz::ExitUlt() {
    if (Cameramain* camera = Cameramain::instance.Get()) {
        camera->SetSize(ultCameraBaseSize);
        camera->autoRestoreSize = true;
        camera->focusPlayerOnly = false;
    }
    RestoreUltCameraFraming();
    ultAnimationPhase = 0;
    if (Controlable* body = Body()) {
        body->isInvincible = false;
        body->EnableEverything();
    }
    SetSimulated(true);
    ResetGravity();
    SetSwitchingAllowed(true);
}

// --- the transformed skill ---

void duz::QueueMingxinFromSkill(MingxinMove move) {
    // Dropped even when the move is then refused, so the handle does not outlive the routine's
    // work.
    mingxinSkillCoroutine = {};
    if (isTransformed && !endingTransformation) QueueMingxinAttack(move);
}

// Waits for release, the threshold or a state change, then picks one outcome. The order of the
// tests is the priority: finisher, FuYao after Ji, held slashes, the ground moves, and Mie in the
// air.
sky::Routine duz::MingxinSkillInputRoutine() {
    float held = 0;
    while (isTransformed && currentState == State::Skill && IsAbilityHeld() && held < holdThreshold) {
        held += sky::Time::DeltaTime();
        co_await sky::Wait::Frame();
    }
    // The wait also ends when the form or state is lost, so both are checked again before acting.
    if (!isTransformed || currentState != State::Skill) {
        mingxinSkillCoroutine = {};
        co_return;
    }
    // Both parts are needed: a button let go on the very frame the threshold is reached counts as
    // a tap.
    const bool holding = IsAbilityHeld() && held >= holdThreshold;
    // In a form opened by the ultimate a hold ends here, so the held slashes below are reached
    // only in other forms.
    if (transformedByUlt && holding) {
        mingxinSkillCoroutine = {};
        ChangeState(State::ULT);
        co_return;
    }
    if (mingxinFollowup == MingxinFollowup::AfterJi) {
        QueueMingxinFromSkill(MingxinMove::FuYao);
        co_return;
    }
    if (holding && CanUseFeiguang()) {
        co_await FeiguangContinuousRoutine();
        co_return;
    }
    Controlable* body = Body();
    if (!body || body->OnGround) {
        if (mingxinFollowup == MingxinFollowup::None || !CanUseFeiguang()) {
            co_await AlternativeSkillRoutine(false);
            mingxinSkillCoroutine = {};
            co_return;
        }
        co_await FeiguangSingleFollowupRoutine(MingxinFollowup::AfterMie);
        co_return;
    }
    QueueMingxinFromSkill(MingxinMove::Mie);
}

// Clears mingxinFollowup, which is why the single follow-up receives its value as a parameter
// instead of reading the field afterwards.
void duz::BeginFeiguang() {
    currentMingxinMove = MingxinMove::FeiGuang;
    mingxinFollowup = MingxinFollowup::None;
    StopBody();
    SetGravity(0);
    if (Controlable* body = Body()) body->isInvincible = true;
    // The 0.1 floor keeps the clip moving; PlayFeiguangSlash waits on its progress and would hang
    // at speed 0.
    if (sky::Animator* anim = animator.Get()) anim->speed = std::max(feiguangAnimationSpeed, 0.1f);
}

void duz::EndFeiguangAnimation() {
    if (sky::Animator* anim = animator.Get()) anim->speed = 1;
}

sky::Routine duz::FeiguangContinuousRoutine() {
    BeginFeiguang();
    // Payment stands last in the loop condition, so nothing is spent once the button, form or
    // state is gone.
    int slash = 0;
    // A guanzhi stack is spent before a pip.
    while (isTransformed && currentState == State::Skill && IsAbilityHeld() && CanUseFeiguang() &&
           ConsumeSwordMomentum(1, true))
        co_await PlayFeiguangSlash(slash++);
    EndFeiguangAnimation();
    currentMingxinMove = MingxinMove::None;
    mingxinSkillCoroutine = {};
    // Another state has taken over, so its body and state are left alone.
    if (!isTransformed || currentState != State::Skill) co_return;
    if (!CanUseFeiguang()) {
        ExitTransformState();  // holding until everything is spent ends the form early
        co_return;
    }
    Controlable* body = Body();
    if (body) body->isInvincible = false;
    ChangeState(body && !body->OnGround ? State::Fall : State::Idle);
}

sky::Routine duz::FeiguangSingleFollowupRoutine(MingxinFollowup followup) {
    // Paid before BeginFeiguang, so a refusal leaves gravity, invincibility and the pending
    // follow-up as they were.
    if (!ConsumeSwordMomentum(1, true)) {
        mingxinSkillCoroutine = {};
        co_return;
    }
    BeginFeiguang();
    co_await PlayFeiguangSlash(0);
    EndFeiguangAnimation();
    if (!isTransformed || currentState != State::Skill) {
        mingxinSkillCoroutine = {};
        co_return;
    }
    currentMingxinMove = MingxinMove::None;
    if (followup == MingxinFollowup::AfterJi) {
        QueueMingxinFromSkill(MingxinMove::FuYao);
    } else if (followup == MingxinFollowup::AfterMie && transformCounter > 0) {
        QueueMingxinFromSkill(MingxinMove::Ji);
    } else {
        mingxinSkillCoroutine = {};
        Controlable* body = Body();
        ChangeState(body && !body->OnGround ? State::Fall : State::Idle);
    }
}

sky::Routine duz::PlayFeiguangSlash(int) {
    facetoneartarget();
    PlayState(kFeiguangSlash, true);
    if (Controlable* body = Body()) body->moveforword(feiguangDashDistance);
    // Gives the animator a frame to take up the new clip, so the wait below does not read the old
    // clip's progress.
    co_await sky::Wait::Frame();
    // At 0.8 the slash hands over with a fifth of its clip left; a setting of 1.4 is cut to 1.
    const float end = std::clamp(feiguangSlashEndNormalizedTime, 0.0f, 1.0f);
    while (isTransformed && currentState == State::Skill && NormalizedTime() < end) co_await sky::Wait::Frame();
}
