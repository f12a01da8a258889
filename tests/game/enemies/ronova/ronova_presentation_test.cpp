// The Ronova boss's phase music on the null audio device, her phase circle,
// and the lance orbs she offers once her phase-two opening is complete:
// where they may stand, who may collect them, and what the lance takes.
#include <cmath>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/text/world_text.h"
#include "game/combat/number_pool.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/enemy.h"
#include "game/enemies/ronova/ronova_lance_pickup.h"
#include "game/enemies/ronova/ronova_phase_circle.h"
#include "tests/game/enemies/ronova/ronova_defeat_fixture.h"

namespace {

// Adds helpers for the music, the lance orbs and the floating numbers. The getters read the boss's
// own references each time, so a destroyed object reads as null and a new orb is found without
// extra bookkeeping.
class RonovaPresentationTest : public RonovaDefeatFixture {
protected:
    // Twenty seconds of mono sound, long enough that neither tune reaches its end during a test.
    sky::AudioClipPtr one = sky::AudioClip::Create("RonovaPhaseOneTest", 44100 * 20, 1, 44100);
    sky::AudioClipPtr two = sky::AudioClip::Create("RonovaPhaseTwoTest", 44100 * 20, 1, 44100);

    sky::AudioSource* Music() const { return sound->bgmSource.Get(); }
    // The boss with play started (the manager's first frame has cleared the flag).
    void MakeMusicBoss() {
        MakeBoss({});
        manager->gamestart = true;
    }
    sky::AudioSource* Fading() const { return brain->fadingPhaseMusic.Get(); }

