// The dove: its weaving flight and lifetime, how many enemies spend it, walls
// (and one it starts inside), its owner, its homing turn rate, the staff trail
// and the notes it drops, the concerto burst, and the pause and panel lock.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/render/line_renderer.h"
#include "game/robin/one_texel_sprite.h"
#include "game/robin/robin_summon_effect.h"
#include "robin_projectile_fixture.h"

namespace {

constexpr float kDovePi = 3.14159265f;
// Degrees counter-clockwise from the x axis: flying right is 0, straight up is 90.
float DoveAngle(sky::Vec2 v) { return std::atan2(v.y, v.x) * 180 / kDovePi; }

class DoveBulletTest : public RobinProjectileFixture {
protected:
    // Settings made in tune are in place before the launch reads them. The returned pointer is
    // plain, so a test whose dove may end keeps a Ref beside it.
    飞鸽子弹* Fire(sky::Vec2 at, sky::Vec2 direction, const std::function<void(飞鸽子弹&)>& tune = {}) {
        飞鸽子弹* dove = Dove(at);
        // Calling an empty std::function would throw, and most launches pass none.
        if (tune) tune(*dove);
        dove->LaunchVolley(hero, nullptr, direction, 60, "enemy");
        return dove;
    }
    // Steps until the dove is gone (or the cap); the steps taken.
    int FlyOut(飞鸽子弹* dove, int cap = 300) {
        // The Ref turns false once the dove is destroyed, so the loop can stop without touching
        // the old pointer.
        sky::Ref<飞鸽子弹> ref = dove;
        int steps = 0;
        while (ref && steps < cap) {
            Physics(1);
            ++steps;
        }
        return steps;
    }
    static std::vector<sky::SceneObject*> Named(const std::string& name) {
        std::vector<sky::SceneObject*> out;
        // Goes through the transforms to reach the objects. The match is on the whole name, so a
        // search for "Splash(Clone)" doesn't count the "Splash" it was copied from.
        for (sky::Transform* t : sky::FindObjectsOfType<sky::Transform>(true))
            if (t->gameObject()->name() == name) out.push_back(t->gameObject());
        return out;
    }
    CountingFoe* Floating(const std::string& name, sky::Vec2 at) {
        auto* foe = Standing(name, at.x);
        // Lifts the foe from where Standing put it to the dove's height, so a straight flight
        // meets it.
        foe->transform()->SetPosition({at.x, at.y, 0});
        return foe;
    }
};

TEST_F(DoveBulletTest, WithoutEnemiesItWeavesAboutItsAxisAndVanishesAfterItsLifetime) {
    飞鸽子弹* dove = Fire({-50, 6}, {1, 0});
    sky::Ref<飞鸽子弹> ref = dove;
    float widest = 0, lastX = -50;
    int steps = 0;
    while (ref && steps < 300) {
        // Read before each step, because the dove is gone after the last one. lastX is therefore
        // the place one step before the end.
        widest = std::max(widest, std::fabs(dove->body->position().y - 6));
        lastX = dove->body->position().x;
        Physics(1);
        ++steps;
    }
    EXPECT_NEAR(steps, 200, 1);  // 4 s of 0.02 s steps
    EXPECT_NEAR(widest, 0.45f, 0.02f);
    EXPECT_NEAR(lastX + 50, 104, 0.6f);  // about 104 units along the axis
}

TEST_F(DoveBulletTest, EnoughDistinctEnemiesSpendItAndZeroActsAsOne) {
    struct Case {
        int maxHits;
        int struck;  // of the three in its path
    };
    // With a limit of 2 the dove strikes A and B and never reaches C; with 0 it ends at A just as
    // it would with 1.
    for (const Case c : {Case{3, 3}, Case{0, 1}, Case{2, 2}}) {
        CountingFoe* foes[] = {Floating("A", {3, 6}), Floating("B", {5, 6}), Floating("C", {7, 6})};
        sky::SceneObject* splash = sky::SceneObject::Create("Splash");
        splash->SetActive(false);
        飞鸽子弹* dove = Fire({0, 6}, {1, 0}, [&](飞鸽子弹& d) {
            d.maxEnemyHits = c.maxHits;
            // Without the weave the dove stays at height 6 and meets the foes in order, A first.
            d.useWaveTrajectory = false;
            d.hitEffect = splash;
        });
        const int steps = FlyOut(dove);
        // The lifetime takes 200 steps, so a shorter flight must have ended through its hits.
        EXPECT_LT(steps, 200) << c.maxHits;  // spent, not timed out
        int hit = 0;
        for (CountingFoe* f : foes) {
            EXPECT_LE(f->hits, 1);  // cast over and entered as a trigger: once
            hit += f->hits;
        }
        EXPECT_EQ(hit, c.struck) << c.maxHits;
        EXPECT_EQ(foes[c.struck - 1]->hits, 1);  // the spending hit still lands
        EXPECT_EQ(Named("Splash(Clone)").size(), static_cast<size_t>(c.struck));
        // Foes and splashes are removed between cases. Leftover clones would be added to the next
        // count, and a leftover foe would stand in the next dove's path.
        for (CountingFoe* f : foes) sky::Destroy(f->gameObject());
        for (sky::SceneObject* o : Named("Splash(Clone)")) sky::Destroy(o);
        sky::Destroy(splash);
        Physics(1);
    }
}

TEST_F(DoveBulletTest, LaunchedInsideAWallItEscapesAndTheNextWallStopsIt) {
    // This wall reaches from -1.5 to 1.5 in x around the launch point, and the next one has its
    // near face at 11.5. Those are the two bounds checked below.
    Ground({0, 6}, {3, 3});
    Ground({12, 6}, {1, 6});
    飞鸽子弹* dove = Fire({0, 6}, {1, 0}, [](飞鸽子弹& d) { d.useWaveTrajectory = false; });
    // Not armed at launch because the dove starts inside a wall; otherwise its first step would
    // end it.
    EXPECT_FALSE(dove->wallCollisionArmed);
    sky::Vec2 last;
    sky::Ref<飞鸽子弹> ref = dove;
    for (int i = 0; i < 60 && ref; ++i) {
        // Keeps the last place at which the dove still lived, since the body can't be read
        // afterwards.
        last = dove->body->position();
        Physics(1);
    }
    EXPECT_FALSE(ref);
    EXPECT_GT(last.x, 1.5f);
    EXPECT_LT(last.x, 11.5f);
}

TEST_F(DoveBulletTest, ANearerWallStopsItBeforeTheSecondEnemy) {
    auto* first = Floating("First", {3, 6});
    // Its near face is at 5.75, between the foes at 3 and 9. The dove may strike two or more foes,
    // so it is the wall that protects the second.
    Ground({6, 6}, {0.5f, 4});
    auto* second = Floating("Second", {9, 6});
    FlyOut(Fire({0, 6}, {1, 0}, [](飞鸽子弹& d) { d.useWaveTrajectory = false; }));
    EXPECT_EQ(first->hits, 1);
    EXPECT_EQ(second->hits, 0);
}

TEST_F(DoveBulletTest, ItsOwnerIsNeverStruck) {
    hero->transform()->SetPosition({1, 6, 0});
    // Gives the owner a body to be hit, one unit ahead of the dove, so that passing it without a
    // strike means something.
    hero->gameObject()->AddComponent<sky::BoxCollider2D>()->SetSize({1, 2});
    飞鸽子弹* dove = Dove({0, 6});
    dove->useWaveTrajectory = false;
    int struck = 0;
    hero->OnGetHit.Connect([&](Mainbehavier*) { ++struck; });
    // Launched directly and not through Fire, which hunts "enemy". With the owner's own tag as the
    // target, the tag alone can't rule the owner out.
    dove->Launch(hero, {1, 0}, 60, "Player");  // the owner carries the tag it hunts
    FlyOut(dove, 20);
    EXPECT_EQ(struck, 0);
}

TEST_F(DoveBulletTest, OwnerDownEndsItOnTheNextStepWithoutAHit) {
    auto* foe = Floating("Foe", {1.0f, 6});  // within this step's reach
    Physics(1);
    飞鸽子弹* dove = Fire({0, 6}, {1, 0});
    sky::Ref<飞鸽子弹> ref = dove;
    // The owner falls after the launch and before the first step. The foe is close enough to be
    // struck in that step, so the owner has to be checked before the hits.
    hero->health = 0;
    Physics(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(foe->hits, 0);
}

TEST_F(DoveBulletTest, ZeroDirectionFliesRight) {
    // A zero vector has no direction to normalize, so the launch falls back to the right.
    飞鸽子弹* dove = Fire({0, 6}, {0, 0});
    EXPECT_EQ(dove->travelDirection, (sky::Vec2{1, 0}));
    EXPECT_FLOAT_EQ(dove->data.selfdirection, 1);
    EXPECT_EQ(dove->data.selfelement, Mainbehavier::Element::水);
}

TEST_F(DoveBulletTest, TurnRateGrowsAsTheTargetNears) {
    struct Case {
        float above;
        // The base rate is 720 degrees a second, or 14.4 in a step of 0.02 s. At a height of 0.5
        // it is four times that, 57.6. The mark lies at least 90 degrees off the flight, so the
        // rate limits the turn and the target angle doesn't cut it short.
        float turned;  // degrees in the first homing step
    };
    for (const Case c : {Case{0.5f, 4 * 720 * 0.02f}, Case{6, 720 * 0.02f}}) {
        sky::SceneObject* o = sky::SceneObject::Create("Mark");
        o->SetTag("enemy");
        o->SetLayer(kEnemyLayer);
        o->transform()->SetPosition({0, 6 + c.above, 0});
        // Kept tiny so that the dove steers towards the mark without striking it in these two
        // steps.
        o->AddComponent<sky::BoxCollider2D>()->SetSize({0.05f, 0.05f});
        auto* mark = o->AddComponent<CountingFoe>();
        mark->MaxHealth = mark->health = 100;
        Physics(1);
        飞鸽子弹* dove = Fire({0, 6}, {1, 0}, [](飞鸽子弹& d) { d.useWaveTrajectory = false; });
        Physics(1);  // 0.02 s: too young to steer
        EXPECT_FLOAT_EQ(DoveAngle(dove->travelDirection), 0);
        Physics(1);
        EXPECT_NEAR(DoveAngle(dove->travelDirection), c.turned, 1e-3f) << c.above;
        sky::Destroy(dove->gameObject());
        sky::Destroy(o);
        Physics(1);
    }
}

TEST_F(DoveBulletTest, StaffTrailsTheDoveOnFiveLinesOverItsBand) {
    飞鸽子弹* dove = Fire({-20, 6}, {1, 0});
    ASSERT_EQ(dove->staffLines.size(), 5u);
    const char* names[] = {"谱线1_offset-0.070", "谱线2_offset-0.035", "谱线3_offset0.000", "谱线4_offset0.035",
                           "谱线5_offset0.070"};
    // The names run from the lowest offset to the highest in steps of 0.035, so index 2 is the
    // middle line and index 4 the outer one measured below.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(dove->staffLines[static_cast<size_t>(i)]->gameObject()->name(), names[i]);
    // The band is not there at launch; it appears once the dove has flown some way.
    EXPECT_FALSE(dove->staffBackground);
    Physics(10);
    sky::LineRenderer* band = dove->staffBackground.Get();
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->gameObject()->name(), 飞鸽子弹::kBandName);
    const sky::LineRenderer* top = dove->staffLines[4].Get();
    ASSERT_EQ(band->positionCount(), top->positionCount());
    ASSERT_GE(band->positionCount(), 3);
    EXPECT_EQ(band->GetPosition(0), dove->staffPositions[0][0]);  // the band is the path itself
    const sky::Vec3 mid = band->GetPosition(1), shifted = top->GetPosition(1);
    EXPECT_NEAR((shifted - mid).Length(), 0.07f, 1e-4f);  // the outer line 0.07 off the path
    EXPECT_EQ(band->sortingOrder, top->sortingOrder - 1);
}

TEST_F(DoveBulletTest, DroppedNotesKeepTheirSpacingRiseAndFade) {
    飞鸽子弹* dove = Fire({-40, 6}, {1, 0}, [](飞鸽子弹& d) {
        d.noteSprites = {RobinOneTexelSprite::Make("DoveNote")};
        d.useWaveTrajectory = false;
    });
    Physics(1);
    // Over its lifetime the dove covers about 0.52 units a step, just under the spacing of 0.55,
    // so the first note falls on the second step.
    ASSERT_TRUE(dove->notes.empty());  // less than 0.55 flown at the first sample
    Physics(1);
    ASSERT_EQ(dove->notes.size(), 1u);
    sky::Ref<sky::SceneObject> first = dove->notes[0];
    EXPECT_EQ(first->name(), 飞鸽子弹::kNoteName);
    // A note has no parent, so it stays where it was dropped and doesn't fly along with the dove.
    EXPECT_EQ(first->transform()->parent(), nullptr);
    const float y0 = first->transform()->position().y;
    Physics(20);
    for (size_t k = 1; k < dove->notes.size(); ++k) {
        const float gap = dove->notes[k]->transform()->position().x - dove->notes[k - 1]->transform()->position().x;
        EXPECT_GE(gap, 0.55f - 1e-4f);
    }
    ASSERT_TRUE(first);
    // The note has aged 21 frames, one in the step that dropped it and 20 since, so its opacity is
    // 1 - 0.42 / 0.7 = 0.4. The rise is measured from y0, taken one frame later, and so covers 0.4
    // s.
    EXPECT_NEAR(first->GetComponent<sky::SpriteRenderer>()->color.a, 1 - 0.42f / 0.7f, 0.01f);
    EXPECT_NEAR(first->transform()->position().y - y0, 0.35f * 0.4f, 0.005f);  // 20 frames since y0
    // Brings the note to 37 frames, or 0.74 s.
    Physics(16);
    EXPECT_FALSE(first);  // gone at 0.7 s
}

TEST_F(DoveBulletTest, ConcertoStrikeAddsARingBurstAtEachHit) {
    Floating("A", {3, 6});
    Floating("B", {6, 6});
    Physics(1);
    飞鸽子弹* dove = Fire({0, 6}, {1, 0}, [](飞鸽子弹& d) { d.useWaveTrajectory = false; });
    // Marked after the launch but before the first step, so both hits count as concerto strikes.
    dove->MarkConcertoStrike();
    // Long enough to pass the foe at 6, yet short enough that the first burst is still there to be
    // counted with the second.
    Physics(15);
    EXPECT_EQ(sky::FindObjectsOfType<RobinSummonEffect>().size(), 2u);
}

TEST_F(DoveBulletTest, PauseAndLockHoldTheDove) {
    for (Hold hold : {Hold::MenuPause, Hold::PanelLock}) {
        auto* foe = Floating("Foe", {3, 6});
        飞鸽子弹* dove = Fire({0, 6}, {1, 0});
        sky::Ref<飞鸽子弹> ref = dove;
        // The hold starts before the dove has taken a step, so its age and place can be compared
        // with their exact starting values.
        SetHold(hold);
        Physics(15);
        EXPECT_FLOAT_EQ(dove->age, 0);
        EXPECT_EQ(dove->body->position(), (sky::Vec2{0, 6}));
        EXPECT_EQ(foe->hits, 0);
        SetHold(Hold::None);
        // The same 15 steps that did nothing under the hold now carry the dove through the foe, so
        // the stillness above was the hold's doing.
        Physics(15);
        EXPECT_EQ(foe->hits, 1);
        sky::Destroy(foe->gameObject());
        // One hit need not spend the dove, so it may still be flying; the Ref tells whether there
        // is something left to remove before the next hold.
        if (ref) sky::Destroy(ref->gameObject());
        Physics(1);
    }
}

}  // namespace
