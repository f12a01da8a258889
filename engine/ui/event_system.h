#pragma once
// Pointer events for the UI: the mouse (pointer ids -1, -2, -3 for the left,
// right and middle buttons) and touches (their finger ids, >= 0), raycast
// against graphics in draw order, delivered to the nearest handler up the
// hierarchy of the object hit. Runs at the frame's UI event point, after
// physics and before FrameStep. While the cursor is locked the mouse does not
// drag; touches still do.
#include <climits>
#include <map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_event.h"

namespace sky {

class Camera;
class Graphic;
class GraphicRaycaster;

enum class PointerButton { Left, Right, Middle };

struct RaycastResult {
    Ref<SceneObject> gameObject;
    Ref<GraphicRaycaster> module;
    int depth = 0;  // draw order; higher is on top
    Vec2 screenPosition;
    bool isValid() const { return gameObject.Alive(); }
};

struct PointerEventData {
    static constexpr int kNoPointer = INT_MIN;
    int pointerId = kNoPointer;
    PointerButton button = PointerButton::Left;
    Vec2 position;
    Vec2 delta;
    Vec2 pressPosition;
    Vec2 scrollDelta;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<SceneObject> pointerEnter;     // the object the pointer is over (handler or not)
    Ref<SceneObject> pointerPress;     // the object that took the press
    Ref<SceneObject> rawPointerPress;  // the object hit at the press
    Ref<SceneObject> pointerDrag;      // the object that takes the drag
    std::vector<Ref<SceneObject>> hovered;
    Ref<Camera> pressEventCamera;
    Ref<Camera> enterEventCamera;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0;
    bool used = false;
    void Use() { used = true; }
    bool IsPointerMoving() const { return delta.SqrLength() > 0; }
};

// Handler interfaces: a component implements the kinds it wants.
struct IPointerEnterHandler { virtual ~IPointerEnterHandler() = default; virtual void OnPointerEnter(PointerEventData& e) = 0; };
struct IPointerExitHandler { virtual ~IPointerExitHandler() = default; virtual void OnPointerExit(PointerEventData& e) = 0; };
struct IPointerDownHandler { virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(PointerEventData& e) = 0; };
struct IPointerUpHandler { virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(PointerEventData& e) = 0; };
struct IPointerClickHandler { virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(PointerEventData& e) = 0; };
struct IInitializePotentialDragHandler { virtual ~IInitializePotentialDragHandler() = default; virtual void OnInitializePotentialDrag(PointerEventData& e) = 0; };
struct IBeginDragHandler { virtual ~IBeginDragHandler() = default; virtual void OnBeginDrag(PointerEventData& e) = 0; };
struct IDragHandler { virtual ~IDragHandler() = default; virtual void OnDrag(PointerEventData& e) = 0; };
struct IEndDragHandler { virtual ~IEndDragHandler() = default; virtual void OnEndDrag(PointerEventData& e) = 0; };
struct IScrollHandler { virtual ~IScrollHandler() = default; virtual void OnScroll(PointerEventData& e) = 0; };
struct ISelectHandler { virtual ~ISelectHandler() = default; virtual void OnSelect() = 0; };
struct IDeselectHandler { virtual ~IDeselectHandler() = default; virtual void OnDeselect() = 0; };
// Called every frame on the selected object (input fields read keys here);
// true when it used this frame's keys, so they do not also navigate.
struct IUpdateSelectedHandler { virtual ~IUpdateSelectedHandler() = default; virtual bool OnUpdateSelected() = 0; };
// Return (or keypad enter) on the selected object.
struct ISubmitHandler { virtual ~ISubmitHandler() = default; virtual void OnSubmit() = 0; };
// An arrow key on the selected object; dir is (-1, 0), (1, 0), (0, -1) or (0, 1).
struct IMoveHandler { virtual ~IMoveHandler() = default; virtual void OnMove(Vec2 dir) = 0; };

// Finds the components of kind H that get an event for obj.
class ExecuteEvents {
public:
    // The nearest object from obj upwards with an active handler of kind H.
    template <class H>
    static SceneObject* GetEventHandler(SceneObject* obj);
    // Calls f on every active handler of kind H on obj; true when there was one.
    template <class H, class F>
    static bool Execute(SceneObject* obj, F&& f);
    template <class H, class F>
    static SceneObject* ExecuteHierarchy(SceneObject* obj, F&& f) {
        SceneObject* target = GetEventHandler<H>(obj);
        if (target) Execute<H>(target, f);
        return target;
    }
};

// Raycasts the graphics of its canvas (those with no nearer raycaster above them).
class GraphicRaycaster final : public Behaviour {
public:
    SKY_COMPONENT(GraphicRaycaster)
    // Hits at a screen point, topmost first. Objects under a group that does not
    // block raycasts, and graphics that are not raycast targets, are skipped.
    void Raycast(Vec2 screenPoint, std::vector<RaycastResult>& results) const;
    // The same over graphics already in draw order (one list shared by every raycaster).
    void Raycast(Vec2 screenPoint, std::vector<RaycastResult>& results, const std::vector<Graphic*>& drawOrder) const;
    Camera* eventCamera() const;
};

// The scene's event system: one per scene; the newest enabled one is current.
class EventSystem final : public Behaviour {
public:
    SKY_COMPONENT(EventSystem)
    int pixelDragThreshold = 10;
    // Arrow keys move the selection and return submits it.
    bool sendNavigationEvents = true;

