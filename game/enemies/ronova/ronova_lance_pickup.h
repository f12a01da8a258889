#pragma once
// A lance orb "dav雷枪能量球" the Ronova boss offers in phase two. When the
// active hero touches it, a lance falls from the sky onto the ground under the
// boss and takes a fixed 2500 health from her whatever her defences, then the
// ground discharges and the lance fades. Its clock stands still while the
// boss's hazards may not run.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "game/enemies/ronova/ronova_defeat_stage.h"

namespace sky {
class SpriteRenderer;
}
class Mainbehavier;
class RonovaBoss;

class RonovaLancePickup : public sky::Behaviour {
    SKY_COMPONENT(RonovaLancePickup)

public:
    static constexpr float Damage = 2500;
    static constexpr float PickupRadius = 1.2f;
    static constexpr float FallTime = 0.28f;
    static constexpr float StrikeDuration = 1.1f;
    static constexpr const char* kObjectName = "dav雷枪能量球";

    sky::Ref<RonovaBoss> boss;
    sky::Ref<Mainbehavier> collector;
    RonovaDefeatStage::DefeatFlipbook orb, discharge;
    sky::Ref<sky::SpriteRenderer> lance;
    sky::MaterialPtr lanceMaterial;
    sky::Vec2 impact;
    float time = 0;
    bool collected = false, landed = false;

    static RonovaLancePickup* Create(RonovaBoss* boss, sky::Vec2 position, const sky::SpritePtr& lanceSprite);

    void FrameStep() override;
    void DestroyedStep() override;
    void TryCollectNearbyPlayer();
    bool TouchesPickup(const Mainbehavier& unit) const;

private:
    void DrawFallingLance();
    void Land();
};
