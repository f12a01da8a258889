// The dragon's flight ceiling, its waking and ambush, the attack clock, the
// stance changes and the dropped attacks, and its music.
#include "tests/game/enemies/dozezi/dozezi_fixture.h"

#include "engine/audio/audio_source.h"
#include "game/render/audio_manager.h"

namespace {

class DozeziFlight : public DozeziFixture {
protected:
    // Runs the clock with every attack cut short, noting the stance of each one.
    std::vector<bool> StancesOfAttacks(int attacks) {
        std::vector<bool> sides;
        for (int step = 0; step < 40000 && static_cast<int>(sides.size()) < attacks; ++step) {
            PlaceHero(brain->transform()->position().x + 3);
            if (brain->attacktime > 0.01f) {
                sides.push_back(brain->side);
                brain->attacktime = 0.01f;
            }
            Steps(1);
        }
        return sides;
    }
};

struct CeilingCase {
    float maximum;
    float ceilingAboveSpawn;
};

TEST_F(DozeziFlight, CeilingHoldsNormalFlightAboveTheSpawnHeight) {
    const CeilingCase cases[] = {{6, 6}, {-2, 0}, {0, 0}, {2.5f, 2.5f}};
    for (const CeilingCase& c : cases) {
        SCOPED_TRACE(c.maximum);
        MakeDragon();
        brain->maximumHeightAboveSpawn = c.maximum;
        EXPECT_FLOAT_EQ(brain->FlightCeiling(), kSpawnY + c.ceilingAboveSpawn);
        brain->rb->SetPosition({0, kSpawnY + 20});
        brain->transform()->SetPosition({0, kSpawnY + 20, 0});
        brain->rb->SetVelocity({1, 5});
        Steps(1);
        EXPECT_NEAR(DragonAt().y, kSpawnY + c.ceilingAboveSpawn, 1e-3f);
        EXPECT_LE(brain->rb->velocity().y, 0);
        sky::Destroy(brain->gameObject());
        Steps(1);
    }
}

TEST_F(DozeziFlight, TheAscentRisesPastTheCeilingForThreeSecondsOnly) {
    MakeDragon();
    Engage(4);
    Seconds(7);  // the ambush is over
    PlaceHero(4);
    brain->StartAttack(5);
    EXPECT_TRUE(brain->IsAscendingAttack());
    Seconds(2.5f);
    EXPECT_TRUE(brain->IsAscendingAttack());
    EXPECT_GT(DragonAt().y, brain->FlightCeiling() + 0.5f);
    // At 3 s the climb is over: the ceiling applies again at once.
    brain->attackduration = 3;
    brain->EnforceFlightCeiling();
    EXPECT_FALSE(brain->IsAscendingAttack());
    EXPECT_NEAR(DragonAt().y, brain->FlightCeiling(), 1e-3f);
}

TEST_F(DozeziFlight, TheHeroWakesItWithinTenUnitsIntoTheAmbush) {
    MakeDragon();
    PlaceHero(11, kSpawnY);  // 11 away, level with it
    Steps(20);
    EXPECT_LE(body->anger, 0);
    EXPECT_EQ(brain->attacktype, 0);
    EXPECT_TRUE(body->isInvincible);
    EXPECT_TRUE(Playing(Dozezi::kHideState));
    PlaceHero(9, kSpawnY);
    Steps(1);
    EXPECT_GT(body->anger, 0);
    EXPECT_EQ(brain->attacktype, 6);
    // The snap onto the target: invincible until the dive's clip ends it.
    Steps(3);
    EXPECT_GE(brain->attackduration, 5);
    EXPECT_NEAR(brain->targetposition.x, 9, 1e-3f);
    EXPECT_NEAR(DragonAt().x, 9, 3);  // on the target, pushed aside by its body
    EXPECT_TRUE(body->isInvincible);
    Steps(5);
    EXPECT_TRUE(Playing("Attack5"));
    brain->animStop();
    EXPECT_FALSE(body->isInvincible);
    EXPECT_NEAR(DragonAt().y, brain->FlightCeiling(), 1e-3f);
}

TEST_F(DozeziFlight, ADormantDragonIgnoresHitsAndStaysAsleep) {
    MakeDragon();
    const float full = body->health;
    body->gethit(500, 1, 5, Mainbehavier::Element::火);
    Steps(10);
    EXPECT_FLOAT_EQ(body->health, full);
    EXPECT_LE(body->anger, 0);
    EXPECT_EQ(brain->attacktype, 0);
}

TEST_F(DozeziFlight, WithoutAnActiveHeroItNeverWakes) {
    manager->player = nullptr;
    MakeDragon();
    PlaceHero(1, kSpawnY);
    Steps(20);
    EXPECT_LE(body->anger, 0);
    for (const sky::LogLine& l : log.Lines()) EXPECT_NE(l.level, sky::LogLevel::Error) << l.text;
}

TEST_F(DozeziFlight, StancesLastSevenThenFiveThenNineAttacks) {
    MakeDragon();
    Engage(4);
    const std::vector<bool> sides = StancesOfAttacks(22);
    ASSERT_EQ(sides.size(), 22u);
    // The ambush is the first of the seven front attacks.
    for (int i = 0; i < 22; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sides[static_cast<size_t>(i)], (i >= 7 && i < 12) || i == 21);
    }
}

