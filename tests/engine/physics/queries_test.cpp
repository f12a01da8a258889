// Queries against a small fixture with known answers.
#include <cmath>

#include "physics_fixture.h"

using namespace sky;
using namespace sky::testing;

namespace {

// B: box x 4..6, y -1..1. C: circle at (0,5) radius 1. T: trigger box x -6..-4.
// H: box y -6..-4 on layer 2, which default queries skip.
struct QueryWorld : PhysicsTest {
    // The order of creation matters: B, C, T, H is the order in which the overlap tests expect
    // their results.
    void SetUp() override {
        Wall("B", {5, 0}, {2, 2});
        Circle(Object("C", {0, 5}), 1);
        Box(Object("T", {-5, 0}), {2, 2}, true);
        Wall("H", {0, -5}, {2, 2})->gameObject()->SetLayer(2);
    }
    // Turns a miss into "none", so hits and misses can be compared in the same way.
    static std::string Name(const Collider2D* c) { return c ? c->name() : "none"; }
};

// The direction need not have length 1. When hit is "none", the distance, point and normal are not
// looked at.
struct RayCase {
    const char* label;
    Vec2 origin, dir;
    float distance;
    QueryFilter filter;
    const char* hit;
    float hitDistance;
    Vec2 point, normal;
};

// The near faces lie 4 units from the origin, so 3.9 falls short. The direction {0, 2} still gives
// distance 4, so its length does not scale the result. A ray that starts inside reports distance
// 0, its own origin and a normal against its direction. The diagonal one goes from x 2 to 4 and
// rises by 2, which gives the point (4, -0.5) and a distance of sqrt(8).
TEST_F(QueryWorld, RaycastFirstHit) {
    const RayCase cases[] = {
        {"right to box", {0, 0}, {1, 0}, kInfiniteDistance, {}, "B", 4, {4, 0}, {-1, 0}},
        {"up to circle", {0, 0}, {0, 2}, kInfiniteDistance, {}, "C", 4, {0, 4}, {0, -1}},
        {"left to trigger", {0, 0}, {-1, 0}, 10, {}, "T", 4, {-4, 0}, {1, 0}},
        {"left, triggers out", {0, 0}, {-1, 0}, 10, QueryFilter::SolidOnly(), "none", 0, {}, {}},
        {"down, layer 2 skipped", {0, 0}, {0, -1}, 10, {}, "none", 0, {}, {}},
        {"down, all layers", {0, 0}, {0, -1}, 10, QueryFilter::All(), "H", 4, {0, -4}, {0, 1}},
        {"too short", {0, 0}, {1, 0}, 3.9f, {}, "none", 0, {}, {}},
        {"starts inside", {5, 0.5f}, {1, 0}, 10, {}, "B", 0, {5, 0.5f}, {-1, 0}},
        {"diagonal", {2, -2.5f}, {1, 1}, 10, {}, "B", std::sqrt(8.0f), {4, -0.5f}, {-1, 0}},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.label);
        RaycastHit2D h = Physics2D::Raycast(c.origin, c.dir, c.distance, c.filter);
        ASSERT_EQ(Name(h.collider), c.hit);
        if (!h) continue;
        EXPECT_NEAR(h.distance, c.hitDistance, 1e-4f);
        EXPECT_NEAR(h.point.x, c.point.x, 1e-4f);
        EXPECT_NEAR(h.point.y, c.point.y, 1e-4f);
        EXPECT_NEAR(h.normal.x, c.normal.x, 1e-3f);
        EXPECT_NEAR(h.normal.y, c.normal.y, 1e-3f);
    }
}

// From x -10 the face of T at -6 is 4 away and that of B at 4 is 14 away. C begins at y 4, well
// above the ray.
TEST_F(QueryWorld, RaycastAllIsNearestFirstAndCapped) {
    RaycastHit2D hits[8];
    int n = Physics2D::RaycastAll({-10, 0}, {1, 0}, hits);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(Name(hits[0].collider), "T");
    EXPECT_NEAR(hits[0].distance, 4, 1e-4f);
    EXPECT_EQ(Name(hits[1].collider), "B");
    EXPECT_NEAR(hits[1].distance, 14, 1e-4f);
    // With no distance given, the fraction is measured against a range of 100000, not against
    // infinity, which would make it 0.
    EXPECT_NEAR(hits[1].fraction, 14.0f / 100000.0f, 1e-6f);
    RaycastHit2D one[1];
    // A full buffer must keep the nearest hit, not just whichever one was found first.
    EXPECT_EQ(Physics2D::RaycastAll({-10, 0}, {1, 0}, one), 1);
    EXPECT_EQ(Name(one[0].collider), "T");
}

struct OverlapCase {
    const char* label;
    int kind;  // 0 point, 1 circle, 2 box, 3 capsule
    // For a circle size.x is the radius; a point ignores size. For boxes and capsules it is the
    // full width and height.
    Vec2 center, size;
    float angle;
    QueryFilter filter;
    std::vector<std::string> expected;  // creation order
};

