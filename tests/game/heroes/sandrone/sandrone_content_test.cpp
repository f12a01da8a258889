// The cryo gunner's template: exactly the animator states the kit plays, the
// clip events it answers, her projectile templates and sounds, the roster
// asset; and every gunner drone template without contact hits.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/heroes/himeko_content.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/scene.h"
#include "engine/physics/collider_2d.h"
#include "game/combat/projectiles/flying_sword.h"
#include "game/heroes/himeko/drown.h"
#include "game/ui/hero_info.h"
#include "tests/game/heroes/sandrone/sandrone_fixture.h"

namespace {

class SandroneContent : public SandroneFixture {};

// Compares whole sets, so a state too many fails just like one too few. Only the first layer is
// read.
TEST_F(SandroneContent, TheAnimatorHoldsExactlyTheStatesTheKitPlays) {
    auto controller = hero->GetComponent<sky::Animator>()->runtimeAnimatorController();
    const std::set<std::string> wanted{"Idle",   "Run",  "Attack1", "Attack2", "Attack3",
                                       "Parry",  "Jump", "Dash",    "Ult",     "Special_Attack",
                                       "Special_Attack_Overheat", "Eskill"};
    std::set<std::string> names;
    for (const sky::AnimatorState& s : controller->layers.front().states) names.insert(s.name);
    EXPECT_EQ(names, wanted);
}

TEST_F(SandroneContent, TheClipsCallTheKitsEvents) {
    const struct {
        const char* state;
        const char* event;
    } wanted[] = {{"Attack2", "Animtrigger"},          {"Attack3", "Skill3"},
                  {"Ult", "SendMultiDrawnToTarget"},   {"Ult", "ActivateDrawns"},
                  {"Ult", "CommandDrawnsToAttack"},    {"Ult", "OnAnimationEnd"},
                  {"Attack1", "StartAttacking"},       {"Attack1", "PlaySelfSound"},
                  {"Special_Attack", "PlaySelfSound"}};
    // Asks only that the event is among those of the clip, so a clip may carry others as well. The
    // message names the pair, and the loop goes on after a failure.
    for (const auto& w : wanted) EXPECT_TRUE(ClipEventNames(w.state).count(w.event)) << w.state << " " << w.event;
}

TEST_F(SandroneContent, TheKitHoldsItsTemplatesSoundsAndRosterAsset) {
    // Has to stop the test when the size is wrong, because the lines below index all four slots.
    ASSERT_EQ(kit->bladeScript.size(), 4u);
    // The order is part of the contract, since the kit picks a template by its slot: bullet,
    // thrown sword, drone, laser. Swapping two would make an attack fire the wrong thing.
    EXPECT_TRUE(kit->bladeScript[0]->GetComponent<NormalBullet>());
    EXPECT_EQ(kit->bladeScript[0]->GetComponent<NormalBullet>()->particle_name, "冲击");
    EXPECT_TRUE(kit->bladeScript[1]->GetComponent<飞剑射弹>());
    EXPECT_TRUE(kit->bladeScript[2]->GetComponent<Drown>());
    EXPECT_TRUE(kit->bladeScript[3]->GetComponent<Laser>());
    EXPECT_GE(kit->SoundEffects.size(), 6u);
    for (const auto& clip : kit->SoundEffects) EXPECT_TRUE(clip);
    ASSERT_TRUE(body->Info);
    EXPECT_EQ(body->Info->Id, "桑多涅");
    EXPECT_EQ(body->Info->energyBarSpriteIndex, 2);
    EXPECT_EQ(body->Info->levelEffects.size(), 6u);
    EXPECT_EQ(body->SelfElement, Mainbehavier::Element::冰);
    // The kit logs an empty slot under this name, so no such line means that none was found empty
    // while the stage was built.
    EXPECT_EQ(LogLines("bladeScript"), 0);
}

// A drone is armed with its kit's damage but must never deal it by contact.
TEST_F(SandroneContent, NoGunnerDroneTemplateHitsOnContact) {
    // The fixture registers only its own hero's content; the other drone's template has to be
    // registered before it can be looked up.
    content::RegisterHimekoContent();
    for (const char* name : {content::kSandroneDroneTemplate, content::kHimekoDroneTemplate}) {
        sky::SceneObject* drone = sky::Templates::Get(name);
        ASSERT_NE(drone, nullptr) << name;
        EXPECT_TRUE(drone->GetComponent<Drown>()) << name;
        // Searches the children too, so a collider on a part of the drone would also fail.
        EXPECT_TRUE(drone->GetComponentsInChildren<sky::Collider2D>(true).empty()) << name;
    }
}

}  // namespace
