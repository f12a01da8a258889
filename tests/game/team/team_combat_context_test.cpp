/*
 * Checks which ability and hit reports reach the listeners, who counts as an enemy, which target
 * is resolved for a hero and where he aims. The manager decides much of this: its player is the
 * hero on the field, and its Team says who is a member. The signals and hooks are static and
 * shared between tests, so the fixture resets the team services around each one. Hooks set inside
 * a test capture its local variables and are cleared before it ends.
 */
#include "game/team/team_combat_context.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/collider_2d.h"
#include "game/combat/attackdata.h"
#include "game/team/gameplay_panel_input_lock.h"
#include "team_fixture.h"

using Kind = TeamCombatContext::AbilityKind;

class TeamContextTest : public TeamFixture {
protected:
    HeroBody* hero = nullptr;
    void SetUp() override {
        TeamFixture::SetUp();
        // The manager has to exist before MakeHero, which puts the hero on the field only if there
        // is one.
        MakeManager();
        hero = MakeHero("Hero");
        manager->Team = {hero->gameObject(), nullptr, nullptr};
    }
    Mainbehavier* FoeWithBody(const std::string& name, sky::Vec3 at) {
        Mainbehavier* m = MakeFoe(name, at);
        m->gameObject()->AddComponent<sky::CircleCollider2D>()->SetRadius(0.5f);
        return m;
    }
    Attackdata From(Mainbehavier* source) {
        Attackdata a;
        a.setFrom(source);
        return a;
    }
};

// The first frame lets one Skill and one Ultimate through: the repeated Skill is dropped, while a
// different kind is not. The benched hero is never heard. After the tick Ultimate counts again,
// and the panel lock silences the last report.
TEST_F(TeamContextTest, AbilityReportsOncePerFrameFromTheHeroOnTheFieldOnly) {
    std::vector<Kind> heard;
    TeamCombatContext::AbilityUsed.Connect([&](Mainbehavier*, Kind k) { heard.push_back(k); });
    HeroBody* benched = MakeHero("Benched", false);
    TeamCombatContext::ReportAbilityUsed(hero, Kind::Skill);
    TeamCombatContext::ReportAbilityUsed(hero, Kind::Skill);
    TeamCombatContext::ReportAbilityUsed(hero, Kind::Ultimate);
    TeamCombatContext::ReportAbilityUsed(benched, Kind::Skill);
    engine.Tick(0.02f);
    TeamCombatContext::ReportAbilityUsed(hero, Kind::Ultimate);
    GameplayPanelInputLock::Acquire();
    TeamCombatContext::ReportAbilityUsed(hero, Kind::Skill);
    EXPECT_EQ(heard, (std::vector<Kind>{Kind::Skill, Kind::Ultimate, Kind::Ultimate}));
}

TEST_F(TeamContextTest, LandedAttacksAreFiltered) {
    Mainbehavier* foe = MakeFoe("Foe");
    HeroBody* member = MakeHero("Member", false);
    // Being listed in Team is enough for a landed hit to count, even off the field. The stranger
    // is not listed, so his hits are ignored.
    manager->Team[1] = member->gameObject();
    HeroBody* stranger = MakeHero("Stranger", false);
    int heard = 0;
    TeamCombatContext::AttackLanded.Connect([&](Mainbehavier*, Mainbehavier*) { ++heard; });
    struct Row {
        Mainbehavier* source;
        Mainbehavier* target;
        float damage;
        bool reaction;
        int expected;
    };
    // Only the first two rows are heard. Each of the others breaks one condition: a source outside
    // the team, no damage, reaction damage, a teammate as target, no source, or no target.
    const Row rows[] = {
        {hero, foe, 10, false, 1},     {member, foe, 10, false, 1}, {stranger, foe, 10, false, 0},
        {hero, foe, 0, false, 0},      {hero, foe, 10, true, 0},    {hero, member, 10, false, 0},
        {nullptr, foe, 10, false, 0},  {hero, nullptr, 10, false, 0},
    };
    for (const Row& r : rows) {
        heard = 0;
        Attackdata a = From(r.source);
        a.IsReactionDamage = r.reaction;
        TeamCombatContext::ReportAttackLanded(&a, r.target, r.damage);
        EXPECT_EQ(heard, r.expected);
    }
    TeamCombatContext::Reset();  // drops the listeners
    Attackdata a = From(hero);
    TeamCombatContext::ReportAttackLanded(&a, foe, 10);
    EXPECT_EQ(heard, 0);
}

