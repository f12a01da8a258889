/*
 * Puts three heroes on a team with slot 1 on the field, then switches them by direct calls or
 * injected keys and checks who ends up as the manager's player. An accepted adjustplayer call
 * starts a cool-down of 0.5 s, so a test that switches twice has to run it down first or force its
 * way through. Tests built on a table call SetUp again for each row. The later tests step the
 * engine, because the cool-down, the keys and the mouse position are handled in the manager's
 * frame.
 */
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "game/team/gameplay_panel_input_lock.h"
#include "game/team/player_key_bindings.h"
#include "gamemanager_fixture.h"

namespace {

// SetUp fills a, b and c anew each time. The lambdas in the tables capture this and read the
// pointers only when they run, so they reach the heroes of the current row.
class SwitchingTest : public ManagerFixture {
protected:
    RecordingHero* a = nullptr;
    RecordingHero* b = nullptr;
    RecordingHero* c = nullptr;
    void SetUp() override {
        ManagerFixture::SetUp();
        a = Member(1);
        b = Member(2);
        c = Member(3);
        OnField(1);
    }
    // Slots count from 1 and Team from 0, so slot 2 is Team[1].
    sky::SceneObject* SlotObject(int n) { return manager->Team[static_cast<size_t>(n - 1)].Get(); }
};

TEST_F(SwitchingTest, RefusalsAndWrapAround) {
    struct Case {
        std::string name;
        std::function<void()> arrange;
        int index;
        int expectSlot;  // the slot on the field afterwards
    };
    // With three members, index 4 wraps to 1 and index 0 to 3. The wrap to 1 starts with slot 2 on
    // the field, since from slot 1 it would look the same as a refusal.
    const std::vector<Case> cases = {
        {"switch to slot 2", [] {}, 2, 2},
        {"index past the roster wraps to 1", [this] { OnField(2); }, 4, 1},
        {"index below 1 wraps to the last", [] {}, 0, 3},
        {"the current slot", [] {}, 1, 1},
        {"a slot in the dead list", [this] { manager->Deadcharacter = {2}; }, 2, 1},
        {"an empty slot", [this] { manager->Team[1] = nullptr; }, 2, 1},
        {"during the cool-down", [this] { manager->cd = 0.1f; }, 2, 1},
        {"a member finishing in the background",
         [this] { b->gameObject()->AddComponent<BackgroundFlag>()->active = true; }, 2, 1},
        {"a defeated team",
         [this] {
             // Only health marks the team as defeated here; the dead list is left alone.
             a->health = b->health = c->health = 0;
         },
         2, 1},
    };
    for (const Case& k : cases) {
        // Starts over, so a row does not inherit the cool-down, dead list or emptied slot of the
        // one before.
        SetUp();
        k.arrange();
        // Read after arrange, which may itself have changed the slot on the field.
        int before = manager->characterindex;
        manager->adjustplayer(k.index);
        EXPECT_EQ(manager->player.Get(), SlotObject(k.expectSlot)) << k.name;
        bool switched = manager->characterindex != before;
        // An accepted switch sets 0.5, while the cool-down row starts from 0.1. The limit of 0.4
        // therefore tells a new cool-down from one that was already running.
        EXPECT_EQ(manager->cd > 0.4f, switched) << k.name;
    }
}

TEST_F(SwitchingTest, ForcedSwitchEndsTheBackgroundOfTheIncomingMember) {
    auto* flag = b->gameObject()->AddComponent<BackgroundFlag>();
    flag->active = true;
    // The last argument forces the switch. The same background flag makes a plain call refuse in
    // the table above; here the background action is ended once and the hero comes in.
    manager->adjustplayer(2, std::nullopt, true);
    EXPECT_EQ(manager->player.Get(), b->gameObject());
    EXPECT_EQ(flag->exits, 1);
    EXPECT_EQ(a->idles, 1);  // the outgoing hero had no action to finish
}

TEST_F(SwitchingTest, IncomingCooldownsAdvanceByTheTimeOffTheField) {
    engine.StepFrames(10, 0.02f);  // 0.2 s
    float t1 = sky::Time::GameTime();
    manager->adjustplayer(2);
    ASSERT_EQ(b->cdAdjusts.size(), 1u);
    EXPECT_NEAR(b->cdAdjusts[0], t1, 1e-4f);  // never switched out: the whole game time
    // 30 frames of 0.02 s are 0.6 s, longer than the 0.5 s cool-down.
    engine.StepFrames(30, 0.02f);            // the cool-down runs out
    float t2 = sky::Time::GameTime();
    manager->adjustplayer(1);
    ASSERT_EQ(a->cdAdjusts.size(), 1u);
    // This hero left at t1, so only the time since then counts for him, not the whole game time.
    EXPECT_NEAR(a->cdAdjusts[0], t2 - t1, 1e-4f);
}

TEST_F(SwitchingTest, SwitchParryNeedsAGaugeOfTen) {
    // Ten itself is enough and 9.9 is not. Below the limit the switch still happens, but as a
    // plain one: nobody becomes invincible, the incoming hero does not parry and the parry
    // property stays.
    for (float gauge : {10.0f, 9.9f}) {
        SetUp();
        PlayerInput* input = MakeInput();
        input->ParryTime = gauge;
        ParryProperty::CreateParryProperty({5, 0}, {8, 0}, 1, nullptr, 1.0f);
        manager->adjustplayer(2);
        bool parry = gauge >= 10;
        EXPECT_EQ(manager->player.Get(), b->gameObject()) << gauge;
        EXPECT_EQ(a->isInvincible, parry) << gauge;
        EXPECT_EQ(b->parrying, parry) << gauge;
        EXPECT_EQ(ParryProperty::HasParryProperty(), !parry) << gauge;
        if (parry) {
            // The incoming hero is placed at the first point given to the parry property, x = 5,
            // with the attacker at 8.
            EXPECT_NEAR(b->transform()->position().x, 5, 1e-4f);
            EXPECT_FLOAT_EQ(b->direction, 1);  // the attacker stands to the right
        }
        EXPECT_FLOAT_EQ(input->ParryTime, gauge);  // the parry that follows spends it
    }
}

TEST_F(SwitchingTest, SwitchParryTurnsTheIncomingHeroToTheAttackerAtOnce) {
    for (float enemyX : {-8.0f, 8.0f}) {
        SetUp();
        MakeInput()->ParryTime = 20;
        // An attacker at -8 gives direction 1 and one at 8 gives -1, so he has to turn in both
        // rows.
        b->direction = -enemyX / 8;  // it last faced away from the attacker
        b->faceatDirection();
        ParryProperty::CreateParryProperty({5, 0}, {5 + enemyX, 0}, 1, nullptr, 1.0f);
        manager->adjustplayer(2);
        float facing = enemyX > 0 ? 1.0f : -1.0f;
        EXPECT_FLOAT_EQ(b->direction, facing) << enemyX;
        // No frame runs after the switch, so the body's scale must already have followed the
        // direction.
        EXPECT_FLOAT_EQ(b->transform()->localScale().x, facing) << "the body shows the facing " << enemyX;
    }
}

TEST_F(SwitchingTest, NextLivingMemberSkipsDeadEmptyAndBackgroundSlots) {
    struct Case {
        std::string name;
        std::function<void()> arrange;
        int from, direction, expected;
    };
    // From slot 1 the search goes to 2, or to 3 when slot 2 cannot come. If nobody else can, it
    // returns the slot it started from, so a caller has to compare the two to notice that.
    const std::vector<Case> cases = {
        {"forward", [] {}, 1, 1, 2},
        {"backward wraps", [] {}, 1, -1, 3},
        {"direction 0 counts as forward", [] {}, 1, 0, 2},
        {"skips a listed slot", [this] { manager->Deadcharacter = {2}; }, 1, 1, 3},
        {"skips a zero-health member", [this] { b->health = 0; }, 1, 1, 3},
        {"skips an empty slot", [this] { manager->Team[1] = nullptr; }, 1, 1, 3},
        {"skips a background member",
         [this] { b->gameObject()->AddComponent<BackgroundFlag>()->active = true; }, 1, 1, 3},
        {"alone alive: itself", [this] { b->health = c->health = 0; }, 1, 1, 1},
    };
    for (const Case& k : cases) {
        SetUp();
        k.arrange();
        EXPECT_EQ(manager->FindNextAliveCharacterIndex(k.from, k.direction), k.expected) << k.name;
    }
}

TEST_F(SwitchingTest, DeathCallsBackABackgroundMemberWhenNobodyElseCanCome) {
    auto* flag = b->gameObject()->AddComponent<BackgroundFlag>();
    flag->active = true;
    // With c dead and b busy in the background, the ordinary search finds nobody to replace a.
    c->health = 0;
    manager->Deadcharacter = {3};
    a->health = 0;
    manager->changecharacter();
    EXPECT_EQ(manager->player.Get(), b->gameObject());
    EXPECT_EQ(flag->exits, 1);
    // A living member in the background still counts, so the team is not lost and no restart is
    // requested.
    EXPECT_EQ(manager->restartsRequested, 0);
}

TEST_F(SwitchingTest, SelfRequestedSwitchAnswersWhetherThePlayerChanged) {
    sky::Vec3 spot{3, 1, 0};
    EXPECT_TRUE(manager->SwitchToNextLivingCharacter(spot));
    EXPECT_EQ(manager->player.Get(), b->gameObject());
    EXPECT_NEAR(b->transform()->position().x, 3, 1e-4f);
    b->health = 0;
    c->health = 0;
    a->health = 0;
    // Nobody is left alive to take over, so the answer is false.
    EXPECT_FALSE(manager->SwitchToNextLivingCharacter(spot));
}

// Numbers outside the roster are clamped here, not wrapped as in adjustplayer: 0 gives 1 rather
// than 3, and 7 gives 3.
TEST_F(SwitchingTest, SlotIndexIsClampedToTheRoster) {
    for (auto [n, expected] : std::vector<std::pair<int, int>>{{2, 2}, {3, 3}, {7, 3}, {0, 1}, {-4, 1}, {99, 3}}) {
        manager->SetCharacterIndex(n);
        EXPECT_EQ(manager->characterindex, expected) << n;
    }
}

TEST_F(SwitchingTest, NumberKeySwitchesOnlyWhileSwitchingIsAllowed) {
    engine.Tick(0.02f);
    sky::Input::InjectKey(sky::KeyCode::Alpha3, true);
    manager->changecharacterable = false;
    engine.Tick(0.02f);
    sky::Input::InjectKey(sky::KeyCode::Alpha3, false);
    // A frame with the key up lets the second press count as a new one.
    engine.Tick(0.02f);
    EXPECT_EQ(manager->player.Get(), a->gameObject());
    manager->changecharacterable = true;
    sky::Input::InjectKey(sky::KeyCode::Alpha3, true);
    engine.Tick(0.02f);
    sky::Input::InjectKey(sky::KeyCode::Alpha3, false);
    EXPECT_EQ(manager->player.Get(), c->gameObject());
}

}  // namespace

