// The ultimate's presentation with a stand-in hero: its geometry (snapshot
// size, mirror box and spans, the shards' course), the sequence of its cues,
// the enemy pause and the capture without the hero.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/render.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/heroes/sirin/sirin_mirror_surface.h"
#include "game/heroes/sirin/sirin_ult_presentation.h"
#include "game/render/attack_sense.h"

namespace {

// The snapshot is 180 pixels high and its width follows the screen's aspect: 2400 * 180 / 1080 =
// 400. For a screen of 1 x 1000 that would be 0.18, so the width is held at 1 or more.
TEST(SirinMirrorGeometry, SnapshotBoxAndSpans) {
    EXPECT_EQ(SirinUltPresentation::SnapshotWidth(1920, 1080), 320);
    EXPECT_EQ(SirinUltPresentation::SnapshotWidth(2400, 1080), 400);
    EXPECT_EQ(SirinUltPresentation::SnapshotWidth(480, 270), 320);
    EXPECT_EQ(SirinUltPresentation::SnapshotWidth(1, 1000), 1);
    struct Case {
        sky::Vec2 rect, box;
    } cases[] = {{{1920, 1080}, {990, 1080}}, {{330, 1080}, {330, 360}}, {{990, 1080}, {990, 1080}}};
    // The box is the largest one of 11:12 that fits the rect. In 1920 x 1080 the height limits it,
    // giving 990 wide; in 330 x 1080 the width does, giving 360 high.
    for (const Case& c : cases) {
        const sky::Vec2 box = SirinMirrorSurface::MirrorBox(c.rect);
        EXPECT_NEAR(box.x, c.box.x, 1e-3f) << c.rect.x;
        EXPECT_NEAR(box.y, c.box.y, 1e-3f) << c.rect.x;
    }
    for (const auto& span : SirinMirrorSurface::MirrorSpans) {
        // The three rows around the middle of the oval share its 24-column width.
        if (span.row >= 17 && span.row <= 19) {
            EXPECT_EQ(span.x1 - span.x0, 24) << span.row;
        }
    }
}

struct SurfaceFixture : ::testing::Test {
    sky::Engine engine;
    SirinMirrorSurface* surface = nullptr;
    void SetUp() override {
        sky::SceneObject* root = sky::SceneObject::Create("Canvas");
        root->AddComponent<sky::RectTransform>()->SetSizeDelta({800, 600});
        root->AddComponent<sky::Canvas>();
        sky::SceneObject* o = sky::SceneObject::Create("战场镜像", root->transform());
        auto* rect = o->AddComponent<sky::RectTransform>();
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
        surface = o->AddComponent<SirinMirrorSurface>();
    }
    // Each shard's centroid in 0..1 of the rect, centred on 0.
    std::vector<sky::Vec2> Centroids() {
        // The mesh is rebuilt first because the pose set before this call has to reach the
        // vertices. Three vertices in a row make one shard, with none shared between shards.
        // Dividing by the rect's size makes the result independent of the canvas size.
        surface->Rebuild();
        const auto& v = surface->mesh().vertices();
        const sky::Vec2 size = surface->rectTransform().size();
        std::vector<sky::Vec2> out;
        for (size_t i = 0; i + 2 < v.size(); i += 3)
            out.push_back({(v[i].position.x + v[i + 1].position.x + v[i + 2].position.x) / 3 / size.x,
                           (v[i].position.y + v[i + 1].position.y + v[i + 2].position.y) / 3 / size.y});
        return out;
    }
};

TEST_F(SurfaceFixture, ShardsSitInPlaceThenFlyOutward) {
    // A negative progress means that the shatter has not begun; 1 is its end. Shards are drawn
    // even though no snapshot was set, unlike the mirror itself.
    surface->SetPose(-1, true);
    const std::vector<sky::Vec2> before = Centroids();
    ASSERT_EQ(before.size(), 96u);
    surface->Rebuild();
    const sky::Vec2 size = surface->rectTransform().size();
    // The checks below divide by this size, so an empty rect must stop the test here.
    ASSERT_GT(size.x, 0);
    for (const auto& vertex : surface->mesh().vertices()) {
        // Every corner is a grid point, unmoved: its uv is where it stands.
        EXPECT_NEAR(vertex.position.x / size.x, vertex.uv0.x - 0.5f, 1e-4f);
        EXPECT_NEAR(vertex.position.y / size.y, vertex.uv0.y - 0.5f, 1e-4f);
    }
    surface->SetPose(1, true);
    const std::vector<sky::Vec2> after = Centroids();
    for (size_t i = 0; i < before.size(); ++i) {
        // Besides flying outward, each shard falls by 0.09 of the height. Adding that back leaves
        // the outward flight alone: a centroid going from y 0.10 to 0.31 moved 0.21, so its flight
        // was 0.30, within the range of 0.22 to 0.44.
        const sky::Vec2 move{after[i].x - before[i].x, after[i].y - before[i].y + 0.09f};
        const float distance = std::sqrt(move.x * move.x + move.y * move.y);
        EXPECT_GE(distance, 0.22f - 1e-3f) << i;
        EXPECT_LE(distance, 0.44f + 1e-3f) << i;
        // A positive dot product with the starting place, measured from the centre, means that the
        // shard moved away from the centre.
        EXPECT_GT(move.x * before[i].x + move.y * before[i].y, 0) << "outward " << i;
    }
    // The mesh still holds the end pose, which Centroids rebuilt. Zero alpha there means that
    // nothing pops when the layer is removed.
    for (const auto& vertex : surface->mesh().vertices()) EXPECT_FLOAT_EQ(vertex.color.a, 0) << "faded";
}

TEST_F(SurfaceFixture, TheMirrorDrawsItsSpansOnlyWithASnapshot) {
    surface->SetPose(-1, false);
    surface->Rebuild();
    EXPECT_EQ(surface->mesh().vertices().size(), 0u);
    surface->SetSnapshot(sky::Texture::Create(4, 4), nullptr);
    surface->Rebuild();
    // Each of the 25 spans is a quad of two triangles with its own six vertices, so there are as
    // many indices as vertices.
    EXPECT_EQ(surface->mesh().vertices().size(), 25u * 6);
    EXPECT_EQ(surface->mesh().indices().size(), 25u * 6);
}

// A stand-in hero with the canvas, the three renderers and the presentation,
// two enemies and a camera over a red floor.
struct StageFixture : ::testing::Test {
    sky::Engine engine;
    SirinUltPresentation* show = nullptr;
    sky::SceneObject* hero = nullptr;
    std::vector<sky::SceneObject*> enemies;
    AttackSense* feedback = nullptr;
    int shatters = 0;

