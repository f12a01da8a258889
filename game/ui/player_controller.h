#pragma once
// The HUD binder of the current hero's health bar and of the team frames.
// Despite its name it reads no input. The hero on the field always sits in
// the last frame; the members who follow it in the team fill the frames
// before it, backwards. The hero on the field writes its own energy into the
// last frame's fill; every other member's last energy is remembered here.
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/link_slot.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite.h"
#include "game/combat/mainbehavier.h"

namespace sky {
class Image;
class Transform;
}  // namespace sky
class HealthBar;
class CreatureBuffCollection;

class PlayerController : public sky::Behaviour {
    SKY_COMPONENT(PlayerController)

public:
    static constexpr const char* kFrameBackgroundName = "CharFrameBackground";
    static constexpr const char* kFramePrefix = "CharFrame";
    static constexpr const char* kPortraitImageName = "HeroInfoPortrait";
    static constexpr sky::Color kFallenPortraitTint{0.3f, 0.3f, 0.32f, 1};
    static constexpr float kFallenEnergyAlpha = 0.35f;

    struct CharacterFrameBinding {
        sky::Ref<sky::SceneObject> root;
        sky::Ref<sky::Image> healthFill, energyFill;
        sky::Ref<sky::Transform> portraitRoot;
        sky::Ref<sky::Image> portrait;
        sky::Ref<sky::SceneObject> hero;
    };

    static sky::Ref<PlayerController> instance;  // the newest copy takes over, the older is disabled

    // The energies of the other hero generations, for a frame's default fill;
    // none for an object without that body. `Player` answers its energy
    // (0..100), `玩家主要代码` its team energy ratio.
    static inline sky::LinkSlot<std::optional<float>(sky::SceneObject& hero)> PlayerBodyEnergy{
        "PlayerController.PlayerBodyEnergy"};
    static inline sky::LinkSlot<std::optional<float>(sky::SceneObject& hero)> OlderBodyTeamEnergyRatio{
        "PlayerController.OlderBodyTeamEnergyRatio"};

    sky::Ref<sky::SceneObject> HealthBar;
    sky::Ref<sky::SceneObject> Player;
    sky::Ref<::HealthBar> healthbar;
    float health = 0;
    float portraitScale = 1.35f;
    float portraitYOffset = 8;
    sky::Ref<sky::Transform> charFrameBackground;
    std::vector<CharacterFrameBinding> characterFrames;
    std::unordered_map<sky::Ref<sky::SceneObject>, float> characterEnergyRatios;
    std::unordered_map<sky::Ref<sky::SceneObject>, sky::SpritePtr> characterEnergySprites;
    sky::Ref<sky::SceneObject> mappedCurrentPlayer;

    void CreationStep() override;
    void FirstFrameStep() override;
    void FrameStep() override;
    void AfterFrameStep() override;
    void DestroyedStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

    void UpdatePlayer(sky::SceneObject* hero, Mainbehavier::Element element);
    void RefreshTeamFrames(bool forceOrder);
    void UpdateCharacterFrame(sky::SceneObject* hero);
    void ReportCharacterHealth(sky::SceneObject* hero);
    void ReportCharacterEnergy(sky::SceneObject* hero, float ratio);
    void ReportCharacterEnergySprite(sky::SceneObject* hero, sky::SpritePtr sprite);
    void CaptureCurrentEnergy(sky::SceneObject* hero);
    sky::Image* GetCurrentEnergyBar();
    void UpdatePortrait(sky::SceneObject* hero);
    CreatureBuffCollection* CurrentBuff() const;

    static float GetDisplayedCharacterHealth(const Mainbehavier& m);
    static HeroInfoPtr GetHeroInfo(sky::SceneObject* hero);
    static float GetDefaultEnergyRatio(sky::SceneObject* hero);
    static sky::SpritePtr GetDefaultEnergySprite(sky::SceneObject* hero);
    static sky::Transform* FindChildRecursive(sky::Transform* root, std::string_view name);
    static sky::Image* FindNamedImage(sky::Transform* root, std::string_view name);

    // The frame heroes in display order for the current team, last = the hero on the field.
    std::vector<sky::Ref<sky::SceneObject>> BuildDisplayOrder() const;
    int healthReports() const { return m_healthReports; }

private:
    int m_healthReports = 0;
    bool BindCharacterFrames();
    void RebuildFrameOrder();
    bool OrderMatches() const;
    void UpdateFrame(CharacterFrameBinding& frame);
    void UpdateFramePortrait(CharacterFrameBinding& frame, sky::SceneObject* hero);
    void ShowEnergy(CharacterFrameBinding& frame, sky::SceneObject* hero);
    void RefreshCurrentHealthBar();
    sky::SceneObject* HeroOnField() const;
};
