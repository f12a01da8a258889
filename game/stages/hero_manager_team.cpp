// HeroManager's slots: keys, the stored last team, toggles, the commit and the
// statics the next battle scene reads.
#include <algorithm>

#include "engine/core/run_report.h"
#include "engine/core/scene.h"
#include "engine/storage/json_io.h"
#include "game/stages/hero_manager.h"
#include "game/team/game_save_prefs.h"
#include "game/team/gamemanager.h"

namespace {

constexpr std::size_t kSavedTeamLimit = 64 * 1024;

// The stored team, or nothing for a malformed or oversized text or a record
// without a `slots` array; an element that is not a string reads as empty.
std::optional<HeroManager::SavedTeam> ParseSavedTeam(const std::string& text) {
    std::string error;
    std::optional<sky::ParsedJson> json = sky::JsonIo::Parse(text, &error, kSavedTeamLimit);
    if (!json || !json->is_object()) return std::nullopt;
    const sky::ParsedJson* slots = sky::JsonIo::GetArray(*json, "slots");
    if (!slots) return std::nullopt;
    HeroManager::SavedTeam team;
    // A non-string element still takes its place, so later keys keep their slot numbers: ["id:1",
    // 5, "id:2"] becomes "id:1", "", "id:2", and "id:2" stays in slot 2.
    for (const sky::ParsedJson& element : *slots)
        team.slots.push_back(element.is_string() ? element.get<std::string>() : std::string());
    return team;
}

bool Placed(const HeroManager::HeroTemplates& team, const sky::SceneObject* heroTemplate) {
    return std::any_of(team.begin(), team.end(), [&](const auto& r) { return r.IsSet() && r.Get() == heroTemplate; });
}

std::string Trimmed(std::string s) {
    const char* blanks = " \t\r\n";
    // For a string of blanks the search gives npos, so erase(0, npos) empties it; the npos check
    // below then erases from 0, which is valid on an empty string.
    s.erase(0, s.find_first_not_of(blanks));
    std::size_t last = s.find_last_not_of(blanks);
    s.erase(last == std::string::npos ? 0 : last + 1);
    return s;
}

std::string WithoutClone(std::string name) {
    const std::string clone = "(Clone)";
    for (std::size_t at = name.find(clone); at != std::string::npos; at = name.find(clone)) name.erase(at, clone.size());
    return Trimmed(name);
}

}  // namespace

sky::SceneObject* HeroManager::TemplateOf(const HeroInfoPtr& info) {
    if (!info || info->hero.empty() || !sky::Templates::Has(info->hero)) return nullptr;
    return sky::Templates::Get(info->hero);
}

// The key the stored team uses for a hero. The prefix keeps two kinds apart: Id "7" gives "id:7",
// while an entry without an Id whose template is named "7" gives "prefab:7". An empty result means
// no usable template. Changing the format makes teams already stored stop matching.
std::string HeroManager::HeroKey(const HeroInfoPtr& info) {
    sky::SceneObject* heroTemplate = TemplateOf(info);
    if (!heroTemplate) return {};
    if (!info->Id.empty()) return "id:" + info->Id;
    return "prefab:" + heroTemplate->name();
}

int HeroManager::SelectedCount() const {
    return static_cast<int>(std::count_if(Team.begin(), Team.end(), [](const auto& r) { return r.Alive(); }));
}

// Matches by template, so when two entries share one, the first in heroInfos order stands for
// both.
HeroInfoPtr HeroManager::OfferedFor(const sky::SceneObject* heroTemplate) const {
    if (!heroTemplate) return nullptr;
    for (const HeroInfoPtr& info : heroInfos)
        if (info && TemplateOf(info) == heroTemplate) return info;
    return nullptr;
}

HeroInfoPtr HeroManager::GetTeamInfo(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(Team.size())) return nullptr;
    return OfferedFor(Team[static_cast<std::size_t>(slot)].Get());
}

int HeroManager::GetTeamSlot(const HeroInfoPtr& hero) const {
    sky::SceneObject* heroTemplate = TemplateOf(hero);
    if (!heroTemplate) return -1;
    for (std::size_t i = 0; i < Team.size(); ++i)
        if (Team[i].Get() == heroTemplate) return static_cast<int>(i);
    return -1;
}

