// Objects: finding, hierarchy order, handles, destruction rules and the exception policy.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

using namespace sky;

namespace {

// Builds small object trees in a live Engine, then finds, moves, copies, disables or destroys them
// and compares the outcome with exact pointer lists or with the callback order that probes write
// to this log. SceneObject::Create is not handed an engine, so one has to be constructed before
// the first object. Destroying has two stages in many of the tests: the object drops out of
// searches and its handles stop being alive first, and a later Tick flushes it, after which even
// GetEvenIfDestroyed gives null. The log is global and outlives a test, so the fixture that uses
// it clears it.
std::vector<std::string> g_objectsLog;

// Writes name:step for each callback, so the order across several objects can be compared as one
// list. FrameStep logs before it throws, which lets a test see that the step was entered.
class ObjectsProbe : public Behaviour {
public:
    SKY_COMPONENT(ObjectsProbe)
    bool throwInFrame = false;
    void FrameStep() override {
        g_objectsLog.push_back(name() + ":frame");
        if (throwInFrame) throw std::runtime_error("frame broke");
    }
    void AfterFrameStep() override { g_objectsLog.push_back(name() + ":after"); }
    void DisabledStep() override { g_objectsLog.push_back(name() + ":disable"); }
    void DestroyedStep() override { g_objectsLog.push_back(name() + ":destroyed"); }
};

// GoogleTest constructs a new fixture for each test, so the engine and its objects start afresh;
// the member exists before the test body creates anything.
struct ObjectsTest : ::testing::Test {
    Engine engine;
    void SetUp() override { g_objectsLog.clear(); }
};

TEST_F(ObjectsTest, FindByTagSeesActiveObjectsOnlyInCreationOrder) {
    auto* a = SceneObject::Create("a");
    auto* b = SceneObject::Create("b");
    auto* c = SceneObject::Create("c", b->transform());
    for (auto* o : {a, b, c}) o->SetTag("enemy");
    a->SetActive(false);
    // a is older but inactive, so the first match is b. Inactive objects keep their tag and come
    // back into the results when reactivated.
    EXPECT_EQ(FindWithTag("enemy"), b);
    EXPECT_EQ(FindAllWithTag("enemy"), (std::vector<SceneObject*>{b, c}));
    b->SetActive(false);  // c is inactive in the hierarchy too
    EXPECT_EQ(FindWithTag("enemy"), nullptr);
    a->SetActive(true);
    a->SetTag("Player");
    EXPECT_EQ(FindAllWithTag("enemy").size(), 0u);
    EXPECT_EQ(FindWithTag("Player"), a);
    // No Tick follows: a destroyed object must leave the tag search at once, not at the flush.
    Destroy(a);
    EXPECT_EQ(FindWithTag("Player"), nullptr);
    EXPECT_EQ(SceneObject::Create("d")->tag(), "Untagged");
}

// The engine keeps a list per tag of the objects a search may find; every way an
// object becomes findable or stops being so must reach that list.
TEST_F(ObjectsTest, TagListsFollowParentsCopiesTemplatesAndDeath) {
    auto* shelf = SceneObject::Create("shelf");
    shelf->SetActive(false);
    auto* a = SceneObject::Create("a");
    auto* b = SceneObject::Create("b");
    a->SetTag("Player");
    b->SetTag("Player");
    a->transform()->SetParent(shelf->transform(), true);  // under an inactive parent
    EXPECT_EQ(FindAllWithTag("Player"), (std::vector<SceneObject*>{b}));
    a->transform()->SetParent(nullptr, true);  // back among the roots, still before b
    EXPECT_EQ(FindAllWithTag("Player"), (std::vector<SceneObject*>{a, b}));

    auto* kid = SceneObject::Create("kid", b->transform());
    kid->SetTag("Player");
    // kid is copied along with b, so this adds two tagged objects. The second copy is made
    // inactive by its last argument and must add none until SetActive(true), which takes the count
    // from 5 to 7.
    SceneObject* copy = Instantiate(*b);  // a tagged tree copied whole
    SceneObject* hidden = Instantiate(*b, Vec3{}, Quat::Identity(), nullptr, false);
    EXPECT_EQ(FindAllWithTag("Player"),
              (std::vector<SceneObject*>{a, b, kid, copy, copy->transform()->GetChild(0)->gameObject()}));
    hidden->SetActive(true);
    EXPECT_EQ(FindAllWithTag("Player").size(), 7u);

    // The builder tags the template's root, so the template itself would be an eighth match if it
    // were not kept out of the list. Only the instance made from it may appear.
    Templates::Register("objects-test.tagged", [](SceneObject& root) { root.SetTag("Player"); });
    SceneObject* tmpl = Templates::Get("objects-test.tagged");
    EXPECT_EQ(FindAllWithTag("Player").size(), 7u);  // templates are never found
    SceneObject* made = Instantiate(*tmpl, Vec3{});
    EXPECT_EQ(FindAllWithTag("Player").back(), made);

    Destroy(b);  // with its child, at once
    // Eight tagged objects less b and kid leave six. The order is that of creation, not of
    // activation: hidden became active late but still stands before made.
    EXPECT_EQ(FindAllWithTag("Player"), (std::vector<SceneObject*>{a, copy, copy->transform()->GetChild(0)->gameObject(),
                                                                   hidden, hidden->transform()->GetChild(0)->gameObject(),
                                                                   made}));
    // Retagging moves this one object between lists; its child keeps Player, so six becomes five.
    copy->SetTag("enemy");
    EXPECT_EQ(FindWithTag("enemy"), copy);
    EXPECT_EQ(ActiveWithTag("Player").size(), 5u);
    engine.Tick(1.0f / 60);  // the flush frees b and kid
    EXPECT_EQ(FindAllWithTag("Player").size(), 5u);
}

TEST_F(ObjectsTest, FindByNameWalksTheHierarchyInOrderActiveOnly) {
    auto* first = SceneObject::Create("root1");
    auto* hidden = SceneObject::Create("SwitchButton", first->transform());
    hidden->SetActive(false);
    auto* second = SceneObject::Create("root2");
    auto* shown = SceneObject::Create("SwitchButton", second->transform());
    // The first SwitchButton in hierarchy order is inactive, so the search must go on to the one
    // under root2 rather than stop there.
    EXPECT_EQ(FindObjectByName("SwitchButton"), shown);
    EXPECT_EQ(first->transform()->Find("SwitchButton"), hidden->transform());  // children search includes inactive
    EXPECT_EQ(FindObjectByName("missing"), nullptr);
}

TEST_F(ObjectsTest, SiblingIndexMovesAChildAmongItsSiblings) {
    auto* parent = SceneObject::Create("p");
    std::vector<Transform*> kids;
    for (const char* n : {"a", "b", "c", "d"}) kids.push_back(SceneObject::Create(n, parent->transform())->transform());
    // Joins the children's names in sibling order, so one short string shows the whole
    // arrangement.
    auto names = [&] {
        std::string s;
        for (Transform* t : parent->transform()->children()) s += t->gameObject()->name();
        return s;
    };
    struct Case {
        int child;
        int index;
        const char* expected;
    };
    // The cases run on the same list, each starting from the result of the one before, so their
    // order matters. Moving d to 0 turns abcd into dabc; 99 is clamped to the end and restores
    // abcd; a to 2 gives bcad; -5 is clamped to 0 and brings c to the front, cbad.
    const Case cases[] = {{3, 0, "dabc"}, {3, 99, "abcd"}, {0, 2, "bcad"}, {2, -5, "cbad"}};
    for (const auto& c : cases) {
        // child indexes kids, which keeps creation order throughout, so 2 means c wherever c now
        // stands.
        kids[static_cast<size_t>(c.child)]->SetSiblingIndex(c.index);
        EXPECT_EQ(names(), c.expected) << c.child << " -> " << c.index;
    }
    kids[0]->SetAsLastSibling();
    EXPECT_EQ(kids[0]->GetSiblingIndex(), 3);
    kids[3]->SetAsFirstSibling();
    EXPECT_EQ(parent->transform()->GetChild(0), kids[3]);
}

TEST_F(ObjectsTest, HandlesHashAndCompareByIdentityEvenAfterDestroy) {
    auto* a = SceneObject::Create("a");
    auto* p = a->AddComponent<ObjectsProbe>();
    Ref<SceneObject> ra(a);
    Ref<ObjectsProbe> rp(p);
    // A handle to the base class keeps the identity of the handle it came from, so both name the
    // same component.
    Ref<Component> asBase = rp;
    EXPECT_EQ(asBase.Id(), rp.Id());
    std::unordered_set<Ref<ObjectsProbe>> hits{rp};
    EXPECT_NE(a->GetInstanceID(), p->GetInstanceID());
    Destroy(a);
    EXPECT_FALSE(rp.Alive());
    EXPECT_EQ(rp.GetEvenIfDestroyed(), p);  // readable until the flush
    // A frame of zero length moves no time but still runs the flush.
    engine.Tick(0);
    EXPECT_EQ(rp.GetEvenIfDestroyed(), nullptr);
    // Hash and equality rest on the identity, not on the object's memory; otherwise entries in a
    // set could no longer be found once their object was freed.
    EXPECT_TRUE(hits.count(rp));
    EXPECT_EQ(rp, Ref<ObjectsProbe>(rp));
    // A handle whose object is gone compares equal to nullptr, yet it still differs from a handle
    // that was never set. Code that must tell "lost" from "never had" can therefore do so.
    EXPECT_TRUE(rp == nullptr);
    Ref<ObjectsProbe> null;
    EXPECT_FALSE(null.IsSet());
    EXPECT_NE(null, rp);
}

TEST_F(ObjectsTest, ExceptionInAStepIsLoggedAndAbandonsOnlyThatCallback) {
    LogCapture log;
    auto* bad = SceneObject::Create("bad")->AddComponent<ObjectsProbe>();
    bad->throwInFrame = true;
    SceneObject::Create("good")->AddComponent<ObjectsProbe>();
    engine.StepFrames(2, 0.02f);
    // The throw costs bad nothing but the rest of its own FrameStep: good still runs, bad still
    // gets its AfterFrameStep, and in the second frame its FrameStep is called again. Two frames
    // therefore give eight entries and two errors.
    std::vector<std::string> expect{"bad:frame", "good:frame", "bad:after", "good:after",
                                    "bad:frame", "good:frame", "bad:after", "good:after"};
    EXPECT_EQ(g_objectsLog, expect);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("frame broke (ObjectsProbe on bad)"));
}

