// The hazards: their damage windows, one hit per creature per pulse and per
// life, the pulse interval floor, the swept pulse box, the feather's impact,
// a wind-up that outlasts the hazard, the end of a cast, the attack tags and
// the pause.
#include <string>
#include <vector>

#include "game/combat/attackdata.h"
#include "tests/game/enemies/ronova/ronova_boss_fixture.h"

namespace {

using Shape = RonovaEffect::Shape;

// A creature that keeps the application tag of every hit it takes.
class RonovaTagRecorder : public Mainbehavier {
    SKY_COMPONENT(RonovaTagRecorder)
public:
    std::vector<std::string> tags;
    // The tag is stored before the base class handles the hit, so it is kept whatever the base
    // makes of the hit.
    void gethit(const Attackdata& hit) override {
        tags.push_back(hit.ApplicationTag);
        Mainbehavier::gethit(hit);
    }
};

// Keeps the boss from acting by itself: the hero is far away and the idle time is practically
// endless. Wind-up and active phases of 100 s hold a cast where a test left it until the test
// releases or interrupts it.
class RonovaHazardTest : public RonovaBossFixture {
protected:
    void SetUp() override {
        RonovaBossFixture::SetUp();
        PlaceHero(-200);
        MakeBoss({Skill::R01Crystal, Skill::R05Domain});
        for (Skill s : {Skill::R01Crystal, Skill::R05Domain}) MoveOf(s).windup = MoveOf(s).active = 100;
        brain->idle = 1e9f;
    }
    // A cast that holds its wind-up, without the hazards of its own.
    void HoldCast(Skill s = Skill::R01Crystal) {
        // A failed ASSERT_TRUE returns from this helper alone; the calling test goes on.
        ASSERT_TRUE(brain->TryCast(s));
        brain->ClearHazards(false);
    }
    RonovaHazard* Make(Shape shape, sky::Vec2 at, sky::Vec2 size, float warning, float duration, float repeat = 0,
                       sky::Vec2 velocity = {}, bool detached = true) {
        RonovaHazard* h = brain->Hazard(shape, at, size, velocity, warning, duration, 10, repeat);
        // A hazard starts in the brain's list for the current cast and ends with that cast.
        // Detaching means marking it, adding it to the detached list and taking it out of the
        // first, so that one list holds it and it outlives the cast.
        if (detached) {
            h->Detach();
            brain->detachedHazards.push_back(h);
            std::erase_if(brain->hazards, [h](const sky::Ref<RonovaHazard>& r) { return r.Get() == h; });
        }
        return h;
    }
    RonovaTagRecorder* Recorder(float x) {
        sky::SceneObject* o = sky::SceneObject::Create("Recorder");
        o->SetTag("Player");
        o->transform()->SetPosition({x, 1, 0});
        // A kinematic body is not pulled down by gravity, so the recorder stays where it is put;
        // the huge health lets it outlast the hits.
        o->AddComponent<sky::RigidBody2D>()->SetBodyType(sky::BodyType::Kinematic);
        o->AddComponent<sky::BoxCollider2D>()->SetSize({1, 2});
        auto* m = o->AddComponent<RonovaTagRecorder>();
        m->team = Mainbehavier::Team::Player;
        m->MaxHealth = m->health = 1e7f;
        m->CType = Mainbehavier::CreatureType::NoUI;
        return m;
    }
};

TEST_F(RonovaHazardTest, DamageWindowsShrinkWithTheAttackRate) {
    // The crystal rows fit 0.25 s divided by the rate: 0.25 / 2 = 0.125, and 0.25 / 0.25 = 1 once
    // the rate is raised to its floor. The last row keeps the hazard's whole duration of 2 s.
    struct Case {
        Skill cast;
        Shape shape;
        float rate;
        float window;
    } cases[] = {{Skill::R01Crystal, Shape::Crystal, 2, 0.125f},
                 {Skill::R01Crystal, Shape::Crystal, 0.1f, 1},  // 0.1 counts as 0.25
                 {Skill::R05Domain, Shape::Domain, 2, 0.1f},
                 {Skill::R01Crystal, Shape::Domain, 2, 2}};  // only the domain skill's own burst is short
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.cast) + " " + EnumName(c.shape));
        // No step runs between Make and the check, so the window is fixed at creation and the rate
        // has to be set first.
        body->AttackRateMultiplier = c.rate;
        HoldCast(c.cast);
        RonovaHazard* h = Make(c.shape, {30, 1}, {1, 1}, 0.2f, 2);
        EXPECT_NEAR(h->damageDuration, c.window, 1e-5f);
        // Ends the held cast, so that the next case can start its own.
        brain->Interrupt(false);
    }
}

