// The reaction effect's fallback play and the diamond flash.
#include <gtest/gtest.h>

#include "combat_fixture.h"
#include "engine/core/scene.h"
#include "engine/physics/collider_2d.h"
#include "engine/assets/resources.h"
#include "engine/render/texture.h"
#include "game/combat/element/element_bloom_core.h"
#include "game/combat/element/element_hooks.h"
#include "game/combat/element/element_reaction_fx.h"
#include "game/combat/element/element_freeze_fx.h"
#include "game/combat/element/element_reaction_fx_player.h"
#include "game/combat/element/element_reaction_particle_fx.h"
#include "game/combat/element/element_reaction_visual.h"
#include "game/combat/element/reaction_effect_hooks.h"
#include "game/combat/projectiles/bullet_code.h"

namespace {

using E = Mainbehavier::Element;

// Fixture that swaps the content's library for one the test owns, so a test decides which
// reactions are listed. An empty library leads Play to the manager's templates or the flash, and a
// listed entry takes precedence over both. Entries changed through the library member are seen by
// Play because the resource path holds the same shared object.
class ReactionFxTest : public CombatFixture {
protected:
    std::shared_ptr<ElementReactionFxLibrary> library = std::make_shared<ElementReactionFxLibrary>();

    // Registers the name once and reuses it afterwards, so a name registered earlier with another
    // builder keeps that builder. The default build carries a live collider and a sprite on the
    // root, giving tests something to see disarmed and tinted.
    static sky::Ref<sky::SceneObject> Template(const std::string& name) {
        if (!sky::Templates::Has(name))
            sky::Templates::Register(name, [](sky::SceneObject& root) {
                root.AddComponent<sky::CircleCollider2D>();
                // White at half alpha separates the two effects of a tint: the colour channels
                // change while 0.5 should survive.
                root.AddComponent<sky::SpriteRenderer>()->color = sky::Color(1, 1, 1, 0.5f);
            });
        return sky::Templates::Get(name);
    }
    // The returned reference points into the effects vector, so finish editing the entry before
    // the next Add, which may move the storage. An empty template name leaves effect null, which
    // is how a listed reaction without a burst is made.
    ElementReactionFxLibrary::Entry& Add(ElementReactionFxType type, const std::string& tmpl) {
        ElementReactionFxLibrary::Entry e;
        e.reaction = type;
        if (!tmpl.empty()) e.effect = Template(tmpl);
        library->effects.push_back(e);
        sky::Resources::Put<ElementReactionFxLibrary>(ElementReactionFxLibrary::kResourcePath, library);
        return library->effects.back();
    }
    // The base setup runs first so that the put below has the last word on what the resource path
    // holds.
    void SetUp() override {
        CombatFixture::SetUp();
        // Starts empty whatever the content's catalog holds, so the fallback shows.
        sky::Resources::Put<ElementReactionFxLibrary>(ElementReactionFxLibrary::kResourcePath, library);
    }
    // Hooks are global, and some tests here install real ones; resetting them keeps those from
    // reaching the next test.
    void TearDown() override {
        ElementHooks::Reset();
        CombatFixture::TearDown();
    }
};

TEST_F(ReactionFxTest, DiamondIsAnEightPixelPointFilteredLozenge) {
    const auto& d = ElementReactionVisual::Diamond();
    ASSERT_TRUE(d && d->texture());
    const auto& t = *d->texture();
    EXPECT_EQ(t.width(), 8);
    EXPECT_EQ(t.height(), 8);
    EXPECT_EQ(t.filterMode, sky::FilterMode::Point);
    EXPECT_EQ(t.name(), "Element reaction diamond");
    struct Px { int x, y; uint8_t alpha; };
    // With distance taken as |x - 3.5| + |y - 3.5|, the opaque samples lie at 1 and 4 and the
    // clear ones at 5 and 7. The edge of the lozenge therefore falls between 4 and 5, touching the
    // middle of each side and leaving the corners clear.
    for (Px p : {Px{0, 0, 0}, Px{7, 7, 0}, Px{0, 7, 0}, Px{3, 3, 255}, Px{0, 3, 255}, Px{3, 0, 255}, Px{1, 1, 0}})
        EXPECT_EQ(t.GetPixel32(p.x, p.y).a, p.alpha) << p.x << "," << p.y;
}

TEST_F(ReactionFxTest, ReactionWithoutTemplateFlashesInTheElementColourAndFades) {
    // Null is the expected answer here even though something is drawn: the flash is not handed
    // back to the caller, so the test has to find it by name.
    EXPECT_EQ(ElementReactionFx::Play("绽放", {1, 2, 0}, E::草, nullptr), nullptr);
    sky::SceneObject* flash = sky::FindObjectByName("元素反应闪光");
    ASSERT_NE(flash, nullptr);
    auto* r = flash->GetComponent<sky::SpriteRenderer>();
    sky::Color want = Mainbehavier::getcolorcode(E::草);
    EXPECT_FLOAT_EQ(r->color.g, want.g);
    EXPECT_EQ(r->sortingOrder, 35);
    // Taken while the flash is alive, because the raw pointer must not be used once the object is
    // destroyed; the reference can still be asked.
    sky::Ref<sky::SceneObject> ref(flash);
    // Half alpha after 0.2 s fits a linear fade over 0.4 s. The second tick brings the total to
    // 0.45 s, past that end, and the object is gone.
    engine.Tick(0.2f);
    EXPECT_NEAR(flash->transform()->localScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(r->color.a, 0.5f, 1e-4f);
    engine.Tick(0.25f);
    EXPECT_FALSE(ref);
}

// With nothing in the library, Play falls back to the manager's template list. The copy keeps its
// collider component but disabled, takes the element's colour with the template's own alpha, and
// is removed by time alone.
TEST_F(ReactionFxTest, FallbackTemplatesPlayDisarmedAndLeaveAfterThreeSeconds) {
    sky::Templates::Register("FxWithHitbox", [](sky::SceneObject& root) {
        root.AddComponent<sky::CircleCollider2D>();
        root.AddComponent<sky::SpriteRenderer>()->color = sky::Color(1, 1, 1, 0.5f);
    });
    // Slot 2 is the one 扩散 reads; the other reactions do not share this setup.
    manager->ElementReaction[2] = sky::Templates::Get("FxWithHitbox");
    sky::Ref<sky::SceneObject> root = ElementReactionFx::Play("扩散", {3, 0, 0}, E::火, nullptr);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->name(), "元素反应：扩散");
    auto colliders = root->GetComponentsInChildren<sky::CircleCollider2D>(true);
    ASSERT_EQ(colliders.size(), 1u);
    EXPECT_FALSE(colliders[0]->enabled());
    auto* r = root->GetComponentInChildren<sky::SpriteRenderer>(true);
    EXPECT_FLOAT_EQ(r->color.r, Mainbehavier::getcolorcode(E::火).r);
    EXPECT_FLOAT_EQ(r->color.a, 0.5f);
    // Fourteen steps reach 2.8 s, still inside the three seconds; two more reach 3.2 s and the
    // copy is gone. The 0.2 s margin on each side keeps rounding from deciding the result.
    engine.StepFrames(14, 0.2f);
    EXPECT_TRUE(root);
    engine.StepFrames(2, 0.2f);
    EXPECT_FALSE(root);
}

TEST_F(ReactionFxTest, OverloadUsesEntryOneAndTheHookPlaysIt) {
    // Without this the hook has no player behind it, since TearDown resets the hooks after each
    // test here.
    RegisterReactionEffectHooks();
    sky::Ref<sky::SceneObject> root = ElementHooks::PlayReactionFx("超载", {0, 0, 0}, E::火, nullptr);
    ASSERT_TRUE(root);
    // The clone's name tells which template was picked. Finding it under the returned root also
    // shows that the root is a wrapper and the template copy its child.
    EXPECT_NE(root->transform()->Find("ReactionB(Clone)"), nullptr);
    EXPECT_EQ(sky::FindObjectByName("元素反应闪光"), nullptr);
}

// Fills one entry with a value for each setting and checks each on the played copy. The edits go
// through the reference from Add, so they must be finished before Play reads them.
TEST_F(ReactionFxTest, LibraryEntryIsPlacedScaledTintedAndTimed) {
    auto& e = Add(ElementReactionFxType::燃烧, "BurnFx");
    e.offset = {0, 1, 0};
    e.scale = 0;  // clamped to 0.01
    e.lifetime = 0.5f;
    e.tintWithElement = true;
    sky::Ref<sky::SceneObject> root = ElementReactionFx::Play("燃烧", {2, 0, 0}, E::水, nullptr);
    ASSERT_TRUE(root);
    // The offset is added in world units and not multiplied by the entry's scale: at 0.01 a scaled
    // offset would give 0.01 here instead of 1.
    EXPECT_NEAR(root->transform()->position().y, 1.0f, 1e-5f);
    EXPECT_NEAR(root->transform()->localScale().x, 0.01f, 1e-6f);
    auto* r = root->GetComponentInChildren<sky::SpriteRenderer>(true);
    EXPECT_FLOAT_EQ(r->color.b, Mainbehavier::getcolorcode(E::水).b);
    EXPECT_FALSE(root->GetComponentInChildren<sky::CircleCollider2D>(true)->enabled());
    // Three steps make 0.6 s, just past the 0.5 s set above, so the entry's lifetime replaces the
    // three seconds of the fallback.
    engine.StepFrames(3, 0.2f);
    EXPECT_FALSE(root);
}

// An effect may be built from a real projectile, damage data included. Play has to mark the bullet
// as visual only and disable its collider, so that neither its own logic nor a contact can deal
// the 500.
TEST_F(ReactionFxTest, ProjectileInsideAnEffectNeverHurtsAnyone) {
    // Registered ahead of Add, whose Template call keeps a known name; otherwise the plain
    // collider and sprite build would be used.
    if (!sky::Templates::Has("ArmedFx"))
        sky::Templates::Register("ArmedFx", [](sky::SceneObject& root) {
            sky::SceneObject* shot = sky::SceneObject::Create("Shot");
            shot->transform()->SetParent(root.transform(), false);
            shot->SetActive(false);
            shot->AddComponent<BulletCode>()->data = Hit(500);
            shot->AddComponent<sky::CircleCollider2D>()->SetRadius(2);
        });
    Add(ElementReactionFxType::超导, "ArmedFx");
    sky::Ref<sky::SceneObject> root = ElementReactionFx::Play("超导", {0, 0, 0}, E::冰, nullptr);
    ASSERT_TRUE(root);
    // Shot is inactive in the template, so the search has to include inactive children to reach
    // the bullet.
    auto bullets = root->GetComponentsInChildren<BulletCode>(true);
    ASSERT_EQ(bullets.size(), 1u);
    EXPECT_TRUE(bullets[0]->IsVisualOnly());
    EXPECT_FALSE(bullets[0]->gameObject()->GetComponent<sky::CircleCollider2D>()->enabled());
}

// Being listed is itself the decision: an entry with a null effect means show nothing and also
// holds back the flash. Only a reaction absent from the library goes on to the fallback. The order
// matters, since the second Play leaves a flash that would spoil the first check.
TEST_F(ReactionFxTest, LibraryEntryWithoutTemplateShowsNothingAndUnlistedNamesFlash) {
    Add(ElementReactionFxType::超载, "");
    EXPECT_EQ(ElementReactionFx::Play("超载", {0, 0, 0}, E::火, nullptr), nullptr);
    EXPECT_EQ(sky::FindObjectByName("元素反应闪光"), nullptr);
    EXPECT_EQ(ElementReactionFx::Play("蒸发", {0, 0, 0}, E::火, nullptr), nullptr);
    EXPECT_NE(sky::FindObjectByName("元素反应闪光"), nullptr);
}

TEST_F(ReactionFxTest, SnappedEntryLandsOnTheGroundUnderTheActorsFeet) {
    sky::SceneObject* floor = sky::SceneObject::Create("Floor");
    floor->transform()->SetPosition({0, -2, 0});
    floor->AddComponent<sky::BoxCollider2D>()->SetSize({20, 1});  // top at -1.5
    Add(ElementReactionFxType::冻结, "FreezeFx").snapToGround = true;
    sky::SceneObject* a = sky::SceneObject::Create("Actor");
    auto* actor = a->AddComponent<Mainbehavier>();
    // A mask with only bit 0 set; the floor has to lie on a layer in this mask to be found.
    actor->ground = 1u;
    a->transform()->SetPosition({0, 0, 0});
    // Played at y 0.5, so a result of -1.5 can only come from the snap and not from the given
    // position.
    sky::Ref<sky::SceneObject> root = ElementReactionFx::Play("冻结", {0, 0.5f, 0}, E::冰, actor);
    ASSERT_TRUE(root);
    EXPECT_NEAR(root->transform()->position().y, -1.5f, 1e-3f);
}

// The entry has no burst, only a persistent look, which shows that the two are read separately.
// Wearing it must leave the core itself alone: the look becomes a disarmed child, the core's own
// renderer goes off, and its scale and 0.3 contact radius stay.
TEST_F(ReactionFxTest, CoreWearsThePersistentEffectInPlaceOfTheDiamond) {
    // Cores are kept in a registry that outlives a single test, so it is emptied before and after.
    ElementBloomCore::ResetRegistry();
    auto& e = Add(ElementReactionFxType::绽放, "");
    e.persistent = Template("CoreLook");
    ElementBloomCore* core = ElementBloomCore::Spawn({0, 0, 0}, nullptr, "enemy", 10);
    ASSERT_TRUE(core->persistentVisual);
    EXPECT_EQ(core->persistentVisual->transform()->parent(), core->transform());
    EXPECT_FALSE(core->persistentVisual->GetComponent<sky::CircleCollider2D>()->enabled());
    EXPECT_FALSE(core->visual->enabled());
    EXPECT_NEAR(core->transform()->localScale().y, 1.0f, 1e-6f);
    EXPECT_NEAR(core->gameObject()->GetComponent<sky::CircleCollider2D>()->radius(), 0.3f, 1e-6f);
    ElementBloomCore::ResetRegistry();
}

TEST_F(ReactionFxTest, WornLookScaleIsKeptAboveOneHundredth) {
    struct ScaleCase {
        float entry, worn;
    };
    for (ScaleCase c : {ScaleCase{2, 2}, ScaleCase{0, 0.01f}, ScaleCase{-3, 0.01f}}) {
        // Each round adds an entry for the same reaction; clearing first leaves one candidate, so
        // the worn scale comes from this round's value.
        library->effects.clear();
        auto& e = Add(ElementReactionFxType::绽放, "");
        e.persistent = Template("CoreLook");
        e.scale = c.entry;
        sky::SceneObject* holder = sky::SceneObject::Create("Holder");
        sky::SceneObject* worn = ElementReactionFx::AttachPersistent("绽放", *holder->transform());
        ASSERT_NE(worn, nullptr);
        // The worn scale is the larger of the entry's scale and 0.01: 2 stays 2, while 0 and -3
        // both become 0.01. That keeps a look from collapsing to nothing or being mirrored.
        EXPECT_NEAR(worn->transform()->localScale().x, c.worn, 1e-6f) << c.entry;
    }
}

}  // namespace

