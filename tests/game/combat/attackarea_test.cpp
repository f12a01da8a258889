// The melee hit volume: one hit per foe per strike, continuous mode, the
// per-target damage that is restored even when a hit throws, pulls and element pickup.
#include <gtest/gtest.h>

#include <stdexcept>

#include "combat_fixture.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/combat/projectiles/attackarea.h"

namespace {

// Replaces gethit without calling the base, so a struck foe keeps its health and only logs the
// damage it was handed. The order inside matters: the damage is stored first, so a hit that throws
// or turns the foe invincible still shows up in damages.
class StrikeFoe : public Mainbehavier {
    SKY_COMPONENT(StrikeFoe)
public:
    std::vector<float> damages;
    bool throws = false, becomesInvincible = false;
    void gethit(const Attackdata& a) override {
        damages.push_back(a.selfdamage);
        if (becomesInvincible) isInvincible = true;
        if (throws) throw std::runtime_error("hit failed");
    }
};

// Hangs the volume under a hero as a child object. No test assigns the record's source, yet the
// first one expects it to be this hero.
class AttackareaTest : public CombatFixture {
protected:
    attackarea* area = nullptr;
    Mainbehavier* hero = nullptr;

    void SetUp() override {
        CombatFixture::SetUp();
        hero = Spawn("Hero", 100, Mainbehavier::Team::Player, "Player");
        sky::SceneObject* volume = sky::SceneObject::Create("Volume", hero->transform());
        auto* circle = volume->AddComponent<sky::CircleCollider2D>();
        circle->SetRadius(1);
        circle->SetIsTrigger(true);
        area = volume->AddComponent<attackarea>();
        // One collider plays both circles, so results do not depend on which of the two the volume
        // consults.
        area->smallcircle = circle;
        area->bigcircle = circle;
        area->enemytag = "enemy";
    }

