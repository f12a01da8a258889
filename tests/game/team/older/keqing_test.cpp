/*
 * Checks a two-step skill, in which one press throws a stiletto and the next teleports the hero to
 * it, and the timed lightning enchantment that follows. The stiletto is reached through the hero's
 * own reference, which is empty before the throw and again after the teleport. Some tests press
 * the key and let the clips do the work; others call the throw or teleport directly.
 */
#include <cmath>

#include "content/heroes/older_heroes.h"
#include "engine/core/engine.h"
#include "game/team/older/keqing.h"
#include "game/team/older/leiqi.h"
#include "tests/game/team/older/older_fixture.h"

namespace {

class KeQingTest : public OlderFixture {
protected:
    KeQing* keqing = nullptr;
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(BuildStage(content::kKeQingTemplate));
        keqing = hero->GetComponent<KeQing>();
        ASSERT_NE(keqing, nullptr);
        ASSERT_EQ(keqing->abilitycount, 1);
    }
    leiqi* Stiletto() const {
        sky::SceneObject* o = keqing->lq.Get();
        return o ? o->GetComponent<leiqi>() : nullptr;
    }
    void PressSkill() {
        Key(Action::Skill, true);
        Frames(1);
        Key(Action::Skill, false);
    }
};

TEST_F(KeQingTest, OnTheGroundTheThrowAndTheTeleportEachPlayTheSkill) {
    keqing->direction = 1;
    PressSkill();
    EXPECT_EQ(Anim()->GetInteger("abilitycount"), 1);
    EXPECT_LE(keqing->abilitycooldownnow, 0) << "the teleport may follow at once";
    Frames(30);
    ASSERT_NE(Stiletto(), nullptr) << "the throw clip made the stiletto";
    // Read before the second press, because the teleport uses the stiletto up and its position
    // could not be asked for afterwards.
    const float stilettoX = keqing->lq->transform()->position().x;
    PressSkill();
    EXPECT_EQ(Anim()->GetInteger("abilitycount"), 2);
    Frames(20);
    EXPECT_NEAR(hero->transform()->position().x, stilettoX, 1.6f) << "teleported to the stiletto";
    EXPECT_FALSE(keqing->lq);
    EXPECT_EQ(keqing->abilitycount, 1);
    EXPECT_GT(keqing->abilitycooldownnow, 0);
    EXPECT_GT(keqing->enchanttime, 0);
}

TEST_F(KeQingTest, InTheAirTheThrowComesAtOnceWithoutItsAnimation) {
    Key(Action::Jump, true);
    Frames(2);
    Key(Action::Jump, false);
    ASSERT_TRUE(older->jumping);
    PressSkill();
    EXPECT_NE(Stiletto(), nullptr);
    EXPECT_EQ(keqing->abilitycount, 2);
    EXPECT_EQ(Anim()->GetInteger("abilitycount"), 0) << "no skill animation";
}

TEST_F(KeQingTest, TheStilettoFliesTwentyUnitsWaitsAndStrikesOnceWhenTouched) {
    keqing->direction = 1;
    keqing->summonleiqi();
    const float startX = keqing->lq->transform()->position().x;
    // 40 frames are 0.8 s, enough to cover the whole reach; the 20 after them show that it has
    // stopped and not just slowed.
    Frames(40);
    EXPECT_NEAR(keqing->lq->transform()->position().x, startX + leiqi::kReach, 0.01f);
    Frames(20);
    EXPECT_NEAR(keqing->lq->transform()->position().x, startX + leiqi::kReach, 0.01f) << "it waits";
    Mainbehavier* foe = MakeFoe(startX + leiqi::kReach, 2);
    foe->transform()->SetPosition(keqing->lq->transform()->position());
    const float before = foe->health;
    Frames(5);
    EXPECT_LT(foe->health, before);
    // The foe stays on the stiletto for 30 more frames, so a strike repeated on contact would
    // lower this value again.
    const float afterStrike = foe->health;
    Frames(30);
    EXPECT_EQ(foe->health, afterStrike) << "one strike";
}

TEST_F(KeQingTest, TheStilettoIsNeverBuriedAndATeleportWithoutItStaysPut) {
    keqing->summonleiqi();
    sky::SceneObject* stiletto = keqing->lq.Get();
    // Puts it 0.3 under the ground's top, at y = -1.8; one frame must lift it to at least -1.55.
    stiletto->transform()->SetPosition({stiletto->transform()->position().x, kGroundTop - 0.3f, 0});
    Frames(1);
    EXPECT_GE(stiletto->transform()->position().y, kGroundTop - 0.05f);
    // Destroyed at once, with no frame in between, so the teleport meets an empty reference.
    sky::DestroyImmediate(stiletto);
    const sky::Vec3 at = hero->transform()->position();
    keqing->teleportleiqi();
    EXPECT_EQ(hero->transform()->position().x, at.x);
}

TEST_F(KeQingTest, TheEnchantmentLastsSixSecondsOfHerTimeOnTheField) {
    keqing->enchanttime = KeQing::kEnchantSeconds;
    // 250 frames use up 5 of the 6 seconds. The next 100 cost nothing while control is off, so 1
    // second remains, and 55 frames (1.1 s) outlast it.
    Frames(250);
    EXPECT_EQ(older->currentElement, Mainbehavier::Element::雷);
    older->iscontrolable = false;  // off the field or in a pose: the blade's time stands
    Frames(100);
    EXPECT_NEAR(keqing->enchanttime, 1, 0.05f);
    older->iscontrolable = true;
    Frames(55);
    EXPECT_EQ(older->currentElement, Mainbehavier::Element::无);
}

}  // namespace
