// The moving projectile's flight kinds: stopping and passing through, the
// continuous volume, the charged wind shot and the great meteor.
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "game/combat/projectiles/moving_projectile.h"
#include "projectile_fixture.h"

namespace {
// Counts the copies made of the template it sits on.
class SpawnCounter : public sky::Behaviour {
    SKY_COMPONENT(SpawnCounter)
public:
    // Shared by all copies and kept between tests in one run, so a test has to zero it before
    // counting.
    static inline int count = 0;
    void CreationStep() override { ++count; }
};
}  // namespace

class FlightTest : public ProjectileFixture {
protected:
    // Fires to the right by default; angles are in degrees, and 270 is straight down. The hits
    // argument is the budget handed to setstatus, and the hit circle has a radius of 0.5.
    射弹移动轨迹* Shot(const std::string& kind, float speed, int hits, sky::Vec2 at = {0, 0}, float angle = 0) {
        auto* p = Projectile<射弹移动轨迹>(at, 0.5f);
        p->setattribute(10, "enemy", "shot", nullptr);
        p->setstatus(kind, speed, 0, 1, Mainbehavier::Element::无, hits);
        p->angle = angle;
        p->FaceAtAngle(angle);
        return p;
    }
    // Foe i stands at x0 + step * i, so Row(3, 2, 2) puts them at x = 2, 4 and 6.
    std::vector<CountingFoe*> Row(int n, float x0, float step, float y = 0) {
        std::vector<CountingFoe*> out;
        for (int i = 0; i < n; ++i) out.push_back(Foe("Foe" + std::to_string(i), {x0 + step * i, y}));
        return out;
    }
    static int Total(const std::vector<CountingFoe*>& foes) {
        int n = 0;
        for (auto* f : foes) n += f->hits;
        return n;
    }
};

struct PassCase {
    const char* kind;
    int hitnum;
    int expectedHits;
};

TEST_F(FlightTest, ArrowStopsAtItsFirstFoeWhileMagicBulletPassesUpToItsBudget) {
    // The arrow stops after one foe although its budget is 3, so the kind decides there. The magic
    // bullet is limited by its budget of 2 in one row and by the three foes present in the other.
    for (PassCase c : {PassCase{"Arrow", 3, 1}, PassCase{"MagicBullet", 2, 2}, PassCase{"MagicBullet", 5, 3}}) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.hitnum));
        std::vector<CountingFoe*> foes = Row(3, 2, 2);
        // Held through a Ref because the projectile may be destroyed in flight; the Ref then tests
        // false where a raw pointer would dangle.
        sky::Ref<射弹移动轨迹> shot = Shot(c.kind, 20, c.hitnum);
        // 60 steps of 0.02 s at speed 20 cover 24 units, well past the last foe at x = 6.
        Physics(60);
        EXPECT_EQ(Total(foes), c.expectedHits);
        for (auto* f : foes) EXPECT_LE(f->hits, 1);
        if (c.expectedHits < 3) {
            EXPECT_FALSE(shot) << "a spent projectile is removed";
        }
        if (shot) sky::Destroy(shot->gameObject());
        for (auto* f : foes) sky::Destroy(f->gameObject());
        Physics(1);
    }
}

TEST_F(FlightTest, GroundStopsNormalFlightUnlessThroughWall) {
    for (bool through : {false, true}) {
        SCOPED_TRACE(through);
        // The wall spans x = 2.5 to 3.5, and 20 steps at speed 20 would carry the shot 8 units.
        sky::SceneObject* ground = Ground({3, 0}, {1, 10});
        sky::Ref<射弹移动轨迹> shot = Shot("震地", 20, 3);
        shot->throughwall = through;
        Physics(20);
        if (through) {
            ASSERT_TRUE(shot);
            // Past 4 the whole circle of radius 0.5 has cleared the wall's far face at 3.5.
            EXPECT_GT(shot->transform()->position().x, 4);
            sky::Destroy(shot->gameObject());
        } else {
            EXPECT_FALSE(shot);
        }
        sky::Destroy(ground);
        Physics(1);
    }
}

TEST_F(FlightTest, ContinuousVolumeHitsOncePerInterval) {
    std::vector<CountingFoe*> foes = Row(1, 0, 0);
    // Speed 0 keeps the zone on its foe, and the budget of 10 is larger than the three hits
    // expected, so the interval alone limits the count.
    射弹移动轨迹* zone = Shot("持续攻击", 0, 10);
    zone->Attackcd = 1;
    Physics(150);  // 3 s
    EXPECT_EQ(foes[0]->hits, 3);
}

