// Transforms: world and local values under scaled, rotated and flipped parents.
#include "engine/core/transform.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"

using namespace sky;

namespace {

// Compares by component with a tolerance, since rotating by degrees leaves small float errors. The
// label names the failing case, which a line number inside a loop would not.
void ExpectNear(const Vec3& a, const Vec3& b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4) << what;
}

// The engine must stay the first member: members are initialised in order of declaration, and
// creating the two objects needs it.
struct TransformTest : ::testing::Test {
    Engine engine;
    Transform* parent = SceneObject::Create("parent")->transform();
    Transform* child = SceneObject::Create("child")->transform();
};

TEST_F(TransformTest, WorldPositionUnderScaledRotatedAndFlippedParents) {
    struct Case {
        const char* name;
        Vec3 parentPos;
        float parentRotZ;
        Vec3 parentScale;
        Vec3 childLocal;
        Vec3 expectedWorld;
    };
    // The parent scales, then rotates, then offsets the local position. "flipped" gives x = 2 * -1
    // + 1 = -1; "zero scale" gives x = 5 * 0 + 1 = 1 and y = 1 * 1 + 1 = 2.
    const Case cases[] = {
        {"offset", {1, 2, 0}, 0, {1, 1, 1}, {1, 0, 5}, {2, 2, 5}},
        {"scaled", {0, 0, 0}, 0, {2, 3, 1}, {1, 1, 0}, {2, 3, 0}},
        {"rotated", {0, 0, 0}, 90, {1, 1, 1}, {1, 0, 0}, {0, 1, 0}},
        {"flipped", {1, 0, 0}, 0, {-1, 1, 1}, {2, 1, 0}, {-1, 1, 0}},
        {"zero scale", {1, 1, 0}, 0, {0, 1, 1}, {5, 1, 0}, {1, 2, 0}},
    };
    for (const auto& c : cases) {
        // Detached while the parent changes, then attached with local values kept; the local
        // position set next replaces what the last case left.
        child->SetParent(nullptr);
        parent->SetPosition(c.parentPos);
        parent->SetEulerAngles({0, 0, c.parentRotZ});
        parent->SetLocalScale(c.parentScale);
        child->SetParent(parent, false);
        child->SetLocalPosition(c.childLocal);
        ExpectNear(child->position(), c.expectedWorld, c.name);
        // With a zero x scale every local x lands on the same world x, so there is no way back to
        // compare.
        if (c.parentScale.x != 0) {
            child->SetPosition(c.expectedWorld + Vec3{0, 0, 1});
            ExpectNear(child->localPosition(), c.childLocal + child->parent()->InverseTransformVector({0, 0, 1}), c.name);
        }
    }
}

TEST_F(TransformTest, ReparentingKeepsWorldPlacementOrLocalValues) {
    parent->SetPosition({10, 0, 0});
    parent->SetLocalScale({2, 2, 1});
    child->SetPosition({12, 4, 0});
    child->SetParent(parent, true);
    ExpectNear(child->position(), {12, 4, 0}, "keep world");
    // World offset divided by the parent's scale: (12 - 10) / 2 = 1 and 4 / 2 = 2.
    ExpectNear(child->localPosition(), {1, 2, 0}, "keep world local");
    ExpectNear(child->lossyScale(), {1, 1, 1}, "keep world scale");
    child->SetParent(nullptr, false);
    // Without a parent the kept local values are the world values, so the child moves.
    ExpectNear(child->position(), {1, 2, 0}, "keep local");
    child->SetParent(parent, false);
    EXPECT_EQ(parent->childCount(), 1);
    parent->SetParent(child);  // a cycle is refused
    EXPECT_EQ(parent->parent(), nullptr);
}

TEST_F(TransformTest, FindByNameAndPathIncludesInactiveChildren) {
    child->SetParent(parent);
    auto* grand = SceneObject::Create("grand", child);
    grand->SetActive(false);
    EXPECT_EQ(parent->Find("child/grand"), grand->transform());
    // Find follows a path from direct children, so a grandchild's bare name finds nothing;
    // FindDeep searches all levels and counts the start itself.
    EXPECT_EQ(parent->Find("grand"), nullptr);
    EXPECT_EQ(parent->FindDeep("grand"), grand->transform());
    EXPECT_EQ(parent->FindDeep("parent"), parent);
    EXPECT_EQ(parent->Find("child/missing"), nullptr);
}

TEST_F(TransformTest, DirectionsFollowRotationOnly) {
    parent->SetEulerAngles({0, 0, 90});
    parent->SetLocalScale({3, 3, 1});
    ExpectNear(parent->right(), {0, 1, 0}, "right");
    ExpectNear(parent->up(), {-1, 0, 0}, "up");
    ExpectNear(parent->TransformDirection({1, 0, 0}), {0, 1, 0}, "direction");
    // A vector takes the scale too: (1, 0) becomes (3, 0), and the quarter turn makes it (0, 3). A
    // direction keeps its length.
    ExpectNear(parent->TransformVector({1, 0, 0}), {0, 3, 0}, "vector");
    ExpectNear(parent->InverseTransformPoint(parent->TransformPoint({1, 2, 0})), {1, 2, 0}, "round trip");
}

}  // namespace
