/*
 * Checks a path-keyed resource registry in which factories outlive an Engine while the instances
 * they make belong to the Engine that loaded them. A test registers factories, opens an Engine,
 * and loads by path, folder or name; a second Engine then shows what was kept and what was made
 * afresh. Because registrations stay in place when an Engine ends, the tests use separate paths so
 * that they do not disturb one another.
 */
#include "engine/assets/resources.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/text_asset.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

using namespace sky;

namespace {

struct FrameSprite {
    int index = 0;
};
struct VecterValue {
    float x = 0;
};

// The returned factory copies the arguments and brace-initialises a new T from them on each call,
// so instances share no state. The counter is held by pointer and may be null; a non-null one must
// live as long as the factory can still run.
template <class T, class... A>
Resources::Factory<T> Make(int* calls, A... args) {
    return [=]() {
        if (calls) ++*calls;
        return std::make_shared<T>(T{args...});
    };
}

}  // namespace

TEST(Resources, OneSharedInstancePerContextAndFreshOnesInTheNext) {
    int calls = 0;
    Resources::Register<VecterValue>("Data/Door1", Make<VecterValue>(&calls, 1.0f));
    {
        Engine engine;
        auto a = Resources::Load<VecterValue>("Data/Door1");
        ASSERT_TRUE(a);
        a->x = 42;  // a door writes it; the next scene's manager reads it
        // Leading, doubled and trailing slashes normalise to the same key, so this load returns
        // the object just written, not a second one.
        EXPECT_EQ(Resources::Load<VecterValue>("/Data//Door1/")->x, 42);
        EXPECT_EQ(Resources::Load<VecterValue>("Data/Door1").get(), a.get());
    }
    // The first engine died with the block above and took its instance along. The factory runs
    // again, giving 1 instead of 42 and a second call.
    Engine next;
    EXPECT_EQ(Resources::Load<VecterValue>("Data/Door1")->x, 1.0f);
    EXPECT_EQ(calls, 2);
}

TEST(Resources, MissesAndWrongTypesGiveNullAndLaterRegistrationsAreFound) {
    Engine engine;
    EXPECT_EQ(Resources::Load<TextAsset>("Scores/Late"), nullptr);
    // Missing twice before registering shows that a miss is not remembered; a cached null would
    // hide the registration that follows.
    EXPECT_EQ(Resources::Load<TextAsset>("Scores/Late"), nullptr);
    Resources::Register<TextAsset>("Scores/Late", Make<TextAsset>(nullptr, std::string("Late"), std::string("C D E")));
    ASSERT_TRUE(Resources::Load<TextAsset>("Scores/Late"));
    EXPECT_EQ(Resources::Load<TextAsset>("Scores/Late")->text, "C D E");
    EXPECT_EQ(Resources::Load<VecterValue>("Scores/Late"), nullptr);  // exact type only
    EXPECT_EQ(Resources::Load<TextAsset>(""), nullptr);
}

TEST(Resources, FailingFactoryIsLoggedOnceAndNotRetried) {
    int calls = 0;
    Resources::Register<VecterValue>("Broken/Thrower", Resources::Factory<VecterValue>([&]() -> std::shared_ptr<VecterValue> {
        ++calls;
        throw std::runtime_error("bad tuning");
    }));
    Engine engine;
    LogCapture log;
    // The exception stops inside Load and reaches the caller as a null pointer plus a log entry.
    EXPECT_NO_THROW(EXPECT_EQ(Resources::Load<VecterValue>("Broken/Thrower"), nullptr));
    // Unlike an unregistered path, a failed factory is remembered: this load gives null without a
    // second call or a second error.
    EXPECT_EQ(Resources::Load<VecterValue>("Broken/Thrower"), nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("bad tuning"));
}

TEST(Resources, LoadAllReturnsTheFolderInRegistrationOrderWithNames) {
    // Twelve frames are enough to tell the orders apart: sorted as text, Frame_10 and Frame_11
    // would come before Frame_2.
    for (int i = 0; i < 12; ++i)
        Resources::Register<FrameSprite>("Flip/Burst/Frame_" + std::to_string(i), Make<FrameSprite>(nullptr, i));
    // An asset registered at the folder's own path belongs to the result too. Registered after the
    // frames, it comes out last, at index 12.
    Resources::Register<FrameSprite>("Flip/Burst", Make<FrameSprite>(nullptr, 100));
    // This path shares the leading text "Flip/Burst" but is another folder, so matching has to
    // stop at a slash. With this one and the text asset left out, 12 + 1 = 13 remain.
    Resources::Register<FrameSprite>("Flip/BurstOther/Frame_0", Make<FrameSprite>(nullptr, -1));
    Resources::Register<TextAsset>("Flip/Burst/Notes", Make<TextAsset>(nullptr));
    Engine engine;
    auto all = Resources::LoadAll<FrameSprite>("Flip/Burst");
    ASSERT_EQ(all.size(), 13u);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(all[i].asset->index, i);
        EXPECT_EQ(all[i].name, "Frame_" + std::to_string(i));
    }
    EXPECT_EQ(all[12].path, "Flip/Burst");
    EXPECT_EQ(all[12].name, "Burst");
    EXPECT_TRUE(Resources::LoadAll<FrameSprite>("Flip/Nothing").empty());
}

