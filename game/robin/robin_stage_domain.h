#pragma once
// 知更鸟舞台领域: the stage domain the Robin kit 知更鸟原 lays out with its
// skill and widens with its ultimate. While the skill aura of the skill kit on
// the performer's object lasts, the field sends out a resonance pulse every
// `pulseInterval`: the next piano note, a ring-staff picture and one hydro hit
// on every enemy inside the circle. Its look is a frame at the performer's
// feet that beats with the music; an older look (a ring, a pulse ring and a
// soft light pool) is built when `showLegacyDomainVisuals` asks for it.
// Runs on scaled time and stands still in a pause or behind an open panel.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

class IRobinOriginKit;
class RobinAuraLines;
class Mainbehavier;
namespace sky {
class Collider2D;
class LineRenderer;
class ParticleSystem;
class SpriteRenderer;
class Texture;
class Transform;
}  // namespace sky

class 知更鸟舞台领域 : public sky::Behaviour {
    SKY_COMPONENT(知更鸟舞台领域)

public:
    static constexpr const char* kApplicationTag = "Robin.SkillField";
    static constexpr float kBeatSeconds = 0.25f;
    static constexpr float kBeatSwell = 0.24f;  // x the beat left: a 6 % swell at a fresh beat
    static constexpr const char* kRingName = "舞台领域环";
    static constexpr const char* kPulseRingName = "共鸣音波脉动";
    static constexpr const char* kTrailName = "悬浮领奏音符拖尾";
    static constexpr const char* kFrameName = "战技光环框";
    static constexpr const char* kOverlayName = "战技光环框_上层特效";
    static constexpr const char* kDecalName = "知更鸟舞台底盘";
    static constexpr const char* kDecalChildName = "舞台底盘贴图";
    static constexpr const char* kDecalMaterialName = "知更鸟舞台底盘材质";

    // 领域范围
    float radius = 9;
    float duration = 0;
    bool followOwner = true;
    // 共鸣音波
    float pulseInterval = 2;
    bool pulseOnStart = true;
    float firstPulseDelay = 1.1f;
    float waterPulseAttackMultiplier = 1;
    // 表现
    bool showLegacyDomainVisuals = false;
    sky::Color ringColor{0.55f, 0.85f, 1, 0.85f};
    int ringSegments = 64;
    float ringWidth = 0.12f;
    float pulseExpand = 0.22f;
    float pulseVisualDuration = 0.3f;
    std::string sortingLayer = "Default";
    int sortingOrder = -5;
    // 舞台贴图（程序化生成，无需美术资源）
    bool useStageDecal = true;
    int decalTexelRadius = 128;
    float decalCoreAlpha = 0.55f;
    float decalEdgeSoftness = 0.65f;
    float decalIntensity = 1;
    int decalSortingOrder = -8;
    // 协奏：悬浮领奏音符拖尾
    sky::Ref<sky::ParticleSystem> floatingNoteTrail;
    // 战技光环框
    sky::SpritePtr auraFrameSprite, auraOverlaySprite;
    sky::MaterialPtr auraOverlayMaterial;
    bool proceduralAuraLines = true;
    std::vector<sky::Vec2> auraLineProfile;
    float auraScale = 0.5f;
    sky::Vec3 auraOffset{0, 0, 0}, auraOverlayOffset{0, 0, 0};
    float auraOverlayScale = 1;
    sky::Color auraTint = sky::Color::White(), auraOverlayTint = sky::Color::White();
    std::string auraSortingLayer = "Entity";
    int auraSortingOrder = 3;
    float auraHeightMultiplier = 2;
    bool auraAtFeet = true;

    // State.
    sky::Ref<sky::Component> performer;  // the IRobinOriginKit that began the field
    bool active = false;
    float lifeTime = 0, pulseTimer = 0, pulseVisualRemaining = 0, beatRemaining = 0;
    float concertoScale = 1;
    std::vector<sky::Ref<Mainbehavier>> pulseTargets;
    bool auraVisible = false;
    int pulses = 0;  // pulses sent out (flashes included), for the run report
    sky::Ref<sky::LineRenderer> ring, pulseRing;
    sky::Ref<sky::SpriteRenderer> decal, auraFrame, auraOverlay;
    sky::Ref<RobinAuraLines> dynamicAuraLines;
    std::shared_ptr<sky::Texture> decalTexture;
    sky::SpritePtr decalSprite;
    sky::MaterialPtr decalMaterial, ringMaterial, trailMaterial;

    // `owner` none: the 知更鸟原 on this object. A non-negative duration replaces `duration`.
    void Begin(sky::Component* owner, float overrideDuration);
    void End();
    void SetConcertoScale(float value);
    void BeatPulse();
    void SetFloatingTrail(bool value);
    float Radius() const { return radius * concertoScale; }
    bool IsActive() const { return active; }
    float LifeTime() const { return lifeTime; }
    sky::Vec3 FieldCenter() const;
    sky::Transform* FieldAnchor() const;
    void TickPulse(float deltaTime);
    void Pulse();
    void RefreshTransform();
    void ShowAuraFrame(bool value);
    void BuildVisuals();
    void BuildStageDecal();
    void SetVisualsEnabled(bool value);
    void DrawLegacy();
    // The inspector's clamps, applied when the settings are loaded.
    void ClampSettings();
    // The light pool's alpha at distance d (in texel radii) from its centre.
    static float DecalAlpha(float d, float edgeSoftness, float coreAlpha, float intensity);

    void CreationStep() override;
    void FrameStep() override;
    void DisabledStep() override;
    void DestroyedStep() override;

private:
    IRobinOriginKit* Performer() const;
    Mainbehavier* LivingBody() const;
    bool PerformerSkillAuraOn() const;
    void StrikeTargets(Mainbehavier* body, sky::Vec3 centre, float r);
    float FeetOffset(sky::Transform* anchor) const;
    sky::LineRenderer* BuildRing(const char* name, float width, int order);
    void BuildTrail();
    void BuildAuraFrame();
    void DrawRing(sky::LineRenderer* line, float scale, sky::Color color) const;
};