TEST_F(ObjectsTest, DestroyImmediateInsideAPhysicsCallbackActsAsDestroy) {
    LogCapture log;
    auto* victim = SceneObject::Create("victim");
    victim->AddComponent<ObjectsProbe>();
    Ref<SceneObject> ref(victim);
    // Puts the engine in the state it has during a physics callback without needing real bodies.
    // DestroyImmediate then only marks the object and logs a warning, and the memory stays until
    // the next flush.
    engine.EnterPhysicsCallback();
    DestroyImmediate(victim);
    engine.LeavePhysicsCallback();
    EXPECT_FALSE(ref.Alive());
    EXPECT_NE(ref.GetEvenIfDestroyed(), nullptr);  // still readable until the flush
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    engine.Tick(0);
    EXPECT_EQ(ref.GetEvenIfDestroyed(), nullptr);
    // Outside a callback the same call takes effect straight away: the object cannot be found
    // although no Tick has run.
    DestroyImmediate(SceneObject::Create("now"));
    EXPECT_EQ(FindObjectByName("now"), nullptr);
}

TEST_F(ObjectsTest, DestroyImmediateDuringAStepRunsTheEndStepsOnce) {
    // Calls DestroyImmediate in each of the two frames. By the second the victim is already gone,
    // and that repeat must not run its end steps again.
    class Killer : public Behaviour {
    public:
        SKY_COMPONENT(Killer)
        Ref<SceneObject> victim;
        void FrameStep() override { DestroyImmediate(victim.Get()); }
    };
    auto* victim = SceneObject::Create("v");
    victim->AddComponent<ObjectsProbe>();
    SceneObject::Create("k")->AddComponent<Killer>()->victim = victim;
    engine.StepFrames(2, 0.02f);
    EXPECT_EQ(std::count(g_objectsLog.begin(), g_objectsLog.end(), "v:destroyed"), 1);
    EXPECT_EQ(std::count(g_objectsLog.begin(), g_objectsLog.end(), "v:disable"), 1);
}

