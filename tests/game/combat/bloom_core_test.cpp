// Dendro cores: the hop to the ground, the cap on idle cores, burgeon,
// hyperbloom seekers and the pause rules.
#include <gtest/gtest.h>

#include "element_runtime_fixture.h"
#include "engine/physics/collider_2d.h"
#include "game/combat/projectiles/bullet_code.h"
#include "game/combat/element/element_bloom_core.h"
#include "game/combat/element/reaction_effect_hooks.h"

namespace {

// The list of cores is static and shared by all tests in the process, so it is reset on both sides
// of each one. Cores left over would count toward the cap of the next test.
class BloomCoreTest : public ElementFixture {
protected:
    void SetUp() override {
        ElementFixture::SetUp();
        ElementBloomCore::ResetRegistry();
    }
    void TearDown() override {
        ElementBloomCore::ResetRegistry();
        ElementFixture::TearDown();
    }
    // A floor whose top is at y = -0.5, on the manager's ground layer (layer 0).
    void Floor() {
        sky::SceneObject* f = sky::SceneObject::Create("Floor");
        f->transform()->SetPosition({0, -1, 0});
        f->AddComponent<sky::BoxCollider2D>()->SetSize({40, 1});
    }
    // Tagged "Player", so cores aimed at "enemy" treat it as their own side. The large health
    // leaves room to measure small losses.
    Mainbehavier* Hero(float x) {
        auto* h = Spawn<TestHero>("Hero", 10000, Mainbehavier::Team::Player, "Player");
        h->transform()->SetPosition({x, 0, 0});
        h->gameObject()->AddComponent<sky::CircleCollider2D>()->SetRadius(0.4f);
        return h;
    }
    // The raw pointer does not tell when its core is gone. Tests in which a core may burst keep it
    // in a sky::Ref, which turns false at that moment.
    ElementBloomCore* Core(sky::Vec3 at, Mainbehavier* source = nullptr, float damage = 100) {
        return ElementBloomCore::Spawn(at, source, "enemy", damage);
    }
    // Counts exact matches of the effect name, so "绽放" does not also count "烈绽放" or "超绽放".
    int Played(const std::string& r) const { return static_cast<int>(std::count(effects.begin(), effects.end(), r)); }
};

TEST_F(BloomCoreTest, HopsFromAboveTheBloomAndLandsOnTheGroundAfterItsHop) {
    Floor();
    ElementBloomCore* c = Core({2, 0, 0});
    EXPECT_EQ(c->gameObject()->name(), "草原核");
    EXPECT_FLOAT_EQ(c->birthPosition.y, 0.15f);
    // The floor's top at -0.5 plus a quarter unit gives -0.25. The birth height is the bloom point
    // plus 0.15.
    EXPECT_NEAR(c->groundPosition.y, -0.25f, 1e-4f);
    // Ten frames of 0.0325 make 0.325 s, so the whole hop takes 0.65 s. The twelve frames after it
    // bring the total to 0.715 s, past the landing.
    engine.StepFrames(10, 0.0325f);  // half the hop: highest point
    EXPECT_GT(c->transform()->position().y, 0.15f + 0.5f);
    engine.StepFrames(12, 0.0325f);
    EXPECT_NEAR(c->transform()->position().y, -0.25f, 1e-4f);
    EXPECT_NEAR(c->transform()->position().x, 2.0f, 1e-4f);
}

TEST_F(BloomCoreTest, WithoutGroundTheCoreLandsAQuarterAboveTheBloom) {
    ElementBloomCore* c = Core({0, 3, 0});
    // The quarter is added to the bloom point at 3, not to the birth height of 3.15.
    EXPECT_NEAR(c->groundPosition.y, 3.25f, 1e-4f);
}

TEST_F(BloomCoreTest, SixthIdleCoreDetonatesTheOldestAtOnce) {
    std::vector<sky::Ref<ElementBloomCore>> cores;
    // Ten units apart, so the burst of the first core does not reach the others.
    for (int i = 0; i < 6; ++i) cores.push_back(Core({i * 10.0f, 0, 0}));
    // Checked before a frame runs: the cap acts inside the sixth Spawn and does not wait for an
    // update.
    EXPECT_FALSE(cores[0]);
    for (int i = 1; i < 6; ++i) EXPECT_TRUE(cores[i]) << i;
    EXPECT_EQ(ElementBloomCore::IdleCount(), 5);
    EXPECT_EQ(Played("绽放"), 1);
    // The list of active cores is read only after a frame, while the idle count above is already
    // right at once.
    engine.Tick(0.01f);
    EXPECT_EQ(ElementBloomCore::active.size(), 5u);
}

TEST_F(BloomCoreTest, IdleCoreBurstsAtSixSecondsHurtingEnemiesAndFivePercentOfItsOwnSide) {
    Mainbehavier* hero = Hero(-1);
    Mainbehavier* foe = Creature("Foe", 1);
    Mainbehavier* far = Creature("Far", 5);
    sky::Ref<ElementBloomCore> c = Core({0, 0, 0}, hero, 1000);
    c->groundPosition = c->birthPosition;  // stay level with the creatures
    // 299 frames of 0.02 s are 5.98 s, just short of the limit; the next two reach 6.02 s.
    engine.StepFrames(299, 0.02f);
    EXPECT_TRUE(c);
    engine.StepFrames(2, 0.02f);
    EXPECT_FALSE(c);
    EXPECT_EQ(Played("绽放"), 1);
    float foeLoss = foe->MaxHealth - foe->health;
    EXPECT_GT(foeLoss, 0);
    // Compared with the foe's real loss, so the test holds whatever the damage formula makes of
    // 1000. If the foe lost 1000, the hero should lose 50, give or take about 0.5.
    EXPECT_NEAR(hero->MaxHealth - hero->health, 0.05f * foeLoss, 0.05f * foeLoss * 0.01f + 1e-3f);
    EXPECT_FLOAT_EQ(far->health, far->MaxHealth);
}

// A null in played means that no burst may happen yet.
struct ElementCase {
    Mainbehavier::Element element;
    bool triggered, detonated;
    const char* played;
};

TEST_F(BloomCoreTest, OnlyPyroAndElectroNearACoreSetItOff) {
    const ElementCase cases[] = {
        {E::火, true, true, "烈绽放"}, {E::点燃, true, true, "烈绽放"}, {E::雷, true, false, nullptr},
        {E::水, false, false, nullptr}, {E::冰, false, false, nullptr},   {E::风, false, false, nullptr},
    };
    Mainbehavier* hero = Hero(-30);
    for (const auto& k : cases) {
        effects.clear();
        ElementBloomCore* c = Core({0, 0, 0});
        // The trigger point is 1.5 units away at the core's own height, inside the reach of two.
        // The hero at -30 only serves as source and stays clear of the bursts.
        ElementBloomCore::ReactNearby({1.5f, 0.15f, 0}, hero, k.element);
        EXPECT_EQ(c->triggered, k.triggered) << static_cast<int>(k.element);
        // Pyro bursts the core on the spot. Electro only triggers it, because the core lives on as
        // a seeker.
        EXPECT_EQ(c->detonated, k.detonated) << static_cast<int>(k.element);
        EXPECT_EQ(Played(k.played ? k.played : "烈绽放"), k.played ? 1 : 0);
        // Clears the place for the next case with a tiny burst. The pointer is not used again
        // after the Tick.
        c->Detonate("绽放", 0.01f, false);
        engine.Tick(0.001f);
    }
}

TEST_F(BloomCoreTest, ElementsBeyondTwoUnitsOrWithoutSourceLeaveTheCoreIdle) {
    Mainbehavier* hero = Hero(-30);
    ElementBloomCore* c = Core({0, 0, 0});
    ElementBloomCore::ReactNearby({2.5f, 0.15f, 0}, hero, E::火);
    // Distance is zero here, so only the missing source can keep the core idle.
    ElementBloomCore::ReactNearby({0, 0.15f, 0}, nullptr, E::火);
    EXPECT_TRUE(c->IsIdle());
}

TEST_F(BloomCoreTest, BurgeonReachesFourUnits) {
    Mainbehavier* hero = Hero(-30);
    Mainbehavier* inside = Creature("Inside", 3.5f);
    Mainbehavier* outside = Creature("Outside", 4.6f);
    ElementBloomCore* c = Core({0, 0, 0});
    // Puts the core on the creatures' line, so that the distances of 3.5 and 4.6 count along x
    // alone.
    c->transform()->SetPosition({0, 0, 0});
    ElementBloomCore::ReactNearby({0, 0, 0}, hero, E::火);
    EXPECT_LT(inside->health, inside->MaxHealth);
    EXPECT_FLOAT_EQ(outside->health, outside->MaxHealth);
}

TEST_F(BloomCoreTest, SeekerFliesToTheNearestEnemyAndBurstsWithoutHurtingItsSide) {
    // The hero stands at 0.5, right in the seeker's path, and must come out unhurt.
    Mainbehavier* hero = Hero(0.5f);
    Mainbehavier* foe = Creature("Foe", 11);
    Creature("Farther", 20);
    sky::Ref<ElementBloomCore> c = Core({0, 0, 0});
    c->transform()->SetPosition({0, 0, 0});
    ElementBloomCore::ReactNearby({0, 0, 0}, hero, E::雷);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->gameObject()->name(), "超绽放追踪弹");
    EXPECT_EQ(c->homingTarget.Get(), foe);
    engine.StepFrames(10, 0.02f);  // 4.4 units at 22 per second
    ASSERT_TRUE(c);
    EXPECT_NEAR(c->transform()->position().x, 4.4f, 1e-3f);
    // Thirty frames in total would carry the seeker 13.2 units, enough to reach the foe at 11.
    engine.StepFrames(20, 0.02f);
    EXPECT_FALSE(c);
    EXPECT_EQ(Played("超绽放"), 1);
    EXPECT_LT(foe->health, foe->MaxHealth);
    EXPECT_FLOAT_EQ(hero->health, hero->MaxHealth);
}

