/*
 * Writes the chosen team into text labels by reading the manager afresh on each Refresh.
 * EnabledStep subscribes to the manager's selection signal and refreshes once; DisabledStep undoes
 * that subscription. Upgrade levels come from the combatant component on the hero's template.
 */
#include "game/ui/hero_selection_details.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "game/combat/mainbehavier.h"
#include "game/stages/hero_manager.h"

namespace {

// The upgrade level of the combatant on the hero's template, read off the
// template itself (no copy is made).
int UpgradeLevelOf(const HeroInfoPtr& hero) {
    sky::SceneObject* heroTemplate = HeroManager::TemplateOf(hero);
    Mainbehavier* body = heroTemplate ? heroTemplate->GetComponent<Mainbehavier>() : nullptr;
    // A hero without a template or combatant counts as level 0. The clamp keeps the number within
    // the "/ 6" shown beside it, so 8 would read as 6.
    return body ? std::clamp(body->UpgradeLevel(), 0, 6) : 0;
}

}  // namespace

void HeroSelectionDetails::EnabledStep() {
    if (HeroManager* manager = owner.Get()) {
        m_token = manager->SelectionChanged.Connect(this, [this] { Refresh(); });
        // owner can be reassigned while this is enabled; remembering the manager subscribed to
        // lets DisabledStep disconnect the token where it belongs.
        m_subscribedTo = manager;
    }
    // Catches up with changes made while this was disabled and not listening.
    Refresh();
}

void HeroSelectionDetails::DisabledStep() {
    if (HeroManager* manager = m_subscribedTo.Get()) manager->SelectionChanged.Disconnect(m_token);
    m_subscribedTo = nullptr;
}

void HeroSelectionDetails::Refresh() {
    HeroManager* manager = owner.Get();
    if (!manager) return;
    int count = manager->SelectedCount();
    if (sky::TextGraphic* t = teamCount.Get())
        t->text = std::to_string(count) + " / " + std::to_string(manager->TeamCapacity());
    if (sky::TextGraphic* t = readiness.Get()) t->text = count > 0 ? kReadyText : kEmptyText;
    // The two label arrays are meant to be of one length; with a mismatch only
    // the slots both have are written.
    if (names.size() != progression.size())
        sky::Log::WarningOnce("HeroSelectionDetails.Lengths",
                              "HeroSelectionDetails: " + std::to_string(names.size()) + " names and " +
                                  std::to_string(progression.size()) + " levels; only the slots both have are shown",
                              this);
    // With 4 names and 3 levels, i runs from 0 to 2 and the fourth name keeps its old text.
    const std::size_t slots = std::min(names.size(), progression.size());
    for (std::size_t i = 0; i < slots; ++i) {
        HeroInfoPtr hero = manager->GetTeamInfo(static_cast<int>(i));
        if (sky::TextGraphic* t = names[i].Get()) t->text = hero ? hero->Id : kEmptySlotName;
        sky::TextGraphic* level = progression[i].Get();
        if (level)
            level->text = hero ? "影画 " + std::to_string(UpgradeLevelOf(hero)) + " / 6" : std::string(kEmptySlotHint);
    }
}

void HeroSelectionDetails::RemapRefs(sky::RefRemap& remap) {
    remap(owner, teamCount, readiness, names, progression);
}
