// The abyss mage and its summoner: the shield and what it prevents, the
// stagger with its fresh shield, the attack decision, the shield flash and
// the minions.
#include "game/enemies/small/abyss_mage.h"

#include <algorithm>

#include "engine/render/sprite_renderer.h"
#include "game/combat/shield.h"
#include "game/enemies/small/summor.h"
#include "small_enemy_fixture.h"

// Builds a mage by hand: a body with its brain and summoner, and a child object as the visible
// shield. The tests then drive it through the body's anger, stagger and hits, and read the result
// from the brain, the animator and the summoner's list.
class AbyssMageTest : public SmallEnemyFixture {
protected:
    using E = Mainbehavier::Element;
    Enemy* body = nullptr;
    AbyssMage* mage = nullptr;
    Summor* summoner = nullptr;
    sky::SceneObject* shield = nullptr;

    void SetUp() override {
        SmallEnemyFixture::SetUp();
        // The templates may outlast a single test, so the minion is registered only when it is not
        // there yet.
        if (!sky::Templates::Has("TestMinion"))
            sky::Templates::Register("TestMinion", [](sky::SceneObject& root) {
                root.SetName("TestMinion");
                root.SetTag("enemy");
                root.AddComponent<Mainbehavier>()->team = Mainbehavier::Team::Enemy;
            });
    }
    // Wires everything up before the first tick, because the mage raises its shield during that
    // tick and needs its element and the shield object by then. A maxcount of 0 leaves no room for
    // minions, and a rate above 1 shortens the attack cooldown.
    void Make(E element, int maxcount = 4, float rate = 1) {
        body = Place("Mage", 0);
        body->AttackRateMultiplier = rate;
        shield = sky::SceneObject::Create("Shield", body->transform());
        shield->AddComponent<sky::SpriteRenderer>();
        shield->AddComponent<sky::Animator>()->SetController(Controller());
        mage = body->gameObject()->AddComponent<AbyssMage>();
        summoner = body->gameObject()->AddComponent<Summor>();
        summoner->maxcount = maxcount;
        mage->selfElement = element;
        mage->Shield = shield;
        mage->SummorCode = summoner;
        mage->SummonMonster = sky::Templates::Get("TestMinion");
        engine.Tick(0);
    }
    bool Weak() const { return body->gameObject()->GetComponent<sky::Animator>()->GetBool(AbyssMage::kWeak); }
    int Minions() const { return static_cast<int>(summoner->Summon.size()); }
};

TEST_F(AbyssMageTest, ShieldOfItsElementStopsEveryStagger) {
    Make(E::水);
    ASSERT_TRUE(mage->SelfShield);
    EXPECT_FLOAT_EQ(mage->SelfShield->shieldAmount, 6000);
    EXPECT_EQ(mage->SelfShield->Element, E::水);
    EXPECT_FLOAT_EQ(mage->SelfShield->duration, 200);
    EXPECT_TRUE(mage->hasshield);
    EXPECT_FLOAT_EQ(body->restriction, 100);
    EXPECT_EQ(body->Elist[0], E::水);
    EXPECT_EQ(shield->GetComponent<sky::SpriteRenderer>()->color, Mainbehavier::getcolorcode(E::水));
    // Twenty heavy hits, one a step: with the restriction at 100 none of them adds to the
    // toughness gauge, so it stays at 0 and no stagger can build up.
    for (int i = 0; i < 20; ++i) {
        body->gethit(10, 1, 0, E::无, Mainbehavier::hitmode::z重击);
        Steps(1);
    }
    EXPECT_FALSE(body->isstunked);
    EXPECT_FLOAT_EQ(body->toughness, 0);
    EXPECT_FALSE(mage->CanBeStaggered());
}

