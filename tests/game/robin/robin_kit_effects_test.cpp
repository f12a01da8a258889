// 知更鸟's animation check, named effects at the pivot and energy sources.
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "game/team/team_combat_context.h"
#include "tests/game/robin/robin_kit_fixture.h"

namespace {

class RobinLooksTest : public RobinKitFixture {
protected:
    // The template starts inactive with playOnAwake off, so a copy that is active and playing got
    // that way through the spawn and not from the template.
    static sky::SceneObject* MakeBurstTemplate(const char* name) {
        sky::SceneObject* o = sky::SceneObject::Create(name);
        o->AddComponent<sky::ParticleSystem>()->main.playOnAwake = false;
        o->SetActive(false);
        return o;
    }
    static 知更鸟::EffectEntry Entry(const std::string& key, sky::SceneObject* t) {
        知更鸟::EffectEntry e;
        e.key = key;
        e.effectTemplate = t;
        return e;
    }
};

TEST_F(RobinLooksTest, AMissingStateWarnsOnceNotEveryFrame) {
    // She already stands in Idle when the name changes, so the trip through Walk forces a fresh
    // entry into Idle with the missing name. A warning raised per frame would then show up many
    // times over the 30 frames.
    kit->idleAnimation = "没有的状态";
    kit->ChangeState(State::Walk);
    kit->ChangeState(State::Idle);
    Frames(30);
    EXPECT_EQ(WarningsContaining("知更鸟 Animator 中找不到状态：Base Layer.没有的状态"), 1);
}

TEST_F(RobinLooksTest, AirStatesCrossFadeAndTheDashCutsStraightIn) {
    auto* animator = hero->GetComponent<sky::Animator>();
    Press(Action::Jump);
    ASSERT_EQ(kit->currentState, State::Jump);
    EXPECT_TRUE(animator->IsInTransition(0)) << "into the jump over 0.1 s";
    // 0.2 s outlasts the 0.1 s blend, so the animator has fully arrived in the jump state.
    Seconds(0.2f);
    EXPECT_TRUE(InAnimator(知更鸟::kJumpState));
    // FramesUntil gives -1 on a timeout, so any value from 0 up means she has landed. The wait
    // after it lets the landing's own blend run out, which leaves the dash as the one thing that
    // could still cause a transition.
    ASSERT_GE(FramesUntil(State::Idle), 0);
    Seconds(0.2f);
    Key(Action::MoveRight, true);
    Press(Action::Dash);
    Key(Action::MoveRight, false);
    ASSERT_EQ(kit->currentState, State::Dash);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(InAnimator(知更鸟::kAirborneMoveState));
}

TEST_F(RobinLooksTest, TheFirstOfARepeatedKeyWinsWithOneWarningAndTheCopyLivesItsLifetime) {
    sky::SceneObject* first = MakeBurstTemplate("First");
    sky::SceneObject* second = MakeBurstTemplate("Second");
    // The first two keys differ only in their spaces and count as the same key, so the second
    // entry is the repeat. The third has an empty key.
    kit->effectDictionary = {Entry(" 光 ", first), Entry("光", second), Entry("", second)};
    kit->effectDictionary[0].overrideParticleColor = true;
    kit->effectDictionary[0].particleColor = {0, 1, 0, 1};
    kit->effectDictionary[0].followPivot = true;
    // The test writes the dictionary directly, so it marks the lookup built from it as stale;
    // without this a spawn could still use the old entries.
    kit->effectLookupDirty = true;
    sky::SceneObject* a = kit->SpawnEffectAtEpivot("光");
    // The requested key is trimmed too: " 光" finds the same entry. The second spawn also shows
    // that the repeat is not reported again.
    sky::SceneObject* b = kit->SpawnEffectAtEpivot(" 光");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->name(), "First(Clone)");
    EXPECT_EQ(WarningsContaining("知更鸟特效 Key 重复，保留第一项：光"), 1);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(a->transform()->parent(), hero->transform()->FindDeep(知更鸟::kPivotName));
    auto* ps = a->GetComponent<sky::ParticleSystem>();
    EXPECT_TRUE(ps->isPlaying());
    // Green 1 with red 0 is the override colour {0, 1, 0, 1}, read from the copy's own particle
    // system.
    EXPECT_FLOAT_EQ(ps->main.startColor.colorMin.g, 1);
    EXPECT_FLOAT_EQ(ps->main.startColor.colorMin.r, 0);
    // The Ref turns false once the object is destroyed, whereas the raw pointer would dangle. 4.9
    // s is just short of the 5 s lifetime, and 0.2 s more makes 5.1 s.
    const sky::Ref<sky::SceneObject> copy = a;
    Seconds(4.9f);
    EXPECT_TRUE(copy);
    Seconds(0.2f);
    EXPECT_FALSE(copy) << "gone after its lifetime of 5 s";
    EXPECT_EQ(kit->SpawnEffectAtEpivot("暗"), nullptr);
    EXPECT_EQ(WarningsContaining("知更鸟特效未配置预制体：暗"), 1);
}