namespace {

// Sits directly on CombatFixture because these tests build the player by hand and need no library.
class FxPlayerTest : public CombatFixture {};

// The time is counted from activation, not from the previous case. A frame of -1 means the part is
// hidden, so its sprite is not compared.
struct FrameCase {
    float at;
    bool shown;
    int frame;
};

// Four frames share 0.5 s, so each lasts 0.125 s, starting after the 0.2 s delay. At 0.4 s the
// part is 0.2 s in, and 0.2 / 0.125 = 1.6 gives frame 1; at 0.65 s, 3.6 gives frame 3. The part
// ends at 0.7 s, so 0.75 s finds it hidden again.
TEST_F(FxPlayerTest, DelayedPartShowsItsFramesOverItsDurationThenHides) {
    std::vector<std::shared_ptr<sky::Sprite>> frames;
    // The four sprites look the same but are separate objects, so comparing pointers tells which
    // frame is shown.
    for (int i = 0; i < 4; ++i)
        frames.push_back(sky::Sprite::CreateNormalized(sky::Texture::White(), {0, 0, 1, 1}, {0.5f, 0.5f}));
    sky::SceneObject* fx = sky::SceneObject::Create("Fx");
    // Kept inactive while it is put together, so the player starts with its part already listed.
    fx->SetActive(false);
    sky::SceneObject* child = sky::SceneObject::Create("Part");
    child->transform()->SetParent(fx->transform(), false);
    auto* player = fx->AddComponent<ElementReactionFxPlayer>();
    ElementReactionFxPlayer::Part part;
    part.sprite = child->AddComponent<sky::SpriteRenderer>();
    part.frames = frames;
    part.delay = 0.2f;
    part.duration = 0.5f;
    player->parts.push_back(part);
    // Far longer than the 0.75 s tested, so the effect is not removed while the part is still
    // being checked.
    player->lifetime = 5;
    fx->SetActive(true);
    const FrameCase cases[] = {{0.1f, false, -1}, {0.3f, true, 0}, {0.4f, true, 1},
                               {0.5f, true, 2},   {0.65f, true, 3}, {0.75f, false, -1}};
    float now = 0;
    for (const auto& k : cases) {
        // Tick takes a step, so the absolute times of the table are turned into differences.
        engine.Tick(k.at - now);
        now = k.at;
        auto* r = child->GetComponent<sky::SpriteRenderer>();
        EXPECT_EQ(r->enabled(), k.shown) << k.at;
        if (k.frame >= 0) {
            EXPECT_EQ(r->sprite(), frames[k.frame]) << k.at;
        }
    }
}

TEST_F(FxPlayerTest, ElementTintBlendsFromWhiteByItsStrength) {
    sky::SceneObject* fx = sky::SceneObject::Create("Fx");
    auto* player = fx->AddComponent<ElementReactionFxPlayer>();
    player->elementTintStrength = 0.5f;
    player->SetElementTint(sky::Color(0, 1, 0.5f));
    EXPECT_FLOAT_EQ(player->tint.r, 0.5f);
    EXPECT_FLOAT_EQ(player->tint.g, 1.0f);
    EXPECT_FLOAT_EQ(player->tint.b, 0.75f);
    player->elementTintStrength = 3;  // clamped to 1
    player->SetElementTint(sky::Color(0, 1, 0.5f));
    EXPECT_FLOAT_EQ(player->tint.r, 0.0f);
}

}  // namespace

