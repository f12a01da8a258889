#pragma once
// The one roaming tornado of the Ronova boss's phase two, on its own object
// "davFX_龙卷风": it hides, emerges at a random spot of the arena away from
// the target, drifts towards the target's side hurting every foe inside it
// at a per-foe interval, and vanishes when its time is up or a wall or a
// ledge stops it. It stands still while the boss's hazards may not run.
#include <memory>
#include <unordered_map>

#include "engine/core/component.h"
#include "engine/core/enum_text.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"

namespace sky {
class Animator;
class Material;
class RigidBody2D;
class SpriteRenderer;
class Transform;
}  // namespace sky
class RonovaBoss;

class RonovaTornado : public sky::Behaviour {
    SKY_COMPONENT(RonovaTornado)

public:
    enum class State { Hidden = 0, Appearing = 1, Moving = 2, Vanishing = 3 };

    static constexpr const char* kObjectName = "davFX_龙卷风";
    static constexpr const char* kVisualName = "视觉";
    static constexpr const char* kTag = "Ronova_Tornado";
    static constexpr float FadeTime = 0.45f;
    static constexpr float VisualWidthMargin = 1.6f;
    static constexpr float AppearanceDamageDelay = 1;
    static constexpr float AttackWidthFactor = 0.75f;
    static constexpr float VisualSink = 0.5f;

    sky::Ref<RonovaBoss> owner;
    sky::Ref<sky::RigidBody2D> rb;
    sky::Ref<sky::Transform> visual;
    sky::Ref<sky::SpriteRenderer> sprite;
    sky::Ref<sky::Animator> animator;
    float baseScaleX = 1, baseScaleY = 1;
    float visualWidthFraction = 1;
    sky::SpritePtr measuredSprite;
    State state = State::Hidden;
    float timer = 0;
    float damageDelay = 0;
    float direction = 1;
    float groundY = 0, floorY = 0;
    sky::Vec2 home;
    std::unordered_map<int, float> hitCooldown;
    static std::shared_ptr<sky::Material> unlitMaterial;

    static RonovaTornado* Create(RonovaBoss* boss, sky::Vec2 arenaHome, float floorY);
    void Dispose();

    bool Visible() const { return state != State::Hidden; }
    float Direction() const { return direction; }
    sky::Vec2 HitCenter() const;
    sky::Vec2 AttackSize() const;

    void FrameStep() override;
    void AfterFrameStep() override;
    void RemapRefs(sky::RefRemap& remap) override;
    // The shared material goes at launch.
    static void ResetShared() { unlitMaterial.reset(); }

    bool TryAppear();
    bool Blocked() const;
    void DamageTick();
    void ApplySpriteScale();

private:
    void Move(float deltaTime);
    void SetAlpha(float alpha, bool growing);
    void Hide();
    sky::Vec2 Size() const;
    uint32_t FloorMask() const;
};

SKY_ENUM_TEXT(RonovaTornado::State, Hidden, Appearing, Moving, Vanishing)
