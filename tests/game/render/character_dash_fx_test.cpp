/*
 * Checks the particle trail behind a dashing hero: when it is created, how it moves and what ends
 * it. The fixture replaces the dash query with a flag, so a test sets dashing and steps a frame
 * for the component to react. The trail is instantiated from a template on the first dash and kept
 * as a child of the hero. A parameterised test then runs through the conditions that stop it while
 * the dash goes on.
 */
#include "game/render/character_dash_fx.h"

#include "engine/core/scene.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/combat/mainbehavier.h"
#include "presentation_fixture.h"

namespace {

class CharacterDashFxTest : public PresentationFixture {
protected:
    Mainbehavier* body = nullptr;
    CharacterDashFx* dash = nullptr;
    sky::SceneObject* trailTemplate = nullptr;
    bool dashing = false;

    void SetUp() override {
        PresentationFixture::SetUp();
        // SetUp runs again for every test while a registered template may remain, so it is
        // registered just once.
        if (!sky::Templates::Has("TestDashTrail"))
            sky::Templates::Register("TestDashTrail",
                                     [](sky::SceneObject& root) { root.AddComponent<sky::ParticleSystem>(); });
        trailTemplate = sky::Templates::Get("TestDashTrail");
        body = hero->AddComponent<Mainbehavier>();
        // Health has to be above zero, because a dead hero gets no trail.
        body->health = 100;
        dash = hero->AddComponent<CharacterDashFx>();
        dash->effectTemplate = trailTemplate;
        // The lambda reads the field at each call, so changing dashing is enough to start or end a
        // dash.
        PresentationLinks::IsDashing = [this](Mainbehavier&) { return dashing; };
    }
    // Returns null until the first dash has created the instance.
    sky::ParticleSystem* Trail() const {
        sky::SceneObject* t = dash->instance.Get();
        return t ? t->GetComponent<sky::ParticleSystem>() : nullptr;
    }
};

TEST_F(CharacterDashFxTest, TrailIsMadeOnTheFirstDashAndFollowsTheHero) {
    Frame();
    EXPECT_FALSE(dash->instance);
    dashing = true;
    body->WalkForce = 10;
    Frame();
    ASSERT_TRUE(dash->playing);
    ASSERT_NE(Trail(), nullptr);
    EXPECT_EQ(dash->instance->name(), "冲刺特效");
    EXPECT_EQ(dash->instance->transform()->parent(), hero->transform());
    EXPECT_FLOAT_EQ(dash->instance->transform()->localPosition().x, 0.4f);
    EXPECT_TRUE(Trail()->isEmitting());
    // The particles drift against the movement at a fifth of its speed: a velocity of 10 gives -2.
    // The body's real velocity is used if it has one, otherwise its walk force.
    float vx = body->rb ? body->rb->velocity().x : body->WalkForce;
    EXPECT_FLOAT_EQ(Trail()->velocityOverLifetime.x.constantMax, -vx / 5);
    EXPECT_TRUE(Trail()->velocityOverLifetime.enabled);
    EXPECT_EQ(Trail()->main.simulationSpace, sky::SimulationSpace::World);
    dashing = false;
    Frame();
    EXPECT_FALSE(dash->playing);
    // Ending the dash stops the emission but keeps the instance, which is why Trail() can still be
    // read here.
    EXPECT_FALSE(Trail()->isEmitting());
}

// Each of these stops the trail at once while the hero keeps dashing.
struct StopCase {
    // Also becomes part of the generated test's name, so it must consist of characters GoogleTest
    // accepts there.
    const char* name;
    // A plain function pointer, so the lambdas in the list can't capture and get what they need as
    // arguments.
    void (*apply)(CharacterDashFxTest&, gamemanager&, Mainbehavier&);
};

class DashTrailStops : public CharacterDashFxTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(DashTrailStops, StopsAtOnce) {
    dashing = true;
    Frame();
    // The trail must be running first, or the final check would pass without anything having been
    // stopped.
    ASSERT_TRUE(dash->playing);
    GetParam().apply(*this, *manager, *body);
    Frame();
    EXPECT_FALSE(dash->playing) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, DashTrailStops,
    ::testing::Values(
        StopCase{"SwitchedOut", [](CharacterDashFxTest&, gamemanager& m, Mainbehavier&) {
                     // The hero still exists and dashes but is no longer the active player.
                     m.player = sky::SceneObject::Create("Other");
                 }},
        StopCase{"PanelOpen", [](CharacterDashFxTest&, gamemanager&, Mainbehavier&) { GameplayPanelInputLock::Acquire(); }},
        StopCase{"Paused", [](CharacterDashFxTest&, gamemanager& m, Mainbehavier&) { m.gameStatus = true; }},
        StopCase{"Dead", [](CharacterDashFxTest&, gamemanager&, Mainbehavier& b) { b.health = 0; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterDashFxTest, NoTemplateAndNoRunningEntryPlaysNothing) {
    dash->effectTemplate = nullptr;
    dashing = true;
    Frame();
    EXPECT_FALSE(dash->playing);
    EXPECT_FALSE(dash->instance);
}

TEST_F(CharacterDashFxTest, DestroyingTheHeroDestroysTheTrail) {
    dashing = true;
    Frame();
    // Copied out because dash is destroyed together with the hero and can't be asked afterwards.
    sky::Ref<sky::SceneObject> trail = dash->instance;
    ASSERT_TRUE(trail);
    sky::Destroy(hero);
    Frame();
    EXPECT_FALSE(trail);
}

}  // namespace