    static sky::SpritePtr Block(sky::Color32 c, int w, int h) {
        auto t = sky::Texture::Create(w, h);
        t->Fill(c);
        return sky::Sprite::CreateNormalized(t, {0, 0, float(w), float(h)}, {0.5f, 0.5f}, 16);
    }
    void SetUp() override {
        sky::Rendering().SetScreenSize(480, 270);
        auto* cam = sky::SceneObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<sky::Camera>()->orthographicSize = 5;
        // Floor and hero use pure red and pure green, so the capture test can tell them apart
        // pixel by pixel.
        sky::SceneObject::Create("Floor")->AddComponent<sky::SpriteRenderer>()->SetSprite(Block({255, 0, 0, 255}, 320, 180));
        hero = sky::SceneObject::Create("西琳");
        for (const char* name : {"西琳贴图", "Left", "Right"}) {
            auto* r = sky::SceneObject::Create(name, hero->transform())->AddComponent<sky::SpriteRenderer>();
            r->SetSprite(Block({0, 255, 0, 255}, 16, 32));
            // Drawn above the floor, so any of the three left in a capture would show as green.
            r->sortingOrder = 5;
        }
        sky::SceneObject* canvas = sky::SceneObject::Create("必杀演出画布", hero->transform());
        canvas->AddComponent<sky::RectTransform>();
        canvas->AddComponent<sky::Canvas>();
        // The presentation builds its layer only if this object exists; the test without the
        // mirror removes it by its path under the hero.
        auto* mirror = sky::SceneObject::Create("魔镜", canvas->transform())->AddComponent<sky::RectTransform>();
        mirror->SetAnchors({0, 0}, {1, 1});
        feedback = sky::SceneObject::Create("HitFeedback")->AddComponent<AttackSense>();
        show = hero->AddComponent<SirinUltPresentation>();
        show->mirror = Block({255, 255, 255, 255}, 8, 8);
        for (float x : {3.0f, 5.0f}) {
            sky::SceneObject* e = sky::SceneObject::Create("Enemy");
            e->SetTag("enemy");
            e->transform()->SetPosition({x, 0, 0});
            // Body, collider and animator are all present so that the pause can show which of them
            // it switches off.
            e->AddComponent<sky::RigidBody2D>();
            e->AddComponent<sky::BoxCollider2D>();
            e->AddComponent<sky::Animator>();
            enemies.push_back(e);
        }
    }
    void Seconds(float s) {
        // The half rounds to the nearest tick. Without it a product such as 0.06 * 50 could come
        // out just under 3 and lose a tick, which matters next to the cut's time limits.
        for (int i = 0; i < static_cast<int>(s * 50 + 0.5f); ++i) engine.Tick(0.02f);
    }
    void RevealMirror() {
        // The second call falls within the running capture and must not start another. The two
        // ticks let the capture finish, so the tests find the snapshot and the layer in place.
        show->Reveal();
        show->Reveal();
        engine.Tick(0.02f);
        engine.Tick(0.02f);
    }
};

TEST_F(StageFixture, TheCaptureLeavesTheHeroOutAndBringsHerBack) {
    RevealMirror();
    EXPECT_EQ(show->tally.captures, 1) << "a second Reveal while capturing does nothing";
    ASSERT_TRUE(show->snapshot);
    EXPECT_EQ(show->snapshot->height(), 180);
    EXPECT_EQ(show->snapshot->width(), 320);
    int green = 0, red = 0;
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 320; ++x) {
            const sky::Color32 c = show->snapshot->GetPixel32(x, y);
            // Each comparison adds 0 or 1. No green pixel may appear, and red must fill more than
            // half, since an empty picture would also have no green.
            green += c.g > 200 && c.r < 50;
            red += c.r > 200 && c.g < 50;
        }
    EXPECT_EQ(green, 0) << "the hero is not in the snapshot";
    EXPECT_GT(red, 320 * 180 / 2);
    // The capture must leave this switch off again, or she would stay invisible in the game.
    for (auto* r : hero->GetComponentsInChildren<sky::SpriteRenderer>()) EXPECT_FALSE(r->forceRenderingOff);
    EXPECT_TRUE(show->layer);
    show->Reveal();
    EXPECT_EQ(show->tally.captures, 1) << "nor after the mirror exists";
}

