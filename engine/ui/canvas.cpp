/*
 * Sizes and scales root canvases to the screen, resolves sorting and group settings through the
 * parents, and runs the UI's per-frame update. Canvases enter the module's list when enabled and
 * leave it when disabled. Each presentation step refreshes the screen size, places the roots,
 * rebuilds layouts and then rebuilds dirty graphics, in that order because each stage uses results
 * of the one before. Parent canvas chains are cached against a global hierarchy change count,
 * while group settings are gathered afresh for each object queried.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input_script.h"
#include "engine/core/hierarchy_changes.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/render_module.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace sky {

UIModule& UI() { return Engine::Current().Module<UIModule>(); }

// ---- Canvas ----

void Canvas::SetScaleFactor(float s) {
    // Written as !(s > 0) so that NaN fails too. On a root canvas the next UpdateRoot overwrites
    // the value set here.
    SKY_FAIL_IF(!(s > 0) || !std::isfinite(s));
    m_scaleFactor = s;
}

void Canvas::SetRenderMode(RenderMode mode) {
    if (mode == m_renderMode) return;
    // Both screen-space modes count as overlay here, matching UpdateRoot, which places everything
    // but WorldSpace on the screen.
    bool leavingOverlay = m_renderMode != RenderMode::WorldSpace && mode == RenderMode::WorldSpace;
    m_renderMode = mode;
    if (!leavingOverlay || !isRootCanvas()) return;
    RectTransform* rt = gameObject()->GetOrAddComponent<RectTransform>();
    if (rt->HasDrivenRootSize()) rt->SetDrivenRootSize(rt->size(), false);
    Vec3 ls = transform()->localScale();
    transform()->SetLocalScale({1, 1, ls.z});
    rt->SetAnchoredPosition({0, 0});
    m_scaleFactor = 1;
}

const std::vector<Canvas*>& Canvas::Chain() const {
    const uint64_t now = HierarchyChangeCount();
    std::vector<Canvas*>& chain = m_chain.canvases;
    // The stamp starts at the largest uint64_t, so a new or copied canvas fills its chain on first
    // use. The returned reference is to the cache itself, and a later call can refill it after a
    // hierarchy change.
    if (m_chain.stamp == now) return chain;
    chain.assign(1, const_cast<Canvas*>(this));
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>()) chain.push_back(c);
    m_chain.stamp = now;
    return chain;
}

bool Canvas::isRootCanvas() const { return Chain().size() == 1; }

Canvas* Canvas::rootCanvas() const { return Chain().back(); }

// The walk starts at this canvas, so the nearest override wins. With chain C, B, A and only B
// overriding, C and B sort by B while A sorts by itself.
const Canvas& Canvas::SortingCanvas() const {
    const std::vector<Canvas*>& chain = Chain();
    for (const Canvas* c : chain)
        if (c->overrideSorting) return *c;
    return *chain.back();
}

// The root's mode and camera decide, whatever a nested canvas has set. The result can also be null
// when the root has no camera assigned.
Camera* Canvas::EventCamera() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode() == RenderMode::ScreenSpaceOverlay) return nullptr;
    return root->worldCamera.Get();
}

void Canvas::UpdateRoot(Vec2 screenSize) {
    if (!isRootCanvas()) return;
    RectTransform* rt = gameObject()->GetOrAddComponent<RectTransform>();
    if (m_renderMode == RenderMode::WorldSpace) {
        m_scaleFactor = 1;
        if (rt->HasDrivenRootSize()) rt->SetDrivenRootSize(rt->size(), false);
        return;
    }
    // Overlay: world space is screen pixels; the root spans the screen at the scale.
    float s = 1;
    if (CanvasScaler* scaler = gameObject()->GetComponent<CanvasScaler>(); scaler && scaler->enabled())
        s = scaler->ComputeScaleFactor(screenSize);
    m_scaleFactor = s;
    Transform* t = transform();
    Vec3 ls = t->localScale();
    if (ls.x != s || ls.y != s) t->SetLocalScale({s, s, ls.z});
    // Dividing by the scale keeps the scaled rectangle exactly as large as the screen. A 1600 x
    // 1200 screen at scale 2 gives a root of 800 x 600, and with pivot (0.5, 0.5) its position
    // becomes (800, 600).
    Vec2 rootSize = screenSize / s;
    if (!rt->HasDrivenRootSize() || rt->size() != rootSize) rt->SetDrivenRootSize(rootSize, true);
    Vec2 pos = Vec2::Scale(rt->pivot(), screenSize);
    if (rt->anchoredPosition() != pos) rt->SetAnchoredPosition(pos);
}

void Canvas::ForceUpdateCanvases() { UI().UpdateCanvases(); }

void Canvas::CreationStep() { gameObject()->GetOrAddComponent<RectTransform>(); }
void Canvas::EnabledStep() {
    UI().RegisterCanvas(this);
    // Places a root at once from the last known screen size, instead of waiting for the next
    // update. Nested canvases return early.
    UpdateRoot(UI().ScreenSize());
}
void Canvas::DisabledStep() { UI().UnregisterCanvas(this); }

// ---- CanvasScaler ----

float CanvasScaler::ComputeScaleFactor(Vec2 screen) const {
    switch (uiScaleMode) {
        case UIScaleMode::ConstantPixelSize:
        case UIScaleMode::ConstantPhysicalSize:
            if (!(scaleFactor > 0) || !std::isfinite(scaleFactor)) {
                Log::WarningOnce("CanvasScaler.scale", "CanvasScaler: scale factor must be positive; using 1");
                return 1;
            }
            return scaleFactor;
        case UIScaleMode::ScaleWithScreenSize: break;
    }
    // These tests also reject NaN, and they keep zero out of the divisions and logarithms below.
    if (!(referenceResolution.x > 0) || !(referenceResolution.y > 0) || !(screen.x > 0) || !(screen.y > 0)) {
        Log::WarningOnce("CanvasScaler.reference",
                         "CanvasScaler: reference resolution and screen must be positive; using scale 1");
        return 1;
    }
    float rw = screen.x / referenceResolution.x;
    float rh = screen.y / referenceResolution.y;
    switch (screenMatchMode) {
        // The smaller ratio leaves the root at least as large as the reference on both axes;
        // Shrink's larger ratio leaves it no larger.
        case ScreenMatchMode::Expand: return std::min(rw, rh);
        case ScreenMatchMode::Shrink: return std::max(rw, rh);
        case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    // Blending logarithms makes opposite ratios cancel evenly. For ratios 4 and 1 with a match of
    // 0.5, the logs 2 and 0 blend to 1, giving scale 2, where a plain average would give 2.5.
    float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    float logW = std::log2(rw);
    float logH = std::log2(rh);
    return std::exp2(logW + (logH - logW) * m);
}

// ---- CanvasGroup ----

namespace {
// Disabled groups are collected as well; ForEachGroup filters them when the values are read.
std::vector<CanvasGroup*> GroupsAbove(const SceneObject& obj) {
    std::vector<CanvasGroup*> groups;
    for (Transform* t = obj.transform(); t; t = t->parent())
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) groups.push_back(g);
    return groups;
}

// The enabled groups, nearest first, up to the first that ignores its parents.
template <class F>
void ForEachGroup(const std::vector<CanvasGroup*>& groups, F&& f) {
    for (const CanvasGroup* g : groups) {
        // This test comes before the ignoreParentGroups one, so a disabled group neither
        // contributes nor cuts off the groups above it.
        if (!g->enabled()) continue;
        f(*g);
        if (g->ignoreParentGroups) return;
    }
}
}  // namespace

// Two enabled groups at 0.5 give 0.25. With no groups the result is 1, and the two boolean queries
// likewise return true.
float CanvasGroup::GroupAlpha(const std::vector<CanvasGroup*>& groups) {
    float a = 1;
    ForEachGroup(groups, [&](const CanvasGroup& g) { a *= std::clamp(g.alpha, 0.0f, 1.0f); });
    return a;
}

bool CanvasGroup::GroupAllowsInteraction(const std::vector<CanvasGroup*>& groups) {
    bool ok = true;
    ForEachGroup(groups, [&](const CanvasGroup& g) { ok = ok && g.interactable; });
    return ok;
}

bool CanvasGroup::GroupBlocksRaycasts(const std::vector<CanvasGroup*>& groups) {
    bool ok = true;
    ForEachGroup(groups, [&](const CanvasGroup& g) { ok = ok && g.blocksRaycasts; });
    return ok;
}

float CanvasGroup::GroupAlpha(const SceneObject& obj) { return GroupAlpha(GroupsAbove(obj)); }
bool CanvasGroup::GroupAllowsInteraction(const SceneObject& obj) { return GroupAllowsInteraction(GroupsAbove(obj)); }
bool CanvasGroup::GroupBlocksRaycasts(const SceneObject& obj) { return GroupBlocksRaycasts(GroupsAbove(obj)); }

// ---- UIModule ----

UIModule::UIModule() {
    // Recorded input may name a UI object instead of a screen point.
    InputScriptPlayer::targetResolver = [](std::string_view path, Vec2 offset) {
        return RectTransformUtility::ScreenPointOfPath(path, offset);
    };
}
UIModule::~UIModule() = default;

Vec2 UIModule::ScreenSize() const { return m_screenSize; }

void UIModule::RegisterCanvas(Canvas* c) {
    Ref<Canvas> r(c);
    if (std::find(m_canvases.begin(), m_canvases.end(), r) == m_canvases.end()) m_canvases.push_back(r);
}

void UIModule::UnregisterCanvas(Canvas* c) {
    Ref<Canvas> r(c);
    std::erase(m_canvases, r);
}

std::vector<Canvas*> UIModule::Canvases() {
    // Dead handles must go first, since the loop below dereferences each one without a check.
    std::erase_if(m_canvases, [](const Ref<Canvas>& c) { return !c.Alive(); });
    std::vector<Canvas*> out;
    for (auto& c : m_canvases)
        if (c->isActiveAndEnabled()) out.push_back(c.Get());
    return out;
}

void UIModule::UIEvents() {
    if (EventSystem* es = EventSystem::current()) es->Process();
    if (eventPass) eventPass();
}

void UIModule::PresentPrep(float, float) {
    UpdateCanvases();
    SyncRender();
}

// Without a render module the size from SetScreenSize stays in use. Roots are placed before
// layouts run, so layouts see the current root size, and graphics come last, once rectangles are
// settled.
void UIModule::UpdateCanvases() {
    if (RenderModule* r = Engine::Current().FindModule<RenderModule>())
        m_screenSize = {static_cast<float>(r->screen().width()), static_cast<float>(r->screen().height())};
    for (Canvas* c : Canvases())
        if (c->isRootCanvas()) c->UpdateRoot(m_screenSize);
    RunLayoutRebuilds();
    for (Graphic* g : GraphicsInDrawOrder()) g->RebuildIfDirty();
}

void UIModule::RegisterLayoutController(Component* c) {
    Ref<Component> r(c);
    if (std::find(m_layoutControllers.begin(), m_layoutControllers.end(), r) == m_layoutControllers.end())
        m_layoutControllers.push_back(r);
}

void UIModule::UnregisterLayoutController(Component* c) { std::erase(m_layoutControllers, Ref<Component>(c)); }

void UIModule::MarkLayoutForRebuild(RectTransform* rect) {
    if (!rect) return;
    Ref<RectTransform> r(rect);
    if (std::find(m_layoutQueue.begin(), m_layoutQueue.end(), r) == m_layoutQueue.end())
        m_layoutQueue.push_back(r);
}

void UIModule::RunLayoutRebuilds() {
    // One rebuild per layout root per pass. A rebuild that marks more layouts
    // leaves them for the next pass, so a layout can never loop within a frame.
    if (m_rebuilding) return;
    // A rebuild that calls ForceUpdateCanvases gets back here and returns at once, though canvases
    // and graphics are still updated in that nested call.
    m_rebuilding = true;
    std::erase_if(m_layoutControllers, [](const Ref<Component>& c) { return !c.Alive(); });
    std::vector<Ref<RectTransform>> roots;
    auto addRoot = [&](RectTransform* rt) {
        // Many controllers can share one layout root; reducing each to its root first means the
        // shared root is rebuilt once.
        Ref<RectTransform> root(&LayoutRebuilder::LayoutRoot(*rt));
        if (std::find(roots.begin(), roots.end(), root) == roots.end()) roots.push_back(root);
    };
    for (auto& c : m_layoutControllers)
        if (c->isActiveAndEnabled())
            if (RectTransform* rt = c->gameObject()->GetComponent<RectTransform>()) addRoot(rt);
    std::vector<Ref<RectTransform>> queue;
    // Emptying the member queue before any rebuild runs means marks made during the rebuilds land
    // in it and survive until the next pass.
    queue.swap(m_layoutQueue);
    for (auto& r : queue)
        if (RectTransform* rt = r.Get()) addRoot(rt);
    // Each handle is resolved again just before use, as an earlier rebuild may have destroyed a
    // later root.
    for (auto& r : roots)
        if (RectTransform* rt = r.Get()) LayoutRebuilder::ForceRebuildLayoutImmediate(*rt);
    m_rebuilding = false;
}

}  // namespace sky
