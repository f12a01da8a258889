// Cameras: conversions, culling mask, viewport, depth order, stacks, render
// textures, single-camera renders and their events.
#include <gtest/gtest.h>

#include "tests/engine/render/golden.h"

using namespace sky;
using skytest::FrameMatches;

namespace {

// Adds nothing to the shared fixture; the separate name only groups these tests. Each one starts
// from a fresh engine with an 8 x 8 screen and a camera of size 4 at (0, 0, -10), and changes just
// what it needs.
struct CameraTest : skytest::RenderFixture {};

TEST_F(CameraTest, ScreenViewportAndWorldConvertBothWays) {
    Rendering().SetScreenSize(480, 270);
    camera->orthographicSize = 5;
    camera->transform()->SetPosition({10, 2, -10});
    // At 270 pixels for 10 world units, one unit is 27 pixels. Screen z is the distance in front
    // of the camera, so z 10 lands on world z = -10 + 10 = 0 and z 4 on -6. The top edge is 2 + 5
    // = 7, and the left edge is the camera's x minus half the width, 5 * 480 / 270.
    struct Case {
        Vec3 screen;
        Vec3 world;
    } cases[] = {
        {{240, 135, 10}, {10, 2, 0}},
        {{0, 0, 10}, {10 - 5 * 480.0f / 270.0f, -3, 0}},
        {{480, 270, 10}, {10 + 5 * 480.0f / 270.0f, 7, 0}},
        {{240, 270, 4}, {10, 7, -6}},
    };
    for (const Case& c : cases) {
        const Vec3 w = camera->ScreenToWorldPoint(c.screen);
        EXPECT_NEAR(w.x, c.world.x, 1e-4f);
        EXPECT_NEAR(w.y, c.world.y, 1e-4f);
        EXPECT_NEAR(w.z, c.world.z, 1e-4f);
        const Vec3 s = camera->WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(s.y, c.screen.y, 1e-3f);
        EXPECT_NEAR(s.z, c.screen.z, 1e-4f);
    }
    EXPECT_NEAR(camera->aspect(), 480.0f / 270.0f, 1e-6f);
    EXPECT_EQ(camera->pixelWidth(), 480);
    // This point lies on the camera's x and on its top edge (2 + 5 = 7), hence half way across and
    // all the way up.
    const Vec3 vp = camera->WorldToViewportPoint({10, 7, 0});
    EXPECT_NEAR(vp.x, 0.5f, 1e-6f);
    EXPECT_NEAR(vp.y, 1.0f, 1e-6f);
}

// The fixture camera sits at z = -10 and looks along +z, so world z 0 is 10 in front of it and z
// -20 is 10 behind. Only the sign of the depth is checked.
TEST_F(CameraTest, APointBehindTheCameraHasANegativeViewportDepth) {
    EXPECT_GT(camera->WorldToViewportPoint({0, 0, 0}).z, 0) << "in front";
    EXPECT_LT(camera->WorldToViewportPoint({0, 0, -20}).z, 0) << "behind";
}

TEST_F(CameraTest, PerspectiveCameraReadsItsFieldOfViewAsSize) {
    camera->orthographic = false;
    camera->fieldOfView = 20;  // size 4, as the orthographic fixture camera
    EXPECT_FLOAT_EQ(camera->EffectiveSize(), 4);
    // The top of the viewport is the camera's y plus the effective size, 0 + 4, although the
    // camera is set to perspective.
    EXPECT_NEAR(camera->ViewportToWorldPoint({1, 1, 0}).y, 4, 1e-5f);
}

// What is drawn at a distance: both kinds draw orthographically, so the size
// seen is the same at every distance and follows the drawn size.
TEST_F(CameraTest, ViewSizeAtADistanceIsWhatTheRendererDraws) {
    Rendering().SetScreenSize(480, 270);
    // Each case also sets the value its mode must ignore. The orthographic one gives 2 * 5 = 10
    // whatever its field of view; the other gives 12 from 30 degrees, where its unused size of 5
    // would give 10.
    struct Case {
        bool orthographic;
        float size, fov, expectedHeight;
    } cases[] = {{true, 5, 60, 10}, {false, 5, 30, 12}};
    for (const Case& c : cases) {
        camera->orthographic = c.orthographic;
        camera->orthographicSize = c.size;
        camera->fieldOfView = c.fov;
        for (float d : {0.3f, 1.0f, 50.0f}) {
            EXPECT_FLOAT_EQ(camera->ViewHeightAt(d), c.expectedHeight) << c.orthographic << " at " << d;
            EXPECT_FLOAT_EQ(camera->ViewWidthAt(d), c.expectedHeight * 480.0f / 270.0f);
            // Viewport (0.5, 1) is the middle of the top edge, so its height above the camera must
            // be half the view height at that same distance.
            const Vec3 top = camera->ViewportToWorldPoint({0.5f, 1, d});
            EXPECT_NEAR(top.y - camera->transform()->position().y, c.expectedHeight / 2, 1e-4f);
        }
    }
}

// The fixture camera is the only one in the scene, so once it is disabled no other can take its
// place and main() returns null.
TEST_F(CameraTest, MainIsTheEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), camera);
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

