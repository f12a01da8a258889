/*
 * Checks that the art, clips and widgets the hero is built from match what his kit asks for by
 * name or index. Several tests walk the animator controller's clips and look up each label or
 * event in the skins and components, so a mismatch shows without playing the move. Others play a
 * state directly and read the label on the sprite resolver. The last two inspect the Ember widget,
 * whose first child is the bar and whose later children are the pips.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/heroes/phainon_art.h"
#include "content/ui/hud_box.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/sprite_library.h"
#include "engine/particles/particle_system.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/combat/projectiles/moving_projectile.h"
#include "game/render/fx.h"
#include "game/ui/hero_info.h"
#include "phainon_fixture.h"

namespace {

class PhainonContentTest : public PhainonFixture {};

TEST_F(PhainonContentTest, GreatswordMovesShowTheirOwnDrawing) {
    auto* resolver = hero->GetComponent<sky::SpriteResolver>();
    ASSERT_NE(resolver, nullptr);
    // Each pair is an animator state and the label it must show. The walk is the plain case among
    // the three greatsword poses.
    const std::pair<const char*, const char*> moves[] = {
        {白厄::kStab, content::kPhainonStabPose}, {白厄::kGodAirAttack2, content::kPhainonSlamPose},
        {白厄::kParry, content::kPhainonGuardPose}, {白厄::kWalk, "Walk"}};
    for (const auto& [state, label] : moves) {
        kit->animator->Play(state, 0, 0);
        // One frame lets the animator apply the clip's label to the resolver; read before that,
        // the label could still be the previous state's.
        Frames(1);
        EXPECT_EQ(resolver->GetLabel(), label) << state;
    }
}

// A label a clip shows that a skin lacks leaves the hero showing a stale
// frame, in one form or the other.
TEST_F(PhainonContentTest, EveryLabelTheClipsShowIsDrawnInBothSkins) {
    auto controller = kit->animator->runtimeAnimatorController();
    ASSERT_NE(controller, nullptr);
    int shown = 0;
    for (const auto& clip : controller->AnimationClips())
        for (const sky::ClipCurve& curve : clip->curves())
            for (const sky::LabelKey& key : curve.labels) {
                // Counts the labels visited, so that a controller without clips or label curves
                // fails at the end instead of passing with nothing checked.
                ++shown;
                EXPECT_NE(kit->Normal->GetSprite(key.category, key.label), nullptr)
                    << clip->name() << " " << key.label;
                // Both skins are asked for the same category and label, because the clips are
                // shared and the kit changes only the library behind them.
                EXPECT_NE(kit->Transformation->GetSprite(key.category, key.label), nullptr)
                    << clip->name() << " " << key.label;
            }
    EXPECT_GT(shown, 0);
}

TEST_F(PhainonContentTest, TheWalkStepsThroughItsFramesAndTheIdleBreathes) {
    auto* resolver = hero->GetComponent<sky::SpriteResolver>();
    ASSERT_NE(resolver, nullptr);
    for (const char* state : {白厄::kWalk, 白厄::kIdle}) {
        std::set<std::string> seen;
        kit->animator->Play(state, 0, 0);
        for (int i = 0; i < 40; ++i) {
            Frames(1);
            seen.insert(resolver->GetLabel());
        }
        // Two different labels within 40 frames, 0.8 s, are enough to show that the state animates
        // and is not one frozen drawing.
        EXPECT_GE(seen.size(), 2u) << state;
    }
}

TEST_F(PhainonContentTest, TheControllerHoldsEveryStateTheKitPlays) {
    // The list is kept by hand: a state added to the kit is covered only once its constant is
    // added here.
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
            // Events are matched by method name over all of the hero's components, since the
            // receiver may be the kit or another component beside it. A renamed or unregistered
            // method fails here with the clip and event named.
            for (sky::Component* c : hero->GetComponents<sky::Component>())
                if (c->Methods()->Find(e.functionName)) reached = true;
            EXPECT_TRUE(reached) << clip->name() << ": " << e.functionName;
        }
}

TEST_F(PhainonContentTest, TheKitIsGivenItsSkinsEffectsSoundsMeteorsAndWidget) {
    EXPECT_NE(kit->Normal, nullptr);
    EXPECT_NE(kit->Transformation, nullptr);
    EXPECT_NE(kit->Normal, kit->Transformation);
    // Asserted before the indexing below, which would otherwise read past the end of a shorter
    // list.
    ASSERT_GT(kit->Effects.size(), 7u);
    ASSERT_TRUE(kit->Effects[7]);
    EXPECT_NE(kit->Effects[7]->gameObject()->GetComponent<FX>(), nullptr);  // copied by the effect spawner
    EXPECT_FALSE(kit->SoundEffects.empty());
    EXPECT_NE(kit->SoundEffects[0], nullptr);
    EXPECT_TRUE(kit->Meteorite);
    EXPECT_TRUE(kit->HugeMateorite);
    ASSERT_TRUE(kit->Resource);
    // One bar and then the pips. The pip tests below index the children from 1 and depend on this
    // order.
    EXPECT_EQ(kit->Resource->transform()->childCount(), 1 + 白厄::kEmberPips);
    // The body and the kit must hold the same widget, or one would show a row that the other never
    // updates.
    EXPECT_EQ(body->Resource.Get(), kit->Resource.Get());
    ASSERT_NE(body->Info, nullptr);
    EXPECT_EQ(body->Info->hero, content::kPhainonTemplate);
}

// The row must say whose charge it is: a flame badge rides on the bar, and
// each pip sits over one of the bar's sockets, so the row reads as twelve
// slots even when empty.
TEST_F(PhainonContentTest, TheEmberRowWearsAFlameBadgeAndASocketUnderEveryPip) {
    ASSERT_TRUE(kit->Resource);
    sky::Transform* widget = kit->Resource->transform();
    sky::Transform* bar = widget->GetChild(0);
    sky::Transform* flame = bar->Find("Flame");
    ASSERT_NE(flame, nullptr);
    auto* badge = flame->gameObject()->GetComponent<sky::Image>();
    ASSERT_NE(badge, nullptr);
    ASSERT_NE(badge->sprite, nullptr);
    auto* backdrop = bar->gameObject()->GetComponent<sky::Image>();
    ASSERT_TRUE(backdrop && backdrop->sprite);
    const sky::Texture& plate = *backdrop->sprite->texture();
    // The backdrop is sampled along its middle row, where the sockets lie.
    const int middle = plate.height() / 2;
    for (int i = 1; i <= 白厄::kEmberPips; ++i) {
        auto* pip = widget->GetChild(i)->gameObject()->GetComponent<sky::RectTransform>();
        ASSERT_NE(pip, nullptr);
        // Dividing by the HUD unit turns the pip's position into a pixel column of the backdrop.
        const int x = static_cast<int>(pip->anchoredPosition().x / content::kHudUnit);
        // Half a spacing to the right falls midway between this pip and the next, on the bar
        // itself rather than in a socket.
        const int gap = static_cast<int>(x + content::kPhainonPipSpacingPixels / 2);
        // Stops before the sample below could fall outside the texture.
        ASSERT_LT(gap, plate.width() - 1);
        // A socket is recognised by being darker than the bar beside it; the red channel alone
        // decides.
        EXPECT_LT(plate.GetPixel32(x, middle).r, plate.GetPixel32(gap, middle).r) << "pip " << i;
    }
}

TEST_F(PhainonContentTest, ThePipsShowTheEmberOnTheFieldAndTheTimeLeftWhileTransformed) {
    auto shown = [&] {
        int n = 0;
        // Starts at 1 because child 0 is the bar, which would add one to every count.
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
    // With twelve pips, 9 left after 7.5 s means a quarter of the time is gone, which fits a clock
    // of about 30 s. The margin of one covers the pip that is just running out.
    EXPECT_NEAR(shown(), 9, 1);
}

}  // namespace
