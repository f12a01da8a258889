// The tail dig's dirt fall: where the clumps land and when they fall, the one
// hit each may deal in the air or at the landing with its single burst, whom
// they spare, the pause, the shadow's picture and a parried clump.
#include <algorithm>
#include <cmath>
#include <vector>

#include "content/enemies/composite_art.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "game/enemies/composite/composite_dirt_clump.h"
#include "game/render/attack_sense.h"
#include "tests/game/enemies/composite/composite_fixture.h"

namespace {

// A creature that reports what the boss's brain says while it is hit.
class WitnessFoe : public Mainbehavier {
    SKY_COMPONENT(WitnessFoe)
public:
    // Both references may stay empty; gethit then leaves out the step that needs them.
    sky::Ref<CompositeMonsterBoss> brain;
    sky::Ref<::Enemy> parryAgainst;
    int hits = 0;
    // Holds what the latest hit saw, since each hit with a brain set overwrites it.
    bool resolvingSeen = false;
    // The base version is not called, so a hit leaves this creature's health alone and it can go
    // on counting. The flag has to be read in here because it is down again once the hit is over.
    // The parry also happens inside the hit, while the flag is still up.
    void gethit(const Attackdata&) override {
        ++hits;
        if (CompositeMonsterBoss* b = brain.Get()) resolvingSeen = b->ResolvingProjectileHit;
        if (::Enemy* e = parryAgainst.Get()) e->ReceiveSuccessfulParry();
    }
};

class CompositeDirt : public CompositeFixture {
protected:
    AttackSense* sense = nullptr;

