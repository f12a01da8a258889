// The small enemies' templates as the game registers them: each body is set
// up for a fight scene, its animator has exactly the parameters its class
// drives, and every clip event has a receiver on the object.
#include "content/enemies/small_enemy_templates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "content/content.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/engine.h"
#include "engine/core/methods.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "game/combat/enemy.h"
#include "game/enemies/small/abyss_mage.h"
#include "game/enemies/small/summor.h"

namespace {

// A template's name and the full set of animator parameters it must have, no fewer and no more.
struct TemplateCase {
    const char* name;
    std::set<std::string> parameters;
};

// Collects into a set, so the order in which a controller declares its parameters does not matter
// to the comparison.
std::set<std::string> Parameters(const sky::Animator& a) {
    std::set<std::string> names;
    for (const sky::AnimatorControllerParameter& p : a.parameters()) names.insert(p.name);
    return names;
}

// One component that knows the method is enough. A component without a method table is passed
// over.
bool HasReceiver(const sky::SceneObject& o, const std::string& name) {
    for (const auto& c : o.components())
        if (const sky::MethodTable* t = c->Methods(); t && t->Find(name)) return true;
    return false;
}

// The clip events of the animator on o that no component of o receives.
std::vector<std::string> Unreceived(const sky::SceneObject& o) {
    // Needs an animator with a controller on o. Each entry joins clip and function name, so a
    // failed comparison with the empty list prints which event in which clip has no receiver.
    std::vector<std::string> missing;
    auto* a = o.GetComponent<sky::Animator>();
    for (const sky::AnimationClipPtr& clip : a->runtimeAnimatorController()->AnimationClips())
        for (const sky::AnimationEvent& e : clip->events())
            if (!HasReceiver(o, e.functionName)) missing.push_back(clip->name() + ": " + e.functionName);
    return missing;
}

}  // namespace

TEST(SmallEnemyTemplates, BodiesAnimatorsAndClipEventsFitTheirClasses) {
    sky::Engine engine;
    content::RegisterAll();
    const std::string stagger = Mainbehavier::kGetHitTrigger;
    // The stagger trigger comes from the constant in Mainbehavier, so renaming it there carries
    // over to these rows. The mage's row leaves it out; the hit parameter belongs to the shield's
    // animator, checked further down.
    const TemplateCase cases[] = {
        {content::kGruntTemplate, {"walk", "attack", "attackcount", stagger}},
        {content::kQQrenTemplate, {"walk", "run", "attack", "attackcount", stagger}},
        {content::kSkitterlingTemplate, {"Walking", "Attacking", "AN", stagger}},
        {content::kSlimeTemplate, {"attack", stagger}},
        {content::kAbyssMageTemplate, {"walk", "attack", "attackcount", "isweak"}},
    };
    for (const TemplateCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Fatal on purpose: the template is dereferenced a few lines later.
        ASSERT_TRUE(sky::Templates::Has(c.name));
        EXPECT_NE(std::find(content::SmallEnemyTemplateNames().begin(), content::SmallEnemyTemplateNames().end(),
                            c.name),
                  content::SmallEnemyTemplateNames().end());
        sky::SceneObject* o = sky::Instantiate(*sky::Templates::Get(c.name), {0, 0, 0});
        EXPECT_EQ(o->tag(), "enemy");
        EXPECT_EQ(o->layer(), sky::Layers::NameToLayer("Enemy"));
        auto* body = o->GetComponent<Enemy>();
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->team, Mainbehavier::Team::Enemy);
        EXPECT_EQ(body->CType, Mainbehavier::CreatureType::Normal);
        EXPECT_TRUE(body->hb1.Get());
        auto* animator = o->GetComponent<sky::Animator>();
        ASSERT_NE(animator, nullptr);
        // Set equality fails in both directions, for a parameter the controller lacks and for one
        // it has beyond the list.
        EXPECT_EQ(Parameters(*animator), c.parameters);
        EXPECT_EQ(Unreceived(*o), std::vector<std::string>{});
        // Entered for the mage alone. The shield is an object with its own animator, and
        // HasReceiver looks only at the components of the object it is given, so the shield's clip
        // events need receivers on the shield itself, not on the mage.
        if (auto* mage = o->GetComponent<AbyssMage>()) {
            ASSERT_TRUE(mage->Shield.Get());
            EXPECT_EQ(Unreceived(*mage->Shield.Get()), std::vector<std::string>{});
            EXPECT_EQ(Parameters(*mage->Shield->GetComponent<sky::Animator>()), std::set<std::string>{"gethit"});
            EXPECT_TRUE(mage->SummorCode.Get());
            EXPECT_TRUE(mage->bullet.Get());
        }
    }
}