namespace {

// Adds a burn entry that holds on and follows, on top of the test-owned library. Release and
// removal are separate moments in these tests: a released effect still exists while it fades.
class ParticleFxTest : public ReactionFxTest {
protected:
    void SetUp() override {
        ReactionFxTest::SetUp();
        // This builder must be registered before Add, since Template would otherwise give the name
        // its default collider and sprite.
        if (!sky::Templates::Has("BurnHold"))
            sky::Templates::Register("BurnHold", [](sky::SceneObject& root) {
                auto* fx = root.AddComponent<ElementReactionParticleFx>();
                fx->holdWhileBurning = true;
                fx->followTarget = true;
                fx->followOffset = {0, 1, 0};
            });
        Add(ElementReactionFxType::燃烧, "BurnHold");
    }
};

TEST_F(ParticleFxTest, BurnEffectWithoutCreatureEndsAfterPreviewAndFade) {
    sky::Ref<sky::SceneObject> root = ElementReactionFx::Play("燃烧", {0, 0, 0}, E::火, nullptr);
    ASSERT_TRUE(root);
    // With no creature to watch, the effect holds for a preview of its own: not released at 1.4 s,
    // released by 1.6 s. It is still there at 2.6 s and gone by 2.9 s, which leaves roughly a
    // second of fade.
    engine.StepFrames(14, 0.1f);  // 1.4 s
    EXPECT_FALSE(ElementReactionFx::IsReleased(*root));
    engine.StepFrames(2, 0.1f);
    EXPECT_TRUE(ElementReactionFx::IsReleased(*root));
    engine.StepFrames(10, 0.1f);
    EXPECT_TRUE(root);
    engine.StepFrames(3, 0.1f);
    EXPECT_FALSE(root);
}

TEST_F(ParticleFxTest, BurnEffectFollowsItsCreatureAndLetsGoOnceItNoLongerBurns) {
    sky::SceneObject* a = sky::SceneObject::Create("Actor");
    a->transform()->SetPosition({4, 0, 0});
    auto* actor = a->AddComponent<Mainbehavier>();
    sky::Ref<sky::SceneObject> root = ElementReactionFx::Play("燃烧", {0, 0, 0}, E::火, actor);
    ASSERT_TRUE(root);
    // Checked before any tick: Play itself already moves the effect from the given origin to the
    // creature, with the follow offset adding 1 to y.
    EXPECT_NEAR(root->transform()->position().x, 4, 1e-5f);
    EXPECT_NEAR(root->transform()->position().y, 1, 1e-5f);
    engine.Tick(0.05f);
    EXPECT_TRUE(ElementReactionFx::IsReleased(*root));  // it never burned
    // The creature ends the hold on the first tick, with no preview, and 1.3 s more covers the
    // fade.
    engine.StepFrames(13, 0.1f);
    EXPECT_FALSE(root);
}

}  // namespace

