/*
 * Caches the UI components that a graphic needs from its own object and its ancestors. Refresh
 * compares a stored stamp with the hierarchy change counter, and only when they differ does Find
 * rebuild the lists in one walk from the object to the top of its tree.
 */
#include "engine/ui/ui_ancestry.h"

#include "engine/core/hierarchy_changes.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"

namespace sky {

// The counter takes no object, so a counted change anywhere makes the next Refresh search again.
void UIAncestry::Refresh(const SceneObject& obj) {
    const uint64_t now = HierarchyChangeCount();
    if (m_stamp == now) return;
    Find(obj);
    m_stamp = now;
}

void UIAncestry::Find(const SceneObject& self) {
    canvases.clear();
    groups.clear();
    filters.clear();
    raycasters.clear();
    masks.clear();
    modifiers.clear();
    ownMask = self.GetComponent<Mask>();
    canvasRenderer = self.GetComponent<CanvasRenderer>();
    for (IMeshModifier* m : self.GetComponents<IMeshModifier>()) modifiers.emplace_back(m, dynamic_cast<Component*>(m));
    // Turns false only after the root canvas's object has given its masks, so that object still
    // clips while those above it don't. The other lists keep growing to the top.
    bool clipping = true;
    for (Transform* t = self.transform(); t; t = t->parent()) {
        const SceneObject& o = *t->gameObject();
        Canvas* canvas = o.GetComponent<Canvas>();
        if (canvas) canvases.push_back(canvas);
        for (CanvasGroup* g : o.GetComponents<CanvasGroup>()) groups.push_back(g);
        for (ICanvasRaycastFilter* f : o.GetComponents<ICanvasRaycastFilter>())
            filters.emplace_back(f, dynamic_cast<const Component*>(f));
        if (auto* r = o.GetComponent<GraphicRaycaster>()) raycasters.push_back(r);
        if (clipping && &o != &self) {
            auto* rectMask = o.GetComponent<RectMask2D>();
            auto* mask = o.GetComponent<Mask>();
            if (rectMask || mask) masks.emplace_back(rectMask, mask);
        }
        if (canvas && canvas->isRootCanvas()) clipping = false;
    }
}

}  // namespace sky
