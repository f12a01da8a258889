// Bodies and colliders: scale, child colliders, transform sync, kinematic
// moves, constraints and one-way platforms.
#include <cmath>

#include "physics_fixture.h"

using namespace sky;
using namespace sky::testing;

namespace {

// The widest filter: whichever collider covers the point counts, so a test has to keep unrelated
// ones away from it.
bool Hit(Vec2 p) { return Physics2D::OverlapPoint(p, QueryFilter::All()) != nullptr; }

// A boundsSize of zero marks a scale that leaves no usable shape; inside is not looked at in those
// cases.
struct ScaleCase {
    const char* label;
    Vec3 scale;
    Vec2 inside, outside;
    Vec2 boundsSize;
};

TEST_F(PhysicsTest, CollidersFollowWorldScaleIncludingZeroAndNegative) {
    SceneObject* o = Object("o", {0, 0});
    Body(o, BodyType::Kinematic);
    auto* box = Box(o, {1, 1});
    // The offset makes scale act on the place as well as the size. Doubled, the box is centred at
    // x 2 and spans 1 to 3, so 2.9 is inside and 0.9 outside; mirrored, it spans -1.5 to -0.5.
    box->SetOffset({1, 0});
    const ScaleCase cases[] = {
        {"unit", {1, 1, 1}, {1.4f, 0}, {-1, 0}, {1, 1}},
        {"doubled", {2, 2, 1}, {2.9f, 0}, {0.9f, 0}, {2, 2}},
        {"mirrored x", {-1, 1, 1}, {-1.4f, 0}, {1, 0}, {1, 1}},
        {"z ignored", {1, 1, 0}, {1.4f, 0}, {-1, 0}, {1, 1}},
        {"zero", {0, 0, 1}, {}, {0, 0}, {0, 0}},
        {"flat", {1, 1e-5f, 1}, {}, {1, 0}, {0, 0}},
        {"back to unit", {1, 1, 1}, {1.4f, 0}, {-1, 0}, {1, 1}},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.label);
        o->transform()->SetLocalScale(c.scale);
        Step();  // a degenerate shape must survive a step too
        bool degenerate = c.boundsSize.x == 0;
        // A flattened scale such as 1e-5 counts as degenerate just like zero. The collider leaves
        // the world, and the last case shows that it comes back once the scale is usable again.
        EXPECT_EQ(box->InWorld(), !degenerate);
        if (!degenerate) {
            EXPECT_TRUE(Hit(c.inside));
        }
        EXPECT_FALSE(Hit(c.outside));
        Bounds2D b = box->bounds();
        EXPECT_NEAR(b.size().x, c.boundsSize.x, 1e-4f);
        EXPECT_NEAR(b.size().y, c.boundsSize.y, 1e-4f);
    }
}

TEST_F(PhysicsTest, EveryShapeKindBuildsAndAnswersPointTests) {
    auto* capsule = Object("capsule", {0, 0})->AddComponent<CapsuleCollider2D>();
    // The round caps start at y 1 with radius 0.5. (0.45, 1.45) is about 0.64 from the cap's
    // centre, so it misses although it lies within the bounding box.
    capsule->SetSize({1, 3});
    auto* rounded = Box(Object("rounded", {10, 0}), {1, 1});
    // The radius grows the box outwards to a half size of 1 with rounded corners: (10, 0.95) is
    // inside, while (10.95, 0.95) is about 0.64 from the inner corner and outside.
    rounded->SetEdgeRadius(0.5f);
    auto* poly = Object("poly", {20, 0})->AddComponent<PolygonCollider2D>();
    // The point (21, 2) lies in the open notch of the L and (23.5, 3) in its upright, so filling
    // in the shape would be noticed.
    poly->SetPoints({{0, 0}, {4, 0}, {4, 4}, {3, 4}, {3, 1}, {0, 1}});  // an L: not convex
    auto* edge = Object("edge", {30, 0})->AddComponent<EdgeCollider2D>();
    edge->SetPoints({{-1, 0}, {1, 0}});
    struct {
        Vec2 p;
        const char* who;
    } cases[] = {{{0, 1.4f}, "capsule"},  {{0.45f, 1.45f}, nullptr}, {{10, 0.95f}, "rounded"},
                 {{10.95f, 0.95f}, nullptr}, {{21, 0.5f}, "poly"},   {{21, 2}, nullptr},
                 {{23.5f, 3}, "poly"}};
    for (const auto& c : cases) {
        Collider2D* got = Physics2D::OverlapPoint(c.p, QueryFilter::All());
        EXPECT_EQ(got ? got->name() : std::string("none"), c.who ? c.who : "none") << c.p.x << "," << c.p.y;
    }
    // An edge has no area for a point to be in, so it is found with a ray.
    EXPECT_EQ(Physics2D::Raycast({30, 1}, {0, -1}, 2).collider, edge);
}

