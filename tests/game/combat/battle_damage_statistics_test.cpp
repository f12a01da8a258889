// The per-battle damage ledger.
#include <gtest/gtest.h>

#include "combat_fixture.h"
#include "game/combat/battle_damage_statistics.h"
#include "game/ui/hero_info.h"

// The ledger is a plain member, fresh for each test, and is called directly instead of through a
// fight. The team list has three slots, two of them null, so lookups must cope with empty places.
class BattleLedgerTest : public CombatFixture {
protected:
    TestHero* hero = nullptr;
    Mainbehavier* foe = nullptr;
    BattleDamageStatistics ledger;
    BattleDamageStatistics::TeamList team;
    void SetUp() override {
        CombatFixture::SetUp();
        // The clone suffix is there on purpose: the ledger entry is expected to show plain "Hero".
        hero = Spawn<TestHero>("Hero(Clone)", 500, Mainbehavier::Team::Player, "Player");
        foe = Spawn("Foe", 500);
        team = {hero->gameObject(), nullptr, nullptr};
    }
    // Gets no frame of its own, so it is never initialised; all the ledger can go by is its place
    // in the hierarchy.
    Mainbehavier* Projectile(sky::Transform* parent) {
        auto* o = sky::SceneObject::Create("bolt", parent);
        return o->AddComponent<Mainbehavier>();
    }
};

TEST_F(BattleLedgerTest, ProjectileUnderTheHeroCountsAndAnUnparentedOneDoesNot) {
    ledger.Record(Projectile(hero->transform()), foe, 40, &team);
    // Without a parent nothing leads from the bolt to a team member. The 60 is dropped altogether,
    // which is why one entry is left and not two.
    ledger.Record(Projectile(nullptr), foe, 60, &team);
    EXPECT_DOUBLE_EQ(ledger.GetDamage(hero->gameObject()), 40);
    ASSERT_EQ(ledger.entries.size(), 1u);
    EXPECT_EQ(ledger.entries[0].displayName, "Hero");
}

TEST_F(BattleLedgerTest, IgnoredRecords) {
    Mainbehavier* ally = Spawn("Ally", 100, Mainbehavier::Team::Friend);
    ledger.Record(hero, ally, 10, &team);           // target not an enemy
    ledger.Record(hero, foe, 0, &team);             // nothing lost
    // NaN has to be refused explicitly. Had it been added, the total would be NaN, which is
    // unequal to 0 and fails the check at the end.
    ledger.Record(hero, foe, NAN, &team);           // not finite
    ledger.Record(foe, foe, 10, &team);             // self
    ledger.Record(hero, foe, 10, nullptr);          // no team
    ledger.Record(nullptr, foe, 10, &team);         // no source
    EXPECT_DOUBLE_EQ(ledger.GetDamage(hero->gameObject()), 0);
}

TEST_F(BattleLedgerTest, SummonedBirdCountsForItsOwner) {
    Mainbehavier* bird = Spawn("Bird", 10, Mainbehavier::Team::Friend);
    // The bird is no child of the hero, so this hook is the only link to its owner. The lambda
    // refers to a local variable and must not be called after the test body ends.
    CombatHooks::SummonOwner = [&](Mainbehavier& m) -> Mainbehavier* { return &m == bird ? hero : nullptr; };
    ledger.Record(bird, foe, 25, &team);
    EXPECT_DOUBLE_EQ(ledger.GetDamage(hero->gameObject()), 25);
}

TEST_F(BattleLedgerTest, FinalizeClosesTheBooksAndGivesDps) {
    ledger.Record(hero, foe, 180, &team);
    ledger.FinalizeBattle(90, 2);
    // The first call wins. 180 damage over 90 seconds gives 2 per second; had this second call
    // counted, the rate would be 18 and the difficulty 0. The 500 recorded afterwards is ignored
    // too.
    ledger.FinalizeBattle(10, 0);
    ledger.Record(hero, foe, 500, &team);
    EXPECT_TRUE(ledger.IsFinalized());
    EXPECT_EQ(ledger.Difficulty(), 2);
    auto results = ledger.Results();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_DOUBLE_EQ(results[0].Damage, 180);
    EXPECT_DOUBLE_EQ(results[0].Dps, 2);
    EXPECT_DOUBLE_EQ(ledger.GetDps(hero->gameObject()), 2);

    BattleDamageStatistics fresh;
    EXPECT_EQ(fresh.Difficulty(), 0);
    // Out-of-range input is clamped: -5 seconds becomes 0 and difficulty 7 becomes 3.
    fresh.FinalizeBattle(-5, 7);
    EXPECT_EQ(fresh.ElapsedSeconds(), 0);
    EXPECT_EQ(fresh.Difficulty(), 3);
}

// The Id comes before the asset's name, and an Id of blanks counts as missing. One Id is shown in
// a shorter form, null gives a fixed placeholder, and an object without hero info falls back to
// its own name, trimmed and without the clone suffix.
TEST_F(BattleLedgerTest, CharacterNames) {
    auto info = std::make_shared<HeroInfo>();
    info->name = "InfoAsset";
    hero->Info = info;
    EXPECT_EQ(BattleDamageStatistics::CharacterName(hero->gameObject()), "InfoAsset");
    info->Id = "  ";
    EXPECT_EQ(BattleDamageStatistics::CharacterName(hero->gameObject()), "InfoAsset");
    info->Id = "duz";
    EXPECT_EQ(BattleDamageStatistics::CharacterName(hero->gameObject()), "duz");
    info->Id = "原装知更鸟";
    EXPECT_EQ(BattleDamageStatistics::CharacterName(hero->gameObject()), "知更鸟");
    EXPECT_EQ(BattleDamageStatistics::CharacterName(nullptr), "未知角色");
    EXPECT_EQ(BattleDamageStatistics::CharacterName(sky::SceneObject::Create(" Slime(Clone) ")), "Slime");
}