// The circle at x 3 with radius 1 just reaches B at 4, and touching counts. Radius 3.9 misses all
// and 4.1 reaches all. The 8.2 long shapes extend 4.1 each way: along x they meet B and T, turned
// by 90 degrees C and H. Turned by 45 degrees, the box ends near (2.9, 2.9), short of both B and
// C.
TEST_F(QueryWorld, OverlapsReturnCollidersInCreationOrder) {
    using V = std::vector<std::string>;
    const OverlapCase cases[] = {
        {"point in box", 0, {5, 0.5f}, {}, 0, {}, V{"B"}},
        {"point in nothing", 0, {0, 0}, {}, 0, {}, V{}},
        {"circle touching box", 1, {3, 0}, {1, 0}, 0, {}, V{"B"}},
        {"circle short of all", 1, {0, 0}, {3.9f, 0}, 0, {}, V{}},
        {"circle reaching all", 1, {0, 0}, {4.1f, 0}, 0, {}, V{"B", "C", "T"}},
        {"circle, all layers", 1, {0, 0}, {4.1f, 0}, 0, QueryFilter::All(), V{"B", "C", "T", "H"}},
        {"circle, no triggers", 1, {0, 0}, {4.1f, 0}, 0, QueryFilter::SolidOnly(), V{"B", "C"}},
        {"circle, mask", 1, {0, 0}, {10, 0}, 0, QueryFilter::Layers(1u << 2), V{"H"}},
        {"wide box", 2, {0, 0}, {8.2f, 1}, 0, {}, V{"B", "T"}},
        {"wide box turned", 2, {0, 0}, {8.2f, 1}, 90, QueryFilter::All(), V{"C", "H"}},
        {"box turned 45 misses", 2, {0, 0}, {8.2f, 0.2f}, 45, {}, V{}},
        {"capsule upright", 3, {0, 0}, {1, 8.2f}, 0, {}, V{"C"}},
        {"capsule lying", 3, {0, 0}, {1, 8.2f}, 90, {}, V{"B", "T"}},
        {"capsule horizontal", 3, {0, 0}, {8.2f, 1}, 0, {}, V{"B", "T"}},
    };
    for (const OverlapCase& c : cases) {
        SCOPED_TRACE(c.label);
        Collider2D* buf[8];
        int n = 0;
        switch (c.kind) {
        case 0: n = Physics2D::OverlapPoint(c.center, buf, c.filter); break;
        case 1: n = Physics2D::OverlapCircle(c.center, c.size.x, buf, c.filter); break;
        case 2: n = Physics2D::OverlapBox(c.center, c.size, c.angle, buf, c.filter); break;
        case 3:
            // The capsule's long axis follows the longer side, so {8.2, 1} lies flat without being
            // turned.
            n = Physics2D::OverlapCapsule(c.center, c.size,
                                          c.size.x > c.size.y ? CapsuleDirection2D::Horizontal
                                                              : CapsuleDirection2D::Vertical,
                                          c.angle, buf, c.filter);
            break;
        }
        std::vector<std::string> got;
        for (int i = 0; i < n; ++i) got.push_back(buf[i]->name());
        // Compares order as well as content, so the same colliders in a different order fail.
        EXPECT_EQ(got, c.expected);
    }
    Collider2D* two[2];
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 10, two, QueryFilter::All()), 2);  // capped by the buffer
}

// The centroid is where the shape's centre is when it stops: the origin plus the distance along
// the direction.
struct CastCase {
    const char* label;
    int kind;  // 1 circle, 2 box, 3 capsule
    Vec2 origin, size, dir;
    const char* hit;
    float distance;
    Vec2 normal, centroid;
};

// The cast distance is the gap less the shape's reach. Circle and box have a reach of 1, so 4 - 1
// = 3, and the capsule is 1 wide, so 4 - 0.5 = 3.5. The diagonal circle passes the corner of B at
// (4, 1) about 2.1 away, more than its radius of 0.5.
TEST_F(QueryWorld, ShapeCastsStopAtFirstContact) {
    const CastCase cases[] = {
        {"circle to box", 1, {0, 0}, {1, 0}, {1, 0}, "B", 3, {-1, 0}, {3, 0}},
        {"box to circle", 2, {0, 0}, {2, 2}, {0, 1}, "C", 3, {0, -1}, {0, 3}},
        {"capsule to trigger", 3, {0, 0}, {1, 2}, {-1, 0}, "T", 3.5f, {1, 0}, {-3.5f, 0}},
        {"circle starting inside", 1, {5, 0}, {0.5f, 0}, {1, 0}, "B", 0, {-1, 0}, {5, 0}},
        {"circle missing", 1, {0, 0}, {0.5f, 0}, {1, 1}, "none", 0, {}, {}},
    };
    for (const CastCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Stays an empty hit unless the kind matches one of the three casts.
        RaycastHit2D h;
        if (c.kind == 1) h = Physics2D::CircleCast(c.origin, c.size.x, c.dir, 20);
        if (c.kind == 2) h = Physics2D::BoxCast(c.origin, c.size, 0, c.dir, 20);
        if (c.kind == 3) h = Physics2D::CapsuleCast(c.origin, c.size, CapsuleDirection2D::Vertical, 0, c.dir, 20);
        ASSERT_EQ(Name(h.collider), c.hit);
        if (!h) continue;
        // The tolerance is wider than for the rays, where 1e-4 is used.
        EXPECT_NEAR(h.distance, c.distance, 2e-3f);
        EXPECT_NEAR(h.normal.x, c.normal.x, 1e-2f);
        EXPECT_NEAR(h.normal.y, c.normal.y, 1e-2f);
        EXPECT_NEAR(h.centroid.x, c.centroid.x, 2e-3f);
        EXPECT_NEAR(h.centroid.y, c.centroid.y, 2e-3f);
    }
    RaycastHit2D all[4];
    ASSERT_EQ(Physics2D::BoxCastAll({-10, 0}, {1, 1}, 0, {1, 0}, all, 30), 2);
    EXPECT_EQ(Name(all[0].collider), "T");
    EXPECT_NEAR(all[0].distance, 3.5f, 2e-3f);
    EXPECT_EQ(Name(all[1].collider), "B");
    // The point lies on B's surface at x 4, while the centre of the cast box has stopped at 3.5.
    EXPECT_NEAR(all[1].point.x, 4, 2e-3f);
}

