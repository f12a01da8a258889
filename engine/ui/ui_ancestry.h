#pragma once
// The UI components a graphic reads on itself and above it every frame: its
// canvases, canvas groups, clipping masks, raycast filters and raycasters, and
// its own canvas renderer and mesh modifiers. They are found once and found
// again only after some tree changed shape (a parent, a sibling order, an
// active flag, a component added or destroyed); whether each one is enabled,
// and its values, are read at each use.
#include <cstdint>
#include <utility>
#include <vector>

namespace sky {

class Canvas;
class CanvasGroup;
class CanvasRenderer;
class Component;
class GraphicRaycaster;
class ICanvasRaycastFilter;
class IMeshModifier;
class Mask;
class RectMask2D;
class SceneObject;

class UIAncestry {
public:
    UIAncestry() = default;
    // A copy belongs to another object (a cloned component): it starts empty
    // and finds its own on first use.
    UIAncestry(const UIAncestry&) {}
    UIAncestry& operator=(const UIAncestry&) {
        m_stamp = ~uint64_t{0};
        return *this;
    }

    // The first canvas of each object from this one up, nearest first.
    std::vector<Canvas*> canvases;
    // Every canvas group from this object up, nearest first, in component order.
    std::vector<CanvasGroup*> groups;
    // Every raycast filter from this object up, with the component it is.
    std::vector<std::pair<const ICanvasRaycastFilter*, const Component*>> filters;
    // The first raycaster of each object from this one up, nearest first.
    std::vector<const GraphicRaycaster*> raycasters;
    // The first rect mask and mask of each object above this one, up to the
    // object of the root canvas (a mask clips only what is below it).
    std::vector<std::pair<const RectMask2D*, const Mask*>> masks;
    // This object's own.
    const Mask* ownMask = nullptr;
    const CanvasRenderer* canvasRenderer = nullptr;
    std::vector<std::pair<IMeshModifier*, const Component*>> modifiers;

    // Finds them again when some tree changed shape since the last look.
    void Refresh(const SceneObject& obj);

private:
    uint64_t m_stamp = ~uint64_t{0};
    void Find(const SceneObject& obj);
};

}  // namespace sky
