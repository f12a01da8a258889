/*
 * Declares a component driven by a single call, SetTimeline, once its sprite and material fields
 * are filled in. Sprite roles go through Draw to Pose, and debris shapes end up in Poly or
 * SoftStrip, which append to shared vertex buffers. The pieces and the debris read the same phase,
 * progress, time and opacity, which keeps them in step.
 */
#pragma once
// The explosion that replaces a domain hazard's procedural picture: 38 sprite
// pieces in twelve roles and one debris mesh, drawn in the parent effect's
// mesh units (x = ±0.5 its edges, the ground line near y = -0.45). Every call
// of SetTimeline fully determines the picture from (phase, charge, seconds,
// alpha): nothing accumulates between calls.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/enum_text.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "game/enemies/ronova/ronova_effect.h"

namespace sky {
class Mesh;
class SpriteRenderer;
}  // namespace sky

class RonovaDomainBurst : public sky::Behaviour {
    SKY_COMPONENT(RonovaDomainBurst)

public:
    // The names must stay in the same order as the SKY_ENUM_TEXT list at the end, which EnumName
    // needs to name the child objects.
    enum class Role { Bed = 0, Veins, Ring, Echo, Swirl, Column, Heart, Blade, Smoke, Flash, Sheet, ImpactFlare };

    class Piece {
    public:
        sky::Ref<sky::SpriteRenderer> renderer;
        Role role = Role::Bed;
        // Position within the role, counted from 0; the source of the variation between pieces of
        // one role.
        int index = 0;
        // Kept per piece so the blocks can be refilled on each redraw without touching the shared
        // materials.
        sky::MaterialPropertyBlock properties;
    };

    // The alpha of 1 in these colours is a placeholder for Tint, which replaces it with the
    // current fade.
    static constexpr sky::Color Black{0.04f, 0.004f, 0.018f, 1};
    static constexpr sky::Color Wine{0.27f, 0.002f, 0.045f, 1};
    static constexpr sky::Color Red{1, 0.015f, 0.065f, 1};
    static constexpr sky::Color Peach{1.6f, 0.48f, 0.34f, 1};
    // This colour, FlareHot and ColumnCore exceed 1 in all three channels, so they start out
    // brighter than plain white.
    static constexpr sky::Color FlashHot{3.0f, 2.6f, 2.3f, 1};
    static constexpr sky::Color FlareHot{2.8f, 1.9f, 1.7f, 1};
    static constexpr sky::Color ColumnCore{2.0f, 1.7f, 1.5f, 1};
    static constexpr const char* kDebrisName = "碎片_黑羽_裂纹";
    // Above the sprite pieces, whose orders end at 14, except the impact flares at 20, which cover
    // the debris.
    static constexpr int kDebrisOrder = 18;

    sky::SpritePtr scorch;
    sky::SpritePtr smoke;
    sky::SpritePtr smokeAlt;
    sky::SpritePtr slash;
    sky::SpritePtr slashAlt;
    sky::SpritePtr flame;
    sky::SpritePtr circle;
    sky::SpritePtr twirl;
    sky::SpritePtr spark;
    sky::SpritePtr glow;
    std::shared_ptr<sky::Material> alphaMaterial;
    std::shared_ptr<sky::Material> additiveMaterial;
    std::vector<Piece> pieces;
    // Scratch buffers for the debris mesh. DrawDebris empties and refills them on each call, so
    // their contents describe only the latest picture.
    std::vector<sky::Vec3> vertices;
    std::vector<sky::Color> colors;
    std::vector<sky::Vec2> uvs;
    std::vector<uint32_t> triangles;
    std::shared_ptr<sky::Mesh> debrisMesh;
    std::shared_ptr<sky::Material> debrisMaterial;
    RonovaEffect::Phase phase = RonovaEffect::Phase::Charging;
    float progress = 0;
    float time = 0;
    float opacity = 1;

    void SetTimeline(RonovaEffect::Phase visualPhase, float charge, float seconds, float alpha);
    void Add(Role role, const sky::SpritePtr& sprite, int index, bool additive, int order);
    void Warmup();
    void Draw(Piece& piece);
    // The angle is in degrees, and color.a must not include opacity, which is applied inside.
    void Pose(Piece& piece, sky::Vec2 position, sky::Vec2 size, float angle, sky::Color color, float dissolve);
    void DrawDebris();
    // Points must form a convex outline in order, since they are filled as a fan from the first
    // one.
    void Poly(sky::Color color, const std::vector<sky::Vec2>& points);
    void Streak(sky::Vec2 a, sky::Vec2 b, float width, sky::Color color);
    // The seed fixes the random shape; age is the ribbon's own clock in seconds, not the burst's.
    void Ribbon(sky::Vec2 start, sky::Vec2 control, sky::Vec2 end, float width, sky::Color color, float seed,
                float age);
    void SoftStrip(sky::Vec2 p, sky::Vec2 q, float wa, float wb, sky::Color color, float vStart, float vEnd);

    static float Ease(float x);
    static float Out(float t, float duration);
    static sky::Color Tint(sky::Color color, float alpha);
    static float Hash(float x);
    static sky::Vec2 Rotate(sky::Vec2 p, float angle);

    // The extra one is the debris renderer. With every sprite present the result is 39, and
    // missing sprites lower it.
    int RendererCount() const { return static_cast<int>(pieces.size()) + 1; }
    int DebrisVertexCount() const { return static_cast<int>(vertices.size()); }
    bool IsCharging() const { return phase == RonovaEffect::Phase::Charging; }
    // In the parent's local units, where the edges lie at -0.5 and 0.5.
    float GroundWidth() const { return 1; }

    void DestroyedStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

private:
    void BuildDebrisObject();
    void DrawChargingStreaks();
    void DrawRibbons();
    void DrawShards();
    void DrawAsh();
    void DrawCracks();
    void DrawBed(Piece& piece, float burst);
    void DrawColumn(Piece& piece, float burst);
    void DrawBlade(Piece& piece);
    void DrawSmoke(Piece& piece);
    void DrawSheet(Piece& piece);
    void DrawImpactFlare(Piece& piece);
};

SKY_ENUM_TEXT(RonovaDomainBurst::Role, Bed, Veins, Ring, Echo, Swirl, Column, Heart, Blade, Smoke, Flash, Sheet,
              ImpactFlare)
