#pragma once
// Floating numbers and words (damage, "免疫", reaction names) shown from a
// fixed pool of text objects made once at creation. A full pool reuses its
// oldest number, so nothing is made or destroyed during play.
#include <deque>
#include <list>
#include <map>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

class 受击特效;

class NumberPool : public sky::Behaviour {
    SKY_COMPONENT(NumberPool)

public:
    struct Entry {
        sky::Ref<sky::SceneObject> Object;
        sky::Ref<受击特效> Effect;
        std::list<Entry*>::iterator Node;
        bool Active = false;
    };

    static sky::Ref<NumberPool> instance;

    sky::Ref<sky::SceneObject> ElementPrefrab;
    int Count = 0;  // older set-ups' minimum size; the pool holds max(Count, capacity)
    int capacity = 128;

    void CreationStep() override;
    void FrameStep() override;
    void DestroyedStep() override;
    void RemapRefs(sky::RefRemap& remap) override { remap(ElementPrefrab); }

    void Show(sky::Vec3 position, const std::string& text, sky::Color color, float duration, float scale);
    sky::SceneObject* GetFromPool();
    void ReturnPool(sky::SceneObject* number);

    int CreatedCount() const { return static_cast<int>(entries.size()); }
    int ActiveCount() const { return static_cast<int>(active.size()); }

    // Registers Show as the combatant's number hook (the newest pool answers).
    static void RegisterHook();

private:
    void fillpool();

    std::deque<Entry*> availableobjects;
    // Keyed by the object's Ref so a destroyed number still finds its entry.
    std::map<sky::Ref<sky::SceneObject>, Entry> entries;
    std::list<Entry*> active;
};