TEST_F(ObjectsTest, DestroyIsIdempotentAndTakesTheChildrenFirst) {
    auto* parent = SceneObject::Create("parent");
    parent->AddComponent<ObjectsProbe>();
    SceneObject::Create("child", parent->transform())->AddComponent<ObjectsProbe>();
    Destroy(parent);
    Destroy(parent);
    // The delayed call would fall due after 1 s, and the 80 frames below cover 1.6 s, so a second
    // round of end steps would show in the log.
    Destroy(parent, 1.0f);
    engine.StepFrames(80, 0.02f);
    // Disabling goes from parent to child, but destruction from child to parent, so a parent's
    // DestroyedStep runs after its children's. There are no frame entries because both objects
    // were destroyed before the first Tick.
    std::vector<std::string> expect{"parent:disable", "child:disable", "child:destroyed", "parent:destroyed"};
    EXPECT_EQ(g_objectsLog, expect);
}

TEST_F(ObjectsTest, DelayedDestroyCountsScaledSeconds) {
    auto* o = SceneObject::Create("o");
    Ref<SceneObject> ref(o);
    Destroy(o, 0.1f);
    // Four frames make 0.08 s, short of the 0.1 s delay; the fifth reaches it.
    engine.StepFrames(4, 0.02f);
    EXPECT_TRUE(ref.Alive());
    engine.Tick(0.02f);
    EXPECT_FALSE(ref.Alive());
}

