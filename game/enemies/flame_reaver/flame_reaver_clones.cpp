// The clone pool: making, handing out, returning and recalling clones, and
// what a clone's death costs its owner.
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "game/combat/enemy.h"
#include "game/enemies/flame_reaver/flame_reaver.h"

// Clones are kept inactive in the owner's queue and built from the template when the queue has
// none left to give. Summoning takes one out, refills its health, places it and lets it turn; the
// caller then sends it into a state. Going back deactivates it and queues it again. A clone that
// dies hurts its owner instead, and a replacement is built one frame later. A copy cannot summon,
// which keeps clones from multiplying through this path.
盗火行者* 盗火行者::SummonClone(float x, float y) {
    if (iscopy) return nullptr;
    盗火行者* clone = Get();
    if (!clone) return nullptr;
    Enemy* body = clone->Body();
    if (body) body->health = body->MaxHealth;
    clone->transform()->SetPosition({x, y, 0});
    clone->turnaroundable = true;
    if (body) body->turnaroundable = true;
    return clone;
}

盗火行者* 盗火行者::Get() {
    while (!ClonePool.empty()) {
        sky::Ref<盗火行者> next = ClonePool.front();
        ClonePool.pop_front();
        // References whose clone no longer exists are dropped on the way, so the loop ends with a
        // live clone or an empty queue.
        if (盗火行者* clone = next.Get()) {
            clone->gameObject()->SetActive(true);
            return clone;
        }
    }
    盗火行者* clone = SetNewClone();
    if (clone) clone->gameObject()->SetActive(true);
    return clone;
}

盗火行者* 盗火行者::SetNewClone() {
    Enemy* body = Body();
    // A clone gets a hundredth of the boss's maximum: 5000 gives 50. Without a body the health is
    // 0.
    return MakeCopy(body ? body->MaxHealth * kCloneHealthShare : 0, true);
}

盗火行者* 盗火行者::SetNewClone(float health) { return MakeCopy(health, false); }

// The copy is set up at once, while still inactive, so that its body's first
// frame (the set-up of its stats) cannot undo the attack it is sent into when
// first summoned.
盗火行者* 盗火行者::MakeCopy(float health, bool named) {
    sky::SceneObject* source = Clone.Get();
    if (!source) {
        sky::Log::WarningOnce("FlameReaver.NoClone", "盗火行者: no clone template; no clone is made", this);
        return nullptr;
    }
    sky::SceneObject* copy = sky::Instantiate(*source, transform()->position());
    if (!copy) return nullptr;
    copy->SetActive(false);
    auto* brain = copy->GetComponent<盗火行者>();
    auto* body = copy->GetComponent<Enemy>();
    if (!brain || !body) {
        sky::Log::Error("盗火行者: the clone template lacks an enemy body or a brain", this);
        sky::Destroy(copy);
        return nullptr;
    }
    if (named) {
        copy->SetName(kCloneName + std::to_string(sky::Random::Range(0, 100000)));
        copy->SetTag(tag());
        if (Enemy* mine = Body()) body->team = mine->team;
    }
    // Has to be set before the brain's own first frame, which would otherwise treat the copy as an
    // owner and fill another pool.
    brain->iscopy = true;
    brain->Owner = this;
    brain->maincode = body;
    body->MaxHealth = body->health = health;
    body->FirstFrameStep();
    return brain;
}

void 盗火行者::ReturnToPool(盗火行者* clone) {
    if (!clone) return;
    clone->gameObject()->SetActive(false);
    // A clone may be returned twice, by itself and by its owner. Queued twice, it could be handed
    // out for two attacks at once.
    for (const sky::Ref<盗火行者>& pooled : ClonePool)
        if (pooled.Id() == clone->GetInstanceID()) return;
    ClonePool.push_back(clone);
}

void 盗火行者::RecallAllClone() {
    for (const sky::Ref<盗火行者>& pooled : ClonePool)
        if (盗火行者* clone = pooled.Get()) clone->SwitchState(State::Idle);
}

sky::Routine 盗火行者::DelayClone() {
    co_await sky::Wait::Frame();
    if (盗火行者* clone = SetNewClone()) ReturnToPool(clone);
}

void 盗火行者::CloneDied() {
    盗火行者* owner = Owner.Get();
    Enemy* body = Body();
    if (!owner || !body) return;
    // Twice the clone's maximum health: with a boss of 5000 and a clone of 50, the owner is dealt
    // 100, or 2 percent.
    if (Enemy* ownerBody = owner->Body()) ownerBody->getdamage(2 * body->MaxHealth, Mainbehavier::Element::黑厄);
    // Started on the owner, since DelayClone builds and pools the replacement for the brain it is
    // called on.
    owner->StartRoutine(owner->DelayClone());
    const sky::Vec3 at = owner->transform()->position();
    owner->PlayEffect(at.x, at.y);
    // Deaths outside the charge do not count toward breaking it.
    if (owner->currentState == State::Charging) ++owner->destroycount;
}

// The owner's clone taken for a split or for its ultimate: engaged on the
// owner's target and placed two thirds of the way there.
盗火行者* 盗火行者::TakeCloneForSplit() {
    盗火行者* clone = Get();
    if (!clone) return nullptr;
    Enemy* body = Body();
    if (Enemy* cloneBody = clone->Body()) {
        cloneBody->anger = kHeldAnger;
        cloneBody->Target = body ? body->Target : nullptr;
    }
    // Lets the clone face the target right away; its own physics step later replaces this with its
    // body's value.
    clone->tp = tp;
    const sky::Vec3 here = transform()->position();
    // From x 3 with the target at 12, the clone lands at 3 + 9 * 2 / 3 = 9.
    clone->transform()->SetPosition({here.x + (tp.x - here.x) * 2 / 3, here.y + (tp.y - here.y) * 2 / 3, 0});
    return clone;
}

void 盗火行者::SendIntoSplit(盗火行者& clone) {
    clone.turnaroundable = true;
    if (Enemy* cloneBody = clone.Body()) cloneBody->turnaroundable = true;
    // Needs `tp` and the open turn flag set beforehand, otherwise the clone would keep its old
    // facing.
    clone.facetodirection();
    clone.SwitchState(sky::Random::Range(0.0f, 1.0f) < 0.5f ? State::SplitAttack : State::SplitAttack2);
}