// The mask has one bit per layer. Sprite a stays on layer 0, b moves to layer 5, and the two masks
// are complements, so each frame shows exactly one of them. Sprite a spans world x -3 to -1, which
// is columns 1 and 2; b spans 1 to 3, columns 5 and 6.
TEST_F(CameraTest, CullingMaskHidesObjectsOnExcludedLayers) {
    SpriteRenderer* a = AddSprite("a", Solid({255, 0, 0, 255}), {-2, 0});
    SpriteRenderer* b = AddSprite("b", Solid({0, 255, 0, 255}), {2, 0});
    b->gameObject()->SetLayer(5);
    camera->cullingMask = ~(1u << 5);
    EXPECT_TRUE(FrameMatches(Frame(), {"........", "........", "........", ".RR.....", ".RR.....", "........", "........", "........"}, "culled"));
    camera->cullingMask = 1u << 5;
    EXPECT_TRUE(FrameMatches(Frame(), {"........", "........", "........", ".....GG.", ".....GG.", "........", "........", "........"}, "only_layer5"));
    (void)a;
}

TEST_F(CameraTest, RenderTextureRoundTripKeepsOrientationAndClearColour) {
    // A second camera renders a red texel in the top-left corner into an 8 x 8 target.
    auto rt = RenderTexture::Create(8, 8, RenderTextureFormat::RGBA8, "rt");
    auto* o = SceneObject::Create("rt cam");
    // From x = 100 this camera sees 96 to 104, well away from the main camera's -4 to 4, so
    // neither picks up the other's sprites although both draw layer 0.
    o->transform()->SetPosition({100, 0, -10});
    auto* cam = o->AddComponent<Camera>();
    cam->orthographicSize = 4;
    cam->targetTexture = rt;
    cam->backgroundColor = {0, 0, 1, 1};
    // A 1 x 1 sprite has to be centred on a half unit to fill one pixel: 96.5 is the first column
    // of 96 to 104, and 3.5 is the top row of -4 to 4.
    AddSprite("corner", Solid({255, 0, 0, 255}, 1, 1), {96.5f, 3.5f});
    // The target has to be rendered before it is read. GetPixel counts y from the bottom, so (0,
    // 7) is the top-left corner and (7, 0) shows the bare background.
    Frame();
    EXPECT_EQ(ToColor32(rt->GetPixel(0, 7)), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(ToColor32(rt->GetPixel(7, 0)), (Color32{0, 0, 255, 255}));
    // Read back into a CPU texture and show it on the main camera as a sprite.
    auto tex = Texture::Create(8, 8);
    rt->ReadPixels({0, 0, 8, 8}, *tex, 0, 0);
    // At one pixel per unit and centred, the 8 x 8 copy fills the main view pixel for pixel, so a
    // flip in the read-back would move the red corner away from (0, 7).
    AddSprite("shown", Sprite::CreateNormalized(tex, {0, 0, 8, 8}, {0.5f, 0.5f}, 1), {0, 0});
    camera->cullingMask = 1;  // both cameras see layer 0; the main camera shows the copy on top
    RenderTexture& f = Frame();
    EXPECT_EQ(ToColor32(f.GetPixel(0, 7)), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(ToColor32(f.GetPixel(5, 2)), (Color32{0, 0, 255, 255}));
}

TEST_F(CameraTest, CamerasRenderByDepthAndOverlayStacksDrawIntoTheBase) {
    auto* o = SceneObject::Create("second");
    o->transform()->SetPosition({0, 0, -10});
    auto* second = o->AddComponent<Camera>();
    second->orthographicSize = 4;
    second->rect = {0.5f, 0, 0.5f, 1};  // right half
    second->backgroundColor = {1, 1, 1, 1};
    second->depth = -1;  // drawn first, then covered by the main camera
    // Pixel (6, 4) is inside the second camera's half, columns 4 to 7, so its colour tells which
    // camera drew last. Column 1 is outside that half and must stay black in either order.
    EXPECT_EQ(ToColor32(Frame().GetPixel(6, 4)), (Color32{0, 0, 0, 255}));
    second->depth = 1;
    EXPECT_EQ(ToColor32(Frame().GetPixel(6, 4)), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(ToColor32(Frame().GetPixel(1, 4)), (Color32{0, 0, 0, 255}));
    // An overlay camera draws only what it sees, no clear, inside its base camera.
    second->renderType = CameraRenderType::Overlay;
    second->rect = {0, 0, 1, 1};
    // Layer 3 is visible to the overlay camera and hidden from the base, so green at (4, 4) can
    // only have come through the stack.
    second->cullingMask = 1u << 3;
    camera->cullingMask = ~(1u << 3);
    camera->cameraStack = {second};
    AddSprite("ui", Solid({0, 255, 0, 255}), {0, 0})->gameObject()->SetLayer(3);
    RenderTexture& f = Frame();
    EXPECT_EQ(ToColor32(f.GetPixel(4, 4)), (Color32{0, 255, 0, 255}));
    // The sprite covers columns 3 and 4 only. Had the overlay cleared to its white background,
    // this pixel would be white.
    EXPECT_EQ(ToColor32(f.GetPixel(6, 4)), (Color32{0, 0, 0, 255}));
}

TEST_F(CameraTest, SingleRenderRequestRaisesBeginAndEndAndCounts) {
    auto rt = RenderTexture::Create(8, 8);
    auto* o = SceneObject::Create("request");
    auto* cam = o->AddComponent<Camera>();
    cam->orthographicSize = 4;
    cam->targetTexture = rt;
    cam->SetEnabled(false);  // rendered on request only
    std::vector<std::string> events;
    Rendering().beginCameraRendering().Connect([&](Camera& c) { events.push_back(c.name() + ":begin"); });
    Rendering().endCameraRendering().Connect([&](Camera& c) { events.push_back(c.name() + ":end"); });
    // An ordinary frame must skip the disabled camera, so only the main camera's pair of events
    // arrives.
    Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"Main Camera:begin", "Main Camera:end"}));
    events.clear();
    cam->backgroundColor = {0, 1, 0, 1};
    cam->Render();
    EXPECT_EQ(events, (std::vector<std::string>{"request:begin", "request:end"}));
    // The count stays at one because the frame above did not render this camera; only the explicit
    // request did.
    EXPECT_EQ(cam->renderCount, 1);
    EXPECT_EQ(ToColor32(rt->GetPixel(3, 3)), (Color32{0, 255, 0, 255}));
}

