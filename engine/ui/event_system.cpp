/*
 * Turns mouse, touch and key state into calls on handler components. Process runs the touches,
 * then the mouse, then the selected object. Each pointer has a record in m_pointers that outlives
 * the call: a raycast fills in what lies under it, then the press, release, move and drag steps
 * compare that with what the record remembers and notify handlers up the hierarchy. Hits are
 * sorted by the depths that UIModule::GraphicsInDrawOrder assigns, so the draw order must be built
 * before a raycast. EventTrigger sits at the receiving end and passes events on to listeners.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace sky {

// ---- GraphicRaycaster ----

Camera* GraphicRaycaster::eventCamera() const {
    // The root canvas decides, not the nearest one. Null means either no canvas or a screen
    // overlay, which is hit-tested without a camera; other modes fall back to the main camera when
    // no camera is set.
    Canvas* canvas = gameObject()->GetComponent<Canvas>();
    if (!canvas) return nullptr;
    Canvas* root = canvas->rootCanvas();
    if (root->renderMode() == RenderMode::ScreenSpaceOverlay) return nullptr;
    if (Camera* c = root->worldCamera.Get()) return c;
    return Camera::main();
}

namespace {
// Disabled raycasters are passed over, so a graphic under one goes to the next enabled raycaster
// in its ancestry.
const GraphicRaycaster* NearestRaycaster(const Graphic& g) {
    for (const GraphicRaycaster* r : g.ancestry().raycasters)
        if (r->isActiveAndEnabled()) return r;
    return nullptr;
}
}  // namespace

void GraphicRaycaster::Raycast(Vec2 screenPoint, std::vector<RaycastResult>& results) const {
    Raycast(screenPoint, results, UI().GraphicsInDrawOrder());
}

// Appends to results and leaves what the caller already had there in place. The list must come
// from GraphicsInDrawOrder, since the sort reads the depths set there.
void GraphicRaycaster::Raycast(Vec2 screenPoint, std::vector<RaycastResult>& results,
                               const std::vector<Graphic*>& drawOrder) const {
    if (!gameObject()->GetComponent<Canvas>()) return;
    Camera* cam = eventCamera();
    // Marks where this raycaster's hits begin, so the sort below leaves earlier entries alone.
    size_t first = results.size();
    for (Graphic* g : drawOrder) {
        if (!g->raycastTarget || NearestRaycaster(*g) != this) continue;
        if (!CanvasGroup::GroupBlocksRaycasts(g->ancestry().groups)) continue;
        if (!g->Raycast(screenPoint, cam)) continue;
        RaycastResult r;
        r.gameObject = g->gameObject();
        r.module = const_cast<GraphicRaycaster*>(this);
        r.depth = g->depth();
        r.screenPosition = screenPoint;
        results.push_back(r);
    }
    std::stable_sort(results.begin() + static_cast<long>(first), results.end(),
                     [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
}

// ---- EventSystem ----

EventSystem* EventSystem::current() {
    Engine* e = Engine::TryCurrent();
    UIModule* ui = e ? e->FindModule<UIModule>() : nullptr;
    if (!ui) return nullptr;
    // Searches from the back, where EnabledStep puts the latest one. The cast relies on the list
    // holding nothing but event systems.
    for (auto it = ui->eventSystems.rbegin(); it != ui->eventSystems.rend(); ++it)
        if (Component* c = it->Get(); c && c->isActiveAndEnabled()) return static_cast<EventSystem*>(c);
    return nullptr;
}

void EventSystem::EnabledStep() {
    auto& list = UI().eventSystems;
    // Removing first avoids a duplicate and moves a re-enabled system to the end, which makes it
    // the newest again.
    std::erase(list, Ref<Component>(this));
    list.push_back(Ref<Component>(this));
}

void EventSystem::DisabledStep() {
    std::erase(UI().eventSystems, Ref<Component>(this));
    // Pointers are forgotten without up, exit or end-drag events. The selection is kept.
    m_pointers.clear();
}

// Replaces the contents of results. The draw order is built once and shared, so it is not
// recomputed for each raycaster.
void EventSystem::RaycastAll(Vec2 screenPoint, std::vector<RaycastResult>& results) const {
    results.clear();
    std::vector<GraphicRaycaster*> raycasters = FindObjectsOfType<GraphicRaycaster>();
    if (raycasters.empty()) return;
    std::vector<Graphic*> drawOrder = UI().GraphicsInDrawOrder();
    for (GraphicRaycaster* r : raycasters) r->Raycast(screenPoint, results, drawOrder);
    // Depth is the global draw order: the topmost graphic of every canvas comes first.
    std::stable_sort(results.begin(), results.end(),
                     [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = m_pointers.find(pointerId);
    // Also false once the object under the pointer has been destroyed, and for a finger that has
    // lifted, because its record is erased.
    return it != m_pointers.end() && it->second.pointerEnter.Alive();
}

SceneObject* EventSystem::PressedObject(int pointerId) const {
    auto it = m_pointers.find(pointerId);
    return it == m_pointers.end() ? nullptr : it->second.pointerPressRaycast.gameObject.Get();
}

// The result points into the map. It stays valid while other pointers are added, but not after
// this finger lifts or the system is disabled.
const PointerEventData* EventSystem::PointerData(int pointerId) const {
    auto it = m_pointers.find(pointerId);
    return it == m_pointers.end() ? nullptr : &it->second;
}

void EventSystem::SetSelectedGameObject(SceneObject* obj) {
    // Blocks a select or deselect handler from changing the selection again from inside its own
    // callback.
    if (m_selecting) {
        Log::Warning("EventSystem: selection changed while a selection change is running; ignored", this);
        return;
    }
    if (m_selected.Get() == obj) return;
    m_selecting = true;
    ExecuteEvents::Execute<IDeselectHandler>(m_selected.Get(), [](IDeselectHandler& h) { h.OnDeselect(); });
    // Assigned between the two callbacks: OnDeselect still finds the old object as the selection,
    // and OnSelect finds the new one.
    m_selected = obj;
    ExecuteEvents::Execute<ISelectHandler>(obj, [](ISelectHandler& h) { h.OnSelect(); });
    m_selecting = false;
}

// Makes the record on first use. References into a std::map survive later insertions, so callers
// can hold one while other pointers are added.
PointerEventData& EventSystem::Data(int id) {
    PointerEventData& d = m_pointers[id];
    d.pointerId = id;
    return d;
}

// Enabled systems other than the current one do nothing. The selected object comes last, so a
// selection made by a press gets its update in the same pass.
void EventSystem::Process() {
    if (current() != this) return;
    ProcessTouches();
    ProcessMouse();
    ProcessSelected();
}

void EventSystem::ProcessSelected() {
    SceneObject* sel = m_selected.Get();
    if (!sel) return;
    bool used = false;
    // The call stands before "|| used" so that short-circuiting cannot skip a handler after
    // another has used the keys.
    ExecuteEvents::Execute<IUpdateSelectedHandler>(sel, [&](IUpdateSelectedHandler& h) { used = h.OnUpdateSelected() || used; });
    // The selection is read again because an update handler may have cleared it.
    if (used || !sendNavigationEvents || !m_selected.Get()) return;
    Vec2 dir;
    // One direction per pass: with left and up pressed together, left wins.
    if (Input::GetKeyDown(KeyCode::LeftArrow)) dir = {-1, 0};
    else if (Input::GetKeyDown(KeyCode::RightArrow)) dir = {1, 0};
    else if (Input::GetKeyDown(KeyCode::UpArrow)) dir = {0, 1};
    else if (Input::GetKeyDown(KeyCode::DownArrow)) dir = {0, -1};
    if (dir != Vec2{}) ExecuteEvents::Execute<IMoveHandler>(sel, [&](IMoveHandler& h) { h.OnMove(dir); });
    // Submit goes to the current selection, which OnMove may just have changed.
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter))
        ExecuteEvents::Execute<ISubmitHandler>(m_selected.Get(), [](ISubmitHandler& h) { h.OnSubmit(); });
}

// RaycastAll sorts topmost first, so the front hit is the one the pointer sees. With no hits the
// result is reset, so no old target lingers.
void EventSystem::Raycast(PointerEventData& e) {
    std::vector<RaycastResult> hits;
    RaycastAll(e.position, hits);
    e.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
}

void EventSystem::ProcessMouse() {
    Vec2 pos = Input::MousePosition();
    bool anyButton = false;
    for (int b = 0; b < 3; ++b)
        anyButton = anyButton || Input::GetMouseButtonDown(b) || Input::GetMouseButton(b) || Input::GetMouseButtonUp(b);
    // Until the mouse has moved or pressed, it is not a pointer (touch-only devices).
    if (!m_mouseSeen && pos == m_lastMouse && !anyButton) return;
    m_mouseSeen = true;
    Vec2 delta = pos - m_lastMouse;
    m_lastMouse = pos;
    // The left record does the raycast for all three buttons; the others copy its result.
    PointerEventData& left = Data(kMouseLeftPointerId);
    left.position = pos;
    left.delta = delta;
    left.button = PointerButton::Left;
    Raycast(left);
    SceneObject* hit = left.pointerCurrentRaycast.gameObject.Get();
    for (int b = 0; b < 3; ++b) {
        // Buttons 0, 1 and 2 map to ids -1, -2 and -3.
        PointerEventData& e = Data(-1 - b);
        if (b > 0) {
            e.position = pos;
            e.delta = delta;
            e.button = static_cast<PointerButton>(b);
            e.pointerCurrentRaycast = left.pointerCurrentRaycast;
            // By now the left record has been through ProcessMove. Copying its pointerEnter keeps
            // the right and middle buttons from sending the same enter and exit events again.
            e.pointerEnter = left.pointerEnter;
        }
        ProcessPress(e, Input::GetMouseButtonDown(b), Input::GetMouseButtonUp(b));
        if (b == 0) ProcessMove(e);
        ProcessDrag(e);
    }
    Vec2 wheel = Input::MouseScrollDelta();
    if (wheel.SqrLength() > 0 && hit) {
        left.scrollDelta = wheel;
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(hit, [&](IScrollHandler& h) { h.OnScroll(left); });
    }
}

void EventSystem::ProcessTouches() {
    for (const Touch& t : Input::Touches()) {
        PointerEventData& e = Data(t.fingerId);
        e.position = t.position;
        // A new finger has no earlier position, so its first delta is zero and cannot start a
        // drag.
        e.delta = t.phase == TouchPhase::Began ? Vec2{} : t.deltaPosition;
        e.button = PointerButton::Left;
        Raycast(e);
        bool pressed = t.phase == TouchPhase::Began;
        bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        ProcessPress(e, pressed, released);
        if (released) {
            // A lifted finger is over nothing, so its whole hovered chain gets exit events before
            // the record goes.
            HandleEnterExit(e, nullptr);
            // This destroys the record that e refers to, so the loop must move on without touching
            // e. A later touch with the same finger id starts fresh.
            m_pointers.erase(t.fingerId);
            continue;
        }
        ProcessMove(e);
        ProcessDrag(e);
    }
}

// Press comes first, so a tap that begins and ends within one pass still makes a full click.
void EventSystem::ProcessPress(PointerEventData& e, bool pressed, bool released) {
    if (pressed) Press(e);
    if (released) Release(e);
}

void EventSystem::DeselectIfSelectionChanged(SceneObject* hit) {
    // Pressing a child of the selected object finds that same object as handler and keeps the
    // selection. Pressing empty space finds null and clears it. Selecting the new object is left
    // to its handlers.
    SceneObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(hit);
    if (selectable != m_selected.Get()) SetSelectedGameObject(nullptr);
}

void EventSystem::Press(PointerEventData& e) {
    e.eligibleForClick = true;
    e.delta = {};
    e.dragging = false;
    e.used = false;
    e.useDragThreshold = true;
    e.pressPosition = e.position;
    e.pointerPressRaycast = e.pointerCurrentRaycast;
    SceneObject* hit = e.pointerCurrentRaycast.gameObject.Get();
    // Runs before the pointer-down handlers, so a selection made by one of them is not cleared
    // again.
    DeselectIfSelectionChanged(hit);
    if (e.pointerEnter.Get() != hit) HandleEnterExit(e, hit);
    GraphicRaycaster* module = e.pointerCurrentRaycast.module.Get();
    e.pressEventCamera = module ? module->eventCamera() : nullptr;
    SceneObject* pressed =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
    // An object that handles clicks but not presses still becomes pointerPress, which Release
    // needs to match the click.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    float now = Time::UnscaledTime();
    if (pressed && pressed == e.pointerPress.Get() && now - e.clickTime < 0.3f) ++e.clickCount;
    else e.clickCount = 1;
    e.clickTime = now;
    e.pointerPress = pressed;
    e.rawPointerPress = hit;
    // Looked up apart from the press, so a button inside a draggable list can take the press while
    // the list takes the drag.
    e.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    // The handler may turn off useDragThreshold, which was reset to true above; the drag then
    // starts at the first movement.
    if (SceneObject* drag = e.pointerDrag.Get())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
}

void EventSystem::Release(PointerEventData& e) {
    // The up event goes to whatever took the press, wherever the pointer is now.
    ExecuteEvents::Execute<IPointerUpHandler>(e.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    SceneObject* hit = e.pointerCurrentRaycast.gameObject.Get();
    SceneObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    // A click needs the release over the object that took the press.
    if (e.pointerPress.Get() && e.pointerPress.Get() == clickHandler && e.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(clickHandler, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    if (e.pointerDrag.Get() && e.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(e.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(e); });
    // The press state is cleared after the up, click and end-drag handlers, so they can still read
    // it from e.
    e.eligibleForClick = false;
    e.pointerPress = nullptr;
    e.rawPointerPress = nullptr;
    e.pointerPressRaycast = {};
    e.dragging = false;
    e.pointerDrag = nullptr;
    e.pressEventCamera = nullptr;
    if (hit != e.pointerEnter.Get()) HandleEnterExit(e, hit);
}

void EventSystem::ProcessMove(PointerEventData& e) {
    SceneObject* hit = e.pointerCurrentRaycast.gameObject.Get();
    if (hit != e.pointerEnter.Get()) HandleEnterExit(e, hit);
}

// A locked cursor stays put under the game's own mouse look, so mouse drags
// would only be noise; fingers are not the cursor and keep dragging (the
// on-screen stick must work with the cursor locked).
void EventSystem::ProcessDrag(PointerEventData& e) {
    // Mouse ids are negative and finger ids start at 0.
    const bool mouse = e.pointerId < 0;
    if (!e.IsPointerMoving() || !e.pointerDrag.Get()) return;
    if (mouse && Input::CursorLock() == CursorLockMode::Locked) return;
    if (!e.dragging) {
        float threshold = static_cast<float>(pixelDragThreshold);
        // Compares squares to avoid a root. With a threshold of 10, a move of (6, 8) gives 36 + 64
        // = 100 and starts the drag.
        if (!e.useDragThreshold || (e.position - e.pressPosition).SqrLength() >= threshold * threshold) {
            ExecuteEvents::Execute<IBeginDragHandler>(e.pointerDrag.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
            // Set after the callback, so OnBeginDrag still sees dragging as false. The first
            // OnDrag follows in this same call.
            e.dragging = true;
        }
    }
    if (!e.dragging) return;
    // A drag takes over: the press no longer becomes a click.
    if (e.pointerPress.Get() != e.pointerDrag.Get()) {
        // Reached when press and drag belong to different objects: the pressed one gets its up
        // event now and nothing at release. If one object takes both, its press stays in place.
        ExecuteEvents::Execute<IPointerUpHandler>(e.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
        e.eligibleForClick = false;
        e.pointerPress = nullptr;
        e.rawPointerPress = nullptr;
    }
    // Read again because the handlers above may have destroyed the object.
    if (SceneObject* drag = e.pointerDrag.Get())
        ExecuteEvents::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(e); });
}

namespace {
// Lists the object first and its root last; null gives an empty list.
std::vector<SceneObject*> Chain(SceneObject* obj) {
    std::vector<SceneObject*> out;
    for (Transform* t = obj ? obj->transform() : nullptr; t; t = t->parent()) out.push_back(t->gameObject());
    return out;
}
}  // namespace

// Moving from Panel/A to Panel/B exits A and enters B, while Panel gets neither event because it
// is in both chains. Both loops run from the innermost object outwards.
void EventSystem::HandleEnterExit(PointerEventData& e, SceneObject* newEnter) {
    SceneObject* old = e.pointerEnter.Get();
    if (old == newEnter && newEnter) return;
    std::vector<SceneObject*> oldChain = Chain(old), newChain = Chain(newEnter);
    auto inChain = [](const std::vector<SceneObject*>& c, SceneObject* o) {
        return std::find(c.begin(), c.end(), o) != c.end();
    };
    // Exit the old objects up to the first shared ancestor, then enter the new ones.
    for (SceneObject* o : oldChain) {
        if (inChain(newChain, o)) break;
        ExecuteEvents::Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(e); });
        std::erase(e.hovered, Ref<SceneObject>(o));
    }
    // Changed between the two loops, so exit handlers still read the old object and enter handlers
    // the new one.
    e.pointerEnter = newEnter;
    GraphicRaycaster* module = e.pointerCurrentRaycast.module.Get();
    e.enterEventCamera = module ? module->eventCamera() : nullptr;
    for (SceneObject* o : newChain) {
        if (inChain(oldChain, o)) break;
        ExecuteEvents::Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(e); });
        e.hovered.push_back(Ref<SceneObject>(o));
    }
}

// ---- EventTrigger ----

EventTrigger::Entry& EventTrigger::EntryFor(EventTriggerType type) {
    // The returned reference points into triggers, so adding another entry may invalidate it.
    for (Entry& e : triggers)
        if (e.eventID == type) return e;
    triggers.push_back({type, {}});
    return triggers.back();
}

void EventTrigger::Fire(EventTriggerType type) {
    // Several entries may share a kind; all of them fire, in list order.
    for (size_t i = 0; i < triggers.size(); ++i)
        if (triggers[i].eventID == type) triggers[i].callback.Invoke();
}

}  // namespace sky
