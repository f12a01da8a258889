// The Robin skill kit on the field hero's object beside a stand-in of the kit
// 知更鸟原: the aura and concerto buffs and how they end, the concerto's
// snapshot and its music clock, the aura's restart, ally energy, concerto
// doves, the resonance wave and what a kit without 知更鸟原 does.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/combat/creature_buffs.h"
#include "game/robin/robin_origin_kit.h"
#include "game/robin/robin_skill_kit.h"
#include "game/robin/robin_sound_wave.h"
#include "game/team/gameplay_panel_input_lock.h"
#include "robin_team_fixture.h"

namespace {

using Stat = CreatureBuffStat;

// Plays the part of the origin kit: the tests set what the skill kit reads (body, performing,
// airborne, wave) and read back what it asks for. Energy adds up and doves are counted, so a call
// too many shows in the total.
class OriginKitDouble : public sky::Behaviour, public IRobinOriginKit {
    SKY_COMPONENT(OriginKitDouble)
public:
    sky::Ref<Controlable> body;
    bool performing = false, airborne = false;
    sky::Ref<sky::SceneObject> wave;
    float energy = 0;
    int doves = 0;
    Controlable* Body() const override { return body.Get(); }
    bool IsPerforming() const override { return performing; }
    bool AirbornePerformance() const override { return airborne; }
    sky::SceneObject* SoundWaveTemplate() const override { return wave.Get(); }
    void ChangeUltEnergy(float amount) override { energy += amount; }
    void FireConcertoDove(Mainbehavier*, float) override { ++doves; }
};

class SkillKitTest : public RobinTeamFixture {
protected:
    OriginKitDouble* origin = nullptr;
    知更鸟技能机制* kit = nullptr;