TEST_F(CameraTest, RenderersCanChangeLayerBetweenCamerasOfOneFrame) {
    // What a capture does: a renderer moved to a spare layer for one camera and back after.
    auto rt = RenderTexture::Create(8, 8);
    auto* o = SceneObject::Create("capture");
    auto* cap = o->AddComponent<Camera>();
    cap->orthographicSize = 4;
    cap->targetTexture = rt;
    cap->cullingMask = 1u << 9;
    cap->SetEnabled(false);
    camera->cullingMask = ~(1u << 9);
    SpriteRenderer* s = AddSprite("hero", Solid({255, 0, 0, 255}), {0, 0});
    s->gameObject()->SetLayer(9);
    // The hero is on layer 9 just for this call, and must be back on layer 0 before Frame(),
    // because the main camera's mask leaves layer 9 out. The capture camera is disabled, so the
    // frame does not draw over its target and both results can be checked afterwards.
    cap->Render();
    s->gameObject()->SetLayer(0);
    RenderTexture& f = Frame();
    EXPECT_EQ(ToColor32(rt->GetPixel(4, 4)), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(ToColor32(f.GetPixel(4, 4)), (Color32{255, 0, 0, 255}));
}

TEST_F(CameraTest, OverlaysDrawAfterTheWorldByOrder) {
    AddSprite("world", Solid({255, 0, 0, 255}, 8, 8), {0, 0})->SetSortingLayerName("UI");
    std::vector<int> order;
    auto& m = Rendering();
    // Registered first but with the higher order, so a list run in order of registration would
    // fail the check below.
    m.AddOverlay(nullptr, 500, [&](Painter& p) {
        order.push_back(500);
        p.FillRect({0, 0, 2, 2}, {1, 1, 1, 1});
    });
    const int modal = m.AddOverlay(nullptr, 100, [&](Painter& p) {
        order.push_back(100);
        p.FillRect({0, 0, 4, 4}, {0, 0, 1, 1});
    });
    RenderTexture& f = Frame();
    EXPECT_EQ(order, (std::vector<int>{100, 500}));
    // The three pixels peel the layers apart: (0, 0) is under both rectangles and shows the later
    // one, (3, 3) is only in the 4 x 4 one, and (6, 6) is outside both and shows the world.
    EXPECT_EQ(ToColor32(f.GetPixel(0, 0)), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(ToColor32(f.GetPixel(3, 3)), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(ToColor32(f.GetPixel(6, 6)), (Color32{255, 0, 0, 255}));
    m.RemoveOverlay(modal);
    order.clear();
    Frame();
    EXPECT_EQ(order, (std::vector<int>{500}));
}

TEST_F(CameraTest, OverlayOfADestroyedOwnerIsDropped) {
    auto* owner = SceneObject::Create("canvas");
    int calls = 0;
    Rendering().AddOverlay(owner, 0, [&](Painter&) { ++calls; });
    Frame();
    // The callback runs in the first frame only; neither frame after the owner's destruction may
    // call it.
    Destroy(owner);
    Frame();
    Frame();
    EXPECT_EQ(calls, 1);
}

}  // namespace

namespace {

TEST(GraphicsTest, BlitCopiesOrDrawsThroughAMaterialAndTemporariesAreReused) {
    Engine engine;
    auto src = Texture::Create(2, 2);
    src->SetPixel32(0, 1, {255, 0, 0, 255});  // top-left red, the rest clear
    auto dst = RenderTexture::GetTemporary(4, 4);
    // Each source texel grows to a 2 x 2 block, so texel (0, 1) fills x 0 to 1 and y 2 to 3. A
    // plain blit also copies the clear texels, leaving alpha 0 at (3, 0).
    Graphics::Blit(src, *dst);
    EXPECT_EQ(ToColor32(dst->GetPixel(0, 3)), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(ToColor32(dst->GetPixel(1, 2)), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(dst->GetPixel(3, 0).a, 0);
    auto flash = Material::Create(shaders::kFlash);
    flash->SetColor("_Color", Color::Green());
    // The opaque black shows that drawing through the material leaves the target alone where the
    // source is clear, unlike the plain copy.
    dst->Clear({0, 0, 0, 1});
    Graphics::Blit(src, *dst, flash.get());
    EXPECT_EQ(ToColor32(dst->GetPixel(0, 3)), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(ToColor32(dst->GetPixel(3, 0)), (Color32{0, 0, 0, 255}));
    RenderTexture::ReleaseTemporary(dst);
    EXPECT_EQ(RenderTexture::GetTemporary(4, 4), dst);
    EXPECT_NE(RenderTexture::GetTemporary(4, 4), dst);  // still in use: a new one
}

TEST(GraphicsTest, Rgba8TargetsQuantiseAndHalfTargetsKeepFloats) {
    auto a = RenderTexture::Create(1, 1, RenderTextureFormat::RGBA8);
    auto h = RenderTexture::Create(1, 1, RenderTextureFormat::RGBAHalf);
    // In 8 bits 2.5 clamps to 1, -1 clamps to 0, and 0.5 * 255 = 127.5 is stored as 128. The half
    // format holds 2.5 exactly.
    a->SetPixel(0, 0, {2.5f, 0.5f, -1, 1});
    h->SetPixel(0, 0, {2.5f, 0.5f, -1, 1});
    EXPECT_FLOAT_EQ(a->GetPixel(0, 0).r, 1);
    EXPECT_NEAR(a->GetPixel(0, 0).g, 128 / 255.0f, 1e-6f);
    EXPECT_FLOAT_EQ(a->GetPixel(0, 0).b, 0);
    EXPECT_FLOAT_EQ(h->GetPixel(0, 0).r, 2.5f);
    h->Release();
    EXPECT_FALSE(h->IsCreated());
    EXPECT_EQ(h->GetPixel(0, 0).a, 0);
}

TEST(GraphicsTest, PngOfAFrameIsWrittenTopRowFirstAndABadPathFails) {
    auto rt = RenderTexture::Create(2, 2);
    rt->Clear({0, 0, 1, 1});
    rt->SetPixel(0, 1, {1, 0, 0, 1});
    const std::string path = ::testing::TempDir() + "frame_orientation.png";
    ASSERT_TRUE(rt->WritePng(path));
    std::vector<uint8_t> bytes(16);
    // The stride is 2 texels * 4 bytes = 8. With the bottom row first, the leading texel would be
    // blue, giving 0 and 255 in the two bytes checked.
    rt->CopyRgba8TopRowFirst(bytes.data(), 8);
    EXPECT_EQ(bytes[0], 255);  // first byte of the file's first row: the top-left red texel
    EXPECT_EQ(bytes[2], 0);
    // The capture has to exist before the failing write, whose message must name the path.
    LogCapture log;
    EXPECT_FALSE(rt->WritePng("/nonexistent-dir/x.png"));
    EXPECT_TRUE(log.Contains("nonexistent-dir"));
}

}  // namespace

namespace {

TEST(PixelSnapTest, SnapsToTheGridWithHalvesToEven) {
    // In the first case 0.26 / 0.5 = 0.52 steps rounds to 1, giving 0.5, and the negative value
    // mirrors it.
    struct Case {
        Vec3 in;
        float unit;
        Vec3 out;
    } cases[] = {
        {{0.26f, -0.26f, 3}, 0.5f, {0.5f, -0.5f, 3}},
        {{0.25f, 0.75f, 0}, 0.5f, {0, 1, 0}},   // 0.5 and 1.5 steps go to the even neighbour
        {{1.25f, -0.25f, 0}, 0.5f, {1, 0, 0}},  // 2.5 -> 2, -0.5 -> 0
        {{1.3f, 2.7f, 0}, 0, {1.3f, 2.7f, 0}},  // no grid: unchanged
    };
    for (const Case& c : cases) {
        const Vec3 got = SnapToPixelGrid(c.in, c.unit);
        EXPECT_FLOAT_EQ(got.x, c.out.x);
        EXPECT_FLOAT_EQ(got.y, c.out.y);
        EXPECT_FLOAT_EQ(got.z, c.out.z);
    }
}

}  // namespace

namespace {

TEST(GraphicsTest, BlitPassReachesTheProgram) {
    ShaderProgram twoPass;
    twoPass.name = "Test/TwoPass";
    twoPass.bind = [](const ShaderBinding& b) -> FragmentFn {
        const Color c = b.pass == 0 ? Color::Red() : Color::Blue();
        // The colour is captured by value because the returned function is used after bind has
        // returned and its locals are gone.
        return [c](const Fragment&, Color& out) {
            out = c;
            return true;
        };
    };
    // Registration comes first, since the material is created from the program's name.
    Shader::Register(twoPass);
    auto m = Material::Create("Test/TwoPass");
    auto src = Texture::Create(1, 1);
    auto dst = RenderTexture::Create(2, 2);
    // Material, source and target are the same in both blits, so only the pass number can turn the
    // pixel from red to blue.
    Graphics::Blit(src, *dst, m.get(), 0);
    EXPECT_EQ(ToColor32(dst->GetPixel(1, 1)), (Color32{255, 0, 0, 255}));
    Graphics::Blit(src, *dst, m.get(), 1);
    EXPECT_EQ(ToColor32(dst->GetPixel(1, 1)), (Color32{0, 0, 255, 255}));
}

}  // namespace
