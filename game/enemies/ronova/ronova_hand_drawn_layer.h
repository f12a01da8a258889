#pragma once
// The hand-drawn frames of a Ronova effect: a pool of sprite pieces posed by
// the effect's shape and phase on every redraw. The sword storm also spawns
// slashes and ground shards on its redraws and keeps them at the world
// positions of their spawn, so they stay behind a storm that travels.
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "game/enemies/ronova/ronova_effect.h"

namespace sky {
class Material;
class SpriteRenderer;
}  // namespace sky

class RonovaHandDrawnLayer : public sky::Behaviour {
    SKY_COMPONENT(RonovaHandDrawnLayer)

public:
    static constexpr int kFrameCount = 25;
    static constexpr int kShardSlots = 16;
    static constexpr int kSlashSlots = 12;
    static constexpr int kSortingOrder = 6;
    static constexpr float kSlashLife = 0.28f;
    static constexpr float kShardLife = 0.44f;

    class GroundShard {
    public:
        sky::Vec2 position;
        float born = 0;
        float height = 0;
    };
    class StormSlash {
    public:
        sky::Vec2 position;
        float born = 0;
        float angle = 0;
        float size = 0;
    };

    std::vector<sky::SpritePtr> frames;
    std::vector<sky::Ref<sky::SpriteRenderer>> pieces;
    static std::shared_ptr<sky::Material> material;
    int cursor = 0;
    std::array<GroundShard, kShardSlots> stormShards{};
    int stormSequence = 0;
    int stormCount = 0;
    float lastStormSpawn = -1;
    std::array<StormSlash, kSlashSlots> stormSlashes{};
    int slashSequence = 0;
    int slashCount = 0;
    float lastSlashSpawn = -1;
    bool hideBlade = false;
    std::optional<float> groundWorldY;

    void Initialize(std::vector<sky::SpritePtr> source, int capacity);
    void Draw(RonovaEffect::Shape shape, RonovaEffect::Phase phase, sky::Vec2 size, float charge, float age,
              float alpha, float tail, float facing);
    void Hide();
    void Pose(int first, int last, int frame, sky::Vec2 center, sky::Vec2 size, float alpha, float angle,
              bool mirror, bool contain);
    // The union of the bounds of frames first to last.
    sky::Bounds Group(int first, int last) const;

    int StormSlashCount() const { return slashCount; }
    bool GetStormSlash(int index, float age, sky::Vec2& position, float& angle, float& size, float& life) const;
    static float RandomValue(float seed);
    int ActiveCount() const { return m_activeCount; }

    void RemapRefs(sky::RefRemap& remap) override;

private:
    void DrawGroundSpike(RonovaEffect::Phase phase, sky::Vec2 size, float charge, float age, float alpha,
                         sky::Vec2 ground);
    void DrawFeather(RonovaEffect::Phase phase, sky::Vec2 size, float charge, float age, float alpha);
    void DrawWings(RonovaEffect::Phase phase, sky::Vec2 size, float charge, float alpha);
    void DrawStorm(RonovaEffect::Phase phase, float charge, float age, float alpha, float facing, sky::Vec2 ground);
    void ResetStorm();
    void SpawnSlashes(float age);
    void SpawnShard(float age, float facing, sky::Vec2 ground);
    void DrawSlashes(float age, float alpha);
    void DrawShards(float age, float alpha);
    sky::Vec2 WorldOrigin() const;

    int m_activeCount = 0;
};