TEST_F(DozeziFlight, ChangingStanceReshapesTheColliderAndPlaysTheOtherIdle) {
    MakeDragon();
    Engage(4);
    Seconds(12);
    brain->attackcount = 8;
    brain->changestate();
    EXPECT_TRUE(brain->side);
    EXPECT_FLOAT_EQ(brain->coll->radius(), 2.73f);
    EXPECT_NEAR(brain->coll->offset().x, -2.49f, 1e-5f);
    brain->resetstatus();
    // The trigger waits for the front idle; from there the side idle (or a side attack) plays.
    bool sideClip = false;
    for (int i = 0; i < 300 && !sideClip; ++i, Steps(1))
        sideClip = Playing("SideFly") || Playing("SideAttack1") || Playing("SideAttack2");
    EXPECT_TRUE(sideClip);
}

TEST_F(DozeziFlight, DroppedAttacksDoNotCountAndKeepIdleHeight) {
    MakeDragon();
    Engage(4);
    Seconds(12);
    const int counter = brain->attackcount;
    // No ground within 3 units under a target high in the air: no hover strike.
    PlaceHero(4, 9);
    brain->StartAttack(1);
    EXPECT_EQ(brain->attacktype, 0);
    EXPECT_FLOAT_EQ(brain->attacktime, 0);
    EXPECT_FLOAT_EQ(brain->targetheight, 4);
    // A second rain while one falls.
    PlaceHero(4);
    brain->rain = true;
    brain->StartAttack(3);
    EXPECT_EQ(brain->attacktype, 0);
    EXPECT_FLOAT_EQ(brain->targetheight, 4);
    EXPECT_EQ(brain->attackcount, counter);
    // With ground under the target the hover strike runs and aims 4 above it.
    brain->rain = false;
    brain->StartAttack(1);
    EXPECT_EQ(brain->attacktype, 1);
    EXPECT_NEAR(brain->targetposition.y, kGroundTop + 4, 1e-3f);
}

TEST_F(DozeziFlight, MusicNeedsTheScenesAudioManagerAndItsFirstCue) {
    sky::Log::ResetOnce();
    MakeDragon();
    MakeDragon(20);
    EXPECT_EQ(Lines(sky::LogLevel::Warning), 1);  // two dragons, one warning
    sky::SceneObject* o = sky::SceneObject::Create("Audio");
    auto* source = o->AddComponent<sky::AudioSource>();
    o->AddComponent<AudioManager>();
    brain->playmusic();
    EXPECT_EQ(Lines(sky::LogLevel::Warning), 2);  // no cue 0
    EXPECT_FALSE(source->isPlaying());
    o->GetComponent<AudioManager>()->sounds.push_back({"theme", sky::AudioClip::Create("theme", 4410, 1, 44100)});
    brain->playmusic();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(Lines(sky::LogLevel::Warning), 2);
}

}  // namespace
