// Her templates as the kit needs them, the mended faults (an empty combo
// table, an out-of-range sound), the fire bonuses through the combatant's
// hooks and the dash trail's link, and the star gauge with its badge.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "game/combat/projectiles/attackarea.h"
#include "game/combat/combat_hooks.h"
#include "game/render/presentation_links.h"
#include "tests/game/heroes/sirin/sirin_fixture.h"

namespace {

// Checks that both templates offer the actions listed here, then that the kit copes with bad
// tables and indices, and that its global hooks answer for the right combatants. The same list is
// looked up as animator states in the usual template and as clips of the frame animator in the
// variant, so an action added here must exist in both.
const char* const kActions[] = {"Idle",      "Walk",    "Run",   "Jump",  "Fall",   "Dash",        "Parry",
                                "Attack1",   "Attack2", "Attack3", "Attack4", "Charge", "ChargeEnd", "Skill",
                                "SkillEnd",  "Trace",   "Join",  "Ult",   "ParryAttack", "DashAttack"};

class SirinContent : public SirinFixture {};

TEST_F(SirinContent, TheTemplateCarriesEveryActionAndPart) {
    auto* animator = hero->GetComponent<sky::Animator>();
    ASSERT_TRUE(animator->HasController());
    for (const char* action : kActions) EXPECT_TRUE(animator->HasState(0, sky::StringToHash(action))) << action;
    EXPECT_GE(body->attackarea.size(), 2u);
    EXPECT_TRUE(body->attackarea.front()->smallcircle.Get());
    for (const char* child : {"Epivot", "CMP", "Left", "Right"}) EXPECT_TRUE(hero->transform()->Find(child)) << child;
    EXPECT_FALSE(kit->normalAttackPercent.empty()) << "the combo table holds at least one step";
    EXPECT_GE(kit->SoundEffects.size(), 20u);
    EXPECT_TRUE(kit->traceEffectPrefab && kit->traceBlackHolePrefab && kit->chargeWavePrefab && kit->starGaugePrefab);
    EXPECT_EQ(body->currentElement, Mainbehavier::Element::火);
    // The usual template carries both animators; with a controller present the frame animator must
    // not play as well. The variant is the reverse: it has no controller.
    EXPECT_FALSE(hero->GetComponent<西琳帧动画>()->IsPlaying()) << "the frame animator stays idle";
}

TEST_F(SirinContent, TheFrameVariantPlaysEveryActionFromItsSheet) {
    // Placed at x = 40, apart from the fixture's hero, who stays in the scene.
    sky::SceneObject* variant = sky::Instantiate(*sky::Templates::Get(content::kSirinFramesTemplate), {40, 0, 0});
    EXPECT_FALSE(variant->GetComponent<sky::Animator>()->HasController());
    auto* frames = variant->GetComponent<西琳帧动画>();
    EXPECT_GE(frames->sprites.size(), 135u);
    for (const char* action : kActions) EXPECT_NE(frames->FindExact(action), nullptr) << action;
    EXPECT_EQ(frames->FindExact("ParryAttack")->hitFrames.size(), 7u);
    // Putting the frames in a set drops repeats, so seven here as well means that no two of the
    // seven hits share a frame.
    EXPECT_EQ(std::set<int>(frames->FindExact("ParryAttack")->hitFrames.begin(),
                            frames->FindExact("ParryAttack")->hitFrames.end())
                  .size(),
              7u);
}

TEST_F(SirinContent, AnEmptyComboTableStrikesNothingAndASoundOutOfRangePlaysNothing) {
    // A foe stands in reach, so the missing stars and energy come from the empty table and not
    // from a strike that found nobody.
    FoeAhead(1.5f);
    Frames(2);
    kit->normalAttackPercent.clear();
    kit->comboStep = 1;
    const float energy = kit->ult_energy;
    kit->HandleHitFrame("Attack1", 0);
    EXPECT_FLOAT_EQ(kit->starEnergy, 0);
    EXPECT_FLOAT_EQ(kit->ult_energy, energy);
    // Drops earlier messages, so that the count below covers these three calls alone.
    log.Clear();
    kit->PlaySelfSound(-1);
    kit->PlaySelfSound(40);
    // Unlike the two before, this index is within the table, which holds at least 20 sounds; it is
    // the state she is in that keeps it silent.
    kit->PlaySelfSound(19);  // not in the ultimate
    EXPECT_EQ(log.Count(sky::LogLevel::Warning), 0);
}

TEST_F(SirinContent, FireBonusesAnswerForTheLeaderAndHerself) {
    // The hooks are empty until something installs them, so the test stops here rather than call
    // an empty one.
    ASSERT_TRUE(CombatHooks::FireGroupBonus && CombatHooks::FireGroupFactor && PresentationLinks::UsesSirinPivot);
    const int fire = static_cast<int>(Mainbehavier::Element::火), ignition = static_cast<int>(Mainbehavier::Element::点燃);
    EXPECT_FLOAT_EQ(CombatHooks::FireGroupBonus(*body, fire, false), 28);
    EXPECT_FLOAT_EQ(CombatHooks::FireGroupBonus(*body, ignition, false), 49);
    EXPECT_FLOAT_EQ(CombatHooks::FireGroupFactor(*body, fire), 1.15f);
    EXPECT_TRUE(PresentationLinks::UsesSirinPivot(*body));
    body->Level = 5;
    // Level and third argument both differ from the first call, so the rise from 28 to 53 is their
    // joint effect; the factor's rise from 1.15 to 1.2 below comes from the level alone.
    EXPECT_FLOAT_EQ(CombatHooks::FireGroupBonus(*body, fire, true), 53);
    EXPECT_FLOAT_EQ(CombatHooks::FireGroupFactor(*body, fire), 1.2f);
    Mainbehavier* stranger = FoeAhead(30);
    // Outsiders get the neutral values: 0 for the bonus that is added, 1 for the factor that
    // multiplies.
    EXPECT_FLOAT_EQ(CombatHooks::FireGroupBonus(*stranger, fire, false), 0) << "not a member of her team";
    EXPECT_FLOAT_EQ(CombatHooks::FireGroupFactor(*stranger, fire), 1);
    EXPECT_FALSE(PresentationLinks::UsesSirinPivot(*stranger));
}

}  // namespace
