/*
 * Checks the full-screen impact flash, from the loading of its frame sprites to its place on the
 * screen. Sprites go into static slots by the number in their names, and Play makes an overlay
 * canvas whose image steps through those slots in real time. The slots outlive a single test, so
 * the fixture calls ResetFrames before and after each one. A test has to put its sprites in the
 * folder before the first load, because a sprite put there later is not seen until the next reset.
 */
#include "game/render/combat_impact_flash.h"

#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/render_module.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace {

sky::SpritePtr FlashTestSprite(sky::Vec2 pivot = {160, 90}) {
    auto texture = sky::Texture::Create(320, 180);
    return sky::Sprite::Create(texture, {0, 0, 320, 180}, pivot);
}

class CombatImpactFlashTest : public ::testing::Test {
protected:
    sky::Engine engine;

    void SetUp() override {
        CombatImpactFlash::ResetFrames();
        // The screen is 1.5 times the 320 x 180 sprite, so a size taken from the sprite by mistake
        // does not pass for the screen's.
        sky::Rendering().SetScreenSize(480, 270);
    }
    void TearDown() override { CombatImpactFlash::ResetFrames(); }

    // A sprite put under the flash's folder at a path of its own, with the given name.
    static sky::SpritePtr PutFrame(const std::string& name) {
        sky::SpritePtr s = FlashTestSprite();
        // The path ends in put_ and the name, while the sprite itself carries the bare name, so
        // the slot has to come from the sprite's name and not from its path.
        sky::Resources::Put<sky::Sprite>(std::string(CombatImpactFlash::kFramesFolder) + "/put_" + name, s, name);
        return s;
    }
    void PutAllFrames() {
        for (int i = 0; i < CombatImpactFlash::FrameCount; ++i) PutFrame("Frame_" + std::to_string(i));
    }
    static sky::SceneObject* FlashObject() { return sky::FindObjectByName("战斗全屏黑白闪"); }
    static const sky::Sprite* Shown(CombatImpactFlash* flash) {
        sky::Image* img = flash->image.Get();
        return img && img->enabled() ? img->sprite.get() : nullptr;
    }
};

TEST(CombatImpactFlashNames, SlotsComeFromTheNumberAfterThePrefix) {
    // The slots run from 0 to 7, so 8 and 10 are refused although they are numbers. All that
    // follows the prefix has to be the number: 3a is refused, not read as 3.
    struct Case {
        const char* name;
        int slot;
    } cases[] = {{"Frame_0", 0}, {"Frame_7", 7}, {"Frame_3", 3}, {"Frame_10", -1}, {"Frame_8", -1},
                 {"Frame_x", -1}, {"Frame_", -1}, {"frame_1", -1}, {"Frame_-1", -1}, {"Frame_3a", -1},
                 {"Other", -1}};
    for (const Case& c : cases) EXPECT_EQ(CombatImpactFlash::SlotOfName(c.name), c.slot) << c.name;
}

TEST_F(CombatImpactFlashTest, FramesLoadBySlotOnceEvenWhenNoneWereFound) {
    EXPECT_EQ(CombatImpactFlash::Play(nullptr, {}), nullptr);  // empty folder
    // The Play above has already marked the folder as read, although it found nothing, so this
    // sprite comes too late for the current run.
    sky::SpritePtr first = PutFrame("Frame_0");
    EXPECT_EQ(CombatImpactFlash::Play(nullptr, {}), nullptr) << "the folder is read once per run";
    EXPECT_EQ(FlashObject(), nullptr);

    CombatImpactFlash::ResetFrames();  // a new run
    sky::SpritePtr third = PutFrame("Frame_3");
    PutFrame("Frame_10");
    PutFrame("Frame_x");
    CombatImpactFlash::EnsureFramesLoaded();
    // Frame_0 was put before the reset and is still found: ResetFrames forgets the slots, not the
    // resources.
    EXPECT_EQ(CombatImpactFlash::frames[0], first);
    EXPECT_EQ(CombatImpactFlash::frames[3], third);
    for (int i : {1, 2, 4, 5, 6, 7}) EXPECT_EQ(CombatImpactFlash::frames[i], nullptr) << i;
}

TEST_F(CombatImpactFlashTest, PlayMakesTheOverlayCanvasWithItsImage) {
    PutAllFrames();
    CombatImpactFlash* flash = CombatImpactFlash::Play(nullptr, {});
    ASSERT_NE(flash, nullptr);
    sky::SceneObject* root = FlashObject();
    ASSERT_EQ(flash->gameObject(), root);
    auto* canvas = root->GetComponent<sky::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->renderMode(), sky::RenderMode::ScreenSpaceOverlay);
    EXPECT_EQ(canvas->sortingOrder, 500);
    sky::Transform* child = root->transform()->Find("冲击帧");
    ASSERT_NE(child, nullptr);
    sky::Image* img = flash->image.Get();
    ASSERT_EQ(img, child->gameObject()->GetComponent<sky::Image>());
    EXPECT_FALSE(img->raycastTarget);
    auto* rect = child->gameObject()->GetComponent<sky::RectTransform>();
    EXPECT_EQ(rect->pivot().x, 0.5f);
    EXPECT_EQ(rect->anchorMin().y, 0.5f);
    EXPECT_EQ(rect->anchorMax().x, 0.5f);
    EXPECT_EQ(Shown(flash), CombatImpactFlash::frames[0].get());
}

