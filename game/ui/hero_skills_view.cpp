/*
 * Shows one hero's skills at a time. Show activates the view and, for a new hero, rebuilds the
 * tabs and selects a skill; a tab click goes straight to SelectSkill. Both paths meet there: it
 * fills title, text and icon, recolours the tabs and scrolls back up. What the back button does is
 * supplied from outside through Initialize.
 */
#include "game/ui/hero_skills_view.h"

#include <algorithm>
#include <cctype>

#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

bool HeroSkillsView::IsOpen() const { return gameObject()->activeSelf(); }

void HeroSkillsView::Initialize(std::function<void()> closeAction) {
    sky::Button* b = backButton.Get();
    if (!b) return;
    // Cleared first, so repeated Initialize calls leave a single close action.
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener(std::move(closeAction));
}

void HeroSkillsView::Hide() { gameObject()->SetActive(false); }

void HeroSkillsView::Show(const HeroInfoPtr& shown) {
    gameObject()->SetActive(true);
    // The same hero keeps its tabs, chosen skill and scroll position. A hero with no skills has no
    // tabs and is set up again on each call.
    if (shown == hero && !tabs.empty()) return;
    hero = shown;
    BuildTabs();
    const int count = hero ? static_cast<int>(hero->skills.size()) : 0;
    // The chosen index carries over between heroes where it fits: index 4 on a hero with 3 skills
    // becomes 2, and without skills it is 0.
    SelectSkill(count > 0 ? std::clamp(selectedIndex, 0, count - 1) : 0);
}

void HeroSkillsView::BuildTabs() {
    for (const auto& tab : tabs)
        if (sky::SceneObject* o = tab.Get()) {
            o->SetActive(false);
            sky::Destroy(o);
        }
    tabs.clear();
    if (sky::TextGraphic* t = heading.Get()) t->text = (hero && !hero->Id.empty() ? hero->Id : kNoHeroHeading) + std::string(kHeadingSuffix);
    sky::SceneObject* source = tabTemplate.Get();
    if (!hero || !source) return;
    sky::Ref<HeroSkillsView> self(this);
    for (int i = 0; i < static_cast<int>(hero->skills.size()); ++i) {
        sky::SceneObject* tab = sky::Instantiate(*source, tabContent.Get() ? tabContent->transform() : nullptr);
        tab->SetName("SkillTab_" + std::to_string(i));
        tab->SetActive(true);
        const std::string& category = hero->skills[static_cast<size_t>(i)].category;
        if (auto* label = tab->GetComponentInChildren<sky::TextGraphic>(true)) label->text = HeroInfo::IsBlank(category) ? kDefaultCategory : category;
        // The click keeps an index, not a skill, and SelectSkill checks it against the list again.
        if (auto* button = tab->GetComponent<sky::Button>())
            button->onClick.AddListener([self, i] {
                if (HeroSkillsView* v = self.Get()) v->SelectSkill(i);
            });
        tabs.push_back(tab);
    }
}

// An index out of range is stored as given: the placeholder texts appear, the icon is hidden and
// no tab is highlighted.
void HeroSkillsView::SelectSkill(int index) {
    selectedIndex = index;
    const bool exists = hero && index >= 0 && index < static_cast<int>(hero->skills.size());
    const HeroSkillDescription* skill = exists ? &hero->skills[static_cast<size_t>(index)] : nullptr;
    if (sky::TextGraphic* t = skillTitle.Get()) t->text = skill ? skill->title : kMissingTitle;
    if (sky::TextGraphic* t = description.Get())
        t->text = skill && !HeroInfo::IsBlank(skill->description) ? skill->description : kMissingDescription;
    if (sky::Image* image = icon.Get()) {
        image->sprite = skill ? skill->icon : nullptr;
        image->gameObject()->SetActive(image->sprite != nullptr);
    }
    PaintTabs();
    ScrollToTop();
}

void HeroSkillsView::PaintTabs() {
    for (int i = 0; i < static_cast<int>(tabs.size()); ++i) {
        sky::SceneObject* tab = tabs[static_cast<size_t>(i)].Get();
        if (!tab) continue;
        const bool chosen = i == selectedIndex;
        if (auto* image = tab->GetComponent<sky::Image>()) image->color = chosen ? kSelectedTab : kTab;
        if (auto* label = tab->GetComponentInChildren<sky::TextGraphic>(true))
            label->color = chosen ? sky::Color{0, 0, 0, 1} : sky::Color{1, 1, 1, 1};
    }
}

void HeroSkillsView::ScrollToTop() {
    sky::ScrollRect* view = scroll.Get();
    if (!view) return;
    // The new text can change the content's height, so the layout is rebuilt before the position
    // is set. StopMovement ends leftover scrolling that would carry the view away from the top.
    if (sky::RectTransform* content = view->content.Get()) sky::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    view->StopMovement();
    view->SetVerticalNormalizedPosition(1);
}

void HeroSkillsView::RemapRefs(sky::RefRemap& remap) {
    sky::Behaviour::RemapRefs(remap);
    remap(heading, skillTitle, description, icon, scroll, tabContent, tabTemplate, backButton);
    remap(tabs);
}
