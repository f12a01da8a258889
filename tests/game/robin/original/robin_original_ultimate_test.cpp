// Her ultimate: the full counter spent whole, the intro's length from the clip
// and the animator's speed, the camera's hold, every enemy frozen for the
// intro (a late one too), the hand-over to the next living hero, the concerto
// on the music's real-time length, its doves, the float behind the field hero
// and the ways it ends.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/cameras/virtual_camera.h"
#include "game/render/attack_sense.h"
#include "game/robin/creature_intro_pause.h"
#include "game/robin/robin_curtain.h"
#include "game/robin/robin_harmonica_score.h"
#include "game/robin/robin_piano_score.h"
#include "game/robin/robin_pixel_concerto.h"
#include "game/robin/robin_skill_kit.h"
#include "game/robin/robin_summon_effect.h"
#include "game/team/team_combat_context.h"
#include "tests/game/robin/original/robin_original_fixture.h"

namespace {

// Casts the ultimate and follows it through two stages: an intro in which she holds the field
// while enemies are frozen, then a concerto she performs behind the hero who took over.
// RobinUltimateBase supplies a short score and a live camera. Cast() and then FinishIntro() lead
// to the concerto if another hero can take the field. The score's text sets the concerto's length,
// so a case that needs a longer one puts it before the cast. RobinConcertoAloft takes both steps
// in SetUp, so its cases begin with her already aloft.
constexpr float kUltBeat = 60.0f / 116.0f;
// Added once after the last beat. Four beats of 60/116 s make 2.07 s, and with the tail 2.42 s.
constexpr float kUltMusicTail = 0.35f;
// The fixture's single camera size, from which the zooms are worked out: 8 / 1.6 = 5 close up and
// 8 * 1.8 = 14.4 pulled back.
constexpr float kUltCameraBase = 8;

// Stores the text under the paths the two score classes name, so the test decides how long the
// music lasts. The number after each colon counts beats: 1:1 2:1 3:2 gives 1 + 1 + 2 = 4. A
// further call puts a new score in place of the last.
void PutUltimateScore(const char* piano) {
    const auto put = [](const char* path, const char* text) {
        sky::Resources::Put<sky::TextAsset>(path, std::make_shared<sky::TextAsset>(sky::TextAsset{path, text}));
    };
    put(RobinPianoScore::kScorePath, piano);
    put(RobinHarmonicaScore::kScorePath, "");
}

// With a live camera, and a short ultimate score of 4 beats (2.42 s) unless a test puts another.
class RobinUltimateBase : public RobinOriginalFixture {
protected:
    explicit RobinUltimateBase(float frame = 1.0f / 60) : RobinOriginalFixture(frame), m_frame(frame) {}

    Cameramain* camera = nullptr;

    void SetUp() override {
        PutUltimateScore("[ultimate]\n1:1 2:1 3:2");
        ASSERT_NO_FATAL_FAILURE(RobinOriginalFixture::SetUp());
        camera = Cameramain::instance.Get();
        camera->cm = camera->gameObject()->AddComponent<sky::VirtualCamera>();
    }
    // A grant stops at the full counter, so this works whatever energy is left and can be repeated
    // within a test. A failed ASSERT leaves only this method, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    void Cast() {
        kit->GrantEnergy(知更鸟原::kUltEnergyFull);
        Press(Action::Ultimate);
        ASSERT_EQ(kit->currentState, State::ULT);
    }
    // Frames until the condition holds, -1 when it did not within the limit.
    template <class Pred>
    int FramesUntil(Pred done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return i;
            Frames(1);
        }
        // Looks once more after the last frame, so a condition that comes true exactly at the
        // limit gives the limit and not -1.
        return done() ? limit : -1;
    }
    void FinishIntro() {
        // 600 frames are 10 s at 60 frames a second but only about 4.2 s at 144, which still
        // covers the 3 s intro.
        ASSERT_GE(FramesUntil([this] { return !kit->playingUltimateIntro; }, 600), 0);
    }
    sky::Vec3 At() const { return hero->transform()->position(); }
    sky::SceneObject* Traveler() const { return manager->Team[1].Get(); }
    static bool Held(Mainbehavier* m) {
        return CreatureIntroPause::HeldCount(m->gameObject()->GetComponent<sky::RigidBody2D>()) > 0;
    }
    float Frame() const { return m_frame; }

