// The floor-hugging sound wave: what it strikes and how often, how it keeps
// its height over the ground, which tag and ground it takes from its source,
// the charge wave another hero borrows, and the pause and panel lock.
#include <gtest/gtest.h>

#include <set>

#include "engine/physics/physics_2d.h"
#include "game/combat/projectiles/attackarea.h"
#include "robin_projectile_fixture.h"

namespace {

class SoundWaveTest : public RobinProjectileFixture {
protected:
    // A wave launched from the hero's feet at x, facing right unless told.
    RobinSoundWave* Fire(float x, float facing = 1) {
        // The hero moves along with the wave because the launch takes it as the source. The 1.5
        // scales its ATK into damage.
        hero->transform()->SetPosition({x, 1, 0});
        RobinSoundWave* w = Wave({x, 0.5f});
        w->Launch(hero, 1.5f, facing);
        return w;
    }
    sky::SceneObject* Polygon(std::vector<sky::Vec2> points) {
        sky::SceneObject* o = sky::SceneObject::Create("Slope");
        o->SetLayer(kGroundLayer);
        o->AddComponent<sky::PolygonCollider2D>()->SetPoints(std::move(points));
        return o;
    }
};

TEST_F(SoundWaveTest, FoeInsideAtLaunchIsStruckAtOnceAndEveryFoeOnlyOnce) {
    auto* inside = Standing("Inside", 0.3f);
    auto* ahead = Standing("Ahead", 4);
    RobinSoundWave* w = Fire(0);
    EXPECT_EQ(inside->hits, 1);  // on the launch frame, before any step
    EXPECT_EQ(ahead->hits, 0);
    // 60 steps of 0.02 s carry the wave about 14 units, far past both foes, and it is still alive
    // at the end.
    Physics(60);
    EXPECT_EQ(inside->hits, 1);
    EXPECT_EQ(ahead->hits, 1);
    EXPECT_FLOAT_EQ(ahead->last.selfdamage, 150);  // ATK 100 x 1.5
    EXPECT_EQ(ahead->last.selfelement, Mainbehavier::Element::风);
    EXPECT_TRUE(w);
}

TEST_F(SoundWaveTest, SnapKeepsTheClearanceOverTheFirstUpwardSurface) {
    Ground({10, 0.5f}, {2, 1});                    // a step up to y 1 over x 9..11
    Polygon({{20, 0}, {24, 0}, {20, 1}});          // a gentle slope, normal y 0.97
    Polygon({{30, 0}, {31, 0}, {30, 4}});          // a steep face, normal y 0.24
    Standing("OnTheFloor", 40)->gameObject()->SetLayer(kGroundLayer);  // a creature's box is no floor
    RobinSoundWave* w = Wave({0, 0.5f});
    w->Launch(hero, 1, 1);
    struct Case {
        sky::Vec2 probe;
        float y;
    };
    // The result is the surface height plus a clearance of 0.03. Surfaces too steep are passed
    // over and the search goes on below them: a normal of 0.97 counts as ground, 0.24 does not. On
    // the slope, 1 - 0.125 + 0.03 = 0.905.
    const Case cases[] = {
        {{0, 0.5f}, 0.03f},           // flat floor
        {{10, 0.2f}, 1.03f},          // onto the step from below its top
        {{10, 3}, 1.03f},             // 2 above: still found
        {{20.5f, 0.5f}, 0.905f},      // on the slope: 1 - 0.5 / 4
        {{30.5f, 0.5f}, 0.03f},       // the steep face is passed over
        {{40, 2.5f}, 0.03f},          // through the creature to the floor
        {{90, 3}, 3},                 // nothing below: the height is kept
        {{0, 9}, 9},                  // the floor is more than 8 below the probe
    };
    for (const Case& c : cases) {
        const sky::Vec2 p = w->SnapToGround(c.probe);
        EXPECT_FLOAT_EQ(p.x, c.probe.x);
        EXPECT_NEAR(p.y, c.y, 1e-4f) << c.probe.x << ", " << c.probe.y;
    }
}

TEST_F(SoundWaveTest, RidesUpAStepAndDownAgain) {
    Ground({4, 0.5f}, {2, 1});
    RobinSoundWave* w = Fire(0);
    float highest = -1;
    for (int i = 0; i < 40; ++i) {
        Physics(1);
        // The step spans x 3 to 5 and the wave is on it for a few frames only, so the greatest
        // height is gathered step by step.
        highest = std::max(highest, w->body->position().y);
    }
    EXPECT_NEAR(highest, 1.03f, 1e-4f);
    EXPECT_NEAR(w->body->position().y, 0.03f, 1e-4f);  // 9.6 units on, past the step
}

TEST_F(SoundWaveTest, OwnerInvincibleAndDeadAreNeverStruck) {
    // All targets carry the hero's own tag, so the tag does not spare the hero. The fair target at
    // 4, behind the other two, shows that the wave got past them.
    hero->Enemy = "Player";  // the hero's own tag: only the owner rule keeps it safe
    auto* invincible = Standing("Invincible", 2, "Player");
    invincible->isInvincible = true;
    auto* dead = Standing("Dead", 3, "Player");
    auto* fair = Standing("Fair", 4, "Player");
    Physics(1);  // their first frame fills their health
    dead->health = 0;
    Fire(0);
    Physics(30);
    EXPECT_EQ(invincible->hits, 0);
    EXPECT_EQ(dead->hits, 0);
    EXPECT_EQ(fair->hits, 1);
}

TEST_F(SoundWaveTest, FoeTagComesFromTheSourceOrItsSide) {
    struct Case {
        const char* foeTag;
        const char* sourceTag;
        const char* expected;
    };
    // A tag set on the source wins. With an empty one the wave picks the side opposite the
    // source's tag: Player strikes enemy, and enemy strikes Player.
    for (const Case& c : {Case{"boss", "Player", "boss"}, Case{"", "Player", "enemy"}, Case{"", "enemy", "Player"}}) {
        hero->Enemy = c.foeTag;
        hero->gameObject()->SetTag(c.sourceTag);
        RobinSoundWave* w = Fire(0);
        EXPECT_EQ(w->enemytag, c.expected) << c.foeTag << " / " << c.sourceTag;
    }
}

TEST_F(SoundWaveTest, GroundMaskReadsGroundAndBuildingTogether) {
    sky::Layers::SetName(12, "building");
    struct Case {
        uint32_t ground, building, expected;
    };
    // The building mask uses bit 13 while the layer named building is 12. That way a mask read
    // from the field cannot be mistaken for one looked up by name, which happens when both fields
    // are 0.
    const uint32_t g = 1u << kGroundLayer, b = 1u << 13;
    for (const Case& c : {Case{g, 0, g}, Case{0, b, b}, Case{g, b, g | b}, Case{0, 0, g | (1u << 12)}}) {
        hero->ground = c.ground;
        hero->building = c.building;
        EXPECT_EQ(Fire(0)->bulletGround, c.expected) << c.ground << " " << c.building;
    }
}

TEST_F(SoundWaveTest, ChargeWavesAndTheSwingShareOneHitOnceSet) {
    attackarea* swing = MakeMeleeVolume(hero->gameObject(), 0.5f);
    auto* swung = Standing("Swung", 0.8f);
    auto* left = Standing("Left", -3);
    auto* right = Standing("Right", 3);
    hero->transform()->SetPosition({0, 1, 0});
    hero->strengthy = 4;
    Physics(1);
    swing->setdata(10, 1);
    // The swing strikes first and enters its victim in Enemyname, the set that is then handed to
    // both waves.
    swing->HitTarget(*swung, {});
    ASSERT_EQ(swung->hits, 1);
    ASSERT_EQ(swing->Enemyname.size(), 1u);
    auto damage = [](Mainbehavier& m) { return m.gameObject()->name() == "Left" ? 7.0f : 9.0f; };
    // The waves work on the swing's own set and not on a copy: their victims show up in it, 1 + 2
    // = 3. The damage is asked for per victim, which is how Left gets 7 and Right 9.
    for (float facing : {-1.0f, 1.0f}) Wave({0, 0.5f})->LaunchChargeWave(hero, facing, swing->Enemyname, damage);
    Physics(30);
    EXPECT_EQ(swung->hits, 1);  // both waves cross it, the swing had it already
    EXPECT_EQ(left->hits, 1);
    EXPECT_EQ(right->hits, 1);
    EXPECT_EQ(swing->Enemyname.size(), 3u);
    EXPECT_FLOAT_EQ(left->last.selfdamage, 7);
    EXPECT_FLOAT_EQ(right->last.selfdamage, 9);
    const Attackdata& a = right->last;
    EXPECT_EQ(a.selfelement, Mainbehavier::Element::火);
    EXPECT_FLOAT_EQ(a.ElementGaugeUnits, 1.5f);
    EXPECT_FLOAT_EQ(a.selfstrength, 10);
    // The upward push is taken from the hero's strengthy, set to 4 above.
    EXPECT_FLOAT_EQ(a.selfstrengthy, 4);
    EXPECT_FLOAT_EQ(left->last.selfdirection, -1);
}

TEST_F(SoundWaveTest, ChargeWaveEndsSoonAndDealsNothingWithoutACallback) {
    auto* foe = Standing("Foe", 2);
    std::set<sky::Ref<Mainbehavier>> shared;
    RobinSoundWave* w = Wave({0, 0.5f});
    hero->transform()->SetPosition({0, 1, 0});
    // A charge wave without a damage callback still strikes and counts its hit, with a damage of
    // 0.
    w->LaunchChargeWave(hero, 1, shared, nullptr);
    EXPECT_NEAR(w->transform()->position().y, 0.83f, 1e-4f);  // 0.03 + 0.8 over the floor
    sky::Ref<RobinSoundWave> ref = w;
    Physics(10);
    ASSERT_EQ(foe->hits, 1);
    EXPECT_FLOAT_EQ(foe->last.selfdamage, 0);
    // 10 + 14 steps make 0.48 s, by which time the charge wave is gone; an ordinary wave outlives
    // 1.2 s.
    Physics(14);  // 0.48 s
    EXPECT_FALSE(ref);
}

TEST_F(SoundWaveTest, HurtInvulnerableHeroIsSkippedOnlyByTheChargeWave) {
    for (bool charge : {false, true}) {
        auto* guarded = Standing<CountingHeroFoe>(charge ? "GuardedC" : "GuardedN", 2);
        // Far beyond the test's clock, so the protection cannot run out between the two passes.
        guarded->hurtInvulnerabilityUntil = 1e9f;
        ASSERT_TRUE(guarded->HasHurtInvulnerability());
        hero->transform()->SetPosition({0, 1, 0});
        std::set<sky::Ref<Mainbehavier>> shared;
        RobinSoundWave* w = Wave({0, 0.5f});
        if (charge) w->LaunchChargeWave(hero, 1, shared, [](Mainbehavier&) { return 5.0f; });
        else w->Launch(hero, 1, 1);
        Physics(10);
        EXPECT_EQ(guarded->hits, charge ? 0 : 1) << (charge ? "charge" : "normal");
        // The wave and the target are removed, with a step to carry it out, before shared leaves
        // its scope and the next pass puts a target in the same place.
        sky::Destroy(w->gameObject());
        sky::Destroy(guarded->gameObject());
        Physics(1);
    }
}

TEST_F(SoundWaveTest, ChargeWaveHidesItsSpriteAndNotesAndRecoloursTheRest) {
    RobinSoundWave* w = Wave({0, 0.5f});
    sky::ParticleSystem* spectrum = w->spectrumParticles.Get();
    spectrum->colorOverLifetime.color.mode = sky::MinMaxGradient::Mode::Gradient;
    // Keys of our own, from opaque to a quarter, make it visible whether the recolouring keeps
    // them.
    spectrum->colorOverLifetime.color.gradient.SetAlphaKeys({{1, 0}, {0.25f, 1}});
    std::set<sky::Ref<Mainbehavier>> shared;
    w->LaunchChargeWave(hero, 1, shared, nullptr);
    EXPECT_FALSE(w->visual->gameObject()->activeSelf());
    EXPECT_FALSE(w->noteParticles->gameObject()->activeSelf());
    // The hidden notes are left out of the list, so the spectrum is the one system still driven.
    ASSERT_EQ(w->effectParticles.size(), 1u);
    EXPECT_EQ(w->effectParticles[0].Get(), spectrum);
    EXPECT_TRUE(spectrum->isPlaying());
    const sky::ColorGradient& g = spectrum->colorOverLifetime.color.gradient;
    // The colour keys are replaced by three new ones while the alpha keys stay, so the particles
    // fade as before in the new colours.
    ASSERT_EQ(g.colorKeys().size(), 3u);
    EXPECT_FLOAT_EQ(g.colorKeys()[1].time, 0.3f);
    EXPECT_FLOAT_EQ(g.colorKeys()[1].color.b, 0.83f);
    ASSERT_EQ(g.alphaKeys().size(), 2u);
    EXPECT_FLOAT_EQ(g.alphaKeys()[1].alpha, 0.25f);
    EXPECT_EQ(spectrum->main.startColor.colorMax, sky::Color::White());
}

TEST_F(SoundWaveTest, PauseAndLockHoldTheWaveAndItsParticles) {
    for (Hold hold : {Hold::MenuPause, Hold::PanelLock}) {
        auto* foe = Standing("Foe", 3);
        RobinSoundWave* w = Fire(0);
        Physics(2);
        const sky::Vec2 before = w->body->position();
        const float age = w->age;
        SetHold(hold);
        Physics(1);
        // Time runs at full scale again during the hold. The wave therefore has to stand still
        // because it asks for the pause or the lock, not because time has stopped.
        sky::Time::SetTimeScale(1);
        // At about 12 units a second these steps would take a free wave 4.8 units on, through the
        // foe at 3.
        Physics(20);
        EXPECT_EQ(w->body->position(), before);
        EXPECT_FLOAT_EQ(w->age, age);
        EXPECT_EQ(foe->hits, 0);
        EXPECT_TRUE(w->spectrumParticles->isPaused());
        EXPECT_TRUE(w->noteParticles->isPaused());
        SetHold(Hold::None);
        // The same number of steps after the release does reach the foe, so the wave goes on from
        // where it stood.
        Physics(20);
        EXPECT_FALSE(w->spectrumParticles->isPaused());
        EXPECT_TRUE(w->spectrumParticles->isPlaying());
        EXPECT_EQ(foe->hits, 1);
        sky::Destroy(w->gameObject());
        sky::Destroy(foe->gameObject());
        Physics(1);
    }
}

}  // namespace
