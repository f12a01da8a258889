// RonovaHandDrawnLayer: the sword storm's blade, slashes and ground shards.
// Spawning happens only on redraws, at most once per redraw for each kind.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/mathf.h"
#include "game/enemies/ronova/ronova_hand_drawn_layer.h"

using sky::Vec2;
using sky::Mathf::Clamp01;
using Phase = RonovaEffect::Phase;

namespace {
// Two slashes come per spawn and live 0.28 seconds, so at most six spawns overlap and the 12 slots
// just suffice. A shorter interval or longer life needs more slots, or slashes vanish early.
constexpr float kSlashInterval = 0.05f;
// Sixteen slots at this interval cover about 1.04 seconds, well over a shard's life of 0.44.
constexpr float kShardInterval = 0.065f;
constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
}  // namespace

// Poses the blade first, then slashes, then shards, so a short pool loses shards first. New pieces
// spawn in the active phase alone; in later phases those already spawned play out.
void RonovaHandDrawnLayer::DrawStorm(Phase phase, float charge, float age, float alpha, float facing, Vec2 ground) {
    const bool charging = phase == Phase::Charging;
    if (!hideBlade) {
        // The blade makes two full turns over the charge and starts half a turn round when facing
        // left.
        const float angle = (charging ? charge * 720 : 0) + (facing < 0 ? 180.0f : 0.0f);
        Pose(0, 0, 0, {0, 0}, {2.5f, 1.1f}, alpha, angle, false, true);
    }
    if (charging) {
        // Charging empties the storm on each redraw, so an effect that charges again shows nothing
        // from its last run.
        ResetStorm();
        return;
    }
    if (phase == Phase::Active && age - lastSlashSpawn >= kSlashInterval) SpawnSlashes(age);
    DrawSlashes(age, alpha);
    if (phase == Phase::Active && age - lastStormSpawn >= kShardInterval) SpawnShard(age, facing, ground);
    DrawShards(age, alpha);
}

// The slots keep their old contents; zero counts are what hide them. A last spawn of -1 lets the
// first active redraw spawn at once, even at age 0.
void RonovaHandDrawnLayer::ResetStorm() {
    stormSequence = stormCount = 0;
    slashSequence = slashCount = 0;
    lastStormSpawn = lastSlashSpawn = -1;
}

void RonovaHandDrawnLayer::SpawnSlashes(float age) {
    for (int k = 0; k < 2; ++k) {
        const int seq = slashSequence++;
        const auto n = static_cast<float>(seq + 1);
        // The slots form a ring in which the newest slash overwrites the oldest.
        StormSlash& slash = stormSlashes[static_cast<size_t>(seq % kSlashSlots)];
        // Different offsets added to the same number give direction, distance, angle and size
        // values of their own.
        const float direction = kTwoPi * RandomValue(n + 83);
        const float radius = 0.25f + 0.8f * RandomValue(n + 117);
        slash.angle = 360 * RandomValue(n + 41);
        slash.size = 2.7f + 1.1f * RandomValue(n + 151);
        slash.position = WorldOrigin() + Vec2{std::cos(direction), std::sin(direction)} * radius;
        slash.born = age;
        slashCount = std::min(slashCount + 1, kSlashSlots);
    }
    lastSlashSpawn = age;
}

void RonovaHandDrawnLayer::SpawnShard(float age, float facing, Vec2 ground) {
    const int seq = stormSequence++;
    const float r = RandomValue(static_cast<float>(seq + 1));
    const float offset = 0.15f + 0.65f * r;
    GroundShard& shard = stormShards[static_cast<size_t>(seq % kShardSlots)];
    // Shards rise behind the direction of travel.
    shard.position = WorldOrigin() + ground - Vec2{facing >= 0 ? offset : -offset, 0};
    shard.born = age;
    // The same random value sets distance and height, so shards farther behind are taller: from
    // 0.65 high at 0.15 away to 2.5 high at 0.8.
    shard.height = 0.65f + 1.85f * r;
    stormCount = std::min(stormCount + 1, kShardSlots);
    lastStormSpawn = age;
}

void RonovaHandDrawnLayer::DrawSlashes(float age, float alpha) {
    const Vec2 origin = WorldOrigin();
    for (int i = 0; i < slashCount; ++i) {
        // Positions are in world space, so the moving origin is subtracted again on each redraw.
        const StormSlash& slash = stormSlashes[static_cast<size_t>(i)];
        const float life = age - slash.born;
        // A negative life means the age was set back after the spawn; such a slash is skipped.
        if (life < 0 || life >= kSlashLife) continue;
        const int frame = 9 + std::min(static_cast<int>(life * 12), 2);
        Pose(9, 11, frame, slash.position - origin, {slash.size, 0.78f * slash.size},
             alpha * Clamp01((kSlashLife - life) / 0.1f), slash.angle, false, true);
    }
}

void RonovaHandDrawnLayer::DrawShards(float age, float alpha) {
    const Vec2 origin = WorldOrigin();
    for (int i = 0; i < stormCount; ++i) {
        const GroundShard& shard = stormShards[static_cast<size_t>(i)];
        const float life = age - shard.born;
        if (life < 0 || life > kShardLife) continue;
        const int frame = 5 + std::min(static_cast<int>(life * 10), 3);
        // Raising the centre by half the height rests the shard's foot on the ground. Mirroring
        // goes by slot, so a shard keeps its side for life.
        Pose(5, 8, frame, shard.position - origin + Vec2{0, shard.height / 2}, {0.65f * shard.height, shard.height},
             alpha * Clamp01((kShardLife - life) / 0.12f), 0, i % 2 == 0, false);
    }
}

// Position is in world space. A bad index zeroes the outputs; an expired slash still fills them
// but returns false, so check the result before using them.
bool RonovaHandDrawnLayer::GetStormSlash(int index, float age, Vec2& position, float& angle, float& size,
                                         float& life) const {
    if (index < 0 || index >= slashCount) {
        position = {0, 0};
        angle = size = life = 0;
        return false;
    }
    const StormSlash& slash = stormSlashes[static_cast<size_t>(index)];
    position = slash.position;
    angle = slash.angle;
    size = slash.size;
    life = age - slash.born;
    return life >= 0 && life < kSlashLife;
}
