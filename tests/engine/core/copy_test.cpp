// Copies: templates stay inert, handles inside the copied tree follow the copy,
// handles outside it are kept, and each copy initialises once.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/scene.h"

using namespace sky;

namespace {

class Part : public Behaviour {
public:
    SKY_COMPONENT(Part)
    int created = 0;
    int hp = 10;
    // Counts its runs, so a test can tell an inert template (0) from a copy that has been created
    // once (1).
    void CreationStep() override { ++created; }
};

class Rig : public Behaviour {
public:
    SKY_COMPONENT(Rig)
    Ref<Part> inner;              // inside the tree: follows the copy
    Ref<SceneObject> outside;     // outside: kept
    std::vector<Ref<Transform>> bones;
    // Offers each handle to the remapper: one that points into the copied tree is switched to its
    // counterpart in the copy, one that points elsewhere is left alone. A handle missing from the
    // remap call would not be offered at all.
    void RemapRefs(RefRemap& remap) override {
        Behaviour::RemapRefs(remap);
        remap(inner, outside, bones);
    }
};

struct CopyTest : ::testing::Test {
    Engine engine;
};

TEST_F(CopyTest, HandlesIntoTheTreeFollowTheCopyAndOthersAreKept) {
    auto* target = SceneObject::Create("target");
    auto* src = SceneObject::Create("rig");
    auto* arm = SceneObject::Create("arm", src->transform());
    auto* rig = src->AddComponent<Rig>();
    auto* part = arm->AddComponent<Part>();
    part->hp = 42;
    rig->inner = part;
    rig->outside = target;
    // One bone inside the tree and one outside it, so a single list has to be remapped entry by
    // entry.
    rig->bones = {arm->transform(), target->transform()};
    SceneObject* copy = Instantiate(*src, Vec3{5, 0, 0});
    auto* copyRig = copy->GetComponent<Rig>();
    Part* copyPart = copy->transform()->Find("arm")->gameObject()->GetComponent<Part>();
    EXPECT_EQ(copy->name(), "rig(Clone)");
    EXPECT_EQ(copyRig->inner.Get(), copyPart);
    EXPECT_EQ(copyPart->hp, 42);
    EXPECT_EQ(copyRig->outside.Get(), target);
    EXPECT_EQ(copyRig->bones[0].Get(), copyPart->transform());
    EXPECT_EQ(copyRig->bones[1].Get(), target->transform());
    EXPECT_NE(copyPart->GetInstanceID(), part->GetInstanceID());
    EXPECT_EQ(copy->transform()->position(), (Vec3{5, 0, 0}));
}

TEST_F(CopyTest, TemplatesRunNoStepAndEachCopyCreatesOnce) {
    Templates::Register("copy-test.part", [](SceneObject& root) { root.AddComponent<Part>()->hp = 7; });
    SceneObject* tmpl = Templates::Get("copy-test.part");
    ASSERT_NE(tmpl, nullptr);
    EXPECT_EQ(tmpl->GetComponent<Part>()->created, 0);
    EXPECT_EQ(tmpl->GetComponent<Part>()->hp, 7);  // readable without a copy
    // A template is not part of what the searches see, though it can be read through
    // Templates::Get.
    EXPECT_EQ(FindObjectOfType<Part>(true), nullptr);
    SceneObject* a = Instantiate(*tmpl, Vec3{});
    EXPECT_EQ(a->GetComponent<Part>()->created, 1);
    a->SetActive(false);
    a->SetActive(true);
    EXPECT_EQ(a->GetComponent<Part>()->created, 1);
    EXPECT_EQ(Templates::Get("copy-test.part"), tmpl);
    // The copy is the only object counted; the template is not.
    EXPECT_EQ(engine.AliveObjectCount(), 1);
}

TEST_F(CopyTest, CopyOfAnInactiveSourceWaitsForActivation) {
    auto* src = SceneObject::Create("src");
    src->SetActive(false);
    // Added to an inactive object, so the source has not run its creation step either.
    src->AddComponent<Part>();
    SceneObject* copy = Instantiate(*src);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->GetComponent<Part>()->created, 0);
    copy->SetActive(true);
    EXPECT_EQ(copy->GetComponent<Part>()->created, 1);
}

// A copy asked for inactive runs nothing until it is activated, so its maker can
// set it up first; it then creates once with what was set, at its place and parent.
int g_seenHp = -1;
TEST_F(CopyTest, ACopyMadeInactiveCreatesOnlyWhenActivatedWithTheValuesSetMeanwhile) {
    class Seen : public Behaviour {
    public:
        SKY_COMPONENT(Seen)
        int hp = 10;
        void CreationStep() override { g_seenHp = hp; }
    };
    auto* src = SceneObject::Create("src");
    src->AddComponent<Seen>();
    auto* parent = SceneObject::Create("parent");
    parent->transform()->SetPosition({1, 0, 0});
    // Adding Seen to the active source already ran a creation step and stored 10, so the marker is
    // put back to -1 before the copy is made.
    g_seenHp = -1;
    // The last argument asks for an inactive copy. The position is not shifted by the parent: the
    // copy stands at (4, 2, 0) although its parent is at (1, 0, 0).
    SceneObject* copy = Instantiate(*src, Vec3{4, 2, 0}, Quat::Identity(), parent->transform(), false);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_TRUE(src->activeSelf()) << "the source is left as it was";
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    EXPECT_EQ(copy->transform()->position(), (Vec3{4, 2, 0}));
    EXPECT_EQ(g_seenHp, -1) << "no creation step yet";
    copy->GetComponent<Seen>()->hp = 77;
    copy->SetActive(true);
    EXPECT_EQ(g_seenHp, 77);
}

int g_shotSteps = 0;

TEST_F(CopyTest, DestroyedInAPhysicsStepGetsNoLaterStepOfThatFrame) {
    class Shot : public Behaviour {
    public:
        SKY_COMPONENT(Shot)
        void PhysicsStep() override {
            ++g_shotSteps;
            Destroy(gameObject());
        }
    };
    g_shotSteps = 0;
    SceneObject::Create("shot")->AddComponent<Shot>();
    engine.Tick(0.06f);  // three physics steps
    // Destroy takes effect for the remaining two steps of the frame, without waiting for the frame
    // to end.
    EXPECT_EQ(g_shotSteps, 1);
}

}  // namespace