private:
    float m_frame;
};

class RobinUltimate : public RobinUltimateBase {};

TEST_F(RobinUltimate, NineHundredNinetyNineWaitsAndAThousandIsSpentWhole) {
    // One short of the full counter: the refused press must leave all 999 in place, so that a
    // single further point is enough.
    kit->GrantEnergy(999);
    Press(Action::Ultimate);
    EXPECT_EQ(kit->currentState, State::Idle);
    EXPECT_FLOAT_EQ(kit->ult_energy, 999);
    Frames(1);
    kit->GrantEnergy(1);
    Press(Action::Ultimate);
    EXPECT_EQ(kit->currentState, State::ULT);
    EXPECT_FLOAT_EQ(kit->ult_energy, 0);
    EXPECT_TRUE(kit->IsPerforming());
    EXPECT_TRUE(kit->IsAirbornePerformance());
    EXPECT_TRUE(kit->IsUltimateSkillLocked());
    EXPECT_TRUE(InAnimator(知更鸟原::kUltimateState));
    EXPECT_NE(hero->GetComponent<RobinCurtain>(), nullptr) << "added at the cast";
    EXPECT_NE(hero->GetComponent<RobinPixelConcerto>(), nullptr);
    // She is out of the physics while she performs, so whatever ends the performance on the field
    // has to switch it back on.
    EXPECT_FALSE(rb->simulated());
    EXPECT_FALSE(body->turnaroundable);
}

// The cast zooms before the intro's length is stored: the hold still takes the clip's 3 s.
TEST_F(RobinUltimate, TheIntroFollowsTheClipAndTheAnimatorSpeedAndTheZoomHoldsForIt) {
    // A duration above zero is taken as it is. Otherwise the 3 s clip is divided by the size of
    // the animator's speed, so 1.5 and -1.5 both give 2 s.
    struct Row {
        float speed, duration;
        const char* state;
        float intro;
    } rows[] = {
        {1, 0, 知更鸟原::kUltimateState, 3},
        {1.5f, 0, 知更鸟原::kUltimateState, 2},
        {-1.5f, 0, 知更鸟原::kUltimateState, 2},
        {1, 1.25f, 知更鸟原::kUltimateState, 1.25f},
        {1, 0, "无此大招", 0.6f},  // no such clip: the take-off length
    };
    auto* animator = hero->GetComponent<sky::Animator>();
    for (const Row& r : rows) {
        animator->speed = r.speed;
        kit->ultimateAnimationDuration = r.duration;
        kit->ultimateAnimation = r.state;
        ASSERT_NO_FATAL_FAILURE(Cast());
        EXPECT_NEAR(kit->ultimateIntroLength, r.intro, 1e-4f) << r.state << " " << r.speed;
        // The hold has a floor of 1.2 s: the 0.6 s intro in the last row still holds the camera
        // for 1.2 s.
        EXPECT_NEAR(camera->sizeHoldRemaining, std::max(1.2f, r.intro), 2 * Frame()) << "the cast's hold";
        EXPECT_NEAR(camera->heldSize, kUltCameraBase / 1.6f, 1e-3f);
        // Cuts the performance short and lets a second pass, so that the next row can cast again.
        kit->StopPerformance();
        Seconds(1);
    }
}

TEST_F(RobinUltimate, ThePullBackComesAtOnePointTwoSecondsAndGivesWayBeforeTheEnd) {
    ASSERT_NO_FATAL_FAILURE(Cast());
    Seconds(1.15f);
    EXPECT_NEAR(camera->heldSize, kUltCameraBase / 1.6f, 1e-3f);
    ASSERT_GE(FramesUntil([this] { return kit->ultimateCameraPulledBack; }, 10), 0);
    EXPECT_NEAR(camera->heldSize, kUltCameraBase * 1.8f, 1e-3f);
    // Of the 3 s intro, 1.2 s are gone and the camera is given back 0.9 s before the end, which
    // leaves a hold of 0.9 s.
    EXPECT_NEAR(camera->sizeHoldRemaining, 3 - 1.2f - 0.9f, 3 * Frame());
}

