#include "game/ui/hero_selection_details.h"

#include <algorithm>
#include <string>

#include "engine/ui/text.h"
#include "game/combat/mainbehavier.h"
#include "game/stages/hero_manager.h"

namespace {

// The upgrade level of the combatant on the hero's template, read off the
// template itself (no copy is made).
int UpgradeLevelOf(const HeroInfoPtr& hero) {
    sky::SceneObject* heroTemplate = HeroManager::TemplateOf(hero);
    Mainbehavier* body = heroTemplate ? heroTemplate->GetComponent<Mainbehavier>() : nullptr;
    return body ? std::clamp(body->UpgradeLevel(), 0, 6) : 0;
}

}  // namespace

void HeroSelectionDetails::EnabledStep() {
    if (HeroManager* manager = owner.Get()) {
        m_token = manager->SelectionChanged.Connect(this, [this] { Refresh(); });
        m_subscribedTo = manager;
    }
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
    for (std::size_t i = 0; i < names.size(); ++i) {
        HeroInfoPtr hero = manager->GetTeamInfo(static_cast<int>(i));
        if (sky::TextGraphic* t = names[i].Get()) t->text = hero ? hero->Id : kEmptySlotName;
        sky::TextGraphic* level = i < progression.size() ? progression[i].Get() : nullptr;
        if (level)
            level->text = hero ? "影画 " + std::to_string(UpgradeLevelOf(hero)) + " / 6" : std::string(kEmptySlotHint);
    }
}

void HeroSelectionDetails::RemapRefs(sky::RefRemap& remap) {
    remap(owner, teamCount, readiness, names, progression);
}
