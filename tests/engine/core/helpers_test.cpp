// Small core services: enum names, checked access, named hooks, kind tests,
// random draws, focus and pause notifications, the active-scene walk.
#include <gtest/gtest.h>

#include <string>

#include <map>

#include "engine/core/checked.h"
#include "engine/core/engine.h"
#include "engine/core/enum_text.h"
#include "engine/core/hooks.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"

using namespace sky;

namespace demo {
enum class Element { None, Fire, Water = 4, Ice, 冰 = -2 };
// Repeats the enumerators with their explicit values so that both lists count alike: Ice follows
// Water = 4 and is 5.
SKY_ENUM_TEXT(Element, None, Fire, Water = 4, Ice, 冰 = -2)
}  // namespace demo

namespace {

TEST(EnumTextTest, NamesFollowTheListAndUnknownValuesPrintAsNumbers) {
    using demo::Element;
    const std::pair<Element, const char*> cases[] = {{Element::None, "None"},   {Element::Fire, "Fire"},
                                                     {Element::Water, "Water"}, {Element::Ice, "Ice"},
                                                     {Element::冰, "冰"},       {static_cast<Element>(9), "9"}};
    for (const auto& [v, name] : cases) EXPECT_EQ(EnumName(v), name);
    Element e = Element::None;
    EXPECT_TRUE(TryParseEnum("Ice", e));
    EXPECT_EQ(e, Element::Ice);
    EXPECT_FALSE(TryParseEnum("Wind", e));
    // A failed parse leaves the output alone, so the earlier Ice is still there.
    EXPECT_EQ(e, Element::Ice);
}

TEST(CheckedTest, OutOfRangeGivesNullOrFallbackWithOneErrorPerSite) {
    LogCapture log;
    std::vector<int> v{10, 20, 30};
    EXPECT_EQ(*TryAt(v, 2), 30);
    EXPECT_EQ(TryAt(v, 3), nullptr);
    EXPECT_EQ(TryAt(v, -1), nullptr);
    // TryAt treats a bad index as an ordinary answer and logs nothing, unlike the two checked
    // forms below.
    EXPECT_EQ(log.Lines().size(), 0u);
    EXPECT_EQ(CheckedValue(v, 5, -1, "clip event index"), -1);
    EXPECT_EQ(CheckedValue(v, 7, -1, "clip event index"), -1);
    EXPECT_EQ(CheckedValue(v, 1, -1, "clip event index"), 20);
    int arr[2] = {1, 2};
    EXPECT_EQ(CheckedAt(arr, 2, "array"), nullptr);
    // Three failures, two errors: indexes 5 and 7 under the same label log once, with the first
    // index, and the array adds its own.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("clip event index: index 5 outside 0..2"));
}

TEST(HooksTest, CallsTheRegisteredFunctionAndRefusesAnotherSignature) {
    LogCapture log;
    int got = 0;
    EXPECT_FALSE((Hooks::Call<void(int)>("test.hook", 3)));
    Hooks::Set<void(int)>("test.hook", [&](int v) { got = v; });
    EXPECT_TRUE((Hooks::Call<void(int)>("test.hook", 3)));
    EXPECT_EQ(got, 3);
    // The signature has to match exactly: 1.0f could convert to int, but void(float) is not the
    // type the hook was set with.
    EXPECT_FALSE((Hooks::Call<void(float)>("test.hook", 1.0f)));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    Hooks::Set<int(int)>("test.value", [](int v) { return v * 2; });
    EXPECT_EQ((*Hooks::Get<int(int)>("test.value"))(4), 8);
    // The registry is not tied to this test, and the hook refers to the local got, so both names
    // are taken out before it ends.
    Hooks::Remove("test.hook");
    Hooks::Remove("test.value");
    EXPECT_FALSE(Hooks::Has("test.hook"));
}

class Base : public Behaviour {
public:
    SKY_COMPONENT(Base)
    std::vector<std::string> seen;
    void FocusChanged(bool f) override { seen.push_back(f ? "focus" : "blur"); }
    void PauseChanged(bool p) override { seen.push_back(p ? "pause" : "resume"); }
};
class Derived : public Base {
public:
    SKY_COMPONENT(Derived)
};

TEST(KindTest, KindOfAndExactClassAndTheNameAsText) {
    Engine engine;
    auto* d = SceneObject::Create("d")->AddComponent<Derived>();
    EXPECT_TRUE(IsKind<Base>(d));
    EXPECT_TRUE(IsKind<Behaviour>(d));
    EXPECT_FALSE(IsExactly<Base>(d));
    EXPECT_TRUE(IsExactly<Derived>(d));
    EXPECT_FALSE(IsKind<Base>(nullptr));
    EXPECT_STREQ(d->TypeName(), "Derived");
    // The exact look-up skips a Derived; the plain one below accepts it as a Base.
    EXPECT_EQ(d->gameObject()->GetComponentExact<Base>(), nullptr);
    EXPECT_EQ(d->gameObject()->GetComponent<Base>(), d);
}

// An interface that sits after the component base inside its class, so a
// look-up that got the offset wrong would hand back a shifted pointer.
class Scored {
public:
    virtual ~Scored() = default;
    int score = 41;
    // Adds 1 to the stored 41, so the expected 42 depends on reading the field through a correct
    // pointer.
    virtual int Score() const { return score + 1; }
};
class ScoredPart : public Base, public Scored {
public:
    SKY_COMPONENT(ScoredPart)
};

TEST(KindTest, LookUpsAnswerAsTheLanguageCastDoesAgainAndAgain) {
    Engine engine;
    SceneObject* o = SceneObject::Create("o");
    auto* plain = o->AddComponent<Base>();
    auto* scored = o->AddComponent<ScoredPart>();
    auto* derived = SceneObject::Create("p")->AddComponent<Derived>();
    for (int round = 0; round < 3; ++round) {  // the first answer is worked out, the rest remembered
        // Both components are a Base; the one added first is returned.
        EXPECT_EQ(o->GetComponent<Base>(), plain);
        EXPECT_EQ(o->GetComponentExact<ScoredPart>(), scored);
        Scored* asInterface = o->GetComponent<Scored>();
        // The static_cast lets the compiler apply the offset, which gives the reference value for
        // the look-up.
        ASSERT_EQ(asInterface, static_cast<Scored*>(scored));
        EXPECT_EQ(asInterface->Score(), 42);
        EXPECT_EQ(o->GetComponents<Base>().size(), 2u);
        EXPECT_EQ(o->GetComponent<Derived>(), nullptr);  // missing
        EXPECT_EQ(derived->gameObject()->GetComponent<Scored>(), nullptr);
        EXPECT_EQ(derived->gameObject()->GetComponent<Base>(), derived);
        EXPECT_EQ(engine.FindObjectsOfType<Scored>().size(), 1u);
    }
    sky::Destroy(scored);
    EXPECT_EQ(o->GetComponent<Scored>(), nullptr);  // destroyed, before the flush
    EXPECT_EQ(o->GetComponents<Base>().size(), 1u);
}

TEST(NotifyTest, FocusAndPauseReachActiveEnabledComponentsEvenBeforeTheirFirstFrame) {
    Engine engine;
    auto* a = SceneObject::Create("a")->AddComponent<Base>();
    auto* off = SceneObject::Create("off")->AddComponent<Base>();
    // off and hidden cover two ways to be left out: a disabled component, and an enabled one on an
    // inactive object.
    off->SetEnabled(false);
    auto* hidden = SceneObject::Create("hidden")->AddComponent<Base>();
    hidden->gameObject()->SetActive(false);
    engine.NotifyFocus(false);
    engine.NotifyPause(true);
    EXPECT_EQ(a->seen, (std::vector<std::string>{"blur", "pause"}));
    EXPECT_TRUE(off->seen.empty());
    EXPECT_TRUE(hidden->seen.empty());
}

TEST(SceneWalkTest, RootsInOrderEachWithItsTreeInactiveIncluded) {
    Engine engine;
    auto* r1 = SceneObject::Create("r1");
    auto* c1 = SceneObject::Create("c1", r1->transform());
    SceneObject::Create("g1", c1->transform())->SetActive(false);
    SceneObject::Create("c2", r1->transform());
    SceneObject::Create("r2")->SetActive(false);
    // Takes the object out of the active scene, so the walk below does not list it.
    Scenes::DontDestroyOnLoad(SceneObject::Create("kept"));
    std::string order;
    for (SceneObject* o : engine.ActiveSceneObjects()) order += o->name() + " ";
    // Depth first: g1, the child of c1, comes before c1's sibling c2, and the inactive g1 and r2
    // are still listed.
    EXPECT_EQ(order, "r1 c1 g1 c2 r2 ");
    auto* cam = FindObjectOfTypeWhere<Base>([](Base& b) { return b.name() == "x"; });
    EXPECT_EQ(cam, nullptr);
}

TEST(RandomTest, RangesKeepTheirEndsAndSeedsRepeat) {
    Random::Seed(7);
    std::map<int, int> exclusive, inclusive;
    for (int i = 0; i < 3000; ++i) {
        ++exclusive[Random::Range(1, 4)];
        ++inclusive[Random::RangeInclusive(1, 3)];
        float f = Random::Range(2.0f, 3.0f);
        ASSERT_GE(f, 2.0f);
        ASSERT_LE(f, 3.0f);
    }
    EXPECT_EQ(exclusive.size(), 3u);  // 1, 2, 3: never 4
    EXPECT_EQ(exclusive.count(4), 0u);
    EXPECT_EQ(inclusive.size(), 3u);
    // 3000 draws over three values average 1000 each with a standard deviation near 26, so 150
    // leaves wide room while still catching a skewed range.
    for (auto& [k, n] : inclusive) EXPECT_NEAR(n, 1000, 150) << k;
    // An empty or reversed range does not fail: the first bound is returned.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::RangeInclusive(5, 2), 5);
    std::vector<int> none;
    EXPECT_EQ(Random::TryPick(none), nullptr);
    RandomGenerator g1(341), g2(341);
    for (int i = 0; i < 10; ++i) {
        float f = g1.NextFloat();
        EXPECT_EQ(f, g2.NextFloat());
        EXPECT_LT(f, 1.0f);
        // The integer draw also advances both generators, so the sequences must stay in step
        // across mixed kinds of draw.
        EXPECT_EQ(g1.NextInt(0, 10), g2.NextInt(0, 10));
    }
}

TEST(ShutdownHookTest, RunsWhenAContextEnds) {
    int runs = 0;
    LaunchHooks::Add(LaunchPhase::Shutdown, "test.cache", [&] { ++runs; });
    {
        // The inner scope ends the Engine, and with it the context, before runs is checked.
        Engine engine;
        SceneObject::Create("x");
    }
    EXPECT_EQ(runs, 1);
    // The hook above holds a reference to the local runs, so its name is given an empty function
    // before runs goes out of scope; a later Engine would otherwise call it.
    LaunchHooks::Add(LaunchPhase::Shutdown, "test.cache", [] {});
}

// A module made while the hooks run registers its own: the list grows under the walk.
TEST(ShutdownHookTest, AHookMayAddHooksWhileTheHooksRun) {
    int runs = 0;
    LaunchHooks::Add(LaunchPhase::Shutdown, "test.adder", [&] {
        // 64 entries go in, for a different phase, while the hooks are being walked; the walk
        // still has to reach test.after-adder.
        for (int i = 0; i < 64; ++i)
            LaunchHooks::Add(LaunchPhase::BeforeFirstScene, "test.shutdown-added-" + std::to_string(i), [] {});
        ++runs;
    });
    LaunchHooks::Add(LaunchPhase::Shutdown, "test.after-adder", [&] { ++runs; });
    { Engine engine; }
    // Two counts, one from each hook, so the walk went on past the one that added entries.
    EXPECT_EQ(runs, 2);
    LaunchHooks::Add(LaunchPhase::Shutdown, "test.adder", [] {});
    LaunchHooks::Add(LaunchPhase::Shutdown, "test.after-adder", [] {});
}

}  // namespace
