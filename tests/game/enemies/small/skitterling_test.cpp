// The Skitterling: patrol walks that end by distance or after 3 s, bursts of
// one or two throws between walks, its ball, and its patrol marks.
#include "game/enemies/small/skitterling.h"

#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "game/combat/projectiles/moving_projectile.h"
#include "small_enemy_fixture.h"

class SkitterlingTest : public SmallEnemyFixture {
protected:
    void SetUp() override {
        SmallEnemyFixture::SetUp();
        Skitterling::ResetMarks();
        if (!sky::Templates::Has("TestBall"))
            sky::Templates::Register("TestBall", [](sky::SceneObject& root) {
                root.AddComponent<sky::SpriteRenderer>();
                root.AddComponent<sky::CircleCollider2D>()->SetIsTrigger(true);
                root.AddComponent<射弹移动轨迹>();
            });
        // One sprite per element slot of the manager's table.
        for (int i = 0; i < 7; ++i) {
            auto texture = sky::Texture::Create(2, 2, "Ball" + std::to_string(i));
            manager->elementsprite.push_back(sky::Sprite::Create(texture, {0, 0, 2, 2}, {1, 1}, 16));
        }
    }
    sky::SceneObject* Mark(float x) {
        sky::SceneObject* m = sky::SceneObject::Create("Mark");
        m->transform()->SetPosition({x, 0, 0});
        return m;
    }
    Skitterling* Make(float x, sky::SceneObject* left, sky::SceneObject* right) {
        Skitterling* s = Place<Skitterling>("Skitterling", x);
        s->pointleft = left;
        s->pointright = right;
        s->energyball = sky::Templates::Get("TestBall");
        return s;
    }
    int Balls() const { return static_cast<int>(sky::FindObjectsOfType<射弹移动轨迹>().size()); }
};

TEST_F(SkitterlingTest, AWalkThatCannotArriveEndsAfterThreeSeconds) {
    Skitterling* s = Make(0, Mark(-30), Mark(-30));
    engine.Tick(0);
    s->speed = 0.1f;
    s->walkcd = 0;
    Steps(140);
    EXPECT_TRUE(s->walking);
    Steps(20);
    EXPECT_FALSE(s->walking);
    EXPECT_GT(s->walkcd, 0.6f);
    EXPECT_FALSE(s->gameObject()->GetComponent<sky::Animator>()->GetBool(Skitterling::kWalking));
}

// Each throw waits for its clip event; the cool-down after the burst counts
// down only while no walk runs.
TEST_F(SkitterlingTest, BurstThrowsOneBallPerClipEventThenCoolsDownBetweenWalks) {
    Hero(5);
    Skitterling* s = Make(0, Mark(-20), Mark(-20));
    engine.Tick(0);
    s->speed = 0.1f;
    s->walkcd = 1000;
    s->attackcd = -1;
    s->attackcount = 2;
    for (int throwNumber = 1; throwNumber <= 2; ++throwNumber) {
        s->anger = 20;
        Steps(3);
        EXPECT_FALSE(s->walkable);
        EXPECT_EQ(s->attackcount, 2 - throwNumber);
        s->ability1();
        EXPECT_TRUE(s->walkable);
        EXPECT_EQ(Balls(), throwNumber);
    }
    EXPECT_FLOAT_EQ(s->attackcd, Skitterling::kBurstCooldown);
    s->walkcd = 0;  // a walk: the cool-down waits
    s->anger = 20;
    Steps(10);
    EXPECT_FLOAT_EQ(s->attackcd, Skitterling::kBurstCooldown);
    s->walking = false;
    s->walkcd = 1000;
    for (int i = 0; i < 60 && s->attackcd >= 0; ++i) {
        s->anger = 20;
        Steps(1);
    }
    EXPECT_LT(s->attackcd, 0);
    EXPECT_TRUE(s->attackcount == 1 || s->attackcount == 2);
}

TEST_F(SkitterlingTest, BallElementTintAndSpriteAgree) {
    Hero(5);
    Skitterling* s = Make(0, Mark(-1), Mark(1));
    engine.Tick(0);
    s->anger = 20;
    Steps(1);
    for (int i = 0; i < 12; ++i) s->ability1();
    std::set<int> seen;
    for (射弹移动轨迹* ball : sky::FindObjectsOfType<射弹移动轨迹>()) {
        const Mainbehavier::Element e = ball->CurrentElement;
        seen.insert(static_cast<int>(e));
        EXPECT_NE(e, Mainbehavier::Element::无);
        EXPECT_EQ(ball->tags, "QX");
        auto* sprite = ball->gameObject()->GetComponent<sky::SpriteRenderer>();
        EXPECT_EQ(sprite->color, Mainbehavier::getcolorcode(e));
        ASSERT_NE(sprite->sprite(), nullptr);
        bool fromTable = false;
        for (const sky::SpritePtr& p : manager->elementsprite) fromTable = fromTable || p == sprite->sprite();
        EXPECT_TRUE(fromTable);
        EXPECT_EQ(ball->owner.Get(), s->gameObject());
        EXPECT_GT(std::cos(ball->angle * 3.14159265f / 180), 0.9f);  // aimed at the hero to the right
    }
    EXPECT_GT(seen.size(), 3u);
}

// Marks are destroyed by their first reader; a second one on the same marks
// still patrols between the same two x values, one without marks stays put.
TEST_F(SkitterlingTest, SharedAndMissingMarks) {
    sky::SceneObject* left = Mark(-4);
    sky::SceneObject* right = Mark(6);
    Skitterling* first = Make(0, left, right);
    Skitterling* second = Make(1, left, right);
    Skitterling* lone = Make(9, nullptr, nullptr);
    const sky::Ref<sky::SceneObject> leftMark = left;
    engine.Tick(0);
    for (Skitterling* s : {first, second}) {
        EXPECT_FLOAT_EQ(s->leftx, -4);
        EXPECT_FLOAT_EQ(s->leftx2, 6);
    }
    EXPECT_FALSE(leftMark.Get());
    EXPECT_FLOAT_EQ(lone->leftx, 9);
    EXPECT_FLOAT_EQ(lone->leftx2, 9);
    EXPECT_TRUE(log.Contains("no patrol mark"));
    Skitterling* late = Make(2, nullptr, nullptr);
    late->pointleft = first->pointleft;
    late->pointright = first->pointright;  // a copy made after the marks are gone
    engine.Tick(0);
    EXPECT_FLOAT_EQ(late->leftx, -4);
    EXPECT_FLOAT_EQ(late->leftx2, 6);
}
