// The training dummies: the counterattack's rhythm as a timeline, the freeze
// behind a panel, parries that stagger it, a strike that cannot begin; the
// damage meter's series, display, freeze and its placement over the dummy.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/combat/enemy.h"
#include "game/stages/training_dummy_counterattack.h"
#include "game/stages/training_dummy_damage_meter.h"
#include "game/team/gameplay_panel_input_lock.h"
#include "game/team/parry_property.h"
#include "tests/game/team/gamemanager_fixture.h"

namespace {

constexpr float kDummyFrame = 0.02f;

// A dummy at the origin with a hero one unit to its left. The dummy is built inactive so that its
// team, health and type are set before its components start, and the closing Tick(0) lets them
// start without spending any time on the timeline. Hit goes through the body's health loss, so the
// counterattack and the meter learn of it as they would in play.
class DummyFixture : public ManagerFixture {
protected:
    void SetUp() override {
        ManagerFixture::SetUp();
        Enemy::RegisterHooks();
        sky::SceneObject* o = sky::SceneObject::Create("木偶");
        o->SetTag("enemy");
        o->SetActive(false);
        o->AddComponent<sky::BoxCollider2D>()->SetSize({1, 2});
        body = o->AddComponent<Enemy>();
        body->team = Mainbehavier::Team::Enemy;
        body->MaxHealth = 100000;
        body->respawn = true;
        body->CType = Mainbehavier::CreatureType::NoUI;
        counter = o->AddComponent<TrainingDummyCounterattack>();
        o->SetActive(true);
        hero = MakeHero("Hero");
        hero->transform()->SetPosition({-1, 0, 0});
        hero->gameObject()->AddComponent<sky::BoxCollider2D>()->SetSize({1, 2});
        engine.Tick(0);
    }
    void Hit(float amount = 10) { body->ApplyFixedHealthLoss(amount, hero); }
    // Steps to `seconds` since the last call's clock.
    void RunTo(float seconds) {
        while (m_now + kDummyFrame / 2 < seconds) {
            engine.Tick(kDummyFrame);
            m_now += kDummyFrame;
        }
    }

