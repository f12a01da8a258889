#pragma once
// The combo (five ground attacks, four in the air, continuing from the
// second), the buffered press, the charged attack that spends pips with its
// camera zoom steps and blade volleys, and the dodge counter.
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/team/statemachine/player_state.h"

class 星见雅;

class PlayerAttackState : public PlayerState {
public:
    using PlayerState::PlayerState;
    static constexpr int MaxChargeResource = 6;
    static constexpr float ChargeReleaseTimeout = 1.4f;
    static constexpr float kChargeHold = 0.3f;   // seconds Attack is held before a charge is wanted
    static constexpr float kBufferSeconds = 0.2f;
    static constexpr float kZoomStep = -1.3f;
    static constexpr float kBladeFreeze = 0.3f;  // seconds of frozen pose after a volley
    static constexpr float kPull = 4, kLunge = 5, kPullScale = 1.3f, kFirstAirPull = 0.3f;
    static constexpr int kGroundChargeCount = 7, kAirChargeCount = -2, kReleaseCount = 6;

    float holdingtime = 0;
    float timer = 0;
    float pressedtimer = 0;
    float gravity = 0;
    bool charged = false, charging = false, released = false, chargeRequested = false;
    int count = 0;
    int spentResource = 0;
    bool blade = false;
    bool walkable = false;
    sky::Ref<星见雅> uniccode;  // the component beside the body, found at creation
    int attackcount = 0;
    bool queuedDodgeCounter = false;

    bool IsDodgeCounter() const { return dodgeCounter; }
    void QueueDodgeCounter() { queuedDodgeCounter = true; }
    void ClearQueuedSwitchOutInput();

    void EnterState() override;
    void ExitState() override;
    void FrameUpdate() override;
    void PhysicsUpdate() override;
    void AnimationTriggerEvent(int triggerType) override;

    bool TryBeginCharging();
    void ReleaseFullCharge();
    void RestoreChargeCamera();
    void ShootBlade(int i);

private:
    bool dodgeCounter = false;
    bool IsChargeCount() const { return attackcount == kGroundChargeCount || attackcount == kAirChargeCount; }
    void SetCount(int value);
    void ApplyAirRules();
    void ChargeStep();
    void FinishCharge();
    void ThirdAttackBlade();
    void OnStopAttacking();
    void NextComboAttack();
};
