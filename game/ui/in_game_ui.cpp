/*
 * Keeps one HUD alive across scene loads and lets the hero code drive it without holding a pointer
 * to it. Each new copy retires the previous one and takes over the shared instance, then binds the
 * pause menu if it has a size slider. Hero code calls through function links that look up the
 * instance on every call, so they follow a replacement and do nothing useful, but no harm, while
 * there is no HUD. RegisterInGameUiLinks sets those links and adds launch hooks that reset the
 * instance before the first scene and find the HUD again after it.
 */
#include "game/ui/in_game_ui.h"

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/heroes/phainon/phainon.h"
#include "game/team/gamemanager.h"
#include "game/team/kit_base.h"
#include "game/team/player_input.h"
#include "game/ui/input_customization_ui.h"
#include "game/ui/player_controller.h"

sky::Ref<InGameUI> InGameUI::instance;

SKY_DEFINE_METHODS(InGameUI, sky::Behaviour, SKY_METHOD(InGameUI, OpenPauseMenu), SKY_METHOD(InGameUI, ClosePauseMenu),
                   SKY_METHOD(InGameUI, SetButtonSize), SKY_METHOD(InGameUI, SetMasterVolume),
                   SKY_METHOD(InGameUI, TogglePixelation), SKY_METHOD(InGameUI, InteractButton),
                   SKY_METHOD(InGameUI, CloseInteractButton), SKY_METHOD(InGameUI, OpenTeamList))

// Creation, in order: to the scene root, the older copy gone, this one kept
// across loads and shown, then the pause menu's settings read and bound.
void InGameUI::CreationStep() {
    // Done before DontDestroyOnLoad, which keeps a whole root object; as a child, the HUD would
    // depend on its parent's lifetime.
    transform()->SetParent(nullptr, true);
    // Must run before instance is overwritten, since the older copy is found through it.
    ReplaceOlderCopy();
    instance = this;
    sky::Scenes::DontDestroyOnLoad(gameObject());
    if (auto* canvas = gameObject()->GetComponent<sky::Canvas>()) canvas->SetEnabled(true);
    // A HUD saved with zero scale would be invisible. Only exactly zero on all three axes is
    // replaced; other scales stay.
    if (transform()->localScale() == sky::Vec3{0, 0, 0}) transform()->SetLocalScale({1, 1, 1});
    scaler = gameObject()->GetComponent<sky::CanvasScaler>();
    // The size slider stands for the whole pause menu: without it the buttons, volume, pixelation
    // label and input editor are not set up either.
    if (!UISizeSlider.Get()) return;
    SetUpSizeSlider();
    BindPauseButtons();
    SetUpVolumeControl();
    SetUpPixelationLabel();
    SetUpInputEditor();
}

void InGameUI::ReplaceOlderCopy() {
    InGameUI* older = instance.Get();
    if (!older || older == this) return;
    // Disabled and hidden before Destroy, so the old copy neither acts nor draws should it linger
    // for the rest of the frame.
    older->SetEnabled(false);
    older->gameObject()->SetActive(false);
    sky::Destroy(older->gameObject());
}

// A pause panel kept outside the HUD's own tree goes with it.
void InGameUI::DestroyedStep() {
    // An older copy may be destroyed after its successor has registered; the comparison keeps it
    // from clearing the new instance.
    if (instance.Get() == this) instance = nullptr;
    sky::SceneObject* panel = pausePanel.Get();
    if (panel && !OwnsUIObject(panel->transform())) sky::Destroy(panel);
}

// Passes on the references to scene objects and components. EBarimage holds sprites, which are
// shared assets, and is not among them.
void InGameUI::RemapRefs(sky::RefRemap& remap) {
    for (auto& o : UIList) remap(o);
    for (auto& p : Portrait) remap(p);
    remap(Ebar);
    for (auto& m : MobileControllers) remap(m);
    remap(scaler);
    remap(UISizeSlider);
    remap(VolumeSlider);
    remap(PixelationToggleLabel);
    remap(pausePanel);
    remap(inputCustomization);
    remap(m_resumeButtonObject);
}

void InGameUI::SetPortrait(int index) {
    // All portraits are hidden before the index is checked, so an index out of range, such as -1,
    // leaves none showing.
    for (size_t i = 0; i < Portrait.size(); ++i)
        if (sky::SceneObject* p = Portrait[i].Get()) p->SetActive(false);
    if (index < 0 || index >= static_cast<int>(Portrait.size())) return;
    if (sky::SceneObject* p = Portrait[static_cast<size_t>(index)].Get()) p->SetActive(true);
}

void InGameUI::SetEbar(int index) {
    sky::Image* bar = Ebar.Get();
    sky::SpritePtr sprite = GetEbarSprite(index);
    // An index outside the list or an empty entry leaves the bar with its present sprite.
    if (!bar || !sprite) return;
    bar->sprite = sprite;
    bar->SetVerticesDirty();
    PlayerController* frames = PlayerController::instance.Get();
    gamemanager* gm = gamemanager::instance.Get();
    // The sprite is also reported for the current player, provided the controller, the game
    // manager and its player all exist; the bar itself changes either way.
    if (frames && gm && gm->player) frames->ReportCharacterEnergySprite(gm->player.Get(), sprite);
}

sky::SpritePtr InGameUI::GetEbarSprite(int index) const {
    if (index < 0 || index >= static_cast<int>(EBarimage.size())) return nullptr;
    return EBarimage[static_cast<size_t>(index)];
}

