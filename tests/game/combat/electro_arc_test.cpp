// The electro-charged arc: stretched from its owner to its target, played
// through the gauge's link hook, and the game manager's own effect library.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "combat_fixture.h"
#include "engine/assets/resources.h"
#include "engine/core/scene.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/element/electro_arc.h"
#include "game/combat/element/element_hooks.h"
#include "game/combat/element/element_reaction_fx.h"
#include "game/combat/element/reaction_effect_hooks.h"

namespace {

using E = Mainbehavier::Element;

// Builds small scenes in which one creature's arc reaches for another, then checks where the beam
// stands, how far it is stretched and when it moves. ArcTemplate and LibraryWith supply the effect
// that the play functions look up, so a test stores a library in the resources or on the manager
// before it plays anything. Tests that go through ElementHooks have to call
// RegisterReactionEffectHooks first, because SetUp leaves the hooks reset. Templates outlive a
// single test, so a name is registered only if it is not there yet.
class ElectroArcTest : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        ElementHooks::Reset();
    }
    void TearDown() override {
        ElementHooks::Reset();
        CombatFixture::TearDown();
    }
    // The pivot is the height above the creature's position at which an arc takes hold: at y 0
    // with a pivot of 0.5 the beam stands at y 0.5.
    Mainbehavier* At(const std::string& name, sky::Vec3 p, float pivot) {
        Mainbehavier* m = Spawn(name, 1000);
        m->transform()->SetPosition(p);
        m->pivotadjust = pivot;
        return m;
    }
    // "感电" in a library: a spark part and an arc child that starts switched off.
    static sky::Ref<sky::SceneObject> ArcTemplate(const std::string& name) {
        if (!sky::Templates::Has(name))
            sky::Templates::Register(name, [](sky::SceneObject& root) {
                root.AddComponent<sky::SpriteRenderer>();
                sky::SceneObject* beam = sky::SceneObject::Create("Beam", root.transform());
                beam->transform()->SetLocalScale({1, 0.5f, 1});
                beam->AddComponent<电磁>();
                // Starts inactive so that a test can tell whether playing the link switched it on.
                beam->SetActive(false);
            });
        return sky::Templates::Get(name);
    }
    // One entry is enough: a lookup for the given reaction finds this effect or nothing in this
    // library.
    static std::shared_ptr<ElementReactionFxLibrary> LibraryWith(ElementReactionFxType type,
                                                                 sky::Ref<sky::SceneObject> effect) {
        auto library = std::make_shared<ElementReactionFxLibrary>();
        ElementReactionFxLibrary::Entry e;
        e.reaction = type;
        e.effect = effect;
        library->effects.push_back(e);
        return library;
    }
};

TEST_F(ElectroArcTest, ArcStandsOnTheOwnerAndStretchesToTheTarget) {
    Mainbehavier* owner = At("Owner", {1, 0, 0}, 0.5f);
    Mainbehavier* target = At("Target", {4, 4, 0}, 0.5f);
    sky::SceneObject* beam = sky::SceneObject::Create("Beam");
    beam->transform()->SetLocalScale({1, 0.5f, 2});
    auto* arc = beam->AddComponent<电磁>();
    arc->owner = owner->gameObject();
    arc->target = target->gameObject();
    engine.Tick(0.02f);
    sky::Vec3 p = beam->transform()->position();
    EXPECT_NEAR(p.x, 1, 1e-5f);
    EXPECT_NEAR(p.y, 0.5f, 1e-5f);
    sky::Vec3 s = beam->transform()->localScale();
    // Both pivots are 0.5, so the ends are (1, 0.5) and (4, 4.5), which differ by (3, 4). Each
    // unit of length adds 0.25 to the x scale, giving 1.25, while y and z keep the scale they were
    // given. The direction is (3, 4) / 5 = (0.6, 0.8), so the beam's local x axis has to point
    // along it.
    EXPECT_NEAR(s.x, 0.25f * 5, 1e-4f) << "3-4-5: the points lie 5 apart";
    EXPECT_FLOAT_EQ(s.y, 0.5f);
    EXPECT_FLOAT_EQ(s.z, 2);
    sky::Vec3 along = beam->transform()->rotation() * sky::Vec3{1, 0, 0};
    EXPECT_NEAR(along.x, 0.6f, 1e-4f);
    EXPECT_NEAR(along.y, 0.8f, 1e-4f);

    // The owner moves in the same step the target goes, so an arc that still followed its owner
    // would show up at x = -3 instead of 1.
    sky::Destroy(target->gameObject());
    owner->transform()->SetPosition({-3, 0, 0});
    engine.Tick(0.02f);
    EXPECT_NEAR(beam->transform()->position().x, 1, 1e-5f) << "with its target gone it stays put";

    // Its clip's last event removes it, as a clip event calls by name.
    sky::Ref<sky::SceneObject> alive = beam;
    // The 1 is the number of receivers that took the message. The reference turns false once the
    // tick has carried out the removal.
    EXPECT_EQ(beam->SendMessage("destroy"), 1);
    engine.Tick(0.02f);
    EXPECT_FALSE(alive);
}

