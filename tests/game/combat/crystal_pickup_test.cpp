// Crystal shards: who may collect them, the shield they give and their lifetime.
#include <gtest/gtest.h>

#include "element_runtime_fixture.h"
#include "engine/physics/collider_2d.h"
#include "game/combat/element/element_crystal_pickup.h"
#include "game/team/team_combat_context.h"

namespace {

// Heroes have a circle of radius 0.4. A shard spawned at the origin comes to rest at (0.45, 0.2),
// so a hero placed at x = 0.45 touches it.
class CrystalPickupTest : public ElementFixture {
protected:
    Mainbehavier* Hero(const std::string& name, float x, const std::string& tag = "Player") {
        auto* h = Spawn<TestHero>(name, 10000, Mainbehavier::Team::Player, tag);
        h->transform()->SetPosition({x, 0, 0});
        h->gameObject()->AddComponent<sky::CircleCollider2D>()->SetRadius(0.4f);
        return h;
    }
    void TearDown() override {
        // The link is static and would carry over into other tests if it were left set.
        TeamCombatContext::IsSummonedBird = nullptr;
        ElementFixture::TearDown();
    }
};

TEST_F(CrystalPickupTest, SpawnNeedsASourceAndSitsBesideThePoint) {
    // Without a source there is no side that could collect, so no shard is made.
    EXPECT_EQ(ElementCrystalPickup::Spawn({0, 0, 0}, nullptr, E::火, 50), nullptr);
    Mainbehavier* source = Hero("Source", -20);
    ElementCrystalPickup* s = ElementCrystalPickup::Spawn({1, 1, 0}, source, E::火, 50);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->gameObject()->name(), "结晶盾片");
    EXPECT_EQ(s->collectorTag, "Player");
    // The shard is moved by 0.45 to the right and 0.2 up from the given point (1, 1).
    EXPECT_NEAR(s->transform()->position().x, 1.45f, 1e-5f);
    EXPECT_NEAR(s->transform()->position().y, 1.2f, 1e-5f);
    auto* c = s->gameObject()->GetComponent<sky::CircleCollider2D>();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->isTrigger());
}

struct CollectCase {
    const char* tag;
    bool dead;
    bool collected;
};

TEST_F(CrystalPickupTest, OnlyALivingCreatureOfTheSourceSideCollects) {
    const CollectCase cases[] = {{"Player", false, true}, {"enemy", false, false}, {"Player", true, false}};
    // The source only lends the shard its tag. At -20 it cannot touch the shard and collect it in
    // place of the creature under test.
    Mainbehavier* source = Hero("Source", -20);
    for (const auto& k : cases) {
        Mainbehavier* m = Hero("Toucher", 0.45f, k.tag);
        if (k.dead) m->health = 0;
        sky::Ref<ElementCrystalPickup> s = ElementCrystalPickup::Spawn({0, 0, 0}, source, E::雷, 40);
        Physics(3);
        EXPECT_EQ(!s, k.collected) << k.tag << k.dead;
        EXPECT_EQ(m->crystallizeShield != nullptr, k.collected) << k.tag << k.dead;
        if (k.collected) {
            EXPECT_FLOAT_EQ(m->crystallizeShield->shieldAmount, 40);
            // The tolerance covers the three steps of 0.02 s, up to 0.06 s, that may already have
            // run off the shield.
            EXPECT_NEAR(m->crystallizeShield->duration, 15, 0.1f);
            EXPECT_NE(sky::FindObjectByName("元素反应闪光"), nullptr);
        }
        // A shard that was not collected has to go, or the next creature, standing on the same
        // spot, would touch two.
        if (s) sky::Destroy(s->gameObject());
        sky::Destroy(m->gameObject());
        engine.Tick(0.5f);
    }
}

TEST_F(CrystalPickupTest, SecondShieldReplacesTheFirst) {
    Mainbehavier* hero = Hero("Hero", 0.45f);
    ElementCrystalPickup::Spawn({0, 0, 0}, hero, E::火, 30);
    Physics(3);
    ElementCrystalPickup::Spawn({0, 0, 0}, hero, E::水, 70);
    Physics(3);
    // The new crystal shield takes the old one's place in the list as well: the amount is 70, not
    // the sum of 100, and the element follows the second shard.
    ASSERT_EQ(hero->AllShield.size(), 1u);
    EXPECT_FLOAT_EQ(hero->crystallizeShield->shieldAmount, 70);
    EXPECT_EQ(hero->crystallizeShield->Element, E::水);
}

TEST_F(CrystalPickupTest, UncollectedShardLastsFifteenSecondsAndStandsStillBehindTheLock) {
    Mainbehavier* source = Hero("Source", -20);
    sky::Ref<ElementCrystalPickup> s = ElementCrystalPickup::Spawn({0, 0, 0}, source, E::冰, 10);
    GameplayPanelInputLock::Acquire();
    // Twenty seconds behind the lock, more than the whole lifetime, and none of it counts.
    engine.StepFrames(80, 0.25f);
    ASSERT_TRUE(s);
    GameplayPanelInputLock::Release();
    // 56 frames of 0.25 s make 14 s on the shard's clock; eight more bring it to 16 s, past the
    // limit of 15.
    engine.StepFrames(56, 0.25f);
    ASSERT_TRUE(s);
    EXPECT_NEAR(s->time, 14, 1e-3f);
    engine.StepFrames(8, 0.25f);
    EXPECT_FALSE(s);
}

// Stands in for a summoned bird: tagged like its summoner, told apart by the team link.
class StandInBird : public sky::Behaviour {
    SKY_COMPONENT(StandInBird)
};

TEST_F(CrystalPickupTest, SummonedBirdOfTheSourceSidePassesOverTheShard) {
    // Only the extra component marks the bird; tag, team and collider are the same as a hero's, so
    // the link alone can decide.
    TeamCombatContext::IsSummonedBird = [](const Mainbehavier& m) {
        return m.gameObject()->GetComponent<StandInBird>() != nullptr;
    };
    Mainbehavier* source = Hero("Source", -20);
    Mainbehavier* bird = Hero("Bird", 0.45f);
    bird->gameObject()->AddComponent<StandInBird>();
    sky::Ref<ElementCrystalPickup> s = ElementCrystalPickup::Spawn({0, 0, 0}, source, E::岩, 40);
    Physics(3);
    EXPECT_TRUE(s) << "the bird leaves the shard lying";
    EXPECT_EQ(bird->crystallizeShield, nullptr);
    // Placed exactly where the bird stands, which proves that the shard was within reach all along
    // and can still be collected.
    Mainbehavier* hero = Hero("Hero", 0.45f);
    Physics(3);
    EXPECT_FALSE(s) << "a hero of the same side still collects it";
    EXPECT_NE(hero->crystallizeShield, nullptr);
}

}  // namespace