    void SetUp() override {
        RobinTeamFixture::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // looked for here before body is used.
        if (HasFatalFailure()) return;
        body->SetATK(400);
        // The double goes on before the kit, which then finds it on the same object and holds it
        // in robin.
        origin = hero->AddComponent<OriginKitDouble>();
        origin->body = body;
        kit = hero->AddComponent<知更鸟技能机制>();
    }
    // Both readers ask for the entry this kit placed under its own buff name, so bonuses from
    // elsewhere do not blur the figures.
    float Damage(Mainbehavier* m) const { return m->Buffs().Value(kit, 知更鸟技能机制::kDamageBuff, Stat::OutgoingDamageBonus, 0); }
    float Attack(Mainbehavier* m) const { return m->Buffs().Value(kit, 知更鸟技能机制::kAttackBuff, Stat::AttackFlat, 0); }
    // An ally needs the Player tag and side, health above zero and a place in the manager's team.
    // Its own ATK is left alone, because the concerto's attack share is taken from the hero's.
    Mainbehavier* Ally() {
        sky::SceneObject* o = sky::SceneObject::Create("Ally");
        o->SetTag("Player");
        auto* m = o->AddComponent<Mainbehavier>();
        m->team = Mainbehavier::Team::Player;
        m->MaxHealth = m->health = 500;
        manager->Team.emplace_back(o);
        return m;
    }
};

TEST_F(SkillKitTest, AuraAndConcertoStackAndEachEndLeavesTheOthersShare) {
    ASSERT_EQ(kit->robin.Get(), origin);
    // The aura gives 0.5 and the concerto 0.6 under one damage entry, which therefore reads 1.1
    // while both run, a multiplier of 1 + 1.1. When one ends, the entry must be worked out again
    // from the other and not simply removed.
    kit->BeginSkillAura(1);
    EXPECT_FLOAT_EQ(Damage(body), 0.5f);
    kit->BeginConcerto(-1);
    EXPECT_FLOAT_EQ(Damage(body), 1.1f);
    EXPECT_FLOAT_EQ(Attack(body), 100);  // 0.25 x 400
    EXPECT_FLOAT_EQ(kit->GetOutgoingMultiplier(body), 2.1f);
    // Less than one 0.02 s step is left, so the next frame ends the aura by its own timer.
    kit->skillAuraRemaining = 0.01f;
    Frames(1);
    EXPECT_FLOAT_EQ(Damage(body), 0.6f);  // the concerto's share alone
    kit->BeginSkillAura(1);
    kit->EndConcerto();
    EXPECT_FLOAT_EQ(Attack(body), 0);
    EXPECT_FLOAT_EQ(Damage(body), 0.5f);  // back to the aura's
    kit->EndSkillAura();
    // With neither effect left the entry itself is gone, which a value of 0 would not show.
    EXPECT_EQ(body->Buffs().Find(kit, 知更鸟技能机制::kDamageBuff, Stat::OutgoingDamageBonus), nullptr);
}

TEST_F(SkillKitTest, ASecondConcertoLeavesTheRunningBonusOutOfItsSnapshot) {
    kit->BeginConcerto(-1);
    EXPECT_FLOAT_EQ(body->ATK(), 500);
    // ATK already reads 500 here. A snapshot of that would give 125 and grow with every recast, so
    // the running 100 is taken off first: 0.25 x (500 - 100) = 100. The time starts again at 8 s.
    kit->BeginConcerto(-1);
    EXPECT_FLOAT_EQ(kit->concertoAttackBonus, 100);
    EXPECT_FLOAT_EQ(kit->concertoRemaining, 8);
}

TEST_F(SkillKitTest, AMusicConcertoCountsRealTimeButStopsInAPauseOrBehindAPanel) {
    // A positive length is taken as the music's and sets the clock to real time; -1 stands for no
    // music and gives the fixed 8 s.
    kit->BeginConcerto(3);
    EXPECT_TRUE(kit->concertoUsesMusicClock);
    sky::Time::SetTimeScale(0.5f);  // slow motion does not stretch it
    // 50 steps of 0.02 s are 1 s of real time, so 3 becomes 2. Scaled time would have left 2.5.
    Frames(50);
    EXPECT_NEAR(kit->concertoRemaining, 2, 1e-3f);
    sky::Time::SetTimeScale(1);
    GameplayPanelInputLock::Acquire();
    Frames(25);
    EXPECT_NEAR(kit->concertoRemaining, 2, 1e-3f);
    GameplayPanelInputLock::Release();
    kit->BeginConcerto(-1);
    EXPECT_FALSE(kit->concertoUsesMusicClock);
}

TEST_F(SkillKitTest, ANewAuraRestartsButNeverShortensALongerOne) {
    kit->BeginSkillAura(1);
    Frames(250);  // 5 s
    EXPECT_NEAR(kit->skillAuraRemaining, 11, 1e-2f);
    kit->BeginSkillAura(1);
    EXPECT_FLOAT_EQ(kit->skillAuraRemaining, 16);
    // A cast sets the time to the larger of what is left and 16 s times the scale, so 20 s
    // survives a full cast.
    kit->skillAuraRemaining = 20;
    kit->BeginSkillAura(1);
    EXPECT_FLOAT_EQ(kit->skillAuraRemaining, 20);
    kit->BeginSkillAura(0);  // a scale below 0.1 counts as 0.1: 1.6 s at least
    EXPECT_FLOAT_EQ(kit->skillAuraRemaining, 20);
}

TEST_F(SkillKitTest, AlliesAbilitiesGiveEnergyOncePerCooldownAndRobinsOwnNone) {
    Mainbehavier* ally = Ally();
    TeamCombatContext::AbilityUsed.Raise(ally, TeamCombatContext::AbilityKind::Skill);
    // Raised in the same frame, this second ability falls into the cooldown the first one started,
    // and 60 is given once.
    TeamCombatContext::AbilityUsed.Raise(ally, TeamCombatContext::AbilityKind::Ultimate);
    EXPECT_FLOAT_EQ(origin->energy, 60);
    // 0.12 s is enough for the cooldown to run out, so the refusal that follows is due to the hero
    // being Robin and not to the cooldown.
    Frames(6);
    kit->OnAllyAbilityUsed(body, TeamCombatContext::AbilityKind::Skill);
    EXPECT_FLOAT_EQ(origin->energy, 60);
    TeamCombatContext::AbilityUsed.Raise(ally, TeamCombatContext::AbilityKind::Skill);
    EXPECT_FLOAT_EQ(origin->energy, 120);
}

TEST_F(SkillKitTest, AlliesHitsCallOneConcertoDovePerIntervalWhileAirborne) {
    Mainbehavier* ally = Ally();
    Mainbehavier* foeA = MakeFoe(HeroX() + 4, 0.4f);
    Mainbehavier* foeB = MakeFoe(HeroX() + 5, 0.4f);
    kit->BeginConcerto(-1);
    TeamCombatContext::AttackLanded.Raise(ally, foeA);
    EXPECT_EQ(origin->doves, 0);  // not performing airborne
    origin->performing = origin->airborne = true;
    // This hit calls a dove at once, which shows that the refused hit before it did not start the
    // interval. The interval is shared between targets: the hit on foeB right after it adds
    // nothing.
    TeamCombatContext::AttackLanded.Raise(ally, foeA);
    TeamCombatContext::AttackLanded.Raise(ally, foeB);
    EXPECT_EQ(origin->doves, 1);
    Frames(31);  // 0.62 s
    TeamCombatContext::AttackLanded.Raise(ally, foeB);
    TeamCombatContext::AttackLanded.Raise(body, foeB);
    EXPECT_EQ(origin->doves, 2);
}

TEST_F(SkillKitTest, ResonanceWaveJoinsReportedWavesOnlyDuringTheAura) {
    sky::SceneObject* wave = sky::SceneObject::Create("ResonanceWave");
    wave->AddComponent<sky::RigidBody2D>();
    wave->AddComponent<sky::BoxCollider2D>()->SetSize({1.6f, 0.9f});
    wave->AddComponent<RobinSoundWave>();
    origin->wave = wave;
    // The template carries a RobinSoundWave too, so waves are told apart by launched and not by
    // their number.
    auto launched = [] {
        int n = 0;
        for (RobinSoundWave* w : sky::FindObjectsOfType<RobinSoundWave>()) n += w->launched ? 1 : 0;
        return n;
    };
    kit->OnSoundWaveFired({0, 0, 0}, 1, "enemy");
    EXPECT_EQ(launched(), 0);
    kit->BeginSkillAura(1);
    kit->OnSoundWaveFired({2, 1, 0}, -1, "enemy");
    ASSERT_EQ(launched(), 1);
    for (RobinSoundWave* w : sky::FindObjectsOfType<RobinSoundWave>())
        if (w->launched) {
            // No concerto is running, so ATK is the plain 400 and the wave deals 160.
            EXPECT_FLOAT_EQ(w->data.selfdamage, 400 * 0.4f);
        }
}

TEST_F(SkillKitTest, WithoutTheOriginKitOnlyTheDamageBonusesWork) {
    // Destruction takes effect with the next frame. The new kit must come after that, or it could
    // still find the old double.
    sky::Destroy(origin);
    sky::Destroy(kit);
    Frames(1);
    kit = hero->AddComponent<知更鸟技能机制>();
    EXPECT_FALSE(kit->robin);
    kit->BeginConcerto(-1);
    EXPECT_FLOAT_EQ(kit->concertoAttackBonus, 0);
    EXPECT_FLOAT_EQ(Damage(body), 0.6f);
    Mainbehavier* ally = Ally();
    TeamCombatContext::AbilityUsed.Raise(ally, TeamCombatContext::AbilityKind::Skill);
    // An ability that gives no energy must not start the cooldown either.
    EXPECT_FLOAT_EQ(kit->energyCooldownRemaining, 0);  // no energy given
}

TEST_F(SkillKitTest, DisablingMidConcertoTakesBothBuffsFromEveryoneTheFallenToo) {
    Mainbehavier* ally = Ally();
    kit->BeginSkillAura(1);
    kit->BeginConcerto(-1);
    ASSERT_FLOAT_EQ(Damage(ally), 1.1f);
    ASSERT_FLOAT_EQ(Attack(ally), 100);
    // The buffs were placed while the ally lived. Clearing them must not pass over members with no
    // health, or a revived ally would keep them.
    ally->health = 0;
    kit->SetEnabled(false);
    for (Mainbehavier* m : {static_cast<Mainbehavier*>(body), ally}) {
        EXPECT_FLOAT_EQ(Damage(m), 0);
        EXPECT_FLOAT_EQ(Attack(m), 0);
    }
    EXPECT_EQ(知更鸟技能机制::activeKit.Get(), nullptr);
    EXPECT_FALSE(kit->StageActive());
}

TEST_F(SkillKitTest, OnlyTheLaterEnabledKitIsActive) {
    // Enabling a kit takes over the static activeKit, although the first one stays enabled.
    auto* other = sky::SceneObject::Create("OtherRobin")->AddComponent<知更鸟技能机制>();
    EXPECT_EQ(知更鸟技能机制::activeKit.Get(), other);
    other->BeginSkillAura(1);
    EXPECT_TRUE(知更鸟技能机制::IsStagePerformanceActive());
    EXPECT_FLOAT_EQ(知更鸟技能机制::QueryOutgoingMultiplier(body), 1);  // the other has no Robin body
    other->SetEnabled(false);
    // The place is left empty and does not go back to the first kit. IsAlly still answers without
    // an active kit.
    EXPECT_EQ(知更鸟技能机制::activeKit.Get(), nullptr);
    EXPECT_TRUE(知更鸟技能机制::IsAlly(body));
}

}  // namespace
