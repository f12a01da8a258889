// The projectile base: owner exclusion, the hit-once set, boss legs, the
// budget, the area hit and the contact hit.
#include "engine/render/sprite_renderer.h"
#include "game/team/controlable.h"
#include "projectile_fixture.h"

// Drives the projectile base by hand against creatures that only count their hits. A test places
// foes and a shot, hands the shot its attack through setattribute, steps physics so that the
// overlaps exist, then calls attack and reads hits and hitnum. The contact test leaves attack out
// and lets the physics steps do the hitting, while the area hit and the tag test need no step. Leg
// tests first install the leg hooks, without which a TestLeg is not recognised as a leg.
class BulletTest : public ProjectileFixture {};

struct OwnerCase {
    const char* name;
    // The number is also the count of arguments passed to setattribute, so each row picks one
    // overload.
    int form;  // 4 or 6: the shooter joins the hit-once set; 3: it does not
    int expectedHits;
};

TEST_F(BulletTest, OwnHeroExcludedOnlyByTheNamedForms) {
    for (OwnerCase c : {OwnerCase{"four", 4, 0}, OwnerCase{"six", 6, 0}, OwnerCase{"three", 3, 1}}) {
        SCOPED_TRACE(c.name);
        // The hero carries the very tag the shot is aimed at, so the tag check lets it through and
        // a count of 0 can only come from the owner exclusion.
        CountingFoe* hero = Foe(std::string("Hero-") + c.name, {0, 0}, "Player");
        BulletCode* shot = Projectile({0, 0});
        if (c.form == 4) shot->setattribute(10, "Player", "shot", hero->gameObject());
        if (c.form == 6)
            shot->setattribute(10, "Player", "shot", hero->gameObject(), 5, Mainbehavier::hitmode::z重击);
        if (c.form == 3) shot->setattribute(10, "Player", hero->gameObject());
        Physics(1);
        shot->attack();
        EXPECT_EQ(hero->hits, c.expectedHits);
        // The rows share one scene and one spot. A hero left over from the previous row would be a
        // second "Player" target for the next shot.
        sky::Destroy(hero->gameObject());
        sky::Destroy(shot->gameObject());
        Physics(1);
    }
}

TEST_F(BulletTest, TwoCollidersOfOneFoeGiveOneHitAndTheBudgetFalls) {
    CountingFoe* foe = Foe("Foe", {0, 0});
    // The arm is a child with its own tagged collider but no creature component, so both colliders
    // lead back to the same foe.
    sky::SceneObject* arm = sky::SceneObject::Create("Arm", foe->transform());
    arm->SetTag("enemy");
    arm->AddComponent<sky::BoxCollider2D>()->SetSize({1, 1});
    BulletCode* shot = Projectile({0, 0}, 2);
    shot->setattribute(10, "enemy", "shot", nullptr);
    Physics(1);
    EXPECT_TRUE(shot->attack());
    EXPECT_EQ(foe->hits, 1);
    // The budget starts at 10 and is charged per foe, not per collider: 10 - 1 = 9 with two
    // colliders in reach.
    EXPECT_EQ(shot->hitnum, 9);
    EXPECT_FALSE(shot->attack());  // already in the hit-once set
    EXPECT_EQ(foe->hits, 1);
}

TEST_F(BulletTest, NearestFoesFirstWithinTheBudget) {
    // The far foe is created first, so that hitting in creation order would strike the wrong one.
    CountingFoe* far = Foe("Far", {1.5f, 0});
    CountingFoe* near = Foe("Near", {0.5f, 0});
    BulletCode* shot = Projectile({0, 0}, 2);
    shot->setattribute(10, "enemy", "shot", nullptr);
    // Both foes lie inside the radius of 2, but one hit is left, so the order of trying decides
    // who is struck.
    shot->hitnum = 1;
    Physics(1);
    shot->attack();
    EXPECT_EQ(near->hits, 1);
    EXPECT_EQ(far->hits, 0);
    EXPECT_EQ(shot->hitnum, 0);
}

