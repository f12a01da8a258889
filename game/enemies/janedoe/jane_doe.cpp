// The brain's steps, the state switch and queue, facing, the stagger and
// parry answers, and the sounds and effects the clips call.
#include "game/enemies/janedoe/jane_doe.h"

#include <cmath>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "game/combat/enemy.h"
#include "game/combat/fx_manager.h"
#include "game/render/sound_manager.h"
#include "game/team/parry_property.h"

SKY_DEFINE_METHODS(JaneDoe, sky::Behaviour, SKY_METHOD(JaneDoe, PlaySound), SKY_METHOD(JaneDoe, PlayWalkSound),
                   SKY_METHOD(JaneDoe, PlaySpinSound), SKY_METHOD(JaneDoe, PlayVoice),
                   SKY_METHOD(JaneDoe, PlayEffect), SKY_METHOD(JaneDoe, QueueAttack))

void JaneDoe::RemapRefs(sky::RefRemap& remap) {
    sky::Behaviour::RemapRefs(remap);
    remap(anim, maincode);
}

Enemy* JaneDoe::Body() {
    if (!maincode) maincode = gameObject()->GetComponent<Enemy>();
    return maincode.Get();
}

sky::Animator* JaneDoe::Animator() {
    if (!anim) anim = gameObject()->GetComponent<sky::Animator>();
    return anim.Get();
}

// --- steps ----------------------------------------------------------------------

void JaneDoe::FirstFrameStep() {
    maincode = gameObject()->GetComponent<Enemy>();
    anim = gameObject()->GetComponent<sky::Animator>();
    if (Enemy* body = maincode.Get()) body->scale = transform()->localScale().x;
    currentstate = State::Idle;
    Subscribe();
}

void JaneDoe::Subscribe() {
    Enemy* body = maincode.Get();
    if (!body) return;
    m_subscribed = body;
    m_hitToken = body->OnGetHit.Connect(this, [this](Mainbehavier* hit) { HandleEnemyHit(hit); });
    m_attackToken = body->OnAttack.Connect(this, [this](Mainbehavier* attacker) { Reflect(attacker); });
}

void JaneDoe::Unsubscribe() {
    Enemy* body = m_subscribed.Get();
    if (!body) return;
    body->OnGetHit.Disconnect(m_hitToken);
    body->OnAttack.Disconnect(m_attackToken);
    m_subscribed = nullptr;
}

void JaneDoe::DestroyedStep() { Unsubscribe(); }

void JaneDoe::FrameStep() {
    UpdateState();
    gethit = false;
}

void JaneDoe::HandleEnemyHit(Mainbehavier*) { gethit = true; }

// --- the state switch and the queue -------------------------------------------------

void JaneDoe::ChangeState(State newState) {
    Enemy* body = Body();
    const bool staggered = body && body->IsStaggered();
    if ((newState == State::GetHurt) != staggered) return;
    if (newState == currentstate) return;
    laststate = currentstate;
    const State leaving = currentstate;
    ExitState();
    if (currentstate != leaving) return;
    currentstate = newState;
    EnterState();
}

// The state is taken off the queue before it is entered, so an entry that
// rebuilds the queue (the ultimate charge) keeps every state it queued.
void JaneDoe::PlayNextAnimation() {
    if (pendinganim.empty()) return;
    const State next = pendinganim.front();
    pendinganim.pop_front();
    // The same state again is entered again from its start.
    if (next == currentstate) currentstate = State::Idle;
    ChangeState(next);
}

void JaneDoe::NextOrIdle() {
    if (!pendinganim.empty()) {
        PlayNextAnimation();
    } else {
        ChangeState(State::Idle);
    }
}

bool JaneDoe::ClipDone() {
    sky::Animator* a = Animator();
    if (!a) return false;
    return a->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1 && !a->IsInTransition(0);
}

void JaneDoe::HandleAttack() {
    if (ClipDone()) NextOrIdle();
}

bool JaneDoe::isStopable() {
    Enemy* body = Body();
    if (!body || !body->IsStaggered()) return false;
    ChangeState(State::GetHurt);
    pendinganim.clear();
    return true;
}