    // The boss with her phase-two opening done, her lance given and her rotation idle.
    void OpenPhaseTwo(float halfWidth = 20) {
        // Sets the opening to Complete directly instead of playing it, since orbs are offered only
        // from that state. The empty skill list keeps her from casting while an orb is being
        // watched.
        MakeBoss({});
        ArmDefeat();
        brain->arenaHalfWidth = halfWidth;
        brain->phaseOpening = RonovaBoss::PhaseOpening::Complete;
    }
    RonovaLancePickup* Pickup() const { return brain->lancePickup.Get(); }
    // Places orbs until one stands, at most `frames` frames.
    RonovaLancePickup* NextPickup(int frames = 5) {
        // Stops at the first frame with an orb and gives null when the frames run out, so callers
        // assert on the result.
        StepUntil([&] { return Pickup() != nullptr; }, frames);
        return Pickup();
    }
    // A small pool of floating numbers, each a world text.
    void MakeNumbers() {
        // Templates are looked up by name in a shared registry, so the check keeps a second call
        // from registering the name again.
        if (!sky::Templates::Has("RonovaLanceTestNumber"))
            sky::Templates::Register("RonovaLanceTestNumber",
                                     [](sky::SceneObject& root) { root.AddComponent<sky::WorldText>(); });
        sky::SceneObject* o = sky::SceneObject::Create("Numbers");
        // The object stays inactive while its template and capacity are set, so the pool has both
        // before it is activated.
        o->SetActive(false);
        auto* pool = o->AddComponent<NumberPool>();
        pool->ElementPrefrab = sky::Templates::Get("RonovaLanceTestNumber");
        pool->capacity = 4;
        o->SetActive(true);
    }
    // Matches the whole text exactly, and gives null if no number reads that way.
    const sky::WorldText* NumberShowing(const std::string& text) {
        for (sky::WorldText* t : engine.FindObjectsOfType<sky::WorldText>())
            if (t->text == text) return t;
        return nullptr;
    }
    // Puts the hero on the orb's centre and steps so that the overlap can be noticed. It does not
    // check the outcome; the caller does.
    void Collect(RonovaLancePickup& p) {
        PlaceHero(p.transform()->position().x, p.transform()->position().y);
        Steps(2);
    }
};

TEST_F(RonovaPresentationTest, PhaseOneMusicLowersTheSourceOnceAndPhaseTwoCrossFadesInRealTime) {
    MakeMusicBoss();
    brain->phaseOneMusic = one;
    brain->phaseTwoMusic = two;
    Steps(3);
    ASSERT_NE(Music(), nullptr);
    EXPECT_EQ(Music()->clip, one);
    EXPECT_FLOAT_EQ(Music()->volume, 0.5f) << "lowered once by phaseMusicVolume";
    // A position of 3 seconds is far from the start, so a fading source that began the tune again
    // would be caught by the sample comparison.
    Music()->SetTime(3);
    const int samples = Music()->timeSamples();
    brain->SetPhaseTwo(true);
    brain->UpdatePhaseMusic();
    ASSERT_NE(Fading(), nullptr);
    EXPECT_EQ(Fading()->clip, one);
    EXPECT_NEAR(Fading()->timeSamples(), samples, 2) << "the old tune goes on from where it was";
    EXPECT_EQ(Music()->clip, two);
    EXPECT_FLOAT_EQ(Music()->volume, 0);
    sky::Time::SetTimeScale(0.25f);  // the fade counts real time
    // The volume is halfway to 0.5 after 45 steps of real time. If the fade followed the scaled
    // clock, it would have covered only an eighth and stood near 0.06.
    Steps(45);
    EXPECT_NEAR(Music()->volume, 0.25f, 0.02f);
    EXPECT_NEAR(Fading()->volume, 0.25f, 0.02f);
    Steps(50);
    EXPECT_EQ(Fading(), nullptr);
    EXPECT_FLOAT_EQ(Music()->volume, 0.5f) << "the cross-fade's target is the lowered volume";
    brain->StopPhaseMusic();
    EXPECT_FALSE(Music()->isPlaying());
    EXPECT_FLOAT_EQ(Music()->volume, 1) << "restored";
}

TEST_F(RonovaPresentationTest, WithoutPhaseTwoMusicThePhaseOneTunePlaysOnAndReplacedMusicStaysLowered) {
    MakeMusicBoss();
    brain->phaseOneMusic = one;
    Steps(2);
    brain->SetPhaseTwo(true);
    brain->UpdatePhaseMusic();
    EXPECT_EQ(Fading(), nullptr);
    EXPECT_EQ(Music()->clip, one);
    EXPECT_TRUE(Music()->isPlaying());
    // The source now plays a clip that the phase music did not start. From here the boss must
    // neither put her tune back nor stop this one.
    sound->PlayBGM(two, true);  // other code takes the music over
    Steps(2);
    EXPECT_EQ(Music()->clip, two) << "not restarted";
    brain->StopPhaseMusic();
    EXPECT_TRUE(Music()->isPlaying());
    EXPECT_FLOAT_EQ(Music()->volume, 0.5f) << "only the phase music's own source is restored";
}

TEST_F(RonovaPresentationTest, ThePhaseCircleHangsUnderItsBackdropOnceTheOpeningIsComplete) {
    MakeBoss({});
    sky::SceneObject* backdrop = sky::SceneObject::Create("Backdrop");
    backdrop->transform()->SetPosition({2, 6, 0});
    brain->phaseCircleBackdrop = backdrop->transform();
    Steps(2);
    EXPECT_EQ(brain->phaseCircle, nullptr);
    brain->phaseOpening = RonovaBoss::PhaseOpening::Complete;
    Steps(2);
    ASSERT_NE(brain->phaseCircle, nullptr);
    sky::Transform* root = brain->phaseCircle->Root();
    EXPECT_EQ(root->parent(), backdrop->transform());
    // These are local values under the backdrop, so with the backdrop at (2, 6) the circle hangs
    // at (2, 9) and follows it if it moves.
    EXPECT_EQ(root->localPosition(), (sky::Vec3{0, 3, 0}));
    EXPECT_EQ(root->localScale(), (sky::Vec3{4.8f, 3.7f, 1}));
    // Angles are read back between 0 and 360, so 350 is a tilt of -10 degrees.
    EXPECT_NEAR(root->localEulerAngles().z, 350, 1e-3f);
    EXPECT_GT(brain->phaseCircle->age, 0);
    brain->SetEnabled(false);
    Steps(1);
    EXPECT_EQ(CountNamed(RonovaPhaseCircle::kRootName), 0) << "disabling the boss takes the circle";
}

TEST_F(RonovaPresentationTest, NoOrbBeforeTheOpeningIsCompleteNorNearTheActiveHero) {
    MakeBoss({});
    ArmDefeat();
    Steps(30);
    EXPECT_EQ(Pickup(), nullptr);
    // The band is the half width less 1.3. With the hero at 0 and 2 units kept clear of him, only
    // the strips from 2 to 2.7 on either side remain, which makes misses common and the long wait
    // below necessary.
    brain->arenaHalfWidth = 4;  // the band is [-2.7, 2.7]
    brain->phaseOpening = RonovaBoss::PhaseOpening::Complete;
    PlaceHero(0);
    // Places differ from one orb to the next, so a single orb could satisfy the limits by luck;
    // twenty make that unlikely.
    for (int i = 0; i < 20; ++i) {
        RonovaLancePickup* p = NextPickup(120);  // ten misses wait half a second
        ASSERT_NE(p, nullptr);
        const sky::Vec3 at = p->transform()->position();
        EXPECT_GE(std::fabs(at.x), 2) << "never within 2 of the hero";
        EXPECT_LE(std::fabs(at.x), 2.7f + 1e-4f);
        EXPECT_NEAR(at.y, 0.75f, 1e-3f) << "0.75 above the floor";
        sky::Destroy(p->gameObject());
        // The step lets the destruction take effect, so that the next search finds a new orb and
        // not this one.
        Steps(1);
    }
}

TEST_F(RonovaPresentationTest, ASteepSlopeIsRefusedAndTheNextTryComesHalfASecondLater) {
    OpenPhaseTwo(1.6f);  // the band is [-0.3, 0.3]
    sky::SceneObject* wedge = sky::SceneObject::Create("Wedge");
    wedge->SetLayer(sky::Layers::NameToLayer("Ground"));
    wedge->AddComponent<sky::RigidBody2D>()->SetBodyType(sky::BodyType::Static);
    // The face climbs 1.8 over a width of 1.2, about 56 degrees. It reaches 0.6 to both sides and
    // so covers the whole band of 0.3, leaving no flat spot to choose.
    wedge->AddComponent<sky::PolygonCollider2D>()->SetPoints({{-0.6f, 0}, {0.6f, 0}, {0.6f, 1.8f}});
    Steps(2);
    EXPECT_EQ(Pickup(), nullptr);
    EXPECT_NEAR(brain->nextLancePickup, sky::Time::GameTime() + 0.5f, 0.05f);
    // With the slope gone a try would succeed, so the ten empty steps that follow show that the
    // delay alone holds the orb back.
    sky::Destroy(wedge);
    Steps(10);
    EXPECT_EQ(Pickup(), nullptr) << "waits out the half second";
    EXPECT_NE(NextPickup(30), nullptr);
}

// What touches the orb in each case; only ActiveHero may collect it.
enum class LanceToucher { ActiveHero, TriggerOnly, ChildColliderOnly, AnotherCreature };

class RonovaLanceCollectTest : public RonovaPresentationTest, public ::testing::WithParamInterface<LanceToucher> {};

TEST_P(RonovaLanceCollectTest, OnlyTheActiveHerosOwnSolidCollidersCollect) {
    OpenPhaseTwo();
    RonovaLancePickup* p = NextPickup();
    ASSERT_NE(p, nullptr);
    const sky::Vec3 at = p->transform()->position();
    auto* box = hero->gameObject()->GetComponent<sky::BoxCollider2D>();
    switch (GetParam()) {
        // Standing 1.5 away shows that the orb reaches beyond its centre: the hero's box is half a
        // unit to its side, so its edge is 1 away.
        case LanceToucher::ActiveHero: PlaceHero(at.x + 1.5f, at.y); break;  // its box edge is 1 from the centre
        case LanceToucher::TriggerOnly:
            box->SetIsTrigger(true);
            PlaceHero(at.x, at.y);
            break;
        case LanceToucher::ChildColliderOnly: {
            // His own box is switched off first, so that the child's box is the only solid one at
            // the orb.
            box->SetEnabled(false);
            sky::SceneObject* child = sky::SceneObject::Create("Arm", hero->transform());
            child->AddComponent<sky::BoxCollider2D>()->SetSize({1, 1});
            PlaceHero(at.x, at.y);
            break;
        }
        case LanceToucher::AnotherCreature: Creature(at.x, at.y); break;
    }
    Steps(2);
    EXPECT_EQ(p->collected, GetParam() == LanceToucher::ActiveHero);
}

// The values are listed by hand, so a new LanceToucher runs only once it is added here.
INSTANTIATE_TEST_SUITE_P(Touchers, RonovaLanceCollectTest,
                         ::testing::Values(LanceToucher::ActiveHero, LanceToucher::TriggerOnly,
                                           LanceToucher::ChildColliderOnly, LanceToucher::AnotherCreature));

TEST_F(RonovaPresentationTest, TheLanceTracksTheBossAndTakesExactly2500WhateverHerDefences) {
    OpenPhaseTwo();
    body->MaxHealth = body->health = 10000;
    brain->SetPhaseTwo(true);  // she takes half from hits
    // Either defence would show in the result: halving would take 1250, and a shield of 5000 would
    // soak up the whole 2500. Health must still fall from 10000 to 7500.
    body->addShield(5000, Mainbehavier::Element::无, 60);
    float reported = 0;
    // Adds up the reported losses, so a strike that reported twice would give 5000.
    body->HealthDamageTaken.Connect([&](float lost) { reported += lost; });
    RonovaLancePickup* p = NextPickup();
    ASSERT_NE(p, nullptr);
    Collect(*p);
    ASSERT_TRUE(p->collected);
    const float collectedAt = sky::Time::GameTime();
    // She is moved after the collection and before the landing, transform and body together so
    // that physics does not pull her back. A lance aimed at her old place would land short of x 3.
    brain->transform()->SetPosition({5, 1.5f, 0});
    brain->body->SetPosition({5, 1.5f});
    StepUntil([&] { return p->landed; }, 60);
    ASSERT_TRUE(p->landed);
    EXPECT_GT(p->impact.x, 3) << "lands under where she is at the landing, not where she was";
    EXPECT_NEAR(p->impact.x, brain->transform()->position().x, 0.3f);
    EXPECT_FLOAT_EQ(body->health, 7500);
    EXPECT_FLOAT_EQ(reported, 2500);
    EXPECT_EQ(p->collector.Get(), hero);
    StepUntil([&] { return Pickup() == nullptr; }, 120);
    EXPECT_EQ(Pickup(), nullptr) << "gone after its 1.1 s";
    Steps(30);
    EXPECT_EQ(Pickup(), nullptr);
    // The wait is counted from the collection and not from the landing or the orb's removal; the
    // 0.05 allows for the steps taken in Collect.
    EXPECT_GE(brain->nextLancePickup, collectedAt + 10 - 0.05f) << "the next orb waits 10 s after a collection";
}

TEST_F(RonovaPresentationTest, ALanceStrikeOnAWeakBossKillsHerIntoTheDefeatCinematic) {
    MakeCameraRig();
    OpenPhaseTwo();
    MakeNumbers();
    // Less than the lance's 2500, so the number must show what she had left. The half tells the
    // rounding apart: to even gives 1800, upwards would give 1801.
    body->MaxHealth = body->health = 1800.5f;
    RonovaLancePickup* p = NextPickup();
    ASSERT_NE(p, nullptr);
    Collect(*p);
    // Waits for the cinematic rather than for zero health, because the lance has to land first and
    // the defeat follows from it.
    StepUntil([&] { return brain->DefeatPlaying(); }, 60);
    EXPECT_FLOAT_EQ(body->health, 0);
    const sky::WorldText* number = NumberShowing("1800");
    ASSERT_NE(number, nullptr) << "the health actually lost, its half rounded to even";
    EXPECT_EQ(number->color, Mainbehavier::getcolorcode(Mainbehavier::Element::雷));
    EXPECT_TRUE(brain->DefeatPlaying());
    ASSERT_NE(Cinematic(), nullptr);
    EXPECT_NE(Cinematic()->circle, nullptr) << "the opening is complete: the cinematic takes her circle";
    Steps(2);
    // The orb that struck her must not outlive her defeat by its usual time on screen.
    EXPECT_EQ(CountNamed(RonovaLancePickup::kObjectName), 0);
}

}  // namespace
