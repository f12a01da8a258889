#pragma once
// Team selection of the stage-select scene: one slot per team frame, the heroes
// offered, the saved last team, and the committed team that the next battle
// scene's game manager takes through static state (which outlives the scene).
//
// TryGetSelectedHeroInfo matches by team position first, while a game manager
// with a hero team lives, and falls back to the template name (without
// "(Clone)", trimmed) when no position matches: both ways the HUD and the
// team selection describe the look-up give the same answer in every case they
// name.
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "game/ui/hero_info.h"

class HeroRosterPanel;
namespace sky {
class Button;
class RectTransform;
}  // namespace sky

class HeroManager : public sky::Behaviour {
    SKY_COMPONENT(HeroManager)
    SKY_METHODS();

public:
    using HeroTemplates = std::vector<sky::Ref<sky::SceneObject>>;

    // The stored form of the last team: one key per team frame.
    struct SavedTeam {
        std::vector<std::string> slots;
    };

    static constexpr const char* SavedTeamKey = "Selection.LastTeam.v1";

    // The live manager: the first copy; a destroyed one reads as none.
    static sky::Ref<HeroManager> instance;
    // The committed team (empty slots dropped, slot order) and its hero data.
    static inline HeroTemplates selectedTeam;
    static inline std::vector<HeroInfoPtr> selectedHeroInfos;

    // Set on the object.
    std::vector<sky::Ref<sky::SceneObject>> UIFrames;
    std::vector<HeroInfoPtr> heroInfos;
    sky::Ref<sky::Button> startButton;
    HeroTemplates Team;
    sky::Ref<HeroRosterPanel> rosterPanelPrefab;

    sky::Ref<HeroRosterPanel> rosterPanel;
    std::map<sky::Ref<sky::RectTransform>, sky::Vec2> teamPortraitPositions;
    sky::Event<> SelectionChanged;
    bool restoredSavedTeam = false;

    void RemapRefs(sky::RefRemap& remap) override;
    void CreationStep() override;
    void FirstFrameStep() override;
    void DisabledStep() override;
    void DestroyedStep() override;

    int TeamCapacity() const { return static_cast<int>(UIFrames.size()); }
    int SelectedCount() const;
    HeroInfoPtr GetTeamInfo(int slot) const;
    int GetTeamSlot(const HeroInfoPtr& hero) const;
    bool IsInTeam(const sky::SceneObject* heroTemplate) const;
    bool ToggleHero(const HeroInfoPtr& hero, int preferredSlot);
    void RemoveTeamSlot(int slot);
    void OpenRoster(int slot);
    void BeginChallenge();
    void CommitSelection();
    void SaveTeamSelection();
    bool RestoreSavedTeam();
    void InitializeSelectionUI();
    void RefreshTeamFrames();

    // "id:" + Id, else "prefab:" + the template's name; empty without info or template.
    static std::string HeroKey(const HeroInfoPtr& info);
    // The template a hero's data names; null when it names none that exists.
    static sky::SceneObject* TemplateOf(const HeroInfoPtr& info);
    static bool TryGetSelectedTeam(HeroTemplates& out);
    static bool TryGetSelectedHeroInfo(const sky::SceneObject* runtimeHero, HeroInfoPtr& info);
    static void ResetSelectionState();

private:
    void FillDefaultTeam();
    void BindFrameButtons();
    void RefreshPortrait(int slot);
    HeroInfoPtr OfferedWithKey(const std::string& key, const HeroTemplates& placed) const;
    HeroInfoPtr OfferedFor(const sky::SceneObject* heroTemplate) const;
    void AfterSlotChange();
};

// Registers HeroManager::ResetSelectionState to run at launch, before the first scene.
void RegisterHeroSelectionLaunchReset();