namespace {

// Builds a minimal ice effect with one shell and one fragment, and registers the real hooks
// because the test asks for the visual and the release through ElementHooks.
class FreezeFxTest : public ReactionFxTest {
protected:
    void SetUp() override {
        ReactionFxTest::SetUp();
        RegisterReactionEffectHooks();
        // Ice drawn one unit tall and one wide, its feet at the effect's origin.
        if (!sky::Templates::Has("IceShell"))
            sky::Templates::Register("IceShell", [](sky::SceneObject& root) {
                sky::SceneObject* shell = sky::SceneObject::Create("Shell");
                shell->transform()->SetParent(root.transform(), false);
                // The sprite's pivot is its centre, so lifting it by half a unit makes the ice
                // span 0 to 1 above the origin. Fitting then comes down to scaling the root and
                // placing it at the feet.
                shell->transform()->SetLocalPosition({0, 0.5f, 0});
                auto* r = shell->AddComponent<sky::SpriteRenderer>();
                r->SetSprite(sky::Sprite::CreateNormalized(sky::Texture::White(), {0, 0, 1, 1}, {0.5f, 0.5f}, 1));
                sky::SceneObject* shard = sky::SceneObject::Create("Shard");
                shard->transform()->SetParent(root.transform(), false);
                auto* f = shard->AddComponent<sky::SpriteRenderer>();
                auto* ice = root.AddComponent<ElementFreezeFx>();
                // The two lists tell the effect which renderers are whole ice and which are broken
                // pieces.
                ice->shells.push_back(r);
                ice->fragments.push_back(f);
            });
        Add(ElementReactionFxType::冻结, "IceShell");
    }
};

// Follows a freeze from fit to removal. The creature is 2 units tall and the ice 1, so a scale of
// 2.1 covers it with a little to spare, and the root drops from y 0 to the feet at -1. How long
// the ice stays depends on the creature's freeze flag, not on a set lifetime.
TEST_F(FreezeFxTest, IceFitsATallCreatureStandsOnItsFeetAndBreaksWhenTheFreezeEnds) {
    sky::SceneObject* a = sky::SceneObject::Create("Frozen");
    a->transform()->SetPosition({3, 0, 0});
    auto* actor = a->AddComponent<Mainbehavier>();
    a->AddComponent<sky::BoxCollider2D>()->SetSize({1, 2});  // feet at y = -1
    actor->MaxHealth = actor->health = 100;
    actor->reactionFreezeApplied = true;
    actor->SetEnabled(false);  // the flag alone stands for the freeze here
    sky::Ref<sky::SceneObject> root = ElementReactionFx::Play("冻结", {3, 0, 0}, E::冰, actor);
    ASSERT_TRUE(root);
    sky::Ref<sky::SceneObject> visual = ElementHooks::FindFreezeVisual(*root);
    ASSERT_TRUE(visual);
    EXPECT_NEAR(visual->transform()->localScale().y, 2.1f, 1e-3f);
    EXPECT_NEAR(root->transform()->position().y, -1.0f, 1e-3f);
    EXPECT_NEAR(root->transform()->position().x, 3.0f, 1e-3f);
    // Two seconds with the flag still set must not release the ice.
    engine.StepFrames(20, 0.1f);
    EXPECT_TRUE(root);
    EXPECT_FALSE(ElementHooks::FxReleased(*root));
    actor->reactionFreezeApplied = false;
    // One tick after the flag clears is enough to release the ice and show its fragments.
    engine.Tick(0.1f);
    EXPECT_TRUE(ElementHooks::FxReleased(*root));
    auto* shard = visual->transform()->Find("Shard")->gameObject()->GetComponent<sky::SpriteRenderer>();
    EXPECT_TRUE(shard->enabled());
    // The broken pieces are still there four steps after the release and gone two steps later.
    engine.StepFrames(4, 0.1f);
    EXPECT_TRUE(root);
    engine.StepFrames(2, 0.1f);
    EXPECT_FALSE(root);
}

}  // namespace
