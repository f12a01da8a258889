/*
 * Checks where a hero stands after a switch: its feet must come level with the feet of the hero it
 * replaces. GetFootOffset measures from the transform's position down to the lowest point of the
 * solid colliders, and Place combines that value with the source's own foot offset to choose the
 * height. The actors start with a rigid body but no collider, so each test adds the shape it
 * needs.
 */
#include "game/team/character_switch_placement.h"

#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "team_fixture.h"

class PlacementTest : public TeamFixture {
protected:
    sky::SceneObject* Actor(sky::Vec3 position, sky::Vec3 scale = {1, 1, 1}, float rotation = 0) {
        sky::SceneObject* o = sky::SceneObject::Create("Actor");
        o->transform()->SetPosition(position);
        o->transform()->SetLocalScale(scale);
        o->transform()->SetRotation(sky::Quat::Euler(0, 0, rotation));
        o->AddComponent<sky::RigidBody2D>();
        return o;
    }
};

TEST_F(PlacementTest, FootOffsetOfCirclesAndBoxesUnderScaleAndRotation) {
    struct Row {
        const char* name;
        bool circle;
        sky::Vec2 offset;
        sky::Vec3 scale;
        float rotation;
        float expected;
    };
    const Row rows[] = {
        {"circle", true, {0, -1}, {1, 1, 1}, 0, -1.5f},
        {"circle scaled", true, {0, -1}, {2, 3, 1}, 0, -3 - 1.5f},
        {"circle mirrored", true, {0, 1}, {-2, -1, 1}, 0, -1 - 1.0f},
        {"box", false, {0, 0}, {1, 1, 1}, 0, -1.0f},
        {"box scaled", false, {0, 0.5f}, {1, 2, 1}, 0, 1 - 2.0f - 0.2f},
        {"box rotated 90", false, {0, 0}, {1, 1, 1}, 90, -0.5f},
        {"box rotated 45", false, {0, 0}, {1, 1, 1}, 45, -0.88388348f},
    };
    // A circle's offset scales with its axis and its radius with the larger absolute scale: for
    // (2, 3), -1 x 3 - 0.5 x 3 = -4.5. A scaled box also grows its edge radius, 0.1 x 2 = 0.2. At
    // 45 degrees the 1 by 1.5 box reaches (0.5 + 0.75) x 0.7071 = 0.8839 down.
    for (const Row& r : rows) {
        // The actor stands at y 10 and no expected value contains it: the offset is relative to
        // the actor.
        sky::SceneObject* o = Actor({3, 10, 0}, r.scale, r.rotation);
        if (r.circle) {
            auto* c = o->AddComponent<sky::CircleCollider2D>();
            c->SetRadius(0.5f);
            c->SetOffset(r.offset);
        } else {
            auto* b = o->AddComponent<sky::BoxCollider2D>();
            b->SetSize(r.rotation == 0 ? sky::Vec2{1, 2} : sky::Vec2{1, 1.5f});
            if (r.rotation == 0) b->SetEdgeRadius(r.scale.y > 1 ? 0.1f : 0);
            b->SetOffset(r.offset);
        }
        std::optional<float> foot = CharacterSwitchPlacement::GetFootOffset(o);
        ASSERT_TRUE(foot.has_value()) << r.name;
        EXPECT_NEAR(*foot, r.expected, 1e-4f) << r.name;
        sky::Destroy(o);
    }
}

TEST_F(PlacementTest, TriggersAndOtherBodiesDoNotCountAndInactiveChildrenDo) {
    sky::SceneObject* o = Actor({0, 0, 0});
    o->AddComponent<sky::CircleCollider2D>()->SetIsTrigger(true);
    EXPECT_FALSE(CharacterSwitchPlacement::GetFootOffset(o).has_value());

    sky::SceneObject* child = sky::SceneObject::Create("Feet", o->transform());
    child->transform()->SetLocalPosition({0, -2, 0});
    child->AddComponent<sky::CircleCollider2D>()->SetRadius(0.5f);
    child->SetActive(false);
    std::optional<float> foot = CharacterSwitchPlacement::GetFootOffset(o);
    ASSERT_TRUE(foot.has_value());
    // The child sits 2 below the actor and its radius adds 0.5, although it is inactive.
    EXPECT_NEAR(*foot, -2.5f, 1e-4f);
    EXPECT_FALSE(CharacterSwitchPlacement::GetFootOffset(nullptr).has_value());
}

TEST_F(PlacementTest, PlacedWithFeetLevelAndMotionStopped) {
    sky::SceneObject* o = Actor({50, 50, 0});
    o->AddComponent<sky::CircleCollider2D>()->SetRadius(2.0f);
    auto* rb = o->GetComponent<sky::RigidBody2D>();
    rb->SetVelocity({5, 5});
    rb->SetAngularVelocity(30);
    // The source's feet are at 1 - 0.5 = 0.5. This circle reaches 2 below its centre, so the hero
    // goes to y 2.5.
    CharacterSwitchPlacement::Place(o, {4, 1, 7}, -0.5f);
    sky::Vec3 p = o->transform()->position();
    EXPECT_FLOAT_EQ(p.x, 4);
    EXPECT_FLOAT_EQ(p.y, 1 - 0.5f + 2.0f);
    EXPECT_FLOAT_EQ(p.z, 7);
    EXPECT_FLOAT_EQ(rb->velocity().x, 0);
    EXPECT_FLOAT_EQ(rb->angularVelocity(), 0);
}

TEST_F(PlacementTest, WithoutAFootOffsetTheSourcePositionIsUsedUnchanged) {
    sky::SceneObject* o = Actor({50, 50, 0});
    o->AddComponent<sky::BoxCollider2D>()->SetIsTrigger(true);
    // A trigger gives no foot offset, so the source's -0.5 is dropped as well and y stays 1
    // instead of 0.5.
    CharacterSwitchPlacement::Place(o, {4, 1, 0}, -0.5f);
    EXPECT_FLOAT_EQ(o->transform()->position().y, 1);
}
