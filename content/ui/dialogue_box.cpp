/*
 * Builds the dialogue canvas from HUD boxes and menu widgets, then hands the box, its two texts
 * and the prompt to a `UImanage` on that canvas, which also goes into the manager's `UI` list. The
 * passed manager is used only for that list entry; button presses look up `gamemanager::instance`
 * at the time of the press. The canvas has to be inactive while the component is added and wired,
 * and is switched on last.
 */
#include "content/ui/dialogue_box.h"

#include "content/prefabs/townsfolk_art.h"
#include "content/ui/hud_box.h"
#include "content/ui/menu_widgets.h"
#include "engine/core/scene_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/stages/dialogue/ui_manage.h"
#include "game/team/gamemanager.h"

namespace content {

namespace {

constexpr sky::Vec2 kBoxSize{296, 60};
constexpr int kCanvasOrder = 20;  // over the HUD
constexpr int kDialogueBoxEntry = 8;

// The buttons reach the manager that lives when they are pressed: the one
// that placed the box may have been replaced by a newer scene's manager.
void OnLiveManager(sky::Button* button, void (gamemanager::*call)()) {
    // The lambda holds a copy of the member pointer, so it stays valid after this call returns.
    // With no live manager a press does nothing.
    button->onClick.AddListener([call] {
        if (gamemanager* gm = gamemanager::instance.Get()) (gm->*call)();
    });
}

sky::Text* Label(const char* name, sky::Transform* parent, sky::Vec2 anchor, sky::Vec2 size, sky::Vec2 at,
                 const char* caption, int fontSize, sky::TextAnchor alignment, sky::Color color) {
    sky::Text* text = MenuLabel(name, parent, anchor, size, at, caption, fontSize, alignment, color);
    text->raycastTarget = false;
    return text;
}

// "点击继续" and its button, bottom right inside the box.
sky::SceneObject* ContinuePrompt(sky::Transform* box) {
    sky::RectTransform* prompt = HudBox("Spacebar", box, {1, 0}, {120, 18}, {-6, 4});
    Label("Prompt", prompt->transform(), {0, 0.5f}, {60, 16}, {0, 0}, kContinuePromptText, 10,
          sky::TextAnchor::MiddleLeft, kMenuDimInk);
    OnLiveManager(MenuButton("Continue", prompt->transform(), {1, 0.5f}, {44, 16}, {0, 0}, kContinueButtonText, 10),
                  &gamemanager::ResumeTimeLine);
    // Off by its own flag: activating the box alone leaves the prompt hidden, and `spacebar` is
    // the handle for showing it.
    prompt->gameObject()->SetActive(false);
    return prompt->gameObject();
}

}  // namespace

UImanage* PlaceDialogueBox(gamemanager* manager) {
    sky::SceneObject* canvas = MenuCanvas("DialogueCanvas", kCanvasOrder);
    sky::RectTransform* box = HudBox("DialogueBox", canvas->transform(), {0.5f, 1}, kBoxSize, {0, -6});
    auto* frame = box->gameObject()->AddComponent<sky::Image>();
    frame->sprite = DialogueBoxFrameSprite(static_cast<int>(kBoxSize.x), static_cast<int>(kBoxSize.y));
    sky::Transform* t = box->transform();
    sky::Text* speaker = Label("CharacterName", t, {0, 1}, {140, 16}, {10, -4}, "", 11, sky::TextAnchor::MiddleLeft, kMenuGold);
    // 296 - 20 = 276 wide starting at 10, so the line ends 10 short of the right edge too.
    sky::Text* line = Label("DialogueLine", t, {0, 1}, {kBoxSize.x - 20, 30}, {10, -20}, "", 12, sky::TextAnchor::UpperLeft,
                            kMenuInk);
    OnLiveManager(MenuButton("Skip", t, {1, 1}, {40, 14}, {-6, -4}, kSkipButtonText, 9), &gamemanager::SkipTimeLine);
    sky::SceneObject* prompt = ContinuePrompt(t);
    // Its own flag stays off when the canvas is activated below, so the component goes live with
    // nothing displayed.
    box->gameObject()->SetActive(false);
    canvas->SetActive(false);  // the fields are set before its creation step
    auto* ui = canvas->AddComponent<UImanage>();
    ui->dialogueBox = box->gameObject();
    ui->characterNameText = speaker;
    ui->DialogueLineText = line;
    ui->spacebar = prompt;
    canvas->SetActive(true);
    if (manager) {
        // Entry 8 needs a size of at least 9; a longer list keeps its length and has that entry
        // overwritten.
        if (manager->UI.size() <= kDialogueBoxEntry) manager->UI.resize(kDialogueBoxEntry + 1);
        manager->UI[kDialogueBoxEntry] = canvas;
    }
    return ui;
}

}  // namespace content
