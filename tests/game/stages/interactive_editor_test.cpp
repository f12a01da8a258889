// Interaction points and chests: reach by distance whatever the contacts,
// every method entry run by name, one opening per press; the chest's clip
// sampled as it opens, and nothing of it kept across a reload.
#include "game/stages/interactive_editor.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/animation_clip.h"
#include "engine/core/scene.h"
#include "engine/render/sprite_renderer.h"
#include "game/stages/chest.h"
#include "tests/game/stages/world_test_support.h"

namespace {

using world_test::MakeZone;
using world_test::WorldFixture;

// Counts the calls of its one method by name.
class Gate : public sky::Behaviour {
public:
    // Lets interaction entries reach this component's methods by name. The name is registered by
    // SKY_DEFINE_METHODS below the class.
    SKY_COMPONENT(Gate)
    SKY_METHODS();
    int opened = 0;
    void OpenGate() { ++opened; }
};
// The registered name has to match the "OpenGate" text used in the entries, because the call is
// made by string and the compiler does not check it.
SKY_DEFINE_METHODS(Gate, sky::Behaviour, SKY_METHOD(Gate, OpenGate))

class InteractiveEditorTest : public WorldFixture {
protected:
    // A point at the origin whose trigger reaches far beyond its distance.
    InteractiveEditor* Point(const char* prompt = "拉下拉杆") {
        // A zone 30 wide still holds a hero 4.01 units away, so only the distance rule can put the
        // point out of range there.
        auto* point = MakeZone("Lever", 0, 0, {30, 6})->AddComponent<InteractiveEditor>();
        point->interactionPrompt = prompt;
        return point;
    }
    static sky::AnimationClipPtr LidClip() {
        // The two keys lift the lid from 0 to 1 over the clip's 0.5 s, so its height is twice the
        // time: 0.25 s gives 0.5. The checks on LidY rely on this slope.
        auto clip = std::make_shared<sky::AnimationClip>("ChestOpen", 0.5f);
        sky::ClipCurve rise;
        rise.path = "Lid";
        rise.property = sky::CurveProperty::PositionY;
        rise.keys = {{0, 0}, {0.5f, 1}};
        clip->AddCurve(rise);
        return clip;
    }
    Chest* MakeChest(float x) {
        sky::SceneObject* o = MakeZone("Chest", x, 0, {2, 2});
        // The child's name must equal the curve's path, "Lid". The clip moves this object and LidY
        // looks it up by the same name.
        sky::SceneObject::Create("Lid", o->transform());
        auto* point = o->AddComponent<InteractiveEditor>();
        point->interactionPrompt = "打开宝箱";
        // The entry holds the scene object and not the component, so it can be filled in before
        // the Chest is added.
        point->interactionMethods = {{Chest::kOpenMethod, o}};
        auto* chest = o->AddComponent<Chest>();
        chest->openingAnimation = LidClip();
        return chest;
    }
    // Uses the result of Find directly, so call it only for chests built by MakeChest, which have
    // a lid.
    float LidY(Chest* chest) const { return chest->transform()->Find("Lid")->localPosition().y; }
};

TEST_F(InteractiveEditorTest, ReachIsTheDistanceToTheHeroWhateverTheContactsSay) {
    SetUpWorld(4.0f, 0);
    InteractiveEditor* point = Point();
    Frames(3);
    MoveHero(4.0f, 0);
    // Refreshing by hand measures the moved hero at once, with no frame in between. The limit is
    // inclusive: exactly 4 units is in range.
    point->RefreshRangeFromCurrentPlayer();
    EXPECT_TRUE(point->isInRange) << "4 units";
    EXPECT_TRUE(bubble->Follows(point->gameObject()));
    // The bubble's text is the point's own prompt, a line break and then the key hint.
    EXPECT_EQ(bubble->fullLine, "拉下拉杆\n按 F 交互");
    EXPECT_EQ(bubble->text->fontSize, 15);
    MoveHero(4.01f, 0);
    // No refresh by hand this time: the frames alone must notice that the hero has left and hide
    // the bubble.
    Frames(3);
    EXPECT_FALSE(point->isInRange) << "4.01 units, though the trigger still holds the hero";
    EXPECT_FALSE(bubble->gameObject()->activeSelf());
}

TEST_F(InteractiveEditorTest, OnePressRunsEveryEntryOnceAndATargetWithoutTheMethodIsNoError) {
    SetUpWorld(1, 0);
    InteractiveEditor* point = Point();
    auto* left = sky::SceneObject::Create("LeftGate")->AddComponent<Gate>();
    auto* right = sky::SceneObject::Create("RightGate")->AddComponent<Gate>();
    sky::SceneObject* plain = sky::SceneObject::Create("Plain");
    // Two working targets come first, then three entries that can run nothing: an object without
    // the method, a blank name and a null target. None of them may stop the others or log a
    // warning.
    point->interactionMethods = {{"OpenGate", left->gameObject()},
                                 {"OpenGate", right->gameObject()},
                                 {"OpenGate", plain},
                                 {"  ", left->gameObject()},
                                 {"OpenGate", nullptr}};
    Frames(2);
    Key(Action::Interact, true);
    Frames(1);
    // The flag marks the held press as used. It stays set until the key is released, which is what
    // keeps the extra step below from opening the gates a second time.
    EXPECT_TRUE(point->interactionConsumed);
    point->FrameStep();  // the same press seen again in the frame
    Key(Action::Interact, false);
    Frames(2);
    EXPECT_EQ(left->opened, 1);
    EXPECT_EQ(right->opened, 1);
    // Releasing the key clears the flag, so a later press can interact again.
    EXPECT_FALSE(point->interactionConsumed);
    EXPECT_EQ(log.Count(sky::LogLevel::Warning), 0);
    EXPECT_FALSE(log.Contains("OpenGate")) << "a target without the method is no error";
}

TEST_F(InteractiveEditorTest, APointWithoutEntriesSaysSo) {
    SetUpWorld(1, 0);
    Point();
    Frames(2);
    // Point() leaves interactionMethods empty, so the press has nothing to run and logs a line
    // that starts with the object's name.
    Press(Action::Interact);
    EXPECT_TRUE(log.Contains("[Lever] 没有配置交互方法。"));
}

TEST_F(InteractiveEditorTest, AnOpenedChestPlaysItsClipAndItsPointIsOutOfRange) {
    SetUpWorld(1, 0);
    Chest* chest = MakeChest(0);
    auto* point = chest->gameObject()->GetComponent<InteractiveEditor>();
    Frames(2);
    ASSERT_TRUE(point->isInRange);
    // The press goes through the point's entry to the chest's open method, so this covers the
    // whole path from key to lid.
    Press(Action::Interact);
    EXPECT_TRUE(chest->IsOpened());
    EXPECT_FALSE(point->isInRange);
    EXPECT_FALSE(point->enabled());
    EXPECT_FALSE(bubble->gameObject()->activeSelf()) << "the prompt goes with the point";
    // Frames run during the press may already have advanced the clip, so the next check measures
    // the difference from here: 25 steps of 0.01 s add 0.25 s.
    const float start = chest->openingTime;
    Engine().StepFrames(25, 0.01f);
    EXPECT_FALSE(point->isInRange) << "the hero still touches the chest";
    EXPECT_FALSE(bubble->gameObject()->activeSelf());
    EXPECT_NEAR(chest->openingTime - start, 0.25f, 1e-4f);
    EXPECT_NEAR(LidY(chest), 2 * chest->openingTime, 1e-4f);
    // Another 0.6 s runs past the end of the clip. The time stops at its length, 0.5, and the lid
    // stays at 1.
    Engine().StepFrames(60, 0.01f);
    EXPECT_FLOAT_EQ(chest->openingTime, 0.5f);
    EXPECT_FLOAT_EQ(LidY(chest), 1);
    chest->OpenChest();
    EXPECT_FLOAT_EQ(chest->openingTime, 0.5f) << "an opened chest opens once";
}

TEST_F(InteractiveEditorTest, HalfTheClipAfterAQuarterSecondAndNothingAtAll) {
    // The hero stands 20 units away, so no interaction takes part and the chest is driven by
    // direct calls.
    SetUpWorld(20, 0);
    Chest* chest = MakeChest(0);
    chest->AdvanceOpening(1);
    EXPECT_EQ(chest->openingTime, 0) << "a closed chest does not advance";
    chest->OpenChest();
    // A negative step is ignored, so the time cannot run below 0.
    chest->AdvanceOpening(-1);
    EXPECT_EQ(chest->openingTime, 0);
    chest->AdvanceOpening(0.25f);
    EXPECT_FLOAT_EQ(LidY(chest), 0.5f);
    Chest* bare = sky::SceneObject::Create("Bare")->AddComponent<Chest>();
    bare->OpenChest();
    EXPECT_FALSE(bare->IsOpened()) << "without a clip there is nothing to open";
}

TEST_F(InteractiveEditorTest, AReloadedSceneHasItsChestClosed) {
    // The builder runs at each load and makes a new Chest. An opened state could survive only if
    // it were kept outside the component.
    sky::Scenes::Register("ChestRoom", [](sky::Scene&) {
        sky::SceneObject* o = sky::SceneObject::Create("Chest");
        auto* chest = o->AddComponent<Chest>();
        // The clip has no curves but must exist, since a chest without a clip does not open.
        chest->openingAnimation = std::make_shared<sky::AnimationClip>("Open", 0.5f);
    });
    sky::Scenes::Load("ChestRoom");
    sky::FindObjectOfType<Chest>()->OpenChest();
    sky::Scenes::Load("ChestRoom");
    Frames(1);
    EXPECT_FALSE(sky::FindObjectOfType<Chest>()->IsOpened());
}

}  // namespace
