/*
 * Puts 知更鸟 idle on the ground before a test body runs, and offers helpers to drive her and read
 * her state. SetUp goes through BuildRobinStage, which registers the content once per process but
 * resets the services and rebuilds the scene on every call. The input, camera and feedback objects
 * come first, then the manager with its roster, and last the kit is fetched from the hero who took
 * the field. Derived fixtures choose another frame length through the constructor, or another
 * roster by overriding SetUp.
 */
#pragma once
// 知更鸟 on the field over flat ground, with 旅行者 and a second 旅行者 behind
// her in the roster, the scene's input, a camera controller with a size list
// and its virtual camera, the hit feedback and the Robin links installed after
// the services' reset; stepped at the frame length the test asks for.
#include <string>
#include <vector>

#include "content/heroes/robin_content.h"
#include "content/heroes/traveler_content.h"
#include "content/prefabs/presentation_services.h"
#include "engine/cameras/virtual_camera.h"
#include "game/render/attack_sense.h"
#include "game/render/cameramain.h"
#include "game/robin/robin_kit.h"
#include "game/robin/robin_links.h"
#include "game/robin/robin_summoned_bird.h"
#include "game/team/player_input.h"
#include "game/team/shared_dodge_charges.h"
#include "tests/game/heroes/hero_test_fixture.h"

class RobinKitFixture : public HeroTestFixture {
protected:
    using State = 角色基础代码::State;
    static constexpr float kGroundTop = -1.5f;
    static constexpr float kCameraSize = 8;

    知更鸟* kit = nullptr;
    PlayerInput* input = nullptr;
    Cameramain* camera = nullptr;

    explicit RobinKitFixture(float frameSeconds = 1.0f / 60) : HeroTestFixture(frameSeconds) {}

    // A fatal assertion leaves only the function it stands in, so the wrapper is what carries a
    // failed build up to the caller.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(BuildRobinStage()); }

    void BuildRobinStage(const std::vector<std::string>& roster = {content::kRobinHeroTemplate, "旅行者", "旅行者"}) {
        static bool registered = false;
        if (!registered) {
            content::RegisterPresentationServices();
            content::RegisterTravelerContent();
            content::RegisterRobinHeroContent();
        }
        registered = true;
        ResetServices();
        // Unlike the content, the links are installed on every build, because the reset runs every
        // time.
        InstallRobinLinks();
        MakeGround(kGroundTop, 400);
        input = sky::SceneObject::Create("PlayerInput")->AddComponent<PlayerInput>();
        sky::SceneObject* rig = sky::SceneObject::Create("CameraController");
        camera = rig->AddComponent<Cameramain>();
        // With one size in the list the normal view is known to be 8, so a test can expect the
        // ultimate to hold 4.
        camera->Flist = {kCameraSize};
        camera->cm = rig->AddComponent<sky::VirtualCamera>();
        sky::SceneObject::Create("AttackSense")->AddComponent<AttackSense>();
        MakeManager(roster);
        ASSERT_NO_FATAL_FAILURE(TakeTheField());
        kit = hero->GetComponent<知更鸟>();
        ASSERT_NE(kit, nullptr);
        Seconds(0.5f);  // settles on the ground
        ASSERT_TRUE(body->OnGround);
        ASSERT_EQ(kit->currentState, State::Idle);
    }

    void SetSkillEnergy(float value) { body->energy = value; }
    void Click() {
        sky::Input::InjectKey(PlayerKeyBindings::GetKeyCode(Action::Attack), true);
        Frames(1);
        // No frame runs after the release, so it takes effect on the caller's next step.
        sky::Input::InjectKey(PlayerKeyBindings::GetKeyCode(Action::Attack), false);
    }
    // Counts the frames stepped before the state was seen: 0 if she is already in it, -1 if the
    // limit runs out. The default 600 frames are 10 s at 60 frames a second.
    int FramesUntil(State s, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (kit->currentState == s) return i;
            Frames(1);
        }
        return -1;
    }
    int LiveBirds() const {
        // An entry can outlive its bird, so both an empty reference and a bird at zero health are
        // left out.
        int n = 0;
        for (const auto& b : kit->summonedBirds)
            if (b.Get() && b->health > 0) ++n;
        return n;
    }
    int WarningsContaining(const std::string& text) const {
        int n = 0;
        for (const sky::LogLine& l : log.Lines())
            if (l.text.find(text) != std::string::npos) ++n;
        return n;
    }
    // Slots count from 0 here but from 1 in adjustplayer: Teammate(1) is the hero that
    // adjustplayer(2) brings in.
    sky::SceneObject* Teammate(int slot) const { return manager->Team[static_cast<size_t>(slot)].Get(); }
};