TEST_F(AbyssMageTest, BrokenShieldLetsAStaggerInAndItsEndRaisesAFreshOne) {
    Make(E::雷);
    // Emptied directly, without a hit. The mage finds out in its next step, which hides the shield
    // object and lifts the restriction.
    mage->SelfShield->shieldAmount = 0;
    Steps(1);
    EXPECT_FALSE(shield->activeSelf());
    EXPECT_FALSE(mage->hasshield);
    EXPECT_FLOAT_EQ(body->restriction, 0);
    ASSERT_TRUE(mage->CanBeStaggered());
    // Fills the whole gauge at once, so the stagger begins within the call and can be checked
    // without a step.
    body->AddStagger(body->toughnessmax);
    ASSERT_TRUE(body->isstunked);
    EXPECT_TRUE(Weak());
    EXPECT_FLOAT_EQ(body->gameObject()->GetComponent<sky::RigidBody2D>()->gravityScale(), AbyssMage::kWeakGravity);
    // The step limit turns a stagger that does not end into a failed assertion instead of an
    // endless loop.
    for (int i = 0; i < 2000 && body->isstunked; ++i) Steps(1);
    ASSERT_FALSE(body->isstunked);
    EXPECT_FALSE(Weak());
    EXPECT_TRUE(shield->activeSelf());
    // The end of the stagger undoes the whole break: full amount, restriction and the shielded
    // gravity come back together.
    EXPECT_FLOAT_EQ(mage->SelfShield->shieldAmount, 6000);
    EXPECT_FLOAT_EQ(body->restriction, 100);
    EXPECT_FLOAT_EQ(body->gameObject()->GetComponent<sky::RigidBody2D>()->gravityScale(), AbyssMage::kShieldedGravity);
}

TEST_F(AbyssMageTest, AShieldWhoseTimeRanOutCountsAsBroken) {
    Make(E::雷);
    // The amount is still 6000, so time alone must break the shield. Two steps let it run out and
    // the mage notice, whichever of them updates first.
    mage->SelfShield->duration = 0.01f;
    Steps(2);
    EXPECT_FALSE(shield->activeSelf());
    EXPECT_TRUE(mage->CanBeStaggered());
}

TEST_F(AbyssMageTest, AggressiveWithoutRoomToSummonAlwaysShoots) {
    Hero(4);
    // No room for minions and a rate of 2, which also halves the cooldown of 3 to the 1.5 checked
    // below.
    Make(E::水, 0, 2);
    int shots = 0;
    for (int step = 0; step < 400; ++step) {
        // Set again in every step, so that the mage stays hostile for the whole run.
        body->anger = 20;
        Steps(1);
        if (!body->attacking) continue;
        ++shots;
        EXPECT_EQ(body->gameObject()->GetComponent<sky::Animator>()->GetInteger(AbyssMage::kAttackCount), AbyssMage::kShoot);
        EXPECT_FLOAT_EQ(mage->attackCD, 1.5f);
        // Ends the attack at once; otherwise the next step would find it still running and count
        // the same shot twice.
        body->StopAttacking();
    }
    EXPECT_GE(shots, 4);
}

// With multiplier 1 the draw decides; a summon drawn without room does
// nothing, so the next step decides again.
TEST_F(AbyssMageTest, DrawOfZeroShootsAndASummonWithoutRoomWaits) {
    Hero(4);
    Make(E::水, 0, 1);
    int shots = 0, waits = 0;
    for (int step = 0; step < 60; ++step) {
        body->anger = 20;
        // Clears the cooldown so that every step brings a new decision.
        mage->attackCD = 0;
        // A copy of the generator foretells the draw without using it up. This holds only while
        // the mage's decision is the first draw of the step; another random call before it would
        // break the test.
        sky::RandomGenerator next = sky::Random::Source();
        const bool shoot = next.NextIntInclusive(0, 1) == 0;
        Steps(1);
        ASSERT_EQ(body->attacking, shoot) << "step " << step;
        if (shoot) {
            ++shots;
            EXPECT_FLOAT_EQ(mage->attackCD, 3);
            body->StopAttacking();
        } else {
            ++waits;
            // A summon that cannot happen costs no cooldown, whereas a shot sets 3 / 1 = 3.
            EXPECT_FLOAT_EQ(mage->attackCD, 0);
        }
    }
    // Sixty even draws give about thirty of each kind, so both branches are known to have run.
    EXPECT_GT(shots, 10);
    EXPECT_GT(waits, 10);
}