struct ChargeCase {
    float speed;
    bool grows;
};

TEST_F(FlightTest, ChargedWindShotHiddenThenGrowsOnlyBelowTopSpeed) {
    // The two speeds lie on either side of the top speed.
    for (ChargeCase c : {ChargeCase{60, true}, ChargeCase{80, false}}) {
        SCOPED_TRACE(c.speed);
        sky::Ref<射弹移动轨迹> shot = Shot("ChargeWindBullet", c.speed, 3, {0, 50});
        // 0.3 s in, both shots still have zero size. The 40 steps that follow take them to 1.1 s,
        // by which time the slower one has grown.
        Physics(15);
        EXPECT_EQ(shot->transform()->localScale().x, 0);
        EXPECT_FALSE(shot->bulletCollider->InWorld()) << "a zero-size shape stays out of the world";
        Physics(40);
        ASSERT_TRUE(shot);
        if (c.grows) {
            EXPECT_GT(shot->transform()->localScale().x, 0.99f);
            EXPECT_TRUE(shot->bulletCollider->InWorld());
        } else {
            EXPECT_EQ(shot->transform()->localScale().x, 0);
            EXPECT_FALSE(shot->bulletCollider->InWorld());
        }
        sky::Destroy(shot->gameObject());
        Physics(1);
    }
}

TEST_F(FlightTest, ChargedWindShotAboveTopSpeedPassesFoesSafely) {
    // Both foes stand on the line of flight, level with the shot at y = 50, so zero hits cannot be
    // put down to a miss.
    std::vector<CountingFoe*> foes = Row(2, 3, 3, 50);
    Shot("ChargeWindBullet", 80, 3, {0, 50});
    Physics(40);
    EXPECT_EQ(Total(foes), 0);
}

TEST_F(FlightTest, GreatMeteorLandsOnceAndHitsAtMost200TimesInAll) {
    Ground({0, -1}, {200, 1});
    // Thirty foes from x = -14.5 to 14.5. At up to 20 hits each they could take 600, so the shared
    // budget of 200 is what limits the total.
    std::vector<CountingFoe*> foes = Row(30, -14.5f, 1, 1);
    sky::Ref<射弹移动轨迹> meteor = Shot("大陨石", 30, 0, {0, 6}, 270);
    int stepsToLand = 0;
    // The Ref is tested first because the meteor may be gone, and the cap of 100 steps keeps a
    // meteor that never lands from hanging the run; the ASSERT below then reports it.
    while (meteor && !meteor->MeteorStarted() && stepsToLand < 100) {
        Physics(1);
        ++stepsToLand;
    }
    ASSERT_TRUE(meteor && meteor->MeteorStarted());
    EXPECT_FALSE(meteor->isactive) << "landing ends the flight";
    Physics(120);  // the 2 s routine and then some
    EXPECT_FALSE(meteor);
    EXPECT_EQ(Total(foes), 射弹移动轨迹::kMeteorBudget);
    for (auto* f : foes) EXPECT_LE(f->hits, 20);
}

TEST_F(FlightTest, HomingTurnsNoFasterThanItsRate) {
    sky::SceneObject* mark = sky::SceneObject::Create("Mark");
    mark->transform()->SetPosition({0, 50, 0});
    射弹移动轨迹* shot = Shot("windrain", 10, 3, {0, 0}, 0);
    shot->SetHomingTarget(mark->transform(), 90);
    Physics(10);
    // 10 steps of 0.02 s at 90 degrees per second turn it by 18, well short of the 90 degrees at
    // which the mark lies.
    EXPECT_NEAR(shot->angle, 18, 0.01f);
    Physics(100);
    sky::Vec3 at = shot->transform()->position();
    // The bearing is taken from where the shot is now, since it drifted right while turning. After
    // 2.2 s at speed 10 it has flown 22 units and cannot have reached the mark 50 away.
    float toMark = std::atan2(50 - at.y, -at.x) * 180 / 3.14159265f;
    EXPECT_NEAR(shot->angle, toMark, 1) << "once turned it keeps pointing at the mark";
}

TEST_F(FlightTest, ResetSendsAProjectileBackWithAFreshSet) {
    射弹移动轨迹* shot = Shot("MagicBullet", 10, 5);
    CountingFoe* foe = Foe("Foe", {30, 0});
    // Put into the hit-once set by hand; no physics runs here, so the foe itself is never touched.
    shot->Enemyname.insert(foe);
    shot->counttime = 2;
    shot->Reset();
    // Reset restores a budget of 3, not the 5 this shot was launched with.
    EXPECT_EQ(shot->hitnum, 3);
    EXPECT_EQ(shot->counttime, 0);
    EXPECT_TRUE(shot->Enemyname.empty());
}