    static EventSystem* current();
    // Every raycaster's hits at a screen point, topmost first.
    void RaycastAll(Vec2 screenPoint, std::vector<RaycastResult>& results) const;
    // Whether the pointer (mouse -1 by default, or a finger id) is over a UI object.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // The object hit when the pointer's current press began; null when not pressed.
    SceneObject* PressedObject(int pointerId) const;
    const PointerEventData* PointerData(int pointerId) const;

    SceneObject* currentSelectedGameObject() const { return m_selected.Get(); }
    // Deselects the old object and selects the new one (null: nothing selected).
    void SetSelectedGameObject(SceneObject* obj);
    bool alreadySelecting() const { return m_selecting; }

    void EnabledStep() override;
    void DisabledStep() override;
    // The frame's pass: mouse, touches, then the selected object's update.
    void Process();

private:
    PointerEventData& Data(int id);
    void ProcessMouse();
    void ProcessTouches();
    void ProcessPress(PointerEventData& e, bool pressed, bool released);
    void Press(PointerEventData& e);
    void Release(PointerEventData& e);
    void ProcessMove(PointerEventData& e);
    void ProcessDrag(PointerEventData& e);
    void HandleEnterExit(PointerEventData& e, SceneObject* newEnter);
    void Raycast(PointerEventData& e);
    void DeselectIfSelectionChanged(SceneObject* hit);
    void ProcessSelected();

    Vec2 m_lastMouse;
    bool m_mouseSeen = false;

    std::map<int, PointerEventData> m_pointers;
    Ref<SceneObject> m_selected;
    bool m_selecting = false;
};

// An object's event entries: per event kind, scene-bound and run-time listeners.
enum class EventTriggerType { PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag, Scroll, Select, Deselect };

class EventTrigger final : public Behaviour,
                           public IPointerEnterHandler, public IPointerExitHandler,
                           public IPointerDownHandler, public IPointerUpHandler,
                           public IPointerClickHandler, public IBeginDragHandler,
                           public IDragHandler, public IEndDragHandler,
                           public IScrollHandler, public ISelectHandler, public IDeselectHandler {
public:
    SKY_COMPONENT(EventTrigger)
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        UIEvent<> callback;
    };
    std::vector<Entry> triggers;
    // The entry of that kind, made when absent.
    Entry& EntryFor(EventTriggerType type);

    void OnPointerEnter(PointerEventData&) override { Fire(EventTriggerType::PointerEnter); }
    void OnPointerExit(PointerEventData&) override { Fire(EventTriggerType::PointerExit); }
    void OnPointerDown(PointerEventData&) override { Fire(EventTriggerType::PointerDown); }
    void OnPointerUp(PointerEventData&) override { Fire(EventTriggerType::PointerUp); }
    void OnPointerClick(PointerEventData&) override { Fire(EventTriggerType::PointerClick); }
    void OnBeginDrag(PointerEventData&) override { Fire(EventTriggerType::BeginDrag); }
    void OnDrag(PointerEventData&) override { Fire(EventTriggerType::Drag); }
    void OnEndDrag(PointerEventData&) override { Fire(EventTriggerType::EndDrag); }
    void OnScroll(PointerEventData&) override { Fire(EventTriggerType::Scroll); }
    void OnSelect() override { Fire(EventTriggerType::Select); }
    void OnDeselect() override { Fire(EventTriggerType::Deselect); }
    void RemapRefs(RefRemap& remap) override {
        for (Entry& e : triggers) e.callback.RemapRefs(remap);
    }

private:
    void Fire(EventTriggerType type);
};

// ---- templates ----

template <class H>
SceneObject* ExecuteEvents::GetEventHandler(SceneObject* obj) {
    for (Transform* t = obj ? obj->transform() : nullptr; t; t = t->parent()) {
        for (H* h : t->gameObject()->GetComponents<H>()) {
            auto* c = dynamic_cast<Component*>(h);
            if (c && c->isActiveAndEnabled()) return t->gameObject();
        }
    }
    return nullptr;
}

template <class H, class F>
bool ExecuteEvents::Execute(SceneObject* obj, F&& f) {
    if (!obj) return false;
    bool any = false;
    for (H* h : obj->GetComponents<H>()) {
        auto* c = dynamic_cast<Component*>(h);
        if (!c || !c->isActiveAndEnabled()) continue;
        any = true;
        Engine::Current().Guard(c, "UI event", [&] { f(*h); });
    }
    return any;
}

}  // namespace sky
