// The cut-scene trigger stays inert: marked at creation, a hero walking in
// starts nothing; it still knows its director's outputs by stream name (the
// first of equal names) and binds one by name. The dialogue box lets its
// first copy win.
#include "game/stages/dialogue/trigger.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/timeline/playable_director.h"
#include "tests/game/stages/dialogue/dialogue_fixture.h"

namespace {

// Runs the cut-scene trigger and the dialogue box in a live engine and reads back what each one
// did. The first test gives a director a timeline with two tracks of one name, wakes a trigger
// zone that points at it and steps frames with a body inside the zone, then binds an object by
// track name. The second makes two boxes through MakeBox, which keeps the first as the one that
// Speaker, Line and BoxShown read. Both rely on the fixture clearing the static instances before
// and after each test.
class CutSceneTriggerTest : public dialogue_test::DialogueFixture {};

TEST_F(CutSceneTriggerTest, AHeroWalkingInStartsNothingAndTracksBindByTheirFirstName) {
    sky::SceneObject* camera = sky::SceneObject::Create("Brain");
    camera->SetTag("Camera");
    auto* director = sky::SceneObject::Create("Director")->AddComponent<sky::PlayableDirector>();
    auto asset = std::make_shared<sky::TimelineAsset>();
    sky::TrackAsset& first = asset->AddTrack("Actor", sky::TrackKind::Activation);
    sky::TrackAsset& second = asset->AddTrack("Actor", sky::TrackKind::Activation);
    first.AddClip(0, 1);
    second.AddClip(0, 1);
    director->playableAsset = asset;

    sky::SceneObject* zone = sky::SceneObject::Create("Zone");
    auto* box = zone->AddComponent<sky::BoxCollider2D>();
    box->SetSize({3, 3});
    box->SetIsTrigger(true);
    // The zone is off while the trigger is added, so its director is already assigned when
    // activation wakes it.
    zone->SetActive(false);
    auto* trigger = zone->AddComponent<Trigger>();
    trigger->playabledirector = director;
    zone->SetActive(true);
    EXPECT_TRUE(trigger->istriggered) << "marked at creation";
    EXPECT_EQ(trigger->brain.Get(), camera);

    sky::SceneObject* hero = sky::SceneObject::Create("Hero");
    hero->AddComponent<sky::RigidBody2D>()->SetBodyType(sky::BodyType::Kinematic);
    hero->AddComponent<sky::BoxCollider2D>()->SetSize({1, 2});
    Frames(5);
    EXPECT_FALSE(director->HasGraph()) << "the trigger never plays its cut scene";
    // Two tracks share one name, so the map has one entry, and the later track must not overwrite
    // the earlier one.
    ASSERT_EQ(trigger->bindingDict.size(), 1u);
    EXPECT_EQ(trigger->bindingDict.at("Actor"), &first);

    sky::SceneObject* actor = sky::SceneObject::Create("Actor");
    trigger->SetTrackDynamic("Actor", actor);
    trigger->SetTrackDynamic("Nobody", actor);  // an unknown name binds nothing
    EXPECT_EQ(director->GetGenericBinding(&first), actor);
    EXPECT_EQ(director->GetGenericBinding(&second), nullptr);
}

TEST_F(CutSceneTriggerTest, TheFirstDialogueBoxWinsAndADestroyedOneCountsAsNone) {
    UImanage* first = MakeBox("First");
    // Held as a handle because the object is due to be destroyed; a raw pointer could not be
    // tested after that.
    sky::Ref<sky::SceneObject> later = MakeBox("Later")->gameObject();
    Frames(1);
    EXPECT_EQ(UImanage::Live(), first);
    EXPECT_FALSE(later) << "a later copy removes its object";
    first->SetupDialogue("守卫", "站住。", 20);
    EXPECT_TRUE(BoxShown());
    EXPECT_FALSE(first->isempty);
    EXPECT_EQ(Speaker(), "守卫");
    EXPECT_EQ(Line(), "站住。");
    EXPECT_EQ(first->DialogueLineText->fontSize, 20);
    first->ToggleDialogueBox(false);
    EXPECT_TRUE(first->isempty);
    sky::Destroy(first->gameObject());
    // No frame is stepped in between, so the answer must turn null as soon as the object is
    // destroyed.
    EXPECT_EQ(UImanage::Live(), nullptr);
}

}  // namespace
