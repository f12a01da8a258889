// The shop's selected hero: its cards, the purchase of its next level, the buy
// button and the balance.
#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/combat/mainbehavier.h"
#include "game/stages/player_data_manager.h"
#include "game/team/game_save_prefs.h"
#include "game/ui/hero_upgrade_shop.h"
#include "game/ui/skill_description_view.h"

// A hero whose key was never written reads as level 0, meaning nothing bought.
int HeroUpgradeShop::StoredLevel(const HeroInfo* hero) { return GameSavePrefs::GetInt(GetSaveKey(hero), 0); }

// Switches the whole panel to one hero; null is ignored and the previous hero stays. The selection
// is dropped because it belonged to the old hero's cards, so the buy button ends up asking for a
// choice.
void HeroUpgradeShop::ShowHero(const HeroInfoPtr& hero) {
    if (!hero) return;
    selectedHero = hero;
    if (useRosterStyle) TintHeroButtons(*hero);
    selectedEffect.reset();
    upgradeViews.clear();
    if (sky::Image* portrait = selectedHeroPortrait.Get()) {
        portrait->sprite = hero->sprite;
        portrait->preserveAspect = true;
        portrait->color = {1, 1, 1, 1};
    }
    const int purchased = StoredLevel(hero.get());
    if (sky::TextGraphic* t = selectedHeroName.Get()) t->text = GetHeroId(hero.get());
    if (sky::TextGraphic* t = selectedHeroLevel.Get()) t->text = sky::Format(kLevelFormat, purchased);
    // ClearCards and CreateUpgradeView use these two references unchecked, so this test has to
    // come before them. Name, level and portrait are already updated by then.
    if (!upgradeListContent.Get() || !skillDescriptionTemplate.Get()) return;
    ClearCards();
    for (int level = 1; level <= kLevels; ++level) CreateUpgradeView(*hero, level, purchased);
    UpdateBuyButton();
}

// Finds the shown hero's button by object name, the prefix plus the hero's id, so the buttons must
// be named that way. Children without an image are skipped.
void HeroUpgradeShop::TintHeroButtons(const HeroInfo& hero) {
    sky::Transform* content = heroListContent.Get();
    if (!content) return;
    const std::string shown = kButtonPrefix + GetHeroId(&hero);
    for (sky::Transform* child : content->children())
        if (auto* image = child->gameObject()->GetComponent<sky::Image>())
            image->color = child->gameObject()->name() == shown ? kShownHeroColour : kHeroButtonColour;
}

void HeroUpgradeShop::ClearCards() {
    sky::Transform* content = upgradeListContent.Get();
    // Counts down so that the remaining indices stay valid even if a child leaves the list at
    // once.
    for (int i = content->childCount() - 1; i >= 0; --i) {
        sky::SceneObject* child = content->GetChild(i)->gameObject();
        // Hiding the card first takes it out of the layout immediately, even if the object itself
        // lives a little longer, so old and new cards do not share the column.
        child->SetActive(false);
        sky::Destroy(child);
    }
}

void HeroUpgradeShop::CreateUpgradeView(const HeroInfo& hero, int level, int purchased) {
    HeroLevelEffect effect = hero.GetLevelEffect(level);
    sky::SceneObject* copy = sky::Instantiate(*skillDescriptionTemplate->gameObject(), upgradeListContent.Get());
    copy->SetName(sky::Format("SkillDescription_{0}", level));
    copy->SetActive(true);  // the template itself waits hidden
    auto* view = copy->GetComponent<SkillDescriptionView>();
    if (!view) return;
    view->Configure(this, effect, purchased);
    upgradeViews.push_back(view);
}

// Keeps its own copy of the effect, so the selection does not depend on the card that passed it.
// Every card but the given one is collapsed; a null view collapses them all.
void HeroUpgradeShop::SelectUpgrade(SkillDescriptionView* view, const HeroLevelEffect& effect) {
    selectedEffect = effect;
    for (const sky::Ref<SkillDescriptionView>& card : upgradeViews)
        if (SkillDescriptionView* c = card.Get()) c->SetExpanded(c == view, false);
    UpdateBuyButton();
}

void HeroUpgradeShop::PurchaseUpgrade(SkillDescriptionView* view, const HeroLevelEffect& effect) {
    // Must come first: the purchase works from selectedEffect, not from its own arguments.
    SelectUpgrade(view, effect);
    PurchaseSelectedUpgrade();
}

// Levels are sold strictly in order. With level 2 stored, levels 1 and 2 are refused as already
// bought, level 4 is refused with a hint to buy 3 first, and level 3 goes on to Buy. The stored
// level is read anew here, so a card showing old data cannot cause a second sale.
void HeroUpgradeShop::PurchaseSelectedUpgrade() {
    if (!selectedHero || !selectedEffect) return;
    const int stored = StoredLevel(selectedHero.get());
    const int level = selectedEffect->level;
    if (stored >= level) return SetStatus(kAlreadyBoughtText);
    if (level > stored + 1) return SetStatus(sky::Format(kSkippedFormat, stored + 1));
    // Buy has already set the status for its failure, so nothing is added here and neither cards
    // nor live heroes are touched.
    if (!Buy(*selectedEffect, stored)) return;
    ApplyLevelToLiveHero(level);
    for (const sky::Ref<SkillDescriptionView>& card : upgradeViews)
        if (SkillDescriptionView* c = card.Get()) c->RefreshUnlockState(level);
    SetStatus(sky::Format(kPurchasedFormat, level));
    if (sky::TextGraphic* t = selectedHeroLevel.Get()) t->text = sky::Format(kLevelFormat, level);
    UpdateBuyButton();
}

