// State around the pipeline: the health bar, the AI gate, game modes, the frame-freeze ramp, the body.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "combat_fixture.h"
#include "engine/anim/animator.h"
#include "engine/core/scene.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/ui/health_bar.h"

// Checks the state a combatant keeps around being hit: its health bar, whether its AI may run,
// game-mode pauses, the time-scale ramp, knockback on a rigid body, and what a copy owns. The
// tests build a Mainbehavier through the fixture or by hand; in the hand-built ones the fields are
// set before the first engine.Tick(0), so that the startup step sees them. A test then changes one
// field or lands a hit, and reads the result either at once or after a physics step. The manager,
// the panel lock and the time scale are shared by all combatants, so a change to them reaches
// beyond the creature under test.
class StateTest : public CombatFixture {
protected:
    // The Has check makes repeated calls harmless: NoBarForCreaturesWithoutOne asks for the
    // template once per loop pass, and the second request must find the registered one.
    sky::SceneObject* BarTemplate() {
        if (!sky::Templates::Has("TestBar"))
            sky::Templates::Register("TestBar", [](sky::SceneObject& root) { root.AddComponent<HealthBar>(); });
        return sky::Templates::Get("TestBar");
    }
};

TEST_F(StateTest, HealthBarShowsHealthShieldAndStagger) {
    sky::SceneObject* o = sky::SceneObject::Create("Hero");
    o->SetTag("Player");
    auto* m = o->AddComponent<Mainbehavier>();
    m->MaxHealth = 200;
    m->toughnessmax = 10;
    m->hb1 = BarTemplate();
    engine.Tick(0);
    m->ShowHealthBar();
    HealthBar* bar = m->healthbar.Get();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->maxHealth(), 200);
    EXPECT_EQ(bar->sortingLayer, "UI");
    EXPECT_EQ(bar->fillColor, (sky::Color{99 / 255.0f, 180 / 255.0f, 66 / 255.0f, 1}));
    m->addShield(40, Mainbehavier::Element::冰, 5);
    EXPECT_EQ(bar->maxShield(), 40);
    EXPECT_EQ(bar->shieldFillColor, Mainbehavier::getcolorcode(Mainbehavier::Element::冰));
    // The shield takes its 40 first and the other 60 goes to health, so the bar shows 200 - 60 =
    // 140. Both values are read without a tick, so gethit itself has to push them to the bar.
    m->gethit(Hit(100));
    EXPECT_EQ(bar->shield(), 0);
    EXPECT_FALSE(bar->shieldVisible());
    EXPECT_EQ(bar->shownHealth(), 140);
    // Unlike health and shield, the stagger values are read only after a physics step has run.
    Physics(1);
    EXPECT_EQ(bar->maxStiffness(), 10);
    EXPECT_EQ(bar->stiffness(), 2);
}

TEST_F(StateTest, NoBarForCreaturesWithoutOne) {
    for (auto type : {Mainbehavier::CreatureType::NoUI, Mainbehavier::CreatureType::NoHealthbar}) {
        Mainbehavier* m = Spawn("M", 100);
        m->CType = type;
        // The template is supplied on purpose, so that a missing bar can only come from the
        // creature type. The shield must still be stored although there is nothing to draw it on.
        m->hb1 = BarTemplate();
        m->addShield(10, Mainbehavier::Element::无, 1);
        EXPECT_FALSE(m->healthbar.IsSet());
        EXPECT_EQ(m->AllShield.size(), 1u);
    }
}

