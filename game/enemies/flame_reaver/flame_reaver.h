#pragma once
// The brain of the flame reaver, a sword boss that fights beside copies of
// itself. It sits next to the boss's `Enemy` body and runs a state machine in
// the physics step: one animator state per state, split attacks by clones,
// a charge that floats the boss up and, at half health, summons clones the
// hero can break, and the ultimates. The owner (the boss) keeps idle clones in
// a pool; a clone carries its own body and a copy of this brain (`iscopy`).
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "game/combat/enemy_handlers.h"

namespace sky {
class Animator;
}
class Enemy;

// The component copy lives here because the brain's designer field `Clone`
// (the clone template) takes the name of the copy operation.
template <class T>
class CopiedBehaviour : public sky::Behaviour {
public:
    std::unique_ptr<sky::Component> Clone() const override {
        return std::make_unique<T>(static_cast<const T&>(*this));
    }
};

class 盗火行者 : public CopiedBehaviour<盗火行者>, public IEnemyStaggerHandler {
    SKY_METHODS();

public:
    enum class State {
        Idle = 0, Walk = 1, Attack = 2, Attack2 = 3, Attack3 = 4, Attack4 = 5, Dash = 6,
        SplitAttack = 7, SplitAttack2 = 8, Clone = 9, Charging = 10, GetStunk = 11, Stay = 12,
        ULT = 13, ShowUp = 14, ULT2 = 15, SplitAttack3 = 16, Staggered = 17, SingleCloneAttack = 18,
    };

    // Animator states of the body.
    static constexpr const char* kIdleAnim = "盗火行者IDLE";
    static constexpr const char* kAttack1Anim = "盗火行者Attack1";
    static constexpr const char* kAttack2Anim = "盗火行者Attack2";
    static constexpr const char* kAttack3Anim = "盗火行者Attack3";
    static constexpr const char* kAttack4Anim = "盗火行者Attack4";
    static constexpr const char* kSplit1Anim = "盗火行者AttackSpilt1";
    static constexpr const char* kSplit2Anim = "盗火行者AttackSpilt2";
    static constexpr const char* kStabAnim = "盗火行者AttackStab";
    static constexpr const char* kStab2Anim = "盗火行者AttackStab2";
    static constexpr const char* kComboStabAnim = "盗火行者AttackComboStab";
    static constexpr const char* kDashAnim = "盗火行者DASH";
    static constexpr const char* kGetHitAnim = "盗火行者GetHit";
    static constexpr const char* kShowUpAnim = "盗火行者ShowingUp";
    static constexpr const char* kUlt1Anim = "盗火行者ULT1";
    static constexpr const char* kUlt2Anim = "盗火行者ULT2";
    static constexpr const char* kUlt3Anim = "盗火行者ULT3";
    static constexpr const char* kUlt4Anim = "盗火行者ULT4";
    static constexpr const char* kCopyAttackBuff = "FlameReaver.CopyAttack";
    static constexpr const char* kMusicSourceName = "BGMSource";
    static constexpr const char* kHeroTag = "Player";
    static constexpr const char* kCloneName = "盗火行者分身";

    static constexpr int kPoolSize = 4;
    static constexpr float kWakeDistance = 40;
    static constexpr float kHeldAnger = 10;
    static constexpr float kCloseRange = 8.5f;
    static constexpr float kArriveRange = 2;
    static constexpr float kDashRange = 4.5f;
    static constexpr float kDashSpeedFactor = 7;
    static constexpr float kDashTime = 1;
    static constexpr float kAttackCut = 12;
    static constexpr float kChargeSummonDelay = 2;
    static constexpr float kChargeSummonEvery = 1;
    static constexpr int kClonesToBreakCharge = 4;
    static constexpr float kStunTime = 5;
    static constexpr float kUltSummonTime = 2;
    static constexpr float kUltSummonEvery = 0.4f;
    static constexpr float kSingleCloneTime = 6;
    static constexpr float kCloneHealthShare = 0.01f;
    static constexpr float kSoundVolume = 0.3f;
    static constexpr float kWarningReach = 6;
    static constexpr float kWarningTime = 0.4f;
    static constexpr float kWarningEffectLife = 0.3f;

