// The pyro swordsman's template: every animator state the kit plays, the clip
// events the kit answers, the blade layers with their light, the roster asset.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator_controller.h"
#include "engine/render/light2d.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "game/ui/hero_info.h"
#include "tests/game/heroes/diluc/diluc_fixture.h"

namespace {

class DilucContent : public DilucFixture {};

TEST_F(DilucContent, TheAnimatorHoldsEveryStateTheKitPlays) {
    auto controller = hero->GetComponent<sky::Animator>()->runtimeAnimatorController();
    // EXPECT inside the loop lets one run list all missing states by name instead of stopping at
    // the first.
    for (const char* state : {"Idle", "W", "R", "J", "F", "D", "P", "A 0", "A 1", "A 2", "A 3", "JA2", "E 1", "E 2",
                              "E 3", "HeldAttack", "ULT", "短大招", "AirComboFirst", "JA3", "JA", "JA1"})
        EXPECT_NE(controller->FindState(0, state), nullptr) << state;
}

TEST_F(DilucContent, TheClipsCallTheKitsEvents) {
    // Each row pairs a state with an event its clip must fire. The link is by name alone, so
    // renaming a kit method or replacing a clip breaks it without a compile error. One event may
    // be needed in several clips: ReleaseEmberBlades appears in three.
    const struct {
        const char* state;
        const char* event;
    } wanted[] = {{"A 3", "PlayFourthAttackEffect"},  {"A 3", "ReleaseEmberBlades"},     {"E 3", "ReleaseEmberBlades"},
                  {"JA1", "ReleaseEmberBlades"},      {"HeldAttack", "BeginHeldAttackBeat"},
                  {"HeldAttack", "CompleteHeldAttackCycle"}, {"ULT", "releasfirebird"}, {"ULT", "releasfirebird360"},
                  {"短大招", "ReleaseFlameEdgeBird"},  {"JA", "EndAirSkillPlungeProtection"}, {"A 0", "StartAttacking"},
                  {"A 0", "PlaySelfSound"},           {"E 1", "animcontroller"},         {"ULT", "OnAnimationEnd"}};
    // The message names both the state and the event, as either alone can appear in more than one
    // row.
    for (const auto& w : wanted) EXPECT_TRUE(ClipEventNames(w.state).count(w.event)) << w.state << " " << w.event;
}

TEST_F(DilucContent, TheBodyCarriesItsBladeLayersTemplatesAndRosterAsset) {
    // A fatal check, because the lines below call front(), which is undefined on an empty list.
    ASSERT_EQ(body->attackanim.size(), 1u);
    EXPECT_FALSE(body->attackanim.front()->GetComponentsInChildren<sky::Light2D>(true).empty());
    // The blade's material must offer this property by name; a material with another shader would
    // lack it.
    EXPECT_TRUE(body->attackanim.front()->GetComponent<sky::SpriteRenderer>()->material()->HasProperty("_ColorChanged"));
    ASSERT_TRUE(kit->flame);
    EXPECT_TRUE(kit->firebird && kit->flameBladePrefab && kit->flameBladeSprite && kit->fourthAttackEffectPrefab &&
                kit->parryEffectPrefab && kit->fireInfusionSkillIcon);
    EXPECT_EQ(kit->SoundEffects.size(), 9u);
    // Also fatal: the asset is dereferenced right after.
    ASSERT_TRUE(body->Info);
    EXPECT_EQ(body->Info->Id, "迪卢克");
    EXPECT_EQ(body->Info->energyBarSpriteIndex, 0);
    EXPECT_EQ(body->Info->levelEffects.size(), 6u);
}

TEST_F(DilucContent, TheKitJoinsTheMeleeDamageModifierAndRemovesOnlyItsOwnHandler) {
    body->Level = 5;
    // At level 5 in the ULT state the kit's handler turns 100 into 110.
    kit->currentState = State::ULT;
    EXPECT_FLOAT_EQ(body->ModifyOutgoingMeleeDamage(100), 110);
    // Handlers do not stack. With the doubling one joined last the answer is 200, not 220, and
    // removing it by the number Join returned lets the kit's handler answer again.
    const int other = body->OutgoingMeleeDamageModifier.Join([](float d) { return d * 2; });
    EXPECT_FLOAT_EQ(body->ModifyOutgoingMeleeDamage(100), 200);  // the last joined answers
    body->OutgoingMeleeDamageModifier.Remove(other);
    EXPECT_FLOAT_EQ(body->ModifyOutgoingMeleeDamage(100), 110);
    // Joined again and left in place, so that there is a foreign handler which the kit's removal
    // could wrongly take along.
    body->OutgoingMeleeDamageModifier.Join([](float d) { return d * 2; });
    kit->currentState = State::Idle;
    sky::Destroy(kit);
    // The destruction takes effect while a frame runs, so the handlers can be checked only after
    // this.
    Frames(1);
    EXPECT_TRUE(body->OutgoingMeleeDamageModifier.IsSet()) << "the other handler stays";
    // The result is 200 and the slot is still set, so the kit took out its own entry and did not
    // clear the whole list.
    EXPECT_FLOAT_EQ(body->ModifyOutgoingMeleeDamage(100), 200);
}

}  // namespace