TEST_F(PhysicsTest, ChildColliderRidesNearestBodyAndRebuildsWhenMovedRelativeToIt) {
    SceneObject* root = Object("root", {0, 0});
    RigidBody2D* rootBody = Body(root, BodyType::Kinematic);
    SceneObject* arm = Object("arm", {0, 0}, root->transform());
    SceneObject* hand = Object("hand", {0, 0}, arm->transform());
    auto* hitbox = Circle(hand, 0.5f, true);
    EXPECT_EQ(hitbox->attachedRigidbody(), rootBody);
    // Moves the collider relative to its body, which changes the shape's place on that body; the
    // queries see it without a step.
    hand->transform()->SetLocalPosition({3, 0, 0});
    EXPECT_TRUE(Hit({3, 0}));
    EXPECT_FALSE(Hit({0, 0}));
    RigidBody2D* armBody = Body(arm, BodyType::Kinematic);  // a nearer body takes the collider
    EXPECT_EQ(hitbox->attachedRigidbody(), armBody);
    armBody->SetEnabled(false);  // and gives it back
    EXPECT_EQ(hitbox->attachedRigidbody(), rootBody);
    rootBody->SetVelocity({50, 0});
    Step();
    // One step is 0.02 s, so 50 units per second carry the hand from x 3 to 4 through its parents.
    EXPECT_NEAR(hand->transform()->position().x, 4, 1e-4f);
    EXPECT_TRUE(Hit({4, 0}));
    rootBody->SetEnabled(false);  // no body left: static
    EXPECT_EQ(hitbox->attachedRigidbody(), nullptr);
    // Without a body the collider stays in the world where it last was.
    EXPECT_TRUE(Hit({4, 0}));
}

TEST_F(PhysicsTest, TransformWriteMovesTheBodyAtOnce) {
    SceneObject* o = Object("o", {0, 0});
    RigidBody2D* rb = Body(o, BodyType::Dynamic, 0);
    Box(o, {1, 1});
    o->transform()->SetPosition({10, 2, 0});
    // No step is taken in this test: a written transform must reach the body and the queries at
    // once, and a written body position must reach the transform.
    EXPECT_EQ(Physics2D::Raycast({10, 10}, {0, -1}).collider, o->GetComponent<Collider2D>());
    EXPECT_EQ(rb->position(), Vec2(10, 2));
    rb->SetPosition({-3, 0});
    EXPECT_EQ(o->transform()->position(), Vec3(-3, 0, 0));
    EXPECT_TRUE(Hit({-3, 0}));
}

TEST_F(PhysicsTest, GravityScaleDampingAndVelocity) {
    struct {
        float gravityScale, damping;
    } cases[] = {{0, 0}, {1, 0}, {3.5f, 0}, {1, 5}};
    std::vector<float> drops;
    for (const auto& c : cases) {
        SceneObject* o = Object("o", {0, 0});
        RigidBody2D* rb = Body(o, BodyType::Dynamic, c.gravityScale);
        rb->SetLinearDamping(c.damping);
        Circle(o, 0.5f);
        Step(10);
        drops.push_back(-o->transform()->position().y);
        // Each case starts at the origin, so the old object has to be gone before the next one is
        // made.
        Destroy(o);
        Step();
    }
    EXPECT_EQ(drops[0], 0);
    // From rest and without damping the drop is proportional to the gravity scale, whatever the
    // step length.
    EXPECT_NEAR(drops[2] / drops[1], 3.5f, 0.05f);
    EXPECT_LT(drops[3], drops[1] * 0.8f);
    SceneObject* o = Object("v", {0, 0});
    RigidBody2D* rb = Body(o, BodyType::Dynamic, 0);
    rb->SetVelocityX(5);
    rb->SetVelocityY(-2);
    EXPECT_EQ(rb->velocity(), Vec2(5, -2));
    // 50 steps of 0.02 s are one second, so the distance equals the velocity.
    Step(50);
    EXPECT_NEAR(o->transform()->position().x, 5, 1e-3f);
    EXPECT_NEAR(o->transform()->position().y, -2, 1e-3f);
}