    // Set on the object or by the brain itself.
    sky::Ref<Enemy> maincode;
    bool turnaroundable = false;
    bool halfhealth = false;
    bool following = false;
    bool recoveryAttackStarted = false;
    bool staggerRecoveryPending = false;
    float attackRecoveryDuration = 2;  // 攻击节奏: rest after an attack
    float rangedDecisionDelay = 1.25f;
    float singleCloneDistance = 12;
    float singleCloneChance = 0.4f;
    float attackRecoveryRemaining = 0;
    sky::Ref<盗火行者> singleAttackingClone;
    sky::Vec2 tp, tp2;
    float statetimer = 0, cd = 0, count = 0, gravityscale = 0;
    int destroycount = 0, recyclecount = 0;
    bool isflip = false;  // the art faces right
    bool destroyed = false;
    int attackcount = 0;
    State currentState = State::Idle;
    sky::Ref<sky::SceneObject> Clone;   // the clone template
    sky::Ref<sky::SceneObject> Effect;  // the burst at dashes, splits, clone deaths and returns
    std::deque<sky::Ref<盗火行者>> ClonePool;
    bool iscopy = false;
    sky::Ref<盗火行者> Owner;
    std::vector<sky::AudioClipPtr> SoundEffects;

    const char* TypeName() const override { return "盗火行者"; }
    void RemapRefs(sky::RefRemap& remap) override;

    // IEnemyStaggerHandler.
    bool CanBeStaggered() const override;
    void OnEnemyStaggerStarted() override;
    void OnEnemyStaggerEnded() override;
    void FirstFrameStep() override;
    virtual void Warning();

    void PhysicsStep() override;
    void FrameStep() override;
    void AfterFrameStep() override;

    void SwitchState(State nextState);
    void StartAttack();
    盗火行者* SummonClone(float x, float y);
    盗火行者* Get();
    盗火行者* SetNewClone();
    盗火行者* SetNewClone(float health);
    void ReturnToPool(盗火行者* clone);
    void RecallAllClone();
    sky::Routine DelayClone();
    void HoldPosition();
    void Move(float speed);
    void LockDirection();
    void CloneDestroy() { ++destroycount; }
    void CloneRecycle() { ++recyclecount; }
    void PlayEffect(float x, float y);
    void PlayEffect();
    void ScreamEffect();
    void PlaySound(int i);
    void AnimTrigger(State state);
    // Turns the body toward `tp` while the brain may turn.
    void facetodirection();

private:
    Enemy* Body();
    sky::Animator* BodyAnimator();
    void Play(const char* state);
    float DistanceX() const;
    sky::Vec3 FirstChildPosition() const;
    bool IsOwnerCharging() const;
    盗火行者* MakeCopy(float health, bool named);
    盗火行者* TakeCloneForSplit();
    void SendIntoSplit(盗火行者& clone);
    void CloneDied();
    void FocusCamera();
    void ReleaseFocus();
    void UltimateSetUp();
    void TickOwnerAnger(Enemy& body);
    void HoldFloat(bool hold);

    // State handlers (flame_reaver_states.cpp).
    void RunState();
    void IdleHandler();
    void WalkHandler();
    void AttackHandler();
    void DashHandler();
    void ChargingHandler();
    void GetStunkHandler();
    void StayHandler();
    void Ult2Handler();
    void SingleCloneHandler();

    // Entries and exits (flame_reaver_transitions.cpp).
    void StateEnter();
    void StateExit();
    void EnterCountedAttack(const char* anim);
    void EnterSplit(const char* anim);
    void EnterDash();
    void EnterHurt();
    void EnterUlt2();
    void EnterCharging();
    void EnterUlt();
    void EnterShowUp();
    void EnterSingleClone();

    bool m_floatHeld = false;
};
