#pragma once
// The training dummy's counterattack, beside its `Enemy` body: once the dummy
// is being hit it strikes back at a fixed rhythm, each strike announced by a
// parry warning, and counts its strikes and the parries it received. With the
// defaults: first hit; the telegraph 2.4 s later (0.6 s long); the strike at
// 3 s; again every 3 s while the dummy keeps being hit at least every 3.5 s.
// Time counts only while gameplay is neither paused nor held by a panel.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "game/combat/enemy_handlers.h"

class Enemy;

class TrainingDummyCounterattack : public sky::Behaviour, public IEnemyParryHandler {
    SKY_COMPONENT(TrainingDummyCounterattack)

public:
    static constexpr float kMinimumRest = 0.1f;
    static constexpr float kParryStaggerShare = 0.25f;  // four parried strikes stagger it
    static constexpr const char* kStrikeEffect = "爆炸";

    // Set on the object.
    float staggerCapacity = 200;
    float counterInterval = 3;    // from one strike to the next
    float warningDuration = 0.6f;  // the telegraph before a strike
    float recentHitWindow = 3.5f;  // engaged this long after the last hit
    float attackRadius = 2;
    float counterDamage = 12;
    float counterStrength = 6;
    float counterStrengthY = 0;

    // Runtime state.
    sky::Ref<Enemy> enemy;
    bool engaged = false;
    float sinceHit = 0;          // seconds since the last hit
    float cooldown = 0;          // seconds to the next telegraph
    float warningRemaining = 0;  // seconds to the strike
    int CounterCount = 0;        // strikes made; never reset here
    int ParryCount = 0;          // parries received; never reset here

    sky::SceneObject* WarningEffect() const { return m_warningEffect.Get(); }
    bool IsWarning() const { return m_warning; }
    // The rest between a strike and the next telegraph.
    float Rest() const;

    void EnabledStep() override;
    void DisabledStep() override;
    void FrameStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

    void OnAttackParried(bool wasTelegraphed) override;
    // Back to idle: not engaged, the rest restarted, the warning cancelled.
    void ResetCycle();
    void AdvanceCounter(float deltaTime);
    void Strike();
    void BeginWarning();
    void CancelWarning();
    void RemoveWarningEffect();
    void OnDamaged(float amount);

private:
    void RestartRest() { cooldown = Rest(); }
    static bool GameplayHeld();

    sky::Ref<sky::SceneObject> m_warningEffect;
    bool m_warning = false;
    sky::EventToken m_damageToken = 0;
    sky::Ref<Enemy> m_subscribed;
};