TEST_F(ElectroArcTest, LinkPlaysElectroChargedAtTheOwnerAndSwitchesItsArcOn) {
    sky::Resources::Put<ElementReactionFxLibrary>(ElementReactionFxLibrary::kResourcePath,
                                                  LibraryWith(ElementReactionFxType::感电, ArcTemplate("ArcFx")));
    RegisterReactionEffectHooks();
    Mainbehavier* owner = At("Owner", {0, 0, 0}, 0);
    Mainbehavier* target = At("Target", {2, 0, 0}, 0);
    ElementHooks::PlayElectroLink(*owner, *target);
    sky::SceneObject* root = sky::FindObjectByName("元素反应：感电");
    ASSERT_NE(root, nullptr);
    // The argument true includes inactive children, so a beam that was left switched off is still
    // found and fails on the active check below rather than on the null check.
    auto* arc = root->GetComponentInChildren<电磁>(true);
    ASSERT_NE(arc, nullptr);
    EXPECT_TRUE(arc->gameObject()->activeInHierarchy());
    EXPECT_EQ(arc->owner.Get(), owner->gameObject());
    EXPECT_EQ(arc->target.Get(), target->gameObject());
    // No tick has run since the link was played. The ends lie 2 apart, so x is 2 * 0.25 = 0.5;
    // moving the target to 4 doubles it.
    EXPECT_NEAR(arc->transform()->localScale().x, 0.5f, 1e-4f) << "stretched at once, before its first frame";
    target->transform()->SetPosition({4, 0, 0});
    engine.Tick(0.02f);
    EXPECT_NEAR(arc->transform()->localScale().x, 1.0f, 1e-4f) << "and follows every frame";
}

TEST_F(ElectroArcTest, LinkNeedsTwoDifferentCreatures) {
    sky::Resources::Put<ElementReactionFxLibrary>(ElementReactionFxLibrary::kResourcePath,
                                                  LibraryWith(ElementReactionFxType::感电, ArcTemplate("ArcFx")));
    Mainbehavier* owner = At("Owner", {0, 0, 0}, 0);
    // An arc from a creature to itself would have no length or direction, so it is refused just
    // like a missing end, and no effect root is left in the scene.
    EXPECT_EQ(ElementReactionFx::PlayElectroLink(owner, owner), nullptr);
    EXPECT_EQ(ElementReactionFx::PlayElectroLink(owner, nullptr), nullptr);
    EXPECT_EQ(ElementReactionFx::PlayElectroLink(nullptr, owner), nullptr);
    EXPECT_EQ(sky::FindObjectByName("元素反应：感电"), nullptr);
}

TEST_F(ElectroArcTest, OlderBeamCopyIsAimedThroughItsHook) {
    RegisterReactionEffectHooks();
    Mainbehavier* owner = At("Owner", {0, 0, 0}, 0);
    Mainbehavier* target = At("Target", {0, 2, 0}, 0);
    sky::SceneObject* beam = sky::SceneObject::Create("OldBeam");
    beam->AddComponent<电磁>();
    // The target comes before the owner in this call. They lie 2 apart vertically, which gives 2 *
    // 0.25 = 0.5 without any tick.
    ElementHooks::AimElectroBeam(*beam, *target->gameObject(), *owner);
    EXPECT_NEAR(beam->transform()->localScale().x, 0.5f, 1e-4f);
}

TEST_F(ElectroArcTest, GameManagersOwnLibraryComesBeforeTheResource) {
    for (const char* name : {"ManagerBurst", "ResourceBurst"})
        if (!sky::Templates::Has(name)) sky::Templates::Register(name, [](sky::SceneObject&) {});
    sky::Resources::Put<ElementReactionFxLibrary>(
        ElementReactionFxLibrary::kResourcePath,
        LibraryWith(ElementReactionFxType::超导, sky::Templates::Get("ResourceBurst")));
    manager->reactionEffectLibrary = LibraryWith(ElementReactionFxType::超导, sky::Templates::Get("ManagerBurst"));
    // The manager and the resource both hold an entry for this reaction, so the name of the child
    // shows which library was used.
    sky::Ref<sky::SceneObject> root = ElementReactionFx::Play("超导", {0, 0, 0}, E::冰, nullptr);
    ASSERT_TRUE(root);
    EXPECT_NE(root->transform()->Find("ManagerBurst(Clone)"), nullptr);
    // With the manager's library gone, the same call has to fall back to the resource. The check
    // looks under the newly returned root, so an earlier effect that is still in the scene cannot
    // satisfy it.
    manager->reactionEffectLibrary.reset();
    root = ElementReactionFx::Play("超导", {0, 0, 0}, E::冰, nullptr);
    ASSERT_TRUE(root);
    EXPECT_NE(root->transform()->Find("ResourceBurst(Clone)"), nullptr);
}

}  // namespace