    // Runs no frame, so a test has to call Settle before the volume can know of the foe. Extra
    // colliders lie exactly on top of each other, which gives one foe several contacts at once.
    StrikeFoe* Foe(const std::string& name, float x, int colliders = 1) {
        sky::SceneObject* o = sky::SceneObject::Create(name);
        o->SetTag("enemy");
        o->transform()->SetPosition({x, 0, 0});
        for (int i = 0; i < colliders; ++i) o->AddComponent<sky::BoxCollider2D>()->SetSize({0.5f, 0.5f});
        auto* m = o->AddComponent<StrikeFoe>();
        m->MaxHealth = m->health = 100;
        return m;
    }
    void Settle() { engine.StepFrames(3, 0.02f); }  // contacts of a physics step
};

TEST_F(AttackareaTest, StrikeHitsAFoeWithTwoCollidersOnceAndArmsTheRecord) {
    StrikeFoe* foe = Foe("Foe", 0.5f, 2);
    StrikeFoe* far = Foe("Far", 8);
    Settle();
    area->setDamageData(30, 5, Mainbehavier::Element::无);
    // Both ways of finding targets must agree. The foe's box spans 0.25 to 0.75, inside radius 1,
    // while the far one at 8 is out of reach. No clearid stands between the two rounds, since each
    // Attack is a new strike.
    for (bool query : {false, true}) {
        foe->damages.clear();
        EXPECT_TRUE(area->Attack(query, nullptr)) << query;
        EXPECT_EQ(foe->damages, std::vector<float>{30}) << query;
        EXPECT_TRUE(far->damages.empty());
    }
    EXPECT_EQ(area->data.Source.Get(), hero);
    EXPECT_EQ(area->data.ApplicationTag, "NormalAttack");
}

TEST_F(AttackareaTest, InvincibleFoeIsNotCountedAsHit) {
    StrikeFoe* foe = Foe("Foe", 0.5f);
    foe->becomesInvincible = true;
    Settle();
    // The foe turns invincible inside gethit, so the hit arrives and is logged, but the volume
    // looks at the flag afterwards and reports no hit.
    EXPECT_FALSE(area->attack());
    EXPECT_EQ(foe->damages.size(), 1u);
    EXPECT_TRUE(area->Enemyname.empty());
}

TEST_F(AttackareaTest, EachStrikeHitsAgainButContinuousModeHitsOnceUntilCleared) {
    StrikeFoe* foe = Foe("Foe", 0.5f);
    Settle();
    area->setdata(10, 1);
    area->attack();
    area->attack();
    EXPECT_EQ(foe->damages.size(), 2u);
    foe->damages.clear();
    // Forgets the foe struck just above; continuous mode skips foes already on record, so without
    // this the ten steps might bring no hit.
    area->clearid();
    area->attacking = true;
    engine.StepFrames(10, 0.02f);
    EXPECT_EQ(foe->damages, std::vector<float>{10});
    area->clearid();
    engine.StepFrames(2, 0.02f);
    EXPECT_EQ(foe->damages.size(), 2u);
    // Switched off before the record is cleared, so the cleared foe cannot be struck once more.
    area->attacking = false;
    area->clearid();
    engine.StepFrames(5, 0.02f);
    EXPECT_EQ(foe->damages.size(), 2u);
}

TEST_F(AttackareaTest, ResolvedDamageIsPerTargetAndRestoredWhenAHitThrows) {
    StrikeFoe* first = Foe("First", 0.3f);
    StrikeFoe* second = Foe("Second", -0.3f);
    Settle();
    area->setDamageData(40, 1, Mainbehavier::Element::无);
    // A resolved 0 still counts as a hit and is delivered. Each target gets its own number, and
    // the record goes back to the 40 set above.
    auto zeroForFirst = [&](Mainbehavier& m) { return &m == first ? 0.0f : 40.0f; };
    area->Attack(true, zeroForFirst);
    EXPECT_EQ(first->damages, std::vector<float>{0});
    EXPECT_EQ(second->damages, std::vector<float>{40});
    EXPECT_FLOAT_EQ(area->data.selfdamage, 40);

    second->throws = true;
    // The second foe was hit by the strike above and has to be forgotten first, or HitTarget could
    // pass it over and never reach the throw.
    area->clearid();
    EXPECT_THROW(area->HitTarget(*second, [](Mainbehavier&) { return 7.0f; }), std::runtime_error);
    // The 7 was in the record only while gethit ran; leaving by exception must put 40 back as
    // well.
    EXPECT_FLOAT_EQ(area->data.selfdamage, 40);
}

TEST_F(AttackareaTest, GatherPullsTouchingFoesTowardTheVolume) {
    StrikeFoe* foe = Foe("Foe", 0.8f);
    foe->restriction = 1;
    Settle();
    // The pull works on this list, which the physics steps fill. The foe's box starts at 0.55, so
    // it overlaps the circle although its far edge at 1.05 lies outside.
    ASSERT_EQ(area->TouchinhEnemy.size(), 1u);
    area->gather(0, 4);
    EXPECT_NEAR(foe->Force, -2, 1e-4f);  // cos(180 deg) x 4 / (1 + 1)
    EXPECT_NEAR(foe->velocity.x, -2, 1e-4f);
}

TEST_F(AttackareaTest, GetelementTakesTheFirstFoeElementOnlyOnce) {
    StrikeFoe* foe = Foe("Foe", 0.5f);
    Settle();
    // The compound state in first place is taken up as plain 火, so the element is translated and
    // not copied.
    foe->Elist = {Mainbehavier::Element::燃烧, Mainbehavier::Element::无};
    area->getelement();
    EXPECT_EQ(area->Aelement, Mainbehavier::Element::火);
    foe->Elist[0] = Mainbehavier::Element::冰;
    // The area already holds an element, so the foe's change to 冰 has no effect on it.
    area->getelement();
    EXPECT_EQ(area->Aelement, Mainbehavier::Element::火);
}

}  // namespace
