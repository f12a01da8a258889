#pragma once
// One card of the upgrade shop: one upgrade level of the hero shown, with its
// price in the title, a mark once bought, its own "升级" button while it is the
// next level, and an effect text shown only while expanded. The card's height
// follows its expansion, animated in real time or applied at once. Parts the
// template lacks are found by name or made in code.
#include <optional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "engine/render/material.h"
#include "game/ui/hero_level_effect.h"

class HeroUpgradeShop;
namespace sky {
class Button;
class Image;
class LayoutElement;
class RichLabel;
class TextGraphic;
}  // namespace sky

class SkillDescriptionView : public sky::Behaviour {
    SKY_COMPONENT(SkillDescriptionView)

public:
    static constexpr const char* kTitleFormat = "{0:00}  /  影画     {1} 菲林";
    static constexpr const char* kUpgradeText = "升级";
    static constexpr const char* kUpgradePriceFormat = "升级  {0}";
    static constexpr sky::Color kExpandedBackground{0.22f, 0.19f, 0.08f, 1};
    static constexpr sky::Color kUnlockedBackground{0.12f, 0.14f, 0.17f, 1};
    static constexpr sky::Color kLockedBackground{0.075f, 0.085f, 0.105f, 1};
    static constexpr sky::Color kBoughtTitle{1, 1, 1, 1};
    static constexpr sky::Color kNextTitle{1, 0.84f, 0.12f, 1};
    static constexpr sky::Color kLockedTitle{0.48f, 0.52f, 0.58f, 1};

    sky::Ref<sky::Button> button;
    sky::Ref<sky::TextGraphic> sectionName;
    sky::Ref<sky::SceneObject> completedMark;
    sky::Ref<sky::Button> upgradeButton;
    sky::Ref<sky::TextGraphic> upgradeButtonLabel;
    sky::Ref<sky::RichLabel> effectDescription;
    float collapsedHeight;
    float expandedExtraHeight;
    float layoutAnimationSpeed;

    sky::Ref<HeroUpgradeShop> shop;
    std::optional<HeroLevelEffect> effect;
    sky::Ref<sky::LayoutElement> layoutElement;
    sky::RoutineHandle layoutRoutine;
    sky::Ref<sky::Image> cardBackground;
    bool unlocked = false;

    SkillDescriptionView();

    void Configure(HeroUpgradeShop* owner, const HeroLevelEffect& levelEffect, int purchasedLevel);
    void RefreshUnlockState(int purchasedLevel);
    void SetExpanded(bool expanded, bool immediate);
    void EnsureUpgradeButton();
    void EnsureEffectDescription();
    void Select();
    void Upgrade();
    sky::Routine AnimateLayoutHeight(float target);
    // The price of a level: its cost, a negative cost taken as 0.
    static int Price(const HeroLevelEffect& e) { return e.cost < 0 ? 0 : e.cost; }

    void RemapRefs(sky::RefRemap& remap) override;

private:
    void FindParts();
    void EnsureLayoutElement();
    void CreateUpgradeButton();
    void CreateUpgradeLabel(sky::SceneObject& buttonObject);
    float ExpandedExtra();
    void RebuildParentLayout();
};
