#pragma once
// One clump of the dirt the composite monster's tail throws up: it waits while
// its shadow grows on the ground, falls from high above its landing point,
// can hit one creature on the way down or where it lands, in the name of the
// boss's body, and bursts into chips that fade before it removes itself. It
// goes on whatever the boss does after throwing it.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"

namespace sky {
class SpriteRenderer;
class Transform;
}  // namespace sky
class Enemy;

class CompositeDirtClump : public sky::Behaviour {
    SKY_COMPONENT(CompositeDirtClump)

public:
    static constexpr float FallHeight = 14;
    static constexpr float kDangerHeight = 6;  // lower than this a falling clump can hit
    static constexpr int kDebrisCount = 7;
    static constexpr float kDebrisLife = 0.6f;
    static constexpr const char* kRootName = "复合体土块";
    static constexpr const char* kBodyName = "土块";
    static constexpr const char* kShadowName = "落点阴影";
    static constexpr const char* kDebrisName = "土渣";
    static constexpr const char* kTag = "Composite_DirtClump";

    sky::Ref<Enemy> owner;
    sky::Ref<sky::SpriteRenderer> body, shadow;
    sky::SpritePtr debrisSprite;
    sky::Vec2 landPoint;
    float delay = 0, fallTime = 0.1f, radius = 0, damageMultiplier = 0, spin = 0, age = 0;
    float impactAge = -1;  // seconds since the impact; below 0 before it
    bool hit = false;      // it has hit, or may no longer hit
    std::vector<sky::Ref<sky::Transform>> debris;
    std::vector<sky::Vec2> debrisVelocity;

    // Builds a clump at its landing point and returns it.
    static CompositeDirtClump* Spawn(Enemy* owner, const sky::SpritePtr& sprite, const sky::SpritePtr& debrisSprite,
                                     sky::Vec2 landPoint, float delay, float fallTime, float radius,
                                     float damageMultiplier, float scale);
    // The shadow every clump shares, made on first use for the engine's lifetime.
    static const sky::SpritePtr& ShadowSprite();
    static void ResetShadowSprite();

    void FrameStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

    // Hits the first creature of the owner's foes in the circle; true when one was hit.
    bool HitTest(sky::Vec2 center, float hitRadius);
    // Happens once: the landing test, the shake and the burst of chips.
    void Impact();

private:
    void TickDebris(float dt);
    void Burst();
};