// Takes the price and stores the level. A store that cannot reach the disk
// would keep the level pending for the next save anywhere, so the level is
// put back and the price refunded instead: nothing is sold that is not kept.
bool HeroUpgradeShop::Buy(const HeroLevelEffect& effect, int stored) {
    const int price = SkillDescriptionView::Price(effect);
    PlayerDataManager* data = PlayerDataManager::instance.Get();
    // The price is taken by the last of these three tests, so once past this block every failure
    // has to give it back. A missing data manager is reported like too small a balance.
    if (!data || data->GameCurrency() < price || !data->TrySpendGameCurrency(price)) {
        SetStatus(sky::Format(kShortFormat, price));
        return false;
    }
    const std::string key = GetSaveKey(selectedHero.get());
    // Noted before the write, so that undoing it can tell a stored 0 from a key that never
    // existed.
    const bool hadKey = GameSavePrefs::HasKey(key);
    GameSavePrefs::SetInt(key, effect.level);
    if (!GameSavePrefs::Save()) {
        sky::Log::Error("HeroUpgradeShop: the upgrade of " + GetHeroId(selectedHero.get()) +
                        " could not be saved; the price is refunded", this);
        // With level 2 stored and 3 failing to save, the key returns to 2; for a first purchase
        // without a key, the key is removed again rather than left at 0.
        if (hadKey) GameSavePrefs::SetInt(key, stored);
        else GameSavePrefs::DeleteKey(key);
        // The manager is looked up again instead of reusing the earlier pointer, so one that has
        // gone in the meantime is not touched.
        if (PlayerDataManager* d = PlayerDataManager::instance.Get()) d->AddGameCurrency(price);
        SetStatus(kSaveFailedText);
        return false;
    }
    GameSavePrefs::Checkpoint();
    return true;
}

void HeroUpgradeShop::ApplyLevelToLiveHero(int level) {
    // Inactive combatants are included, so a benched hero is raised too. The larger value wins:
    // buying level 3 lifts a live level 1 to 3 but leaves a live 4 alone.
    for (Mainbehavier* m : sky::FindObjectsOfType<Mainbehavier>(true))
        if (m->Info == selectedHero) m->Level = std::max(m->Level, level);
}

// Brings cards, level text and button in line with the stored level without rebuilding cards or
// losing the selection, unlike ShowHero. It also blanks the status, so a message meant to be read
// must be set after this call.
void HeroUpgradeShop::RefreshUpgradeState() {
    if (!selectedHero) return;
    const int purchased = StoredLevel(selectedHero.get());
    for (const sky::Ref<SkillDescriptionView>& card : upgradeViews)
        if (SkillDescriptionView* c = card.Get()) c->RefreshUnlockState(purchased);
    if (sky::TextGraphic* t = selectedHeroLevel.Get()) t->text = sky::Format(kLevelFormat, purchased);
    SetStatus("");
    UpdateBuyButton();
}

void HeroUpgradeShop::UpdateBuyButton() {
    sky::Button* b = buyButton.Get();
    if (!b) return;
    const int stored = selectedHero ? StoredLevel(selectedHero.get()) : 0;
    // Enabled for the next level alone. With 2 stored, selecting 3 enables it; selecting 4 still
    // shows that level's price, but the button stays disabled.
    b->SetInteractable(selectedEffect && selectedEffect->level == stored + 1);
    sky::TextGraphic* label = b->gameObject()->GetComponentInChildren<sky::TextGraphic>(true);
    if (!label) return;
    if (!selectedEffect) label->text = kChooseText;
    else if (stored >= selectedEffect->level) label->text = kBoughtText;
    else label->text = sky::Format(kBuyFormat, SkillDescriptionView::Price(*selectedEffect));
}

void HeroUpgradeShop::SetStatus(const std::string& text) {
    if (sky::TextGraphic* t = statusText.Get()) t->text = text;
}

// Drops any earlier connection first, so repeated calls leave one handler. The amount sent with
// the event is ignored because RefreshCurrency reads the balance itself.
void HeroUpgradeShop::SubscribeCurrency() {
    UnsubscribeCurrency();
    PlayerDataManager* data = PlayerDataManager::instance.Get();
    if (!data) return;
    m_currencySource = data;
    m_currencyToken = data->GameCurrencyChanged.Connect(this, [this](int) { RefreshCurrency(); });
}

void HeroUpgradeShop::UnsubscribeCurrency() {
    // The token belongs to the manager it came from, which need not be the current instance; that
    // is why the source is remembered. If it is already gone, both fields are simply reset.
    if (PlayerDataManager* old = m_currencySource.Get()) old->GameCurrencyChanged.Disconnect(m_currencyToken);
    m_currencySource = nullptr;
    m_currencyToken = {};
}

void HeroUpgradeShop::RefreshCurrency() {
    sky::TextGraphic* t = currencyText.Get();
    if (!t) return;
    t->gameObject()->SetActive(true);
    PlayerDataManager* data = PlayerDataManager::instance.Get();
    // Without a data manager the balance reads 0 instead of keeping an old figure.
    t->text = sky::Format(kBalanceFormat, data ? data->GameCurrency() : 0);
}
