// The content's reaction effect library: an entry for every reaction, the
// named looks where the game relies on them, and each played copy harmless.
#include <gtest/gtest.h>

#include <string>

#include "combat_fixture.h"
#include "content/effects/reaction_effects.h"
#include "engine/assets/resources.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/element/electro_arc.h"
#include "game/combat/element/element_freeze_fx.h"
#include "game/combat/element/element_hooks.h"
#include "game/combat/element/element_reaction_fx.h"
#include "game/combat/element/element_reaction_fx_library.h"
#include "game/combat/element/element_reaction_fx_player.h"
#include "game/combat/element/element_reaction_particle_fx.h"

namespace {

using E = Mainbehavier::Element;

// Fixture that fills the effect library from the content before a test reads it. Lookups go
// through Effect and return the registered template itself, while the burst test goes through
// ElementReactionFx::Play and gets a copy placed in the scene. The first two tests therefore
// inspect templates, and the third steps the engine to watch a copy live and end.
class ReactionEffectsContentTest : public CombatFixture {
protected:
    // Set in SetUp; the tests that dereference it assert it first.
    ElementReactionFxLibrary* library = nullptr;
    void SetUp() override {
        CombatFixture::SetUp();
        // Registration has to come before the lookup on the next line, which reads what was
        // registered.
        content::RegisterReactionEffects();
        library = ElementReactionFx::Library(nullptr);
    }
    // Null stands for three failures alike: no library, no entry for the reaction, or an entry
    // whose effect is empty.
    sky::SceneObject* Effect(const std::string& reaction) const {
        const ElementReactionFxLibrary::Entry* e = library ? library->Find(reaction) : nullptr;
        return e ? e->effect.Get() : nullptr;
    }
};

TEST_F(ReactionEffectsContentTest, EveryReactionHasADrawnEffect) {
    ASSERT_NE(library, nullptr) << "the library is the resource of its path";
    for (const char* reaction : {"蒸发", "融化", "超载", "超导", "感电", "冻结", "碎冰", "扩散", "结晶", "燃烧", "绽放",
                                 "原激化", "超激化", "蔓激化", "烈绽放", "超绽放"}) {
        sky::SceneObject* effect = Effect(reaction);
        ASSERT_NE(effect, nullptr) << reaction;
        // Passing true also counts renderers on inactive children, so a look that starts switched
        // off still qualifies.
        EXPECT_FALSE(effect->GetComponentsInChildren<sky::Renderer>(true).empty()) << reaction << " draws something";
    }
}

TEST_F(ReactionEffectsContentTest, NamedEntriesCarryTheBehavioursTheGameExpects) {
    ASSERT_NE(library, nullptr);
    ASSERT_NE(Effect("冻结"), nullptr);
    auto* ice = Effect("冻结")->GetComponentInChildren<ElementFreezeFx>(true);
    ASSERT_NE(ice, nullptr);
    EXPECT_FALSE(ice->crystals.empty());
    EXPECT_FALSE(ice->shells.empty());
    EXPECT_FALSE(ice->fragments.empty());
    auto* burn = Effect("燃烧")->GetComponentInChildren<ElementReactionParticleFx>(true);
    ASSERT_NE(burn, nullptr);
    EXPECT_TRUE(burn->holdWhileBurning);
    EXPECT_TRUE(burn->followTarget);
    // The arc's object is inactive in the template, so a search without true would miss it.
    auto* arc = Effect("感电")->GetComponentInChildren<电磁>(true);
    ASSERT_NE(arc, nullptr);
    EXPECT_FALSE(arc->gameObject()->activeSelf()) << "off until a link names its ends";
    for (const char* reaction : {"绽放", "超绽放"}) {
        const ElementReactionFxLibrary::Entry* e = library->Find(reaction);
        ASSERT_NE(e, nullptr);
        EXPECT_TRUE(e->persistent) << reaction << " has a look worn by the core";
    }
    EXPECT_TRUE(library->Find("扩散")->tintWithElement) << "a swirl shows the swirled element";
}

TEST_F(ReactionEffectsContentTest, PlayedBurstAnimatesAndLeavesWithinItsLifetime) {
    sky::Ref<sky::SceneObject> root = ElementReactionFx::Play("超载", {0, 0, 0}, E::火, nullptr);
    ASSERT_TRUE(root);
    auto* player = root->GetComponentInChildren<ElementReactionFxPlayer>(true);
    ASSERT_NE(player, nullptr);
    // The content must supply at least three animated parts, so dropping one from a three-part
    // burst fails here.
    EXPECT_GE(player->parts.size(), 3u);
    for (const auto& part : player->parts) EXPECT_TRUE(part.sprite) << "every part drives its own copy's sprite";
    // Stricter than disarming: this effect may not carry a collider in any state, not even a
    // disabled one.
    EXPECT_EQ(root->GetComponentsInChildren<sky::Collider2D>(true).size(), 0u);
    // Sixty steps make one second, so the burst's lifetime has to end within that; the weak
    // reference then turns false.
    engine.StepFrames(60, 1.0f / 60);
    EXPECT_FALSE(root);
}

}  // namespace
