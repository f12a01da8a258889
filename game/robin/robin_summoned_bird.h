#pragma once
// A companion bird of the Robin kit 知更鸟: a combatant on team Friend tagged
// "Player", so enemies can hit and kill it, that runs none of the combatant
// base's own steps. Once summoned it floats behind the active hero (or its
// summoner while that one performs) and on a timer heals the active hero or
// launches one note or drum ring at a target; the projectile carries the
// summoner as its source, so its damage counts for the summoner. It takes no
// knockback, stagger, element gauge or shields, flashes red when hit, and
// stands still in a pause and behind an open panel.
//
// Needs a 2D rigid body and a 2D box collider on its object.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/combat/mainbehavier.h"

class Controlable;
class IRobinPerformer;

class RobinSummonedBird : public Mainbehavier {
    SKY_COMPONENT(RobinSummonedBird)

public:
    enum class BirdRole : int32_t { SingleNote = 0, Healer = 1, GroupWave = 2 };

    static constexpr float kMinInterval = 0.1f;
    static constexpr float kRetrySeconds = 0.15f;
    static constexpr float kHitFlashSeconds = 0.15f;
    static constexpr float kFlashShare = 0.7f;
    static constexpr float kCoordinatedMultiplier = 1.5f;
    static constexpr float kDefaultMaxHealth = 100;
    static constexpr const char* kFallbackEffect = "冲击2";

    // Set on the template.
    BirdRole role = BirdRole::SingleNote;
    sky::Ref<sky::SceneObject> projectileTemplate;  // carries a RobinBirdProjectile
    float actionInterval = 0.8f;
    float attackRange = 16;
    float damageMultiplier = 0.35f;
    float healThreshold = 0.8f;
    float healMaxHealthRatio = 0.03f;
    sky::Ref<sky::SceneObject> attackEffect;
    sky::Vec3 attackEffectOffset{0, 0, 0};
    float attackEffectLifetime = 3;
    float followSpeed = 8;
    sky::Vec3 followOffset{-2, 1, 0};

    // Run-time state.
    float actionTimer = 0;
    sky::Ref<Controlable> owner;
    sky::Ref<sky::Component> performer;  // the summoner's bird-summoning kit, when it has one
    bool summoned = false;
    std::vector<sky::Ref<sky::SpriteRenderer>> visuals;
    std::vector<sky::Color> recordedColors;
    float hitFlash = 0;

    void Follow(Controlable* summoner, sky::Vec3 offset);
    bool PerformAction(bool immediate, float multiplier);
    bool PerformCoordinatedAction() { return PerformAction(true, kCoordinatedMultiplier); }
    Controlable* Summoner() const;
    bool EnsureRuntimeReferences();
    void PlayAttackEffect();
    void FireNoteVolley(Mainbehavier* player, Mainbehavier* enemy, float multiplier);

    void Initialize() override;
    void FirstFrameStep() override { Initialize(); }
    void CreationStep() override { Initialize(); }
    void gethit2(float dam, float direction, float strength, Element element, hitmode hm, float stry,
                 bool Elementattach, const Attackdata* from) override;
    void PhysicsStep() override;
    void FrameStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

private:
    IRobinPerformer* Performer() const;
    bool CanAct(const Mainbehavier* player) const;
    sky::Vec2 AimAt(Mainbehavier& target) const;
    bool Launch(Mainbehavier& player, float multiplier);
    void Fall();
};