TEST_F(StageFixture, TheCutRunsItsCourseOnce) {
    RevealMirror();
    ASSERT_TRUE(show->layer && show->frame);
    show->PrepareCut();
    show->Cut([this] { ++shatters; });
    // This handler would add 10, so the count of 1 further down shows both that the second Cut was
    // ignored and that the first handler ran once.
    show->Cut([this] { shatters += 10; });
    EXPECT_TRUE(show->IsFinishing());
    Seconds(0.1f);
    EXPECT_TRUE(show->frame->enabled());
    Seconds(0.1f);
    EXPECT_FALSE(show->frame->enabled()) << "the frame hides at 0.16 s";
    ASSERT_TRUE(show->crackReveal);
    EXPECT_GT(show->crackReveal->GetFloat("_Reveal"), 0.3f);
    Seconds(0.1f);
    EXPECT_FLOAT_EQ(show->crackReveal->GetFloat("_Reveal"), 1);
    EXPECT_EQ(shatters, 0);
    // The waits add up: this one ends at 0.74 s, just before the shatter at 0.76 s, and the next
    // at 0.80 s, just after it. Changing one wait moves all the later checks.
    Seconds(0.44f);
    EXPECT_EQ(shatters, 0);
    EXPECT_EQ(feedback->shakesStarted(), 0);
    Seconds(0.06f);
    EXPECT_EQ(shatters, 1) << "at 0.76 s, once";
    EXPECT_EQ(feedback->shakesStarted(), 1) << "the shatter shakes the camera";
    EXPECT_TRUE(show->layer);
    Seconds(0.35f);
    EXPECT_FALSE(show->layer) << "cleared at 1.1 s";
    EXPECT_FALSE(show->IsFinishing());
    EXPECT_EQ(shatters, 1);
    EXPECT_EQ(feedback->shakesStarted(), 1);
    // The layer is already gone here, so Clear has to accept having nothing to remove, and being
    // called twice.
    show->Clear();
    show->Clear();
}

