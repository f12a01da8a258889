#pragma once
// Base of modal panels: opens and closes its root with a scale transition on
// real time, closes on Escape, raises the panel's canvases above the HUD and
// holds one panel input lock while open. A held Alt key is reported to the lock
// as a loss of focus so the cursor is freed.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"

class ModalPanelController : public sky::Behaviour {
    SKY_COMPONENT(ModalPanelController)

public:
    static constexpr float kClosedScale = 0.88f;
    static constexpr int kCanvasFloor = 100;

    sky::Ref<sky::SceneObject> panelRoot;
    float transitionSpeed = 18;

    bool IsOpen() const { return m_isOpen; }
    virtual void OpenPanel();
    virtual void ClosePanel();

    void FirstFrameStep() override;
    void FrameStep() override;
    void DisabledStep() override;
    void RemapRefs(sky::RefRemap& remap) override {
        sky::Behaviour::RemapRefs(remap);
        remap(panelRoot);
    }

    // True once an open panel has closed on this frame's Escape. The key is
    // consumed then, so the pause menu never opens on the same press; other
    // open panels read this flag and close as well.
    static bool EscapeHandledThisFrame();
    // Marks this frame's Escape as handled and consumes the key: for panels
    // that close on Escape without deriving from this class.
    static void MarkEscapeHandled();

private:
    void StartTransition(bool opening);
    sky::Routine Transition(bool opening);
    void RaiseCanvases();

    sky::RoutineHandle m_transition;
    bool m_isOpen = false;
    bool m_altHeld = false;
    static inline int s_escapeFrame = -1;
};
