#pragma once
// The brain of the swordswoman boss JaneDoe, beside her `Enemy` body. Every
// frame it runs a machine of 17 states whose attacks chain through a queue of
// pending states: a state that ends plays the next queued one, or goes back
// to Idle. The tenth counted attack becomes an ultimate charge with five quick
// stabs. She taunts: a hero who strikes into the taunt is answered by a
// teleporting counter, a hero who swings and misses is charged with a dash.
// Each time the body starts an attack, projectiles near her turn around. A
// parried attack fills her stagger meter (far more when it was telegraphed),
// and she answers the end of a stagger with a stab. The body's hit volumes
// deal the damage from the clips' events; this brain picks the states and
// moves the body.
#include <deque>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/enum_text.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "game/combat/enemy_handlers.h"

namespace sky {
class Animator;
}
class Enemy;
class Mainbehavier;

class JaneDoe : public sky::Behaviour, public IEnemyStaggerHandler, public IEnemyParryHandler {
    SKY_COMPONENT(JaneDoe)
    SKY_METHODS();

public:
    enum class State {
        Idle = 0, Walk = 1, AttackComboOne = 2, AttackComboTwo = 3, AttackCharge = 4, Attack1 = 5, Attack2 = 6,
        Attack3 = 7, Attack4 = 8, AttackDash = 9, AttackSpin = 10, GetHurt = 11, AttackStab = 12,
        AttackStab2 = 13, AttackUltCharge = 14, Taunt = 15, Dash = 16,
    };

    // Animator states of layer 0.
    static constexpr const char* kIdleAnim = "Idle";
    static constexpr const char* kWalkAnim = "Walk";
    static constexpr const char* kWindUpAnim = "Attack1";
    static constexpr const char* kLungeAnim = "Attack1-1";
    static constexpr const char* kStabAnim = "Attack1-1-1";
    static constexpr const char* kSlashAnim = "Attack1-2";
    static constexpr const char* kSlash3Anim = "Attack1-3";
    static constexpr const char* kSlash4Anim = "Attack1-4";
    static constexpr const char* kSpinAnim = "Attack2";
    static constexpr const char* kStrikeAnim = "Attack3";
    static constexpr const char* kChargeAnim = "AttackCharge";
    static constexpr const char* kHurtAnim = "GetHurt";
    static constexpr const char* kTauntAnim = "Taunt";
    static constexpr const char* kDashAnim = "Dash";
    // Projectile tags that are never turned around.
    static constexpr const char* kMeteorTag = "大陨石";
    static constexpr const char* kHeldAttackTag = "持续攻击";

    static constexpr float kHeldAnger = 1000;
    static constexpr float kTauntDistance = 15;
    static constexpr float kCloseDistance = 2;
    static constexpr float kFollowUpDistance = 5;
    static constexpr float kDashTriggerDistance = 3;
    static constexpr float kReflectDistance = 10;
    static constexpr int kUltimateCount = 10;
    static constexpr int kUltimateStabs = 5;
    static constexpr int kCounterEffect = 8;  // the effect table's 冲击
    static constexpr float kStab2StartTime = 0.34f;
    static constexpr float kDashWarning = 0.3f;
    static constexpr float kSoundVolume = 0.7f;

    float criticalParryStaggerFraction = 0.35f;
    float normalParryStaggerFraction = 0.05f;
    bool staggerRecoveryPending = false;
    State currentstate = State::Idle, laststate = State::Idle;
    std::deque<State> pendinganim;
    sky::Ref<sky::Animator> anim;
    sky::Ref<Enemy> maincode;
    bool gethit = false;
    bool trigger = false;
    float timer = 0;
    float count = 0;
    std::vector<sky::AudioClipPtr> audioClips;  // 0-2 steps, 3-7 spins, then the strikes
    std::vector<sky::AudioClipPtr> voiceClips;  // 0-3 taunts, 4 charge, 5 spin, 6 hurt

    void FirstFrameStep() override;
    void PhysicsStep() override {}
    void FrameStep() override;
    void DestroyedStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

    // IEnemyStaggerHandler.
    bool CanBeStaggered() const override;
    void OnEnemyStaggerStarted() override;
    void OnEnemyStaggerEnded() override;
    // IEnemyParryHandler.
    void OnAttackParried(bool wasTelegraphed) override;

    void ChangeState(State newState);
    void AddAnim(State state) { pendinganim.push_back(state); }
    void PlayNextAnimation();
    void HandleAttack();
    bool isStopable();
    void FaceToTarget(int side);
    void Reflect(Mainbehavier* attacker);
    void HandleEnemyHit(Mainbehavier* body);

    // Clip events and their helpers.
    void PlayEffect(int Effect);
    void PlayVoice(int i);
    void PlaySound(int i);
    void PlayWalkSound();
    void PlaySpinSound();
    void QueueAttack(State) {}

private:
    Enemy* Body();
    sky::Animator* Animator();
    void UpdateState();
    bool CanAct(Enemy& body) const;
    float Distance() const;
    void Play(const char* state);
    void Start(const char* state, float normalizedTime = 0);
    void NextOrIdle();
    bool ClipDone();
    void PlayClip(int index, const char* caller);
    void Subscribe();
    void Unsubscribe();

    // One function per state (jane_doe_update.cpp).
    void IdleUpdate();
    void IdleHandler();
    void WalkHandler();
    void ChargeUpdate();
    void LungeStrikeUpdate();
    void DashAttackUpdate();
    void SpinUpdate();
    void TauntUpdate();
    void CloseAttack();

    // Entries and exits (jane_doe_states.cpp).
    void EnterState();
    void ExitState();
    void EnterComboOne();
    void EnterCountedAttack(const char* anim);
    void EnterCounter();
    void EnterSpin();
    void EnterHurt();
    void EnterStab2();
    void EnterUltCharge();
    void EnterDash();

    sky::EventToken m_hitToken = 0, m_attackToken = 0;
    sky::Ref<Enemy> m_subscribed;
};

SKY_ENUM_TEXT(JaneDoe::State, Idle, Walk, AttackComboOne, AttackComboTwo, AttackCharge, Attack1, Attack2, Attack3,
              Attack4, AttackDash, AttackSpin, GetHurt, AttackStab, AttackStab2, AttackUltCharge, Taunt, Dash)
