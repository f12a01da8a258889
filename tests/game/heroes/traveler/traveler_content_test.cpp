#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/heroes/traveler_moves.h"
#include "engine/assets/resources.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/projectiles/tornado.h"
#include "game/ui/hero_info.h"
#include "traveler_fixture.h"

namespace {

class TravelerContentTest : public TravelerFixture {
protected:
    const sky::AnimatorController& Controller() const { return *kit->animator->runtimeAnimatorController(); }
};

TEST_F(TravelerContentTest, TheControllerHoldsEveryStateTheKitPlays) {
    const char* states[] = {旅行者::kIdleState,        旅行者::kWalkState,         "攻击1", "攻击2", "攻击3", "攻击4",
                            "攻击5",                   旅行者::kSkillWindUpState,  旅行者::kSkillChargeState,
                            旅行者::kSkillReleaseState, 旅行者::kParryState,        旅行者::kJumpState,
                            旅行者::kFallState,        旅行者::kJumpAttackState,   旅行者::kDashState,
                            旅行者::kUltState};
    for (const char* state : states) EXPECT_TRUE(kit->animator->HasState(0, sky::StringToHash(state))) << state;
}

// Every clip event reaches a component on the hero, and every sound or effect
// index a clip passes lies inside the kit's lists.
TEST_F(TravelerContentTest, EveryClipEventHasAReceiverAndItsIndexInRange) {
    int events = 0;
    for (const sky::AnimationClipPtr& clip : Controller().AnimationClips()) {
        for (const sky::AnimationEvent& e : clip->events()) {
            ++events;
            bool received = false;
            for (sky::Component* c : hero->GetComponents<sky::Component>())
                if (c->Methods() && c->Methods()->Find(e.functionName)) received = true;
            EXPECT_TRUE(received) << clip->name() << " " << e.functionName;
            if (e.functionName == "PlaySelfSound") {
                ASSERT_LT(static_cast<size_t>(e.intParameter), kit->SoundEffects.size()) << clip->name();
                EXPECT_NE(kit->SoundEffects[static_cast<size_t>(e.intParameter)], nullptr) << clip->name();
            }
            if (e.functionName == "PlayFx") {
                ASSERT_LT(static_cast<size_t>(e.intParameter), kit->Effects.size()) << clip->name();
                EXPECT_TRUE(kit->Effects[static_cast<size_t>(e.intParameter)]) << clip->name();
            }
        }
    }
    EXPECT_GT(events, 20);
}

TEST_F(TravelerContentTest, ClipsShowTheirOwnDrawnFrames) {
    auto* sprite = hero->GetComponent<sky::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    Press(Action::Attack);
    Frames(2);
    ASSERT_NE(sprite->sprite(), nullptr);
    EXPECT_EQ(sprite->sprite()->name(), "攻击1_0");
    Seconds(0.2f);
    EXPECT_EQ(sprite->sprite()->name(), "攻击1_1");
}

TEST_F(TravelerContentTest, TheHeroCarriesItsRosterAssetAndTemplates) {
    auto info = sky::Resources::Load<HeroInfo>(content::kTravelerInfoPath);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Id, "旅行者");
    EXPECT_EQ(info->hero, content::kTravelerTemplate);
    EXPECT_NE(info->sprite, nullptr);
    EXPECT_EQ(body->Info, info);
    EXPECT_EQ(body->SelfElement, Mainbehavier::Element::风);
    ASSERT_TRUE(kit->tornado);
    EXPECT_NE(kit->tornado->GetComponent<tornado>(), nullptr);
    EXPECT_EQ(kit->tornado->GetComponent<tornado>()->data.ApplicationTag, 旅行者::kBurstTag);
    ASSERT_TRUE(kit->windsword);
    EXPECT_NE(kit->windsword->GetComponent<sky::SpriteRenderer>(), nullptr);
    EXPECT_FLOAT_EQ(kit->comboResetTime, 3.2f);
}

TEST_F(TravelerContentTest, AWindSwordTakesTheColourOfTheHerosElement) {
    body->currentElement = Mainbehavier::Element::火;
    kit->SpawnWindSword();
    sky::SpriteRenderer* newest = nullptr;
    for (sky::SpriteRenderer* r : sky::FindObjectsOfType<sky::SpriteRenderer>())
        if (r->gameObject()->name() == std::string(content::kTravelerWindSwordTemplate) + "(Clone)") newest = r;
    ASSERT_NE(newest, nullptr);
    const sky::Color fire = Mainbehavier::getcolorcode(Mainbehavier::Element::火);
    EXPECT_FLOAT_EQ(newest->color.r, fire.r);
    EXPECT_FLOAT_EQ(newest->color.g, fire.g);
    Seconds(0.5f);
    EXPECT_EQ(CountNamed<sky::SpriteRenderer>(std::string(content::kTravelerWindSwordTemplate) + "(Clone)"), 0);
}

}  // namespace
