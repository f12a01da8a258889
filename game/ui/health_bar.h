#pragma once
// The bar set of one creature, or of the HUD's boss display: health with an
// optional trailing fill, shield, stagger and a numeric label. Above 5000
// total health the boss display shows one layer of 5000 at a time in six
// rotating colours, the next layer's colour beneath, an edge at the fill's end
// and a layer label.
//
// Without its parts the bar still keeps the values it was given, so a bare bar
// (a combatant's test double) answers what it would show.
#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"

namespace sky {
class Image;
class Slider;
class Text;
class RichLabel;
}  // namespace sky
class HealthBarFX;

class HealthBar : public sky::Behaviour {
    SKY_COMPONENT(HealthBar)

public:
    static constexpr float kBossLayerHealth = 5000;
    static constexpr const char* kBossFillShader = "BossHealthFill";
    static constexpr const char* kNextLayerName = "Boss 剩余血条底层";
    static constexpr const char* kEdgeName = "Boss 血条分层刻线";
    static constexpr const char* kLayerLabelName = "Boss 剩余血条层数";
    static const sky::Color StaggeredColor;
    static const std::array<sky::Color, 6> BossLayerColors;

    // Parts set on the object.
    sky::Ref<sky::Image> fill, shieldfill, slider2;
    sky::Ref<sky::Slider> slider, shieldeslider, stiffnessslider;
    sky::Ref<HealthBarFX> HFX;
    sky::Ref<sky::Text> text;
    bool hasStaggerSlider = true;
    // Tints the owning combatant chooses (alpha 0: leave the part's own colour).
    sky::Color fillColor{0, 0, 0, 0};
    sky::Color shieldFillColor{0, 0, 0, 0};
    std::string sortingLayer;  // empty: the canvas keeps its own

    void setMaxHealth(float value);
    void setHealth(float health);
    void setMaxShield(float value);
    void setShield(float value);
    void setMaxStiffness(float value);
    void setStiffness(float value, bool isStaggered);
    void SetBossHealth(float remaining, float total);
    void UpdateBossLayerEdge(float fraction);

    void PhysicsStep() override;
    void DestroyedStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

    float maxHealth() const { return m_maxhealth; }
    float shownHealth() const { return m_current; }
    float fillAmount() const;
    float maxShield() const { return m_maxShield; }
    float shield() const { return m_shield; }
    bool shieldVisible() const { return m_shield != 0; }
    float maxStiffness() const { return m_maxStiffness; }
    float stiffness() const { return m_stiffness; }
    sky::Color stiffnessColor() const { return m_stiffnessColor; }
    int previousBossLayer() const { return m_previousBossLayer; }
    int previousBossHp() const { return m_previousBossHp; }
    sky::Ref<sky::Image> nextBossLayer() const { return m_nextBossLayer; }
    sky::Ref<sky::Image> bossLayerEdge() const { return m_bossLayerEdge; }
    sky::Ref<sky::RichLabel> bossLayerText() const { return m_bossLayerText; }
    const sky::MaterialPtr& bossFillMaterial() const { return m_bossFillMaterial; }
    bool bossLayerFillsFromRight() const { return m_fillsFromRight; }

private:
    sky::Image* BossFill() const;
    void CreateBossLayers(sky::Image& f);
    void ApplyLayered(sky::Image& f, float remaining, float total);
    void LeaveLayered();
    void ShowLayerColour(sky::Image& f, int layer, int topLayer);
    void ShowLayerLabel(int hp, int layer);
    void ApplyFacing();
    void ApplyTints();

    float m_maxhealth = 0, m_health = 0, m_current = 0, m_max = 0;
    float m_maxShield = 0, m_shield = 0, m_maxStiffness = 0.0001f, m_stiffness = 0;
    sky::Color m_stiffnessColor{1, 1, 1, 1};
    sky::Color m_normalStiffnessColor{1, 1, 1, 1};
    bool m_hasNormalStiffnessColor = false;

    sky::Ref<sky::Image> m_nextBossLayer, m_bossLayerEdge;
    sky::Ref<sky::RichLabel> m_bossLayerText;
    sky::MaterialPtr m_bossFillMaterial, m_originalBossFillMaterial;
    sky::Color m_originalBossFillColor;
    bool m_layersMade = false, m_fillsFromRight = false;
    int m_previousBossLayer = 0, m_previousBossHp = -1;
};
