/*
 * Assembles the gunners' bullet and beam on an empty root object. Both get a kinematic body and a
 * trigger collider and take their sprite through GunnerShotLook, but the bullet wears it on the
 * root while the beam puts it on a child, which leaves the root's origin at the beam's near end.
 */
#include "content/heroes/gunner_templates.h"

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/heroes/himeko/laser.h"
#include "game/heroes/himeko/normal_bullet.h"

namespace content {
namespace {
constexpr const char* kEntityLayer = "Entity";
constexpr float kBeamLength = 8, kBeamWidth = 0.45f;
}  // namespace

sky::SpriteRenderer* GunnerShotLook(sky::SceneObject& o, const sky::SpritePtr& sprite, int order) {
    auto* r = o.AddComponent<sky::SpriteRenderer>();
    r->SetSprite(sprite);
    r->SetSortingLayerName(kEntityLayer);
    r->sortingOrder = order;
    return r;
}

void GunnerTriggerCircle(sky::SceneObject& o, float radius) {
    auto* c = o.AddComponent<sky::CircleCollider2D>();
    c->SetRadius(radius);
    c->SetIsTrigger(true);
    o.AddComponent<sky::RigidBody2D>()->SetBodyType(sky::BodyType::Kinematic);
}

void BuildGunnerBullet(sky::SceneObject& root, const char* name, const sky::SpritePtr& sprite) {
    root.SetName(name);
    GunnerShotLook(root, sprite);
    GunnerTriggerCircle(root, 0.15f);
    auto* bullet = root.AddComponent<NormalBullet>();
    bullet->particle_name = "冲击";
    bullet->hitnum = 1;
    bullet->bulletGround = sky::Layers::Mask({"Ground"});
}

void BuildGunnerLaser(sky::SceneObject& root, const char* name, const sky::SpritePtr& beam, sky::Color tint) {
    root.SetName(name);
    sky::SceneObject* look = sky::SceneObject::Create("Beam", root.transform());
    // Drawn about its centre, the sprite sits at x = 4 and spans 0 to 8, the same stretch as the
    // box below.
    look->transform()->SetLocalPosition({kBeamLength / 2, 0, 0});
    GunnerShotLook(*look, beam)->color = tint;
    // Scaling by 8 / 3 makes a sprite 3 units wide 8 units long; one of another width would not
    // match the box.
    look->transform()->SetLocalScale({kBeamLength / 3, 1.2f, 1});
    auto* box = root.AddComponent<sky::BoxCollider2D>();
    box->SetSize({kBeamLength, kBeamWidth});
    box->SetOffset({kBeamLength / 2, 0});
    box->SetIsTrigger(true);
    root.AddComponent<sky::RigidBody2D>()->SetBodyType(sky::BodyType::Kinematic);
    root.AddComponent<Laser>();
}

}  // namespace content