TEST_F(PhysicsTest, KinematicMoveArrivesAtTheNextStep) {
    SceneObject* o = Object("k", {0, 0});
    RigidBody2D* rb = Body(o, BodyType::Kinematic);
    Box(o, {1, 1});
    rb->MovePosition({2, 1});
    rb->MoveRotation(90);
    // The moves only set a target; the transform stays until the step carries them out.
    EXPECT_EQ(o->transform()->position(), Vec3(0, 0, 0));
    Step();
    EXPECT_NEAR(o->transform()->position().x, 2, 1e-5f);
    EXPECT_NEAR(o->transform()->position().y, 1, 1e-5f);
    EXPECT_NEAR(rb->rotation(), 90, 1e-3f);
    EXPECT_NEAR(o->transform()->eulerAngles().z, 90, 1e-3f);
    // The motion that carried the body there must not stay on as velocity, or the second step
    // would overshoot x 2.
    EXPECT_EQ(rb->velocity(), Vec2(0, 0));
    Step();
    EXPECT_NEAR(o->transform()->position().x, 2, 1e-5f);
    // 200 degrees is the same turn as -160, and the angle still has to read back as 200.
    rb->MoveRotation(200);  // past a half turn
    Step();
    EXPECT_NEAR(o->transform()->eulerAngles().z, 200, 1e-3f);
}

TEST_F(PhysicsTest, ConstraintsFreezeAxesAndRotation) {
    Wall("ground", {0, -1}, {20, 2});
    SceneObject* o = Object("o", {0, 2});
    RigidBody2D* rb = Body(o, BodyType::Dynamic);
    Box(o, {1, 1});
    // Y stays free: the body falls although x and rotation are frozen, and the velocities set
    // below must have no effect on those two.
    rb->SetConstraints(BodyConstraints::kFreezePositionX | BodyConstraints::kFreezeRotation);
    rb->SetVelocity({4, 0});
    rb->SetAngularVelocity(90);
    Step(30);
    EXPECT_NEAR(o->transform()->position().x, 0, 1e-4f);
    // The ground's top is at y 0 and half the box is 0.5.
    EXPECT_NEAR(o->transform()->position().y, 0.5f, 0.02f);
    EXPECT_NEAR(rb->rotation(), 0, 1e-4f);
    rb->AddForce({0, 1000}, ForceMode::Impulse);
    Step();
    EXPECT_GT(o->transform()->position().y, 0.6f);
}

TEST_F(PhysicsTest, MassAndCentreOfMass) {
    SceneObject* o = Object("o", {3, 0});
    RigidBody2D* rb = Body(o, BodyType::Dynamic, 0);
    auto* c = Box(o, {2, 1});
    c->SetOffset({1, 0});
    EXPECT_NEAR(rb->mass(), 2, 1e-4f);  // density 1 x area 2
    rb->SetMass(10);
    // A mass that was set replaces the one worked out from the shapes, and the centre of mass
    // stays where the collider's offset puts it: 1 locally, 3 + 1 = 4 in the world.
    EXPECT_NEAR(rb->mass(), 10, 1e-4f);
    EXPECT_NEAR(rb->centerOfMass().x, 1, 1e-4f);
    EXPECT_NEAR(rb->worldCenterOfMass().x, 4, 1e-4f);
}

// A one-way platform 0.2 thick at y 0; the hero is a 0.5 box.
struct PlatformTest : PhysicsTest {
    static constexpr int kHeroLayer = 8;
    PlatformEffector2D* effector = nullptr;
    SceneObject* hero = nullptr;
    RigidBody2D* body = nullptr;
    void SetUp() override {
        SceneObject* platform = Object("platform", {0, 0});
        // The effector acts on colliders that opt in with this flag.
        Box(platform, {6, 0.2f})->SetUsedByEffector(true);
        effector = platform->AddComponent<PlatformEffector2D>();
        hero = Object("hero", {0, -1});
        hero->SetLayer(kHeroLayer);
        body = Body(hero, BodyType::Dynamic, 1);
        // Without rotation the hero's half height stays 0.25, which the heights in the tests rely
        // on.
        body->SetFreezeRotation(true);
        Box(hero, {0.5f, 0.5f});
    }
    float Y() const { return hero->transform()->position().y; }
};

TEST_F(PlatformTest, PassesFromBelowHoldsFromAboveAndDropsThroughOnRequest) {
    body->SetVelocity({0, 8});
    Step(100);
    // Half the platform, 0.1, plus half the hero, 0.25.
    EXPECT_NEAR(Y(), 0.35f, 0.02f);  // jumped through, landed on top
    // Clearing the bit of the hero's layer lets the hero through while other layers are still
    // held.
    effector->colliderMask &= ~(1u << kHeroLayer);
    Step(30);
    EXPECT_LT(Y(), -0.5f);  // dropped through
    // The hero is already wholly below the platform, so making it solid again must neither catch
    // the hero nor push it back up.
    effector->colliderMask = kAllLayers;
    float below = Y();
    Step(5);
    EXPECT_LT(Y(), below);  // and keeps falling
}