namespace {

TEST_F(SwitchingTest, CooldownCountsScaledTimeOnlyWhilePlayRuns) {
    manager->adjustplayer(2);
    ASSERT_FLOAT_EQ(manager->cd, 0.5f);
    manager->PauseGame();
    engine.StepFrames(5, 0.02f);
    EXPECT_FLOAT_EQ(manager->cd, 0.5f);
    manager->ResumeGame();
    GameplayPanelInputLock::Acquire();
    engine.StepFrames(5, 0.02f);
    EXPECT_FLOAT_EQ(manager->cd, 0.5f);
    GameplayPanelInputLock::Release();
    // The 5 paused and 5 locked frames took nothing off. These 5 take 5 times 0.02 s, from 0.5 to
    // 0.4.
    engine.StepFrames(5, 0.02f);
    EXPECT_NEAR(manager->cd, 0.4f, 1e-4f);
    manager->adjustplayer(3);  // still cooling down
    EXPECT_EQ(manager->player.Get(), b->gameObject());
}

TEST_F(SwitchingTest, SwitchNextActionMovesToTheNextLivingMember) {
    b->health = 0;
    engine.Tick(0.02f);
    // The key is looked up from the default bindings, so the test holds if that default changes.
    sky::Input::InjectKey(PlayerKeyBindings::DefaultKey(PlayerKeyBindings::Action::SwitchNext), true);
    engine.Tick(0.02f);
    sky::Input::InjectKey(PlayerKeyBindings::DefaultKey(PlayerKeyBindings::Action::SwitchNext), false);
    EXPECT_EQ(manager->player.Get(), c->gameObject());
}

TEST_F(SwitchingTest, MouseWorldPositionRefreshesOnlyWhileAttackIsHeld) {
    sky::SceneObject* cam = sky::SceneObject::Create("Camera");
    cam->SetTag("Camera");
    cam->AddComponent<sky::Camera>();
    engine.Tick(0.02f);  // the camera is found on this step, used from the next
    sky::Input::InjectMouseMove({10, 10});
    sky::Input::InjectMouseButton(0, true);
    engine.Tick(0.02f);
    sky::Vec3 held = manager->MousePosition;
    sky::Input::InjectMouseMove({200, 150});
    engine.Tick(0.02f);
    // While the button is held, moving the mouse changes the stored position. After the release
    // below, the value stays where it was although the mouse moves on.
    EXPECT_NE(manager->MousePosition.x, held.x);
    sky::Input::InjectMouseButton(0, false);
    engine.Tick(0.02f);
    sky::Vec3 released = manager->MousePosition;
    sky::Input::InjectMouseMove({20, 20});
    engine.Tick(0.02f);
    EXPECT_FLOAT_EQ(manager->MousePosition.x, released.x);
}

}  // namespace
