/*
 * Checks how the camera controller chooses what the virtual camera follows and how large its lens
 * is. The follow target comes from the active hero, the hero's own anchor or a midpoint toward an
 * enemy, and is updated as frames pass. The size goes through SetSize, HoldSize or the easing back
 * to the front of Flist. Pausing, panel locks and a running shake each change part of that, so the
 * tests set one and step frames to see what stands still.
 */
#include "game/render/cameramain.h"

#include "game/combat/mainbehavier.h"
#include "game/render/camera_shake.h"
#include "game/team/player_script.h"
#include "presentation_fixture.h"

namespace {

class CameramainTest : public PresentationFixture {
protected:
    void SetUp() override {
        PresentationFixture::SetUp();
        // The rig gives the fixture its vcam and controller with a lens size of 6, the value that
        // later tests expect to be restored.
        AddCameraRig(6);
    }
};

TEST_F(CameramainTest, CreationPushesTheLensSizeAndNewestControllerDisablesOlder) {
    EXPECT_EQ(controller->Flist, (std::vector<float>{6}));
    EXPECT_FLOAT_EQ(controller->originalcamsize, 6.0f);
    EXPECT_EQ(Cameramain::instance.Get(), controller);
    Cameramain* newer = sky::SceneObject::Create("Camera2")->AddComponent<Cameramain>();
    EXPECT_EQ(Cameramain::instance.Get(), newer);
    EXPECT_FALSE(controller->enabled());
}

TEST_F(CameramainTest, WithoutVirtualCameraEveryOperationDoesNothing) {
    Cameramain* bare = sky::SceneObject::Create("Bare")->AddComponent<Cameramain>();
    // Clears the camera reference explicitly, so the calls below must cope with null and leave no
    // hold or temporary object behind.
    bare->cm = nullptr;
    bare->SetSize(3);
    bare->HoldSize(3, 1, 1);
    bare->Inistialize();
    Frames(3);
    EXPECT_EQ(bare->sizeHoldRemaining, 0);
    EXPECT_FALSE(bare->tempFollow);
}

TEST_F(CameramainTest, FollowsTheActiveHeroAndItsSwitch) {
    controller->Inistialize();
    EXPECT_EQ(controller->Tlist.size(), 1u);
    EXPECT_EQ(vcam->follow.Get(), hero->transform());
    ASSERT_TRUE(controller->tempFollow && controller->tempFollow2);
    EXPECT_EQ(controller->tempFollow->name(), "TempFollow");
    sky::SceneObject* next = sky::SceneObject::Create("Next");
    manager->player = next;
    // Nothing tells the controller about the new hero; it notices the changed player while frames
    // run.
    Frames(2);
    EXPECT_EQ(vcam->follow.Get(), next->transform());
}

TEST_F(CameramainTest, FollowsMidpointTowardTheHerosTarget) {
    sky::SceneObject* foe = sky::SceneObject::Create("Foe");
    foe->transform()->SetPosition({10, 2, 0});
    hero->AddComponent<Mainbehavier>();
    // The hook answers with the foe for whichever body asks, standing in for real target
    // selection.
    TeamCombatContext::CurrentTargetOf = [&](Mainbehavier&) { return foe; };
    controller->Inistialize();
    Frames(2);
    EXPECT_EQ(vcam->follow.Get(), controller->tempFollow2->transform());
    // The hero stands at x = 0 and the foe at x = 10, so the followed helper object sits at 5.
    EXPECT_FLOAT_EQ(controller->tempFollow2->transform()->position().x, 5.0f);
    // This flag wins over an existing target and brings the follow back to the hero itself.
    controller->focusPlayerOnly = true;
    Frames(2);
    EXPECT_EQ(vcam->follow.Get(), hero->transform());
}

// A hero body whose camera anchor is a child object.
class AnchoredHero : public Mainbehavier, public PlayerScript {
    SKY_COMPONENT(AnchoredHero)

public:
    sky::Ref<sky::SceneObject> anchor;
    sky::Ref<sky::SceneObject> CameraPoint() const override { return anchor; }
};

TEST_F(CameramainTest, FollowsTheHerosCameraAnchorWhenItHasOne) {
    sky::SceneObject* cmp = sky::SceneObject::Create("CMP", hero->transform());
    cmp->transform()->SetLocalPosition({0, 1.5f, 0});
    hero->AddComponent<AnchoredHero>()->anchor = cmp;
    // No frame is run: setPosition looks up the anchor and moves the cameras within the call.
    controller->setPosition();
    EXPECT_EQ(vcam->follow.Get(), cmp->transform());
    EXPECT_FLOAT_EQ(controller->mainCamera->transform()->position().y, 1.5f);
}

TEST_F(CameramainTest, SetPositionSnapsBothCamerasToTheAnchor) {
    hero->transform()->SetPosition({4, 3, 0});
    controller->setPosition();
    EXPECT_FLOAT_EQ(vcam->transform()->position().x, 4.0f);
    EXPECT_FLOAT_EQ(controller->mainCamera->transform()->position().y, 3.0f);
}

TEST_F(CameramainTest, HoldEasesHoldsThenRestoresToFrontOfFlist) {
    // The arguments are size, hold time and transition time. At 0.02 s a frame, 5 frames finish
    // the transition and 9 more make 0.18 s of the 0.2 s hold. The hold is counted after the
    // transition, or 0.28 s in total would already have ended it.
    controller->HoldSize(3, 0.2f, 0.1f);
    Frames(5);  // transition 0.1 s done
    EXPECT_FLOAT_EQ(vcam->lens.orthographicSize, 3.0f);
    Frames(9);
    EXPECT_FLOAT_EQ(vcam->lens.orthographicSize, 3.0f) << "still held";
    Frames(60);
    EXPECT_NEAR(vcam->lens.orthographicSize, 6.0f, 0.05f);
}

TEST_F(CameramainTest, HoldClampsTinySizeAndStandsStillWhilePausedOrLocked) {
    // A transition of 0 applies the size without waiting for a frame, and 0.001 is raised to the
    // minimum of 0.01.
    controller->HoldSize(0.001f, 0.1f, 0);
    EXPECT_FLOAT_EQ(vcam->lens.orthographicSize, 0.01f);
    GameplayPanelInputLock::Acquire();
    Frames(20);
    EXPECT_FLOAT_EQ(controller->sizeHoldRemaining, 0.1f);
    // Released before the pause is set, so each of the two reasons is shown to stop the countdown
    // by itself.
    GameplayPanelInputLock::Release();
    manager->gameStatus = true;
    Frames(20);
    EXPECT_FLOAT_EQ(controller->sizeHoldRemaining, 0.1f);
}

TEST_F(CameramainTest, SetSizeCancelsAHold) {
    controller->HoldSize(3, 5, 1);
    // Two frames leave the one-second transition unfinished, so SetSize has to cancel both the
    // transition and the hold.
    Frames(2);
    controller->SetSize(8);
    EXPECT_FLOAT_EQ(vcam->lens.orthographicSize, 8.0f);
    EXPECT_EQ(controller->sizeHoldRemaining, 0);
    EXPECT_EQ(controller->zoomTransitionDuration, 0);
}

TEST_F(CameramainTest, RestoreFollowsAnInsertedFrontSizeAndEasesBehindAPanel) {
    // The front of Flist is the size to return to, so inserting 4 there changes the goal without
    // any call. Unlike a hold, this easing continues behind a panel.
    controller->Flist.insert(controller->Flist.begin(), 4.0f);
    GameplayPanelInputLock::Acquire();
    Frames(80);
    EXPECT_NEAR(vcam->lens.orthographicSize, 4.0f, 0.05f);
}

TEST_F(CameramainTest, PerspectiveLensTakesFiveTimesTheSize) {
    vcam->lens.orthographic = false;
    controller->SetSize(10);
    EXPECT_FLOAT_EQ(vcam->lens.fieldOfView, 50.0f);
    // The size is converted both ways: 10 is written as a field of view of 50 and read back as 10.
    EXPECT_FLOAT_EQ(controller->CurrentSize(), 10.0f);
}

TEST_F(CameramainTest, FocusStackPushAndPop) {
    controller->removeTarget();  // empty: nothing
    sky::SceneObject* boss = sky::SceneObject::Create("Boss");
    controller->setTarget(hero->transform());
    // New targets go to the front, so removing one uncovers the target set before it.
    controller->setTarget(boss->transform());
    EXPECT_EQ(controller->Tlist.front().Get(), boss->transform());
    controller->removeTarget();
    EXPECT_EQ(controller->Tlist.front().Get(), hero->transform());
}

TEST_F(CameramainTest, SceneShakeJittersForTwiceItsDurationThenGivesFollowBack) {
    controller->Inistialize();
    CameraShake* shake = vcam->gameObject()->AddComponent<CameraShake>();
    Frame();
    sky::Vec3 before = vcam->transform()->localPosition();
    // A duration of 0.05 shakes for 0.1 s. After 2 frames, 0.04 s, it is still running; after 6,
    // 0.12 s, it has ended and returned both the follow and the position.
    shake->ShakeCamera(1, 0.05f);
    EXPECT_TRUE(shake->isshake);
    EXPECT_FALSE(vcam->follow);
    Frames(2);
    EXPECT_FALSE(vcam->follow) << "the controller leaves the follow alone while the shake runs";
    Frames(4);
    EXPECT_FALSE(shake->isshake);
    EXPECT_EQ(vcam->follow.Get(), hero->transform());
    EXPECT_FLOAT_EQ(vcam->transform()->localPosition().x, before.x);
}

}  // namespace
