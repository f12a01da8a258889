#include <gtest/gtest.h>

#include <string>

#include "content/heroes/phainon_art.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/sprite_library.h"
#include "engine/particles/particle_system.h"
#include "game/combat/projectiles/moving_projectile.h"
#include "game/render/fx.h"
#include "game/ui/hero_info.h"
#include "phainon_fixture.h"

namespace {

class PhainonContentTest : public PhainonFixture {};

TEST_F(PhainonContentTest, GreatswordMovesShowTheirOwnDrawing) {
    auto* resolver = hero->GetComponent<sky::SpriteResolver>();
    ASSERT_NE(resolver, nullptr);
    const std::pair<const char*, const char*> moves[] = {
        {白厄::kStab, content::kPhainonStabPose}, {白厄::kGodAirAttack2, content::kPhainonSlamPose},
        {白厄::kParry, content::kPhainonGuardPose}, {白厄::kWalk, "Walk"}};
    for (const auto& [state, label] : moves) {
        kit->animator->Play(state, 0, 0);
        Frames(1);
        EXPECT_EQ(resolver->GetLabel(), label) << state;
    }
}

TEST_F(PhainonContentTest, TheControllerHoldsEveryStateTheKitPlays) {
    const char* states[] = {
        白厄::kIdle,          白厄::kWalk,          白厄::kAttack2,        白厄::kAttack3,
        白厄::kStab,          白厄::kSmash,         白厄::kSpin,           白厄::kSpin2,
        白厄::kAirSpin,       白厄::kSkill,         白厄::kParry,          白厄::kJump,
        白厄::kLand,          白厄::kDash,          白厄::kTransform,      白厄::kEndTransform,
        白厄::kEndTransform2, 白厄::kGodIdle,       白厄::kGodWalk,        白厄::kGodAttack,
        白厄::kGodAttack2,    白厄::kGodAttack3,    白厄::kGodAbility,     白厄::kGodAbility2,
        白厄::kGodAbility3,   白厄::kGodParry,      白厄::kGodParryAttack, 白厄::kGodJump,
        白厄::kGodAirAttack,  白厄::kGodAirAttack2, 白厄::kGodEntrance};
    auto controller = kit->animator->runtimeAnimatorController();
    ASSERT_NE(controller, nullptr);
    for (const char* s : states) EXPECT_NE(controller->FindState(0, s), nullptr) << s;
}

// Every clip event must reach some component of the hero, or the move silently
// loses its strike, sound or meteor.
TEST_F(PhainonContentTest, EveryClipEventReachesAComponentOfTheHero) {
    auto controller = kit->animator->runtimeAnimatorController();
    for (const auto& clip : controller->AnimationClips())
        for (const sky::AnimationEvent& e : clip->events()) {
            bool reached = false;
            for (sky::Component* c : hero->GetComponents<sky::Component>())
                if (c->Methods()->Find(e.functionName)) reached = true;
            EXPECT_TRUE(reached) << clip->name() << ": " << e.functionName;
        }
}

TEST_F(PhainonContentTest, TheKitIsGivenItsSkinsEffectsSoundsMeteorsAndWidget) {
    EXPECT_NE(kit->Normal, nullptr);
    EXPECT_NE(kit->Transformation, nullptr);
    EXPECT_NE(kit->Normal, kit->Transformation);
    ASSERT_GT(kit->Effects.size(), 7u);
    ASSERT_TRUE(kit->Effects[7]);
    EXPECT_NE(kit->Effects[7]->gameObject()->GetComponent<FX>(), nullptr);  // copied by the effect spawner
    EXPECT_FALSE(kit->SoundEffects.empty());
    EXPECT_NE(kit->SoundEffects[0], nullptr);
    EXPECT_TRUE(kit->Meteorite);
    EXPECT_TRUE(kit->HugeMateorite);
    ASSERT_TRUE(kit->Resource);
    EXPECT_EQ(kit->Resource->transform()->childCount(), 1 + 白厄::kEmberPips);
    EXPECT_EQ(body->Resource.Get(), kit->Resource.Get());
    ASSERT_NE(body->Info, nullptr);
    EXPECT_EQ(body->Info->hero, content::kPhainonTemplate);
}

TEST_F(PhainonContentTest, ThePipsShowTheEmberOnTheFieldAndTheTimeLeftWhileTransformed) {
    auto shown = [&] {
        int n = 0;
        for (int i = 1; i <= 白厄::kEmberPips; ++i)
            if (kit->Resource->transform()->GetChild(i)->gameObject()->activeSelf()) ++n;
        return n;
    };
    EXPECT_TRUE(kit->Resource->activeSelf());
    kit->Add_Resource(5);
    EXPECT_EQ(shown(), 5);
    Transform();
    EXPECT_GE(shown(), 白厄::kEmberPips - 1);  // the clock has already started
    Seconds(7.5f);
    EXPECT_NEAR(shown(), 9, 1);
}

}  // namespace