TEST_F(BulletTest, LegAndItsBossGiveOneHitPassedOnToTheBoss) {
    UseLegHooks();
    CountingFoe* boss = Foe("Boss", {0.5f, 0});
    // Leg and boss are both in reach and equally far from the shot, so the single hit must not
    // depend on which of them is nearer.
    TestLeg* leg = Foe<TestLeg>("Leg", {-0.5f, 0});
    // The DamageOwner hook returns this reference. TestLeg's own gethit only counts, so the boss's
    // hit has to be passed on by the projectile side.
    leg->boss = boss;
    BulletCode* shot = Projectile({0, 0}, 2);
    shot->setattribute(10, "enemy", "shot", nullptr);
    Physics(1);
    EXPECT_TRUE(shot->attack());
    EXPECT_EQ(leg->hits, 1);
    EXPECT_EQ(boss->hits, 1);  // through the leg, not as a second target
    EXPECT_EQ(shot->hitnum, 9);
}

TEST_F(BulletTest, LegThatCannotTakeProjectilesIsSkipped) {
    UseLegHooks();
    // At x = 30 the boss is far outside the shot's radius of 1, so a hit on it could only arrive
    // through the leg.
    CountingFoe* boss = Foe("Boss", {30, 0});
    TestLeg* leg = Foe<TestLeg>("Leg", {0, 0});
    leg->boss = boss;
    leg->receives = false;
    BulletCode* shot = Projectile({0, 0});
    shot->setattribute(10, "enemy", "shot", nullptr);
    Physics(1);
    EXPECT_FALSE(shot->attack());
    EXPECT_EQ(leg->hits + boss->hits, 0);
}

TEST_F(BulletTest, VisualOnlyNeverHits) {
    CountingFoe* foe = Foe("Foe", {0, 0});
    BulletCode* shot = Projectile({0, 0});
    shot->setattribute(10, "enemy", "shot", nullptr);
    // Switches contact hits on, so the three steps below try that route as well as the two direct
    // calls.
    shot->attacking = true;
    shot->MakeVisualOnly();
    Physics(3);
    EXPECT_FALSE(shot->attack());
    EXPECT_FALSE(shot->AOEattack());
    EXPECT_EQ(foe->hits, 0);
    EXPECT_EQ(shot->data.selfdamage, 0);
    EXPECT_TRUE(shot->data.IsReactionDamage);
}

TEST_F(BulletTest, ContactHitOnTriggerStayOncePerFoeWithoutBudget) {
    CountingFoe* foe = Foe("Foe", {0.5f, 0});
    BulletCode* shot = Projectile({0, 0});
    shot->setattribute(10, "enemy", "shot", nullptr);
    // Contact hits need this flag; attack is never called here. Five steps of overlap still give
    // one hit.
    shot->attacking = true;
    Physics(5);
    EXPECT_EQ(foe->hits, 1);
    // A contact hit leaves the budget at its starting 10, where attack would have charged it.
    EXPECT_EQ(shot->hitnum, 10);
    EXPECT_EQ(shot->direction.x, 1);
    EXPECT_EQ(shot->touching, 1);
}

TEST_F(BulletTest, AreaHitTakesTheEnemyLayerWithin30RegardlessOfTag) {
    // Neither foe has the tag the shot names, and both are on the enemy layer. Distance alone
    // separates them: 20 is within 30 and 40 is not.
    CountingFoe* inside = Foe("Inside", {20, 0}, "Untagged");
    CountingFoe* outside = Foe("Outside", {40, 0});
    BulletCode* shot = Projectile({0, 0});
    shot->setattribute(10, "Player", "shot", nullptr);
    EXPECT_TRUE(shot->AOEattack());
    EXPECT_EQ(inside->hits, 1);
    EXPECT_EQ(outside->hits, 0);
}

TEST_F(BulletTest, ApplicationTagNamesClassAndObjectWithoutClone) {
    BulletCode* shot = Projectile({0, 0});
    // Name, rule and gauge are set before setattribute because that call builds the data from
    // them. "Fireball(Clone)" gives the tag ending "Fireball", rule 0 comes out as 1 and gauge -1
    // as 0.
    shot->gameObject()->SetName("Fireball(Clone)");
    shot->applicationHitRule = 0;
    shot->elementalGauge = -1;
    CountingFoe* hero = Foe("Hero", {5, 0}, "Player");
    shot->setattribute(10, "enemy", hero->gameObject());
    EXPECT_EQ(shot->data.ApplicationTag, "Projectile:BulletCode:Fireball");
    EXPECT_EQ(shot->data.ApplicationHitRule, 1);
    EXPECT_EQ(shot->data.ElementGaugeUnits, 0);
    EXPECT_EQ(shot->data.Source.Get(), hero);
}