// The art faces right: the object's x scale carries the facing.
void JaneDoe::FaceToTarget(int) {
    Enemy* body = Body();
    if (!body || !body->turnaroundable) return;
    sky::Transform* t = transform();
    const float facing = body->tp.x > t->position().x ? 1.0f : -1.0f;
    body->direction = facing;
    sky::Vec3 s = t->localScale();
    s.x = facing * std::fabs(s.y);
    t->SetLocalScale(s);
}

float JaneDoe::Distance() const {
    const Enemy* body = maincode.Get();
    if (!body) return 0;
    return std::fabs(body->tp.x - transform()->position().x);
}

// A plain play keeps a state that already plays; a start restarts it.
void JaneDoe::Play(const char* state) {
    if (sky::Animator* a = Animator()) a->Play(state, 0);
}

void JaneDoe::Start(const char* state, float normalizedTime) {
    if (sky::Animator* a = Animator()) a->Play(state, 0, normalizedTime);
}

// --- stagger and parry ------------------------------------------------------------------

bool JaneDoe::CanBeStaggered() const { return currentstate != State::GetHurt; }

void JaneDoe::OnEnemyStaggerStarted() {
    Enemy* body = Body();
    staggerRecoveryPending = false;
    if (body) body->StopAttacking();
    ParryProperty* window = ParryProperty::GetCurrentParryProperty();
    if (window && window->t && window->t.Get() == transform()) ParryProperty::ClearParryProperty();
    ChangeState(State::GetHurt);
    pendinganim.clear();
}

void JaneDoe::OnEnemyStaggerEnded() { staggerRecoveryPending = true; }

// The parry must land even on an invincible boss (the counter, the dash).
void JaneDoe::OnAttackParried(bool wasTelegraphed) {
    Enemy* body = Body();
    if (!body) return;
    const bool wasInvincible = body->isInvincible;
    body->isInvincible = false;
    const float fraction = wasTelegraphed ? criticalParryStaggerFraction : normalParryStaggerFraction;
    body->AddStagger(fraction * body->toughnessmax);
    if (!body->IsStaggered()) body->isInvincible = wasInvincible;
}

// --- effects and sounds -------------------------------------------------------------------

void JaneDoe::PlayEffect(int Effect) {
    FXManager* spawner = FXManager::instance.Get();
    if (!spawner) return;
    sky::Transform* t = transform();
    sky::Transform* anchor = t->childCount() > 0 ? t->GetChild(0) : t;
    spawner->PlayFX(Effect, anchor->position(), gameObject());
}

void JaneDoe::PlayVoice(int i) {
    SoundManager* sounds = SoundManager::Instance();
    if (!sounds || i < 0 || i >= static_cast<int>(voiceClips.size())) return;
    const sky::AudioClipPtr& clip = voiceClips[static_cast<size_t>(i)];
    if (!clip) return;
    const float volume = i == 4 ? 0.2f : i == 3 ? 0.3f : 1.0f;
    sounds->PlaySFX(clip, volume, 1);
}

// The indices come from clip data: one out of the list, or a list shorter
// than the clips expect, plays nothing and says so once.
void JaneDoe::PlayClip(int index, const char* caller) {
    const bool valid = index >= 0 && index < static_cast<int>(audioClips.size()) &&
                       audioClips[static_cast<size_t>(index)] != nullptr;
    if (!valid) {
        sky::Log::WarningOnce("janedoe.sound." + gameObject()->name() + "." + std::to_string(index),
                              std::string("JaneDoe ") + caller + ": no sound " + std::to_string(index) + " of " +
                                  std::to_string(audioClips.size()),
                              this);
        return;
    }
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlaySFX(audioClips[static_cast<size_t>(index)], kSoundVolume, 1);
}

void JaneDoe::PlaySound(int i) { PlayClip(i, "PlaySound"); }

// One of the three steps, both ends included.
void JaneDoe::PlayWalkSound() { PlayClip(sky::Random::RangeInclusive(0, 2), "PlayWalkSound"); }

// One of the five whooshes, both ends included.
void JaneDoe::PlaySpinSound() { PlayClip(sky::Random::RangeInclusive(3, 7), "PlaySpinSound"); }
