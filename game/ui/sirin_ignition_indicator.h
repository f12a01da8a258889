#pragma once
// The ignition-stack badge over a creature: a world-space badge with a flame
// and the stack count, in the slot after the creature's element icons, shown
// while the bound reader reports stacks.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace sky {
class RichLabel;
}
class Mainbehavier;

class SirinIgnitionIndicator : public sky::Behaviour {
    SKY_COMPONENT(SirinIgnitionIndicator)

public:
    static constexpr const char* kBadgeName = "Sirin Ignition";
    static constexpr const char* kFlameSprite = "Sirin/Ignition";
    static constexpr const char* kBadgeFont = "AaWeiWeiDianZhenTi-2 SDF";

    void Bind(Mainbehavier* target, std::function<int()> readStacks);
    bool HasStacks() const;
    void AfterFrameStep() override;
    void DisabledStep() override;
    void DestroyedStep() override;

    int shownStacks() const { return m_displayedStacks; }
    sky::Ref<sky::SceneObject> badge() const { return m_badge; }
    sky::Ref<sky::RichLabel> number() const { return m_number; }

private:
    void BuildBadge();
    sky::Ref<Mainbehavier> m_target;
    std::function<int()> m_readStacks;
    sky::Ref<sky::SceneObject> m_badge;
    sky::Ref<sky::RichLabel> m_number;
    int m_displayedStacks = 0;
};
