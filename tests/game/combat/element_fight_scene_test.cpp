// The element fight scene: a caster of changing elements and a training enemy
// fight until one falls; reactions fire and show their effects on the way, and
// the charged enemy arcs over to the wet dummy behind it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "content/content.h"
#include "content/prefabs/combat_prefabs.h"
#include "content/prefabs/presentation_services.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "game/combat/combat_hooks.h"
#include "game/combat/element/electro_arc.h"
#include "game/combat/element/element_bloom_core.h"
#include "game/combat/element/element_hooks.h"
#include "game/combat/element/globle.h"
#include "game/combat/element/reaction_effect_hooks.h"
#include "game/combat/mainbehavier.h"
#include "game/stages/scenes_manager.h"
#include "game/team/gamemanager.h"

namespace {

// Loads the complete fight scene and lets it play itself out, recording what the combat code
// reports on the way. SetUp registers the content and the real hooks first, then wraps two of them
// so that each call is noted and still passed on, and only then loads the scene. The long test
// advances frames until a fighter falls or the time runs out, and judges the fight by these
// records and by what it saw in each frame.
struct PlayedFx {
    std::string reaction;
    bool drawn;  // a library effect, not only the fallback flash
};

class ElementFightSceneTest : public ::testing::Test {
protected:
    sky::Engine engine;
    sky::LogCapture log;
    std::vector<PlayedFx> played;
    std::vector<std::string> numbers;

    void SetUp() override {
        // The resets come before the registrations, which fill the same hooks again. The other way
        // round, the scene would run without effects or numbers.
        CombatHooks::Reset();
        ElementHooks::Reset();
        Globle::Reset();
        content::RegisterAll();
        // Other tests reset the layer names; the prefabs name them again.
        content::RegisterProjectilePrefabs();
        content::RegisterEnemyPrefabs();
        RegisterReactionEffectHooks();
        content::RegisterPresentationServices();
        // The registered function is taken out before the hook is replaced, and the wrapper keeps
        // its own copy. It is called without a check, so RegisterReactionEffectHooks must already
        // have run.
        auto play = ElementHooks::PlayReactionFx.function();
        ElementHooks::PlayReactionFx = [this, play](const std::string& r, sky::Vec3 p, Mainbehavier::Element e,
                                                    Mainbehavier* actor) {
            sky::Ref<sky::SceneObject> root = play(r, p, e, actor);
            // The root alone is not proof of a drawn effect. A library effect hangs below it as a
            // child, while the fallback leaves the root childless.
            played.push_back({r, root && root->transform()->childCount() > 0});
            return root;
        };
        auto show = CombatHooks::ShowNumber.function();
        // Unlike the effect hook, the number display may be empty. The text is then still recorded
        // and only the drawing is skipped.
        CombatHooks::ShowNumber = [this, show](sky::Vec3 p, const std::string& text, sky::Color c, float d, float s) {
            numbers.push_back(text);
            if (show) show(p, text, c, d, s);
        };
        sky::Scenes::Load("ElementFight");
        // Runs one frame of zero length before a test looks for objects, so the fight has not
        // moved on yet.
        engine.Tick(0);
    }
    // Both wrappers hold a pointer to this fixture, so they must be removed before it is
    // destroyed.
    void TearDown() override {
        CombatHooks::Reset();
        ElementHooks::Reset();
    }
    // Returns null both when no object has the name and when the object has no Mainbehavier, so
    // callers check the result before using it.
    Mainbehavier* Fighter(const char* name) {
        sky::SceneObject* o = sky::FindObjectByName(name);
        return o ? o->GetComponent<Mainbehavier>() : nullptr;
    }
    bool Played(const std::string& reaction) const {
        return std::any_of(played.begin(), played.end(), [&](const auto& p) { return p.reaction == reaction; });
    }
};

TEST_F(ElementFightSceneTest, SceneHoldsTheManagersAndTwoFighters) {
    sky::SceneObject* gc = sky::FindWithTag("GameController");
    ASSERT_NE(gc, nullptr);
    gamemanager* manager = gc->GetComponent<gamemanager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_GE(manager->colliders.size(), 3u);
    EXPECT_NE(manager->colliders[2], 0u) << "the ground mask";
    EXPECT_TRUE(ScenesManager::Instance);
    EXPECT_NE(Fighter("元素试炼者"), nullptr);
    EXPECT_NE(Fighter("元素训练敌人"), nullptr);
    EXPECT_NE(Fighter("稻草人"), nullptr);
    EXPECT_NE(sky::FindObjectByName("Water"), nullptr);
}

TEST_F(ElementFightSceneTest, FightEndsInADeathAfterReactionsWithDrawnEffects) {
    Mainbehavier* hero = Fighter("元素试炼者");
    Mainbehavier* enemy = Fighter("元素训练敌人");
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(enemy, nullptr);
    int bloomsSeen = 0;
    bool arcToDummy = false;
    // The limit is 60 * 45 = 2700 frames, or 45 s of play at 60 frames a second. It only keeps a
    // fight without a winner from running on forever.
    for (int frame = 0; frame < 60 * 45 && hero->health > 0 && enemy->health > 0; ++frame) {
        engine.Tick(1.0f / 60);
        // Cores come and go during the fight, so the highest count is kept. Looking at the list
        // after the loop could find it empty again.
        bloomsSeen = std::max(bloomsSeen, static_cast<int>(ElementBloomCore::active.size()));
        // Arcs are short-lived too and have to be caught while they are switched on. The target is
        // tested first because it may already be gone.
        for (电磁* arc : engine.FindObjectsOfType<电磁>())
            arcToDummy |= arc->target && arc->target->name() == "稻草人" && arc->gameObject()->activeInHierarchy();
    }
    // Fails if the loop ended on its time limit with both fighters still standing.
    EXPECT_TRUE(hero->health <= 0 || enemy->health <= 0) << "one of them falls";
    std::set<std::string> kinds;
    std::string seen;
    for (const auto& p : played) {
        // The set counts a repeated reaction once, while the string keeps every one in order for
        // the failure message.
        kinds.insert(p.reaction);
        seen += p.reaction + " ";
    }
    SCOPED_TRACE("played: " + seen);
    EXPECT_GE(kinds.size(), 4u) << "several kinds of reaction fire";
    // A core can end in different ways, and which one depends on how the fight goes, so any of the
    // three names will do.
    EXPECT_TRUE(Played("绽放") || Played("烈绽放") || Played("超绽放")) << "a dendro core bursts";
    EXPECT_GT(bloomsSeen, 0) << "a bloom leaves a core";
    EXPECT_TRUE(Played("冻结"));
    EXPECT_TRUE(arcToDummy) << "the charged foe arcs over to the wet dummy behind it";
    EXPECT_TRUE(std::any_of(played.begin(), played.end(), [](const auto& p) { return p.drawn; }))
        << "the library draws the effects";
    EXPECT_FALSE(numbers.empty());
    // The capture is a member of the fixture, so errors logged during registration and scene
    // loading count as well.
    EXPECT_EQ(log.Count(sky::LogLevel::Error), 0);
}

}  // namespace
