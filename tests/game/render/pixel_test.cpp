/*
 * Checks how a sprite's origin is turned into an atlas coordinate, and how a component passes that
 * coordinate, the texture size and a signed angle to its renderer's material. The first tests call
 * SpritePixelUv directly, covering odd meshes and its static cache, which is why they reset it
 * first. The later ones add the component to a renderer and read the material back without running
 * a frame, so the values have to be written when the component is added and when the sprite
 * changes.
 */
#include "game/render/pixel.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_atlas.h"
#include "game/combat/mainbehavier.h"
#include "game/render/sprite_pixel_uv.h"

namespace {

using sky::Vec2;

sky::TexturePtr Atlas(int w = 32, int h = 16) { return sky::Texture::Create(w, h); }

struct PivotCase {
    const char* what;
    sky::Rect rect;
    Vec2 pivot;  // texels from the rect's corner
    Vec2 expected;
};

// The expected value is (rect corner + pivot) / texture size. For the centred case that is (16 +
// 8) / 32 = 0.75 and (0 + 8) / 16 = 0.5.
TEST(SpritePixelUvTest, PivotIsTheAtlasCoordinateOfTheOrigin) {
    SpritePixelUv::Reset();
    const PivotCase cases[] = {
        {"centred", {16, 0, 16, 16}, {8, 8}, {0.75f, 0.5f}},
        {"off centre", {0, 4, 8, 8}, {2, 6}, {2 / 32.0f, 10 / 16.0f}},
        {"outside the mesh", {8, 0, 8, 8}, {-4, 12}, {4 / 32.0f, 12 / 16.0f}},  // left of and above the rect
    };
    for (const PivotCase& c : cases) {
        auto s = sky::Sprite::Create(Atlas(), c.rect, c.pivot, 16);
        const Vec2 p = SpritePixelUv::Pivot(s);
        EXPECT_NEAR(p.x, c.expected.x, 1e-5f) << c.what;
        EXPECT_NEAR(p.y, c.expected.y, 1e-5f) << c.what;
    }
    // A null sprite gives the centre of the texture instead of failing.
    EXPECT_EQ(SpritePixelUv::Pivot(nullptr), Vec2(0.5f, 0.5f));
}

TEST(SpritePixelUvTest, MeshesWithoutAUsableTriangleFallBack) {
    SpritePixelUv::Reset();
    auto s = sky::Sprite::Create(Atlas(), {0, 0, 8, 8}, {4, 4}, 8);
    // The first triangle is degenerate (a line); the second maps the origin.
    s->OverrideGeometry({{-1, -1}, {0, 0}, {1, 1}, {1, -1}, {-1, 1}}, {{0, 0}, {0.1f, 0.1f}, {0.2f, 0.2f}, {0.2f, 0}, {0, 0.2f}},
                        {0, 1, 2, 0, 3, 4});
    // The second triangle uses vertices 0, 3 and 4. The origin is halfway between (1, -1) and (-1,
    // 1), so its coordinate is halfway between (0.2, 0) and (0, 0.2), which is (0.1, 0.1).
    EXPECT_NEAR(SpritePixelUv::Pivot(s).x, 0.1f, 1e-5f);
    auto noTriangles = sky::Sprite::Create(Atlas(), {0, 0, 8, 8}, {4, 4}, 8);
    noTriangles->OverrideGeometry({{0, 0}}, {{0.3f, 0.4f}}, {});
    // With no triangle to map through, the coordinate of the mesh's vertex is returned as it is.
    EXPECT_EQ(SpritePixelUv::Pivot(noTriangles), Vec2(0.3f, 0.4f));
    auto noUvs = sky::Sprite::Create(Atlas(), {0, 0, 8, 8}, {4, 4}, 8);
    noUvs->OverrideGeometry({{-1, -1}, {1, -1}, {1, 1}}, {}, {0, 1, 2});
    // With no coordinates at all the result is the centre, as for a null sprite.
    EXPECT_EQ(SpritePixelUv::Pivot(noUvs), Vec2(0.5f, 0.5f));
}

TEST(SpritePixelUvTest, TheCacheHoldsUntilTheTextureSizeChangesOrAnAtlasIsRegistered) {
    SpritePixelUv::Reset();
    auto tex = Atlas(16, 16);
    auto s = sky::Sprite::Create(tex, {0, 0, 16, 16}, {8, 8}, 16);
    EXPECT_EQ(SpritePixelUv::Pivot(s), Vec2(0.5f, 0.5f));
    // A changed mesh is not seen while the cached entry holds.
    s->OverrideGeometry({{-1, -1}, {1, -1}, {1, 1}}, {{0, 0}, {1, 0}, {1, 1}}, {0, 1, 2});
    EXPECT_EQ(SpritePixelUv::Pivot(s), Vec2(0.5f, 0.5f));
    EXPECT_EQ(SpritePixelUv::pivots.size(), 1u);
    // This mesh covers half the coordinate range, so the origin now maps to 0.25. The change is
    // picked up only because the resize below makes the cached size differ.
    s->OverrideGeometry({{-1, -1}, {1, -1}, {1, 1}}, {{0, 0}, {0.5f, 0}, {0.5f, 0.5f}}, {0, 1, 2});
    tex->Resize(32, 32);
    EXPECT_EQ(SpritePixelUv::Pivot(s), Vec2(0.25f, 0.25f));
    EXPECT_EQ(SpritePixelUv::pivots.at(s).width, 32);
    // Registering an atlas can move sprites to other textures, so the whole cache is dropped, not
    // just one entry.
    sky::SpriteAtlasManager::Register({"Heroes"});
    EXPECT_TRUE(SpritePixelUv::pivots.empty());
}

struct PixelTest : ::testing::Test {
    sky::Engine engine;
    // Builds a chain of nested objects, root first, and returns the innermost one; an empty list
    // would return null. Only x is scaled, since its sign is what mirrors a part.
    sky::SceneObject* Chain(std::initializer_list<float> scalesFromRoot) {
        sky::Transform* parent = nullptr;
        sky::SceneObject* o = nullptr;
        for (float s : scalesFromRoot) {
            o = sky::SceneObject::Create("part", parent);
            o->transform()->SetLocalScale({s, 1, 1});
            parent = o->transform();
        }
        return o;
    }
};

// The material gets the negated rotation, and each mirrored level flips the sign again: 30 degrees
// gives -30 unmirrored, 30 with one mirror and -30 with two. A zero scale counts as mirrored.
TEST_F(PixelTest, AngleIsSignedByMirroring) {
    struct Case {
        const char* what;
        std::initializer_list<float> scales;  // root first; the last carries the renderer
        float angle;
    } cases[] = {
        {"unmirrored", {1}, -30},        {"mirrored itself", {-1}, 30},  {"one mirrored parent", {-1, 1}, 30},
        {"two mirrored parents", {-1, -1, 1}, -30}, {"zero scale", {0}, 30},
    };
    for (const Case& c : cases) {
        sky::SceneObject* o = Chain(c.scales);
        o->transform()->SetRotation(sky::Quat::Euler(0, 0, 30));
        // Sprite and rotation are set before the component is added, because the angle is read
        // straight afterwards with no frame in between.
        o->AddComponent<sky::SpriteRenderer>()->SetSprite(sky::Sprite::Create(Atlas(), {0, 0, 8, 8}, {4, 4}, 16));
        auto* p = o->AddComponent<pixel>();
        EXPECT_NEAR(p->material->GetFloat("_Angle"), c.angle, 1e-3f) << c.what;
    }
}

TEST_F(PixelTest, UnitAndPivotFollowTheSpriteAndMatchTheCombatant) {
    auto* o = sky::SceneObject::Create("prop");
    auto* r = o->AddComponent<sky::SpriteRenderer>();
    r->SetSprite(sky::Sprite::Create(Atlas(8, 4), {0, 0, 8, 4}, {4, 0}, 16));
    auto* p = o->AddComponent<pixel>();
    EXPECT_EQ(p->material, r->sharedMaterial());
    EXPECT_EQ(p->material->GetVector("_Unit"), sky::Vec4(8, 4, 0, 0));
    auto next = sky::Sprite::Create(Atlas(), {16, 0, 16, 16}, {8, 0}, 16);
    r->SetSprite(next);
    // The sprite's rect is 16 by 16 but the unit is 32 by 16, so it is the size of the whole
    // texture and not of the rect.
    EXPECT_EQ(p->material->GetVector("_Unit"), sky::Vec4(32, 16, 0, 0));
    // The pivot is (16 + 8) / 32 = 0.75 in x and 0 / 16 = 0 in y.
    EXPECT_EQ(p->material->GetVector("_Pivot"), sky::Vec4(0.75f, 0, 0, 0));
    EXPECT_EQ(p->_s, next);
    // The combatant base writes the same pivot for the same sprite.
    auto* fighter = sky::SceneObject::Create("fighter");
    auto* fr = fighter->AddComponent<sky::SpriteRenderer>();
    fr->SetSprite(next);
    auto* body = fighter->AddComponent<Mainbehavier>();
    body->material = fr->material();
    body->SynchronizeSpriteProperties(fr);
    // Two separate classes write this value, so a change to the pivot in one has to be made in the
    // other as well.
    EXPECT_EQ(body->material->GetVector("_Pivot"), p->material->GetVector("_Pivot"));
    // Disabled, it no longer follows the sprite.
    p->SetEnabled(false);
    r->SetSprite(sky::Sprite::Create(Atlas(8, 4), {0, 0, 8, 4}, {4, 0}, 16));
    // The new sprite would have given 8 by 4; the old values stay because the disabled component
    // no longer reacts.
    EXPECT_EQ(p->material->GetVector("_Unit"), sky::Vec4(32, 16, 0, 0));
}

}  // namespace
