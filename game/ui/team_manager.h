#pragma once
// A horizontal scroll view that loops endlessly: copies of its item templates
// are added at both ends, and when the content runs off either end it jumps
// back by one set, the scroll velocity restored on the following frame.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

struct CharacterData;
namespace sky {
class HorizontalLayoutGroup;
class RectTransform;
class ScrollRect;
}  // namespace sky

class TeamManager : public sky::Behaviour {
    SKY_COMPONENT(TeamManager)

public:
    static sky::Ref<TeamManager> instance;

    int characterNum = 0;
    sky::Ref<sky::ScrollRect> scrollRect;
    sky::Ref<sky::RectTransform> viewPortTransform;
    sky::Ref<sky::RectTransform> contentPanelTransform;
    sky::Ref<sky::HorizontalLayoutGroup> HLG;
    std::vector<sky::Ref<sky::RectTransform>> ItemList;
    std::vector<std::shared_ptr<const CharacterData>> cdl;
    sky::Vec2 OldVelocity;
    bool isUpdate = false;
    int index = 0;

    void CreationStep() override;
    void FirstFrameStep() override;
    void FrameStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

private:
    float ItemPitch() const;
    void Jump(float dx, int indexChange);
    bool m_ready = false;
    float m_pitch = 0;
};
