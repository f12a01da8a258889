/*
 * Tests a hero whose skill charges while E is held and lets go a weak or a strong wind depending
 * on the hold. The charge can end by release, by its time limit or by the end of an attack, and
 * the tests read the outcome from the attack percentage and the animator. Arrows are checked for
 * their angle when there is no foe to aim at.
 */
#include "content/heroes/older_heroes.h"
#include "engine/input/input.h"
#include "game/combat/projectiles/moving_projectile.h"
#include "game/team/gameplay_panel_input_lock.h"
#include "game/team/older/venti.h"
#include "tests/game/team/older/older_fixture.h"

namespace {

class VentiTest : public OlderFixture {
protected:
    Venti* venti = nullptr;
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(BuildStage(content::kVentiTemplate));
        venti = hero->GetComponent<Venti>();
        ASSERT_NE(venti, nullptr);
    }
    // Injects the E key itself and not a bound action, so the tests cover that direct path.
    void HoldE(bool down) { sky::Input::InjectKey(sky::KeyCode::E, down); }
};

// Held for a while, released: when the wind goes and which one.
TEST_F(VentiTest, TheHoldDecidesWhenAndWhichWindIsReleased) {
    struct Case {
        float hold;
        float releasedAt;
        bool charged;
    };
    // A tap of 0.2 s still waits until 0.4 s. Holds of 0.6 and 1.0 s go at release, the second one
    // charged. A hold of 2.0 s is cut at 1.3 s, about frame 65, before the key goes up.
    for (const Case c : {Case{0.2f, 0.4f, false}, Case{0.6f, 0.6f, false}, Case{1.0f, 1.0f, true},
                         Case{2.0f, 1.3f, true}}) {
        SCOPED_TRACE(c.hold);
        TearDown();
        ASSERT_NO_FATAL_FAILURE(SetUp());
        HoldE(true);
        int frames = 0;
        const int holdFrames = static_cast<int>(c.hold * 50 + 0.5f);
        Frames(1);
        ASSERT_TRUE(venti->isability);
        for (; venti->isability && frames < 150; ++frames) {
            if (frames == holdFrames) HoldE(false);
            Frames(1);
        }
        HoldE(false);
        EXPECT_NEAR(frames / 50.0f, c.releasedAt, 0.05f);
        EXPECT_FLOAT_EQ(older->ATKpercent, c.charged ? Venti::kChargedPercent : Venti::kTapPercent);
        EXPECT_EQ(Anim()->GetInteger("abilitycount"), c.charged ? 2 : 1);
        EXPECT_EQ(venti->abilitying, c.charged);
        if (c.charged) {
            EXPECT_GT(VelocityY(), 5) << "the charged wind lifts him";
            Frames(60);
            EXPECT_FALSE(venti->abilitying);
            EXPECT_FLOAT_EQ(older->rb->gravityScale(), 5) << "gravity back once the clip ends";
        }
    }
}

TEST_F(VentiTest, AChargeCutByTheEndOfAnAttackIsReleasedAtOnce) {
    HoldE(true);
    // 0.5 s is past the shortest release time and short of a full charge, so with E still down
    // only StopAttacking can end it.
    Frames(25);
    ASSERT_TRUE(venti->isability);
    venti->StopAttacking();
    EXPECT_FALSE(venti->isability);
    EXPECT_FLOAT_EQ(older->ATKpercent, Venti::kTapPercent);
    HoldE(false);
}

TEST_F(VentiTest, EStartsTheSkillEvenBehindAPanel) {
    GameplayPanelInputLock::Acquire();
    HoldE(true);
    Frames(2);
    EXPECT_TRUE(venti->isability);
    HoldE(false);
    GameplayPanelInputLock::Release();
}

TEST_F(VentiTest, AnArrowWithoutAFoeFliesLevelInTheFacing) {
    for (float facing : {1.0f, -1.0f}) {
        older->direction = facing;
        venti->ShootArrow();
    }
    std::vector<float> angles;
    for (射弹移动轨迹* p : sky::FindObjectsOfType<射弹移动轨迹>())
        if (p->tags == "Arrow") angles.push_back(p->angle);
    ASSERT_EQ(angles.size(), 2u);
    // The search promises no order, so both are accepted: 0 degrees is right and 180 is left.
    EXPECT_TRUE((angles[0] == 0 && angles[1] == 180) || (angles[0] == 180 && angles[1] == 0));
}

}  // namespace