// The aura of an element the gauge never keeps is refreshed by a zero-damage
// hit of its own: the shield flashes though nothing struck it.
TEST_F(AbyssMageTest, ShieldFlashesAtMostEveryOtherStep) {
    for (E element : {E::风, E::水}) {
        SCOPED_TRACE(static_cast<int>(element));
        Make(element);
        std::vector<bool> flashes;
        for (int step = 0; step < 6; ++step) {
            // Marks the body as just struck. The other element needs no such help, because its own
            // aura hit has the same effect.
            if (element == E::水) body->gethitcount = 0;  // struck every step
            Steps(1);
            flashes.push_back(mage->gethit);
        }
        // Neighbours must differ, so a flash is always followed by a step without one, and six
        // steps hold exactly three.
        for (size_t i = 1; i < flashes.size(); ++i) EXPECT_NE(flashes[i], flashes[i - 1]) << "step " << i;
        EXPECT_EQ(std::count(flashes.begin(), flashes.end(), true), 3);
        EXPECT_FLOAT_EQ(body->health, body->MaxHealth);
        // The old mage has to go before the next element's is made in the same place; the empty
        // tick follows the destruction.
        sky::Destroy(body->gameObject());
        engine.Tick(0);
    }
}

TEST_F(AbyssMageTest, SummonFillsUpToTheLimitWithTheNextNumbers) {
    Make(E::水, 4);
    summoner->SetMonster(sky::Templates::Get("TestMinion"));
    // Two minions are asked for and there is room for four, so both come.
    summoner->SummonChild(2, 1);
    ASSERT_EQ(Minions(), 2);
    EXPECT_EQ(summoner->Summon[0]->name(), "丘丘人1001");
    EXPECT_EQ(summoner->Summon[1]->name(), "丘丘人1002");
    // Sent by name, as a clip event would be. It fills the two places left, and the numbers go on
    // from 1002.
    body->gameObject()->SendMessage("SummonQQ");
    ASSERT_EQ(Minions(), 4);
    EXPECT_EQ(summoner->Summon[2]->name(), "丘丘人1003");
    EXPECT_EQ(summoner->Summon[3]->name(), "丘丘人1004");
    EXPECT_FALSE(sky::FindWithTag("Nothing"));
    sky::Destroy(summoner->Summon[0].Get());
    // The summoner drops a destroyed minion from its list during its step, so the count falls only
    // afterwards.
    Steps(1);
    EXPECT_EQ(Minions(), 3);
    for (const auto& minion : summoner->Summon) {
        EXPECT_LE(std::fabs(minion->transform()->position().x), 1.0f);
        EXPECT_EQ(minion->tag(), "enemy");
    }
}

TEST_F(AbyssMageTest, OnlyCalledMinionsTakeTheSummonersTagAndSide) {
    sky::SceneObject* o = sky::SceneObject::Create("Summoner");
    o->SetTag("Ally");
    o->AddComponent<Mainbehavier>()->team = Mainbehavier::Team::Friend;
    summoner = o->AddComponent<Summor>();
    summoner->monster = sky::Templates::Get("TestMinion");
    summoner->Auto = true;
    // A short interval, so the automatic summon has happened after two steps. That minion keeps
    // the template's enemy tag and team.
    summoner->countmax = 0.1f;
    engine.Tick(0);
    Steps(2);
    ASSERT_EQ(Minions(), 1);
    // Switched off so that the second minion can come only from the call, which hands on the
    // summoner's Ally tag and Friend team.
    summoner->Auto = false;
    summoner->SummonChild(1, 0);
    ASSERT_EQ(Minions(), 2);
    EXPECT_EQ(summoner->Summon[0]->tag(), "enemy");
    EXPECT_EQ(summoner->Summon[0]->GetComponent<Mainbehavier>()->team, Mainbehavier::Team::Enemy);
    EXPECT_EQ(summoner->Summon[1]->tag(), "Ally");
    EXPECT_EQ(summoner->Summon[1]->GetComponent<Mainbehavier>()->team, Mainbehavier::Team::Friend);
}
