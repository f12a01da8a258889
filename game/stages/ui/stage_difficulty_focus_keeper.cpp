/*
 * AfterFrameStep notes which stage button holds the selection, and FrameStep gives the selection
 * back to that button after a press that left none selected.
 */
#include "game/stages/ui/stage_difficulty_focus_keeper.h"

#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "game/stages/ui/setting.h"

// The search goes up through the parents, so a selected child of a stage button counts too, while
// a Setting outside stageList does not.
bool StageDifficultyFocusKeeper::IsStageButton(sky::SceneObject* o) const {
    sky::Transform* list = stageList.Get();
    Setting* stage = o ? o->GetComponentInParent<Setting>() : nullptr;
    return list && stage && stage->transform()->IsChildOf(list);
}

void StageDifficultyFocusKeeper::AfterFrameStep() {
    sky::EventSystem* events = sky::EventSystem::current();
    sky::SceneObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    // Left unchanged when something else or nothing is selected, so the press that clears the
    // selection does not also erase the memory of it.
    if (IsStageButton(selected)) lastSelectedStage = selected->GetComponentInParent<Setting>()->gameObject();
}

bool StageDifficultyFocusKeeper::PressedOnArea() const {
    if (!sky::Input::GetMouseButtonDown(0)) return false;
    auto* rect = gameObject()->GetComponent<sky::RectTransform>();
    return rect && sky::RectTransformUtility::RectangleContainsScreenPoint(*rect, sky::Input::MousePosition(), nullptr);
}

// A press that left no stage button selected (the arrows, the background)
// gives the selection back to the last stage; a press on another stage
// button keeps that one.
void StageDifficultyFocusKeeper::FrameStep() {
    if (!PressedOnArea()) return;
    sky::EventSystem* events = sky::EventSystem::current();
    sky::SceneObject* last = lastSelectedStage.Get();
    // A button that is gone or hidden cannot take the selection back.
    if (!events || !last || !last->activeInHierarchy()) return;
    if (IsStageButton(events->currentSelectedGameObject())) return;
    events->SetSelectedGameObject(last);
}

void StageDifficultyFocusKeeper::RemapRefs(sky::RefRemap& remap) {
    remap(stageList, lastSelectedStage);
}
