/*
 * Runs the roster panel from opening to closing. Open ties it to a manager and a slot, takes the
 * input lock, builds cards and team slots, picks a hero to focus and paints. Clicks change the
 * team through the manager, and Refresh then rereads the manager and repaints, so the panel keeps
 * no team of its own; the manager's SelectionChanged leads to the same Refresh. FrameStep handles
 * Escape and the fade, and stands still while the upgrade shop is on top. Closing and disabling
 * both go through ReleaseOwner.
 */
#include "game/ui/hero_roster_panel.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/stages/hero_manager.h"
#include "game/team/gameplay_panel_input_lock.h"
#include "engine/ui/scroll_rect.h"
#include "game/ui/hero_skills_view.h"
#include "game/ui/hero_upgrade_shop.h"
#include "game/ui/modal_panel_controller.h"

SKY_DEFINE_METHODS(HeroRosterPanel, sky::Behaviour, SKY_METHOD(HeroRosterPanel, Close),
                   SKY_METHOD(HeroRosterPanel, Refresh))

namespace {

std::string TwoDigits(int n) { return sky::FormatNumber(n, "00"); }

void SetText(const sky::Ref<sky::TextGraphic>& label, const std::string& text) {
    if (sky::TextGraphic* t = label.Get()) t->text = text;
}

template <class T>
T* ChildComponent(sky::SceneObject* root, std::string_view path) {
    sky::Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

// Every listener of a button replaced by one action.
template <class F>
void Rebind(const sky::Ref<sky::Button>& button, F action) {
    if (sky::Button* b = button.Get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(action);
    }
}

}  // namespace

// A null manager is ignored. Open may run again on a panel that is already open, for another
// manager or slot, so the steps below replace earlier state instead of adding to it.
void HeroRosterPanel::Open(HeroManager* manager, int slot) {
    if (!manager) return;
    // The old subscription has to go before m_ownerToken is overwritten, otherwise it could no
    // longer be disconnected and would keep calling Refresh.
    if (HeroManager* previous = owner.Get()) previous->SelectionChanged.Disconnect(m_ownerToken);
    owner = manager;
    preferredSlot = slot;
    m_ownerToken = manager->SelectionChanged.Connect(this, [this] { Refresh(); });
    // Acquire and Release must pair up one to one. The flag keeps a second Open from taking
    // another lock and lets ReleaseOwner give back exactly one.
    if (!holdsInputLock) {
        GameplayPanelInputLock::Acquire();
        holdsInputLock = true;
    }
    gameObject()->SetActive(true);
    group = gameObject()->GetOrAddComponent<sky::CanvasGroup>();
    fade = 0;
    group->alpha = 0;
    BindButtons();
    if (sky::Image* large = portrait.Get()) large->gameObject()->SetActive(true);
    BuildCards();
    BuildTeamSlots();
    focusedHero = manager->GetTeamInfo(slot);
    // An empty slot has no hero to focus, so the first card is used, which is why the cards are
    // built before this. With no cards either, focusedHero stays null.
    if (!focusedHero && !cards.empty()) focusedHero = cards.front().hero;
    SetText(message, kOpenMessage);
    Refresh();
    for (sky::Transform* t = cardContent.Get() ? cardContent->transform()->parent() : nullptr; t; t = t->parent())
        if (auto* scroll = t->gameObject()->GetComponent<sky::ScrollRect>()) {
            scroll->SetVerticalNormalizedPosition(1);
            break;
        }
}

void HeroRosterPanel::BindButtons() {
    // The actions hold a Ref and look it up on each click, so a click that arrives after the panel
    // is destroyed does nothing.
    sky::Ref<HeroRosterPanel> self(this);
    auto close = [self] {
        if (HeroRosterPanel* p = self.Get()) p->Close();
    };
    Rebind(closeButton, close);
    Rebind(doneButton, close);
    Rebind(toggleButton, [self] {
        if (HeroRosterPanel* p = self.Get()) p->Select(p->focusedHero);
    });
    Rebind(skillsButton, [self] {
        if (HeroRosterPanel* p = self.Get()) p->SetSkillsOpen(!p->SkillsOpen());
    });
    Rebind(upgradesButton, [self] {
        if (HeroRosterPanel* p = self.Get()) p->OpenUpgrades();
    });
    if (HeroSkillsView* view = skillsView.Get()) {
        view->Initialize([self] {
            if (HeroRosterPanel* p = self.Get()) p->SetSkillsOpen(false);
        });
        view->Hide();
    }
}

void HeroRosterPanel::Close() {
    if (HeroSkillsView* view = skillsView.Get()) view->Hide();
    // Deactivating the panel makes DisabledStep call ReleaseOwner again; by then owner is null and
    // the flag is cleared, so the second call changes nothing.
    ReleaseOwner();
    gameObject()->SetActive(false);
}

// Also reached when something disables the panel without Close. Afterwards owner is null, and
// Refresh, Select and the slot clicks return early until the next Open.
void HeroRosterPanel::ReleaseOwner() {
    if (HeroManager* manager = owner.Get()) manager->SelectionChanged.Disconnect(m_ownerToken);
    owner = nullptr;
    if (holdsInputLock) {
        GameplayPanelInputLock::Release();
        holdsInputLock = false;
    }
}

const HeroRosterPanel::PortraitFraming* HeroRosterPanel::FramingFor(const HeroInfoPtr& hero) const {
    if (!hero) return nullptr;
    for (const PortraitFraming& f : portraitFraming)
        if (f.hero == hero) return &f;
    return nullptr;
}

void HeroRosterPanel::ApplyPreviewFraming(sky::RectTransform* rect, const HeroInfoPtr& hero,
                                          sky::Vec2 basePosition) const {
    if (!rect) return;
    const PortraitFraming* framing = FramingFor(hero);
    float scale = framing && framing->previewScale > 0 ? framing->previewScale : 1.0f;
    rect->transform()->SetLocalScale({scale, scale, 1});
    // Starts from basePosition rather than the current position, so repeated refreshes do not add
    // up: base (100, 0) with offset (20, -10) gives (120, -10) every time.
    rect->SetAnchoredPosition(basePosition + (framing ? framing->previewOffset : sky::Vec2{}));
}

void HeroRosterPanel::BuildCards() {
    for (Card& card : cards)
        if (sky::SceneObject* o = card.root.Get()) {
            // Hidden before Destroy, so an old card is out of view and layout even if its
            // destruction is carried out later.
            o->SetActive(false);
            sky::Destroy(o);
        }
    cards.clear();
    HeroManager* manager = owner.Get();
    sky::SceneObject* source = cardTemplate.Get();
    if (!manager || !source) return;
    std::vector<const sky::SceneObject*> carded;
    for (const HeroInfoPtr& hero : manager->heroInfos) {
        const sky::SceneObject* heroTemplate = HeroManager::TemplateOf(hero);
        // Heroes are told apart by template: an info without one gets no card, and of several
        // infos sharing a template only the first does.
        if (!heroTemplate || std::find(carded.begin(), carded.end(), heroTemplate) != carded.end()) continue;
        carded.push_back(heroTemplate);
        sky::SceneObject* o = sky::Instantiate(*source, cardContent.Get() ? cardContent->transform() : nullptr);
        o->SetName("Card_" + hero->Id);
        o->SetActive(true);
        if (auto* picture = ChildComponent<sky::Image>(o, "PortraitMask/Portrait")) picture->sprite = hero->sprite;
        if (auto* name = ChildComponent<sky::TextGraphic>(o, "Name")) name->text = hero->Id;
        sky::Ref<HeroRosterPanel> self(this);
        if (auto* button = o->GetComponent<sky::Button>())
            button->onClick.AddListener([self, hero] {
                if (HeroRosterPanel* p = self.Get()) p->Select(hero);
            });
        sky::Transform* selected = o->transform()->Find("Selected");
        cards.push_back({hero, o, selected ? selected->gameObject() : nullptr, ChildComponent<sky::TextGraphic>(o, "State")});
    }
    SetText(rosterCount, TwoDigits(static_cast<int>(cards.size())) + "  /  角色");
    // FrameCard sizes portraits from the height of their mask, so the new cards need their layout
    // settled before ApplyPortraitFraming reads it.
    if (sky::RectTransform* content = cardContent.Get()) sky::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    ApplyPortraitFraming();
}

void HeroRosterPanel::BuildTeamSlots() {
    for (const auto& slot : slots)
        if (sky::SceneObject* o = slot.Get()) sky::Destroy(o);
    slots.clear();
    HeroManager* manager = owner.Get();
    sky::SceneObject* source = teamTemplate.Get();
    if (!manager || !source) return;
    sky::Ref<HeroRosterPanel> self(this);
    for (int i = 0; i < manager->TeamCapacity(); ++i) {
        sky::SceneObject* o = sky::Instantiate(*source, teamContent.Get() ? teamContent->transform() : nullptr);
        o->SetName("TeamSlot_" + std::to_string(i + 1));
        o->SetActive(true);
        if (auto* button = o->GetComponent<sky::Button>())
            button->onClick.AddListener([self, i] {
                HeroRosterPanel* p = self.Get();
                HeroManager* m = p ? p->owner.Get() : nullptr;
                if (!m) return;
                // The hero is read before RemoveTeamSlot takes it out, so the portrait can go on
                // showing who was just removed. An already empty slot leaves the focus alone.
                if (HeroInfoPtr hero = m->GetTeamInfo(i)) p->focusedHero = hero;
                p->preferredSlot = i;
                m->RemoveTeamSlot(i);
                p->Refresh();
            });
        slots.push_back(o);
    }
}

void HeroRosterPanel::Select(const HeroInfoPtr& hero) {
    HeroManager* manager = owner.Get();
    if (!hero || !manager) return;
    focusedHero = hero;
    // While the skills view is open a card only changes the skills shown.
    if (SkillsOpen()) return Refresh();
    // Taken before ToggleHero changes the team, since afterwards it would no longer tell a hero
    // who left from one who joined.
    bool wasIn = manager->GetTeamSlot(hero) >= 0;
    if (manager->ToggleHero(hero, preferredSlot))
        SetText(message, (wasIn ? kLeftMessage : kJoinedMessage) + hero->Id);
    else
        SetText(message, kFullMessage);
    Refresh();
}

void HeroRosterPanel::FrameStep() {
    // Returning here also holds back the fade below, which would otherwise raise the alpha that
    // SetInert set to 0.
    if (upgradeOverlayOpen) {
        // A shop destroyed while open over the panel counts as closed.
        if (!m_shop.Get()) ReturnFromUpgrades();
        return;
    }
    // The press that closed the shop must not close the roster as well.
    if (resumeInputFrame == sky::Time::FrameCount()) return;
    if (sky::Input::GetKeyDown(sky::KeyCode::Escape) || ModalPanelController::EscapeHandledThisFrame()) {
        ModalPanelController::MarkEscapeHandled();
        if (SkillsOpen()) SetSkillsOpen(false);
        else Close();
        return;
    }
    // Unscaled time lets the fade run while game time is slowed or stopped. At 7 per second a
    // frame of 0.02 s adds 0.14, so full alpha takes about a seventh of a second.
    fade = std::min(1.0f, fade + kFadeSpeed * sky::Time::UnscaledDeltaTime());
    if (sky::CanvasGroup* g = group.Get()) g->alpha = fade;
}

void HeroRosterPanel::Refresh() {
    HeroManager* manager = owner.Get();
    if (!manager) return;
    // RefreshCard, RefreshSlot and RefreshFocus use owner without a check and rely on the test
    // above, so they should only be called from here.
    for (Card& card : cards) RefreshCard(card);
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) RefreshSlot(i);
    SetText(teamCount, "出战队伍  " + std::to_string(manager->SelectedCount()) + " / " +
                           std::to_string(manager->TeamCapacity()));
    if (focusedHero) RefreshFocus();
}