TEST_F(RonovaHazardTest, ACreatureOfManyCollidersIsHitOncePerPulseAndASingleHitHazardOncePerLife) {
    Mainbehavier* target = Creature(5);
    // The extra boxes hang on the same creature; a pulse that counted colliders instead of
    // creatures would report more than one hit.
    for (float dy : {-0.5f, 0.5f}) {
        sky::SceneObject* part = sky::SceneObject::Create("Part", target->transform());
        part->transform()->SetLocalPosition({0, dy, 0});
        part->AddComponent<sky::BoxCollider2D>()->SetSize({0.8f, 0.8f});
    }
    int hits = 0;
    target->HealthDamageTaken.Connect([&](float) { ++hits; });
    RonovaHazard* once = Make(Shape::Crystal, {5, 1}, {3, 3}, 0, 0.5f);
    Seconds(0.3f);
    EXPECT_EQ(once->HitCount(), 1);
    // The hazard's 0.5 s run out during this wait and it may be gone, so the target's counter is
    // read afterwards instead of HitCount.
    Seconds(0.3f);
    EXPECT_EQ(hits, 1);

    hits = 0;
    Make(Shape::Domain, {5, 1}, {3, 3}, 0, 0.6f, 0.05f);  // a repeat below 0.15 pulses every 0.15
    Seconds(0.7f);
    // A fifth pulse would fall at 0.6, when the hazard's life is over.
    EXPECT_EQ(hits, 4);  // at 0, 0.15, 0.3 and 0.45
}

TEST_F(RonovaHazardTest, AFastHazardHitsWhatItPassesWithinOneStep) {
    Mainbehavier* target = Creature(5);
    int hits = 0;
    target->HealthDamageTaken.Connect([&](float) { ++hits; });
    // 15 units a frame: from x 0 it is past the creature after one step.
    Make(Shape::Beam, {-2, 1}, {0.5f, 0.5f}, 0, 0.1f, 0, {900, 0});
    // A box tested only where it comes to rest, at about x -2 and then 13, would miss the creature
    // at 5.
    Steps(2);
    EXPECT_EQ(hits, 1);
}

TEST_F(RonovaHazardTest, AFeatherEndsAtItsFirstHitWithAnImpactBurstAndOtherShapesKeepGoing) {
    Mainbehavier* target = Creature(5);
    // Held as a Ref because the hazard is destroyed during the steps, and the Ref then reads null.
    // The beam outlives its hit, so a plain pointer will do.
    const sky::Ref<RonovaHazard> feather = Make(Shape::Feather, {5, 1}, {0.8f, 0.3f}, 0, 2);
    RonovaHazard* beam = Make(Shape::Beam, {5, 1}, {0.8f, 0.3f}, 0, 2);
    Steps(2);
    EXPECT_FALSE(feather.Get());
    ASSERT_FALSE(brain->effects.empty());
    // The burst is an effect of its own in the brain's list, so it remains after the feather is
    // gone.
    RonovaEffect* burst = brain->effects.back().Get();
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->CurrentPhase(), RonovaEffect::Phase::Impact);
    EXPECT_EQ(beam->HitCount(), 1);
    EXPECT_TRUE(beam->gameObject()->activeSelf());
    (void)target;
}

