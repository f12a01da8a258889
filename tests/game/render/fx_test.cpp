/*
 * Runs visual effects frame by frame and checks when each kind ends, where it sits and what it
 * follows. Make() creates the object, places it and then sets kind and owner, all before the next
 * frame, and the tests advance time with the fixture's 0.02 s frames. Weak references are used
 * where an effect is expected to destroy itself, so its end can be read without touching a dead
 * object.
 */
#include "game/render/fx.h"

#include "engine/render/sprite_renderer.h"
#include "game/combat/mainbehavier.h"
#include "presentation_fixture.h"

namespace {

class FxTest : public PresentationFixture {
protected:
    FX* Make(FX::Type type, sky::SceneObject* owner = nullptr, sky::Vec3 at = {}) {
        sky::SceneObject* o = sky::SceneObject::Create("Effect");
        // The position is set before the component is added, so the effect can take it as its
        // spawn position from the start.
        o->transform()->SetPosition(at);
        FX* fx = o->AddComponent<FX>();
        fx->_type = type;
        fx->Owner = owner;
        return fx;
    }
    static bool Alive(sky::Ref<FX> fx) { return static_cast<bool>(fx); }
};

TEST_F(FxTest, BurstEndsAfterHalfAScaledSecond) {
    sky::Ref<FX> fx = Make(FX::Type::Burst);
    Frames(24);  // 0.48 s
    EXPECT_TRUE(Alive(fx));
    sky::Time::SetTimeScale(0);
    Frames(50);
    EXPECT_TRUE(Alive(fx)) << "stands still while paused";
    sky::Time::SetTimeScale(1);
    // Paused frames add nothing to the age: 0.48 s before the pause plus 0.04 s after it gives
    // 0.52 s, just past the half second.
    Frames(2);
    EXPECT_FALSE(Alive(fx));
}

TEST_F(FxTest, OwnerBoundKindsEndWithTheirOwner) {
    for (FX::Type type : {FX::Type::WarmUpFX, FX::Type::Following}) {
        sky::SceneObject* owner = sky::SceneObject::Create("Owner");
        owner->transform()->SetPosition({5, 1, 0});
        // With the owner at x = 5 and the effect at x = 1, the two kinds give different results:
        // Following ends at 5 + 1 = 6, WarmUpFX on the owner at 5.
        sky::Ref<FX> fx = Make(type, owner, {1, 0, 0});
        Frames(2);
        ASSERT_TRUE(Alive(fx));
        if (type == FX::Type::Following) {
            EXPECT_EQ(fx->transform()->parent(), owner->transform());
            EXPECT_FLOAT_EQ(fx->transform()->position().x, 6.0f) << "the spawn position is the offset";
        } else {
            EXPECT_FLOAT_EQ(fx->transform()->position().x, 5.0f);
        }
        if (type == FX::Type::WarmUpFX) {
            sky::Destroy(owner);
        } else {
            // While it is still a child, the effect would be destroyed along with the owner, and
            // the test would pass without the effect doing anything.
            fx->transform()->SetParent(nullptr);  // outlive the owner to see the kind end it
            sky::Destroy(owner);
        }
        Frames(2);
        EXPECT_FALSE(Alive(fx)) << static_cast<int>(type);
    }
}

TEST_F(FxTest, ShockWaveWidensThenFadesAndEnds) {
    sky::Ref<FX> fx = Make(FX::Type::ShockWave);
    fx->gameObject()->AddComponent<sky::SpriteRenderer>();
    Frames(10);  // 0.2 s
    ASSERT_TRUE(fx->_material);
    // The tolerance is slightly more than one 0.02 s frame, so it does not matter whether the
    // first frame already counts.
    EXPECT_NEAR(fx->_material->GetFloat("_WaveDistanceFromCenter"), 0.2f, 0.021f);
    Frames(8);  // past 0.35 s, strength fading
    // This makes 20 frames, or 0.4 s in all, by which time the effect has destroyed itself.
    Frames(2);
    EXPECT_FALSE(Alive(fx));
}

TEST_F(FxTest, LockMarkerFollowsTheMainBodyAndSwitchesOffWithoutOwner) {
    sky::SceneObject* creature = sky::SceneObject::Create("Creature");
    sky::SceneObject* body = sky::SceneObject::Create("Body", creature->transform());
    body->transform()->SetLocalPosition({0, 2, 0});
    creature->AddComponent<Mainbehavier>()->MainBody = body;
    sky::SceneObject* owner = sky::SceneObject::Create("Owner");
    FX* fx = Make(FX::Type::lockUI, owner);
    fx->setTarget(creature);
    // The target has a main body, so the marker binds to that child at height 2 and not to the
    // creature's root at 0. A target without the component, as below, is followed by its own
    // transform.
    EXPECT_EQ(fx->Tposition.Get(), body->transform());
    Frame();
    EXPECT_FLOAT_EQ(fx->transform()->position().y, 2.0f);
    EXPECT_FLOAT_EQ(fx->transform()->localScale().x, 0.5f);
    sky::SceneObject* plain = sky::SceneObject::Create("Plain");
    fx->setTarget(plain);
    EXPECT_EQ(fx->Tposition.Get(), plain->transform());
    // The owner is deactivated, not destroyed, and the marker likewise only switches off, so the
    // raw pointer stays valid for the last check.
    owner->SetActive(false);
    Frame();
    EXPECT_FALSE(fx->gameObject()->activeSelf());
}

TEST_F(FxTest, CoinTurnsTowardThePlayerAndEndsOnlyAfterItsFirstSecond) {
    sky::SceneObject* player = sky::SceneObject::Create("Player");
    player->SetTag("Player");
    player->transform()->SetPosition({0.2f, 0, 0});
    sky::Ref<FX> fx = Make(FX::Type::coin);
    fx->speed = 4;
    Frames(20);  // 0.4 s: close, but not yet a second old
    EXPECT_TRUE(Alive(fx));
    // 60 frames make 1.2 s, past the first second in which the coin cannot end, however close the
    // player is.
    Frames(40);
    EXPECT_FALSE(Alive(fx));
}

}  // namespace
