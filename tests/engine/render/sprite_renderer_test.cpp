// Sprites drawn into small frames: sorting, flip and pivot, blending, materials.
#include <gtest/gtest.h>

#include <limits>

#include "tests/engine/render/golden.h"

using namespace sky;
using skytest::FrameMatches;

namespace {

// Draws sprites into an 8 x 8 frame and compares it with letter pictures, single pixels or raw
// floats; further down, sprites, textures and the painter are tested without a frame. Picture rows
// are listed from the top, while GetPixel counts y from the bottom, so the fourth string is y = 4.
// Several tests compare two routes to the same result, a direct copy against triangles, so any
// change to one route has to keep the other in step. Frame() returns a reference to the drawn
// target, so a test that compares two frames copies the pixels first.
struct SpriteFrameTest : skytest::RenderFixture {};

TEST_F(SpriteFrameTest, SpriteCoversItsPixelsAtItsPosition) {
    AddSprite("red", Solid({255, 0, 0, 255}), {0, 0});
    // A one-unit sprite centred here spans x -4 to -3 and y 3 to 4, which is exactly the top left
    // pixel.
    AddSprite("green", Solid({0, 255, 0, 255}, 1, 1), {-3.5f, 3.5f});
    EXPECT_TRUE(FrameMatches(Frame(),
                             {"G.......",
                              "........",
                              "........",
                              "...RR...",
                              "...RR...",
                              "........",
                              "........",
                              "........"},
                             "sprite_position"));
}

// Two overlapping sprites, A and B, each with a layer and an order. A is created first, so B wins
// when both are equal.
struct SortCase {
    const char* name;
    const char* layerA;
    int orderA;
    const char* layerB;
    int orderB;
    char top;  // 'R' for A, 'B' for B
};

class SortingTest : public skytest::RenderFixture, public ::testing::WithParamInterface<SortCase> {};

TEST_P(SortingTest, HigherLayerThenHigherOrderThenLaterCreationDrawsOnTop) {
    const SortCase& c = GetParam();
    SpriteRenderer* a = AddSprite("a", Solid({255, 0, 0, 255}), {0, 0});
    SpriteRenderer* b = AddSprite("b", Solid({0, 0, 255, 255}), {0, 0});
    a->SetSortingLayerName(c.layerA);
    a->sortingOrder = c.orderA;
    b->SetSortingLayerName(c.layerB);
    b->sortingOrder = c.orderB;
    RenderTexture& f = Frame();
    EXPECT_EQ(ToColor32(f.GetPixel(4, 4)), skytest::Legend().at(c.top)) << c.name;
}

// Rows expecting 'R' go against creation order, so they can't pass by the tie rule alone. The
// first row shows that 500 in a lower layer doesn't outweigh -31 in a higher one.
INSTANTIATE_TEST_SUITE_P(
    Cases, SortingTest,
    ::testing::Values(SortCase{"layer beats order", "Front", -31, "Entity", 500, 'R'},
                      SortCase{"ground under Entity", "ground", 5, "Entity", 0, 'B'},
                      SortCase{"UI above Front", "UI", 0, "Front", 100, 'R'},
                      SortCase{"order within a layer", "Entity", 3, "Entity", 2, 'R'},
                      SortCase{"negative order below", "Default", -1, "Default", 0, 'B'},
                      SortCase{"tie keeps creation order", "Entity", 7, "Entity", 7, 'B'}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so "layer beats
        // order" becomes "layer_beats_order". The cast is there because isalnum is undefined for
        // negative char values.
        std::string n = info.param.name;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST_F(SpriteFrameTest, UnknownSortingLayerNameLogsAndKeepsTheLayer) {
    LogCapture log;
    SpriteRenderer* r = AddSprite("a", Solid({255, 0, 0, 255}), {0, 0});
    // A known layer is set first, so that falling back to the default layer would be told apart
    // from keeping the current one.
    r->SetSortingLayerName("Entity");
    r->SetSortingLayerName("NoSuchLayer");
    EXPECT_EQ(r->sortingLayerName(), "Entity");
    EXPECT_TRUE(log.Contains("NoSuchLayer"));
}

TEST_F(SpriteFrameTest, FlipMirrorsAboutThePivot) {
    // Left texel red, right texel green, pivot on the left edge at world (0, 0).
    auto t = Texture::Create(2, 1);
    t->SetPixel32(0, 0, {255, 0, 0, 255});
    t->SetPixel32(1, 0, {0, 255, 0, 255});
    auto s = Sprite::Create(t, {0, 0, 2, 1}, {0, 0}, 1);
    SpriteRenderer* r = AddSprite("s", s, {0, 0});
    EXPECT_TRUE(FrameMatches(Frame(), {"........", "........", "........", "....RG..", "........", "........", "........", "........"}, "unflipped"));
    // The pivot at x = 0 stays put: the strip that filled columns 4 and 5 now fills 3 and 2, with
    // red still next to the pivot. A flip about the sprite's middle would have stayed in 4 and 5.
    r->flipX = true;
    EXPECT_TRUE(FrameMatches(Frame(), {"........", "........", "........", "..GR....", "........", "........", "........", "........"}, "flipped_x"));
    r->flipY = true;
    EXPECT_TRUE(FrameMatches(Frame(), {"........", "........", "........", "........", "..GR....", "........", "........", "........"}, "flipped_xy"));
}

TEST_F(SpriteFrameTest, RotationAndNegativeScaleFollowTheTransform) {
    auto t = Texture::Create(2, 1);
    t->SetPixel32(0, 0, {255, 0, 0, 255});
    t->SetPixel32(1, 0, {0, 255, 0, 255});
    SpriteRenderer* r = AddSprite("s", Sprite::Create(t, {0, 0, 2, 1}, {0, 0}, 1), {0, 0});
    r->transform()->SetEulerAngles({0, 0, 90});
    // Rotated a quarter turn counter-clockwise: the strip runs up from the pivot, left of x = 0.
    EXPECT_TRUE(FrameMatches(Frame(), {"........", "........", "...G....", "...R....", "........", "........", "........", "........"}, "rotated"));
    // The rotation is undone first so that the negative scale is tested alone; it must give the
    // same picture as flipX.
    r->transform()->SetEulerAngles({0, 0, 0});
    r->transform()->SetLocalScale({-1, 1, 1});
    EXPECT_TRUE(FrameMatches(Frame(), {"........", "........", "........", "..GR....", "........", "........", "........", "........"}, "mirrored"));
}

TEST_F(SpriteFrameTest, AlphaBlendsOverWhatIsBelow) {
    AddSprite("white", Solid({255, 255, 255, 255}), {0, 0})->sortingOrder = 0;
    SpriteRenderer* half = AddSprite("half", Solid({255, 0, 0, 255}, 4, 4), {0, 0});
    half->color = {1, 1, 1, 0.5f};
    // The explicit orders keep the half-transparent sprite on top. Over white, green is 0 x 0.5 +
    // 1 x 0.5 = 0.5, read as 128; outside the small white square the same red falls on black and
    // gives (128, 0, 0).
    half->sortingOrder = 1;
    RenderTexture& f = Frame();
    EXPECT_EQ(ToColor32(f.GetPixel(4, 4)), (Color32{255, 128, 128, 255}));  // half red over white
    EXPECT_EQ(ToColor32(f.GetPixel(2, 2)), (Color32{128, 0, 0, 255}));      // half red over black
}

TEST_F(SpriteFrameTest, AdditiveGlowsAccumulateAboveOneAndClampOnlyWhenRead) {
    auto add = Material::Create(Shader::Find(shaders::kDefaultSprite));
    // The factors are passed as floats, as materials store them. With source alpha at 1, three
    // layers simply add: red 3 x 0.6 = 1.8, green 0.9, blue 0.3.
    add->SetFloat("_SrcBlend", static_cast<float>(BlendFactor::SrcAlpha));
    add->SetFloat("_DstBlend", static_cast<float>(BlendFactor::One));
    for (int i = 0; i < 3; ++i) {
        SpriteRenderer* r = AddSprite("glow", Solid({255, 255, 255, 255}), {0, 0});
        r->color = {0.6f, 0.3f, 0.1f, 1};
        r->SetSharedMaterial(add);
    }
    RenderTexture& f = Frame();
    const Color c = f.pixels()[4 * 8 + 4];
    EXPECT_NEAR(c.r, 1.8f, 1e-4f);  // kept above 1 in the frame
    EXPECT_NEAR(c.g, 0.9f, 1e-4f);
    EXPECT_NEAR(c.b, 0.3f, 1e-4f);
    // Conversion to 8 bits is where the clamp happens: 1.8 becomes 255, and 0.9 x 255 = 229.5
    // rounds to 230.
    const Color32 read = f.ToTexture()->GetPixel32(4, 4);
    EXPECT_EQ(read.r, 255);  // clamped on the way out
    EXPECT_EQ(read.g, 230);
}

struct BlendCase {
    BlendMode mode;
    Color src;
    Color dst;
    Color expected;
};

TEST(BlendTest, ModesCombineSourceAndDestination) {
    // Alpha does not always follow the colour factors. In the Alpha row it is 0.25 + 0.5 x 0.75 =
    // 0.625, so source alpha counts in full, while the Additive row weights it by itself: 0.5 x
    // 0.5 + 1 = 1.25. Additive red, 2 x 0.5 + 0.5 = 1.5, also shows that the blend doesn't clamp.
    const BlendCase cases[] = {
        {BlendMode::Alpha, {1, 0, 0, 0.25f}, {0, 0, 1, 0.5f}, {0.25f, 0, 0.75f, 0.625f}},
        {BlendMode::Premultiplied, {0.5f, 0, 0, 0.5f}, {0, 0, 1, 1}, {0.5f, 0, 0.5f, 1}},
        {BlendMode::Additive, {2, 1, 0, 0.5f}, {0.5f, 0.5f, 0.5f, 1}, {1.5f, 1, 0.5f, 1.25f}},
        {BlendMode::Multiply, {0.5f, 1, 0, 1}, {0.8f, 0.6f, 1, 1}, {0.4f, 0.6f, 0, 1}},
        {BlendMode::Opaque, {0.1f, 0.2f, 0.3f, 0.4f}, {1, 1, 1, 1}, {0.1f, 0.2f, 0.3f, 0.4f}},
    };
    for (const BlendCase& c : cases) {
        Color out = Blend(BlendState::From(c.mode), c.src, c.dst);
        EXPECT_NEAR(out.r, c.expected.r, 1e-5f) << static_cast<int>(c.mode);
        EXPECT_NEAR(out.g, c.expected.g, 1e-5f) << static_cast<int>(c.mode);
        EXPECT_NEAR(out.b, c.expected.b, 1e-5f) << static_cast<int>(c.mode);
        EXPECT_NEAR(out.a, c.expected.a, 1e-5f) << static_cast<int>(c.mode);
    }
}

TEST_F(SpriteFrameTest, SpriteChangeRaisesOnlyOnARealChange) {
    SpriteRenderer* r = AddSprite("s", nullptr, {0, 0});
    int raised = 0;
    r->spriteChanged.Connect([&](SpriteRenderer& who) {
        EXPECT_EQ(&who, r);
        ++raised;
    });
    SpritePtr s = Solid({1, 2, 3, 255});
    // Null to s raises the event, s to s does not, and s back to null does, which makes two.
    r->SetSprite(s);
    r->SetSprite(s);
    r->SetSprite(nullptr);
    EXPECT_EQ(raised, 2);
}

TEST_F(SpriteFrameTest, DisabledForcedOffInactiveAndDestroyedRenderersDrawNothing) {
    SpriteRenderer* a = AddSprite("a", Solid({255, 0, 0, 255}), {-2, 0});
    SpriteRenderer* b = AddSprite("b", Solid({255, 0, 0, 255}), {2, 0});
    SpriteRenderer* c = AddSprite("c", Solid({255, 0, 0, 255}), {0, 2});
    SpriteRenderer* d = AddSprite("d", Solid({255, 0, 0, 255}), {0, -2});
    a->SetEnabled(false);
    b->forceRenderingOff = true;
    c->gameObject()->SetActive(false);
    // Whenever the object is actually freed, it must be gone from the very next frame.
    Destroy(d->gameObject());
    RenderTexture& f = Frame();
    // The whole frame is scanned, as the four sprites lie in different places and any of them
    // would leave red pixels.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) ASSERT_EQ(ToColor32(f.GetPixel(x, y)), (Color32{0, 0, 0, 255})) << x << "," << y;
}

TEST_F(SpriteFrameTest, WorldBoundsFollowPivotScaleAndFlip) {
    auto t = Texture::Create(4, 2);
    // 4 x 2 texels at 2 per unit make 2 x 1 units, doubled by the scale to 4 x 2. From the corner
    // pivot at (1, 1) that spans (1, 1) to (5, 3); flipped, it extends 4 to the left, to x = -3.
    SpriteRenderer* r = AddSprite("s", Sprite::Create(t, {0, 0, 4, 2}, {0, 0}, 2), {1, 1});
    r->transform()->SetLocalScale({2, 2, 1});
    Bounds b = r->bounds();
    EXPECT_EQ(b.min(), (Vec3{1, 1, 0}));
    EXPECT_EQ(b.max(), (Vec3{5, 3, 0}));
    r->flipX = true;
    EXPECT_EQ(r->bounds().min(), (Vec3{-3, 1, 0}));
}

}  // namespace

namespace {

// The straight copy used for axis-aligned sprites must cover exactly the pixels,
// with exactly the texels, that the triangle path would.
TEST_F(SpriteFrameTest, AxisAlignedCopyMatchesTheTrianglePath) {
    // Does the default sprite's arithmetic, texel times colour, through a custom function. That
    // keeps the material off the straight copy and makes it the reference.
    ShaderProgram same;
    same.name = "Test/SameAsDefault";
    same.bind = [](const ShaderBinding& b) -> FragmentFn {
        const TextureBase* t = b.mainTexture;
        return [t](const Fragment& f, Color& out) {
            out = t->Sample({f.uv.x, f.uv.y}) * f.color;
            return true;
        };
    };
    Shader::Register(same);
    auto slow = Material::Create("Test/SameAsDefault");
    auto t = Texture::Create(3, 2);
    // Each texel gets its own colour and the alpha falls from column to column, so a neighbouring
    // texel picked by mistake shows up as a difference.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) t->SetPixel32(x, y, {uint8_t(80 * x), uint8_t(120 * y), 200, uint8_t(255 - 60 * x)});
    // Covers what keeps a sprite axis-aligned but is easy to get wrong: fractional positions,
    // uneven and negative scales, quarter and half turns, and flips combined with them.
    struct Case {
        Vec2 pos;
        Vec3 scale;
        float angle;
        bool flipX;
    } cases[] = {
        {{0.25f, 0.5f}, {1, 1, 1}, 0, false}, {{-1.5f, 0}, {1.5f, 1.25f, 1}, 0, true},
        {{0.5f, -0.5f}, {-1, 1, 1}, 0, false}, {{0.3f, 0.72f}, {1, 1, 1}, 90, false},
        {{1, 1}, {0.5f, -2, 1}, 180, true},
    };
    SpriteRenderer* r = AddSprite("s", Sprite::Create(t, {0, 0, 3, 2}, {1.2f, 0.4f}, 1), {0, 0});
    for (const Case& c : cases) {
        r->transform()->SetPosition({c.pos.x, c.pos.y, 0});
        r->transform()->SetLocalScale(c.scale);
        r->transform()->SetEulerAngles({0, 0, c.angle});
        r->flipX = c.flipX;
        r->color = {1, 0.5f, 1, 0.75f};
        // Null brings back the default material, and with it the straight copy, after the previous
        // round left the slow one set.
        r->SetSharedMaterial(nullptr);
        // Copied by value, because the next Frame() may draw into the target this reference leads
        // to.
        const std::vector<Color> fast = Frame().pixels();
        r->SetSharedMaterial(slow);
        const std::vector<Color> reference = Frame().pixels();
        for (size_t i = 0; i < fast.size(); ++i) {
            ASSERT_NEAR(fast[i].r, reference[i].r, 1e-5f) << "pixel " << i << " angle " << c.angle;
            ASSERT_NEAR(fast[i].g, reference[i].g, 1e-5f) << "pixel " << i << " case " << (&c - cases) << " fast " << fast[i].r << "," << fast[i].b << " ref " << reference[i].r << "," << reference[i].b;
            ASSERT_NEAR(fast[i].b, reference[i].b, 1e-5f) << "pixel " << i;
        }
    }
}

}  // namespace

namespace {

TEST(SpriteTest, TrimToAlphaTightensTheMeshAndBoundsAroundOpaqueTexels) {
    auto t = Texture::Create(8, 8);
    t->SetPixel32(2, 3, {255, 255, 255, 255});
    // Faint, but not zero, so it still counts and stretches the trimmed area up to this texel.
    t->SetPixel32(5, 6, {255, 255, 255, 10});
    // Create takes the pivot in texels, CreateNormalized as a fraction. The upper bounds count the
    // far edge of the last texel: (6 - 4) / 2 = 1 and (7 - 4) / 2 = 1.5.
    auto s = Sprite::Create(t, {0, 0, 8, 8}, {4, 4}, 2);
    EXPECT_EQ(s->bounds().size(), (Vec3{4, 4, 0}));
    s->TrimToAlpha();
    EXPECT_EQ(s->bounds().min(), (Vec3{-1, -0.5f, 0}));  // texels 2..5, 3..6 about the pivot, at 2 per unit
    EXPECT_EQ(s->bounds().max(), (Vec3{1, 1.5f, 0}));
    EXPECT_EQ(s->uv()[0], (Vec2{2 / 8.0f, 3 / 8.0f}));
    auto empty = Sprite::Create(Texture::Create(4, 4), {0, 0, 4, 4}, {0, 0}, 1);
    empty->TrimToAlpha();
    // With no visible texel there is nothing to wrap, so the mesh becomes empty and does not keep
    // the full rectangle.
    EXPECT_TRUE(empty->triangles().empty());
}

TEST(SpriteTest, BadInputsGetSafeDefaults) {
    LogCapture log;
    // Two bad arguments at once: a missing texture is replaced, and 0 pixels per unit, which would
    // divide by zero, becomes 100.
    auto s = Sprite::Create(nullptr, {0, 0, 1, 1}, {0, 0}, 0);
    EXPECT_NE(s->texture(), nullptr);
    EXPECT_FLOAT_EQ(s->pixelsPerUnit(), 100);
    auto t = Texture::Create(-3, 2);
    EXPECT_EQ(t->width(), 0);
    EXPECT_EQ(t->GetPixel32(5, 5).a, 0);  // reads of an empty texture are clear, not out of bounds
    t->SetPixels32({{1, 2, 3, 4}});       // wrong size: ignored with a line
    // A lower bound, so that an input may log more than one line without breaking the test.
    EXPECT_GE(log.Count(LogLevel::Warning), 3);
}

TEST(SpriteTest, ScreenIsTheInternalFrame) {
    Engine engine;
    EXPECT_EQ(Screen::width(), kInternalWidth);
    EXPECT_EQ(Screen::height(), kInternalHeight);
    // One bad dimension rejects the whole call, even though the height is usable.
    Rendering().SetScreenSize(0, 10);  // refused
    EXPECT_EQ(Screen::width(), 480);
}

}  // namespace

namespace {

TEST_F(SpriteFrameTest, BrokenTransformsDrawNothingAndDoNotFault) {
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    // Not a number, infinite, finite but overflowing once multiplied (1e30 x 1e30 is beyond a
    // float), and collapsed to no area. Each has to be caught before coordinates are turned into
    // pixel indices.
    const Vec3 scales[] = {{nan, 1, 1}, {inf, 1, 1}, {1e30f, 1e30f, 1}, {0, 0, 1}};
    SpriteRenderer* r = AddSprite("s", Solid({255, 0, 0, 255}), {0, 0});
    for (const Vec3& s : scales) {
        r->transform()->SetLocalScale(s);
        // No pixels are checked here, since a huge scale could well cover the frame; getting
        // through the call is the test.
        Frame();  // must not crash or trip the sanitizers
    }
    // The scale is made valid again so that the position is the only broken value in the last
    // frame.
    r->transform()->SetLocalScale({1, 1, 1});
    r->transform()->SetPosition({nan, 0, 0});
    RenderTexture& f = Frame();
    EXPECT_EQ(ToColor32(f.GetPixel(4, 4)), (Color32{0, 0, 0, 255}));
}

}  // namespace

namespace {

TEST(SpriteSkinTest, ASkinIsCopiedWithItsObject) {
    Engine engine;
    auto* o = SceneObject::Create("hero");
    o->AddComponent<SpriteSkin>()->alwaysUpdate = false;
    SceneObject* copy = Instantiate(*o);
    ASSERT_NE(copy->GetComponent<SpriteSkin>(), nullptr);
    // Having the component isn't enough; the value set on the original has to come along too.
    EXPECT_FALSE(copy->GetComponent<SpriteSkin>()->alwaysUpdate);
}

}  // namespace

namespace {

TEST(TextureTest, PointBilinearClampAndRepeatSampling) {
    auto t = Texture::Create(2, 1);
    t->SetPixel32(0, 0, {0, 0, 0, 255});
    t->SetPixel32(1, 0, {255, 0, 0, 255});
    // Texel centres lie at u = 0.25 and 0.75. Point sampling switches at 0.5, and bilinear at
    // 0.375 is a quarter of the way between the centres, hence 0.25. Under Repeat, u = 0 lies
    // halfway between the last texel and the first, which gives 0.5, where Clamp would give 0.
    struct Case {
        FilterMode filter;
        WrapMode wrap;
        float u;
        float red;
    } cases[] = {
        {FilterMode::Point, WrapMode::Clamp, 0.49f, 0},   {FilterMode::Point, WrapMode::Clamp, 0.51f, 1},
        {FilterMode::Point, WrapMode::Clamp, 7.0f, 1},    {FilterMode::Point, WrapMode::Repeat, 1.25f, 0},
        {FilterMode::Bilinear, WrapMode::Clamp, 0.5f, 0.5f}, {FilterMode::Bilinear, WrapMode::Clamp, 0.25f, 0},
        {FilterMode::Bilinear, WrapMode::Clamp, 0.375f, 0.25f}, {FilterMode::Bilinear, WrapMode::Repeat, 0.0f, 0.5f},
    };
    for (const Case& c : cases) {
        t->filterMode = c.filter;
        t->wrapMode = c.wrap;
        EXPECT_NEAR(t->Sample({c.u, 0.5f}).r, c.red, 1e-5f) << c.u;
    }
}

}  // namespace

namespace {

// Rectangles in a triangle mesh (UI panels, images, glyphs) go through the blit:
// each must cover exactly the pixels, with the texels, that its two triangles do.
TEST(PainterQuadTest, RectanglesInAMeshMatchTheirTwoTriangles) {
    Engine engine;
    auto t = Texture::Create(4, 3);
    // The last column is fully transparent, so the comparison also covers pixels that lie inside
    // the rectangle but stay unchanged.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) t->SetPixel32(x, y, {uint8_t(60 * x), uint8_t(100 * y), 90, uint8_t(x == 3 ? 0 : 255 - 50 * y)});
    struct Case {
        Rect px;   // the rectangle in target pixels
        Rect uv;   // its texture coordinates
        Color color;
    } cases[] = {
        {{1, 1, 8, 6}, {0, 0, 1, 1}, Color::White()},
        {{0.5f, 2.25f, 7.3f, 4.6f}, {0.25f, 0, 0.5f, 1}, {1, 0.5f, 0.25f, 0.8f}},
        {{-2.7f, -1.5f, 9.9f, 13}, {1, 0, -1, 1}, Color::White()},  // mirrored, past the edges
        {{3.5f, 0.5f, 0.4f, 9}, {0, 0.4f, 1, 0.2f}, {0.3f, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        const Rect r = c.px;
        DrawVertex v[4] = {{{r.x, r.y, 0}, {c.uv.x, c.uv.y, 0, 0}, c.color},
                           {{r.xMax(), r.y, 0}, {c.uv.xMax(), c.uv.y, 0, 0}, c.color},
                           {{r.xMax(), r.yMax(), 0}, {c.uv.xMax(), c.uv.yMax(), 0, 0}, c.color},
                           {{r.x, r.yMax(), 0}, {c.uv.x, c.uv.yMax(), 0, 0}, c.color}};
        // Both triangles share the diagonal from corner 0 to corner 2. A pixel on it must be drawn
        // once, or blending would apply twice.
        const uint32_t quad[6] = {0, 1, 2, 0, 2, 3};
        DrawState s;
        s.texture = t.get();
        s.tint = {1, 1, 0.5f, 0.9f};
        auto blitted = RenderTexture::Create(12, 10, RenderTextureFormat::RGBAHalf, "blit");
        auto rastered = RenderTexture::Create(12, 10, RenderTextureFormat::RGBAHalf, "raster");
        for (auto* rt : {blitted.get(), rastered.get()}) rt->Clear({0.1f, 0.2f, 0.3f, 1});
        // All six indices in one call let the painter recognise the rectangle. The reference sends
        // three at a time, so it only ever sees a single triangle.
        Painter(*blitted).DrawTriangles(v, 4, quad, 6, s);
        Painter triangles(*rastered);
        triangles.DrawTriangles(v, 4, quad, 3, s);
        triangles.DrawTriangles(v, 4, quad + 3, 3, s);
        const auto& a = blitted->pixels();
        const auto& b = rastered->pixels();
        for (size_t i = 0; i < a.size(); ++i) {
            // Coverage is compared exactly and on its own: a pixel that only one route touched
            // could differ by less than the tolerance and slip through the check below.
            const bool untouchedA = a[i] == Color{0.1f, 0.2f, 0.3f, 1}, untouchedB = b[i] == Color{0.1f, 0.2f, 0.3f, 1};
            ASSERT_EQ(untouchedA, untouchedB) << "coverage differs at pixel " << i << ", case " << (&c - cases);
            for (float d : {a[i].r - b[i].r, a[i].g - b[i].g, a[i].b - b[i].b, a[i].a - b[i].a})
                ASSERT_NEAR(d, 0.0f, 1e-5f) << "pixel " << i << ", case " << (&c - cases);
        }
    }
}

}  // namespace

namespace {

// The blit keeps converted texels between frames; a texel written straight into
// the texture's pixels (no Apply) still shows in the next frame.
TEST_F(SpriteFrameTest, ATexelChangedInPlaceShowsInTheNextFrame) {
    auto t = Texture::Create(2, 2);
    t->Fill({255, 0, 0, 255});
    AddSprite("s", Sprite::CreateNormalized(t, {0, 0, 2, 2}, {0.5f, 0.5f}, 1), {0, 0});
    // This first frame is needed for the test: it makes the blit convert and keep the red texels
    // that the write below makes stale.
    EXPECT_EQ(ToColor32(Frame().Texel(3, 3)), (Color32{255, 0, 0, 255}));
    // Entry 0 is the lower left texel. The sprite is centred on the origin and covers columns and
    // rows 3 and 4, so this texel shows at (3, 3).
    t->pixels32()[0] = {0, 0, 255, 255};
    EXPECT_EQ(ToColor32(Frame().Texel(3, 3)), (Color32{0, 0, 255, 255}));
}

}  // namespace
