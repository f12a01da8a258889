/*
 * Keeps a stationary enemy charged with its own element and lets it strike whatever comes within
 * reach. The first frame sets the element and the immunities; each physics step then turns the
 * body, tries an attack and renews the aura. A shared hook tells the element code which creatures
 * have a native element.
 */
#include "game/enemies/small/slime.h"

#include "engine/core/transform.h"
#include "game/combat/element/element_hooks.h"
#include "game/enemies/small/small_enemy_moves.h"
#include "game/ui/element_ui.h"

void Slime::RegisterHooks() {
    // The function captures nothing, so it does not depend on the slime that registered it.
    ElementHooks::NativeElement = [](const Mainbehavier& creature) {
        auto* slime = dynamic_cast<const Slime*>(&creature);
        return slime ? static_cast<int>(slime->selfelement) : -1;
    };
}

// Registered by the first slime that finds the hook empty, so a scene (or a
// test that reset the hooks) gets it as soon as a slime exists.
void Slime::CreationStep() {
    if (!ElementHooks::NativeElement) RegisterHooks();
    ::Enemy::CreationStep();
}

void Slime::FirstFrameStep() {
    ::Enemy::FirstFrameStep();
    currentElement = selfelement;
    ImmuneElement.push_back(selfelement);
    if (Type == slimetype::火) ImmuneElement.push_back(Element::超载);
    if (Type == slimetype::雷) ImmuneElement.push_back(Element::感电);
}

void Slime::PhysicsStep() {
    ::Enemy::PhysicsStep();
    SmallEnemyMoves::Face(*this, turnaroundable, tp.x, SmallEnemyMoves::kSlime);
    const sky::Vec3 here = transform()->position();
    const float distance = sky::Vec2::Distance({here.x, here.y}, tp);
    // Reach is measured in both axes: a target 2 across and 2 up is about 2.83 away, beyond 2.5 at
    // a multiplier of 1.
    if (CanRunAI() && distance < kReach * AttackRangeMultiplier && attackable && Target)
        SmallEnemyMoves::StartAttack(*this, kAttack);
    KeepAura();
}

void Slime::KeepAura() {
    // The two slots must exist before the first is read; added ones start empty.
    if (Elist.size() < 2) Elist.resize(2, Element::无);
    if (Elist[0] == Element::无) {
        Elist[0] = selfelement;
        if (sky::SceneObject* icon = Element1.Get())
            if (auto* ui = icon->GetComponent<元素ui>()) ui->setparent(gameObject(), 1, height);
    }
    Ecd1 = kAuraSeconds;
}
