/*
 * Feeds elemental hits straight into a target's gauge and records what the reactions do. SetUp
 * clears the static hooks and Globle on top of the combat scene, then installs an effect hook that
 * logs every reaction name. TearDown clears them before the base scene goes, because that hook
 * holds a pointer to the fixture. Tests place bodies with Creature, strike them with Apply and
 * read the outcome from effects, Shown and Rd.
 */
#pragma once
// The combat scene with the gauge's hooks recorded: reaction effects played,
// crystals and cores left behind.
#include <string>
#include <vector>

#include "combat_fixture.h"
#include "engine/physics/collider_2d.h"
#include "game/combat/element/element_combat_runtime.h"
#include "game/combat/element/element_hooks.h"
#include "game/combat/element/globle.h"

class ElementFixture : public CombatFixture {
protected:
    using E = Mainbehavier::Element;
    using G = GaugeElement;
    std::vector<std::string> effects;

    void SetUp() override {
        CombatFixture::SetUp();
        ElementHooks::Reset();
        Globle::Reset();
        ElementHooks::PlayReactionFx = [this](const std::string& r, sky::Vec3, E, Mainbehavier*) {
            effects.push_back(r);
            return sky::Ref<sky::SceneObject>(sky::SceneObject::Create("Fx " + r));
        };
    }
    void TearDown() override {
        ElementHooks::Reset();
        Globle::Reset();
        CombatFixture::TearDown();
    }

    // A creature with a small collider at x, so the area reactions find it.
    Mainbehavier* Creature(const std::string& name, float x, float health = 10000) {
        Mainbehavier* m = Spawn(name, health);
        m->transform()->SetPosition({x, 0, 0});
        m->gameObject()->AddComponent<sky::CircleCollider2D>()->SetRadius(0.4f);
        return m;
    }

    // A hit that applies its element every time.
    static Attackdata ElementHit(E element, Mainbehavier* source = nullptr, float damage = 100) {
        Attackdata a = Hit(damage, source, element);
        a.BypassApplicationCooldown = true;
        return a;
    }
    static float Apply(Mainbehavier* target, E element, Mainbehavier* source = nullptr, float damage = 100) {
        Attackdata a = ElementHit(element, source, damage);
        // Calls the gauge directly instead of going through gethit, and passes back the number
        // ApplyHit returns.
        return target->Elements().ApplyHit(&a, static_cast<int>(element), true, damage);
    }
    int Shown(const std::string& text) const {
        int n = 0;
        // Counts exact matches only: after "5", "50" and "5", Shown("5") gives 2.
        for (const auto& s : numbers) n += s.text == text;
        return n;
    }
    static float Rd(float multiplier) { return ElementCombatRuntime::ReactionDamage(nullptr, multiplier); }
};