    void SetUp() override {
        CompositeFixture::SetUp();
        // The instance pointer is static and outlives a test, so it is cleared before this test
        // makes its own.
        AttackSense::instance = nullptr;
        sense = sky::SceneObject::Create("HitFeedback")->AddComponent<AttackSense>();
    }
    void TearDown() override {
        // The engine is a member of the fixture and goes after TearDown, so the static pointer is
        // dropped while its object may still exist.
        AttackSense::instance = nullptr;
        CompositeFixture::TearDown();
    }
    // Sorted by delay, so that index 0 is the first clump to fall whatever order the search
    // returns.
    std::vector<CompositeDirtClump*> Clumps() const {
        std::vector<CompositeDirtClump*> out = sky::FindObjectsOfType<CompositeDirtClump>();
        std::sort(out.begin(), out.end(),
                  [](const CompositeDirtClump* a, const CompositeDirtClump* b) { return a->delay < b->delay; });
        return out;
    }
    // Counts direct children by name; each match adds 1. It stays 0 until the burst makes the
    // chips.
    int Pieces(const CompositeDirtClump& c) const {
        int n = 0;
        for (int i = 0; i < c.transform()->childCount(); ++i)
            n += c.transform()->GetChild(i)->gameObject()->name() == CompositeDirtClump::kDebrisName;
        return n;
    }
    // Waits 0.2 s and falls for 0.5 s, so it reaches the ground 0.7 s after it is made. The boss
    // must exist first, because the clump is given it as its owner.
    CompositeDirtClump* One(sky::Vec2 at) {
        return CompositeDirtClump::Spawn(body, content::CompositeArt().clumps[0], nullptr, at, 0.2f, 0.5f, 0.9f, 0.45f, 1);
    }
    // Call after MakeBoss, or the witness gets an empty brain. The box is 2 tall, so a centre 1
    // above the ground stands the foe on it.
    WitnessFoe* Foe(sky::Vec2 at, const char* tag = "Player") {
        sky::SceneObject* o = sky::SceneObject::Create("Foe");
        o->SetTag(tag);
        o->transform()->SetPosition({at.x, at.y, 0});
        o->AddComponent<sky::BoxCollider2D>()->SetSize({1, 2});
        auto* m = o->AddComponent<WitnessFoe>();
        m->MaxHealth = m->health = 100;
        m->brain = brain;
        return m;
    }
    // Steps until the clump has burst (or a second and a half).
    void UntilImpact(CompositeDirtClump* c) {
        // impactAge is negative until the burst. 75 steps of 0.02 s are 1.5 s, about twice what a
        // clump from One needs. Running out is no failure here, so the caller has to check the
        // result.
        for (int i = 0; i < 75 && c->impactAge < 0; ++i) Steps(1);
    }
};

TEST_F(CompositeDirt, TheFirstClumpFallsUnderTheHeroTheRestSpreadApartAndFallInTurn) {
    MakeBoss();
    PlaceHero(10);
    brain->wait = 100;
    brain->SpawnDirtFall();
    const std::vector<CompositeDirtClump*> clumps = Clumps();
    ASSERT_EQ(clumps.size(), 6u);
    EXPECT_FLOAT_EQ(clumps[0]->landPoint.x, 10);
    for (size_t i = 0; i < clumps.size(); ++i) {
        EXPECT_NEAR(clumps[i]->landPoint.y, kGroundTop, 1e-3f);
        EXPECT_LE(std::fabs(clumps[i]->landPoint.x - 10), 7.0f);
        // The delay windows do not overlap: clump 0 falls between 0.45 and 0.51 s, clump 1 between
        // 0.57 and 0.63 s. Sorting by delay therefore gives the order of falling, and i can be
        // used in the formula.
        EXPECT_GE(clumps[i]->delay, 0.45f + 0.12f * i - 1e-4f);
        EXPECT_LE(clumps[i]->delay, 0.51f + 0.12f * i + 1e-4f);
        EXPECT_NEAR(clumps[i]->fallTime, 0.55f, 1e-6f);
        // Comparing with the earlier clumps covers each pair once, 15 pairs for six clumps.
        for (size_t j = 0; j < i; ++j)
            EXPECT_GE(std::fabs(clumps[i]->landPoint.x - clumps[j]->landPoint.x), 1.44f - 1e-4f);
    }
}

TEST_F(CompositeDirt, OnlyWhatFitsIsPlacedAndNothingWithoutGroundUnderTheHero) {
    MakeBoss();
    brain->wait = 100;
    PlaceHero(10);
    // The reach is now 9 to 11 with the first clump at 10, so any other spot would be at most 1
    // away from it.
    brain->dirtSpread = 1;  // no second spot 1.44 away within reach
    brain->SpawnDirtFall();
    EXPECT_EQ(Clumps().size(), 1u);
    for (CompositeDirtClump* c : Clumps()) sky::Destroy(c->gameObject());
    // One step lets the destroyed clumps go before they are counted again.
    Steps(1);
    // The full reach is back, so the missing ground alone must explain the empty result.
    brain->dirtSpread = 7;
    // The ground is 200 wide around 0 and ends at x = 100.
    PlaceHero(150);  // past the ground's end
    brain->SpawnDirtFall();
    EXPECT_TRUE(Clumps().empty());
}

TEST_F(CompositeDirt, AClumpWaitsUnderItsShadowThenFallsAndLandsOnTime) {
    MakeBoss();
    HeroAway();
    CompositeDirtClump* c = One({20, kGroundTop});
    // 0.1 s lies inside the 0.2 s of warning: the shadow already shows, the clump does not.
    Seconds(0.1f);
    EXPECT_FALSE(c->body->enabled());
    EXPECT_GT(c->shadow->color.a, 0.15f);
    Seconds(0.2f);
    EXPECT_TRUE(c->body->enabled());
    EXPECT_LT(c->impactAge, 0);
    // The waits add up to 0.72 s, one step past the landing at 0.7 s.
    Seconds(0.42f);
    EXPECT_GE(c->impactAge, 0) << "0.2 s of warning and 0.5 s of fall";
    EXPECT_EQ(Pieces(*c), 7);
    EXPECT_EQ(sense->shakesStarted(), 1);
}

TEST_F(CompositeDirt, AHitInTheAirOrAtTheLandingGivesOneShakeAndOneBurst) {
    MakeBoss();
    HeroAway();
    // In the air: the foe stands tall in the clump's path.
    WitnessFoe* tall = Foe({20, kGroundTop + 4});
    CompositeDirtClump* high = One({20, kGroundTop});
    UntilImpact(high);
    EXPECT_EQ(tall->hits, 1);
    EXPECT_LT(high->age, high->delay + high->fallTime) << "it burst before reaching the ground";
    EXPECT_EQ(Pieces(*high), 7);
    EXPECT_EQ(sense->shakesStarted(), 1);
    // Longer than the 0.6 s a burst clump remains, so this covers the rest of its life. The
    // pointer to it must not be read after this.
    Seconds(0.7f);
    EXPECT_EQ(tall->hits, 1);

    // At the landing: beside the falling clump, inside the landing circle.
    WitnessFoe* beside = Foe({41.2f, kGroundTop + 1});
    CompositeDirtClump* low = One({40, kGroundTop});
    sense->isshake = false;  // the first shake's time is over in the game too
    UntilImpact(low);
    EXPECT_EQ(beside->hits, 1);
    EXPECT_EQ(Pieces(*low), 7);
    EXPECT_EQ(sense->shakesStarted(), 2);
}

TEST_F(CompositeDirt, AClumpNeverHitsTheBossNorACreatureWithoutItsFoesTag) {
    MakeBoss();
    HeroAway();
    WitnessFoe* stranger = Foe({30, kGroundTop + 1}, "Untagged");
    One({30, kGroundTop});
    const float bossHealth = body->health;
    // Falls onto the boss's own position, so a missing check for the owner would show in its
    // health.
    One({BossAt().x, kGroundTop});
    Seconds(1.5f);
    EXPECT_EQ(stranger->hits, 0);
    EXPECT_EQ(body->health, bossHealth);
}

TEST_F(CompositeDirt, PausedFramesFreezeClumpsAndChips) {
    MakeBoss();
    HeroAway();
    CompositeDirtClump* waiting = One({20, kGroundTop});
    CompositeDirtClump* burst = One({30, kGroundTop});
    // Without a delay this one bursts after about 0.5 s, while the other, due at 0.7 s, is still
    // falling. The pause then catches one clump in the air and one in chips.
    burst->delay = 0;
    UntilImpact(burst);
    const float age = waiting->age, impactAge = burst->impactAge;
    const sky::Vec3 chip = burst->debris[0]->localPosition();
    GameplayPanelInputLock::Acquire();
    // Unpaused, 0.3 s would be enough for the falling clump to land.
    Seconds(0.3f);
    EXPECT_EQ(waiting->age, age);
    EXPECT_EQ(burst->impactAge, impactAge);
    EXPECT_EQ(burst->debris[0]->localPosition().y, chip.y);
    GameplayPanelInputLock::Release();
    // The falling clump still needs about 0.2 s to land and 0.6 s to be removed, which fits into
    // one second.
    Seconds(1);
    EXPECT_TRUE(Clumps().empty()) << "removed 0.6 s after bursting";
}

TEST_F(CompositeDirt, TheShadowPictureIsADarkOvalWithASofterRim) {
    const sky::SpritePtr& shadow = CompositeDirtClump::ShadowSprite();
    ASSERT_NE(shadow, nullptr);
    // The same address twice: the picture is made once and shared.
    EXPECT_EQ(&shadow, &CompositeDirtClump::ShadowSprite());
    const sky::Texture& t = *shadow->texture();
    // The size is asserted first, so that the pixel reads below stay inside the picture.
    ASSERT_EQ(t.width(), 16);
    ASSERT_EQ(t.height(), 5);
    EXPECT_FLOAT_EQ(t.GetPixel(8, 2).a, 1);
    // 0.55 x 255 is 140.25, which is stored as a whole number: 140 / 255 is about 0.549.
    EXPECT_NEAR(t.GetPixel(2, 2).a, 0.55f, 1.0f / 255);  // eight bits a channel
    EXPECT_FLOAT_EQ(t.GetPixel(0, 0).a, 0);
    // 16 pixels at 16 to the unit make the picture one unit wide.
    EXPECT_FLOAT_EQ(shadow->pixelsPerUnit(), 16);
}

TEST_F(CompositeDirt, AParriedClumpLeavesTheBossesMoveAlone) {
    MakeBoss();
    HeroAway();
    WitnessFoe* foe = Foe({20, kGroundTop + 1});
    foe->parryAgainst = body;
    ASSERT_TRUE(brain->BeginAttack(Move::Scrape));
    // Set by hand as if a hit of the scrape were being settled, the moment at which a parry could
    // be taken for a parry of the scrape.
    brain->resolvingMove = Move::Scrape;
    CompositeDirtClump* c = One({20, kGroundTop});
    // Called directly, without a step, so that neither the clump nor the boss's move advances
    // around the hit.
    ASSERT_TRUE(c->HitTest({20, kGroundTop + 1}, 0.5f));
    EXPECT_TRUE(foe->resolvingSeen);
    EXPECT_FALSE(brain->ResolvingProjectileHit);
    EXPECT_EQ(brain->activeMove, Move::Scrape);
}

TEST_F(CompositeDirt, AFallenBossesDirtFallsHarmlessly) {
    MakeBoss();
    HeroAway();
    WitnessFoe* foe = Foe({20, kGroundTop + 1});
    CompositeDirtClump* c = One({20, kGroundTop});
    // The clump was thrown while the boss lived. It must still fall and burst, but no longer hurt
    // the foe standing right below it.
    body->health = 0;
    UntilImpact(c);
    EXPECT_EQ(foe->hits, 0);
    EXPECT_GE(c->impactAge, 0);
}

TEST_F(CompositeDirt, TheTailDigThrowsUpTheDirt) {
    MakeBoss();
    PlaceHero(-3);
    ASSERT_TRUE(brain->BeginAttack(Move::TailDig));
    Seconds(1);
    // The earliest clump waits 0.45 s or more and its chips stay for 0.6 s, so none can be gone
    // one second after the move began. How many there are depends on the moment of the throw and
    // is left open.
    EXPECT_FALSE(Clumps().empty());
}

}  // namespace