TEST_F(FlightTest, AmberVolleyRainsFromBehindAndAboveItsTargetEverySecondStep) {
    SpawnCounter::count = 0;
    sky::Templates::Register("TestVolleyArrow", [](sky::SceneObject& root) {
        auto* c = root.AddComponent<sky::CircleCollider2D>();
        c->SetRadius(0.2f);
        c->SetIsTrigger(true);
        root.AddComponent<射弹移动轨迹>();
        root.AddComponent<SpawnCounter>();
    });
    CountingFoe* target = Foe("Target", {10, 0});
    target->transform()->SetLocalScale({0.1f, 0.1f, 1});  // small: the test counts arrows, not hits
    射弹移动轨迹* volley = Shot("AmberArrow", 0, 3);
    // The volley spawns its arrows from this list.
    volley->clone = {sky::Templates::Get("TestVolleyArrow")};
    sky::Ref<射弹移动轨迹> handle = volley;
    Physics(1);
    // The target is at (10, 0) and the volley comes from the left, so it moves to 2 units behind
    // and 7 above.
    EXPECT_FLOAT_EQ(volley->transform()->position().x, 8);
    EXPECT_FLOAT_EQ(volley->transform()->position().y, 7);
    Physics(3);
    EXPECT_EQ(SpawnCounter::count, 0) << "nothing before 0.08 s";
    Physics(20);
    // 24 steps make 0.48 s. From 0.08 s on, one arrow every 0.04 s gives 0.4 / 0.04 = 10.
    EXPECT_NEAR(SpawnCounter::count, 10, 1);
    for (auto* arrow : sky::FindObjectsOfType<射弹移动轨迹>()) {
        // The volley is of the same type as its arrows, so the search returns it too.
        if (arrow == volley) continue;
        EXPECT_EQ(arrow->tags, "Arrow");
        // Between 10 and 30 degrees off straight down, leaning right toward the target.
        EXPECT_GE(arrow->angle, 280);
        EXPECT_LE(arrow->angle, 300);
    }
    Physics(60);
    EXPECT_FALSE(handle) << "the volley ends at 1.5 s";
    // (1.5 - 0.08) / 0.04 = 35.5, hence 36 give or take one.
    EXPECT_NEAR(SpawnCounter::count, 36, 1);
}

// A meteor template holds no gravity of its own; the hero that drops a copy
// gives it one so that it curves down. Only a copy left as made flies level.
TEST_F(FlightTest, AGravityTheSpawnerGivesACopyIsKeptAndATemplatesOwnIsCleared) {
    sky::SceneObject* tpl = sky::SceneObject::Create("MeteorTemplate");
    // This template is a live object in the scene, so it is parked far from the copies.
    tpl->transform()->SetPosition({500, 500, 0});
    tpl->AddComponent<sky::RigidBody2D>()->SetGravityScale(1);
    auto* circle = tpl->AddComponent<sky::CircleCollider2D>();
    circle->SetRadius(0.5f);
    circle->SetIsTrigger(true);
    tpl->AddComponent<射弹移动轨迹>()->smallcircle = circle;
    // A negative gravity means the copy is left as made; otherwise the value is set after
    // setstatus and before the first step.
    auto launch = [&](sky::Vec2 at, float gravity) {
        auto* p = sky::Instantiate(*tpl, {at.x, at.y, 0})->GetComponent<射弹移动轨迹>();
        p->setattribute(10, "enemy", "shot", nullptr);
        p->setstatus("震地", 10, 0, 1, Mainbehavier::Element::火);
        if (gravity >= 0) p->gameObject()->GetComponent<sky::RigidBody2D>()->SetGravityScale(gravity);
        return sky::Ref<射弹移动轨迹>(p);
    };
    sky::Ref<射弹移动轨迹> level = launch({0, 20}, -1);
    sky::Ref<射弹移动轨迹> falling = launch({0, 40}, 4);
    Physics(25);
    ASSERT_TRUE(level && falling);
    // The template's own scale of 1 has been cleared, while the 4 set on the other copy survives.
    EXPECT_FLOAT_EQ(level->rb->gravityScale(), 0);
    EXPECT_NEAR(level->transform()->position().y, 20, 0.01f);
    EXPECT_FLOAT_EQ(falling->rb->gravityScale(), 4);
    EXPECT_LT(falling->transform()->position().y, 39) << "the copy curves down";
    EXPECT_GT(falling->transform()->position().x, 2) << "and still flies along its angle";
}
