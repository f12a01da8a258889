/*
 * Registers the templates of the combat projectiles: plain moving shots that differ only in a few
 * numbers, and special ones with their own pieces, such as the wind hole, tornado, fire bird and
 * flying sword. A shared helper builds the plain shots, and small helpers add the sprite renderer
 * and trigger circles the others have in common. Layers are named first, then the templates are
 * registered, with those that others refer to ahead of their users.
 */
#include <string>

#include "content/prefabs/combat_prefabs.h"
#include "content/effects/pixel_art.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "game/combat/projectiles/fire_bird.h"
#include "game/combat/projectiles/flying_sword.h"
#include "game/combat/projectiles/moving_projectile.h"
#include "game/combat/projectiles/projectile_lifetime.h"
#include "game/combat/projectiles/tornado.h"
#include "game/combat/projectiles/wind_hole.h"

namespace content {
namespace {

// Used to name a layer when the name does not exist yet. The flying sword also builds its ground
// mask from the first one.
constexpr int kGroundLayer = 8;
constexpr int kEnemyLayer = 9;
// A bird whose animation never calls its end is removed after this.
constexpr float kFireBirdSafetyLifetime = 6;

// A negative index means that the name is unknown. An existing name is left where it is, so
// calling this again changes nothing.
void NameLayers() {
    if (sky::Layers::NameToLayer("Ground") < 0) sky::Layers::SetName(kGroundLayer, "Ground");
    if (sky::Layers::NameToLayer("Enemy") < 0) sky::Layers::SetName(kEnemyLayer, "Enemy");
}

// Flights and their pieces draw with the combatants, above the level's tiles.
sky::SpriteRenderer* EntitySprite(sky::SceneObject& o) {
    auto* r = o.AddComponent<sky::SpriteRenderer>();
    r->SetSortingLayerName("Entity");
    return r;
}

// Adds a circle that reports overlaps without pushing bodies apart. The pointer is returned so the
// caller can hand it to the projectile's script.
sky::CircleCollider2D* TriggerCircle(sky::SceneObject& o, float radius) {
    auto* c = o.AddComponent<sky::CircleCollider2D>();
    c->SetRadius(radius);
    c->SetIsTrigger(true);
    return c;
}

// Registers one plain shot. The two strings are captured as pointers, not copied, so they must
// outlive the registration; string literals do. The script reads its kind from tags, and its
// smallcircle is the very circle added to the root. No sprite is chosen here: the renderer is
// added empty.
void Moving(const char* name, const char* kind, float radius, int hits) {
    sky::Templates::Register(name, [name, kind, radius, hits](sky::SceneObject& root) {
        root.SetName(name);
        EntitySprite(root);
        auto* circle = TriggerCircle(root, radius);
        auto* rb = root.AddComponent<sky::RigidBody2D>();
        // Without this, gravity would bend the flight downwards.
        rb->SetGravityScale(0);
        auto* p = root.AddComponent<射弹移动轨迹>();
        p->tags = kind;
        p->hitnum = hits;
        p->smallcircle = circle;
    });
}

// The vortex is drawn as its pull ring around a dark eye, its blades as
// pale slivers; the hole tints them with the element it takes up.
void RegisterWindHole() {
    sky::Templates::Register("WindBlade", [](sky::SceneObject& root) {
        root.SetName("WindBlade");
        // Static, so every blade built shares one sprite instead of painting it again.
        static sky::SpritePtr blade = PixelSprite("WindBlade.Look", {".......w", ".....ww.", "..www...", "ww......"},
                                                  {{'w', {235, 255, 245, 220}}});
        EntitySprite(root)->SetSprite(blade);
        root.AddComponent<ProjectileLifetime>()->seconds = 0.3f;
    });
    sky::Templates::Register("WindHole", [](sky::SceneObject& root) {
        root.SetName("WindHole");
        EntitySprite(root)->SetSprite(RingSprite("WindHole.Look", 96, 5, {170, 255, 220, 170}));
        auto* area = TriggerCircle(root, 3);
        root.AddComponent<sky::RigidBody2D>()->SetBodyType(sky::BodyType::Kinematic);
        sky::SceneObject* hole = sky::SceneObject::Create("Hole", root.transform());
        // A disc of radius 11 around (12, 12) leaves a clear margin of one pixel in the 24-pixel
        // texture, so its edge is not cut off.
        EntitySprite(*hole)->SetSprite(PaintedSprite(
            "WindHole.Eye", 24, 24, [](sky::Texture& t) { PaintDisc(t, 12, 12, 11, {40, 90, 80, 220}); }, {0.5f, 0.5f}));
        auto* w = root.AddComponent<WindHole>();
        // One circle of radius 3 plays both parts here, unlike the tornado, which has a separate
        // inner one.
        w->smallcircle = w->bigcircle = area;
        // The blade's template is registered just above, so it is there when this looks it up.
        w->windsword = sky::Templates::Get("WindBlade");
        w->hole = hole;
    });
}

void RegisterShared() {
    sky::Templates::Register("Tornado", [](sky::SceneObject& root) {
        root.SetName("Tornado");
        EntitySprite(root);
        // Two triggers share one body: the outer reaches 3 units and the inner 1.5, so whatever
        // touches the inner one is also within the outer. Swapping the two fields would exchange
        // these reaches.
        auto* pull = TriggerCircle(root, 3);
        auto* hit = TriggerCircle(root, 1.5f);
        root.AddComponent<sky::RigidBody2D>()->SetBodyType(sky::BodyType::Kinematic);
        auto* t = root.AddComponent<tornado>();
        t->bigcircle = pull;
        t->smallcircle = hit;
    });
    sky::Templates::Register("FireBird", [](sky::SceneObject& root) {
        root.SetName("FireBird");
        EntitySprite(root);
        TriggerCircle(root, 1.2f);
        root.AddComponent<sky::RigidBody2D>()->SetBodyType(sky::BodyType::Kinematic);
        root.AddComponent<火鸟>();
        root.AddComponent<ProjectileLifetime>()->seconds = kFireBirdSafetyLifetime;
    });
    sky::Templates::Register("FlyingSword", [](sky::SceneObject& root) {
        root.SetName("FlyingSword");
        EntitySprite(root);
        auto* box = root.AddComponent<sky::BoxCollider2D>();
        box->SetSize({1.2f, 0.25f});
        box->SetIsTrigger(true);
        auto* s = root.AddComponent<飞剑射弹>();
        // A mask with one bit per layer: layer 8 gives 256.
        s->bulletGround = 1u << kGroundLayer;
    });
}

}  // namespace

// The order matters for "AmberVolley", which refers to "ArrowShot" by name. The numbers passed to
// Moving are the trigger's radius and then hitnum.
void RegisterProjectilePrefabs() {
    NameLayers();
    Moving("ArrowShot", "Arrow", 0.3f, 2);
    Moving("MagicBulletShot", "MagicBullet", 0.4f, 3);
    Moving("BlankShot", " ", 0.4f, 3);
    Moving("ContinuousZone", "持续攻击", 2, 10);
    Moving("ChargeWindShot", "ChargeWindBullet", 0.8f, 5);
    Moving("GreatMeteor", "大陨石", 1.5f, 0);
    Moving("GroundQuake", "震地", 1, 5);
    Moving("WindRain", "windrain", 0.5f, 3);
    // This root has no sprite, collider or body. It carries only the script, whose clone list
    // holds a single template, the arrow.
    sky::Templates::Register("AmberVolley", [](sky::SceneObject& root) {
        root.SetName("AmberVolley");
        auto* p = root.AddComponent<射弹移动轨迹>();
        p->tags = "AmberArrow";
        p->clone = {sky::Templates::Get("ArrowShot")};
    });
    RegisterWindHole();
    RegisterShared();
}

}  // namespace content