bool HeroManager::IsInTeam(const sky::SceneObject* heroTemplate) const {
    return heroTemplate && Placed(Team, heroTemplate);
}

// next moves only when a hero is placed, so skipped entries leave no gaps: with three frames and
// templates A, none, A, B the team is A, B, empty.
void HeroManager::FillDefaultTeam() {
    Team.assign(UIFrames.size(), nullptr);
    std::size_t next = 0;
    for (const HeroInfoPtr& info : heroInfos) {
        if (next >= Team.size()) break;
        sky::SceneObject* heroTemplate = TemplateOf(info);
        if (!heroTemplate || Placed(Team, heroTemplate)) continue;
        Team[next++] = heroTemplate;
    }
}

// Templates already placed are passed over, so a key stored twice can't put one template into two
// slots; the second lookup finds another entry with that key or nothing.
HeroInfoPtr HeroManager::OfferedWithKey(const std::string& key, const HeroTemplates& placed) const {
    for (const HeroInfoPtr& info : heroInfos) {
        sky::SceneObject* heroTemplate = TemplateOf(info);
        if (heroTemplate && HeroKey(info) == key && !Placed(placed, heroTemplate)) return info;
    }
    return nullptr;
}

// Builds the team in a local list and replaces Team only on success, so a false return leaves the
// current one as it was. Stored slots beyond the frame count are ignored, and frames beyond the
// stored slots stay empty.
bool HeroManager::RestoreSavedTeam() {
    if (UIFrames.empty() || heroInfos.empty() || !GameSavePrefs::HasKey(SavedTeamKey)) return false;
    std::optional<SavedTeam> saved = ParseSavedTeam(GameSavePrefs::GetString(SavedTeamKey));
    if (!saved) return false;
    HeroTemplates team(UIFrames.size(), nullptr);
    bool anyKey = false, anyFilled = false;
    for (std::size_t i = 0; i < team.size() && i < saved->slots.size(); ++i) {
        const std::string& key = saved->slots[i];
        if (key.empty()) continue;
        anyKey = true;
        if (HeroInfoPtr info = OfferedWithKey(key, team)) {
            team[i] = TemplateOf(info);
            anyFilled = true;
        }
    }
    // A record with only empty slots is a valid choice and restores an empty team. One whose keys
    // all fail to match is refused. With "id:1" offered and "id:9" not, slot 0 is restored and
    // slot 1 stays empty.
    if (anyKey && !anyFilled) return false;
    Team = std::move(team);
    return true;
}

void HeroManager::SaveTeamSelection() {
    // With no slots, offers or frames there is nothing to record, and writing anyway would replace
    // the stored team with an empty one.
    if (Team.empty() || heroInfos.empty() || UIFrames.empty()) return;
    sky::Json slots = sky::Json::array();
    for (std::size_t i = 0; i < UIFrames.size(); ++i)
        slots.push_back(i < Team.size() ? HeroKey(GetTeamInfo(static_cast<int>(i))) : std::string());
    sky::Json record = sky::Json::object();
    record["slots"] = std::move(slots);
    GameSavePrefs::SetString(SavedTeamKey, sky::JsonIo::Compact(record));
    GameSavePrefs::Save();
}

// True means the team changed. A hero already in the team is taken out whatever preferredSlot
// says; one outside heroInfos, or a new one when the slots are full, changes nothing.
bool HeroManager::ToggleHero(const HeroInfoPtr& hero, int preferredSlot) {
    sky::SceneObject* heroTemplate = TemplateOf(hero);
    if (!heroTemplate || Team.empty()) return false;
    if (std::find(heroInfos.begin(), heroInfos.end(), hero) == heroInfos.end()) return false;
    if (int slot = GetTeamSlot(hero); slot >= 0) {
        RemoveTeamSlot(slot);
        return true;
    }
    int target = -1;
    if (preferredSlot >= 0 && preferredSlot < static_cast<int>(Team.size()) &&
        !Team[static_cast<std::size_t>(preferredSlot)].Alive())
        target = preferredSlot;
    // Runs only when the preferred slot was out of range or taken, and stops at the first free
    // one: with slots 0 and 2 taken of four, preferring 2 gives 1.
    for (std::size_t i = 0; target < 0 && i < Team.size(); ++i)
        if (!Team[i].Alive()) target = static_cast<int>(i);
    if (target < 0) return false;
    Team[static_cast<std::size_t>(target)] = heroTemplate;
    AfterSlotChange();
    return true;
}