TEST_F(RobinUltimate, WithEveryOtherMemberDeadSheStaysOnTheFieldAndNoConcertoPlays) {
    auto* traveler = Traveler()->GetComponent<Mainbehavier>();
    traveler->health = 0;
    // The manager counts places from 1, so the hero at Team[1] is number 2. Both his health and
    // this list mark him as dead.
    manager->Deadcharacter.push_back(2);
    ASSERT_NO_FATAL_FAILURE(Cast());
    ASSERT_NO_FATAL_FAILURE(FinishIntro());
    Frames(1);
    EXPECT_EQ(manager->player.Get(), hero);
    EXPECT_FALSE(kit->IsPerforming());
    EXPECT_FALSE(kit->skillKit->ConcertoActive());
    EXPECT_EQ(kit->tally.concertoDoves, 0);
    EXPECT_EQ(kit->tally.selfSwitches, 0);
    EXPECT_TRUE(rb->simulated()) << "back in the physics on the field";
    EXPECT_TRUE(body->turnaroundable);
}

TEST_F(RobinUltimate, DeathEndsThePerformanceAtTheNextTick) {
    ASSERT_NO_FATAL_FAILURE(Cast());
    Seconds(0.5f);
    // Health is set directly, without a hit, so the performance has to notice the death in its own
    // update.
    body->health = 0;
    Frames(1);
    EXPECT_FALSE(kit->IsPerforming());
    EXPECT_NE(kit->currentState, State::ULT);
    EXPECT_FALSE(kit->playingUltimateIntro);
}

// Frame rates where the freeze's refresh and the intro's clock matter.
class RobinUltimateRates : public RobinUltimateBase, public ::testing::WithParamInterface<int> {
protected:
    RobinUltimateRates() : RobinUltimateBase(1.0f / static_cast<float>(GetParam())) {}
};

TEST_P(RobinUltimateRates, EveryEnemyFreezesForTheIntroALateOneWithinATenthAndAllMoveAgainAtItsEnd) {
    Mainbehavier* early = MakeFoe(6, 1);
    ASSERT_NO_FATAL_FAILURE(Cast());
    // A foe present at the cast is held at once, while one who arrives later waits for the next
    // refresh.
    EXPECT_TRUE(Held(early));
    Seconds(1);
    Mainbehavier* late = MakeFoe(9, 1);
    const int frames = FramesUntil([late] { return Held(late); }, 60);
    ASSERT_GE(frames, 0);
    // The refresh comes every tenth of a second, with a frame and a half of slack: 0.15 s at 30
    // frames a second.
    EXPECT_LE(static_cast<float>(frames) * Frame(), 0.1f + 1.5f * Frame());
    EXPECT_TRUE(kit->playingUltimateIntro);
    ASSERT_NO_FATAL_FAILURE(FinishIntro());
    EXPECT_NEAR(kit->ultimateIntroTime, 3, 1.5f * Frame());
    EXPECT_FALSE(Held(early));
    EXPECT_FALSE(Held(late));
    EXPECT_TRUE(early->gameObject()->GetComponent<sky::RigidBody2D>()->simulated());
    // She handed the field over herself and performs behind it.
    EXPECT_EQ(manager->player.Get(), Traveler());
    EXPECT_EQ(kit->tally.selfSwitches, 1);
    EXPECT_TRUE(kit->IsAirbornePerformance());
    EXPECT_TRUE(kit->skillKit->ConcertoActive());
    EXPECT_EQ(kit->tally.volleys, 1) << "the concerto's opening volley";
}