void HeroRosterPanel::RefreshCard(Card& card) {
    int slot = owner->GetTeamSlot(card.hero);
    if (sky::SceneObject* selected = card.selected.Get()) selected->SetActive(slot >= 0);
    sky::TextGraphic* state = card.state.Get();
    if (!state) return;
    if (slot < 0) {
        state->text = "点击入队";
        state->color = {0.65f, 0.7f, 0.75f, 1};
    } else {
        state->text = "已入队  /  " + TwoDigits(slot + 1);
        state->color = {1, 0.85f, 0.15f, 1};
    }
}

void HeroRosterPanel::RefreshSlot(int i) {
    sky::SceneObject* o = slots[static_cast<std::size_t>(i)].Get();
    if (!o) return;
    HeroInfoPtr hero = owner->GetTeamInfo(i);
    if (auto* picture = ChildComponent<sky::Image>(o, "Portrait")) {
        picture->sprite = hero ? hero->sprite : nullptr;
        picture->SetEnabled(hero && hero->sprite);
    }
    if (auto* label = ChildComponent<sky::TextGraphic>(o, "Label"))
        label->text = hero ? TwoDigits(i + 1) + "  " + hero->Id : std::string("空位 +");
}

void HeroRosterPanel::RefreshFocus() {
    if (sky::Image* large = portrait.Get()) {
        large->sprite = focusedHero->sprite;
        large->SetEnabled(focusedHero->sprite != nullptr);
        // Captured once, before the first offset is applied; taken later it would already contain
        // some hero's previewOffset.
        if (!portraitBasePosition) portraitBasePosition = large->rectTransform().anchoredPosition();
        ApplyPreviewFraming(&large->rectTransform(), focusedHero, *portraitBasePosition);
    }
    SetText(heroName, focusedHero->Id);
    // One-based place in the card list: the third card shows 03, and a hero without a card shows
    // 00.
    int position = 0;
    for (std::size_t i = 0; i < cards.size(); ++i)
        if (cards[i].hero == focusedHero) position = static_cast<int>(i) + 1;
    SetText(heroIndex, "AGENT  /  " + TwoDigits(position));
    bool inTeam = owner->GetTeamSlot(focusedHero) >= 0;
    SetText(selectionState, inTeam ? "已入队   /   再次点击取消" : "待命   /   可加入队伍");
    if (sky::Button* toggle = toggleButton.Get())
        if (auto* label = toggle->gameObject()->GetComponentInChildren<sky::TextGraphic>())
            label->text = inTeam ? "取消入队   −" : "加入队伍   +";
    // Show returns early for a hero whose tabs are already built, so a plain refresh keeps the
    // chosen skill and scroll position.
    if (SkillsOpen()) skillsView->Show(focusedHero);
}

void HeroRosterPanel::RemapRefs(sky::RefRemap& remap) {
    remap(portrait, heroName, heroIndex, selectionState, rosterCount, teamCount, message, cardContent, teamContent);
    remap(cardTemplate, teamTemplate, closeButton, doneButton, toggleButton, owner, slots, group);
    remap(skillsButton, upgradesButton, skillsView);
}
