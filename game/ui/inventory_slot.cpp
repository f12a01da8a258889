/*
 * Shows a slot's item and lets the player drag its picture onto another slot to swap the two
 * items. A drag moves the picture frame from the slot to the canvas, follows the pointer, and on
 * release looks for a slot under it, equips if a main slot takes part, swaps, and returns the
 * frame. m_dragging ties the three drag callbacks together: a drag refused at its start is ignored
 * by the later ones.
 */
#include "game/ui/inventory_slot.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/team/gamemanager.h"

void 物品栏::CreationStep() {
    // The counter is shared by the slots, so numbers follow creation order: 0, 1, 2.
    SerialNumber = _index++;
    SetImage(Item);
}

void 物品栏::SetImage(std::shared_ptr<ItemData> item) {
    Item = std::move(item);
    sky::SceneObject* frame = itemframe.Get();
    auto* picture = frame ? frame->GetComponent<sky::Image>() : nullptr;
    if (!picture) return;
    picture->sprite = Item ? Item->profo : nullptr;
    // An empty slot and an item without a sprite both switch the picture off.
    picture->SetEnabled(picture->sprite != nullptr);
}

void 物品栏::OnBeginDrag(sky::PointerEventData& e) {
    sky::SceneObject* frame = itemframe.Get();
    sky::Canvas* c = canvas.Get();
    if (!Item || !frame || !c) return;
    m_dragging = true;
    // Keeps the world position so the picture does not jump, and as last sibling it draws above
    // the slots.
    frame->transform()->SetParent(c->transform(), true);
    frame->transform()->SetAsLastSibling();
    m_mouseinst = {e.position.x, e.position.y, 0};
}

void 物品栏::OnDrag(sky::PointerEventData& e) {
    if (!m_dragging) return;
    if (auto* rect = itemframe ? itemframe->GetComponent<sky::RectTransform>() : nullptr)
        rect->SetAnchoredPosition(rect->anchoredPosition() + e.delta);
}

物品栏* 物品栏::SlotUnder(sky::Vec2 screenPoint) const {
    sky::Canvas* c = canvas.Get();
    auto* raycaster = c ? c->gameObject()->GetComponent<sky::GraphicRaycaster>() : nullptr;
    if (!raycaster) return nullptr;
    std::vector<sky::RaycastResult> hits;
    raycaster->Raycast(screenPoint, hits);
    for (const sky::RaycastResult& hit : hits)
        if (sky::SceneObject* obj = hit.gameObject.Get())
            if (auto* slot = obj->GetComponentInParent<物品栏>(); slot && slot != this) return slot;
    return nullptr;
}

// The weapon goes on the hero on the field; without a manager, a hero or an
// item there is nothing to equip.
void 物品栏::Equip(const std::shared_ptr<ItemData>& item) const {
    gamemanager* m = gamemanager::instance.Get();
    sky::SceneObject* hero = m ? m->player.Get() : nullptr;
    if (!item || !hero || !ChangeWeapon) return;
    ChangeWeapon(*hero, *item);
}

void 物品栏::OnEndDrag(sky::PointerEventData& e) {
    if (!m_dragging) return;
    m_dragging = false;
    if (物品栏* target = SlotUnder(e.position)) {
        // Must run before the swap, while Item and target->Item still hold the old contents.
        // Dragging A onto the main slot equips A; dragging the main slot onto B equips B.
        if (target->ismain) Equip(Item);
        else if (ismain) Equip(target->Item);
        // SetImage overwrites Item, so the dragged item is kept here for the target.
        std::shared_ptr<ItemData> mine = Item;
        SetImage(target->Item);
        target->SetImage(mine);
    }
    PutFrameBack();
}

void 物品栏::PutFrameBack() {
    sky::SceneObject* frame = itemframe.Get();
    if (!frame) return;
    frame->transform()->SetParent(transform(), false);
    // Undoes the offset gathered during the drag, also when no slot was hit.
    frame->transform()->SetPosition(transform()->position());
}
