/*
 * Keeps a sword's motion as separate flags with their own timers rather than as one state value.
 * Shooters set them through the public calls; the private steps count the timers down and clear
 * the flags when the sword is let go. Launch wait, hover and follow each switch the collider off
 * at their start and keep its earlier state aside for the release.
 */
#pragma once
// The flying sword: shot straight, held, ridden along with its shooter,
// hovering in a ring and dropped. Its collider is swept along each move, so a
// fast sword hits everything on its path once and sticks in the ground.
#include <array>
#include <string>
#include <unordered_set>

#include "engine/physics/physics_types.h"
#include "game/combat/projectiles/bullet_code.h"

namespace sky {
class RigidBody2D;
}  // namespace sky

class 飞剑射弹 : public BulletCode {
    SKY_COMPONENT(飞剑射弹)

public:
    // Seconds of flight; the clock restarts when a launch wait or a hover ends.
    static constexpr float kFlightLifetime = 1;
    static constexpr int kMoveHits = 32;

    float speed = 0;
    std::string groundImpactFxName = "发射";
    float groundImpactDelay = 2, counttime = 0;
    // waitingToFall has meaning only while hovering: it marks that fallDelay is running.
    bool stopped = false, followingSource = false, waitingToLaunch = false, hovering = false, waitingToFall = false;
    // The launch wait and the hover share colliderEnabledBeforeLaunch; the follow has its own.
    bool colliderEnabledBeforeFollow = true, colliderEnabledBeforeLaunch = true;
    float followTimeRemaining = 0, launchDelay = 0;
    float hoverSpreadDuration = 0.01f, hoverSpreadTime = 0, hoverAmplitude = 0, hoverFrequency = 0, hoverPhase = 0,
          hoverTime = 0;
    float fallDelay = 0, fallSpeed = 0;
    sky::Ref<sky::Transform> followTarget;
    // World positions, except followOffset, which is added to the target's position without regard
    // to its rotation.
    sky::Vec2 followOffset, launchHoldPosition, hoverStart, hoverCenter;
    sky::Ref<sky::RigidBody2D> rb;
    // Instance ids of creatures already struck; plain numbers keep no hold on the creatures.
    std::unordered_set<int> hitTargetIds;
    // Reused by each sweep, with room for 32 hits.
    std::array<sky::RaycastHit2D, kMoveHits> moveHits{};

    void FirstFrameStep() override;
    void FrameStep() override;
    void TriggerEntered(sky::Collider2D& other) override;
    void TriggerStayed(sky::Collider2D& other) override;
    void RemapRefs(sky::RefRemap& remap) override;

    void SetDirection(sky::Vec2 dir);
    void FaceDirection();
    void SetGroundImpactDelay(float delay);
    void FollowRelativeTo(sky::Transform* target, sky::Vec2 relativeOffset, float duration);
    void HoldBeforeLaunch(float duration);
    void HoverAt(sky::Vec2 center, float spreadDuration, float amplitude, float frequency, float phase);
    void FallDown(float newSpeed, float delay);
    static bool AreAllies(int first, int second);

private:
    void EnsureCollider();
    void EnsureRigidbody();
    void EndRelativeFollow();
    bool TryMoveAndStop(sky::Vec2 dir, float distance);
    void normal();
    void HitEnemiesAlongMove(sky::Vec2 dir, float distance);
    void StopOnGround();
    void TryHitEnemy(sky::Collider2D* other);
    void PlayGroundImpactFx();
    bool StepLaunchWait(float dt);
    bool StepHover(float dt);
    bool StepFollow(float dt);
    void Fly(float dt);
    void MoveBy(sky::Vec2 delta);
    void DisableColliderRemembering(bool& remembered);
    void RestoreCollider(bool remembered);
};
