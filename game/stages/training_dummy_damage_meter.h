#pragma once
// The damage meter over a training dummy: a world-space panel that measures
// the health the dummy loses in series of hits (a pause of `idleTimeout`
// between hits ends a series) and shows damage per second, total damage and
// the series' duration. Damage per second divides by at least one second.
// Its clock runs only while gameplay is neither paused nor held by a panel.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace sky {
class Collider2D;
class RichLabel;
}  // namespace sky
class Mainbehavier;

class TrainingDummyDamageMeter : public sky::Behaviour {
    SKY_COMPONENT(TrainingDummyDamageMeter)

public:
    static constexpr float kRefreshSeconds = 0.1f;  // ten redraws a second
    static constexpr float kFontSizeMin = 32, kFontSizeMax = 52;
    static constexpr float kCanvasUnit = 0.01f;  // world units per canvas unit

    // Set on the object.
    sky::Ref<Mainbehavier> target;  // unset: the first combatant on this object or above
    sky::Ref<sky::RichLabel> values;
    sky::Vec2 panelSize{760, 312};
    // 相对木偶碰撞体顶部的世界坐标偏移。
    sky::Vec3 worldOffset{-4, 1.4f, 0};
    sky::Ref<sky::Collider2D> bodyCollider;
    float idleTimeout = 3;

    // Runtime state.
    sky::Ref<Mainbehavier> subscribedTarget;
    double clock = 0, firstHitTime = 0, lastHitTime = 0;
    double TotalDamage = 0;
    double DamageDuration = 0;
    bool IsRecording = false;
    float refreshTimer = 0;

    double DamagePerSecond() const;
    static float SafeScale(float scale);

    void EnabledStep() override;
    void DisabledStep() override;
    void FrameStep() override;
    void AfterFrameStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

    void AddDamage(float damage);
    void AdvanceTime(float deltaTime);
    void FinishRound();
    // Clears the figures as enabling does and redraws.
    void ResetStats();
    void RefreshDisplay();
    void ApplyPanelLayout();
    void RecordDamage(float damage);

private:
    void FindTarget();
    void EndSeries();
    void StartSeries(float damage);
    void Unsubscribe();

    sky::EventToken m_damageToken = 0;
};
