/*
 * Turns what a card shows into one word for comparison: the completed mark, an active and
 * clickable upgrade button and the title colour must agree on a state, and any other mix yields
 * "inconsistent".
 */
#include "tests/game/ui/upgrade_shop_fixture.h"

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

std::string UpgradeShopFixture::CardState(const SkillDescriptionView& card) {
    bool bought = card.completedMark.Get() && card.completedMark->activeSelf();
    bool next = card.upgradeButton.Get() && card.upgradeButton->gameObject()->activeSelf() &&
                card.upgradeButton->interactable();
    if (bought && !next && card.sectionName->color == SkillDescriptionView::kBoughtTitle) return "bought";
    if (next && !bought && card.sectionName->color == SkillDescriptionView::kNextTitle) return "next";
    if (!bought && !next && card.sectionName->color == SkillDescriptionView::kLockedTitle) return "locked";
    return "inconsistent";
}

// The marker tells a missing label from one whose text is empty.
std::string UpgradeShopFixture::Text(const sky::Ref<sky::TextGraphic>& t) { return t.Get() ? t->text : "<none>"; }
