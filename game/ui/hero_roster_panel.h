#pragma once
// The roster panel team selection opens for a slot: a card per hero offered,
// the team's slots, the focused hero's large portrait, name and state.
// Clicking a card adds the hero to the team or takes it out; clicking a team
// slot empties it. The skills view shows the focused hero's skills, and the
// upgrade shop opens over the panel for the focused hero. While open it holds
// one panel input lock and fades in.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "game/ui/hero_info.h"

class HeroManager;
class HeroSkillsView;
class HeroUpgradeShop;
namespace sky {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class TextGraphic;
}  // namespace sky

class HeroRosterPanel : public sky::Behaviour {
    SKY_COMPONENT(HeroRosterPanel)
    SKY_METHODS();

public:
    static constexpr const char* kOpenMessage = "点击角色加入 / 再次点击取消";
    static constexpr const char* kJoinedMessage = "已加入队伍 · ";
    static constexpr const char* kLeftMessage = "已取消入队 · ";
    static constexpr const char* kFullMessage = "队伍已满，请先取消一名角色";
    static constexpr const char* kNoShopMessage = "当前场景未配置影画界面";
    static constexpr const char* kSkillsOpenLabel = "立绘  /  返回";
    static constexpr const char* kSkillsClosedLabel = "技能  ›";
    static constexpr float kCardHeadZoom = 1.7f;
    static constexpr float kFadeSpeed = 7;

    struct PortraitFraming {
        HeroInfoPtr hero;
        sky::Vec2 facePivot{0.5f, 0.7f};
        float heightInFrames = 2.6f;
        float previewScale = 1;
        sky::Vec2 previewOffset;
    };
    struct Card {
        HeroInfoPtr hero;
        sky::Ref<sky::SceneObject> root;
        sky::Ref<sky::SceneObject> selected;
        sky::Ref<sky::TextGraphic> state;
    };

    sky::Ref<sky::Image> portrait;
    sky::Ref<sky::TextGraphic> heroName, heroIndex, selectionState, rosterCount, teamCount, message;
    sky::Ref<sky::RectTransform> cardContent, teamContent;
    sky::Ref<sky::SceneObject> cardTemplate, teamTemplate;
    sky::Ref<sky::Button> closeButton, doneButton, toggleButton, skillsButton, upgradesButton;
    sky::Ref<HeroUpgradeShop> upgradeShopTemplate;
    sky::Ref<HeroSkillsView> skillsView;
    std::vector<PortraitFraming> portraitFraming;
    std::optional<sky::Vec2> portraitBasePosition;

    sky::Ref<HeroManager> owner;
    HeroInfoPtr focusedHero;
    int preferredSlot = 0;
    bool holdsInputLock = false;
    std::vector<Card> cards;
    std::vector<sky::Ref<sky::SceneObject>> slots;
    float fade = 0;
    sky::Ref<sky::CanvasGroup> group;
    bool upgradeOverlayOpen = false;
    int resumeInputFrame = -1;

    void RemapRefs(sky::RefRemap& remap) override;
    void CreationStep() override;
    void FrameStep() override;
    void DisabledStep() override { ReleaseOwner(); }

    void Open(HeroManager* manager, int slot);
    void Close();
    // Scale = the hero's previewScale (1 without one or when not above 0);
    // anchored position = basePosition + its previewOffset.
    void ApplyPreviewFraming(sky::RectTransform* rect, const HeroInfoPtr& hero, sky::Vec2 basePosition) const;
    void Refresh();
    void Select(const HeroInfoPtr& hero);
    void ApplyPortraitFraming();
    void SetSkillsOpen(bool open);
    void OpenUpgrades();
    void ReturnFromUpgrades();

private:
    const PortraitFraming* FramingFor(const HeroInfoPtr& hero) const;
    void BindButtons();
    void BuildCards();
    void BuildTeamSlots();
    void RefreshCard(Card& card);
    void RefreshSlot(int slot);
    void RefreshFocus();
    void ReleaseOwner();
    void FrameCard(const Card& card);
    HeroUpgradeShop* FindShop();
    void SetInert(bool inert);
    bool SkillsOpen() const;
    sky::EventToken m_ownerToken = 0;
    sky::Ref<HeroUpgradeShop> m_shop;
};