// Passing switches Box2D's contact off without ending it; turning the
// platform solid again switches it back on.
TEST_F(PlatformTest, DroppingThroughEndsTheContactAndASolidPlatformBeginsItAgain) {
    auto* rec = hero->AddComponent<ContactRecorder>();
    // Just above the resting height of 0.35, so that the hero lands within the 20 steps.
    hero->transform()->SetPosition({0, 0.4f, 0});
    Step(20);
    EXPECT_EQ(rec->log.front(), "CE:platform");
    effector->colliderMask &= ~(1u << kHeroLayer);
    // Two steps are enough to report the end of the contact, yet so few that the hero still
    // overlaps the platform when it turns solid again.
    Step(2);
    EXPECT_EQ(rec->log.back(), "CX:platform");
    effector->SetEnabled(false);
    Step();
    EXPECT_EQ(rec->log.back(), "CE:platform");
    // Exactly two beginnings: the landing and the platform turning solid, with no repeats while
    // the hero rested.
    EXPECT_EQ(rec->Count("CE:platform"), 2);
}

TEST_F(PlatformTest, WithoutOneWayItIsSolidFromBelow) {
    effector->useOneWay = false;
    body->SetVelocity({0, 8});
    Step(100);
    // Blocked at the underside, the hero's centre gets no higher than about -0.1 - 0.25 = -0.35.
    EXPECT_LT(Y(), -0.3f);
}

}  // namespace

namespace {

TEST_F(PhysicsTest, ReparentedColliderMovesToTheNewParentsBody) {
    SceneObject* a = Object("a", {0, 0});
    RigidBody2D* bodyA = Body(a, BodyType::Kinematic);
    SceneObject* b = Object("b", {10, 0});
    RigidBody2D* bodyB = Body(b, BodyType::Kinematic);
    SceneObject* part = Object("part", {0, 0}, a->transform());
    auto* c = Circle(part, 0.5f);
    EXPECT_EQ(c->attachedRigidbody(), bodyA);
    // False keeps the local position, so the part jumps to b instead of staying where it was in
    // the world.
    part->transform()->SetParent(b->transform(), false);  // local (0,0) under b: at x 10
    // Applies the new parent before the attached body is read.
    Physics2D::SyncTransforms();
    EXPECT_EQ(c->attachedRigidbody(), bodyB);
    EXPECT_TRUE(Hit({10, 0}));
    EXPECT_FALSE(Hit({0, 0}));
}

// Counts the clicks that reach it, so a test can tell one delivery from none or several.
class Clickable : public Behaviour {
public:
    SKY_COMPONENT(Clickable)
    int ups = 0;
    void MouseUpAsButton() override { ++ups; }
};

TEST_F(PhysicsTest, MouseUpReachesTheCollidersObject) {
    SceneObject* button = Object("button", {2, 2});
    Box(button, {1, 1});
    auto* click = button->AddComponent<Clickable>();
    Collider2D* under = Physics2D::OverlapPoint({2.2f, 2.2f});
    ASSERT_NE(under, nullptr);
    // The call is given a collider, and the message has to arrive at a component beside it on the
    // same object.
    Physics2D::SendMouseUpAsButton(*under);
    EXPECT_EQ(click->ups, 1);
}

}  // namespace

namespace {

// Continuous detection: a body far faster than its own size per step stops on a
// thin static or kinematic collider instead of passing through it.
TEST_F(PhysicsTest, AFastContinuousBodyDoesNotPassThroughThinColliders) {
    for (BodyType wallType : {BodyType::Static, BodyType::Kinematic}) {
        SceneObject* wall = Object("wall", {0, 0});
        // A collider with no body is static, so the static case leaves the body out.
        if (wallType != BodyType::Static) Body(wall, wallType, 0);
        Box(wall, {10, 0.1f});
        SceneObject* o = Object("fast", {0, 5});
        RigidBody2D* rb = Body(o, BodyType::Dynamic, 0);
        rb->SetCollisionDetection(CollisionDetection::Continuous);
        Circle(o, 0.2f);
        // From y 5 a single step would end at -3, beyond a wall only 0.1 thick, so checking for
        // overlap at the end of a step would never see it.
        rb->SetVelocity({0, -400});  // 8 units a step
        Step(3);
        EXPECT_GT(o->transform()->position().y, 0) << "through a " << (wallType == BodyType::Static ? "static" : "kinematic") << " wall";
        Destroy(o);
        Destroy(wall);
        // Lets both objects go before the next wall is put in the same place.
        Step();
    }
}

}  // namespace
