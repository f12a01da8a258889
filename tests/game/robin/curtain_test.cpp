// The stage curtain: its descent and fade on real time through every pause,
// the missing program, the quad's fit to the camera (also when the camera
// moves late), where it sorts, and what disabling leaves.
#include <gtest/gtest.h>

#include "content/effects/robin_ultimate_programs.h"
#include "engine/assets/resources.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/render_module.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite_renderer.h"
#include "game/robin/robin_curtain.h"
#include "robin_fx_fixture.h"

namespace {

// Moves its camera after every other after-frame step, as a late follow would.
class LateCameraMover : public sky::Behaviour {
    SKY_COMPONENT(LateCameraMover)
public:
    sky::Ref<sky::Camera> camera;
    sky::Vec3 to{};
    // A high order puts this move behind the curtain's own after-frame work, so a quad fitted
    // there would stand at the camera's old place.
    int ExecutionOrder() const override { return 900; }
    void AfterFrameStep() override {
        if (camera) camera->transform()->SetPosition(to);
    }
};

class CurtainTest : public RobinFxFixture {
protected:
    sky::Camera* camera = nullptr;
    sky::SceneObject* hero = nullptr;

    void SetUp() override {
        RobinFxFixture::SetUp();
        // Registered before a curtain exists, because a curtain tries to build itself when it is
        // created.
        content::RegisterRobinUltimatePrograms();
        sky::Rendering().SetScreenSize(96, 54);  // the game's 16:9, few pixels to shade
        sky::SceneObject* o = sky::SceneObject::Create("Main Camera");
        o->SetTag("MainCamera");
        o->transform()->SetPosition({0, 0, -10});
        camera = o->AddComponent<sky::Camera>();
        // Half the view's height: the view is 10 units high and, at 96 by 54 pixels, about 17.8
        // wide.
        camera->orthographicSize = 5;
        camera->backgroundColor = sky::Color::Black();
        hero = sky::SceneObject::Create("Robin");
    }
    // Adds another curtain to the same hero at each call, so a test that loops destroys the last
    // one and runs a frame before it asks for the next.
    RobinCurtain* Curtain() { return hero->AddComponent<RobinCurtain>(); }
    // Needs a built curtain, since the material is read without a check. This is the eased value
    // the shader receives, while Progress() is the linear one.
    float ShaderProgress(const RobinCurtain& c) const { return c.material->GetFloat("_Progress"); }
    sky::SpriteRenderer* Block(const char* name, const char* layer, sky::Vec3 at, float size, sky::Color32 colour) {
        sky::SceneObject* o = sky::SceneObject::Create(name);
        o->transform()->SetPosition(at);
        o->transform()->SetLocalScale({size, size, 1});
        auto t = sky::Texture::Create(1, 1, name);
        t->Fill(colour);
        auto* r = o->AddComponent<sky::SpriteRenderer>();
        r->SetSprite(sky::Sprite::CreateNormalized(t, {0, 0, 1, 1}, {0.5f, 0.5f}, 1, name));
        r->SetSortingLayerName(layer);
        return r;
    }
};

// Open comes down to 1.2 in 0.7 s through the ease; Close straight after
// keeps it coming down while it fades over 0.9 s; neither the menu pause nor
// a panel changes that.
TEST_F(CurtainTest, OpenAndCloseRunOnRealTimeThroughEveryPause) {
    for (Hold hold : {Hold::None, Hold::MenuPause, Hold::PanelLock}) {
        SCOPED_TRACE(Name(hold));
        RobinCurtain* c = Curtain();
        ASSERT_TRUE(c->built);
        SetHold(hold);
        c->Open();
        EXPECT_FLOAT_EQ(c->Alpha(), 1);
        Frames(7);  // 0.14 s of 0.7 s
        // 1.2 * 0.14 / 0.7 = 0.24. Progress() stays linear, and the ease is applied on the way to
        // the material, so the two differ until the curtain is down.
        EXPECT_NEAR(c->Progress(), 0.24f, 1e-4f);
        EXPECT_NEAR(ShaderProgress(*c), c->openEase.Evaluate(0.2f) * 1.2f, 1e-4f) << "eased";
        EXPECT_LT(ShaderProgress(*c), c->Progress()) << "an ease-in starts slow";
        // Closing here, a fifth of the way down, shows that descent and fade run on separate
        // clocks: after ten more frames the progress is about 0.58 and the opacity about 0.78.
        c->Close();
        Frames(10);  // 0.34 s in, 0.2 s of fading
        EXPECT_NEAR(c->Progress(), 1.2f * 0.34f / 0.7f, 1e-4f) << "still coming down";
        EXPECT_NEAR(c->Alpha(), 1 - 0.2f / 0.9f, 1e-4f);
        // The descent is past its 0.7 s and holds at 1.2 instead of running on; the fade still has
        // 0.2 s to go, so the curtain is visible.
        Frames(25);  // 0.84 s in, 0.7 s of fading
        EXPECT_FLOAT_EQ(c->Progress(), 1.2f);
        EXPECT_FLOAT_EQ(ShaderProgress(*c), 1.2f);
        EXPECT_TRUE(c->IsVisible());
        // With these, 45 frames have passed since the Close, which is the full 0.9 s of the fade.
        Frames(10);
        EXPECT_FALSE(c->IsVisible());
        EXPECT_FALSE(c->screen->enabled()) << "the quad hides with the opacity";
        EXPECT_FLOAT_EQ(c->Progress(), 1.2f) << "it stays down while fading out";
        // The frame after this lets the old curtain go before the next hold creates its own, and
        // the hold is lifted first so that the next round starts unpaused.
        sky::Destroy(c);
        SetHold(Hold::None);
        Frames(1);
    }
}

TEST_F(CurtainTest, AMissingProgramWarnsAtEveryTryAndALaterOpenBuildsIt) {
    // The program is registered under a shader name and under a resource path. Both entries are
    // removed so that neither lookup can still find it.
    ASSERT_TRUE(sky::Shader::Unregister(RobinCurtain::kShaderName));
    ASSERT_TRUE(sky::Resources::Unregister<sky::Shader>(RobinCurtain::kShaderResource));
    RobinCurtain* c = Curtain();
    EXPECT_FALSE(c->built);
    c->Open();
    EXPECT_FALSE(c->built);
    int warnings = 0;
    for (const sky::LogLine& l : log.Lines()) warnings += l.text.find(RobinCurtain::kMissingShaderWarning) != std::string::npos;
    EXPECT_EQ(warnings, 2) << "one at creation, one at the Open";
    // Frames alone must not leave a half-built quad behind. The warnings were counted before them,
    // so the count speaks for creation and Open and for nothing later.
    Frames(3);
    EXPECT_EQ(sky::FindObjectByName(RobinCurtain::kRootName), nullptr);
    // The same component recovers: once the program is there, the next Open builds the quad and
    // shows it.
    content::RegisterRobinUltimatePrograms();
    c->Open();
    ASSERT_TRUE(c->built);
    EXPECT_EQ(c->material->shader()->name(), RobinCurtain::kShaderName);
    EXPECT_EQ(c->screen->gameObject()->name(), RobinCurtain::kRootName);
    EXPECT_TRUE(c->screen->enabled());
}

// The quad stands at the view's centre and covers the view with the margin,
// for an orthographic camera and for a perspective one as it is drawn.
TEST_F(CurtainTest, TheQuadCoversTheViewOfEitherKindOfCamera) {
    struct Case {
        bool orthographic;
        // An orthographic view is twice its size high, 2 * 5 = 10. The second case keeps the size
        // of 5 but expects 16, so a fit that ignored the kind of camera would fail. With the 5
        // percent margin the quads are 10.5 and 16.8 high.
        float size, fov, viewHeight;
    } cases[] = {{true, 5, 60, 10}, {false, 5, 40, 16}};
    // Off the origin in x and y, so a quad that merely stayed at the hero or at zero would be
    // noticed.
    camera->transform()->SetPosition({3, -1, -10});
    for (const Case& k : cases) {
        camera->orthographic = k.orthographic;
        camera->orthographicSize = k.size;
        camera->fieldOfView = k.fov;
        RobinCurtain* c = Curtain();
        c->Open();
        Frames(1);
        const sky::Transform* quad = c->screen->transform();
        EXPECT_NEAR(quad->position().x, 3, 1e-4f);
        EXPECT_NEAR(quad->position().y, -1, 1e-4f);
        EXPECT_NEAR(quad->position().z, -10 + 11, 1e-4f) << "one unit behind the hero, who stands at z 0";
        EXPECT_NEAR(quad->localScale().y, 1.05f * k.viewHeight, 1e-3f);
        EXPECT_NEAR(quad->localScale().x, 1.05f * k.viewHeight * 96 / 54, 1e-3f);
        EXPECT_EQ(c->resolvedCamera.Get(), camera);
        sky::Destroy(c);
        Frames(1);
    }
}

TEST_F(CurtainTest, ACameraMovedAfterTheFrameStepsIsStillCoveredWhenItRenders) {
    RobinCurtain* c = Curtain();
    c->Open();
    // Its step runs late in the frame, so the expected position can be met only if the quad is
    // fitted again after it, before the camera draws.
    auto* mover = sky::SceneObject::Create("Mover")->AddComponent<LateCameraMover>();
    mover->camera = camera;
    mover->to = {7, 2, -10};
    Frames(1);
    EXPECT_NEAR(c->screen->transform()->position().x, 7, 1e-4f);
    EXPECT_NEAR(c->screen->transform()->position().y, 2, 1e-4f);
}

// Down and opaque, it hides the default-layer wall everywhere while the
// character on "Entity" still shows.
TEST_F(CurtainTest, ItSortsAboveTheWallsAndBelowTheCharacters) {
    // The wall stands at z 0, nearer to the camera than the curtain's quad at z 1, so it is the
    // sorting layer and not the depth that has to hide it.
    Block("Wall", "Default", {0, 0, 0}, 40, {30, 200, 30, 255});
    Block("Dummy", "Entity", {0, 0, 0}, 2, {240, 40, 40, 255});
    RobinCurtain* c = Curtain();
    c->Open();
    // These 0.8 s outlast the 0.7 s descent.
    Frames(40);
    const sky::RenderTexture& frame = sky::Rendering().screen();
    // The centre of the 96 by 54 screen, inside the small block on the "Entity" layer.
    const sky::Color hero = frame.GetPixel(48, 27);
    EXPECT_NEAR(hero.r, 240 / 255.0f, 0.02f);
    EXPECT_NEAR(hero.g, 40 / 255.0f, 0.02f);
    // The samples keep clear of the centre block. An uncovered wall would read a green of about
    // 0.78 and a blue of about 0.12, failing both checks.
    for (int x : {4, 24, 80}) {
        for (int y : {4, 27, 50}) {
            const sky::Color p = frame.GetPixel(x, y);
            EXPECT_LT(p.g, 0.5f) << "the wall shows at " << x << "," << y;
            EXPECT_GT(p.b, p.g) << "the curtain's purple at " << x << "," << y;
        }
    }
}

TEST_F(CurtainTest, DisablingLeavesTheCameraAndResetsTheCurtain) {
    RobinCurtain* c = Curtain();
    // Taken after creation and before the Open. The count drops by one on disabling, so the
    // curtain's handler is there from the time it is enabled, whether or not it has been opened.
    const size_t before = sky::Rendering().beginCameraRendering().Count();
    c->Open();
    Frames(10);
    c->SetEnabled(false);
    EXPECT_EQ(sky::Rendering().beginCameraRendering().Count(), before - 1);
    EXPECT_FLOAT_EQ(c->Progress(), 0);
    EXPECT_FLOAT_EQ(c->Alpha(), 0);
    EXPECT_FALSE(c->screen->enabled());
    c->SetEnabled(true);
    // Enabling subscribes again exactly once, bringing the count back to where it was, but the
    // interrupted descent is not taken up.
    Frames(5);
    EXPECT_FLOAT_EQ(c->Progress(), 0) << "nothing resumes without an Open";
    EXPECT_EQ(sky::Rendering().beginCameraRendering().Count(), before);
    sky::Destroy(c);
    Frames(1);
    EXPECT_EQ(sky::FindObjectByName(RobinCurtain::kRootName), nullptr) << "the quad goes with the curtain";
}

}  // namespace
