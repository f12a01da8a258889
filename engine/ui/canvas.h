#pragma once
// Canvases: the roots that UI objects draw under. A screen-space overlay canvas
// spans the screen (its world space is screen pixels, scaled by its scaler);
// a world-space canvas sits in the world with its own rectangle and is seen
// through a camera. Nested canvases inherit the sorting of their parent unless
// they override it.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

namespace sky {

class Camera;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas final : public Behaviour {
public:
    SKY_COMPONENT(Canvas)
    Canvas() = default;

    RenderMode renderMode() const { return m_renderMode; }
    // Leaving the overlay mode gives back the placement the overlay imposed
    // (screen position, scale, screen-sized rectangle), so the canvas starts
    // from its own values in the world.
    void SetRenderMode(RenderMode mode);
    // The camera that sees a world-space canvas (and reports its pointer events).
    Ref<Camera> worldCamera;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    // A nested canvas with this set sorts by its own layer and order.
    bool overrideSorting = false;
    float referencePixelsPerUnit = 100;

    // Set by the scaler on root overlay canvases; 1 elsewhere.
    float scaleFactor() const { return m_scaleFactor; }
    void SetScaleFactor(float s);
    bool isRootCanvas() const;
    // The outermost canvas above (or this one).
    Canvas* rootCanvas() const;
    // The canvas whose sorting this one draws with: itself when root or overriding.
    const Canvas& SortingCanvas() const;
    int EffectiveSortingOrder() const { return SortingCanvas().sortingOrder; }
    const std::string& EffectiveSortingLayer() const { return SortingCanvas().sortingLayerName; }
    // The camera events on this canvas use: none for overlays.
    Camera* EventCamera() const;

    // Applies the scaler and places the root rectangle on the screen.
    void UpdateRoot(Vec2 screenSize);
    // Runs every pending layout rebuild and places every root canvas now.
    static void ForceUpdateCanvases();

    void CreationStep() override;
    void EnabledStep() override;
    void DisabledStep() override;

private:
    RenderMode m_renderMode = RenderMode::ScreenSpaceOverlay;
    float m_scaleFactor = 1;
    // This canvas, then the nearest canvas above each one in turn, up to the
    // outermost; worked out again only after some tree changed shape. A copied
    // canvas starts without one.
    const std::vector<Canvas*>& Chain() const;
    struct ChainCache {
        std::vector<Canvas*> canvases;
        uint64_t stamp = ~uint64_t{0};
        ChainCache() = default;
        ChainCache(const ChainCache&) {}
        ChainCache& operator=(const ChainCache&) {
            stamp = ~uint64_t{0};
            return *this;
        }
    };
    mutable ChainCache m_chain;
};

enum class UIScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

// Chooses the scale factor of its root overlay canvas from the screen size.
class CanvasScaler final : public Behaviour {
public:
    SKY_COMPONENT(CanvasScaler)
    UIScaleMode uiScaleMode = UIScaleMode::ConstantPixelSize;
    float scaleFactor = 1;
    Vec2 referenceResolution{800, 600};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0 follows the width, 1 the height, between blends them in log space.
    float matchWidthOrHeight = 0;
    float referencePixelsPerUnit = 100;
    float dynamicPixelsPerUnit = 1;

    // The scale for a screen of this size; bad sizes give 1 (logged once).
    float ComputeScaleFactor(Vec2 screenSize) const;
};

// Alpha, interaction and raycast blocking for a subtree. Alpha multiplies down
// the tree; a group that ignores parent groups starts afresh.
class CanvasGroup final : public Behaviour {
public:
    SKY_COMPONENT(CanvasGroup)
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Effective values for an object from the enabled groups on it and above.
    static float GroupAlpha(const SceneObject& obj);
    static bool GroupAllowsInteraction(const SceneObject& obj);
    static bool GroupBlocksRaycasts(const SceneObject& obj);
    // The same from the groups on an object and above it, nearest first.
    static float GroupAlpha(const std::vector<CanvasGroup*>& groups);
    static bool GroupAllowsInteraction(const std::vector<CanvasGroup*>& groups);
    static bool GroupBlocksRaycasts(const std::vector<CanvasGroup*>& groups);
};

class Graphic;
class LayoutRebuilder;

// The UI's engine module: the screen size, live canvases and graphics, the
// layout queue, the pointer event pass and the overlay drawing.
class UIModule final : public EngineModule {
public:
    UIModule();
    ~UIModule() override;
    int Priority() const override { return 50; }  // layouts and meshes before rendering
    void UIEvents() override;
    void PresentPrep(float delta, float unscaledDelta) override;

    // The screen size in pixels: the render module's screen when one exists
    // (taken each frame), else the size set here (480 x 270 by default).
    Vec2 ScreenSize() const;
    void SetScreenSize(Vec2 size) { m_screenSize = size; }

    void RegisterCanvas(Canvas* c);
    void UnregisterCanvas(Canvas* c);
    std::vector<Canvas*> Canvases();
    // The graphics that draw together under one sorting canvas, in hierarchy order.
    struct CanvasBatch {
        Canvas* canvas = nullptr;  // the root or overriding canvas
        std::vector<Graphic*> graphics;
        // The same graphics as handles, for drawing later in the frame.
        std::vector<Ref<Graphic>> handles;
    };
    // World-space batches first (by sorting layer value, then order), then the
    // overlays by order; ties keep registration order. Later draws on top.
    std::vector<CanvasBatch> Batches();
    // Every enabled graphic in draw order; each one's depth is set to its place.
    std::vector<Graphic*> GraphicsInDrawOrder();


    // Layout: every registered controller's layout root is rebuilt once per frame;
    // marked rectangles join them.
    void RegisterLayoutController(Component* c);
    void UnregisterLayoutController(Component* c);
    void MarkLayoutForRebuild(RectTransform* rect);
    void RunLayoutRebuilds();
    void UpdateCanvases();

    // Event systems, newest last; the newest enabled one runs the pointer pass.
    std::vector<Ref<Component>> eventSystems;
    // Extra work at the pointer pass (set by the event system module).
    std::function<void()> eventPass;
    // The batches taken at this frame's presentation step, drawn by the render step.
    const CanvasBatch* FrameBatch(const Canvas* canvas) const;

private:
    Vec2 m_screenSize{480, 270};
    std::vector<Ref<Canvas>> m_canvases;
    std::vector<Ref<RectTransform>> m_layoutQueue;
    std::vector<Ref<Component>> m_layoutControllers;
    bool m_rebuilding = false;
    // Hands this frame's batches to the renderer: overlay canvases as screen
    // overlays in their sorting order, world canvases as renderers in the world.
    void SyncRender();
    std::vector<CanvasBatch> m_frameBatches;
    struct OverlayEntry {
        Ref<Canvas> canvas;
        int token;
        int order;
    };
    std::vector<OverlayEntry> m_overlays;
    // What each sorting canvas draws, walked again only after some tree
    // changed shape or a canvas below it switched its own sorting on or off:
    // every graphic on an active object in hierarchy order (whether each is
    // enabled is read per frame), and the nested canvases the walk met.
    struct CollectedCanvas {
        Ref<Canvas> canvas;
        uint64_t stamp = 0;
        std::vector<Graphic*> graphics;
        std::vector<std::pair<const Canvas*, bool>> nested;  // canvas, drew in its own batch
    };
    std::vector<CollectedCanvas> m_collected;
    void Collect(CollectedCanvas& entry) const;
};

// The UI module of the current engine.
UIModule& UI();

}  // namespace sky
