// RonovaBoss: the intro opening (hidden until the first domain burst, then
// standing and sitting down), the sit-down pose after a standing cast and
// the intro camera push.
#include <algorithm>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "game/enemies/ronova/ronova_boss.h"
#include "game/render/cameramain.h"

// Puts back each renderer's recorded flag rather than enabling it outright, so parts that were off
// before the intro stay off. With the lists already empty it does nothing, so repeated calls are
// harmless.
void RonovaBoss::RevealIntro() {
    for (size_t i = 0; i < introHidden.size(); ++i)
        if (sky::SpriteRenderer* r = introHidden[i].Get()) r->SetEnabled(introHiddenEnabled[i]);
    introHidden.clear();
    introHiddenEnabled.clear();
}

bool RonovaBoss::PlayIntroState(const std::string& state) {
    if (!sky::Time::IsPlaying() || !HasAnimatorState(state)) return false;
    animator->speed = 1;
    animator->Play(state, 0, 0);
    return true;
}

// introOutro is 1 while standing, 2 while sitting down and 0 when done. The timer runs only in
// Idle, and StepIdle holds back the next move until it is 0.
void RonovaBoss::TickIntroOutro() {
    if (introOutro == 0 || m_stage != Stage::Idle) return;
    introOutroTimer += sky::Time::DeltaTime();
    if (introOutro == 1) {
        if (introOutroTimer < introStandTime) return;
        introOutro = 2;
        introOutroTimer = 0;
        // Without a sit state there is nothing to wait for, so the timer is filled and the next
        // tick ends the outro.
        if (!PlayIntroState(introSitState)) introOutroTimer = introSitTime;
        return;
    }
    if (introOutroTimer < introSitTime) return;
    introOutro = 0;
    EndIntroCamera();
    sky::Animator* a = animator.Get();
    if (a && a->HasController() && sky::Time::IsPlaying()) {
        const std::string state = IdleStateName();
        if (HasAnimatorState(state)) a->Play(state, 0, 0);
    }
}

void RonovaBoss::BeginIntroCamera() {
    Cameramain* cam = Cameramain::instance.Get();
    if (introCameraPushed || !cam || !sky::Time::IsPlaying()) return;
    cam->setTarget(transform());
    // The pushed value is remembered, so EndIntroCamera looks for that one even if introCameraSize
    // has changed since.
    introPushedSize = introCameraSize;
    cam->PushFrontSize(introPushedSize);
    introCameraPushed = true;
}

void RonovaBoss::EndIntroCamera() {
    if (!introCameraPushed) return;
    // Cleared before the camera is looked up, so a missing camera still ends the push.
    introCameraPushed = false;
    Cameramain* cam = Cameramain::instance.Get();
    if (!cam) return;
    if (!cam->Tlist.empty() && cam->Tlist.front().Get() == transform())
        cam->removeTarget();
    else
        std::erase_if(cam->Tlist, [this](const sky::Ref<sky::Transform>& t) { return t.Get() == transform(); });
    // Removes a single matching entry, as one was pushed; equal sizes pushed by others stay in the
    // list.
    auto size = std::find(cam->Flist.begin(), cam->Flist.end(), introPushedSize);
    if (size != cam->Flist.end()) cam->Flist.erase(size);
}

void RonovaBoss::BeginSitAfterCast() {
    sitDownTimer = 0;
    sky::Animator* a = animator.Get();
    if (!a || !a->HasController() || !sky::Time::IsPlaying()) return;
    // CastUsedStandingClip looks at the clip playing now, so it has to be asked before the sit
    // state replaces it.
    if (!m_phaseTwo && CastUsedStandingClip() && PlayIntroState(introSitState)) {
        sitDownTimer = introSitTime;
        return;
    }
    const std::string state = IdleStateName();
    if (HasAnimatorState(state)) a->Play(state, 0, 0);
}

bool RonovaBoss::CastUsedStandingClip() const {
    const sky::Animator* a = animator.Get();
    if (!a) return false;
    const std::vector<sky::AnimatorClipInfo> clips = a->GetCurrentAnimatorClipInfo(0);
    if (clips.empty() || !clips.front().clip) return false;
    const std::string& name = clips.front().clip->name();
    return name == standingCastClip || name == phaseTwoCastState || name == kStandUpState;
}

void RonovaBoss::TickSitDown() {
    if (sitDownTimer <= 0) return;
    sitDownTimer -= sky::Time::DeltaTime();
    // The timer runs down in any stage, but the idle pose is played only if no cast or outro has
    // taken over the animator meanwhile.
    if (sitDownTimer > 0 || m_stage != Stage::Idle || introOutro != 0) return;
    sky::Animator* a = animator.Get();
    if (!a || !a->HasController() || !sky::Time::IsPlaying()) return;
    const std::string state = IdleStateName();
    if (HasAnimatorState(state)) a->Play(state, 0, 0);
}