void HeroManager::RemoveTeamSlot(int slot) {
    if (slot < 0 || slot >= static_cast<int>(Team.size()) || !Team[static_cast<std::size_t>(slot)].Alive()) return;
    Team[static_cast<std::size_t>(slot)] = nullptr;
    AfterSlotChange();
}

void HeroManager::AfterSlotChange() {
    SaveTeamSelection();
    RefreshTeamFrames();
    SelectionChanged.Raise();
}

void HeroManager::CommitSelection() {
    SaveTeamSelection();
    selectedTeam.clear();
    selectedHeroInfos.clear();
    // The two lists grow together, so one index names the same hero in both. Empty slots and
    // templates not offered are dropped: A, empty, B gives A, B.
    for (const auto& slot : Team) {
        HeroInfoPtr info = OfferedFor(slot.Get());
        if (!info) continue;
        selectedTeam.push_back(slot);
        selectedHeroInfos.push_back(info);
    }
}

bool HeroManager::TryGetSelectedTeam(HeroTemplates& out) {
    out.clear();
    if (selectedTeam.empty()) return false;
    out = selectedTeam;
    return true;
}

// Looks by position first: the index of runtimeHero in the game manager's Team is used for the
// committed lists, which relies on both having the same order. Otherwise it goes by name, so
// "Mage(Clone)" finds the template "Mage"; of templates with equal names the first decides.
bool HeroManager::TryGetSelectedHeroInfo(const sky::SceneObject* runtimeHero, HeroInfoPtr& info) {
    info = nullptr;
    if (!runtimeHero || selectedTeam.empty()) return false;
    if (gamemanager* manager = gamemanager::instance.Get()) {
        std::size_t n = std::min(manager->Team.size(), selectedTeam.size());
        for (std::size_t i = 0; i < n; ++i)
            if (manager->Team[i].Get() == runtimeHero) {
                if (i < selectedHeroInfos.size()) info = selectedHeroInfos[i];
                if (info) return true;
                break;
            }
    }
    std::string name = WithoutClone(runtimeHero->name());
    for (std::size_t i = 0; i < selectedTeam.size(); ++i) {
        const sky::SceneObject* heroTemplate = selectedTeam[i].Get();
        if (heroTemplate && heroTemplate->name() == name) {
            info = i < selectedHeroInfos.size() ? selectedHeroInfos[i] : nullptr;
            return info != nullptr;
        }
    }
    return false;
}

// Statics outlive a scene, so the launch hooks below call this before the first scene and at
// shutdown; no team passes from one launch to the next.
void HeroManager::ResetSelectionState() {
    instance = nullptr;
    selectedTeam.clear();
    selectedHeroInfos.clear();
}

// The run's report names the roster the live game manager took ("team").
void ReportTeam() {
    gamemanager* manager = gamemanager::instance.Get();
    if (!manager) return;
    std::vector<std::string> names;
    for (const auto& heroTemplate : manager->character)
        if (heroTemplate.Get()) names.push_back(heroTemplate->name());
    sky::RunReport::Set("team", names);
}

void RegisterHeroSelectionLaunchReset() {
    sky::LaunchHooks::Add(sky::LaunchPhase::BeforeFirstScene, "stages.HeroManager", [] { HeroManager::ResetSelectionState(); });
    // After the report's own launch reset, which forgets every writer.
    sky::LaunchHooks::Add(sky::LaunchPhase::AfterFirstScene, "stages.HeroManager.report",
                          [] { sky::RunReport::AddWriter(ReportTeam); });
    sky::LaunchHooks::Add(sky::LaunchPhase::Shutdown, "stages.HeroManager", [] { HeroManager::ResetSelectionState(); });
}
