#pragma once
// Venti, a wind archer on the older body: arrows on every swing, a skill held
// on E (a tap wind, or past 0.9 s a charged wind that lifts him) and a wind
// hole as ultimate. He reads E directly, outside the key bindings.
#include "engine/core/methods.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "game/team/older/player_main_code.h"

class Venti : public 玩家主要代码 {
    SKY_COMPONENT(Venti)
    SKY_METHODS();

public:
    static constexpr float kMinCharge = 0.4f, kChargedAt = 0.9f, kMaxCharge = 1.3f;
    static constexpr float kTapPercent = 250, kChargedPercent = 420, kHolePercent = 30;
    static constexpr const char* kAbilityClip = "VentiAbility";

    sky::Ref<sky::SceneObject> Arrow, Wind, windhole;
    bool isability = false, abilitying = false;
    float abilitycharge = 0;

    void RemapRefs(sky::RefRemap& remap) override;
    void FrameStep() override;
    void StopAttacking() override;

    void AbilityMode();
    void releasewind();
    void ability();
    void ability2();
    // Clip events: the ultimate's wind hole, and the arrow, which the clips
    // call by the name "StartAttacking" (the melee hit stays the body's).
    void skill();
    void ShootArrow();

private:
    void TickCharge(bool held);
    void RestoreAfterLift();
    sky::SceneObject* SpawnWind(sky::Vec3 at, float knockback, float finalKnockback);
};
