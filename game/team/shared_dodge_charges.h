#pragma once
// Two dodge charges shared by the whole team. Both come back together 1 s of
// unscaled time after the first is spent from full; the clock stands still while
// gameplay is paused or the panel input lock is held. One component on a
// persistent object advances the clock.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace sky {
class SceneObject;
}

class SharedDodgeCharges : public sky::Behaviour {
    SKY_COMPONENT(SharedDodgeCharges)

public:
    static constexpr int Capacity = 2;
    static constexpr float RecoverySeconds = 1.0f;
    static constexpr int RecoveryAmount = 2;
    static constexpr float kContinuousAttackDodge = 0.45f;
    static constexpr const char* kClockObjectName = "队伍共用闪避次数";

    static int Count() { return s_count; }
    static void SetCount(int value) { s_count = value; }
    static float Recovery() { return s_recovery; }

    static bool TryConsume(sky::SceneObject* actor);
    static void ResetCharges();
    static void CreateClock();
    static void Advance(float deltaTime, bool paused);
    static SharedDodgeCharges* Clock() { return s_clock.Get(); }

    void FrameStep() override;

private:
    static inline int s_count = Capacity;
    static inline float s_recovery = 0;
    static inline sky::Ref<SharedDodgeCharges> s_clock;
};
