/*
 * Follows one flying note's effects from Begin to their end: the trail, the sparks dropped in
 * pairs and the pulse of the note's scale. The fixture starts an effect on a note off the spark
 * grid, and the tests then step frames and read the effect's fields. While the note lives, a hold
 * stops everything. Once it is gone, the sparks fade on unscaled time and the trail width on
 * scaled time, until the effect removes itself. The note's scale is borrowed and has to be given
 * back however the effect ends.
 */
#include "game/robin/robin_note_flight_effects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/render/line_renderer.h"
#include "engine/render/texture.h"
#include "robin_fx_fixture.h"

namespace {

constexpr sky::Color kCyan{0.2f, 0.9f, 1, 1};
constexpr sky::Color kPurple{0.7f, 0.4f, 1, 0.8f};
constexpr sky::Color kTrailBlue{0.1f, 0.5f, 1, 1};
constexpr sky::Color kTrailPurple{0.6f, 0.2f, 0.9f, 1};

class NoteFlightTest : public RobinFxFixture {
protected:
    sky::SpriteRenderer* note = nullptr;
    RobinNoteFlightEffects* fx = nullptr;
    sky::Ref<RobinNoteFlightEffects> fxRef;

    void SetUp() override {
        RobinFxFixture::SetUp();
        note = Sprite("Note", {0.31f, 0.47f, 0});
        auto material = sky::Material::Create(sky::shaders::kDefaultSprite, "NoteLook");
        material->SetMainTexture(sky::Texture::Solid({10, 20, 30, 255}));
        note->SetSharedMaterial(material);
        fx = sky::SceneObject::Create("音符蓝紫拖尾与像素碎光")->AddComponent<RobinNoteFlightEffects>();
        // Sparks every 0.1 s living 0.3 s; trail points live 0.25 s.
        fxRef = fx;
        fx->Begin(note, {1, 0}, kCyan, kPurple, 0.1f, 0.3f, 0.1f, kTrailBlue, kTrailPurple, 0.2f, 0.25f);
    }
    sky::SpriteRenderer* Spark(int i) const { return fx->sparks[i].renderer.Get(); }
    int LitSparks() const {
        int n = 0;
        for (const auto& s : fx->sparks)
            if (s.renderer && s.renderer->enabled()) ++n;
        return n;
    }
    // Asks the Ref and not fx, which is left dangling once the effect has destroyed itself.
    bool EffectAlive() const { return fxRef.Get() != nullptr; }
};

TEST_F(NoteFlightTest, TheTrailCopiesTheNoteLookOneOrderBehind) {
    sky::LineRenderer* trail = fx->trail.Get();
    ASSERT_TRUE(trail);
    EXPECT_TRUE(trail->useWorldSpace);
    EXPECT_EQ(trail->alignment, sky::LineAlignment::View);
    EXPECT_EQ(trail->numCornerVertices, 5);
    EXPECT_EQ(trail->numCapVertices, 6);
    EXPECT_EQ(trail->sortingLayerName(), "Entity");
    EXPECT_EQ(trail->sortingOrder, 4);
    EXPECT_FLOAT_EQ(trail->widthMultiplier, 0.2f);
    EXPECT_NEAR(trail->widthCurve.Evaluate(0.5f), 0.55f, 1e-4f);
    EXPECT_TRUE(trail->useGradient);
    EXPECT_NEAR(trail->ColorAt(0).a, 0, 1e-4f);
    // The trail runs from transparent purple at 0 to blue at three quarters opacity at 1.
    EXPECT_NEAR(trail->ColorAt(1).a, 0.75f, 1e-4f);
    EXPECT_NEAR(trail->ColorAt(1).b, kTrailBlue.b, 1e-4f);
    EXPECT_NEAR(trail->ColorAt(0).r, kTrailPurple.r, 1e-4f);
    ASSERT_EQ(trail->sharedMaterial(), fx->trailMaterial);
    EXPECT_EQ(fx->trailMaterial->name(), "音符蓝紫拖尾（实例）");
    EXPECT_EQ(fx->trailMaterial->mainTexture(), sky::Texture::White());
    // The trail's texture is swapped for plain white on its own material. Were the material
    // shared, the note would lose its texture too.
    EXPECT_NE(note->sharedMaterial()->mainTexture(), sky::Texture::White());  // a copy, not the note's
    for (int i = 0; i < RobinNoteFlightEffects::kSparkCount; ++i) {
        ASSERT_TRUE(Spark(i));
        EXPECT_EQ(Spark(i)->gameObject()->name(), "像素碎光");
        EXPECT_EQ(Spark(i)->sortingOrder, 4);
        EXPECT_EQ(Spark(i)->sharedMaterial(), note->sharedMaterial());
    }
}

TEST_F(NoteFlightTest, SparksComeInSnappedPairsAndEveryThirdIsWide) {
    // The pair of Begin: right of the travel (purple) below, left (cyan) above.
    EXPECT_EQ(fx->sparkIndex, 2);
    EXPECT_EQ(LitSparks(), 2);
    const sky::Vec3 right = Spark(0)->transform()->position(), left = Spark(1)->transform()->position();
    EXPECT_NEAR(right.x, 0.30f, 1e-5f);  // 0.31 on the 0.06 grid
    // The pair starts 0.15 to either side of the note: 0.47 - 0.15 = 0.32 snaps down to 0.30, and
    // 0.47 + 0.15 = 0.62 to 0.60.
    EXPECT_NEAR(right.y, 0.30f, 1e-5f);  // 0.32
    EXPECT_NEAR(left.y, 0.60f, 1e-5f);   // 0.62
    EXPECT_NEAR(Spark(0)->color.a, kPurple.a * 0.65f, 1e-5f);
    EXPECT_NEAR(Spark(1)->color.b, kCyan.b, 1e-5f);
    EXPECT_NEAR(fx->sparks[0].velocity.y, -0.35f, 1e-5f);
    // Sparks drift back against the travel at 0.5 and away from the flight line at 0.35.
    EXPECT_NEAR(fx->sparks[0].velocity.x, -0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(fx->sparks[1].scale.x, 0.06f);

    // 1/32 s has an exact float value, so the sum carries no rounding. Three frames make 0.09375
    // s, just under the 0.1 s interval, and the fourth makes 0.125 s.
    Frames(3, 0.03125f);  // 3/32 s: no new pair yet
    EXPECT_EQ(fx->sparkIndex, 2);
    Frames(1, 0.03125f);  // the interval
    EXPECT_EQ(fx->sparkIndex, 4);
    EXPECT_FLOAT_EQ(fx->sparks[2].scale.x, 0.12f);  // the third spark
    EXPECT_FLOAT_EQ(fx->sparks[3].scale.x, 0.06f);
    Frames(1, 0.3f);  // a long frame still drops one pair
    // 0.3 s spans three intervals, yet the index rises only from 4 to 6.
    EXPECT_EQ(fx->sparkIndex, 6);
    EXPECT_FLOAT_EQ(fx->sparks[5].scale.x, 0.12f);  // the sixth
    // Whole intervals left in the timer would make the following frames drop a pair each until it
    // had caught up.
    EXPECT_LT(fx->timer, 0.125f);  // the rest of the long frame, modulo the interval
}

TEST_F(NoteFlightTest, TheNotePulsesAndGetsItsScaleBackWhenItGoes) {
    const sky::Vec3 saved = note->transform()->localScale();
    Frames(3);
    // After three frames the age is about 0.06 s, and sin(32 * 0.06) is about 0.94, so the note is
    // some 9 % larger than at rest. That is far enough from the saved scale for the next check to
    // mean something.
    EXPECT_NEAR(note->transform()->localScale().x, saved.x * (1 + 0.1f * std::sin(32 * fx->age)), 1e-5f);
    EXPECT_NE(note->transform()->localScale().x, saved.x);

    struct Way {
        const char* what;
        std::function<void(sky::SpriteRenderer&)> go;
    } ways[] = {
        {"deactivated", [](sky::SpriteRenderer& r) { r.gameObject()->SetActive(false); }},
        {"renderer disabled", [](sky::SpriteRenderer& r) { r.SetEnabled(false); }},
    };
    // In both cases the note object still exists, so its scale can be read afterwards and must be
    // back at its starting 0.2.
    for (const Way& w : ways) {
        sky::SpriteRenderer* n = Sprite(w.what, {0, 0, 0});
        auto* effect = sky::SceneObject::Create("fx")->AddComponent<RobinNoteFlightEffects>();
        effect->Begin(n, {0, 1}, kCyan, kPurple, 0.1f, 0.3f, 0.5f, kTrailBlue, kTrailPurple, 0.2f, 0.25f);
        Frames(2);
        w.go(*n);
        Frames(1);
        EXPECT_FALSE(effect->visual.IsSet()) << w.what;
        EXPECT_FLOAT_EQ(n->transform()->localScale().x, 0.2f) << w.what;
    }
}

TEST_F(NoteFlightTest, OrphanFadesOnUnscaledTimeWhileTheWidthWaitsForTime) {
    Frames(6);
    const int points = static_cast<int>(fx->trailPositions.size());
    ASSERT_GT(points, 0);
    SetHold(Hold::MenuPause);
    Frames(1);
    // The note goes while the menu pause is on, so scaled time stands still and only unscaled time
    // can move the fade.
    sky::Destroy(note->gameObject());
    Frames(1);  // the note is gone: fading starts on unscaled time
    const float width = fx->trail->widthMultiplier;
    const float remaining = fx->sparks[0].remaining;
    // Leaves enough life for the three frames below, which take 0.06 s, so the spark cannot run
    // out in the middle of the measurement.
    ASSERT_GT(remaining, 0.1f);
    Frames(3);
    EXPECT_NEAR(fx->sparks[0].remaining, remaining - 0.06f, 1e-4f);
    EXPECT_FLOAT_EQ(fx->trail->widthMultiplier, width);  // scaled time stands
    SetHold(Hold::None);
    Frames(1);
    EXPECT_LT(fx->trail->widthMultiplier, width);
    // Longer than both the 0.3 s of a spark and the 0.25 s of a trail point, after which nothing
    // is left to draw and the effect goes.
    Frames(20);  // 0.4 s: every spark and point has gone
    EXPECT_FALSE(EffectAlive());
}

TEST_F(NoteFlightTest, WhileTheNoteFliesAHoldStopsEverything) {
    for (Hold h : {Hold::MenuPause, Hold::PanelLock}) {
        SetHold(h);
        const float age = fx->age;
        const int index = fx->sparkIndex;
        const sky::Vec3 scale = note->transform()->localScale();
        Frames(10);
        EXPECT_FLOAT_EQ(fx->age, age) << Name(h);
        EXPECT_EQ(fx->sparkIndex, index) << Name(h);
        EXPECT_EQ(note->transform()->localScale(), scale) << Name(h);
        // No frame runs between this release and the next hold, so the second pass starts from the
        // same state as the first.
        SetHold(Hold::None);
    }
}

TEST_F(NoteFlightTest, DestroyingTheEffectRestoresTheNoteAndDropsTheTrailMaterial) {
    const sky::Vec3 saved = fx->SavedScale();
    Frames(3);
    // A weak pointer, so that the test does not itself keep the material alive.
    std::weak_ptr<sky::Material> material = fx->trailMaterial;
    sky::Destroy(fx->gameObject());
    Frames(1);
    EXPECT_TRUE(material.expired());
    EXPECT_EQ(note->transform()->localScale(), saved);
}

TEST_F(NoteFlightTest, WithoutBeginTheEffectRemovesItselfAtOnce) {
    auto* idle = sky::SceneObject::Create("idle")->AddComponent<RobinNoteFlightEffects>();
    sky::Ref<RobinNoteFlightEffects> ref(idle);
    Frames(1);
    EXPECT_FALSE(ref.Get());
}

}  // namespace