// Climbs the parent chain, so any depth counts and the HUD's own transform counts as owned. Null
// gives false.
bool InGameUI::OwnsUIObject(const sky::Transform* candidate) const {
    for (const sky::Transform* t = candidate; t; t = t->parent())
        if (t == transform()) return true;
    return false;
}

// Hands out one widget per name: the first call copies the template under the HUD, later calls
// return that copy. With an empty name, a template called "Ring" is looked up and created as
// "Ring(Clone)". Callers that pass the same name share the widget, even if their templates differ.
sky::Transform* InGameUI::GetOrCreateCharacterResource(sky::SceneObject* widgetTemplate,
                                                       const std::string& instanceName) {
    if (!widgetTemplate) return nullptr;
    const std::string name = instanceName.empty() ? widgetTemplate->name() + "(Clone)" : instanceName;
    // Hidden widgets are searched too, so one that was switched off is reused rather than copied
    // again.
    for (auto* t : gameObject()->GetComponentsInChildren<sky::Transform>(true, false))
        if (t->gameObject()->name() == name) return t;
    sky::SceneObject* copy = sky::Instantiate(*widgetTemplate, transform(), false);
    if (!copy) return nullptr;
    copy->SetName(name);
    return copy->transform();
}

sky::Transform* InGameUI::GetOrCreateCharacterResource(sky::Transform* widgetTemplate,
                                                       const std::string& instanceName) {
    return GetOrCreateCharacterResource(widgetTemplate ? widgetTemplate->gameObject() : nullptr, instanceName);
}

// The interact button is the second entry of MobileControllers, so the order of that list matters
// here and in CloseInteractButton.
void InGameUI::InteractButton() {
    if (MobileControllers.size() < 2) return;
    if (sky::SceneObject* button = MobileControllers[1].Get()) button->SetActive(true);
}

void InGameUI::CloseInteractButton() {
    sky::SceneObject* button = MobileControllers.size() >= 2 ? MobileControllers[1].Get() : nullptr;
    if (!button) return;
    // The release is sent before hiding, because a button hidden while held may not deliver its
    // own and the input would stay pressed.
    if (PlayerInput* input = PlayerInput::instance.Get()) input->OninteractButtonUp();
    button->SetActive(false);
}

// Finds the HUD even when inactive and makes it the instance, then ensures the game starts with
// the pause panel closed.
void InGameUI::RestorePlayModeUIState() {
    InGameUI* hud = sky::FindObjectOfType<InGameUI>(true);
    if (!hud) return;
    instance = hud;
    sky::Slider* slider = hud->UISizeSlider.Get();
    if (!hud->pausePanel.Get() && slider) {
        // With no panel assigned, the slider's grandparent is taken as the panel; if the slider
        // sits less deep, the panel stays unset.
        sky::Transform* parent = slider->transform()->parent();
        sky::Transform* grand = parent ? parent->parent() : nullptr;
        if (grand) hud->pausePanel = grand->gameObject();
    }
    if (sky::SceneObject* panel = hud->pausePanel.Get()) panel->SetActive(false);
}

namespace {

// Each handler fetches the instance when called instead of capturing a HUD, so it stays valid
// across replacements. Without a HUD, lookups give null or false and setters do nothing.
void InstallInGameUiLinks() {
    角色基础代码::GetOrCreateCharacterResource = [](sky::SceneObject* widgetTemplate,
                                                   const std::string& name) -> sky::SceneObject* {
        InGameUI* hud = InGameUI::instance.Get();
        sky::Transform* t = hud ? hud->GetOrCreateCharacterResource(widgetTemplate, name) : nullptr;
        return t ? t->gameObject() : nullptr;
    };
    角色基础代码::OwnsUIObject = [](sky::SceneObject* widget) {
        InGameUI* hud = InGameUI::instance.Get();
        return hud && widget && hud->OwnsUIObject(widget->transform());
    };
    角色基础代码::SetEbar = [](int index) {
        if (InGameUI* hud = InGameUI::instance.Get()) hud->SetEbar(index);
    };
    角色基础代码::SetPortrait = [](int index) {
        if (InGameUI* hud = InGameUI::instance.Get()) hud->SetPortrait(index);
    };
    角色基础代码::GetEbarSprite = [](int index) -> sky::SpritePtr {
        InGameUI* hud = InGameUI::instance.Get();
        return hud ? hud->GetEbarSprite(index) : nullptr;
    };
    // Copies the handler assigned just above, so it has to come after that assignment.
    白厄::SetPortrait = 角色基础代码::SetPortrait.function();
}

}  // namespace

void RegisterInGameUiLinks() {
    // The static initialiser runs once, so repeated calls do not add the hooks twice, while the
    // links at the end are set again on each call.
    static const bool registered = [] {
        sky::LaunchHooks::Add(sky::LaunchPhase::BeforeFirstScene, "ui.InGameUI", [] {
            InGameUI::instance = nullptr;
            InstallInGameUiLinks();
        });
        // Has to wait for the first scene, since it searches for a HUD object in it.
        sky::LaunchHooks::Add(sky::LaunchPhase::AfterFirstScene, "ui.InGameUI.RestorePlayModeUIState",
                              [] { InGameUI::RestorePlayModeUIState(); });
        return true;
    }();
    (void)registered;
    InstallInGameUiLinks();
}
