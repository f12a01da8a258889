// What the filled links do once the game's own set-up has run: the marked foe,
// the camera's midpoint, the bullet-time effects, named ground effects, owned
// effects and the dash trail.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/content.h"
#include "content/prefabs/presentation_services.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider_2d.h"
#include "game/combat/combat_hooks.h"
#include "game/combat/mainbehavier.h"
#include "game/combat/projectiles/projectile_effects.h"
#include "game/render/attack_sense.h"
#include "game/render/character_dash_fx.h"
#include "game/render/fx.h"
#include "game/team/gamemanager.h"
#include "game/team/robin_switch_dodge.h"
#include "game/team/team_combat_context.h"
#include "tests/game/wiring/real_setup.h"

namespace {

// Checks links between game parts by driving real set-up and reading the scene afterwards. The
// fixture tests launch an empty scene, add only the bodies and services they need, step frames,
// then count effect objects by name or ask for a target. The last test instead starts the Arena
// scene through RealSetup and works on the hero and foe found there. Objects take part through
// frame stepping, so each test builds its scene first, steps, and only then checks.
int CountNamed(const std::string& name) {
    int n = 0;
    for (FX* fx : sky::FindObjectsOfType<FX>())
        if (fx->gameObject()->name() == name) ++n;
    return n;
}

// The real registration and launch hooks, in an empty scene of the test's own.
class RealServices : public ::testing::Test {
protected:
    sky::Engine engine;
    void SetUp() override {
        content::RegisterAll();
        // SetUp runs before each test, so an earlier test in the same process may already have
        // registered this name.
        if (!sky::Scenes::IsRegistered("WiringBare")) sky::Scenes::Register("WiringBare", [](sky::Scene&) {});
        engine.Launch("WiringBare");
    }
    // The tag of one body has to match the foes string of another for them to be opponents: the
    // hero looks for "enemy", which is the tag the foes carry.
    Mainbehavier* Body(const std::string& name, const std::string& tag, const std::string& foes, float x) {
        sky::SceneObject* o = sky::SceneObject::Create(name);
        o->SetTag(tag);
        o->transform()->SetPosition({x, 0, 0});
        o->AddComponent<sky::CircleCollider2D>()->SetRadius(0.5f);
        auto* m = o->AddComponent<Mainbehavier>();
        m->Enemy = foes;
        m->CType = Mainbehavier::CreatureType::NoUI;
        m->MaxHealth = m->health = 100;
        return m;
    }
};

TEST_F(RealServices, TheFoeAHeroMarkedWinsTargetResolutionWhileInRange) {
    Mainbehavier* hero = Body("Hero", "Player", "enemy", 0);
    Mainbehavier* nearest = Body("Near", "enemy", "Player", 3);
    Mainbehavier* marked = Body("Marked", "enemy", "Player", 8);
    engine.StepFrames(2);
    // Both foes, at 3 and 8, lie within range 10, so with no mark set the nearer one wins.
    EXPECT_EQ(TeamCombatContext::ResolveTarget(hero, 10), nearest);
    hero->CurrentTarget = marked->gameObject();
    EXPECT_EQ(TeamCombatContext::ResolveTarget(hero, 10), marked);
    // The mark is still set here. At 8 with a radius of 0.5 its near edge is at 7.5, beyond range
    // 5, so resolution falls back to the foe at 3.
    EXPECT_EQ(TeamCombatContext::ResolveTarget(hero, 5), nearest) << "a mark out of range loses";
}

TEST_F(RealServices, NamedGroundEffectsLastThreeSecondsAndOwnedEffectsOutliveTheirFirstFrames) {
    sky::SceneObject* services = sky::SceneObject::Create("Services");
    content::AddPresentationServices(services->transform());
    engine.StepFrames(1);
    ProjectileEffects::Play("落地", {1, 0, 0});
    // No frame runs between the call and this count, so the effect has to exist as soon as Play
    // returns.
    EXPECT_EQ(CountNamed("FxLanding(Clone)"), 1);
    // At 60 frames a second, 186 frames are 3.1 s.
    engine.StepFrames(186); // past 3 s, however long the effect's own behaviour runs
    EXPECT_EQ(CountNamed("FxLanding(Clone)"), 0);

    sky::SceneObject* owner = sky::SceneObject::Create("Bullet");
    // Stops the test here if the hook is empty, before the call through it.
    ASSERT_TRUE(CombatHooks::PlayOwnedFX);
    CombatHooks::PlayOwnedFX(3, {0, 0, 0}, owner);
    engine.StepFrames(3);
    EXPECT_EQ(CountNamed("FxLaunch(Clone)"), 1) << "an effect with its owner stays while the owner lives";
}

TEST_F(RealServices, APerfectSwitchDodgePlaysBothBulletTimeEffects) {
    sky::SceneObject* services = sky::SceneObject::Create("Services");
    content::AddPresentationServices(services->transform());
    sky::SceneObject::Create("HitFeedback")->AddComponent<AttackSense>();
    Mainbehavier* hero = Body("Hero", "Player", "enemy", 0);
    engine.StepFrames(1);
    ASSERT_TRUE(RobinSwitchDodge::PlayBulletTime && RobinSwitchDodge::PlayRecoveringSlowMotion);
    RobinSwitchDodge::PlayBulletTime(*hero);
    EXPECT_EQ(CountNamed("FxShockWave(Clone)"), 1);
    EXPECT_EQ(CountNamed("FxBulletTime(Clone)"), 1);
    // Must follow PlayBulletTime with no frame between, so that the first bullet time is still
    // running and the second request is refused.
    EXPECT_FALSE(RobinSwitchDodge::PlayRecoveringSlowMotion()) << "a bullet time already runs";
}

// In the arena as the executable starts it: the field hero carries the trail and
// a dash sheds particles; a struck foe pulls the camera's follow point.
TEST(RealArena, TheFieldHeroLeavesADashTrailAndTheCameraFollowsTheMidpointToItsTarget) {
    wiring::RealSetup game("Arena", 30);
    ASSERT_TRUE(game.started());
    gamemanager* manager = gamemanager::instance.Get();
    ASSERT_TRUE(manager && manager->player);
    sky::SceneObject* hero = manager->player.Get();
    CharacterDashFx* trail = hero->GetComponent<CharacterDashFx>();
    ASSERT_TRUE(trail) << "every hero body gets a dash trail at initialisation";

    // The key is down for exactly one frame; the six frames after its release, 0.1 s, give the
    // trail time to shed particles.
    sky::Input::InjectKey(sky::KeyCode::LeftShift, true);
    game.Step(1);
    sky::Input::InjectKey(sky::KeyCode::LeftShift, false);
    game.Step(6);
    ASSERT_TRUE(trail->instance) << "the first dash makes the trail";
    int alive = 0;
    // Particles are summed over the whole trail, so one emitting system is enough.
    for (sky::ParticleSystem* ps : trail->instance->GetComponentsInChildren<sky::ParticleSystem>(true))
        alive += ps->particleCount();
    EXPECT_GT(alive, 0);

    sky::SceneObject* foe = sky::FindWithTag("enemy");
    ASSERT_TRUE(foe);
    hero->GetComponent<Mainbehavier>()->CurrentTarget = foe;
    game.Step(2);
    sky::SceneObject* follow = sky::FindObjectByName("TempFollowTarget");
    ASSERT_TRUE(follow);
    const float x = follow->transform()->position().x;
    const float a = hero->transform()->position().x, b = foe->transform()->position().x;
    // The half-unit margin widens the span between the two bodies: with them at 2 and 6, x may lie
    // between 1.5 and 6.5.
    EXPECT_GT(x, std::min(a, b) - 0.5f);
    EXPECT_LT(x, std::max(a, b) + 0.5f);
    // With hero and foe on opposite sides of the origin, a follow point left at zero would pass
    // the range check, so that case is ruled out separately.
    EXPECT_NE(follow->transform()->position(), (sky::Vec3{0, 0, 0}));
}

} // namespace
