/*
 * Declares a view that keeps its tabs and chosen index while hidden, since Hide only deactivates
 * it. That lets Show reopen the same hero without rebuilding the tabs. SelectSkill draws from
 * hero, so Show must have set it first.
 */
#pragma once
// The roster's skills view: one tab per skill of the hero shown, with the
// chosen skill's title, icon and description in a scroll view.
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "game/ui/hero_info.h"

namespace sky {
class Button;
class Image;
class RectTransform;
class ScrollRect;
class TextGraphic;
}  // namespace sky

class HeroSkillsView : public sky::Behaviour {
    SKY_COMPONENT(HeroSkillsView)

public:
    static constexpr const char* kHeadingSuffix = "  /  技能";
    static constexpr const char* kNoHeroHeading = "角色";
    // Stands in on the tab when a skill's category is blank.
    static constexpr const char* kDefaultCategory = "技能";
    static constexpr const char* kMissingTitle = "技能资料待配置";
    static constexpr const char* kMissingDescription = "可在该角色的 HeroInfo → Skills 中编辑技能说明。";
    static constexpr sky::Color kSelectedTab{1, 0.84f, 0.12f, 1};
    static constexpr sky::Color kTab{0.12f, 0.14f, 0.17f, 1};

    sky::Ref<sky::TextGraphic> heading, skillTitle, description;
    sky::Ref<sky::Image> icon;
    sky::Ref<sky::ScrollRect> scroll;
    sky::Ref<sky::RectTransform> tabContent;
    sky::Ref<sky::SceneObject> tabTemplate;
    sky::Ref<sky::Button> backButton;
    // tabs[i] belongs to hero->skills[i]; PaintTabs and the click actions depend on that order.
    std::vector<sky::Ref<sky::SceneObject>> tabs;
    HeroInfoPtr hero;
    // Kept when the hero changes; Show clamps it to the new skill count.
    int selectedIndex = 0;

    bool IsOpen() const;
    void Initialize(std::function<void()> closeAction);
    void Show(const HeroInfoPtr& shown);
    void SelectSkill(int index);
    void Hide();
    void RemapRefs(sky::RefRemap& remap) override;

private:
    void BuildTabs();
    void PaintTabs();
    void ScrollToTop();
};
