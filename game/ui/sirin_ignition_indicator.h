#pragma once
// The ignition-stack badge over a creature: bound to the creature and a
// reader of its stack count; shown while the count is above 0.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

class Mainbehavier;

class SirinIgnitionIndicator : public sky::Behaviour {
    SKY_COMPONENT(SirinIgnitionIndicator)

public:
    static constexpr const char* kBadgeName = "SirinIgnitionBadge";

    void Bind(Mainbehavier* target, std::function<int()> readStacks);
    bool HasStacks() const;
    void FrameStep() override;

    int shownStacks() const { return m_shownStacks; }
    sky::Ref<sky::SceneObject> badge() const { return m_badge; }

private:
    sky::Ref<Mainbehavier> m_target;
    std::function<int()> m_readStacks;
    sky::Ref<sky::SceneObject> m_badge;
    int m_shownStacks = 0;
};