TEST_F(TeamContextTest, ValidFoes) {
    Mainbehavier* dead = MakeFoe("Dead");
    dead->health = 0;
    Mainbehavier* guarded = MakeFoe("Guarded");
    guarded->isInvincible = true;
    Mainbehavier* bird = MakeFoe("Bird");
    Mainbehavier* disabled = MakeFoe("Off");
    disabled->SetEnabled(false);
    TeamCombatContext::IsSummonedBird = [&](const Mainbehavier& m) { return &m == bird; };
    EXPECT_TRUE(TeamCombatContext::IsEnemy(hero, MakeFoe("Foe")));
    // Each of these fails for its own reason: no health, invincible, a summoned bird, disabled,
    // the hero himself, and null.
    for (Mainbehavier* m : {dead, guarded, bird, disabled, static_cast<Mainbehavier*>(hero), (Mainbehavier*)nullptr})
        EXPECT_FALSE(TeamCombatContext::IsEnemy(hero, m));
    TeamCombatContext::IsSummonedBird = nullptr;
}

TEST_F(TeamContextTest, ResolvePrefersCurrentTargetThenRecentThenNearest) {
    Mainbehavier* nearFoe = FoeWithBody("Near", {2, 0, 0});
    Mainbehavier* farFoe = FoeWithBody("Far", {6, 0, 0});
    Mainbehavier* marked = FoeWithBody("Marked", {8, 0, 0});
    FoeWithBody("Outside", {30, 0, 0});
    engine.Tick(0.02f);
    // All three foes in range are possible, and the one at distance 2 wins.
    EXPECT_EQ(TeamCombatContext::ResolveTarget(hero, 10), nearFoe);

    TeamCombatContext::ReportAttackTarget(hero, farFoe);
    EXPECT_EQ(TeamCombatContext::ResolveTarget(hero, 10), farFoe);
    // 101 frames of 0.02 s are 2.02 s, just past the time for which a recent target is remembered.
    engine.StepFrames(101, 0.02f);  // more than 2 s since the hit
    EXPECT_EQ(TeamCombatContext::ResolveTarget(hero, 10), nearFoe);

    TeamCombatContext::CurrentTargetOf = [&](Mainbehavier&) { return marked->gameObject(); };
    EXPECT_EQ(TeamCombatContext::ResolveTarget(hero, 10), marked);
    // The mark stands at 8. Out of range it is passed over, and the search falls back to the
    // nearest foe instead of returning nothing.
    EXPECT_EQ(TeamCombatContext::ResolveTarget(hero, 7), nearFoe);  // the mark is out of range
    TeamCombatContext::CurrentTargetOf = nullptr;

    nearFoe->isInvincible = true;
    // The memory of the hit on farFoe has run out, so it is chosen here only as the nearest foe
    // left.
    EXPECT_EQ(TeamCombatContext::ResolveTarget(hero, 10), farFoe);
    EXPECT_EQ(TeamCombatContext::ResolveTarget(nullptr, 10), nullptr);
    EXPECT_EQ(TeamCombatContext::ResolveTarget(hero, 1), nullptr);
}

TEST_F(TeamContextTest, AimPointIsTheColliderCentreWhileEnabled) {
    Mainbehavier* foe = MakeFoe("Foe", {1, 1, 0});
    auto* c = foe->gameObject()->AddComponent<sky::CircleCollider2D>();
    c->SetOffset({0, 2});
    engine.Tick(0.02f);
    // The foe stands at y = 1 and the collider is offset by 2, which gives 3. With the collider
    // disabled the aim falls back to the foe's own position, 1.
    EXPECT_NEAR(TeamCombatContext::AimPosition(foe).y, 3.0f, 1e-4f);
    c->SetEnabled(false);
    EXPECT_NEAR(TeamCombatContext::AimPosition(foe).y, 1.0f, 1e-4f);
}
