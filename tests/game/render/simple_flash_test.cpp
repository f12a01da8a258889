/*
 * Checks a hit flash that puts one shared material and a colour on a body and its parts for a
 * short time, then restores what was there. The fixture builds a body with one arm, both with
 * renderers, and numbers their materials so a restored one can be recognised. SelfStart() caches
 * the originals, Flash() swaps them out, and later frames count the duration down and swap them
 * back. The combatant and the pixel component also hold the material, so they have to point to the
 * restored one afterwards.
 */
#include "game/render/simple_flash.h"
#include "game/render/pixel.h"

#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/mainbehavier.h"
#include "presentation_fixture.h"

namespace {

class SimpleFlashTest : public PresentationFixture {
protected:
    sky::SceneObject* body = nullptr;
    sky::SpriteRenderer* own = nullptr;
    sky::SpriteRenderer* part = nullptr;
    SimpleFlash* flash = nullptr;
    sky::MaterialPtr flashMat;

    void SetUp() override {
        PresentationFixture::SetUp();
        body = sky::SceneObject::Create("Body");
        own = body->AddComponent<sky::SpriteRenderer>();
        sky::SceneObject* arm = sky::SceneObject::Create("Arm", body->transform());
        part = arm->AddComponent<sky::SpriteRenderer>();
        body->AddComponent<Mainbehavier>()->health = 10;
        flash = body->AddComponent<SimpleFlash>();
        flashMat = sky::Material::Create(own->sharedMaterial()->shader(), "flash");
        flash->flashMaterial = flashMat;
        flash->iscomposite = true;
        flash->Componets = {arm};
        Frame();  // the combatant initialises (its own material set-up) first
        // Calling material() gives each renderer its own instance, so the marks 1 and 2 stay apart
        // and the shared flash material gets neither.
        own->material()->SetFloat("_Mark", 1);
        part->material()->SetFloat("_Mark", 2);
    }
    // The renderer's material is a copy of the original (the renderer may make
    // its own instance again after a restore), never the flash material.
    static float Mark(sky::SpriteRenderer* r) {
        // A missing material reads as -1, which matches neither mark.
        return r->sharedMaterial() == nullptr ? -1 : r->sharedMaterial()->GetFloat("_Mark");
    }
};

TEST_F(SimpleFlashTest, FlashSwapsMaterialAndColourThenRestoresTheCache) {
    flash->SelfStart();
    flash->Color = {1, 0, 0, 1};
    flash->Flash();
    EXPECT_TRUE(flash->triggered);
    EXPECT_EQ(own->sharedMaterial(), flashMat);
    EXPECT_EQ(part->sharedMaterial(), flashMat);
    // Green drops to 0 with the red flash colour and is back at 1 after the flash.
    EXPECT_FLOAT_EQ(part->color.g, 0.0f);
    Frames(6);  // 0.12 s
    EXPECT_FALSE(flash->triggered);
    EXPECT_FLOAT_EQ(Mark(own), 1.0f);
    EXPECT_FLOAT_EQ(Mark(part), 2.0f);
    EXPECT_FLOAT_EQ(own->color.g, 1.0f);
    // The combatant keeps its own pointer to the material; if that were not restored, its later
    // writes would go to a material no longer shown.
    EXPECT_EQ(body->GetComponent<Mainbehavier>()->material, flash->originalMaterial[0]);
}

TEST_F(SimpleFlashTest, ANewFlashRestartsTheFullDurationWithTheNewColour) {
    flash->SelfStart();
    flash->Flash();
    Frames(4);
    flash->Color = {0, 0, 1, 1};
    // After four more frames 0.16 s have passed since the first flash but only 0.08 s since this
    // one, so it is still on. Two frames later, at 0.12 s, it ends.
    flash->Flash();
    Frames(4);
    EXPECT_TRUE(flash->triggered);
    EXPECT_FLOAT_EQ(own->color.r, 0.0f);
    Frames(2);
    EXPECT_FALSE(flash->triggered);
}

TEST_F(SimpleFlashTest, FlashStandsStillWhileTheTimeScaleIsZero) {
    flash->SelfStart();
    flash->Flash();
    sky::Time::SetTimeScale(0);
    // 0.4 s of frames is well over the duration, but at scale zero none of it counts.
    Frames(20);
    EXPECT_TRUE(flash->triggered);
}

TEST_F(SimpleFlashTest, ZeroDurationChangesNothing) {
    flash->SelfStart();
    sky::MaterialPtr before = own->sharedMaterial();
    flash->duration = 0;
    flash->Flash();
    EXPECT_FALSE(flash->triggered);
    EXPECT_EQ(own->sharedMaterial(), before);
}

TEST_F(SimpleFlashTest, FlashBeforeSelfStartCachesFirstAndRestoresTheOriginals) {
    // The originals must be cached before the swap; otherwise the flash material itself would be
    // stored and restored, and the mark would be lost.
    flash->Flash();
    EXPECT_EQ(own->sharedMaterial(), flashMat);
    Frames(6);
    EXPECT_FLOAT_EQ(Mark(own), 1.0f);
}

TEST_F(SimpleFlashTest, ReenablingMidFlashRestores) {
    flash->SelfStart();
    flash->Flash();
    body->SetActive(false);
    // No frame runs between the two calls, so the restore comes from the switch itself and not
    // from the timer.
    body->SetActive(true);
    EXPECT_FALSE(flash->triggered);
    EXPECT_FLOAT_EQ(Mark(own), 1.0f);
}

TEST_F(SimpleFlashTest, MissingOwnRendererFlashesOnlyTheParts) {
    sky::Destroy(own);
    // The renderer is gone only after this frame, and SelfStart() has to run later than that to
    // find it missing. The cache then holds one material, the arm's, instead of two.
    Frame();
    flash->SelfStart();
    ASSERT_EQ(flash->originalMaterial.size(), 1u);
    flash->Flash();
    EXPECT_EQ(part->sharedMaterial(), flashMat);
    Frames(6);
    EXPECT_FLOAT_EQ(Mark(part), 2.0f);
}

}  // namespace

namespace {

TEST_F(SimpleFlashTest, AfterAFlashThePartsPixelWritesIntoTheRestoredMaterial) {
    // The component is added before the flash and holds the arm's material, so it has to let go of
    // the flash material once the swap is undone.
    auto* px = part->gameObject()->AddComponent<pixel>();
    part->SetSprite(sky::Sprite::Create(sky::Texture::Create(8, 4), {0, 0, 8, 4}, {4, 0}, 16));
    flash->SelfStart();
    flash->Flash();
    Frames(6);
    ASSERT_FALSE(flash->triggered);
    EXPECT_EQ(px->material, part->sharedMaterial());
    EXPECT_EQ(part->sharedMaterial()->GetVector("_Unit"), sky::Vec4(8, 4, 0, 0));
    // All zero means the sprite's size was not written into the shared flash material, where it
    // would have affected every renderer using it.
    EXPECT_EQ(flashMat->GetVector("_Unit"), sky::Vec4(0, 0, 0, 0));
}

}  // namespace
