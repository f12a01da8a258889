// The enemy body's melee swings through its hit volumes, held attacks, the boss
// bar asked to track a boss, and the stage's advance multiplier.
#include <gtest/gtest.h>

#include "engine/ui/graphic.h"
#include "game/combat/enemy.h"
#include "game/combat/projectiles/attackarea.h"
#include "game/ui/health_bar.h"
#include "game/ui/ui_manager_common.h"
#include "projectile_fixture.h"

namespace {

class EnemyMeleeTest : public ProjectileFixture {
protected:
    // A body tagged "enemy" facing right, with a hit volume at `reach` in front.
    Enemy* Body(float reach = 1, Enemy::EnemyType type = Enemy::EnemyType::Normal) {
        sky::SceneObject* o = sky::SceneObject::Create("Body");
        o->SetTag("enemy");
        Enemy* e = o->AddComponent<Enemy>();
        e->MaxHealth = 1000;
        e->enemyType = type;
        e->baseATK = 80;
        e->strength = 7;
        e->strengthy = 3;
        e->currentElement = Mainbehavier::Element::雷;
        // One real volume, one empty slot and one child without an attackarea. Each swing in these
        // tests has to get past the last two without failing.
        e->attackarea = {Volume(*o, reach), nullptr, sky::SceneObject::Create("Plain", o->transform())};
        engine.Tick(0);
        e->ATKpercent = 150;  // a swing's percentage, set by its clip after set-up
        return e;
    }
    sky::SceneObject* Volume(sky::SceneObject& owner, float x) {
        sky::SceneObject* v = sky::SceneObject::Create("Hand", owner.transform());
        v->transform()->SetLocalPosition({x, 0, 0});
        auto* circle = v->AddComponent<sky::CircleCollider2D>();
        circle->SetRadius(0.8f);
        // A trigger reports overlaps without pushing the bodies apart, so foes stay where the test
        // puts them.
        circle->SetIsTrigger(true);
        auto* area = v->AddComponent<attackarea>();
        // Both names share one collider, so the reach is 0.8 whichever of the two is used.
        area->smallcircle = area->bigcircle = circle;
        return v;
    }
    static attackarea* AreaOf(Enemy* e) { return e->attackarea[0]->GetComponent<attackarea>(); }
    // Gives the physics a few steps to notice who stands inside the volumes. It has to come before
    // the first swing, which strikes the foes already found there.
    void Settle() { Physics(3); }
};

TEST_F(EnemyMeleeTest, SwingArmsEveryVolumeWithTheBodysAttackAndApplyTheElement) {
    Enemy* e = Body();
    CountingFoe* hero = Foe("Hero", {1, 0}, "Player");
    // At 1.2 the ally is well inside the circle of 0.8 around 1, so only its tag protects it.
    CountingFoe* ally = Foe("Ally", {1.2f, 0}, "enemy");
    Settle();
    EXPECT_EQ(AreaOf(e)->enemytag, "Player") << "the volume learns the body's foes at the first frame";
    int attacks = 0;
    e->OnAttack += [&](Mainbehavier*) { ++attacks; };
    e->StartAttacking();
    // The event is raised once per swing, not once per entry of attackarea.
    EXPECT_EQ(attacks, 1);
    ASSERT_EQ(hero->hits, 1);
    EXPECT_EQ(ally->hits, 0);
    // 80 x 150 / 100 = 120: base attack times the percentage of the swing.
    EXPECT_FLOAT_EQ(hero->last.selfdamage, 80 * 150 / 100.0f);
    EXPECT_FLOAT_EQ(hero->last.selfstrength, 7);
    EXPECT_FLOAT_EQ(hero->last.selfstrengthy, 3);
    EXPECT_EQ(hero->last.selfelement, Mainbehavier::Element::雷);
    EXPECT_TRUE(hero->last.selfElementattach) << "melee volumes apply the element, unlike the circle attacks";
    EXPECT_EQ(hero->last.Source.Get(), e);
    // No physics step lies between the swings, so the second hit comes from the overlap already
    // known and not from a new contact.
    e->StartAttacking();
    EXPECT_EQ(hero->hits, 2) << "each swing strikes afresh";
}

TEST_F(EnemyMeleeTest, NoSwingWhileStaggeredFrozenOrDead) {
    Enemy* e = Body();
    CountingFoe* hero = Foe("Hero", {1, 0}, "Player");
    Settle();
    // Each state is set and cleared by itself, so a single missing check would let a hit through
    // and break the final count.
    e->isstunked = true;
    e->StartAttacking();
    e->isstunked = false;
    e->reactionFreezeApplied = true;
    e->StartAttacking();
    e->reactionFreezeApplied = false;
    e->health = 0;
    e->StartAttacking();
    EXPECT_EQ(hero->hits, 0);
}

TEST_F(EnemyMeleeTest, HeldAttackKeepsHittingOnContactUntilItStops) {
    Enemy* e = Body();
    CountingFoe* hero = Foe("Hero", {1, 0}, "Player");
    Settle();
    e->StartAttacking();
    ASSERT_EQ(hero->hits, 1);
    // Arms the volumes for contact. The damage stays at 120, but the strength is a constant of its
    // own instead of the body's 7.
    e->KeeepAttacking();
    attackarea* area = AreaOf(e);
    EXPECT_TRUE(area->attacking);
    EXPECT_FLOAT_EQ(area->damage, 120);
    EXPECT_FLOAT_EQ(area->strength, Enemy::kHeldAttackStrength);
    Settle();
    EXPECT_EQ(hero->hits, 2) << "the cleared set lets the held attack hit once more, and only once";
    // Calling it again forgets who was hit, which allows exactly one more hit: 2 becomes 3.
    e->KeeepAttacking();
    Settle();
    EXPECT_EQ(hero->hits, 3);
    e->StopAttacking();
    EXPECT_FALSE(area->attacking);
    // Armed and stopped before any physics step runs, so no contact falls within the armed time
    // and the count stays at 3.
    e->KeeepAttacking();
    e->StopAttacking();
    Settle();
    EXPECT_EQ(hero->hits, 3) << "a stopped attack hits nothing on contact";
}

TEST_F(EnemyMeleeTest, CopiedBodyArmsItsOwnVolumes) {
    Enemy* original = Body();
    sky::SceneObject* copy = sky::Instantiate(*original->gameObject(), sky::Vec3{20, 0, 0});
    engine.Tick(0);
    auto* e = copy->GetComponent<Enemy>();
    ASSERT_EQ(e->attackarea.size(), 3u);
    // The reference must follow the copy. If it still pointed at the original's hand, the copy
    // would strike 20 units away from itself.
    EXPECT_EQ(e->attackarea[0]->transform()->parent(), copy->transform());
    // The empty slot is kept, so the indices match those of the original.
    EXPECT_EQ(e->attackarea[1].Get(), nullptr);
}

class EnemyBossBarTest : public EnemyMeleeTest {
protected:
    UIManagerCommon* hud = nullptr;
    void SetUp() override {
        EnemyMeleeTest::SetUp();
        sky::SceneObject* bar = sky::SceneObject::Create("BossBar");
        // The bar is tagged and in the scene before any frame runs, ready for the HUD to pick up
        // by that tag.
        bar->SetTag(UIManagerCommon::kBossBarTag);
        bar->AddComponent<HealthBar>()->slider2 =
            sky::SceneObject::Create("Fill", bar->transform())->AddComponent<sky::Image>();
        hud = sky::SceneObject::Create("HUD")->AddComponent<UIManagerCommon>();
    }
};

TEST_F(EnemyBossBarTest, BossIsTrackedWhenHitAndWhileItChases) {
    Enemy* boss = Body(1, Enemy::EnemyType::Boss);
    Foe("Hero", {5, 0}, "Player");
    Physics(2);
    EXPECT_FALSE(hud->trackedBoss) << "a calm boss is not put on the bar";
    // Being hit puts the boss on the bar at once, with no step in between.
    boss->gethit(Hit(10));
    EXPECT_EQ(hud->trackedBoss.Get(), boss);
    EXPECT_TRUE(hud->_BossHealthBar->gameObject()->activeSelf());

    // The bar lets go once the boss calms down; chasing again takes it back.
    boss->anger = 0;
    Physics(1);
    EXPECT_FALSE(hud->trackedBoss);
    boss->anger = 5;
    Physics(1);
    EXPECT_EQ(hud->trackedBoss.Get(), boss);
}

TEST_F(EnemyBossBarTest, OrdinaryEnemyNeverTakesTheBar) {
    Enemy* e = Body();
    Foe("Hero", {5, 0}, "Player");
    // The same steps that put a boss on the bar: a hit, then a chase with a hero in view.
    e->gethit(Hit(10));
    Physics(2);
    EXPECT_FALSE(hud->trackedBoss);
}

struct AdvanceCase {
    float multiplier, speed, direction, force;
};

TEST_F(EnemyMeleeTest, AdvanceMultiplierSpeedsOnlyTheForwardMove) {
    Enemy* e = Body();
    // Force is speed x direction x 10, times the multiplier when the speed is positive: 3 x 1 x 10
    // x 2 = 60, but -3 gives a plain -30. Forward means the sign of the speed, not the side faced,
    // so 2 with direction -1 is still scaled: 2 x -1 x 10 x 0.5 = -10.
    for (AdvanceCase c : {AdvanceCase{2, 3, 1, 60}, AdvanceCase{2, -3, 1, -30}, AdvanceCase{0.5f, 2, -1, -10},
                          AdvanceCase{2, 0, 1, 0}}) {
        e->AdvanceMultiplier = c.multiplier;
        e->direction = c.direction;
        e->moveforword(c.speed);
        EXPECT_FLOAT_EQ(e->Force, c.force) << c.multiplier << " x " << c.speed;
    }
    e->Force = 0;
    EXPECT_TRUE(e->CallByName("moveforword", sky::CallArg::Float(1)));
    // The loop leaves multiplier 2 and direction 1, so a speed of 1 gives 20; without the
    // multiplier it would be 10.
    EXPECT_FLOAT_EQ(e->Force, 20) << "clip events reach the override too";
}

}  // namespace