// Each row breaks a single condition on a creature that could act a moment earlier, so a failure
// names the one gate that did not close.
TEST_F(StateTest, CanRunAIGates) {
    struct Case {
        const char* name;
        // A plain function pointer would not do here: the menu pause row captures this to reach
        // the manager.
        std::function<void(Mainbehavier&)> change;
    };
    const Case cases[] = {
        {"ai off", [](Mainbehavier& m) { m.ai = false; }},
        {"staggered", [](Mainbehavier& m) { m.isstunked = true; }},
        {"reaction frozen", [](Mainbehavier& m) { m.reactionFreezeApplied = true; }},
        {"frozen", [](Mainbehavier& m) { m.isfrozen = true; }},
        {"mode paused", [](Mainbehavier& m) { m.isPause = true; }},
        {"never acts", [](Mainbehavier& m) { m.DisControlable = true; }},
        {"dead", [](Mainbehavier& m) { m.health = 0; }},
        {"menu pause", [this](Mainbehavier&) { manager->gameStatus = true; }},
        {"panel lock", [](Mainbehavier&) { GameplayPanelInputLock::Acquire(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mainbehavier* m = Spawn("M", 100);
        // Guards the row itself: if an earlier row left a pause or lock behind, this fails before
        // the change is blamed.
        EXPECT_TRUE(m->CanRunAI());
        c.change(*m);
        EXPECT_FALSE(m->CanRunAI());
        // The pause flag and the panel lock outlive the creature, so both are undone after each
        // row; otherwise the next creature would start out blocked.
        manager->gameStatus = false;
        GameplayPanelInputLock::ForceResetForPlayMode();
        sky::Destroy(m->gameObject());
    }
}

TEST_F(StateTest, GameModeOtherThanNormalStopsCombatantsAndTheirAnimators) {
    Mainbehavier* foe = Spawn("Foe", 100);
    TestHero* hero = Spawn<TestHero>("Hero", 100, Mainbehavier::Team::Player, "Player");
    auto* foeAnim = foe->gameObject()->AddComponent<sky::Animator>();
    auto* heroAnim = hero->gameObject()->AddComponent<sky::Animator>();
    foe->anim = foeAnim;
    hero->anim = heroAnim;
    manager->gameMode = gamemanager::GameMode::DialogueMoment;
    // The mode is picked up in the physics step, so the flags and animators are checked only after
    // one has run, here and again after the return to Normal.
    Physics(1);
    EXPECT_TRUE(foe->IsModePaused());
    // One expectation covers three flags: it fails if any of them is still true.
    EXPECT_FALSE(foe->ai || foe->walkable || hero->attackable);
    EXPECT_FALSE(foeAnim->enabled());
    // The player's animator keeps running in this mode, while the foe's is switched off.
    EXPECT_TRUE(heroAnim->enabled());
    manager->gameMode = gamemanager::GameMode::Normal;
    Physics(1);
    EXPECT_FALSE(foe->IsModePaused());
    EXPECT_TRUE(foe->ai && foe->walkable);
    EXPECT_TRUE(foeAnim->enabled());
}

TEST_F(StateTest, FrameFreezeRampsTheGameplayTimeScaleBackToOne) {
    Mainbehavier* m = Spawn("M", 100);
    // Both fields start equal, which is the beginning of the ramp; after one step the scale has
    // come a fifth of the way back to one.
    m->FTT = m->FTTT = 0.1f;
    Physics(1);
    EXPECT_NEAR(sky::Time::TimeScale(), 0.2f, 1e-4f);
    manager->gameStatus = true;  // a pause wins over the ramp
    m->FTT = 0.05f;
    m->PhysicsStep();  // called directly: at a scale of 0.2 no whole step has come due yet
    EXPECT_EQ(sky::Time::TimeScale(), 0);
}

TEST_F(StateTest, KnockbackGoesToTheRigidBodyDividedByRestriction) {
    sky::SceneObject* o = sky::SceneObject::Create("Body");
    o->AddComponent<sky::RigidBody2D>();
    auto* m = o->AddComponent<Mainbehavier>();
    m->MaxHealth = 100;
    m->restriction = 1;
    engine.Tick(0);
    sky::RigidBody2D* body = m->rb.Get();
    ASSERT_NE(body, nullptr);
    EXPECT_FLOAT_EQ(body->gravityScale(), 7);
    EXPECT_FLOAT_EQ(body->linearDamping(), 1);
    body->SetVelocity({1, -3});
    Attackdata hit = Hit(10);
    hit.setdata(10, 8, 6, -1, true, Mainbehavier::hitmode::q轻击, Mainbehavier::Element::无);
    m->gethit(hit);
    // The push of 8 is divided by restriction + 1 = 2 and takes the sign of the direction -1,
    // giving -4.
    EXPECT_FLOAT_EQ(m->Force, -4);
    EXPECT_FLOAT_EQ(body->velocity().x, 1 - 4);
    // Horizontally the push is added to the old speed, 1 - 4 = -3. Vertically it replaces the fall
    // of -3: 6 / (2 / 1.5) = 4.5.
    EXPECT_FLOAT_EQ(body->velocity().y, 6 / (2 / 1.5f));
    // With this flag the same hit leaves the vertical speed as it was, so the body goes on falling
    // at -3.
    hit.PreserveVerticalMomentum = true;
    body->SetVelocity({0, -3});
    m->gethit(hit);
    EXPECT_FLOAT_EQ(body->velocity().y, -3);
    m->ignoreHitImpulse = true;
    body->SetVelocity({0, 0});
    m->gethit(hit);
    EXPECT_FLOAT_EQ(body->velocity().x, 0);
}

TEST_F(StateTest, CopyCarriesItsFieldsWithOwnBuffsAndShields) {
    Mainbehavier* m = Spawn("Original", 300);
    m->baseATK = 77;
    m->ImmuneElement = {Mainbehavier::Element::水};
    m->elementDamageBonuses->Geo = 30;
    m->Buffs().Apply(nullptr, "X", CreatureBuffStat::AttackFlat, 3, -1);
    m->addShield(50, Mainbehavier::Element::无, 10);
    auto* copy = sky::Instantiate(*m, sky::Vec3{1, 0, 0});
    ASSERT_NE(copy, nullptr);
    // A reference to the combatant's own object must be redirected in the copy, or the copy would
    // act on the original.
    EXPECT_EQ(copy->self.Get(), copy->gameObject());
    EXPECT_EQ(copy->baseATK, 77);
    EXPECT_EQ(copy->ImmuneElement, m->ImmuneElement);
    EXPECT_EQ(copy->elementDamageBonuses->Geo, 30);
    EXPECT_FLOAT_EQ(copy->ATK(), 80);
    // The copy loses its buff and takes a hit before the original is read again. The original must
    // still have 77 + 3 = 80 attack and a shield of 50, while the copy's shield drops to 50 - 20 =
    // 30.
    copy->Buffs().Clear();
    copy->gethit(Hit(20));
    EXPECT_FLOAT_EQ(m->ATK(), 80);
    EXPECT_FLOAT_EQ(m->AllShield[0]->shieldAmount, 50);
    EXPECT_FLOAT_EQ(copy->AllShield[0]->shieldAmount, 30);
    EXPECT_NE(&copy->Elements(), &m->Elements());
}

TEST_F(StateTest, CopyHasItsOwnCrystalShieldAndReplacingItLeavesTheOriginalAlone) {
    Mainbehavier* m = Spawn("Original", 300);
    // The plain shield goes in first so that the crystal one sits at index 1; the copy has to find
    // the matching entry, not just take the first.
    m->addShield(20, Mainbehavier::Element::无, 10);
    m->AddCrystallizeShield(50, Mainbehavier::Element::岩, 15);
    auto* copy = sky::Instantiate(*m, sky::Vec3{1, 0, 0});
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->AllShield.size(), 2u);
    EXPECT_EQ(copy->crystallizeShield, copy->AllShield[1]) << "the copy's own shield, not the original's";
    copy->AddCrystallizeShield(30, Mainbehavier::Element::岩, 15);
    ASSERT_EQ(copy->AllShield.size(), 2u) << "the old crystal shield is replaced, not kept beside the new one";
    EXPECT_FLOAT_EQ(copy->AllShield[1]->shieldAmount, 30);
    ASSERT_EQ(m->AllShield.size(), 2u);
    EXPECT_FLOAT_EQ(m->crystallizeShield->shieldAmount, 50);

    // A crystal shield that already ran out is not revived in a copy.
    m->AllShield.pop_back();
    // The list now holds only the plain shield, and the test leaves the original's
    // crystallizeShield field alone, so the copy has to go by the list.
    auto* late = sky::Instantiate(*m, sky::Vec3{2, 0, 0});
    EXPECT_EQ(late->crystallizeShield, nullptr);
    EXPECT_EQ(late->AllShield.size(), 1u);
}

// No bound is set on restriction: at -1 the divisor is zero, below it the push
// would turn round. Either way the body must keep a finite velocity.
TEST_F(StateTest, KnockbackStaysFiniteForEveryRestriction) {
    struct Row {
        float restriction;
        float force; // expected horizontal push of one hit
    };
    // A force of 0 marks a row where only finiteness is checked. The others follow 8 /
    // (restriction + 1): 8 / 1 = 8 and 8 / 4 = 2, both to the left.
    for (Row row : {Row{-1, 0}, Row{-3, 0}, Row{0, -8}, Row{3, -2}}) {
        sky::SceneObject* o = sky::SceneObject::Create("Body");
        o->AddComponent<sky::RigidBody2D>();
        auto* m = o->AddComponent<Mainbehavier>();
        m->MaxHealth = 1000;
        m->restriction = row.restriction;
        engine.Tick(0);
        Attackdata hit = Hit(10);
        hit.setdata(10, 8, 6, -1, true, Mainbehavier::hitmode::q轻击, Mainbehavier::Element::无);
        m->gethit(hit);
        m->getgather(0, 5);
        sky::Vec2 v = m->rb->velocity();
        EXPECT_TRUE(std::isfinite(m->Force) && std::isfinite(v.x) && std::isfinite(v.y)) << row.restriction;
        if (row.force != 0) {
            // getgather adds its own pull of 5 under the same divisor: -8 + 5 = -3 for restriction
            // 0, and -2 + 1.25 = -0.75 for restriction 3.
            EXPECT_FLOAT_EQ(m->Force, row.force + 5 / (row.restriction + 1)) << row.restriction;
        }
        sky::Destroy(o);
    }
}