TEST_F(RobinLooksTest, WithoutAPivotNoEffectAppears) {
    // Destruction is deferred, so a frame passes before the child is really gone. The reference is
    // cleared as well, leaving the kit neither a bound pivot nor a child of that name to find.
    sky::Destroy(hero->transform()->FindDeep(知更鸟::kPivotName)->gameObject());
    Frames(1);
    kit->effectPivot = nullptr;
    kit->effectDictionary = {Entry("光", MakeBurstTemplate("Burst"))};
    kit->effectLookupDirty = true;
    EXPECT_EQ(kit->SpawnEffectAtEpivot("光"), nullptr);
    EXPECT_EQ(WarningsContaining("知更鸟缺少 Epivot，请在 Inspector 绑定 Effect Pivot。"), 1);
}

TEST_F(RobinLooksTest, AlliesAbilitiesAndHerHitsFillTheUltimateUpToAThousand) {
    Controlable* ally = Teammate(1)->GetComponent<Controlable>();
    // As the team context raises them: an ally's skill on the field, and her own.
    TeamCombatContext::AbilityUsed.Raise(ally, TeamCombatContext::AbilityKind::Skill);
    EXPECT_FLOAT_EQ(kit->ult_energy, 60);
    TeamCombatContext::AbilityUsed.Raise(body, TeamCombatContext::AbilityKind::Ultimate);
    EXPECT_FLOAT_EQ(kit->ult_energy, 60) << "none for her own";
    Attackdata hit = HitFrom(nullptr, 200);
    // The energy follows selfdamage: it is the one field changed between the two raises. 200 gives
    // 50, a quarter, so 60 becomes 110.
    hit.selfdamage = 200;
    body->OnHit.Raise(hit);
    EXPECT_FLOAT_EQ(kit->ult_energy, 110) << "a hit of 200 gives 50";
    hit.selfdamage = -50;
    body->OnHit.Raise(hit);
    EXPECT_FLOAT_EQ(kit->ult_energy, 110) << "a negative hit counts as none";
    // 110 + 5000 is cut to the cap of 1000, and the negative grant after it takes nothing away.
    kit->GrantEnergy(5000);
    EXPECT_FLOAT_EQ(kit->ult_energy, 1000);
    kit->GrantEnergy(-10);
    EXPECT_FLOAT_EQ(kit->ult_energy, 1000);
}

// Her own head on the HUD while she is on the field, and not after her:
// a kit that shows no head of its own shows the first.
TEST_F(RobinLooksTest, TheHudShowsHerPortraitOnlyWhileSheIsOnTheField) {
    std::vector<int> shown;
    角色基础代码::SetPortrait = [&shown](int index) { shown.push_back(index); };
    kit->onreset();
    ASSERT_FALSE(shown.empty());
    // The last value counts and not the number of calls, since a reset may set the portrait more
    // than once.
    EXPECT_EQ(shown.back(), 4);
    manager->adjustplayer(2);
    Frames(2);
    EXPECT_EQ(shown.back(), 0) << "旅行者 shows the first head";
    // The callback is static and refers to the local vector; left set, a later test would write
    // through a dead reference.
    角色基础代码::SetPortrait = nullptr;
}

}  // namespace
