// Projectiles turned around at each attack start, and the brain's sounds.
#include <cmath>

#include "engine/particles/particle_system.h"
#include "game/combat/projectiles/moving_projectile.h"
#include "game/heroes/himeko/normal_bullet.h"
#include "jane_doe_fixture.h"

namespace {

// Shot builds a projectile that targets the boss, StartAttacking on the body turns the eligible
// ones, and Reflected checks the result. Turning happens inside that call, so most tests compare
// values right after it without a step in between. Others take steps to see a turned shot travel
// and hit, and the last one leaves projectiles aside and checks the brain's sounds through what
// the sound manager played and the warnings logged.
class JaneDoeReflectTest : public JaneDoeFixture {
protected:
    // A hero's projectile at (x, 1) flying left toward the boss.
    template <class T>
    T* Shot(float x, const std::string& tags = "MagicBullet") {
        sky::SceneObject* o = sky::SceneObject::Create("Shot");
        o->transform()->SetPosition({x, 1, 0});
        T* p = o->AddComponent<T>();
        p->tags = tags;
        // Length 2 on purpose: a turned shot must come out as (1, 0), which shows that the
        // direction is normalized as well as reversed.
        p->direction = {-2, 0};
        p->enemytag = "enemy";
        p->owner = hero->gameObject();
        // With the boss listed here, the empty list that Reflected asks for can only come from the
        // turn.
        p->Enemyname.insert(sky::Ref<Mainbehavier>(body));
        return p;
    }
    bool Reflected(const BulletCode& p) const {
        return p.owner.Get() == brain->gameObject() && p.enemytag == "Player" && p.Enemyname.empty();
    }
};

TEST_F(JaneDoeReflectTest, OnlyNearFlyingProjectilesOfOthersTurn) {
    MakeBoss();
    auto* near = Shot<射弹移动轨迹>(6);
    near->angle = 180;
    near->hitnum = 1;
    // At -9.5 and flying away it still turns, while the one at 10.5 does not: distance decides,
    // not heading.
    auto* behind = Shot<射弹移动轨迹>(-9.5f);  // already past her
    auto* far = Shot<射弹移动轨迹>(10.5f);
    auto* own = Shot<射弹移动轨迹>(3);
    own->owner = brain->gameObject();
    auto* meteor = Shot<射弹移动轨迹>(4, JaneDoe::kMeteorTag);
    auto* held = Shot<射弹移动轨迹>(4, JaneDoe::kHeldAttackTag);
    auto* plain = Shot<BulletCode>(4);  // neither kind
    body->StartAttacking();
    EXPECT_TRUE(Reflected(*near));
    EXPECT_EQ(near->direction, (sky::Vec2{1, 0}));
    // 180 plus a half turn gives 360, which is not wrapped back to 0.
    EXPECT_NEAR(near->angle, 360, 1e-4f);
    EXPECT_EQ(near->hitnum, 3);
    EXPECT_TRUE(Reflected(*behind));
    // Reflected would not do here: the boss's own shot already has her as owner, so the target tag
    // is what tells a turned shot from an untouched one.
    for (BulletCode* left : {static_cast<BulletCode*>(far), static_cast<BulletCode*>(own),
                             static_cast<BulletCode*>(meteor), static_cast<BulletCode*>(held), plain})
        EXPECT_FALSE(left->enemytag == "Player") << left->tags;
    EXPECT_EQ(Flashes(), 1);
}

TEST_F(JaneDoeReflectTest, AStraightBulletTurnsThroughItsAimAndFacesBack) {
    MakeBoss();
    auto* bullet = Shot<NormalBullet>(5);
    // Length 5, so the reversed unit vector is (3/5, 4/5), and the sprite must face about 53.13
    // degrees.
    bullet->direction = {-3, -4};
    auto* still = Shot<NormalBullet>(5);
    // A zero direction has no length to divide by; the shot still changes sides, but its direction
    // must stay zero instead of becoming NaN.
    still->direction = {0, 0};
    body->StartAttacking();
    ASSERT_TRUE(Reflected(*bullet));
    EXPECT_NEAR(bullet->direction.x, 0.6f, 1e-5f);
    EXPECT_NEAR(bullet->direction.y, 0.8f, 1e-5f);
    EXPECT_NEAR(bullet->transform()->eulerAngles().z, std::atan2(0.8f, 0.6f) * 180 / 3.14159265f, 1e-3f);
    EXPECT_TRUE(Reflected(*still));
    EXPECT_EQ(still->direction, (sky::Vec2{0, 0}));
}

TEST_F(JaneDoeReflectTest, TheFlashComesOncePerAttackAndOnlyWhenSomethingTurned) {
    MakeBoss();
    body->StartAttacking();
    EXPECT_EQ(Flashes(), 0);
    Shot<射弹移动轨迹>(3);
    Shot<射弹移动轨迹>(4);
    // Ends the first attack so that the next call is a new attack start, now with two shots in
    // reach.
    body->StopAttacking();
    body->StartAttacking();
    EXPECT_EQ(Flashes(), 1);
}

TEST_F(JaneDoeReflectTest, AParticleTrailStartsOver) {
    MakeBoss();
    auto* shot = Shot<射弹移动轨迹>(3);
    auto* particles = shot->gameObject()->AddComponent<sky::ParticleSystem>();
    shot->particle = particles;
    particles->Stop();
    Steps(1);
    // Makes sure the trail is really stopped, otherwise the check after the turn would pass
    // without a restart.
    ASSERT_FALSE(particles->isPlaying());
    body->StartAttacking();
    EXPECT_TRUE(particles->isPlaying());
}

// A turned meteor flies back into the hero and passes through the boss.
TEST_F(JaneDoeReflectTest, AReflectedShotHitsTheHeroAndNeverTheBoss) {
    MakeBoss();
    Engage(4);
    sky::SceneObject* o = sky::SceneObject::Create("Meteor");
    // The boss stands between this shot and the hero at 4, so once turned it has to cross her body
    // to reach him.
    o->transform()->SetPosition({-1.5f, 1, 0});
    auto* rb = o->AddComponent<sky::RigidBody2D>();
    rb->SetGravityScale(0);
    auto* circle = o->AddComponent<sky::CircleCollider2D>();
    circle->SetRadius(0.4f);
    circle->SetIsTrigger(true);
    auto* shot = o->AddComponent<射弹移动轨迹>();
    shot->setattribute(50, "enemy", "震地", hero->gameObject());
    shot->setstatus("震地", 10, 0, 1, Mainbehavier::Element::无);
    shot->angle = 180;  // flying left, past her, away from the hero
    shot->isactive = true;
    Steps(1);
    // Both healths are read just before the flight back, so the checks below see only what the
    // turned shot does.
    const float bossHealth = body->health;
    body->StartAttacking();
    ASSERT_TRUE(Reflected(*shot));
    const float heroHealth = hero->health;
    for (int i = 0; i < 60 && hero->health == heroHealth; ++i) Steps(1);
    EXPECT_LT(hero->health, heroHealth);
    EXPECT_EQ(body->health, bossHealth);
}

TEST_F(JaneDoeReflectTest, VoicesPlayAtTheirVolumesAndBadSoundsOnlyWarnOnce) {
    MakeBoss();
    struct Voice {
        int index;
        float volume;
    };
    // Clips 4 and 3 have quieter volumes of their own; 0 and 6 stand for those played at full
    // volume.
    for (const Voice& v : {Voice{4, 0.2f}, Voice{3, 0.3f}, Voice{0, 1.0f}, Voice{6, 1.0f}}) {
        // Drops the previous voice, so that a single entry in Played is the one just asked for.
        sounds->sfxSource->Stop();
        brain->PlayVoice(v.index);
        ASSERT_EQ(Played().size(), 1u) << v.index;
        EXPECT_EQ(Played()[0].first, voices[static_cast<size_t>(v.index)]);
        EXPECT_FLOAT_EQ(Played()[0].second, v.volume) << v.index;
    }
    sounds->sfxSource->Stop();
    // Voices outside the list or with an empty slot are skipped without a warning, unlike the
    // sounds further down.
    brain->PlayVoice(7);
    brain->PlayVoice(-1);
    brain->voiceClips[2] = nullptr;
    brain->PlayVoice(2);
    EXPECT_TRUE(Played().empty());
    EXPECT_EQ(Warnings(), 0);

    brain->PlaySound(9);
    ASSERT_EQ(Played().size(), 1u);
    EXPECT_FLOAT_EQ(Played()[0].second, JaneDoe::kSoundVolume);
    sounds->sfxSource->Stop();
    brain->audioClips.resize(2);  // fewer than the steps and spins need
    brain->PlaySound(12);
    // The same missing index a second time must not add a warning.
    brain->PlaySound(12);
    for (int i = 0; i < 10; ++i) brain->PlaySpinSound();
    EXPECT_TRUE(Played().empty());
    EXPECT_GE(Warnings(), 2);
    // One warning belongs to index 12 and up to five to the indices the spin sound picks from. The
    // lower bound of 2 demands at least one from the spins as well.
    EXPECT_LE(Warnings(), 1 + 5);  // one per missing index, never one per call
}

}  // namespace