TEST_F(BloomCoreTest, SeekerWithoutEnemyInRangeBurstsWhereItIsAfterThreeSeconds) {
    Mainbehavier* hero = Hero(-30);
    Creature("TooFar", 30);
    sky::Ref<ElementBloomCore> c = Core({0, 0, 0});
    c->transform()->SetPosition({0, 0, 0});
    ElementBloomCore::ReactNearby({0, 0, 0}, hero, E::雷);
    // An enemy 30 units off is out of range. The seeker keeps its place until its own limit: 149
    // frames are 2.98 s, two more make 3.02 s.
    EXPECT_EQ(c->homingTarget.Get(), nullptr);
    engine.StepFrames(149, 0.02f);
    ASSERT_TRUE(c);
    EXPECT_NEAR(c->transform()->position().x, 0, 1e-4f);
    engine.StepFrames(2, 0.02f);
    EXPECT_FALSE(c);
    EXPECT_EQ(Played("超绽放"), 1);
}

TEST_F(BloomCoreTest, NothingMovesOrAgesBehindThePanelLock) {
    sky::Ref<ElementBloomCore> c = Core({0, 0, 0});
    GameplayPanelInputLock::Acquire();
    // Eight seconds, longer than the six an idle core lasts, so a core that aged behind the lock
    // would be gone.
    engine.StepFrames(400, 0.02f);
    ASSERT_TRUE(c);
    EXPECT_FLOAT_EQ(c->time, 0);
    // Still at birth height: the hop has not started either.
    EXPECT_FLOAT_EQ(c->transform()->position().y, 0.15f);
    GameplayPanelInputLock::Release();
}

