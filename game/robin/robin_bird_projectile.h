#pragma once
// The Robin kits' note: it homes in on a foe of its hero and bursts on the
// first foe or wall it touches, optionally splashing every foe around the
// impact once; with no foe in reach it flies to a point ahead of its summoner
// and vanishes there. In drum mode (`radialPulse`) it is instead a ring that
// spreads from where it was fired and strikes each foe its band sweeps over
// once. Anemo; stands still in a pause and behind an open panel.
//
// Needs a 2D rigid body and a circle collider on its object.
#include <set>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/physics_types.h"
#include "game/combat/projectiles/bullet_code.h"

namespace sky {
class CircleCollider2D;
class RigidBody2D;
}  // namespace sky
class RobinDrumWaveVisual;
class RobinNoteFlightEffects;

class RobinBirdProjectile : public BulletCode {
    SKY_COMPONENT(RobinBirdProjectile)

public:
    static constexpr int kQueryCapacity = 128;
    static constexpr float kSearchInterval = 0.15f;
    static constexpr float kDrumStartRadius = 0.15f;
    static constexpr const char* kFlightEffectsName = "音符蓝紫拖尾与像素碎光";
    static constexpr const char* kImpactName = "音符小型撞击特效";

    float speed = 24;
    float lifetime = 3;
    float splashRadius = 0;
    sky::Ref<sky::SceneObject> hitEffect;  // RobinSoundWaveHitEffect templates
    float noteImpactScale = 0.45f, noteImpactPlaybackSpeed = 1.6f;
    float initialAngleSpread = 45;
    float homingDelay = 0.08f;
    float homingTurnSpeed = 300;
    float homingSearchRange = 24;
    float fallbackForwardDistance = 30;
    uint32_t wallLayers = 0;
    sky::Ref<sky::SceneObject> wallHitEffect;
    uint32_t resolvedWallLayers = 0;
    sky::Vec2 fallbackTargetPosition;
    sky::Ref<Mainbehavier> homingTarget;
    float nextTargetSearch = 0;
    sky::Ref<RobinNoteFlightEffects> flightEffects;
    bool noteEffects = true;
    float noteEchoInterval = 0.045f, noteEchoLifetime = 0.18f, notePulseAmount = 0.05f;
    sky::Color noteCyan{117 / 255.0f, 236 / 255.0f, 241 / 255.0f, 1};
    sky::Color notePurple{220 / 255.0f, 174 / 255.0f, 245 / 255.0f, 1};
    sky::Color trailBlue{105 / 255.0f, 160 / 255.0f, 1, 1};
    sky::Color trailPurple{180 / 255.0f, 115 / 255.0f, 245 / 255.0f, 1};
    float trailWidth = 0.12f, trailLifetime = 0.2f;
    bool radialPulse = false;
    float pulseRadius = 8, pulseDuration = 0.65f, pulseThickness = 0.3f;
    sky::Ref<RobinDrumWaveVisual> drumVisual;  // the first in its children when empty
    float previousRadius = 0;
    sky::Ref<sky::RigidBody2D> body;
    sky::Ref<sky::CircleCollider2D> hitbox;
    sky::Ref<Mainbehavier> followedPlayer;
    float age = 0;
    bool launched = false, spent = false;
    std::vector<sky::RaycastHit2D> hits = std::vector<sky::RaycastHit2D>(kQueryCapacity);
    std::vector<sky::Collider2D*> overlaps = std::vector<sky::Collider2D*>(kQueryCapacity);
    std::set<sky::Ref<Mainbehavier>> damaged;

    // Count copies of the template at the position, each launched along the
    // direction; nothing without a template, a summoner or a player.
    static void FireVolley(const RobinBirdProjectile* note, sky::Vec3 position, Mainbehavier* summoner,
                           Mainbehavier* player, sky::Vec2 initialDirection, float multiplier, int count,
                           Mainbehavier* target);
    void LaunchDirection(Mainbehavier* summoner, Mainbehavier* player, sky::Vec2 travelDirection, float multiplier,
                         Mainbehavier* target);
    // Towards the target's aim point.
    void Launch(Mainbehavier* summoner, Mainbehavier* player, Mainbehavier* target, float multiplier);

    Mainbehavier* FindHomingTarget();
    void UpdateHoming(float dt);
    bool IsWall(const sky::Collider2D& collider) const;
    bool TryContact(sky::Collider2D& collider, sky::Vec2 point);
    void DamageOnce(Mainbehavier* creature);
    void SpawnNoteImpact(const sky::SceneObject* effectTemplate, sky::Vec2 point);
    void TickRadialPulse();

    void PhysicsStep() override;
    void FrameStep() override {}  // the note moves in physics steps only
    void RemapRefs(sky::RefRemap& remap) override;

private:
    bool IsFoe(Mainbehavier* creature) const;
    sky::Vec2 Position() const;
    float CastRadius() const;
    void BeginFlightEffects();
    bool Sweep(sky::Vec2 from, sky::Vec2 step, float radius);
    bool OverlapAt(sky::Vec2 at, float radius);
    void End();
};
