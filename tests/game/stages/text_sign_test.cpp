// The speech bubble: one per scene, follows its target 4 units up, types a
// line out on scaled time; Interact or Jump shows it whole, but not the press
// that began the line.
#include "game/stages/text_sign.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "tests/game/stages/world_test_support.h"

namespace {

using world_test::WorldFixture;

// WorldFixture leaves bubble null, so SetUp makes one for the tests. Tick takes its own step
// length, unlike Frames with its fixed 1/60 s, which lets a test advance by just over one typing
// interval.
class TextSignTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        bubble = MakeBubble();
    }
    void Tick(float dt, int n = 1) { Engine().StepFrames(n, dt); }
};

// Starts a line in the frame Interact goes down, as a door does.
class LineOnInteract : public sky::Behaviour {
public:
    SKY_COMPONENT(LineOnInteract)
    std::string line;
    void FrameStep() override {
        if (PlayerKeyBindings::GetKeyDown(PlayerKeyBindings::Action::Interact))
            if (TextSign* b = TextSign::Live()) b->SetDialogue(line, 20);
    }
};

TEST_F(TextSignTest, TheFirstCopyWinsAndADestroyedOneCountsAsNone) {
    EXPECT_EQ(TextSign::Live(), bubble);
    EXPECT_FALSE(bubble->Image->activeSelf()) << "the background starts hidden";
    EXPECT_FALSE(bubble->text->gameObject()->activeSelf()) << "the text starts hidden";
    TextSign* second = MakeBubble("Second");
    // The object is gone after the next frame, so it is watched through a Ref, which then tests
    // false; the raw pointer would dangle.
    sky::Ref<sky::SceneObject> secondObject = second->gameObject();
    Frames(1);
    EXPECT_EQ(TextSign::Live(), bubble);
    EXPECT_FALSE(secondObject) << "a later copy removes its object";
    sky::Destroy(bubble->gameObject());
    EXPECT_EQ(TextSign::Live(), nullptr);
}

TEST_F(TextSignTest, ItFollowsItsTargetFourUnitsUpAndStaysWhereItWasWhenTheTargetIsGone) {
    sky::SceneObject* target = sky::SceneObject::Create("Target");
    // The z of 5 shows that only x and y are followed: (3, -1, 5) puts the bubble at (3, -1 + 4,
    // 0).
    target->transform()->SetPosition({3, -1, 5});
    bubble->Follow(target);
    Frames(1);
    EXPECT_EQ(bubble->transform()->position(), sky::Vec3(3, 3, 0));
    EXPECT_TRUE(bubble->Image->activeSelf());
    EXPECT_TRUE(bubble->text->gameObject()->activeSelf());
    target->transform()->SetPosition({6, 0, 0});
    Frames(1);
    EXPECT_EQ(bubble->transform()->position(), sky::Vec3(6, 4, 0));
    sky::Destroy(target);
    Frames(2);
    EXPECT_EQ(bubble->transform()->position(), sky::Vec3(6, 4, 0));
    EXPECT_FALSE(bubble->Target.Get());
    bubble->Hide();
    EXPECT_FALSE(bubble->gameObject()->activeSelf());
}

// The line has six characters. One shows at once, one 0.031 s step adds the second and two more
// steps make four; ten steps at time scale 0 add none.
TEST_F(TextSignTest, ALineTypesOneCharacterPerIntervalOfScaledTimeAndStandsStillAtTimeScaleZero) {
    bubble->Follow(sky::SceneObject::Create("Target"));
    bubble->SetDialogue("欢迎来到村口", 18);
    EXPECT_EQ(bubble->text->fontSize, 18);
    EXPECT_EQ(bubble->text->text, "欢") << "the first character at once";
    Tick(0.031f);
    EXPECT_EQ(bubble->text->text, "欢迎");
    Tick(0.031f, 2);
    EXPECT_EQ(bubble->text->text, "欢迎来到");
    sky::Time::SetTimeScale(0);
    Tick(0.031f, 10);
    EXPECT_EQ(bubble->text->text, "欢迎来到") << "no characters while time stands";
    sky::Time::SetTimeScale(1);
    // Two characters are left, so three steps type them out and also let the routine finish, which
    // Typing() needs to turn false.
    Tick(0.031f, 3);
    EXPECT_EQ(bubble->text->text, "欢迎来到村口");
    EXPECT_FALSE(bubble->Typing());
    bubble->SetDialogue("下一句", 0);
    EXPECT_EQ(bubble->text->fontSize, 18) << "size 0 keeps the font size";
    EXPECT_EQ(bubble->text->text, "下");
}

TEST_F(TextSignTest, JumpShowsTheWholeLineAtOnce) {
    bubble->Follow(sky::SceneObject::Create("Target"));
    bubble->SetDialogue("一句很长的话", 20);
    // Puts the press in a later frame than the one that began the line, since a press in the same
    // frame would not skip it.
    Frames(1);
    Press(Action::Jump);
    EXPECT_EQ(bubble->text->text, "一句很长的话");
    EXPECT_FALSE(bubble->Typing());
}

TEST_F(TextSignTest, TheInteractPressThatBeganALineDoesNotSkipItButTheNextOneDoes) {
    // The opener runs before the bubble in each frame, as a door placed before it would.
    auto* opener = sky::SceneObject::Create("Door")->AddComponent<LineOnInteract>();
    opener->line = "门后是另一片天地";
    // The fixture's bubble was made before the door. Removing it and making another one puts the
    // bubble after the opener; the instance is cleared so that the new copy becomes the live one.
    sky::Destroy(bubble->gameObject());
    Frames(1);
    TextSign::ResetInstance();
    bubble = MakeBubble("Bubble2");
    bubble->Follow(opener->gameObject());
    Press(Action::Interact);
    EXPECT_TRUE(bubble->Typing()) << "the opening press must not skip the line";
    EXPECT_EQ(bubble->text->text, "门");
    // Press releases the key only after its frame, so one more frame passes before the key goes
    // down again.
    Frames(1);
    // A press in a later frame skips, whichever of the two runs first.
    bubble->SetDialogue("第二句也很长", 20);
    Frames(1);
    opener->line.clear();
    // Left enabled, the opener would answer the next press by starting a line of its own, and the
    // skip could not be seen.
    opener->SetEnabled(false);
    Press(Action::Interact);
    EXPECT_EQ(bubble->text->text, "第二句也很长");
}

TEST_F(TextSignTest, AHiddenBubbleKeepsTheWholeLineForWhenItIsShown) {
    bubble->Hide();
    // With the bubble inactive, no typing could go on, so the text is set whole, not from its
    // first character.
    bubble->SetDialogue("此处暂时无法通行", 20);
    EXPECT_EQ(bubble->text->text, "此处暂时无法通行");
    EXPECT_TRUE(log.Lines().empty()) << "no routine is started on the hidden bubble";
}

}  // namespace