// The first row meets all three conditions; each of the others breaks exactly one and must leave
// the core alone.
struct OverlapCase {
    bool attach;
    float units;
    bool touching;
    bool triggered;
};

TEST_F(BloomCoreTest, AreaHitsSetOffTouchedCoresOnlyWhenTheyAttachTheirElement) {
    const OverlapCase cases[] = {
        {true, 1, true, true}, {false, 1, true, false}, {true, 0, true, false}, {true, 1, false, false}};
    Mainbehavier* hero = Hero(-30);
    for (const auto& k : cases) {
        ElementBloomCore* c = Core({0, 0, 0});
        c->transform()->SetPosition({0, 0, 0});
        sky::SceneObject* a = sky::SceneObject::Create("Area");
        // With radius 0.5 the near area covers 0 to 1 and touches the core, while the far one
        // begins at 4.5.
        a->transform()->SetPosition({k.touching ? 0.5f : 5.0f, 0, 0});
        auto* area = a->AddComponent<sky::CircleCollider2D>();
        area->SetRadius(0.5f);
        area->SetIsTrigger(true);
        Physics(1);  // touching is what the last physics step saw
        Attackdata hit = ElementHit(E::雷, hero);
        hit.selfElementattach = k.attach;
        hit.ElementGaugeUnits = k.units;
        ElementBloomCore::ReactOverlapping(area, &hit);
        EXPECT_EQ(c->triggered, k.triggered) << k.attach << k.units << k.touching;
        c->Detonate("绽放", 0.01f, false);
        sky::Destroy(a);
        engine.Tick(0.001f);
    }
    // Null arguments must simply return.
    ElementBloomCore::ReactOverlapping(nullptr, nullptr);
}

TEST_F(BloomCoreTest, PyroProjectileInsideACoreMakesItBurgeon) {
    Mainbehavier* hero = Hero(-30);
    sky::Ref<ElementBloomCore> c = Core({0, 0, 0});
    // With the ground at birth height the core comes back down to the level of the shot, which
    // stays where it was put.
    c->groundPosition = c->birthPosition;
    sky::SceneObject* b = sky::SceneObject::Create("Shot");
    b->transform()->SetPosition({0, 0.15f, 0});
    b->AddComponent<sky::CircleCollider2D>()->SetRadius(0.2f);
    auto* bullet = b->AddComponent<BulletCode>();
    bullet->data = ElementHit(E::火, hero);
    // Like area hits, a shot is meant to set off a core by attaching its element, so the flag is
    // set here explicitly.
    bullet->data.selfElementattach = true;
    Physics(3);
    EXPECT_FALSE(c);
    EXPECT_EQ(Played("烈绽放"), 1);
}

TEST_F(BloomCoreTest, HooksReachTheCoresOnceRegistered) {
    RegisterReactionEffectHooks();
    ElementHooks::SpawnBloomCore({0, 0, 0}, nullptr, "enemy", 10);
    ASSERT_EQ(ElementBloomCore::active.size(), 1u);
    Mainbehavier* hero = Hero(-30);
    // Electro is chosen because it leaves the core in the list; after a Pyro burst there would be
    // nothing left to inspect.
    ElementHooks::BloomReactNearby({0, 0.15f, 0}, hero, E::雷);
    EXPECT_TRUE(ElementBloomCore::active[0]->triggered);
}

}  // namespace
