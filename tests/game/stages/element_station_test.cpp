// The element stations and the element reaction stage's script: reach,
// refusals without the older hero or behind the panel lock, the instructions
// text, and the portrait bound once; the older melee hero is stood in for by
// its two link slots.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/combat/combat_hooks.h"
#include "game/stages/element_enchantment_station.h"
#include "game/stages/element_reaction_training_stage.h"
#include "game/team/gameplay_panel_input_lock.h"
#include "game/ui/hero_info.h"
#include "tests/game/stages/world_test_support.h"

namespace {

using E = Mainbehavier::Element;

// Asks an element station for enchantments and reads the outcome from the stage and its
// instructions text. A request goes from the station to the stage and on to two CombatHooks slots,
// one that recognises the older hero and one that applies the element. StandInOlderHero fills both
// slots with lambdas and records each accepted element in a list. The slots are global, so their
// contents are saved before each test and put back afterwards.
class StationTest : public world_test::WorldFixture {
protected:
    ElementReactionTrainingStage* stage = nullptr;
    ElementEnchantmentStation* station = nullptr;
    sky::Text* instructions = nullptr;
    std::vector<int> enchanted;
    std::function<bool(const sky::SceneObject&)> savedIs;
    std::function<bool(sky::SceneObject&, int)> savedSet;

    void SetUp() override {
        WorldFixture::SetUp();
        savedIs = CombatHooks::IsOlderMeleeHero.function();
        savedSet = CombatHooks::SetElementEnchantment.function();
        SetUpWorld(0, 0);
        sky::SceneObject* canvas = sky::SceneObject::Create("Canvas");
        canvas->AddComponent<sky::Canvas>();
        instructions = sky::SceneObject::Create("Instructions", canvas->transform())->AddComponent<sky::Text>();
        sky::SceneObject* o = sky::SceneObject::Create("Stage");
        // Off until the text is linked, so the stage already has somewhere to write when it wakes.
        o->SetActive(false);
        stage = o->AddComponent<ElementReactionTrainingStage>();
        stage->instructions = instructions;
        o->SetActive(true);
        sky::SceneObject* s = sky::SceneObject::Create("Station");
        station = s->AddComponent<ElementEnchantmentStation>();
        station->stage = stage;
        station->element = E::火;
        // One frame lets the stage and the station finish their first-frame work before a test
        // reads them.
        Frames(1);
    }
    void TearDown() override {
        CombatHooks::IsOlderMeleeHero = savedIs;
        CombatHooks::SetElementEnchantment = savedSet;
        // Drops a lock that a test may still hold if it ended between Acquire and Release, so the
        // next one starts unlocked.
        GameplayPanelInputLock::ForceResetForPlayMode();
        WorldFixture::TearDown();
    }
    // The older hero as its classes will answer: an enchantment of 火 to 草 is taken.
    void StandInOlderHero() {
        // Says yes to whatever object it is given, so the world fixture's ordinary hero passes for
        // the older one.
        CombatHooks::IsOlderMeleeHero = [](const sky::SceneObject&) { return true; };
        CombatHooks::SetElementEnchantment = [this](sky::SceneObject&, int element) {
            // Values outside 1 to 7 are turned down before they are recorded, so the list holds
            // accepted elements only.
            if (element < 1 || element > 7) return false;
            enchanted.push_back(element);
            return true;
        };
    }
};

TEST_F(StationTest, InstructionsStartWithNoEnchantment) {
    EXPECT_EQ(instructions->text, "元素反应关卡    当前附魔：无\n靠近元素站交互切换附魔，再用不同元素攻击同一木偶触发反应。\n");
    EXPECT_EQ(stage->SelectedElement(), E::无);
}

TEST_F(StationTest, WithoutTheOlderHeroEverySelectionFails) {
    // Emptied here by hand, because the slots may have been filled elsewhere in the test program.
    CombatHooks::IsOlderMeleeHero = nullptr;
    CombatHooks::SetElementEnchantment = nullptr;
    EXPECT_FALSE(station->TryEnchant());
    EXPECT_FALSE(stage->SelectElement(E::水));
    EXPECT_EQ(stage->SelectedElement(), E::无);
    EXPECT_NE(instructions->text.find("当前附魔：无"), std::string::npos);
}

TEST_F(StationTest, TheDefaultReachTakesFourUnitsAndRefusesMore) {
    StandInOlderHero();
    // The station stands at the origin, so the distance is simply x: exactly 4 is still in reach,
    // while 4.1 on either side is not.
    const struct {
        float x;
        bool accepted;
    } cases[] = {{4.1f, false}, {-4.1f, false}, {4, true}, {0, true}};
    for (const auto& c : cases) {
        MoveHero(c.x, 0);
        EXPECT_EQ(station->TryEnchant(), c.accepted) << c.x;
    }
    // Two calls were accepted and both were passed on, so choosing the element already in force
    // still reaches the hero. The two refusals left no entry.
    EXPECT_EQ(enchanted, (std::vector<int>{1, 1}));
    EXPECT_EQ(stage->SelectedElement(), E::火);
    EXPECT_EQ(instructions->text.substr(0, instructions->text.find('\n')), "元素反应关卡    当前附魔：火");
}

TEST_F(StationTest, NothingHappensBehindTheLockOrWithoutAStageOrAHero) {
    StandInOlderHero();
    // The lock is released and the stage put back before the next condition is tried, so each
    // refusal has a single cause.
    GameplayPanelInputLock::Acquire();
    EXPECT_FALSE(station->TryEnchant());
    GameplayPanelInputLock::Release();
    station->stage = nullptr;
    EXPECT_FALSE(station->TryEnchant());
    station->stage = stage;
    manager->player = nullptr;
    EXPECT_FALSE(station->TryEnchant());
    EXPECT_TRUE(enchanted.empty());
    EXPECT_FALSE(stage->SelectElement(E::无)) << "the older hero refuses no element";
}

TEST_F(StationTest, EnchantIsReachableByName) {
    StandInOlderHero();
    const sky::MethodTable::Entry* enchant = station->Methods()->Find("Enchant");
    ASSERT_NE(enchant, nullptr);
    // The call by name gives no result to check here, so its effect is read from the stage.
    enchant->invoke(*station, sky::CallArg::None());
    EXPECT_EQ(stage->SelectedElement(), E::火);
}

// Without a HUD binder the portrait is still bound, once.
TEST_F(StationTest, ThePortraitIsBoundOnceTheOlderHeroIsOnTheField) {
    auto info = std::make_shared<HeroInfo>();
    stage->trainingHeroInfo = info;
    Frames(2);
    EXPECT_FALSE(stage->portraitBound) << "no older hero yet";
    StandInOlderHero();
    Frames(1);
    EXPECT_TRUE(stage->portraitBound);
    EXPECT_EQ(hero->GetComponent<Mainbehavier>()->Info, info);
    // Cleared by hand, because a stage that bound the portrait on each frame would fill it again
    // in the next one.
    hero->GetComponent<Mainbehavier>()->Info = nullptr;
    Frames(1);
    EXPECT_EQ(hero->GetComponent<Mainbehavier>()->Info, nullptr) << "bound once only";
}

}  // namespace
