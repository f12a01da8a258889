/*
 * Keeps a panel's open flag, its scale animation and the shared input lock in step. OpenPanel and
 * ClosePanel change the flag and the lock at once, while the Transition routine catches up
 * visually and hides the root only when the closing scale is reached. FrameStep turns Escape into
 * ClosePanel, and a static frame number shared by the panels tells them that the press was already
 * used.
 */
#include "game/ui/modal_panel_controller.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "game/team/gameplay_panel_input_lock.h"

namespace {
float SquaredDistance(sky::Vec3 a, sky::Vec3 b) {
    sky::Vec3 d{a.x - b.x, a.y - b.y, a.z - b.z};
    return d.x * d.x + d.y * d.y + d.z * d.z;
}
}  // namespace

bool ModalPanelController::EscapeHandledThisFrame() { return s_escapeFrame == sky::Time::FrameCount(); }

void ModalPanelController::MarkEscapeHandled() {
    // Frame numbers restart with each engine context: forget the mark then.
    static const bool hooked = [] {
        // Registered inside a static initialiser, so the hook is added once however many presses
        // are handled.
        sky::LaunchHooks::Add(sky::LaunchPhase::Shutdown, "ui: modal Escape mark", [] { s_escapeFrame = -1; });
        return true;
    }();
    (void)hooked;
    s_escapeFrame = sky::Time::FrameCount();
    sky::Input::ConsumeKeyDown(sky::KeyCode::Escape);
}

void ModalPanelController::OpenPanel() {
    sky::SceneObject* root = panelRoot.Get();
    // A second open returns here, so each Acquire is matched by one Release, in ClosePanel or
    // DisabledStep.
    if (m_isOpen || !root) return;
    root->SetActive(true);
    root->transform()->SetLocalScale({kClosedScale, kClosedScale, kClosedScale});
    root->transform()->SetAsLastSibling();
    RaiseCanvases();
    m_isOpen = true;
    GameplayPanelInputLock::Acquire();
    StartTransition(true);
}

void ModalPanelController::ClosePanel() {
    sky::SceneObject* root = panelRoot.Get();
    if (!root) return;
    if (m_isOpen) {
        m_isOpen = false;
        GameplayPanelInputLock::Release();
        StartTransition(false);
    } else if (root->activeSelf()) {
        // Reached when the panel counts as closed but its root still shows, for example after
        // DisabledStep. The lock was given back then, so only the hiding is left to do.
        StartTransition(false);
    }
}

void ModalPanelController::RaiseCanvases() {
    for (sky::Canvas* c : panelRoot->GetComponentsInChildren<sky::Canvas>(true)) {
        c->overrideSorting = true;
        // Raises low orders only: 40 becomes 100, 600 stays 600.
        c->sortingOrder = std::max(c->sortingOrder, kCanvasFloor);
    }
}

void ModalPanelController::StartTransition(bool opening) {
    // Two routines left running would pull the scale towards different targets.
    if (m_transition.IsRunning()) StopRoutine(m_transition);
    m_transition = {};
    if (!gameObject()->activeInHierarchy()) {
        // No routine can run here: settle at once.
        sky::SceneObject* root = panelRoot.Get();
        if (root && !opening) root->SetActive(false);
        if (root) root->transform()->SetLocalScale({1, 1, 1});
        return;
    }
    m_transition = StartRoutine(Transition(opening));
}

sky::Routine ModalPanelController::Transition(bool opening) {
    const float t = opening ? 1.0f : kClosedScale;
    const sky::Vec3 target{t, t, t};
    for (;;) {
        sky::SceneObject* root = panelRoot.Get();
        if (!root) co_return;
        sky::Transform* tr = root->transform();
        sky::Vec3 s = tr->localScale();
        // A squared distance, so the loop ends within 0.01 of the target; the exact scale is set
        // afterwards.
        if (SquaredDistance(s, target) <= 0.0001f) break;
        // Capped so a long frame lands on the target instead of overshooting.
        float k = std::clamp(sky::Time::UnscaledDeltaTime() * transitionSpeed, 0.0f, 1.0f);
        // Covers a share of the remaining distance, so the motion slows near the end: at speed 18
        // and 1/60 s, k is 0.3 and 0.88 moves to 0.916.
        tr->SetLocalScale({s.x + (target.x - s.x) * k, s.y + (target.y - s.y) * k, s.z + (target.z - s.z) * k});
        co_await sky::Wait::Frame();
    }
    if (sky::SceneObject* root = panelRoot.Get()) {
        root->transform()->SetLocalScale(target);
        if (!opening) {
            root->SetActive(false);
            root->transform()->SetLocalScale({1, 1, 1});
        }
    }
    m_transition = {};
}

void ModalPanelController::FirstFrameStep() {
    if (sky::SceneObject* root = panelRoot.Get()) {
        root->SetActive(false);
        root->transform()->SetLocalScale({1, 1, 1});
    }
}

void ModalPanelController::FrameStep() {
    // The first panel to react consumes the key, so the others can learn of the press only from
    // the frame mark.
    if (m_isOpen && (sky::Input::GetKeyDown(sky::KeyCode::Escape) || EscapeHandledThisFrame())) {
        MarkEscapeHandled();
        ClosePanel();
    }
    bool alt = sky::Input::GetKey(sky::KeyCode::LeftAlt) || sky::Input::GetKey(sky::KeyCode::RightAlt);
    if (alt != m_altHeld) {
        m_altHeld = alt;
        GameplayPanelInputLock::SetApplicationFocus(!alt);
    }
}

void ModalPanelController::DisabledStep() {
    if (!m_isOpen) return;
    m_isOpen = false;
    GameplayPanelInputLock::Release();
}
