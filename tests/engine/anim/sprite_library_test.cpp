// Sprite libraries: skins swapped at run time, resolvers, label clips, clones.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/anim/sprite_library.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"

using namespace sky;

namespace {

// Builds a library whose category "Body" holds labels f0, f1 and f2, cut from columns 0 to 2 of
// the given texture row. Both skins share these labels and differ just in the row, so a label set
// under one skin has a counterpart in the other.
SpriteLibraryAssetPtr Skin(const std::string& name, TexturePtr tex, float row) {
    auto a = std::make_shared<SpriteLibraryAsset>();
    a->name = name;
    for (int i = 0; i < 3; ++i)
        a->Add("Body", "f" + std::to_string(i), Sprite::Create(tex, {static_cast<float>(i), row, 1, 1}, {0, 0}, 1));
    return a;
}

// The library sits on the parent and the resolver on the child next to the renderer, so the
// resolver has to find its library up the hierarchy. Members initialise in declaration order: the
// texture precedes the skins, and hero precedes body.
struct SpriteLibraryTest : ::testing::Test {
    Engine engine;
    TexturePtr tex = Texture::Create(3, 2);
    SpriteLibraryAssetPtr normal = Skin("Normal", tex, 0);
    SpriteLibraryAssetPtr transformed = Skin("Transformation", tex, 1);
    SceneObject* hero = SceneObject::Create("hero");
    SceneObject* body = SceneObject::Create("body", hero->transform());
    SpriteLibrary* lib = hero->AddComponent<SpriteLibrary>();
    SpriteRenderer* sr = body->AddComponent<SpriteRenderer>();
    SpriteResolver* resolver = body->AddComponent<SpriteResolver>();

    void SetUp() override { lib->SetSpriteLibraryAsset(normal); }
};

TEST_F(SpriteLibraryTest, ResolverShowsItsLabelAndFollowsASkinSwap) {
    resolver->SetCategoryAndLabel("Body", "f1");
    EXPECT_EQ(sr->sprite(), normal->GetSprite("Body", "f1"));
    // No frame is stepped and the resolver is not touched, so the swap itself has to refresh the
    // renderer.
    lib->SetSpriteLibraryAsset(transformed);
    EXPECT_EQ(sr->sprite(), transformed->GetSprite("Body", "f1"));
    EXPECT_EQ(normal->labels("Body").size(), 3u);
    LogCapture log;
    // An unknown label leaves the previous sprite showing and logs a message.
    resolver->SetCategoryAndLabel("Body", "missing");
    EXPECT_EQ(sr->sprite(), transformed->GetSprite("Body", "f1"));
    EXPECT_TRUE(log.Contains("no sprite"));
}

TEST_F(SpriteLibraryTest, LabelClipPlaysFramesOnACloneWithItsOwnSkin) {
    auto run = std::make_shared<AnimationClip>("run", 0.0f);
    // The clip stores label names instead of sprites, which lets one clip show different art on
    // the hero and on its clone.
    run->AddLabelFrames("body", "Body", {"f0", "f1", "f2"}, 10);
    auto c = std::make_shared<AnimatorController>();
    c->AddState(0, "Run", run, true);
    c->Finalize();
    hero->AddComponent<Animator>()->SetController(c);
    SceneObject* clone = Instantiate(*hero);
    clone->GetComponent<SpriteLibrary>()->SetSpriteLibraryAsset(transformed);
    // Two steps of 0.1 s at 10 labels per second advance by two, from f0 to f2.
    engine.StepFrames(2, 0.1f);
    EXPECT_EQ(sr->sprite(), normal->GetSprite("Body", "f2"));
    auto* cloneSr = clone->transform()->Find("body")->gameObject()->GetComponent<SpriteRenderer>();
    EXPECT_EQ(cloneSr->sprite(), transformed->GetSprite("Body", "f2"));
}

}  // namespace
