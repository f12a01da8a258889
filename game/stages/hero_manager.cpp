// HeroManager's life in its scene: the first-frame set-up, the team frames,
// the roster panel and the start of the challenge.
#include "game/stages/hero_manager.h"

#include "engine/core/engine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/stages/scenes_manager.h"
#include "game/stages/ui/button_selector.h"
#include "game/ui/hero_roster_panel.h"
#include "game/ui/hero_selection_details.h"

SKY_DEFINE_METHODS(HeroManager, sky::Behaviour, SKY_METHOD(HeroManager, BeginChallenge),
                   SKY_METHOD(HeroManager, OpenRoster), SKY_METHOD(HeroManager, RefreshTeamFrames))

sky::Ref<HeroManager> HeroManager::instance;

// The first live manager keeps its place and a later copy destroys its own object. Because Alive
// is tested, a new scene's manager can take over from one that was destroyed.
void HeroManager::CreationStep() {
    if (instance.Alive() && instance.Get() != this) {
        sky::Destroy(gameObject());
        return;
    }
    instance = this;
}

void HeroManager::FirstFrameStep() { InitializeSelectionUI(); }

// Disabling only closes the panel, so the same copy can be opened again later.
void HeroManager::DisabledStep() {
    if (HeroRosterPanel* panel = rosterPanel.Get()) panel->Close();
}

void HeroManager::DestroyedStep() {
    // The roster copy is created without a parent, so it has to be destroyed explicitly along with
    // its manager.
    if (HeroRosterPanel* panel = rosterPanel.Get()) sky::Destroy(panel->gameObject());
}

void HeroManager::InitializeSelectionUI() {
    // The flag lets the saved team be restored once, so a repeated call does not overwrite later
    // choices. With no frames it stays false, and a later call can still restore.
    if (!restoredSavedTeam && !UIFrames.empty()) {
        RestoreSavedTeam();
        restoredSavedTeam = true;
    }
    // The menu's listeners are cleared before this manager adds its own: if both references name
    // the same button, the reverse order would remove the new listener.
    if (ButtonSelector* menu = ButtonSelector::instance.Get())
        if (sky::Button* menuStart = menu->startButton.Get()) menuStart->onClick.RemoveAllListeners();
    if (sky::Button* start = startButton.Get()) {
        start->onClick.RemoveAllListeners();
        sky::Ref<HeroManager> self(this);
        start->onClick.AddListener([self] {
            if (HeroManager* m = self.Get()) m->BeginChallenge();
        });
    }
    // The team needs one entry per frame: an empty team with 3 frames is filled here, a team of 3
    // is left alone.
    if (Team.size() != UIFrames.size()) FillDefaultTeam();
    BindFrameButtons();
    RefreshTeamFrames();
}

void HeroManager::BindFrameButtons() {
    sky::Ref<HeroManager> self(this);
    for (std::size_t i = 0; i < UIFrames.size(); ++i) {
        sky::SceneObject* frame = UIFrames[i].Get();
        sky::Button* button = frame ? frame->GetComponent<sky::Button>() : nullptr;
        if (!button) continue;
        button->onClick.RemoveAllListeners();
        // Captured by value, so each button keeps its own slot number.
        int slot = static_cast<int>(i);
        button->onClick.AddListener([self, slot] {
            if (HeroManager* m = self.Get()) m->OpenRoster(slot);
        });
    }
}

// Expects the mask as the frame's second child and the portrait image on the mask's first child; a
// frame built otherwise is left untouched.
void HeroManager::RefreshPortrait(int slot) {
    sky::SceneObject* frame = UIFrames[static_cast<std::size_t>(slot)].Get();
    if (!frame || frame->transform()->childCount() < 2) return;
    sky::Transform* mask = frame->transform()->GetChild(1);
    sky::Transform* holder = mask->childCount() > 0 ? mask->GetChild(0) : nullptr;
    sky::Image* portrait = holder ? holder->gameObject()->GetComponent<sky::Image>() : nullptr;
    if (!portrait) return;
    HeroInfoPtr info = GetTeamInfo(slot);
    portrait->sprite = info ? info->sprite : nullptr;
    portrait->color.a = info ? 1.0f : 0.0f;
    portrait->SetVerticesDirty();
    sky::RectTransform* rect = &portrait->rectTransform();
    // The position seen first is stored per portrait and handed to the framing on every refresh,
    // so offsets do not build up from one refresh to the next.
    auto seen = teamPortraitPositions.find(rect);
    if (seen == teamPortraitPositions.end())
        seen = teamPortraitPositions.emplace(sky::Ref<sky::RectTransform>(rect), rect->anchoredPosition()).first;
    if (HeroRosterPanel* framing = rosterPanelPrefab.Get()) framing->ApplyPreviewFraming(rect, info, seen->second);
}

void HeroManager::RefreshTeamFrames() {
    for (std::size_t i = 0; i < UIFrames.size(); ++i) RefreshPortrait(static_cast<int>(i));
    if (sky::Button* start = startButton.Get()) start->SetInteractable(SelectedCount() > 0);
    if (HeroSelectionDetails* details = gameObject()->GetComponent<HeroSelectionDetails>()) details->Refresh();
}

void HeroManager::OpenRoster(int slot) {
    // The panel is created on first use and then reused; if it has been destroyed, a new copy is
    // made.
    if (!rosterPanel.Alive()) {
        HeroRosterPanel* prefab = rosterPanelPrefab.Get();
        if (!prefab) return;
        sky::SceneObject* copy = sky::Instantiate(*prefab->gameObject());
        rosterPanel = copy ? copy->GetComponent<HeroRosterPanel>() : nullptr;
    }
    if (HeroRosterPanel* panel = rosterPanel.Get()) panel->Open(this, slot);
}

void HeroManager::BeginChallenge() {
    ScenesManager* scenes = ScenesManager::Instance.Get();
    ButtonSelector* menu = ButtonSelector::instance.Get();
    // Everything needed is checked before the commit, so a refused start leaves the committed team
    // as it was.
    if (SelectedCount() == 0 || !scenes || !menu) return;
    // Committed before the scene change is requested, because the next scene reads the team from
    // static state.
    CommitSelection();
    scenes->TryBeginChallenge(menu->SceneName, menu->BossName);
}

void HeroManager::RemapRefs(sky::RefRemap& remap) {
    remap(UIFrames, startButton, rosterPanelPrefab, rosterPanel);
}