// Two frames of 1/60 s per flash frame, whatever the time scale: the flash
// counts real time, and is gone once 8/30 s have passed.
TEST_F(CombatImpactFlashTest, FramesFollowRealTimeAtAnyTimeScale) {
    PutAllFrames();
    for (float scale : {1.0f, 0.2f, 0.0f}) {
        SCOPED_TRACE(scale);
        sky::Time::SetTimeScale(scale);
        engine.Tick(1 / 60.0f);
        CombatImpactFlash* flash = CombatImpactFlash::Play(nullptr, {});
        ASSERT_NE(flash, nullptr);
        sky::Ref<CombatImpactFlash> alive = flash;
        for (int tick = 1; tick < 16; ++tick) {
            engine.Tick(1 / 60.0f);
            ASSERT_TRUE(alive) << tick;
            // Two ticks make 1/30 s, the length of one slot: tick 5 shows slot 5 / 2 = 2 and tick
            // 15 the last one, 7. At scale 0 the scaled time stands still, so a flash that counted
            // it would stay on slot 0 and fail here at tick 2.
            EXPECT_EQ(Shown(flash), CombatImpactFlash::frames[tick / 2].get()) << tick;
        }
        // This sixteenth tick brings the time to 16/60 = 8/30 s. One more follows before the
        // check, which leaves the exact tick of the removal open.
        engine.Tick(1 / 60.0f);
        engine.Tick(1 / 60.0f);
        EXPECT_FALSE(alive);
        EXPECT_EQ(FlashObject(), nullptr);
    }
}

TEST_F(CombatImpactFlashTest, AMissingFrameHidesTheImageForThatFrameOnly) {
    for (int i = 0; i < CombatImpactFlash::FrameCount; ++i)
        if (i != 5) PutFrame("Frame_" + std::to_string(i));
    CombatImpactFlash* flash = CombatImpactFlash::Play(nullptr, {});
    ASSERT_NE(flash, nullptr);
    for (int i = 0; i < 8; ++i) {
        // Called directly, so the clock plays no part. The empty slot 5 switches the image off,
        // and slot 6 has to switch it on again.
        flash->DrawFrame(i);
        EXPECT_EQ(flash->image->enabled(), i != 5) << i;
    }
}

TEST_F(CombatImpactFlashTest, PlacementCoversTheScreenFromTheFocus) {
    sky::SpritePtr centred = FlashTestSprite();
    sky::SpritePtr raised = FlashTestSprite({160, 96});
    struct Case {
        const sky::Sprite* sprite;
        int w, h;
        sky::Vec2 focus, size, at;
    } cases[] = {
        {centred.get(), 320, 180, {160, 90}, {320, 180}, {0, 0}},        // centre: not enlarged
        {centred.get(), 320, 180, {0, 0}, {640, 360}, {-160, -90}},      // a corner
        {centred.get(), 320, 180, {-100, 500}, {640, 360}, {-160, 90}},  // off screen: clamped
        {raised.get(), 320, 180, {160, 90}, {320, 180}, {0, -6}},        // the pivot sits on the focus
        {centred.get(), 480, 270, {240, 135}, {480, 270}, {0, 0}},
        {centred.get(), 480, 270, {480, 270}, {960, 540}, {240, 135}},
        {centred.get(), 480, 270, {600, 135}, {960, 270}, {240, 0}},
    };
    for (const Case& c : cases) {
        // The focus is clamped to the screen, the size is twice the distance to the farther edge
        // on each axis, and the position is the focus measured from the screen's centre. Focus
        // (600, 135) on 480 x 270 becomes (480, 135): width 2 x 480 = 960, height 2 x 135 = 270, x
        // offset 480 - 240 = 240. A pivot 6 pixels above the sprite's centre moves the image down
        // by 6.
        auto p = CombatImpactFlash::Place(*c.sprite, c.focus, c.w, c.h);
        EXPECT_FLOAT_EQ(p.size.x, c.size.x) << c.focus.x << "," << c.focus.y;
        EXPECT_FLOAT_EQ(p.size.y, c.size.y) << c.focus.x << "," << c.focus.y;
        EXPECT_FLOAT_EQ(p.anchoredPosition.x, c.at.x) << c.focus.x << "," << c.focus.y;
        EXPECT_FLOAT_EQ(p.anchoredPosition.y, c.at.y) << c.focus.x << "," << c.focus.y;
    }
}

TEST_F(CombatImpactFlashTest, WithoutAViewTheFlashIsCentredAndWithOneItFollowsTheFocus) {
    PutAllFrames();
    CombatImpactFlash* centred = CombatImpactFlash::Play(nullptr, {100, 100, 0});
    auto* rect = centred->image->gameObject()->GetComponent<sky::RectTransform>();
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, 480);
    EXPECT_FLOAT_EQ(rect->sizeDelta().y, 270);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 0);

    sky::SceneObject* camObj = sky::SceneObject::Create("View");
    auto* cam = camObj->AddComponent<sky::Camera>();
    cam->orthographicSize = 5;
    camObj->transform()->SetPosition({0, 0, -10});
    // The view is 10 units high and 10 x 480 / 270 = 17.8 wide, so its right edge is at x 8.9 and
    // the focus ends at pixel 480. y 0 is the middle of the view, which keeps the height at 270.
    CombatImpactFlash* aimed = CombatImpactFlash::Play(cam, {100, 0, 0});  // far right: clamped to the edge
    rect = aimed->image->gameObject()->GetComponent<sky::RectTransform>();
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, 960);
    EXPECT_FLOAT_EQ(rect->sizeDelta().y, 270);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 240);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 0);
}

}  // namespace