TEST_F(StageFixture, WithoutTheMirrorObjectTheCutCallsBackAtOnce) {
    sky::Destroy(hero->transform()->Find("必杀演出画布/魔镜")->gameObject());
    // The tick lets the destruction take effect before Reveal looks for the object.
    engine.Tick(0.02f);
    RevealMirror();
    EXPECT_FALSE(show->layer);
    // With no layer there is no shatter to wait for, so the handler runs inside the call itself;
    // otherwise a caller waiting for it would never go on.
    show->Cut([this] { ++shatters; });
    EXPECT_EQ(shatters, 1);
}

TEST_F(StageFixture, ThePauseGivesBackOnlyWhatItTookAndWhatStillExists) {
    auto* earlier = enemies[0]->GetComponent<sky::Animator>();
    earlier->SetEnabled(false);  // switched off before the pause by someone else
    // The pause notes what it switches off itself. The first enemy's animator was already off, so
    // it is not noted, and resuming must not turn it on.
    show->PauseEnemies();
    EXPECT_FALSE(enemies[1]->GetComponent<sky::Animator>()->enabled());
    EXPECT_FALSE(enemies[1]->GetComponent<sky::RigidBody2D>()->simulated());
    EXPECT_TRUE(enemies[1]->GetComponent<sky::BoxCollider2D>()->enabled()) << "colliders stay";
    // The second enemy's parts are in the pause's lists when it is destroyed, so the resume meets
    // entries whose objects no longer exist and has to skip them.
    sky::Destroy(enemies[1]);
    engine.Tick(0.02f);
    show->ResumeEnemies();
    EXPECT_FALSE(earlier->enabled());
    EXPECT_TRUE(enemies[0]->GetComponent<sky::RigidBody2D>()->simulated());
    // Emptied lists keep a later resume from switching on something that was turned off in the
    // meantime.
    EXPECT_TRUE(show->pausedEnemyBehaviours.empty() && show->pausedEnemyBodies.empty());
}

TEST_F(StageFixture, DisablingItMidUltimateResumesTheEnemies) {
    show->PauseEnemies();
    RevealMirror();
    show->Cut([this] { ++shatters; });
    // The checks follow with no tick in between, so disabling has to resume the enemies and remove
    // the layer within the call. Otherwise the enemies would stay frozen, as a disabled component
    // gets no more updates to release them.
    show->SetEnabled(false);
    EXPECT_TRUE(enemies[0]->GetComponent<sky::RigidBody2D>()->simulated());
    EXPECT_TRUE(enemies[1]->GetComponent<sky::Animator>()->enabled());
    EXPECT_FALSE(show->layer);
    EXPECT_EQ(shatters, 0) << "the handler is dropped";
}

}  // namespace
