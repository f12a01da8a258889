#pragma once
// The minion summoner: copies its monster template beside its object, by
// itself on a timer or when its owner asks, never more than `maxcount` alive.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace sky {
class SceneObject;
}

class Summor : public sky::Behaviour {
    SKY_COMPONENT(Summor)

public:
    static constexpr const char* kMinionName = "丘丘人";
    static constexpr float kRise = 1;  // minions appear this far above the summoner
    static constexpr int kFirstNumber = 1000;

    sky::Ref<sky::SceneObject> monster;
    bool Auto = false;
    float count = 0, countmax = 5;
    int num = kFirstNumber;
    int maxcount = 4;
    // The summoned objects that still exist.
    std::vector<sky::Ref<sky::SceneObject>> Summon;
    int count2 = 0;

    void SetMonster(sky::SceneObject* templateObject) { monster = templateObject; }

    void FirstFrameStep() override;
    void PhysicsStep() override;
    void RemapRefs(sky::RefRemap& remap) override;
    // Up to `number` copies, each skipped once the list is full, on the
    // summoner's tag and side, spread up to `xoffset` either way.
    void SummonChild(int number, float xoffset);

private:
    sky::SceneObject* MakeMinion(float x, float y);
};