TEST_F(ObjectsTest, LookupsAcrossTheTreeAndAllObjects) {
    auto* root = SceneObject::Create("root");
    auto* mid = SceneObject::Create("mid", root->transform());
    auto* leaf = SceneObject::Create("leaf", mid->transform());
    auto* pm = mid->AddComponent<ObjectsProbe>();
    auto* pl = leaf->AddComponent<ObjectsProbe>();
    EXPECT_EQ(leaf->GetComponentInParent<ObjectsProbe>(), pl);
    EXPECT_EQ(root->GetComponentInChildren<ObjectsProbe>(), pm);
    // The second false leaves out the object's own components: mid has a probe itself, yet the one
    // on leaf is returned. The first flag says whether inactive objects count.
    EXPECT_EQ(mid->GetComponentInChildren<ObjectsProbe>(false, false), pl);
    // This makes leaf inactive in the hierarchy as well, so both probes vanish from lookups that
    // do not ask for inactive objects.
    mid->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<ObjectsProbe>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<ObjectsProbe>(true), pm);
    EXPECT_EQ(root->GetComponentsInChildren<ObjectsProbe>(true).size(), 2u);
    EXPECT_EQ(FindObjectOfType<ObjectsProbe>(), nullptr);
    EXPECT_EQ(FindObjectsOfType<ObjectsProbe>(true).size(), 2u);
    // root has no probe of its own; those on its descendants do not count, so the first call adds
    // one and the second must return that same one.
    ObjectsProbe* added = root->GetOrAddComponent<ObjectsProbe>();
    EXPECT_EQ(root->GetOrAddComponent<ObjectsProbe>(), added);
}

}  // namespace

namespace {

class SelfErase : public Behaviour {
    SKY_COMPONENT(SelfErase)
    SKY_METHODS()

public:
    bool inCreation = false;
    void CreationStep() override {
        if (inCreation) DestroyImmediate(gameObject());
    }
    void Vanish() { DestroyImmediate(gameObject()); }
};
// SendMessage finds Vanish by its name through this table, so a method that is to receive messages
// has to be listed here.
SKY_DEFINE_METHODS(SelfErase, Behaviour, SKY_METHOD(SelfErase, Vanish))

class Configured : public Behaviour {
public:
    SKY_COMPONENT(Configured)
    Configured() = default;
    // CreationStep runs inside AddComponent, so a field set on the returned pointer would come too
    // late. The flag has to arrive through the constructor.
    explicit Configured(bool erase) { m_erase = erase; }
    void CreationStep() override {
        if (m_erase) DestroyImmediate(gameObject());
    }

private:
    bool m_erase = false;
};

TEST(ImmediateTest, ObjectThatErasesItselfInsideACallbackIsFreedAfterTheCallback) {
    Engine engine;
    auto* a = SceneObject::Create("a");
    a->AddComponent<Configured>(true);  // creation runs inside the add
    // The object erased itself during the add, so the pointer must not be used again; from here on
    // it is looked up by name.
    a = nullptr;
    EXPECT_EQ(FindObjectByName("a"), nullptr);
    auto* b = SceneObject::Create("b");
    b->AddComponent<SelfErase>();
    // With two of them, the object still holds another receiver when the first Vanish erases it,
    // so the component list must stay valid until the message is done.
    b->AddComponent<SelfErase>();
    b->SendMessage("Vanish");
    engine.Tick(0.02f);
    // Both objects are gone after the flush; one that was only hidden from searches would still be
    // counted.
    EXPECT_EQ(engine.AliveObjectCount(), 0);
}

}  // namespace