TEST_F(QueryWorld, ClosestPointAndColliderCast) {
    auto* b = FindObjectByName("B")->GetComponent<Collider2D>();
    auto* c = FindObjectByName("C")->GetComponent<Collider2D>();
    auto* t = FindObjectByName("T")->GetComponent<Collider2D>();
    // A point outside maps to the nearest spot on the surface, a point inside to itself. For T,
    // (-10, 3) is beyond both sides and ends at the corner (-6, 1).
    struct {
        Collider2D* target;
        Vec2 from, expected;
    } cases[] = {
        {b, {0, 0}, {4, 0}}, {b, {5, 0.5f}, {5, 0.5f}}, {c, {0, 0}, {0, 4}}, {t, {-10, 3}, {-6, 1}}};
    for (const auto& k : cases) {
        Vec2 p = Physics2D::ClosestPoint(k.from, *k.target);
        EXPECT_NEAR(p.x, k.expected.x, 1e-3f);
        EXPECT_NEAR(p.y, k.expected.y, 1e-3f);
    }
    SceneObject* ball = Object("ball", {0, 0});
    Body(ball, BodyType::Dynamic, 0);
    auto* own = Circle(ball, 1);
    Circle(Object("part", {0, 0}, ball->transform()), 0.5f);  // same body: skipped by the cast
    RaycastHit2D hits[4];
    // The cast starts from the collider's own place and shape: B's face at 4 less the radius of 1
    // gives 3.
    ASSERT_EQ(own->Cast({1, 0}, hits, 10), 1);
    EXPECT_EQ(Name(hits[0].collider), "B");
    EXPECT_NEAR(hits[0].distance, 3, 2e-3f);
    Bounds2D bb = b->bounds();
    EXPECT_EQ(bb.min(), Vec3(4, -1, 0));
    EXPECT_EQ(bb.max(), Vec3(6, 1, 0));
}

}  // namespace

namespace {

// Feeds NaN and degenerate values to queries, velocity and position. Each must end in a plain
// result, and the world must work normally afterwards.
TEST_F(QueryWorld, BrokenInputsAreRefusedWithoutHarm) {
    LogCapture capture;
    const float nan = std::nanf("");
    RaycastHit2D hits[4];
    Collider2D* found[4];
    EXPECT_FALSE(Physics2D::Raycast({nan, 0}, {1, 0}));
    EXPECT_EQ(Physics2D::CircleCastAll({0, 0}, 1, {nan, 0}, hits), 0);
    EXPECT_EQ(Physics2D::OverlapCircle({0, nan}, 1, found), 0);
    EXPECT_EQ(Physics2D::OverlapCircle({5, 0}, -3, found), 1);  // a negative radius reads as a point
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {0, 0}, 10).collider, nullptr);  // no direction, not inside
    EXPECT_EQ(Name(Physics2D::Raycast({5, 0}, {0, 0}, 10).collider), "B");  // no direction, inside
    SceneObject* o = Object("o", {0, 0});
    RigidBody2D* rb = Body(o, BodyType::Dynamic, 0);
    Circle(o, 0.5f);
    rb->SetVelocity({nan, 1});
    // The vector is refused as a whole: the valid y of 1 is not taken over either.
    EXPECT_EQ(rb->velocity(), Vec2(0, 0));
    o->transform()->SetPosition({nan, 0, 0});
    // A step with the broken position in place checks that NaN does not get into the body for
    // good; the next valid position must be followed again.
    Step();
    o->transform()->SetPosition({1, 1, 0});
    Step();
    EXPECT_NEAR(rb->position().x, 1, 1e-5f);
    EXPECT_FALSE(capture.Lines().empty());
}

}  // namespace