// The concerto lasts the ultimate music in real time; hit pauses and slow motion do not stretch it.
TEST_P(RobinUltimateRates, TheConcertoLastsTheMusicInRealTimeUnderHitPausesAndSlowMotion) {
    PutUltimateScore("[ultimate]\n5:10 0:10");
    auto* sense = sky::SceneObject::Create("AttackSense")->AddComponent<AttackSense>();
    ASSERT_NO_FATAL_FAILURE(Cast());
    ASSERT_NO_FATAL_FAILURE(FinishIntro());
    ASSERT_TRUE(kit->skillKit->ConcertoActive());
    // Ten beats and ten more: 20 * 60 / 116 = 10.34 s, and with the tail about 10.7 s.
    const float expected = 20 * kUltBeat + kUltMusicTail;
    const float gameBefore = sky::Time::GameTime();
    for (int i = 0; i < 5; ++i) {
        sense->hitpause(8.25f);  // 0.15 s of real time all but still
        Seconds(0.2f);
    }
    // Each round leaves about 0.05 s of normal play, some 0.25 s over the five. A value near 1
    // would mean that the pauses had no effect and the case proved nothing.
    EXPECT_LT(sky::Time::GameTime() - gameBefore, 0.5f) << "the hit pauses held the game";
    sky::Time::SetTimeScale(0.1f);
    Seconds(1);
    sky::Time::SetTimeScale(1);
    const int more = FramesUntil([this] { return !kit->IsPerforming(); }, 2000);
    ASSERT_GE(more, 0);
    // The 2 is the real second under hit pauses plus the one in slow motion. Game time moved only
    // about 0.35 s in them, so a concerto on game time would end some 1.65 s late.
    EXPECT_NEAR(2 + static_cast<float>(more) * Frame(), expected, 2.5f * Frame());
    EXPECT_NEAR(kit->tally.concertoSeconds, expected, 2.5f * Frame());
}

INSTANTIATE_TEST_SUITE_P(FrameRates, RobinUltimateRates, ::testing::Values(30, 60, 144));

// After the hand-over: her doves answer the allies' hits, she floats behind the
// field hero, and the performance ends as the game manager or the music asks.
class RobinConcertoAloft : public RobinUltimateBase {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(RobinUltimateBase::SetUp());
        // Comes after the base SetUp, which puts the short score, and before the cast. 40 beats
        // make 20.7 s, plus the tail.
        PutUltimateScore("[ultimate]\n5:40");  // a long concerto, 21 s
        ASSERT_NO_FATAL_FAILURE(Cast());
        ASSERT_NO_FATAL_FAILURE(FinishIntro());
        ASSERT_EQ(manager->player.Get(), Traveler());
        traveler = Traveler();
    }
    // The transform and the rigid body each hold a position, so both are set. Moving one alone
    // would leave them in disagreement.
    void PlaceTraveler(sky::Vec3 p) {
        traveler->transform()->SetPosition(p);
        if (auto* r = traveler->GetComponent<sky::RigidBody2D>()) r->SetPosition({p.x, p.y});
    }
    sky::SceneObject* traveler = nullptr;
};

TEST_F(RobinConcertoAloft, AnAllysHitOnThreeEnemiesCallsOneDoveAtTheFirst) {
    std::vector<Mainbehavier*> foes = {MakeFoe(4, 1), MakeFoe(6, 1), MakeFoe(8, 1)};
    Seconds(1);  // past the concerto's first dove cool-down
    // Drops the doves of the opening volley, so that only those called by the hits below are
    // counted.
    NewDoves();
    auto* ally = traveler->GetComponent<Mainbehavier>();
    // The three hits land with no frame between them and so share one cool-down: the first calls
    // the dove and the other two call none.
    for (Mainbehavier* foe : foes) TeamCombatContext::AttackLanded.Raise(ally, foe);
    const std::vector<飞鸽子弹*> doves = NewDoves();
    ASSERT_EQ(doves.size(), 1u);
    EXPECT_EQ(doves[0]->followTarget.Get(), foes[0]);
    EXPECT_TRUE(doves[0]->concertoStrike);
    // A concerto dove carries the whole 0.6 of her attack, not a third of it as in a normal
    // volley.
    EXPECT_NEAR(doves[0]->damage, 0.6f * body->ATK(), 1e-3f);
    EXPECT_EQ(kit->tally.concertoDoves, 1);
    const sky::Vec3 from = doves[0]->transform()->position();
    EXPECT_NEAR(from.x, At().x - body->direction * 0.6f, 0.3f) << "from behind her";
}

