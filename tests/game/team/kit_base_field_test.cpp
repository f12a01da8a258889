/*
 * Follows hero kits as they leave and retake the field. Control goes with the manager's player: a
 * test changes it, by TakeField or by hand, and calls reset on the incoming body. A hero that is
 * no longer the player gives up control once idle and is parked above the field hero with its
 * physics off, while an unfinished attack puts this off through CharacterActionExit.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/physics/physics_2d.h"
#include "game/combat/attackdata.h"
#include "game/team/character_action_exit.h"
#include "kit_base_fixture.h"

namespace {

class KitBaseFieldTest : public KitBaseFixture {
protected:
    Mainbehavier* foe = nullptr;

    void SetUp() override {
        KitBaseFixture::SetUp();
        foe = MakeFoe("Foe", {5, 0, 0});
    }
    // Calls gethit directly, with no collision involved, so a parked hero has to refuse the hit
    // itself and cannot rely on its physics being off.
    void HitWithFoe(Controlable* body) {
        Attackdata a;
        a.selfdamage = 10;
        a.selfdirection = 1;
        a.setFrom(foe);
        body->gethit(a);
    }
    static bool AnyColliderAt(sky::Vec3 p, const 角色基础代码* kit) {
        std::array<sky::Collider2D*, 16> found{};
        int n = sky::Physics2D::OverlapCircle({p.x, p.y}, 1.5f, found);
        // Only this kit's own colliders count; the floor or another hero inside the circle does
        // not.
        for (int i = 0; i < n; ++i)
            if (found[i]->gameObject() == kit->gameObject()) return true;
        return false;
    }
};

TEST_F(KitBaseFieldTest, ABenchedHeroWaitsAboveTheFieldHeroOutOfReach) {
    PlainKit* fieldHero = SpawnPlain(0);
    PlainKit* benched = SpawnPlain(10, false);
    Frames(1);
    const sky::Vec3 above = fieldHero->transform()->position() + sky::Vec3{0, 角色基础代码::kParkHeight, 0};
    EXPECT_NEAR(benched->transform()->position().x, above.x, 1e-3f);
    EXPECT_NEAR(benched->transform()->position().y, above.y, 1e-3f);
    EXPECT_TRUE(benched->gameObject()->activeSelf()) << "a benched kit hero stays active";
    EXPECT_FALSE(benched->oncontrol);
    // Switching off simulation takes the body out of physics while the object stays active, so its
    // state goes on updating.
    EXPECT_FALSE(Body(benched)->rb->simulated());
    EXPECT_FALSE(AnyColliderAt(benched->transform()->position(), benched)) << "out of every query";
    Frames(5);
    EXPECT_EQ(benched->currentState, 角色基础代码::State::Idle) << "a parked hero waits in Idle, it never lands";

    Controlable* body = Body(benched);
    const float health = body->health;
    HitWithFoe(body);
    EXPECT_FLOAT_EQ(body->health, health) << "nothing on the field touches a parked hero";
    // A refused hit must not reach the manager's hit count either.
    EXPECT_FLOAT_EQ(manager->gethitcount, 0);

    // Back on the field: simulated, hittable, and the other hero parks instead.
    TakeField(benched);
    Frames(1);
    EXPECT_TRUE(benched->oncontrol);
    EXPECT_TRUE(body->rb->simulated());
    EXPECT_FALSE(body->parkedOffField);
    EXPECT_TRUE(AnyColliderAt(benched->transform()->position(), benched));
    HitWithFoe(body);
    EXPECT_LT(body->health, health);
    EXPECT_FALSE(fieldHero->oncontrol);
    EXPECT_FALSE(Body(fieldHero)->rb->simulated());
}

TEST_F(KitBaseFieldTest, AnAttackSwitchedOutFinishesInTheBackgroundThenParks) {
    SampleKit* attacker = Spawn(0);
    SampleKit* next = Spawn(10, false);
    Tap(Action::Attack);
    ASSERT_EQ(attacker->currentState, State::Attack);
    // The player is set by hand because TakeField calls returntoIdle on the outgoing hero, while
    // this switch has to leave the swing running. TryBegin then hands the swing over to finish off
    // the field.
    manager->player = next->gameObject();
    ASSERT_TRUE(CharacterActionExit::TryBegin(attacker->gameObject()));
    next->transform()->SetPosition(attacker->transform()->position() + sky::Vec3{2, 0, 0});
    Body(next)->reset();
    Frames(5);
    EXPECT_EQ(attacker->currentState, State::Attack) << "the swing goes on off the field";
    EXPECT_TRUE(CharacterActionExit::IsFinishing(attacker->gameObject()));
    EXPECT_TRUE(Body(attacker)->rb->simulated());
    // Together with the five frames above this is 0.7 s, enough for the swing to end and the hero
    // to be parked.
    Frames(30);
    EXPECT_FALSE(attacker->HasUnfinishedSwitchOutAction()) << "the swing ended";
    EXPECT_FALSE(CharacterActionExit::IsFinishing(attacker->gameObject()));
    EXPECT_FALSE(attacker->oncontrol);
    EXPECT_FALSE(Body(attacker)->rb->simulated());
    EXPECT_FALSE(Body(attacker)->isInvincible);
    // The height is taken from the new field hero, not from the place where the swing ended.
    EXPECT_NEAR(attacker->transform()->position().y,
                next->transform()->position().y + 角色基础代码::kParkHeight, 1e-3f);
}

TEST_F(KitBaseFieldTest, ADashThatEndsOnTheBenchKeepsTheBodyOutOfTheField) {
    PlainKit* dasher = SpawnPlain(0);
    PlainKit* next = SpawnPlain(10, false);
    Tap(Action::Dash);
    ASSERT_EQ(dasher->currentState, State::Dash);
    EXPECT_FALSE(dasher->HasUnfinishedSwitchOutAction()) << "a dash is not finished in the background";
    TakeField(next);
    // 0.6 s is twice the length of a dash. Its end has to restore the time scale, but must not
    // switch the benched body's physics back on.
    Frames(30);  // the dash ends off the field
    EXPECT_NE(dasher->currentState, State::Dash);
    EXPECT_FALSE(dasher->oncontrol);
    EXPECT_FALSE(Body(dasher)->rb->simulated());
    EXPECT_FLOAT_EQ(sky::Time::TimeScale(), 1.0f);
}

TEST_F(KitBaseFieldTest, TheKitsWidgetShowsOnlyWhileItsHeroIsOnTheField) {
    PlainKit* first = SpawnPlain(0);
    PlainKit* second = SpawnPlain(10, false);
    sky::SceneObject* widget = sky::SceneObject::Create("Gauge");
    second->Resource = widget;
    // Kit and body each have their own Resource field, so both are pointed at the one widget.
    Body(second)->Resource = widget;
    // Hidden first, so the check below proves that taking the field shows it.
    widget->SetActive(false);
    TakeField(second);
    EXPECT_TRUE(widget->activeSelf());
    TakeField(first);
    // Showing is checked right after the reset, hiding only after a frame in which the benched
    // hero has updated.
    Frames(1);
    EXPECT_FALSE(widget->activeSelf());
}

TEST_F(KitBaseFieldTest, TakingTheFieldPlacesTheHeroAtTheOutgoingHero) {
    PlainKit* first = SpawnPlain(0);
    PlainKit* second = SpawnPlain(40, false);
    Frames(1);
    manager->player = second->gameObject();
    // Copied before another frame runs; once parked, the outgoing hero would give a position high
    // above the floor.
    manager->player->transform()->SetPosition(first->transform()->position());
    Body(first)->returntoIdle();
    Body(second)->reset();
    EXPECT_TRUE(second->oncontrol);
    EXPECT_TRUE(Body(second)->isControlable);
    // The incoming hero has control straight from reset, while the outgoing one loses it in its
    // next update.
    Frames(1);
    EXPECT_FALSE(first->oncontrol) << "idle off the field gives up control";
    EXPECT_FALSE(Body(first)->isControlable);
}

}  // namespace