TEST_F(RonovaHazardTest, AWindupPastTheHazardsLifeActivatesAndRetiresItWithoutAPulse) {
    Mainbehavier* target = Creature(5);
    int hits = 0;
    target->HealthDamageTaken.Connect([&](float) { ++hits; });
    HoldCast();
    // The last argument leaves the hazard tied to the held cast. Its warning and duration add up
    // to 0.2 s, yet after 0.5 s it is still waiting for the animation's release.
    const sky::Ref<RonovaHazard> h = Make(Shape::Crystal, {5, 1}, {3, 3}, 0.1f, 0.1f, 0, {}, false);
    Seconds(0.5f);
    ASSERT_TRUE(h.Get());
    EXPECT_FALSE(h->Activated());
    brain->AnimationRelease();
    Steps(1);
    EXPECT_FALSE(h.Get());
    EXPECT_EQ(hits, 0);
}

TEST_F(RonovaHazardTest, ANewCastCancelsTheCastsHazardsWithoutDamageAndSparesDetachedOnes) {
    Mainbehavier* target = Creature(5);
    int hits = 0;
    target->HealthDamageTaken.Connect([&](float) { ++hits; });
    HoldCast();
    const sky::Ref<RonovaHazard> own = Make(Shape::Crystal, {5, 1}, {3, 3}, 0.3f, 1, 0, {}, false);
    const sky::Ref<RonovaHazard> kept = Make(Shape::Crystal, {30, 1}, {3, 3}, 0.3f, 1);
    Steps(2);
    // Nothing but the id changes, so the id alone tells the attached hazard that its cast has
    // ended.
    brain->SetCastId(brain->CastId() + 1);  // the cast the hazard belongs to is over
    Steps(1);
    EXPECT_FALSE(own.Get());
    EXPECT_TRUE(kept.Get());
    // Waits past the 0.3 s warning, when a hazard that had merely been hidden would strike.
    Seconds(0.5f);
    EXPECT_EQ(hits, 0);
}

TEST_F(RonovaHazardTest, HitsCarryTheSkillBeingCastAndCrystalWhenNothingIs) {
    RonovaTagRecorder* target = Recorder(5);
    Make(Shape::Beam, {5, 1}, {2, 2}, 0, 0.1f);
    Steps(2);
    HoldCast(Skill::R05Domain);
    // The first beam may still be alive now, but it has had its one hit, so the list ends with
    // exactly two tags.
    Make(Shape::Beam, {5, 1}, {2, 2}, 0, 0.1f);
    Steps(2);
    EXPECT_EQ(target->tags, (std::vector<std::string>{"Ronova_R01Crystal", "Ronova_R05Domain"}));
}

TEST_F(RonovaHazardTest, HazardsStandStillWhileGameplayIsPausedOrThePanelLockIsHeld) {
    RonovaHazard* h = Make(Shape::Feather, {30, 5}, {1, 1}, 0, 5, 0, {3, 0});
    Steps(3);
    const float age = h->Age();
    const float x = h->transform()->position().x;
    GameplayPanelInputLock::Acquire();
    Steps(10);
    EXPECT_FLOAT_EQ(h->Age(), age);
    EXPECT_FLOAT_EQ(h->transform()->position().x, x);
    // The lock is static and outlasts this test, so the Acquire above needs its matching Release
    // or later steps would stay frozen.
    GameplayPanelInputLock::Release();
    // A paused game (its time scale aside): a step changes nothing.
    manager->IsDefeatPresentationPaused = true;
    // Calling Advance directly hands the hazard 0.1 s, so it is the pause flag and not a stopped
    // clock that holds its age.
    h->Advance(0.1f);
    EXPECT_FLOAT_EQ(h->Age(), age);
    manager->IsDefeatPresentationPaused = false;
    h->Advance(0.1f);
    EXPECT_FLOAT_EQ(h->Age(), age + 0.1f);
}

}  // namespace