TEST_F(RobinConcertoAloft, SheFloatsBehindTheFieldHeroAndSwingsAroundAtTenUnitsASecondAtMost) {
    PlaceTraveler({0, kFloor + 1, 0});
    traveler->GetComponent<Controlable>()->FacetoDirection(1);
    // Time to reach her place and settle there before it is measured.
    Seconds(4);
    const sky::Vec3 anchor = traveler->transform()->position();
    EXPECT_NEAR(At().x, anchor.x - 1.8f, 0.15f);
    EXPECT_NEAR(At().y, anchor.y + 3, 0.2f) << "3 above, bobbing 0.15";
    traveler->GetComponent<Controlable>()->FacetoDirection(-1);
    float fastest = 0;
    sky::Vec3 last = At();
    // Her place moves from 1.8 on one side to 1.8 on the other. 3.6 units at 10 a second need at
    // least 0.36 s, so two seconds are ample.
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        // The largest step of any frame counts, so a single jump would show. At 10 units a second
        // a frame may cover about 0.167.
        fastest = std::max(fastest, (At() - last).Length() / (1.0f / 60));
        last = At();
    }
    EXPECT_LE(fastest, 10.01f);
    EXPECT_NEAR(At().x, anchor.x + 1.8f, 0.15f) << "behind the hero now facing left";
    // The hero now faces left, but her way led from his left to his right, so her own direction is
    // positive.
    EXPECT_GT(body->direction, 0) << "she faced the way she swung";
}

TEST_F(RobinConcertoAloft, TheManagerRefusesASwitchToHerAndItsExitEndsTheConcertWithALanding) {
    manager->adjustplayer(1);
    EXPECT_EQ(manager->player.Get(), traveler) << "no switch to her while she performs";
    EXPECT_TRUE(kit->IsBackgroundActive());
    // Other bursts may still be in the scene, so the landing is shown by a rise in the count.
    const size_t burstsBefore = engine.FindObjectsOfType<RobinSummonEffect>().size();
    kit->ExitBackground();
    EXPECT_FALSE(kit->IsPerforming());
    EXPECT_FALSE(kit->skillKit->ConcertoActive());
    EXPECT_GT(engine.FindObjectsOfType<RobinSummonEffect>().size(), burstsBefore) << "the landing burst";
    EXPECT_TRUE(body->turnaroundable);
    Frames(2);
    EXPECT_FALSE(rb->simulated()) << "benched";
    EXPECT_NEAR(At().y, traveler->transform()->position().y + 100, 1) << "waiting out of sight";
}

TEST_F(RobinConcertoAloft, TheStageGroundIsTheFloorBelowTheFieldHero) {
    PlaceTraveler({5, kFloor + 6, 0});  // in the air over the floor
    const sky::Vec3 ground = kit->StageGroundPosition();
    EXPECT_NEAR(ground.x, 5, 1e-3f);
    // The height is the floor's, although the hero hangs 6 above it; only x follows him.
    EXPECT_NEAR(ground.y, kFloor, 1e-3f);
    EXPECT_NEAR(kit->lastGroundHeight, kFloor, 1e-3f) << "the probe keeps what it found";
}

// Over no floor the field hero's solid collider gives its bottom edge, but a
// trigger after it puts back the last ground found: the probe's fallback, as it stands.
TEST_F(RobinConcertoAloft, OverNoFloorALaterTriggerResetsTheLoweredFallback) {
    PlaceTraveler({300, 10, 0});  // past the floor's end
    const auto* solid = traveler->GetComponent<sky::Collider2D>();
    ASSERT_TRUE(solid && !solid->isTrigger());
    const float bottom = solid->bounds().min().y;
    // A value far from both the floor and the hero's height shows which source the answer came
    // from.
    kit->lastGroundHeight = -40;
    EXPECT_NEAR(kit->StageGroundPosition().y, std::min(10.0f, bottom), 1e-3f) << "the solid collider's bottom";
    // Added after the solid collider, since the result depends on the order in which the two are
    // met.
    auto* trigger = traveler->AddComponent<sky::BoxCollider2D>();
    trigger->SetIsTrigger(true);
    // Set again because the probe above may have stored its own result here.
    kit->lastGroundHeight = -40;
    EXPECT_NEAR(kit->StageGroundPosition().y, -40, 1e-3f) << "the trigger resets the fallback";
    EXPECT_NEAR(kit->lastGroundHeight, -40, 1e-3f);
}

}  // namespace