    Enemy* body = nullptr;
    TrainingDummyCounterattack* counter = nullptr;
    HeroBody* hero = nullptr;
    float m_now = 0;
};

using TrainingDummyCounterattackTest = DummyFixture;

TEST_F(TrainingDummyCounterattackTest, TakesItsStaggerCapacityAndStartsIdle) {
    EXPECT_FLOAT_EQ(body->toughnessmax, 200);
    EXPECT_FALSE(counter->engaged);
    EXPECT_FLOAT_EQ(counter->cooldown, 2.4f);
    EXPECT_FLOAT_EQ(counter->Rest(), 2.4f);
    // The telegraph takes 0.6 s, from 2.4 to 3, so an interval of 0.5 s would leave a rest of -0.1
    // s without the lower limit.
    counter->counterInterval = 0.5f;
    EXPECT_FLOAT_EQ(counter->Rest(), 0.1f) << "never less than 0.1 s";
}

// One hit at 0: the telegraph at 2.4 s facing the hero, the strike at 3 s,
// idle once 3.5 s have passed without a hit.
TEST_F(TrainingDummyCounterattackTest, OneHitGivesTheTelegraphTheStrikeAndThenRest) {
    Hit();
    EXPECT_TRUE(counter->engaged);
    // The samples lie 0.04 s, or two frames, on either side of the changes at 2.4, 3 and 3.5 s, so
    // a change that comes one frame early or late still passes.
    struct Moment {
        float at;
        bool engaged, warning;
        int strikes;
    } timeline[] = {
        {2.36f, true, false, 0}, {2.44f, true, true, 0}, {2.96f, true, true, 0},
        {3.04f, true, false, 1}, {3.46f, true, false, 1}, {3.54f, false, false, 1},
    };
    const float heroHealth = hero->health;
    for (const Moment& m : timeline) {
        RunTo(m.at);
        EXPECT_EQ(counter->engaged, m.engaged) << m.at;
        EXPECT_EQ(counter->IsWarning(), m.warning) << m.at;
        EXPECT_EQ(counter->CounterCount, m.strikes) << m.at;
        // Picks the samples at 2.44 and 2.96 s, the two that lie inside the telegraph.
        if (m.at > 2.4f && m.at < 3) {
            EXPECT_FLOAT_EQ(body->direction, -1) << "facing the hero on its left";
            EXPECT_NE(ParryProperty::GetCurrentParryProperty(), nullptr) << "the parry window is open";
        }
    }
    EXPECT_LT(hero->health, heroHealth) << "the strike reached the hero within its radius";
    EXPECT_FLOAT_EQ(counter->cooldown, 2.4f);
}

// Hits land at 0, 0.5 and so on up to 9 s, never 3.5 s apart, so the dummy does not fall idle. The
// last RunTo ends at 9.5 s, past the third strike and well short of a fourth at 12 s.
TEST_F(TrainingDummyCounterattackTest, KeptBusyItStrikesEveryThreeSeconds) {
    for (int i = 0; i <= 18; ++i) {
        Hit();
        RunTo(0.5f * static_cast<float>(i + 1));
    }
    EXPECT_EQ(counter->CounterCount, 3) << "at 3, 6 and 9 s";
}

TEST_F(TrainingDummyCounterattackTest, AnOpenPanelFreezesTheCycleAndIgnoresHits) {
    Hit();
    RunTo(1);
    const float cooldown = counter->cooldown, since = counter->sinceHit;
    GameplayPanelInputLock::Acquire();
    // Four seconds pass behind the panel, enough for the telegraph and the strike if the cycle
    // were still running.
    RunTo(5);
    EXPECT_FLOAT_EQ(counter->cooldown, cooldown);
    EXPECT_FLOAT_EQ(counter->sinceHit, since);
    // A marker value: a counted hit would start the wait for idle again and so change it.
    counter->sinceHit = 0.75f;
    Hit();
    EXPECT_FLOAT_EQ(counter->sinceHit, 0.75f) << "a hit behind the panel is not counted";
    GameplayPanelInputLock::Release();
    // The cycle has now run for 1 s before the panel and 0.5 s after it, still short of the
    // telegraph at 2.4 s, so no strike is due.
    RunTo(5.5f);
    EXPECT_EQ(counter->CounterCount, 0);
    EXPECT_TRUE(counter->engaged);
}

// The capacity is 200, so a parry is worth 50 and the toughness reads 50, 100 and 150 before the
// fourth reaches the limit. That fourth one is checked by the stagger alone, not by the toughness
// value.
TEST_F(TrainingDummyCounterattackTest, EachParryAddsAQuarterAndTheFourthStaggers) {
    for (int parry = 1; parry <= 4; ++parry) {
        Hit();
        const int strikes = counter->CounterCount;
        // Steps one frame at a time and stops on the frame of the strike, so the parry answers
        // that attack. A hit every 50 frames, or 1 s, keeps the dummy engaged; the limit of 400
        // frames is 8 s, after which the assertion below ends the test.
        for (int i = 0; i < 400 && counter->CounterCount == strikes; ++i) {
            if (i % 50 == 0) Hit();
            RunTo(m_now + kDummyFrame);
        }
        ASSERT_EQ(counter->CounterCount, strikes + 1) << parry;
        body->ReceiveSuccessfulParry();
        body->ReceiveSuccessfulParry();  // the same attack counts once
        EXPECT_EQ(counter->ParryCount, parry);
        if (parry < 4) {
            EXPECT_FLOAT_EQ(body->toughness, 50.0f * static_cast<float>(parry));
            EXPECT_FALSE(body->IsStaggered());
        }
    }
    EXPECT_TRUE(body->IsStaggered());
}

TEST_F(TrainingDummyCounterattackTest, AStaggeredDummyNeitherTelegraphsNorStrikes) {
    Hit();
    // 2.5 s lies inside the telegraph, which runs from 2.4 to 3 s, so there is a warning to call
    // off.
    RunTo(2.5f);
    ASSERT_TRUE(counter->IsWarning());
    body->AddStagger(body->toughnessmax);
    ASSERT_TRUE(body->IsStaggered());
    // A single frame is enough to drop the warning and put the full rest of 2.4 s back, while the
    // dummy stays engaged.
    RunTo(2.52f);
    EXPECT_FALSE(counter->IsWarning()) << "the telegraph is called off";
    EXPECT_TRUE(counter->engaged);
    EXPECT_FLOAT_EQ(counter->cooldown, 2.4f);
    // Called directly because the timeline would not get to a strike while the dummy is staggered.
    counter->Strike();
    EXPECT_EQ(counter->CounterCount, 0) << "a strike that could not begin counts nothing";
}

// ---------------------------------------------------------------- the meter

class TrainingDummyDamageMeterTest : public DummyFixture {
protected:
    // The panel hangs under the dummy and stays inactive until values is set, so the meter starts
    // with its label in place. Its target is left unset on purpose: the meter has to find the
    // dummy by itself.
    void SetUp() override {
        DummyFixture::SetUp();
        panel = sky::SceneObject::Create("伤害统计", body->transform());
        panel->SetActive(false);
        panel->AddComponent<sky::RectTransform>();
        meter = panel->AddComponent<TrainingDummyDamageMeter>();
        label = sky::SceneObject::Create("Values", panel->transform())->AddComponent<sky::RichLabel>();
        meter->values = label;
        panel->SetActive(true);
    }
    // Cuts i lines off the front and returns the next one. Past the last line find gives npos, and
    // npos + 1 wraps to 0, so the text stays as it is and the last line comes back.
    std::string Line(int i) const {
        std::string t = label->text;
        for (int k = 0; k < i; ++k) t = t.substr(t.find('\n') + 1);
        return t.substr(0, t.find('\n'));
    }
    sky::SceneObject* panel = nullptr;
    TrainingDummyDamageMeter* meter = nullptr;
    sky::RichLabel* label = nullptr;
};

TEST_F(TrainingDummyDamageMeterTest, FindsItsDummyAndLaysOutItsPanel) {
    EXPECT_EQ(meter->target.Get(), body);
    EXPECT_EQ(meter->bodyCollider.Get(), body->gameObject()->GetComponent<sky::Collider2D>());
    EXPECT_EQ(panel->GetComponent<sky::RectTransform>()->sizeDelta(), (sky::Vec2{760, 312}));
    EXPECT_TRUE(label->enableAutoSizing);
    EXPECT_FLOAT_EQ(label->fontSizeMin, 32);
    EXPECT_FLOAT_EQ(label->fontSizeMax, 52);
    EXPECT_EQ(label->text, "<color=#FFDC52>秒伤  0</color>\n总伤  0\n出伤时间  0.0 秒");
}

TEST_F(TrainingDummyDamageMeterTest, ASingleHitEndsThreeSecondsLaterAndTheNextStartsAfresh) {
    meter->AddDamage(50);
    // 151 frames of 0.02 s make 3.02 s, just over the timeout. A single hit has a duration of 0,
    // and its damage per second is then shown as the total, 50.
    for (int i = 0; i < 151; ++i) meter->AdvanceTime(kDummyFrame);  // 3 s and a frame
    EXPECT_FALSE(meter->IsRecording);
    EXPECT_EQ(Line(0), "<color=#FFDC52>秒伤  50</color>");
    EXPECT_EQ(Line(1), "总伤  50");
    EXPECT_EQ(Line(2), "出伤时间  0.0 秒");
    for (int i = 0; i < 50; ++i) meter->AdvanceTime(kDummyFrame);
    // The new series starts from nothing: the total reads 30, not 80.
    meter->AddDamage(30);
    EXPECT_TRUE(meter->IsRecording);
    EXPECT_EQ(Line(1), "总伤  30");
}

// The second hit comes after 2 s, inside the 3 s timeout, so 300 damage over 2 s gives 150. Two
// more seconds without a hit stretch the series to 4 s and lower the rate to 75.
TEST_F(TrainingDummyDamageMeterTest, AGapShorterThanTheTimeoutJoinsTheSeriesWhichGrowsUntilItEnds) {
    meter->AddDamage(100);
    for (int i = 0; i < 100; ++i) meter->AdvanceTime(kDummyFrame);
    meter->AddDamage(200);
    EXPECT_EQ(Line(0), "<color=#FFDC52>秒伤  150</color>");
    EXPECT_EQ(Line(1), "总伤  300");
    EXPECT_EQ(Line(2), "出伤时间  2.0 秒");
    for (int i = 0; i < 100; ++i) meter->AdvanceTime(kDummyFrame);
    EXPECT_TRUE(meter->IsRecording);
    EXPECT_NEAR(meter->DamageDuration, 4, 1e-3) << "the duration follows the clock";
    EXPECT_NEAR(meter->DamagePerSecond(), 75, 0.1);
    // Brings the time since the last hit to 3.02 s and ends the series. The duration then falls
    // back to the span between first and last hit, so the rate returns to 300 / 2 = 150.
    for (int i = 0; i < 51; ++i) meter->AdvanceTime(kDummyFrame);
    EXPECT_FALSE(meter->IsRecording);
    meter->RefreshDisplay();
    EXPECT_EQ(Line(0), "<color=#FFDC52>秒伤  150</color>");
    EXPECT_EQ(Line(2), "出伤时间  2.0 秒");
}

TEST_F(TrainingDummyDamageMeterTest, BadAmountsNeverReachItAndAPanelFreezesIt) {
    // Zero, negative and non-finite amounts must not even start a series; a single NaN added to
    // the total would stay in it.
    for (float bad : {0.0f, -5.0f, NAN, INFINITY}) meter->AddDamage(bad);
    EXPECT_FALSE(meter->IsRecording);
    Hit(40);  // the dummy's own health event
    EXPECT_DOUBLE_EQ(meter->TotalDamage, 40);
    GameplayPanelInputLock::Acquire();
    const double clock = meter->clock;
    RunTo(1);
    Hit(25);
    EXPECT_DOUBLE_EQ(meter->clock, clock);
    EXPECT_DOUBLE_EQ(meter->TotalDamage, 40) << "a hit behind the panel is not counted";
    GameplayPanelInputLock::Release();
    // The dummy's clock already stands at 1 s, so this runs only half a second with the panel
    // closed.
    RunTo(1.5f);
    EXPECT_GT(meter->clock, clock);
    meter->ResetStats();
    EXPECT_DOUBLE_EQ(meter->TotalDamage, 0);
    EXPECT_DOUBLE_EQ(meter->clock, 0);
    EXPECT_FALSE(meter->IsRecording);
}

// The result is 0.01 divided by the scale, so -2 gives -0.005 and 0.5 gives 0.02. Scales near zero
// count as 1, which avoids a huge or infinite result. The sign is kept because it cancels the
// mirroring of a dummy that faces left.
TEST_F(TrainingDummyDamageMeterTest, SafeScaleGuardsTinyScales) {
    EXPECT_FLOAT_EQ(TrainingDummyDamageMeter::SafeScale(0), 0.01f);
    EXPECT_FLOAT_EQ(TrainingDummyDamageMeter::SafeScale(0.00005f), 0.01f);
    EXPECT_FLOAT_EQ(TrainingDummyDamageMeter::SafeScale(-2), -0.005f);
    EXPECT_FLOAT_EQ(TrainingDummyDamageMeter::SafeScale(0.5f), 0.02f);
}

// Over a dummy facing left at scale 1.5 the panel stays upright, unmirrored
// and 0.01 world units per canvas unit, above the collider's top.
TEST_F(TrainingDummyDamageMeterTest, ThePanelKeepsItsSizeOverAScaledDummyFacingLeft) {
    // The box is 2 high, so at scale 1.5 its top lies 1.5 above the middle, at y 2.5, and the
    // panel 1.4 above that, at 3.9. In x it stands 4 to the left, at -1.
    body->transform()->SetPosition({3, 1, 0});
    body->transform()->SetLocalScale({-1.5f, 1.5f, 1});
    // The meter places the panel as frames pass, so the new position and scale show only after a
    // step.
    engine.Tick(kDummyFrame);
    const sky::Vec3 s = panel->transform()->lossyScale();
    EXPECT_NEAR(s.x, 0.01f, 1e-6);
    EXPECT_NEAR(s.y, 0.01f, 1e-6);
    const sky::Vec3 p = panel->transform()->position();
    EXPECT_NEAR(p.x, 3 - 4, 1e-4);
    EXPECT_NEAR(p.y, 1 + 1.5f + 1.4f, 1e-3) << "the collider's top is 1.5 above the dummy's middle";
}

}  // namespace
