/*
 * Moves a camera past background layers and checks where each layer ends up. The fixture builds a
 * camera, a brain and a live shot; MoveCamera() moves the shot and ticks, the brain writes the
 * camera and raises its update event, and the layer reacts to that. A layer needs one frame to
 * bind and record the camera position before a move can be measured, so the tests run a frame
 * after creating a layer or changing its flags.
 */
#include "game/render/paral_background.h"

#include "engine/cameras/camera_brain.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "presentation_fixture.h"

namespace {

class ParalBackgroundTest : public PresentationFixture {
protected:
    sky::SceneObject* camObject = nullptr;
    sky::CameraBrain* brain = nullptr;
    sky::SceneObject* shot = nullptr;
    ParalBackground* layer = nullptr;

    void SetUp() override {
        PresentationFixture::SetUp();
        camObject = sky::SceneObject::Create("Main Camera");
        camObject->AddComponent<sky::Camera>()->orthographicSize = 5;
        brain = camObject->AddComponent<sky::CameraBrain>();
        shot = sky::SceneObject::Create("Shot");
        shot->AddComponent<sky::VirtualCamera>();  // a brain writes its camera only with a live shot
        layer = sky::SceneObject::Create("Layer")->AddComponent<ParalBackground>();
        layer->parallax = 0.5f;
        layer->parallay = 0.25f;
        Frame();  // binds and takes the camera's position
    }
    // The shot moves; the brain writes the camera and raises its update in the frame.
    void MoveCamera(sky::Vec3 p) {
        shot->transform()->SetPosition(p);
        Frame();
    }
};

TEST_F(ParalBackgroundTest, LayerMovesByItsFractionOfTheCameraMove) {
    Frame();
    MoveCamera({4, 4, -10});
    // The camera moved by 4 on both axes, so the layer moves 4 * 0.5 = 2 in x and 4 * 0.25 = 1 in
    // y.
    EXPECT_FLOAT_EQ(layer->transform()->position().x, 2.0f);
    EXPECT_FLOAT_EQ(layer->transform()->position().y, 1.0f);
}

TEST_F(ParalBackgroundTest, TwoUpdatesInOneFrameMoveTheLayerOnce) {
    Frame();
    MoveCamera({4, 0, -10});
    // The camera is written directly and the event raised by hand, because another tick would
    // start a new frame. If the second update counted, the layer would stand at 8 * 0.5 = 4.
    camObject->transform()->SetPosition({8, 0, -10});
    sky::CameraBrain::CameraUpdated().Raise(*brain);  // a second update in the same frame
    EXPECT_FLOAT_EQ(layer->transform()->position().x, 2.0f);
}

TEST_F(ParalBackgroundTest, DisabledYAxisAndTileFollow) {
    layer->disableYaxis = true;
    Frame();
    MoveCamera({0, 4, -10});
    // Without the flag the layer would have risen by 4 * 0.25 = 1.
    EXPECT_FLOAT_EQ(layer->transform()->position().y, 0.0f);
    layer->isfollowing = true;
    Frame();
    MoveCamera({7, 3, -10});
    // The axes are judged separately: 7 in x is over the limit, so the layer takes the camera's x,
    // while 3 in y is under it.
    EXPECT_FLOAT_EQ(layer->transform()->position().x, 7.0f) << "more than 5 away: jumps";
    EXPECT_FLOAT_EQ(layer->transform()->position().y, 0.0f) << "within 5: stays";
}

TEST_F(ParalBackgroundTest, WrapPlacesTheLayerBesideTheCameraAtTheEdge) {
    sky::SceneObject* o = sky::SceneObject::Create("Wide");
    auto* renderer = o->AddComponent<sky::SpriteRenderer>();
    // The sprite is 4 texels at 1 per unit, so 4 units wide. The half width of 20 checked below
    // therefore comes from FixedSize and not from the sprite.
    renderer->SetSprite(sky::Sprite::CreateNormalized(sky::Texture::Create(4, 4), {0, 0, 4, 4}, {0.5f, 0.5f}, 1));
    auto* wide = o->AddComponent<ParalBackground>();
    wide->isextention = true;
    wide->FixedSize = 20;
    wide->FixedOffenset = 6;
    Frames(2);
    // The flag turns itself off when no sprite is found, and then the wrap could not happen, so it
    // is checked first.
    ASSERT_TRUE(wide->isextention);
    EXPECT_FLOAT_EQ(wide->extensionHalfWidth, 20.0f);
    float halfWidth = 5 * camObject->GetComponent<sky::Camera>()->aspect();
    // The right edge of the view is c + halfWidth = 20.1, which is 0.1 past the layer's edge at
    // 20. Deriving c from the aspect keeps this true for any screen shape.
    float c = 20 - halfWidth + 0.1f;  // the view's right edge passes the layer's
    MoveCamera({c, 0, -10});
    // After the wrap the layer sits at the camera's x plus FixedOffenset.
    EXPECT_FLOAT_EQ(o->transform()->position().x, c + 6);
}

TEST_F(ParalBackgroundTest, ExtensionWithoutSpriteWarnsAndTurnsOff) {
    ParalBackground* bare = sky::SceneObject::Create("Bare")->AddComponent<ParalBackground>();
    bare->isextention = true;
    Frame();
    EXPECT_FALSE(bare->isextention);
    EXPECT_EQ(log.Count(sky::LogLevel::Warning), 1);
}

TEST_F(ParalBackgroundTest, AlignToCameraPlacesTheLayerAsAuthored) {
    // The camera moves before the layer exists, so the offset below can come only from the
    // alignment and not from a move the layer followed.
    MoveCamera({10, 0, -10});
    sky::SceneObject* o = sky::SceneObject::Create("Aligned");
    o->transform()->SetPosition({3, 0, 0});
    auto* aligned = o->AddComponent<ParalBackground>();
    aligned->alignToCamera = true;
    aligned->alignCameraX = 2;
    aligned->parallax = 0.5f;
    Frame();
    // The layer is shifted by the camera's distance from alignCameraX times the parallax: 3 + 8 *
    // 0.5 = 7.
    EXPECT_FLOAT_EQ(o->transform()->position().x, 3 + (10 - 2) * 0.5f);
}

}  // namespace
