#pragma once
// The shop that sells each hero's six upgrade levels ("影画") for the
// currency ("菲林"): a modal panel with a row of hero buttons, the selected
// hero's portrait, id and purchased level, and a column of six cards. A
// purchase is stored under the hero's upgrade key, which the combat core
// reads for the combatant's upgrade level; live combatants are raised at once.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "game/ui/hero_info.h"
#include "game/ui/modal_panel_controller.h"

class PlayerDataManager;
class SkillDescriptionView;
namespace sky {
class Button;
class Image;
class TextGraphic;
class Transform;
}  // namespace sky

class HeroUpgradeShop : public ModalPanelController {
    SKY_COMPONENT(HeroUpgradeShop)
    SKY_METHODS();

public:
    static constexpr int kLevels = 6;
    static constexpr const char* kBalanceFormat = "菲林  {0}";
    static constexpr const char* kLevelFormat = "影画等级  {0:00} / 06";
    static constexpr const char* kChooseText = "选择影画";
    static constexpr const char* kBoughtText = "已购买";
    static constexpr const char* kBuyFormat = "升级  {0}";
    static constexpr const char* kPurchasedFormat = "已购买 {0}影画";
    static constexpr const char* kAlreadyBoughtText = "该升级已经购买";
    static constexpr const char* kShortFormat = "货币不足，需要 {0}";
    static constexpr const char* kSkippedFormat = "请先购买 {0}影画";
    static constexpr const char* kSaveFailedText = "保存失败，菲林已退回";
    static constexpr const char* kButtonPrefix = "角色_";
    static constexpr sky::Color kHeroButtonColour{0.12f, 0.14f, 0.17f, 1};
    static constexpr sky::Color kShownHeroColour{0.36f, 0.30f, 0.08f, 1};
    static constexpr sky::Color kRosterTint{1, 0.84f, 0.12f, 1};

    // The last shop created or opened; a destroyed one reads as none.
    static sky::Ref<HeroUpgradeShop> Instance;

    std::vector<HeroInfoPtr> heroInfos;
    sky::Ref<sky::Transform> heroListContent;
    sky::Ref<sky::Button> heroButtonTemplate;
    sky::Ref<sky::Transform> upgradeListContent;
    sky::Ref<SkillDescriptionView> skillDescriptionTemplate;
    sky::Ref<sky::TextGraphic> currencyText;
    sky::Ref<sky::Button> buyButton;
    sky::Ref<sky::Button> closeButton;
    sky::Ref<sky::TextGraphic> selectedHeroName;
    sky::Ref<sky::TextGraphic> selectedHeroLevel;
    sky::Ref<sky::Image> portraitOverride;
    sky::Ref<sky::TextGraphic> statusText;
    bool useRosterStyle = false;

    std::vector<sky::Ref<SkillDescriptionView>> upgradeViews;
    HeroInfoPtr selectedHero;
    std::optional<HeroLevelEffect> selectedEffect;
    sky::Ref<sky::Image> selectedHeroPortrait;
    std::function<void()> returnToRoster;
    HeroInfoPtr requestedHero;

    HeroUpgradeShop();

    void CreationStep() override;
    void FirstFrameStep() override;
    void OpenPanel() override;
    void ClosePanel() override;
    void DisabledStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

    void OpenForHero(const HeroInfoPtr& hero, const std::vector<HeroInfoPtr>* availableHeroes,
                     std::function<void()> onClosed);
    void SelectUpgrade(SkillDescriptionView* view, const HeroLevelEffect& effect);
    void PurchaseUpgrade(SkillDescriptionView* view, const HeroLevelEffect& effect);
    void PurchaseSelectedUpgrade();
    void RefreshUpgradeState();
    void ShowHero(const HeroInfoPtr& hero);
    void SyncHeroRoster();
    void BuildHeroButtons();

    // The hero's id ("Unknown" without one) and its upgrade key.
    static std::string GetHeroId(const HeroInfo* hero);
    static std::string GetSaveKey(const HeroInfo* hero);
    static int StoredLevel(const HeroInfo* hero);

private:
    void FitScreen();
    void BindCloseButton();
    void RunPendingCallback();
    void ConfigureHeroButton(sky::Button& button, const HeroInfoPtr& hero);
    void PlaceHeroLabel(sky::SceneObject& buttonObject, const HeroInfo& hero);
    void PlaceHeroPortrait(sky::SceneObject& buttonObject, const HeroInfo& hero);
    void ApplyRosterLook(sky::Button& button);
    void TintHeroButtons(const HeroInfo& hero);
    void ClearCards();
    void CreateUpgradeView(const HeroInfo& hero, int level, int purchased);
    bool Buy(const HeroLevelEffect& effect, int stored);
    void ApplyLevelToLiveHero(int level);
    void UpdateBuyButton();
    void SetStatus(const std::string& text);
    void SubscribeCurrency();
    void UnsubscribeCurrency();
    void RefreshCurrency();

    sky::Ref<PlayerDataManager> m_currencySource;
    sky::EventToken m_currencyToken{};
};