TEST_F(BulletTest, GatherPullsTaggedFoesInsideThePullAreaUnlessVisualOnly) {
    // Straight above the shot, so the pull has no horizontal part: a strength of 3 along (0, -1)
    // gives velocity.y = -3 and leaves Force at 0.
    CountingFoe* foe = Foe("Foe", {0, 1.5f});
    CountingFoe* hero = Foe("Hero", {0, -1.5f}, "Player");
    BulletCode* shot = Projectile({0, 0}, 2);
    shot->bigcircle = shot->smallcircle;
    shot->setattribute(10, "enemy", "shot", nullptr);
    Physics(2);
    // The pull works on touching foes, so without a registered overlap the checks below would say
    // nothing.
    ASSERT_FALSE(shot->TouchinhEnemy.empty());
    shot->gather(99, 3);
    EXPECT_NEAR(foe->velocity.y, -3, 1e-4f) << "straight down toward the shot";
    EXPECT_NEAR(foe->Force, 0, 1e-4f) << "no sideways part";
    EXPECT_EQ(hero->velocity.y, 0);
    shot->MakeVisualOnly();
    shot->gather(99, 3);
    EXPECT_NEAR(foe->velocity.y, -3, 1e-4f);
}

TEST_F(BulletTest, ChangeElementTintsAndTakesTheElementsSpriteFromTheGameManager) {
    using E = Mainbehavier::Element;
    BulletCode* shot = Projectile({0, 0});
    auto* sprite = shot->gameObject()->AddComponent<sky::SpriteRenderer>();
    auto texture = sky::Texture::Create(1, 1);
    // Seven separate sprites over one texture: comparing pointers then tells which slot was taken.
    for (int i = 0; i < 7; ++i) manager->elementsprite.push_back(sky::Sprite::Create(texture, {0, 0, 1, 1}, {0, 0}));
    struct Case {
        E element;
        int index;
    };
    for (Case c : {Case{E::火, 3}, Case{E::燃烧, 3}, Case{E::冰, 0}, Case{E::雷, 5}, Case{E::水, 2}, Case{E::风, 6},
                   Case{E::岩, 1}, Case{E::草, 4}}) {
        shot->changeelement(c.element);
        EXPECT_EQ(sprite->sprite(), manager->elementsprite[static_cast<size_t>(c.index)])
            << static_cast<int>(c.element);
        EXPECT_EQ(sprite->color, Mainbehavier::getcolorcode(c.element));
    }
    // This element has no slot. The expected sprite 4 is the one left by the last row of the loop,
    // so the order of the rows matters.
    shot->changeelement(E::超载);
    EXPECT_EQ(sprite->sprite(), manager->elementsprite[4]) << "other elements keep the sprite";
    const sky::SpritePtr before = sprite->sprite();
    // Only slots 0 and 1 remain, while 雷 needs slot 5. The lookup has to refuse and log instead of
    // reading past the end.
    manager->elementsprite.resize(2);
    shot->changeelement(E::雷);
    EXPECT_EQ(sprite->sprite(), before) << "a short table keeps the sprite";
    EXPECT_TRUE(log.Contains("no element sprite 5"));
}

TEST_F(BulletTest, AHerosShotTellsItsBodyOfEveryCreatureItHits) {
    sky::SceneObject* heroObject = sky::SceneObject::Create("Hero");
    heroObject->SetTag("Player");
    auto* hero = heroObject->AddComponent<Controlable>();
    int hits = 0;
    std::vector<Mainbehavier*> struck;
    hero->OnHit += [&](const Attackdata&) { ++hits; };
    hero->OnProjectileHit += [&](BulletCode*, Mainbehavier* target) { struck.push_back(target); };
    CountingFoe* a = Foe("A", {0, 0});
    CountingFoe* b = Foe("B", {0.5f, 0});
    BulletCode* shot = Projectile({0, 0});
    shot->setattribute(10, "enemy", "shot", heroObject);
    Physics(1);
    EXPECT_TRUE(shot->attack());
    EXPECT_EQ(hits, 2);
    // The order is checked too: nearest first, a at distance 0 and then b at 0.5.
    EXPECT_EQ(struck, (std::vector<Mainbehavier*>{a, b}));

    // A shot with no hero behind it tells nobody.
    BulletCode* stray = Projectile({0, 0});
    // The stray has its own hit-once set, so it can strike the same two foes again; the hero's
    // count still stays at 2.
    stray->setattribute(10, "enemy", "stray", nullptr);
    Physics(1);
    EXPECT_TRUE(stray->attack());
    EXPECT_EQ(hits, 2);
}