TEST(Resources, DataAssetsByNameAndNames) {
    Resources::Register<VecterValue>("Stages/Doors/SpawnPoint", Make<VecterValue>(nullptr, 3.0f));
    Resources::Register<VecterValue>("Other/SpawnPoint", Make<VecterValue>(nullptr, 9.0f));
    // The third argument names the asset explicitly, in place of the last path segment that names
    // the others.
    Resources::Register<VecterValue>("Stages/Doors/Exit", Make<VecterValue>(nullptr, 5.0f), "出口");
    Engine engine;
    EXPECT_EQ(Resources::FindByName<VecterValue>("SpawnPoint")->x, 3.0f);  // the first registered
    auto exit = Resources::FindByName<VecterValue>("出口");
    ASSERT_TRUE(exit);
    EXPECT_EQ(exit.get(), Resources::Load<VecterValue>("Stages/Doors/Exit").get());
    EXPECT_EQ(Resources::NameOf(exit.get()), "出口");
    // An address that belongs to no loaded resource gives an empty name, not an error.
    EXPECT_EQ(Resources::NameOf(&engine), "");
    EXPECT_EQ(Resources::FindByName<VecterValue>("Nobody"), nullptr);
}

TEST(Resources, PutAssetsBelongToOneContext) {
    Resources::Register<FrameSprite>("Gen/Masks/Frame_0", Make<FrameSprite>(nullptr, 0));
    {
        Engine engine;
        // Put stores a finished instance in the running engine, with no factory behind it.
        Resources::Put("Gen/Masks/Frame_1", std::make_shared<FrameSprite>(FrameSprite{1}));
        Resources::Put("Gen/Masks/Frame_0", std::make_shared<FrameSprite>(FrameSprite{10}));  // replaces for this run
        auto all = Resources::LoadAll<FrameSprite>("Gen/Masks");
        ASSERT_EQ(all.size(), 2u);
        // Replacing keeps the registered asset's place: Frame_0 comes first although it was put
        // after Frame_1.
        EXPECT_EQ(all[0].asset->index, 10);
        EXPECT_EQ(all[1].asset->index, 1);
        EXPECT_EQ(all[1].name, "Frame_1");
    }
    Engine next;
    // With the first engine gone, the path that was only put has vanished, and the replaced one
    // comes from its factory again with index 0.
    EXPECT_EQ(Resources::Load<FrameSprite>("Gen/Masks/Frame_1"), nullptr);
    EXPECT_EQ(Resources::Load<FrameSprite>("Gen/Masks/Frame_0")->index, 0);
}

TEST(Resources, RegisteringAgainReplacesWithAWarning) {
    Resources::Register<VecterValue>("Twice/V", Make<VecterValue>(nullptr, 1.0f));
    // Capturing starts after the first registration, so the single warning counted belongs to the
    // second.
    LogCapture log;
    Resources::Register<VecterValue>("Twice/V", Make<VecterValue>(nullptr, 2.0f));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    Engine engine;
    EXPECT_EQ(Resources::Load<VecterValue>("Twice/V")->x, 2.0f);
    // Unregistering removes the factory but not the instance already loaded in this engine.
    EXPECT_TRUE(Resources::Unregister<VecterValue>("Twice/V"));
    EXPECT_FALSE(Resources::IsRegistered<VecterValue>("Twice/V"));
    EXPECT_EQ(Resources::Load<VecterValue>("Twice/V")->x, 2.0f);  // made before: kept for this run
}

TEST(Resources, PathsAreNormalised) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Backslashes become slashes, and empty segments vanish wherever they stand, so "///" reduces
    // to the empty path. Letter case is kept.
    for (Case c : {Case{"a/b", "a/b"}, Case{"/a//b/", "a/b"}, Case{"a\\b", "a/b"}, Case{"///", ""}, Case{"", ""},
                   Case{"Sirin/StackBadge", "Sirin/StackBadge"}})
        EXPECT_EQ(Resources::NormalizePath(c.in), c.out) << c.in;
}
