#pragma once
// The team summary beside the frames of team selection: how many heroes are
// chosen, whether the team is ready, and each slot's hero with its upgrade
// level. Refreshes itself on every selection change while enabled.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

class HeroManager;
namespace sky {
class TextGraphic;
}

class HeroSelectionDetails : public sky::Behaviour {
    SKY_COMPONENT(HeroSelectionDetails)

public:
    static constexpr const char* kReadyText = "队伍就绪  /  点击角色调整编队";
    static constexpr const char* kEmptyText = "请选择至少一名角色";
    static constexpr const char* kEmptySlotName = "空位  +";
    static constexpr const char* kEmptySlotHint = "点击添加角色";

    sky::Ref<HeroManager> owner;
    sky::Ref<sky::TextGraphic> teamCount;
    sky::Ref<sky::TextGraphic> readiness;
    std::vector<sky::Ref<sky::TextGraphic>> names;
    std::vector<sky::Ref<sky::TextGraphic>> progression;

    void RemapRefs(sky::RefRemap& remap) override;
    void EnabledStep() override;
    void DisabledStep() override;

    void Refresh();

private:
    sky::Ref<HeroManager> m_subscribedTo;
    sky::EventToken m_token = 0;
};
