// "robin_concerto_arena" played headless through the game's own host with its
// recorded input: the two ground attacks, the air volleys, two hovers, the
// skill with its stage domain, the dash, then the energy key and the ultimate:
// the enemies frozen for its intro (one more entering during it), the
// hand-over to 旅行者, who fights on under the concerto while she floats and
// answers his hits with doves, and at the end the switch back to her.
#include <gtest/gtest.h>

#include "content/content.h"
#include "content/scenes/robin_concerto_arena.h"
#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/ui/graphic.h"
#include "game/robin/robin_original_kit.h"
#include "game/team/combat_buttons.h"
#include "game/team/controlable.h"
#include "game/team/player_key_bindings.h"
#include "tests/content/scenes/recorded_trial.h"

namespace {

TEST(RobinConcertoArena, TheRecordedRunPlaysHerDovesWingsSkillAndConcerto) {
    content::RegisterAll();
    const nlohmann::json s = recorded_trial::Play(content::kRobinConcertoArenaSceneName, "robin_original.input", 4200);
    ASSERT_TRUE(s.is_object());
    EXPECT_EQ(s["errors"], 0);
    EXPECT_EQ(s["warnings"], 0);
    const nlohmann::json& r = s["robinOriginal"];
    EXPECT_TRUE(recorded_trial::InOrder(r["anim"], {"知更鸟普攻", "知更鸟普攻2", "知更鸟普攻", "原装知更鸟展开羽翼",
                                                    "原装知更鸟扇动羽翼", "知更鸟战技", "原装知更鸟大招", "知更鸟普攻"}))
        << r["anim"].dump();
    EXPECT_GE(r["firstAttacks"].get<int>(), 3);
    EXPECT_GE(r["secondAttacks"].get<int>(), 1);
    EXPECT_EQ(r["airVolleys"], 2);
    EXPECT_EQ(r["doves"].get<int>(), 3 * r["volleys"].get<int>());
    EXPECT_EQ(r["hovers"], 2);
    EXPECT_EQ(r["skills"], 1);
    EXPECT_GE(r["dashes"].get<int>(), 1);
    EXPECT_GT(r["domainPulses"].get<int>(), 0);
    EXPECT_GT(r["domainHydroHits"].get<int>(), 0);
    EXPECT_GT(r["damageDealt"].get<float>(), 0);
    EXPECT_GT(r["auraRobinDamage"].get<float>(), 0);
    EXPECT_GT(r["concertoRobinDamage"].get<float>(), 0);
    // The ultimate: every enemy frozen through the intro, the late one too.
    EXPECT_EQ(r["ultimates"], 1);
    EXPECT_EQ(r["introEntrances"], 1);
    EXPECT_GE(r["frozenDuringIntro"].get<int>(), 2);
    EXPECT_TRUE(r["lateEnemyFrozen"].get<bool>());
    EXPECT_EQ(r["selfSwitches"], 1);
    // The concerto lasts the ultimate music in real time.
    EXPECT_NEAR(r["concertoSeconds"].get<float>(), r["ultimateDuration"].get<float>(), 0.05f);
    EXPECT_GT(r["concertoDoves"].get<int>(), 0);
    EXPECT_GT(r["ultimatePianoNotes"].get<int>(), 0);
    EXPECT_GT(r["ultimateMusicSeconds"].get<float>(), 0.8f * r["ultimateDuration"].get<float>());
    EXPECT_GE(s["switches"].get<int>(), 2);
    EXPECT_GT(s["audio"]["voicesStarted"].get<int>(), 0);
    EXPECT_GT(s["audio"]["peak"].get<float>(), 0);
}

// The arena's own HUD: her ultimate button lights only at the full 1000, and
// the ultimate key does nothing a point short of it.
TEST(RobinConcertoArena, HerUltimateButtonLightsAtAThousandAndTheKeyWaitsUntilThen) {
    content::RegisterAll();
    sky::Engine engine;
    engine.Launch(content::kRobinConcertoArenaSceneName);
    engine.StepFrames(3);
    auto* kit = engine.FindObjectOfType<知更鸟原>();
    ASSERT_TRUE(kit && kit->Character() && kit->Character()->cdimage.Get());
    sky::Transform* frame = kit->Character()->cdimage->transform()->parent();
    sky::Animator* button = frame ? frame->gameObject()->GetComponent<sky::Animator>() : nullptr;
    ASSERT_NE(button, nullptr);
    const auto ready = [button] { return button->GetCurrentAnimatorStateInfo(0).IsName(CombatButtons::kReadyState); };
    const auto pressUltimate = [&engine] {
        const sky::KeyCode q = PlayerKeyBindings::GetKeyCode(PlayerKeyBindings::Action::Ultimate);
        sky::Input::InjectKey(q, true);
        engine.StepFrames(1);
        sky::Input::InjectKey(q, false);
        engine.StepFrames(1);
    };
    struct Step {
        float grant;
        bool ready, casts;
        float energyAfter;
    } steps[] = {{999, false, false, 999}, {1, true, true, 0}};
    for (const Step& step : steps) {
        kit->GrantEnergy(step.grant);
        engine.StepFrames(2);
        EXPECT_EQ(ready(), step.ready) << step.grant;
        pressUltimate();
        EXPECT_EQ(kit->currentState == 角色基础代码::State::ULT, step.casts) << step.grant;
        EXPECT_FLOAT_EQ(kit->ult_energy, step.energyAfter);
    }
    EXPECT_FALSE(ready());
}

}  // namespace
