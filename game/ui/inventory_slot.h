#pragma once
// An inventory slot whose item can be dragged onto another slot to swap the
// two; swapping with the main slot equips the weapon on the older hero code's
// body on the field.
#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/link_slot.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/ui/event_system.h"
#include "game/stages/scriptable/item_data.h"

namespace sky {
class Canvas;
}

class 物品栏 : public sky::Behaviour, public sky::IBeginDragHandler, public sky::IDragHandler, public sky::IEndDragHandler {
    SKY_COMPONENT(物品栏)

public:
    static inline int _index = 0;
    // The older hero code's weapon change on the hero on the field; empty: no
    // such hero in this scene, nothing is equipped.
    static inline sky::LinkSlot<void(sky::SceneObject& hero, const ItemData& item)> ChangeWeapon{
        "物品栏.ChangeWeapon"};

    std::shared_ptr<ItemData> Item;
    sky::Ref<sky::SceneObject> itemframe;
    bool ismain = false;
    int SerialNumber = 0;
    sky::Ref<sky::Canvas> canvas;

    void CreationStep() override;
    void RemapRefs(sky::RefRemap& remap) override { remap(itemframe, canvas); }
    void SetImage(std::shared_ptr<ItemData> item);
    void OnBeginDrag(sky::PointerEventData& e) override;
    void OnDrag(sky::PointerEventData& e) override;
    void OnEndDrag(sky::PointerEventData& e) override;

private:
    物品栏* SlotUnder(sky::Vec2 screenPoint) const;
    void Equip(const std::shared_ptr<ItemData>& item) const;
    void PutFrameBack();
    bool m_dragging = false;
    sky::Vec3 m_mouseinst;
};