namespace {

TEST(ImmediateTest, ChildErasedInsideAStepLeavesTheHierarchyAtOnce) {
    // Erases its first child and reads the child count within the same step, before any flush can
    // run. The start value of -1 tells a step that never erased from a true count of 0.
    class Clearer : public Behaviour {
    public:
        SKY_COMPONENT(Clearer)
        int countAfter = -1;
        void FrameStep() override {
            // A later frame finds the list empty, and GetChild(0) would then have no child to
            // return.
            if (transform()->childCount() == 0) return;
            DestroyImmediate(transform()->GetChild(0)->gameObject());
            countAfter = transform()->childCount();
        }
    };
    Engine engine;
    auto* parent = SceneObject::Create("list");
    auto* c = parent->AddComponent<Clearer>();
    SceneObject::Create("row", parent->transform());
    engine.Tick(0.02f);
    EXPECT_EQ(c->countAfter, 0);
    EXPECT_EQ(engine.AliveObjectCount(), 1);
}

}  // namespace

namespace {

// Two classes of one kind, to see the look-up by kind gather both classes.
class KindBase : public Behaviour {
public:
    SKY_COMPONENT(KindBase)
};
class KindDerived : public KindBase {
public:
    SKY_COMPONENT(KindDerived)
};

struct KindIndexTest : ::testing::Test {
    Engine engine;
};

TEST_F(KindIndexTest, FindByKindAnswersInCreationOrderAcrossClasses) {
    auto* a = SceneObject::Create("a");
    auto* b = SceneObject::Create("b");
    KindDerived* onB = b->AddComponent<KindDerived>();
    KindBase* onA = a->AddComponent<KindBase>();  // added later, to an older object
    KindDerived* secondOnA = a->AddComponent<KindDerived>();
    // Order follows the age of the object first and then the order of adding on that object. onB
    // was added before the other two, but it comes last because b is younger than a.
    EXPECT_EQ(FindObjectsOfType<KindBase>(), (std::vector<KindBase*>{onA, secondOnA, onB}));
    EXPECT_EQ(FindObjectsOfType<KindDerived>(), (std::vector<KindDerived*>{secondOnA, onB}));
    EXPECT_EQ(FindObjectOfType<KindBase>(), onA);
    onA->SetEnabled(false);
    b->SetActive(false);
    // Disabling onA hides that one component, while deactivating b hides everything on it.
    // secondOnA is untouched by either.
    EXPECT_EQ(FindObjectsOfType<KindBase>(), (std::vector<KindBase*>{secondOnA}));
    EXPECT_EQ(FindObjectsOfType<KindBase>(true).size(), 3u);
}

TEST_F(KindIndexTest, DestroyedComponentsAndTemplatesLeaveTheIndex) {
    // The name may be registered already, for instance when the test is repeated in one process,
    // so it is registered only if missing.
    if (!Templates::Has("kind-index.template"))
        Templates::Register("kind-index.template", [](SceneObject& root) { root.AddComponent<KindDerived>(); });
    SceneObject* source = Templates::Get("kind-index.template");
    ASSERT_NE(source, nullptr);
    // The template holds a KindDerived, but it must not show up even when inactive objects are
    // asked for.
    EXPECT_TRUE(FindObjectsOfType<KindDerived>(true).empty());
    SceneObject* copy = Instantiate(*source, {1, 0, 0});
    auto* alone = SceneObject::Create("alone")->AddComponent<KindDerived>();
    EXPECT_EQ(FindObjectsOfType<KindDerived>().size(), 2u);
    // The checks below use the difference from this count, so they do not depend on what else the
    // index holds.
    const size_t before = engine.IndexedCount(typeid(KindDerived));
    Destroy(alone);  // the component alone; its object stays
    // The search leaves the component out before any Tick; the index count is compared after one.
    EXPECT_EQ(FindObjectsOfType<KindDerived>(), (std::vector<KindDerived*>{copy->GetComponent<KindDerived>()}));
    engine.Tick(0.016f);
    EXPECT_EQ(engine.IndexedCount(typeid(KindDerived)), before - 1);
    Destroy(copy);
    engine.Tick(0.016f);
    EXPECT_EQ(engine.IndexedCount(typeid(KindDerived)), before - 2);
    EXPECT_TRUE(FindObjectsOfType<KindDerived>(true).empty());
}

}  // namespace
