/*
 * Moves number objects between a queue of idle ones and a list of shown ones, kept oldest first.
 * CreationStep fills the queue, Show takes an object from it, and FrameStep ticks the shown ones
 * until they come back through ReturnPool. Combat code reaches Show through the hook set by
 * RegisterHook. Both containers point into the entries map, whose nodes stay put as it grows.
 */
#include "game/combat/number_pool.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/combat/combat_hooks.h"
#include "game/combat/hit_effect.h"

sky::Ref<NumberPool> NumberPool::instance;

void NumberPool::CreationStep() {
    instance = this;
    // A copied pool must not share the original's bookkeeping.
    availableobjects.clear();
    active.clear();
    entries.clear();
    fillpool();
}

void NumberPool::DestroyedStep() {
    // A newer pool may already have taken over, and destroying an older one must not unset it.
    if (instance.Id() == sky::Ref<NumberPool>(this).Id()) instance = nullptr;
}

void NumberPool::fillpool() {
    sky::SceneObject* prefab = ElementPrefrab.Get();
    if (!prefab) {
        sky::Log::Warning("NumberPool '" + gameObject()->name() + "': no number template; no numbers shown");
        return;
    }
    const int target = std::max({Count, capacity, 1});
    for (int i = 0; i < target; ++i) {
        sky::SceneObject* copy = sky::Engine::Current().Instantiate(*prefab, transform());
        if (!copy) continue;
        受击特效* effect = copy->GetComponent<受击特效>();
        if (!effect) effect = copy->AddComponent<受击特效>();
        effect->InitializePool(this);
        Entry& e = entries[sky::Ref<sky::SceneObject>(copy)];
        e.Object = copy;
        e.Effect = effect;
        // The end iterator marks an entry that is not in the active list.
        e.Node = active.end();
        copy->SetActive(false);
        availableobjects.push_back(&e);
    }
}

sky::SceneObject* NumberPool::GetFromPool() {
    // With no idle object left, the oldest shown number is taken back at once and reused for the
    // new one.
    if (availableobjects.empty() && !active.empty()) ReturnPool(active.front()->Object.Get());
    // Skip numbers destroyed from outside; they cannot be shown again.
    while (!availableobjects.empty() && !availableobjects.front()->Object) availableobjects.pop_front();
    if (availableobjects.empty()) return nullptr;
    Entry* e = availableobjects.front();
    availableobjects.pop_front();
    e->Active = true;
    // Appending keeps the oldest at the front, and the stored iterator lets ReturnPool unlink the
    // entry without a search.
    e->Node = active.insert(active.end(), e);
    if (受击特效* fx = e->Effect.Get()) fx->ResetForReuse();
    e->Object->SetActive(true);
    return e->Object.Get();
}

void NumberPool::ReturnPool(sky::SceneObject* number) {
    if (!number) return;
    auto it = entries.find(sky::Ref<sky::SceneObject>(number));
    // Foreign objects and numbers already returned are ignored, otherwise one object could be
    // queued twice and shown as two numbers.
    if (it == entries.end() || !it->second.Active) return;
    Entry& e = it->second;
    e.Active = false;
    active.erase(e.Node);
    e.Node = active.end();
    number->SetActive(false);
    availableobjects.push_back(&e);
}

void NumberPool::Show(sky::Vec3 position, const std::string& text, sky::Color color, float duration, float scale) {
    sky::SceneObject* number = GetFromPool();
    if (!number) return;
    if (受击特效* fx = number->GetComponent<受击特效>()) fx->Show(position, text, color, duration, scale);
}

void NumberPool::FrameStep() {
    const float dt = sky::Time::DeltaTime();
    for (auto it = active.begin(); it != active.end();) {
        Entry* e = *it++;  // a tick may give this number back and unlink it
        sky::SceneObject* o = e->Object.Get();
        if (o && o->activeInHierarchy()) {
            if (受击特效* fx = e->Effect.Get()) fx->Tick(dt);
        } else if (o) {
            // A number that was hidden by other code, or whose parent is inactive, gets no tick
            // and goes back to the queue.
            ReturnPool(o);
        } else {
            e->Active = false;  // destroyed from outside: forget it
            active.erase(e->Node);
            e->Node = active.end();
        }
    }
}

void NumberPool::RegisterHook() {
    // The pool is looked up at each call, so the hook outlives any single pool and does nothing
    // when there is none.
    CombatHooks::ShowNumber = [](sky::Vec3 p, const std::string& text, sky::Color c, float d, float s) {
        if (NumberPool* pool = instance.Get()) pool->Show(p, text, c, d, s);
    };
}
