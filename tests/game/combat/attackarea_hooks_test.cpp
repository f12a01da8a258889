// The melee hit volume and the hero body that owns it: the outgoing melee
// modifier joins every arming exactly once, each struck foe reaches the body,
// and dendro cores inside the swing react to the strike.
#include <gtest/gtest.h>

#include <vector>

#include "combat_fixture.h"
#include "tests/game/hero_melee_parts.h"
#include "game/combat/element/element_bloom_core.h"
#include "game/team/controlable.h"

namespace {

// A foe that only records what strikes it. The base gethit is not called, so its health plays no
// part. A dodging foe still records the damage but raises isInvincible during the hit, which lets
// a test tell being struck from being hit.
class HookFoe : public Mainbehavier {
    SKY_COMPONENT(HookFoe)
public:
    std::vector<float> damages;
    bool dodges = false;
    void gethit(const Attackdata& a) override {
        damages.push_back(a.selfdamage);
        isInvincible = dodges;
    }
};

class AttackareaHooksTest : public CombatFixture {
protected:
    Controlable* body = nullptr;
    int modifierCalls = 0;
    std::vector<sky::Ref<Mainbehavier>> struck;

    void SetUp() override {
        CombatFixture::SetUp();
        ElementBloomCore::ResetRegistry();
        body = MakeControlableHero();
        sky::SceneObject* o = body->gameObject();
        // The volumes sit 20 units apart, so a foe at 0.5 meets only the first and one at 20.5
        // only the second.
        body->attackarea = {MakeMeleeVolume(o, 0), MakeMeleeVolume(o, 20)};
        // Doubling makes repeats visible: a base of 100 becomes 200 after one pass and would be
        // 400 after two.
        body->OutgoingMeleeDamageModifier = [this](float d) {
            ++modifierCalls;
            return d * 2;
        };
        body->OnHitTarget.Connect([this](const Attackdata&, Mainbehavier* t) { struck.emplace_back(t); });
    }
    void TearDown() override {
        ElementBloomCore::ResetRegistry();
        CombatFixture::TearDown();
    }
    HookFoe* Foe(float x) { return MakeTaggedFoe<HookFoe>(x); }
    // Call this after placing the foes, so that they get these frames before the strike. An ATK of
    // 100 at 100 percent then gives a base damage of 100 to reckon from.
    void Settle() {
        engine.StepFrames(3, 0.02f);
        body->SetATK(100);
        body->ATKpercent = 100;
    }
};

TEST_F(AttackareaHooksTest, ModifierShapesEachVolumesDamageOnceWhenTwoVolumesStrike) {
    HookFoe* near = Foe(0.5f);
    HookFoe* far = Foe(20.5f);
    Settle();
    // Cleared after Settle so that only the armings made by the strike are counted.
    modifierCalls = 0;
    EXPECT_TRUE(body->DoDamage(0, 0));
    EXPECT_EQ(modifierCalls, 2);  // one arming per volume, never twice on one record
    // 100 doubled once is 200. Comparing the whole vector also proves that the foe was struck
    // exactly once.
    EXPECT_EQ(near->damages, std::vector<float>{200});
    EXPECT_EQ(far->damages, std::vector<float>{200});
    for (auto& area : body->attackarea) EXPECT_FLOAT_EQ(area->data.selfdamage, 200);
}

TEST_F(AttackareaHooksTest, ContinuousArmingPassesThroughTheModifierToo) {
    Settle();
    modifierCalls = 0;
    // No foe is placed here: arming alone must run the modifier, once per volume, and leave 200 in
    // both the volume's damage and its attack record.
    body->KeeepAttacking();
    EXPECT_EQ(modifierCalls, 2);
    for (auto& area : body->attackarea) {
        EXPECT_FLOAT_EQ(area->damage, 200);
        EXPECT_FLOAT_EQ(area->data.selfdamage, 200);
    }
}

TEST_F(AttackareaHooksTest, VolumeOfAPlainCombatantKeepsItsDamage) {
    Mainbehavier* brute = Spawn("Brute", 100);
    sky::SceneObject* v = sky::SceneObject::Create("Claw", brute->transform());
    attackarea* claw = v->AddComponent<attackarea>();
    claw->owner = brute->gameObject();
    claw->setDamageData(30, 5, Mainbehavier::Element::无);
    // The second call replaces the 30 with 40. The owner is not the hero body, so 40 must stay as
    // it is and the fixture's counter must stay at zero.
    claw->setdata(40, 5);
    EXPECT_FLOAT_EQ(claw->data.selfdamage, 40);
    EXPECT_EQ(modifierCalls, 0);
}

TEST_F(AttackareaHooksTest, EveryStruckFoeReachesTheBodyExceptOneThatDodged) {
    HookFoe* first = Foe(0.3f);
    HookFoe* second = Foe(-0.3f);
    HookFoe* dodger = Foe(20.5f);
    dodger->dodges = true;
    Settle();
    body->DoDamage(0, 0);
    ASSERT_EQ(struck.size(), 2u);
    // Either order is accepted, as the two foes overlap the same volume and the order in which
    // they are found is not part of the rule.
    for (auto& s : struck) EXPECT_TRUE(s.Get() == first || s.Get() == second);
    EXPECT_EQ(dodger->damages.size(), 1u);  // it was struck, but dodged the hit
}

TEST_F(AttackareaHooksTest, StrikeMakesACoreInsideItsHitCircleReactBeforeHitting) {
    Settle();
    sky::Ref<ElementBloomCore> core = ElementBloomCore::Spawn({0.3f, 0, 0}, body, "enemy", 100);
    core->groundPosition = core->birthPosition;  // no hop away from the swing
    engine.StepFrames(2, 0.02f);
    attackarea* area = body->attackarea[0].Get();
    // The volume is armed by hand with electro, the element this reaction needs, rather than
    // through DoDamage.
    area->setDamageData(50, 1, 1, Mainbehavier::Element::雷, Mainbehavier::hitmode::q轻击,
                        Mainbehavier::AttackType::Normal);
    // No frame is stepped after this call, so the checks below hold only if the core reacts within
    // the strike itself.
    area->attack();
    ASSERT_TRUE(core);
    EXPECT_TRUE(core->triggered);  // electro makes a hyperbloom seeker
    EXPECT_EQ(core->gameObject()->name(), ElementBloomCore::kSeekerName);
}

}  // namespace
