/*
 * Checks the sample hero as its template builds it: the parts it carries, an ultimate paid for by
 * its own hits, and a swing whose clip event strikes through the hit volumes. The tests call
 * OnHitEnemy directly to fill the gauge in exact steps, or let a real swing reach a foe.
 */
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "game/combat/attackdata.h"
#include "game/combat/projectiles/attackarea.h"
#include "kit_base_fixture.h"

namespace {

class KitBaseSampleTest : public KitBaseFixture {};

TEST_F(KitBaseSampleTest, TheTemplateCarriesBodyVolumesAnchorAndAnimator) {
    SampleKit* kit = Spawn(0);
    sky::SceneObject* hero = kit->gameObject();
    EXPECT_EQ(hero->layer(), content::kHeroPlayerLayer);
    EXPECT_TRUE(hero->CompareTag("Player"));
    Controlable* body = Body(kit);
    ASSERT_EQ(body->attackarea.size(), 2u);
    EXPECT_EQ(body->attackarea[0]->owner.Get(), hero);
    EXPECT_EQ(body->attackarea[0]->enemytag, "enemy");
    ASSERT_TRUE(body->CameraPoint());
    EXPECT_EQ(body->CameraPoint()->name(), "CMP");
    ASSERT_TRUE(kit->animator);
    for (const char* state : {SampleKit::kIdle, "Attack1", "Attack3", SampleKit::kUltimate, SampleKit::kDash})
        EXPECT_TRUE(kit->animator->HasState(0, sky::StringToHash(state))) << state;
    EXPECT_TRUE(kit->animator->GetCurrentAnimatorStateInfo(0).IsName(SampleKit::kIdle));
}

TEST_F(KitBaseSampleTest, TheUltimateWaitsForAFullGaugeFilledByOwnHits) {
    SampleKit* kit = Spawn(0);
    Controlable* body = Body(kit);
    Mainbehavier* foe = MakeFoe("Foe", {2, 0, 0});
    // Ultimate is held before attack is pressed, so both are down in one frame; with an empty
    // gauge the ultimate declines and the attack gets the press.
    Key(Action::Ultimate, true);
    Tap(Action::Attack);
    EXPECT_EQ(kit->currentState, State::Attack) << "a short gauge lets the attack answer";
    Key(Action::Ultimate, false);
    Frames(40);

    Attackdata own;
    own.setFrom(body);
    Attackdata other;
    other.setFrom(foe);
    // A copy of the hero's own hit, so only the reaction flag can make the difference.
    Attackdata reaction = own;
    reaction.IsReactionDamage = true;
    // 29 hits at 100 each give 2900. The foe's hit and the reaction hit add nothing, and the next
    // own hit makes 3000.
    for (int i = 0; i < 29; ++i) body->OnHitEnemy(own, foe);
    body->OnHitEnemy(other, foe);
    body->OnHitEnemy(reaction, foe);
    EXPECT_FLOAT_EQ(kit->ult_energy, 2900);
    body->OnHitEnemy(own, foe);
    EXPECT_FLOAT_EQ(kit->ult_energy, 3000);

    Key(Action::Ultimate, true);
    Frames(1);
    Key(Action::Ultimate, false);
    EXPECT_EQ(kit->currentState, State::ULT);
    EXPECT_FLOAT_EQ(kit->ult_energy, 0) << "the ultimate spends the whole gauge";
    EXPECT_TRUE(body->isInvincible);
    // The limit of 100 frames, 2 s, makes an ultimate that never ends fail the test instead of
    // hanging it.
    for (int i = 0; i < 100 && kit->currentState == State::ULT; ++i) Frames(1);
    EXPECT_EQ(kit->currentState, State::Idle);
    EXPECT_FALSE(body->isInvincible);
}

TEST_F(KitBaseSampleTest, TheSwingsClipEventStrikesAFoeInFront) {
    SampleKit* kit = Spawn(0);
    Mainbehavier* foe = MakeFoe("Foe", {1.5f, 0, 0});
    foe->CType = Mainbehavier::CreatureType::NoUI;
    // The layer and the box are what the swing's hit volumes can find.
    foe->gameObject()->SetLayer(content::kHeroEnemyLayer);
    foe->gameObject()->AddComponent<sky::BoxCollider2D>()->SetSize({1, 2});
    Frames(2);
    const float health = foe->health;
    Tap(Action::Attack);
    Frames(15);  // past the strike event of the first swing
    EXPECT_LT(foe->health, health);
    // Each volume counts the foe once; a volume striking twice would push the gauge above this
    // sum.
    EXPECT_FLOAT_EQ(kit->ult_energy, 2 * kit->ultEnergyPerHit) << "both hit volumes reach it";
}

}  // namespace
