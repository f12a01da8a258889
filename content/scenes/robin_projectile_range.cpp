/*
 * Lays out a firing range on top of the common fight scene: three stone shapes, five dummies and
 * the launcher that shoots at them. Each shape is one point list used twice, as the collider and
 * as the outline its sprite is painted from, so what is seen matches what is hit. The dummies'
 * places are chosen against the shapes, and the launcher finds its two special dummies by their
 * position in the list. The templates have to be registered before the scene is built.
 */
#include "content/scenes/robin_projectile_range.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include <string>

#include "content/effects/pixel_art.h"
#include "content/enemies/training_dummy.h"
#include "content/heroes/traveler_content.h"
#include "content/prefabs/fight_scene.h"
#include "content/prefabs/robin_projectile_prefabs.h"
#include "content/scenes/robin_range_launcher.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/enemy.h"

namespace content {
namespace {

constexpr float kFloorTop = -2;
constexpr float kHalfWidth = 36;
constexpr sky::Color32 kStone{92, 86, 108, 255};
constexpr sky::Color32 kWallStone{70, 64, 88, 255};

constexpr int kTexelsPerUnit = 16;

// The height of the polygon's top edge over x (the floor line y0 where none).
float TopAt(const std::vector<sky::Vec2>& points, float x, float y0) {
    float top = y0;
    for (size_t i = 0; i < points.size(); ++i) {
        const sky::Vec2 a = points[i], b = points[(i + 1) % points.size()];
        // Vertical edges are skipped because the interpolation would divide by zero, and a
        // positive product means both ends lie on the same side of x.
        if (a.x == b.x || (x - a.x) * (x - b.x) > 0) continue;
        // On the slope at x = 9.5 the edge from (11, -0.8) to (8, -2) gives -1.4, which wins over
        // the floor edge's -2.
        top = std::max(top, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x));
    }
    return top;
}

// A stone shape of the ground on the "Ground" layer (points in world units,
// the lowest edge flat), drawn column by column up to its top edge.
sky::SceneObject* Rock(const char* name, const std::vector<sky::Vec2>& points, sky::Color32 colour) {
    sky::SceneObject* o = sky::SceneObject::Create(name);
    o->SetLayer(sky::Layers::NameToLayer("Ground"));
    o->AddComponent<sky::PolygonCollider2D>()->SetPoints(points);
    // The bounds give the texture its size and its origin: the slope is 6 by 1.2 units, so 96 by
    // 19 texels after rounding.
    float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (sky::Vec2 p : points) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    const int w = static_cast<int>(std::lround((x1 - x0) * kTexelsPerUnit));
    const int h = static_cast<int>(std::lround((y1 - y0) * kTexelsPerUnit));
    sky::SceneObject* art = sky::SceneObject::Create(std::string(name) + " Art", o->transform());
    // The art starts at the lower left corner of the bounds, since texel column 0 stands for x0
    // and row 0 for y0.
    art->transform()->SetPosition({x0, y0, 0});
    auto* look = art->AddComponent<sky::SpriteRenderer>();
    look->SetSprite(PaintedSprite(
        std::string(name) + ".Look", w, h,
        [&points, x0, y0, colour](sky::Texture& t) {
            for (int x = 0; x < t.width(); ++x) {
                // Samples the middle of the column, so a column beside a vertical side is judged
                // by the inside of the shape and not by its corner.
                const float top = TopAt(points, x0 + (x + 0.5f) / kTexelsPerUnit, y0);
                FillTexels(t, x, 0, x + 1, static_cast<int>(std::lround((top - y0) * kTexelsPerUnit)), colour);
            }
        },
        {0, 0}, kTexelsPerUnit));
    look->SetSortingLayerName("ground");
    return o;
}

void LayTheGround() {
    const float f = kFloorTop;
    Rock("Step", {{1, f}, {4, f}, {4, f + 0.8f}, {1, f + 0.8f}}, kStone);
    Rock("Slope", {{8, f}, {14, f}, {14, f + 1.2f}, {11, f + 1.2f}}, kStone);
    Rock("Wall", {{19, f}, {20, f}, {20, f + 5}, {19, f + 5}}, kWallStone);
}

// A still dummy standing where it is put: not dressed for a fight, so it
// never wakes and walks in.
Mainbehavier* Dummy(const std::string& name, float x, float y) {
    sky::SceneObject* source = sky::Templates::Get(kStillDummyTemplate);
    // y is the ground under the dummy and the body is placed one unit above it. A missing template
    // gives null, which the callers pass on as an empty reference.
    sky::SceneObject* o = source ? sky::Instantiate(*source, sky::Vec3{x, y + 1, 0}) : nullptr;
    if (!o) return nullptr;
    o->SetName(name);
    return o->GetComponent<Enemy>();
}

// A block over the dummy's head: its second collider, on the body's object.
void AddHead(Mainbehavier& dummy) {
    auto* head = dummy.gameObject()->AddComponent<sky::BoxCollider2D>();
    // The block is 0.6 tall around 1.3, so it spans 1.0 to 1.6 above the body's origin.
    head->SetSize({0.8f, 0.6f});
    head->SetOffset({0, 1.3f});
}

void BuildRange(sky::Scene& scene) {
    FightSceneDesc d;
    d.name = "RobinRange";
    d.groundTop = kFloorTop;
    d.halfWidth = kHalfWidth;
    d.heroes = {kTravelerTemplate};
    d.committedTeam = false;
    d.heroStart = {-2, kFloorTop + 1.5f, 0};
    d.cameraSize = 7;
    d.boundsMin = {-kHalfWidth, kFloorTop - 3};
    d.boundsMax = {kHalfWidth, kFloorTop + 14};
    d.music = false;
    // The common scene gets the same floor height as the shapes, so they stand on its ground.
    BuildFightScene(scene, d);
    LayTheGround();
    auto* launcher = sky::SceneObject::Create("RobinRangeLauncher")->AddComponent<RobinRangeLauncher>();
    // Heights follow the shapes: 12.5 lies on the plateau from 11 to 14, hence the extra 1.2, and
    // 23 lies beyond the wall at 19 to 20.
    launcher->dummies = {Dummy("左木偶", -12, kFloorTop), Dummy("近木偶", 6, kFloorTop),
                         Dummy("坡上木偶", 12.5f, kFloorTop + 1.2f), Dummy("远木偶", 16, kFloorTop),
                         Dummy("墙后木偶", 23, kFloorTop)};
    // Index 1 is the near dummy and index 4 the one behind the wall, so reordering the list above
    // means changing these too.
    launcher->twoColliderDummy = launcher->dummies[1];
    launcher->wallDummy = launcher->dummies[4];
    if (Mainbehavier* two = launcher->twoColliderDummy.Get()) AddHead(*two);
}

}  // namespace

void RegisterRobinProjectileRange() {
    // The builder only looks templates up by name, so their registration comes before the scene
    // can be opened.
    RegisterFightSceneContent();
    RegisterTrainingDummyTemplates();
    RegisterRobinProjectileContent();
    sky::Scenes::Register(kRobinProjectileRangeSceneName, BuildRange);
}

}  // namespace content
