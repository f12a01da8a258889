// The intro pause: overlapping holds over one enemy, a refresh that finds new
// enemies, what is never touched (the caster, colliders), lights, a second
// Dispose, and components that come and go while held.
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/light2d.h"
#include "game/robin/creature_intro_pause.h"
#include "robin_team_fixture.h"

namespace {

// A behaviour the enemy carries: its script.
class PauseProbe : public sky::Behaviour {
    SKY_COMPONENT(PauseProbe)
};

struct HeldEnemy {
    sky::SceneObject* root = nullptr;
    sky::RigidBody2D* body = nullptr;
    sky::BoxCollider2D* box = nullptr;
    sky::Animator* animator = nullptr;
    PauseProbe* script = nullptr;
    PauseProbe* sleeping = nullptr;  // disabled before any hold
    sky::ParticleSystem* running = nullptr;
    sky::ParticleSystem* stopped = nullptr;
    sky::Light2D* light = nullptr;
};

class IntroPauseTest : public RobinTeamFixture {
protected:
    void TearDown() override {
        // The hold counts are shared between pauses, so they are emptied after each test, before
        // the base fixture takes its objects down.
        CreatureIntroPause::ClearTables();
        RobinTeamFixture::TearDown();
    }

    HeldEnemy Enemy(float x) {
        HeldEnemy e;
        e.root = sky::SceneObject::Create("Enemy");
        e.root->SetTag("enemy");
        e.root->transform()->SetPosition({x, 0, 0});
        e.body = e.root->AddComponent<sky::RigidBody2D>();
        e.box = e.root->AddComponent<sky::BoxCollider2D>();
        e.animator = e.root->AddComponent<sky::Animator>();
        // An uneven speed, so that a release which simply set 1 would be caught.
        e.animator->speed = 0.5f;
        e.script = e.root->AddComponent<PauseProbe>();
        sky::SceneObject* child = sky::SceneObject::Create("Parts", e.root->transform());
        e.sleeping = child->AddComponent<PauseProbe>();
        // A component that was off before the hold must still be off after it. A release that
        // enabled everything would wake this one.
        e.sleeping->SetEnabled(false);
        e.running = child->AddComponent<sky::ParticleSystem>();
        e.running->Play(false);
        e.stopped = sky::SceneObject::Create("Smoke", e.root->transform())->AddComponent<sky::ParticleSystem>();
        e.stopped->main.playOnAwake = false;
        // The counterpart of the running system: it must not start playing when the hold ends.
        e.stopped->Stop(false);
        e.light = e.root->AddComponent<sky::Light2D>();
        return e;
    }
    static void ExpectFrozen(const HeldEnemy& e, bool frozen) {
        EXPECT_EQ(e.body->simulated(), !frozen);
        // The animator is frozen through its speed and stays enabled, as the last check here
        // confirms for both states.
        EXPECT_FLOAT_EQ(e.animator->speed, frozen ? 0 : 0.5f);
        EXPECT_EQ(e.script->enabled(), !frozen);
        EXPECT_FALSE(e.sleeping->enabled());
        EXPECT_EQ(e.running->isPlaying(), !frozen);
        EXPECT_FALSE(e.stopped->isPlaying());
        EXPECT_EQ(e.light->enabled(), !frozen);
        EXPECT_TRUE(e.box->enabled());  // colliders are never touched
        EXPECT_TRUE(e.animator->enabled());
    }
};

TEST_F(IntroPauseTest, OverlappingHoldsReleaseOnlyAtTheLastAndGiveBackTheOldValues) {
    const HeldEnemy e = Enemy(5);
    auto first = std::make_unique<CreatureIntroPause>(body, std::vector<sky::SceneObject*>{e.root});
    CreatureIntroPause second(body, {e.root});
    ExpectFrozen(e, true);
    // The count belongs to the component, not to the pause: two pauses over one enemy make 2, and
    // the old values come back when it reaches 0.
    EXPECT_EQ(CreatureIntroPause::HeldCount(e.script), 2);
    first->Dispose();
    ExpectFrozen(e, true);
    // If this call counted down again, the script would drop from 1 to 0 and be released while the
    // second pause still holds it.
    first->Dispose();  // a second call changes nothing
    EXPECT_EQ(CreatureIntroPause::HeldCount(e.script), 1);
    second.Dispose();
    ExpectFrozen(e, false);
    EXPECT_EQ(CreatureIntroPause::HeldCount(e.script), 0);
}

TEST_F(IntroPauseTest, RefreshFreezesNewEnemiesOnceAndSparesTheCaster) {
    const HeldEnemy old = Enemy(5);
    body->gameObject()->SetTag("enemy");  // even tagged so, the caster's hierarchy is left alone
    // Without a list of objects the pause finds the enemies itself, which is why the caster is
    // given the enemy tag just before.
    CreatureIntroPause hold(body);
    ExpectFrozen(old, true);
    EXPECT_TRUE(body->enabled());
    EXPECT_TRUE(body->rb->simulated());
    const HeldEnemy fresh = Enemy(8);
    // An enemy that appears after the pause began keeps running until Refresh is called.
    ExpectFrozen(fresh, false);
    hold.Refresh();
    ExpectFrozen(fresh, true);
    // Had Refresh counted the old enemy again, it would stand at 2, and the single Dispose below
    // would leave it frozen.
    EXPECT_EQ(CreatureIntroPause::HeldCount(old.script), 1);  // not taken twice
    EXPECT_TRUE(hold.IsCaster(body->rb.Get()));
    EXPECT_FALSE(hold.IsCaster(old.script));
    hold.Dispose();
    ExpectFrozen(old, false);
    ExpectFrozen(fresh, false);
    hold.Refresh();  // disposed: nothing more
    ExpectFrozen(fresh, false);
}

TEST_F(IntroPauseTest, ALostHoldLetsGoOnItsOwn) {
    const HeldEnemy e = Enemy(5);
    { CreatureIntroPause lost(body, {e.root}); }
    // The pause went out of scope without a Dispose call, so its destructor has to release what it
    // held.
    ExpectFrozen(e, false);
}

TEST_F(IntroPauseTest, ValuesChangedMeanwhileAreOverwrittenAtTheLastRelease) {
    const HeldEnemy e = Enemy(5);
    CreatureIntroPause hold(body, {e.root});
    // Changed while held: the release writes back the 0.5 recorded when the hold began, so this 3
    // is lost.
    e.animator->speed = 3;
    hold.Dispose();
    EXPECT_FLOAT_EQ(e.animator->speed, 0.5f);
}

TEST_F(IntroPauseTest, AComponentGoneWhileHeldIsDroppedAndANewOneIsNotTakenForIt) {
    const HeldEnemy e = Enemy(5);
    CreatureIntroPause hold(body, {e.root});
    // The raw pointer in e dangles once the script is destroyed. The Ref turns empty instead and
    // can still be asked.
    sky::Ref<PauseProbe> gone = e.script;
    sky::Destroy(e.script);
    Frames(1);
    ASSERT_FALSE(gone);
    auto* later = e.root->AddComponent<PauseProbe>();
    // The destroyed script was enabled when it was taken. If its record were applied to this
    // newcomer, the release would switch it on, so it starts disabled to make that visible.
    later->SetEnabled(false);
    hold.Dispose();
    EXPECT_FALSE(later->enabled());  // not the record of the one destroyed
    EXPECT_EQ(CreatureIntroPause::HeldCount(later), 0);
    // A record whose component has gone must not stop the release of the others on the same enemy.
    EXPECT_FLOAT_EQ(e.animator->speed, 0.5f);
}

}  // namespace
