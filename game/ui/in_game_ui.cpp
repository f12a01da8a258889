#include "game/ui/in_game_ui.h"

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/ui/graphic.h"
#include "game/heroes/phainon/phainon.h"
#include "game/team/gamemanager.h"
#include "game/team/kit_base.h"
#include "game/ui/player_controller.h"

sky::Ref<InGameUI> InGameUI::instance;

void InGameUI::CreationStep() {
    if (InGameUI* older = instance.Get(); older && older != this) sky::Destroy(older->gameObject());
    instance = this;
}

void InGameUI::DestroyedStep() {
    if (instance.Get() == this) instance = nullptr;
}

void InGameUI::RemapRefs(sky::RefRemap& remap) {
    remap(Ebar);
    for (auto& p : Portraits) remap(p);
}

void InGameUI::SetPortrait(int index) {
    if (Portraits.empty()) return;
    for (size_t i = 0; i < Portraits.size(); ++i)
        if (sky::SceneObject* p = Portraits[i].Get()) p->SetActive(static_cast<int>(i) == index);
}

void InGameUI::SetEbar(int index) {
    sky::Image* bar = Ebar.Get();
    sky::SpritePtr sprite = GetEbarSprite(index);
    if (!bar || !sprite) return;
    bar->sprite = sprite;
    bar->SetVerticesDirty();
    PlayerController* hud = PlayerController::instance.Get();
    gamemanager* gm = gamemanager::instance.Get();
    if (hud && gm && gm->player) hud->ReportCharacterEnergySprite(gm->player.Get(), sprite);
}

sky::SpritePtr InGameUI::GetEbarSprite(int index) const {
    if (index < 0 || index >= static_cast<int>(EBarimage.size())) return nullptr;
    return EBarimage[static_cast<size_t>(index)];
}

bool InGameUI::OwnsUIObject(const sky::Transform* candidate) const {
    for (const sky::Transform* t = candidate; t; t = t->parent())
        if (t == transform()) return true;
    return false;
}

sky::Transform* InGameUI::GetOrCreateCharacterResource(sky::SceneObject* widgetTemplate,
                                                       const std::string& instanceName) {
    if (!widgetTemplate) return nullptr;
    const std::string name = instanceName.empty() ? widgetTemplate->name() + "(Clone)" : instanceName;
    for (auto* t : gameObject()->GetComponentsInChildren<sky::Transform>(true, false))
        if (t->gameObject()->name() == name) return t;
    sky::SceneObject* copy = sky::Instantiate(*widgetTemplate, transform(), false);
    if (!copy) return nullptr;
    copy->SetName(name);
    return copy->transform();
}

namespace {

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
    白厄::SetPortrait = 角色基础代码::SetPortrait.function();
}

}  // namespace

void RegisterInGameUiLinks() {
    static const bool registered = [] {
        sky::LaunchHooks::Add(sky::LaunchPhase::BeforeFirstScene, "ui.InGameUI", [] {
            InGameUI::instance = nullptr;
            InstallInGameUiLinks();
        });
        return true;
    }();
    (void)registered;
    InstallInGameUiLinks();
}
