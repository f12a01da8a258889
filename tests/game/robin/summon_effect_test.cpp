/*
 * Checks the short burst of bars and stars that Play puts into the scene: its look, its motion in
 * both directions, its colours and its end. Play hands nothing back, so each test calls it and
 * then picks up the burst through a scan of the scene. Where and how large a piece is follows from
 * the burst's age, so a test can either set the age and call Draw, or let frames pass.
 */
#include "game/robin/robin_summon_effect.h"

#include <gtest/gtest.h>

#include <cmath>

#include "robin_fx_fixture.h"

namespace {

class SummonTest : public RobinFxFixture {
protected:
    // The newest burst in the scene.
    RobinSummonEffect* Newest() const {
        // Bursts from earlier calls may still be alive, so the last one listed is taken. This
        // relies on the scan listing objects in the order they were made, and gives null when
        // there is no burst.
        RobinSummonEffect* found = nullptr;
        for (RobinSummonEffect* e : sky::FindObjectsOfType<RobinSummonEffect>()) found = e;
        return found;
    }
    // Stars drift upwards while they spread, so their rise has to come off y before the distance
    // is measured. At half life the rise is 0.4 * 0.5 = 0.2. Bars do not rise and use the default.
    static float RadiusOf(const sky::SpriteRenderer& piece, float lift = 0) {
        const sky::Vec3 p = piece.transform()->localPosition();
        return std::sqrt(p.x * p.x + (p.y - lift) * (p.y - lift));
    }
};

// A source at order 7 puts the pieces at 9, and a scale of 0.05 is raised to 0.1. The 44 children
// are 32 bars followed by 12 stars.
TEST_F(SummonTest, PiecesCopyTheSourceTwoOrdersInFrontAndScaleIsAtLeastATenth) {
    sky::SpriteRenderer* hero = Sprite("Hero", {1, 2, 0}, 1, 7);
    RobinSummonEffect::Play({1, 2, 0}, hero, 0.05f, false, nullptr);
    RobinSummonEffect* fx = Newest();
    ASSERT_TRUE(fx);
    EXPECT_EQ(fx->gameObject()->name(), "晴歌召鸟·音环碎光");
    EXPECT_FLOAT_EQ(fx->transform()->localScale().x, 0.1f);
    EXPECT_EQ(fx->transform()->childCount(), 44);
    for (int i = 0; i < RobinSummonEffect::kPieceCount; ++i) {
        sky::SpriteRenderer* p = fx->pieces[i].Get();
        ASSERT_TRUE(p);
        EXPECT_EQ(p->gameObject()->name(), i < 32 ? "音环" : "星光");
        EXPECT_EQ(p->sortingOrder, 9);
        EXPECT_EQ(p->sortingLayerName(), "Entity");
        EXPECT_EQ(p->sharedMaterial(), hero->sharedMaterial());
        EXPECT_EQ(p->sprite(), RobinSummonEffect::pixel);
    }
    EXPECT_EQ(RobinSummonEffect::pixel->name(), "Robin summon pixel");

    RobinSummonEffect::Play({0, 0, 0}, nullptr, 2, false, nullptr);
    sky::SpriteRenderer* plain = Newest()->pieces[0].Get();
    // With no source the pieces keep the renderer's own defaults, without the two extra orders.
    // Comparing with a new renderer avoids writing those defaults down here.
    const auto* fresh = sky::SceneObject::Create("fresh")->AddComponent<sky::SpriteRenderer>();
    EXPECT_EQ(plain->sortingOrder, fresh->sortingOrder);
    EXPECT_EQ(plain->sortingLayerID(), fresh->sortingLayerID());
    EXPECT_EQ(plain->sharedMaterial(), fresh->sharedMaterial());
}

// Outward, the ring slows down as it grows: at half life it has covered 1 - 0.5 * 0.5 = 0.75 of
// its 1.35, which gives 1.1625. Inward it shrinks evenly, to 0.825. The star moves evenly both
// ways and is at 1.15. The last age stays just under the lifetime of 0.65 s.
TEST_F(SummonTest, RingAndStarRadiiOutwardAndInward) {
    struct Row {
        bool inward;
        float age;
        float ring, star;
    } rows[] = {
        {false, 0, 0.15f, 0.2f}, {false, 0.325f, 0.15f + 1.35f * 0.75f, 0.2f + 0.95f}, {false, 0.6499f, 1.5f, 2.1f},
        {true, 0, 1.5f, 2.1f},   {true, 0.325f, 1.5f - 0.675f, 2.1f - 0.95f},           {true, 0.6499f, 0.15f, 0.2f},
    };
    for (const Row& r : rows) {
        RobinSummonEffect::Play({0, 0, 0}, nullptr, 1, r.inward, nullptr);
        RobinSummonEffect* fx = Newest();
        fx->age = r.age;
        fx->Draw();
        const float t = r.age / RobinSummonEffect::Lifetime, u = 1 - t;
        const sky::SpriteRenderer& bar = *fx->pieces[8].Get();
        const sky::SpriteRenderer& star = *fx->pieces[40].Get();
        EXPECT_NEAR(RadiusOf(bar), r.ring, 2e-3f) << r.inward << " " << r.age;
        EXPECT_NEAR(RadiusOf(star, 0.4f * t), r.star, 2e-3f) << r.inward << " " << r.age;
        // Bar 8 sits at a quarter turn and lies along the ring.
        EXPECT_NEAR(std::fabs(bar.transform()->localEulerAngles().z), 180, 1e-2f);
        // A 32nd of the circle is about 0.196 times the radius, so a length of 0.2 times the
        // radius lets neighbouring bars just meet at any size.
        EXPECT_NEAR(bar.transform()->localScale().x, 0.2f * r.ring, 2e-3f);
        EXPECT_NEAR(bar.transform()->localScale().y, 0.065f * u, 1e-4f);
        EXPECT_NEAR(bar.color.a, 0.85f * u, 1e-4f);
        EXPECT_NEAR(star.color.a, u, 1e-4f);
        EXPECT_NEAR(star.transform()->localScale().x, 0.14f * u, 1e-4f);
        sky::Destroy(fx->gameObject());
    }
}

TEST_F(SummonTest, PaletteTintAndSideEmphasis) {
    RobinSummonEffect::Play({0, 0, 0}, nullptr, 1, false, nullptr);
    RobinSummonEffect* fx = Newest();
    // The second colour lies half way between the other two: (0.45 + 0.8) / 2 = 0.625 and (0.9 +
    // 0.6) / 2 = 0.75.
    const sky::Color expected[] = {{0.45f, 0.9f, 1}, {0.625f, 0.75f, 1}, {0.8f, 0.6f, 1}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(fx->pieces[i]->color.r, expected[i].r, 1e-5f);
        EXPECT_NEAR(fx->pieces[i]->color.g, expected[i].g, 1e-5f);
    }
    RobinSummonEffect::Play({0, 0, 0}, nullptr, 1, false, nullptr, sky::Color{0.6f, 0.9f, 1, 0.1f}, true);
    RobinSummonEffect* sides = Newest();
    // No frame has run, so the age is 0 and nothing has faded. What differs between the two bars
    // comes from the side emphasis alone.
    const sky::SpriteRenderer& right = *sides->pieces[0].Get();  // at angle 0: full weight
    const sky::SpriteRenderer& top = *sides->pieces[8].Get();    // at a quarter turn: almost gone
    EXPECT_NEAR(right.color.r, 0.6f, 1e-5f);
    EXPECT_NEAR(right.color.a, 0.85f, 1e-5f);  // the tint's own alpha is ignored
    EXPECT_NEAR(right.transform()->localScale().y, 0.065f * 1.35f, 1e-5f);
    EXPECT_NEAR(top.color.a, 0.85f * 0.05f, 1e-4f);
    EXPECT_NEAR(top.transform()->localScale().y, 0.065f * 0.55f, 1e-4f);
}

TEST_F(SummonTest, FollowsItsTransformAndIsGoneAtItsLifetime) {
    sky::SceneObject* marker = sky::SceneObject::Create("Marker");
    RobinSummonEffect::Play({0, 0, 0}, nullptr, 1, true, marker->transform());
    sky::Ref<RobinSummonEffect> fx(Newest());
    // The marker moves after Play, so the burst must read its position again on each frame.
    marker->transform()->SetPosition({3, -1, 0});
    Frames(1, 0.325f);
    ASSERT_TRUE(fx.Get());
    EXPECT_EQ(fx->transform()->position(), (sky::Vec3{3, -1, 0}));
    // 0.325 twice is exactly the lifetime: gone before the end values are drawn.
    Frames(1, 0.325f);
    EXPECT_FALSE(fx.Get());
}

}  // namespace
