/*
 * Runs a circular field in two halves: a timer that turns into hits on enemies, and visuals built
 * as child objects and placed anew as the field's centre moves. Begin arms the timer and shows the
 * visuals; FrameStep then ages the field, moves the aura, ends it when its time is up and
 * otherwise ticks the pulse. Both halves take their centre from FieldCenter and share the concerto
 * scale, which widens the circle and the aura together. The performer stays stored after End, so a
 * closing aura can still follow it.
 */
#include "game/robin/robin_stage_domain.h"

#include <algorithm>
#include <cmath>

#include "engine/core/mathf.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "game/combat/attackdata.h"
#include "game/combat/projectiles/attackarea.h"
#include "game/robin/effect_gate.h"
#include "game/robin/robin_aura_lines.h"
#include "game/robin/robin_combat_feedback.h"
#include "game/robin/robin_origin_kit.h"
#include "game/robin/robin_skill_kit.h"
#include "game/robin/robin_water_score_pulse.h"
#include "game/team/controlable.h"
#include "game/team/team_combat_context.h"

namespace {

// One pulse looks at no more than this many colliders, and a creature with several colliders uses
// up several places.
constexpr int kStageDomainMaxOverlaps = 128;

sky::Color StageDomainAlpha(sky::Color c, float a) { return {c.r, c.g, c.b, a}; }

}  // namespace

// Runs at creation alone. A value changed later is not clamped here, which is why the pulse timer
// and the ring drawing apply their own lower limits again.
void 知更鸟舞台领域::ClampSettings() {
    radius = std::max(radius, 0.5f);
    pulseInterval = std::max(pulseInterval, 0.05f);
    ringSegments = std::max(ringSegments, 8);
}

// The visuals are built ahead and hidden; nothing pulses until Begin sets the field active.
void 知更鸟舞台领域::CreationStep() {
    ClampSettings();
    BuildVisuals();
    SetVisualsEnabled(false);
}

// The reference holds a plain component, so the kit interface is reached by a cast. The result is
// null when the reference is empty or the component is no such kit, and callers must handle that.
IRobinOriginKit* 知更鸟舞台领域::Performer() const { return dynamic_cast<IRobinOriginKit*>(performer.Get()); }

// Starts or restarts the field. With no owner given, the last matching component on this object
// wins. An override of 0 makes the field endless, a negative one keeps the stored duration, and an
// override stays in force for later calls.
void 知更鸟舞台领域::Begin(sky::Component* owner, float overrideDuration) {
    if (!owner)
        for (sky::Component* c : gameObject()->GetComponents<sky::Component>())
            if (dynamic_cast<IRobinOriginKit*>(c)) owner = c;
    performer = owner;
    if (overrideDuration >= 0) duration = overrideDuration;
    active = true;
    lifeTime = 0;
    // With the defaults the pulses fall at about 1.1, 3.1 and 5.1 s; without a start pulse the
    // first waits a whole interval.
    pulseTimer = pulseOnStart ? firstPulseDelay : std::max(pulseInterval, 0.05f);
    pulseVisualRemaining = 0;
    BuildVisuals();
    SetVisualsEnabled(true);
    ShowAuraFrame(true);
    RefreshTransform();
    // A zero delay pulses within this call. The timer is then set to a full interval, or the next
    // step would find it run out and pulse again.
    if (pulseOnStart && firstPulseDelay <= 0) {
        Pulse();
        pulseTimer = std::max(pulseInterval, 0.05f);
    }
}

void 知更鸟舞台领域::End() {
    active = false;
    lifeTime = 0;
    SetVisualsEnabled(false);
    ShowAuraFrame(false);
}

// The scale never drops below 1. At radius 9 a value of 1.5 gives a circle of 13.5, for the hits
// as well as the picture.
void 知更鸟舞台领域::SetConcertoScale(float value) {
    concertoScale = std::max(value, 1.0f);
    if (active) RefreshTransform();
}

void 知更鸟舞台领域::BeatPulse() {
    if (active) beatRemaining = kBeatSeconds;
}

// Switching off stops emission and lets the living notes fade out; switching on clears the old
// ones first and has no effect while the field is inactive.
void 知更鸟舞台领域::SetFloatingTrail(bool value) {
    if (!floatingNoteTrail.Get()) BuildVisuals();
    sky::ParticleSystem* trail = floatingNoteTrail.Get();
    if (!trail) return;
    if (!value) {
        trail->Stop(true, sky::ParticleSystem::StopBehavior::StopEmitting);
    } else if (active) {
        trail->Clear(true);
        trail->Play(true);
    }
}

void 知更鸟舞台领域::FrameStep() {
    if (RobinEffectGate::IsFrozen()) return;
    if (!active) {
        // The closing aura stays with the performer until it has folded away.
        if (const RobinAuraLines* lines = dynamicAuraLines.Get(); lines && lines->IsEnding()) RefreshTransform();
        return;
    }
    const float dt = sky::Time::DeltaTime();
    // Asked again each step because the aura may be held back during the skill intro and has to
    // appear once the reveal delay has passed.
    ShowAuraFrame(true);
    beatRemaining = std::max(beatRemaining - dt, 0.0f);
    lifeTime += dt;
    if (followOwner) RefreshTransform();
    // Tested before the pulse tick, so the step that ends the field sends no pulse. A duration of
    // 0 or less never ends it.
    if (duration > 0 && lifeTime >= duration) {
        End();
        return;
    }
    pulseVisualRemaining = std::max(pulseVisualRemaining - dt, 0.0f);
    TickPulse(dt);
    DrawLegacy();
}

// Sends at most one pulse per call. The timer restarts from the full interval and drops any
// overshoot, so a long step does not cause a burst of catch-up hits.
void 知更鸟舞台领域::TickPulse(float deltaTime) {
    pulseTimer -= deltaTime;
    if (pulseTimer > 0) return;
    pulseTimer = std::max(pulseInterval, 0.05f);
    Pulse();
}

// Null without a kit, without a body or at zero health; a fallen performer's field keeps running
// but strikes nobody.
Mainbehavier* 知更鸟舞台领域::LivingBody() const {
    const IRobinOriginKit* kit = Performer();
    Controlable* body = kit ? kit->Body() : nullptr;
    return body && body->health > 0 ? body : nullptr;
}

bool 知更鸟舞台领域::PerformerSkillAuraOn() const {
    sky::Component* c = performer.Get();
    const auto* skill = c ? c->gameObject()->GetComponent<知更鸟技能机制>() : nullptr;
    return skill && skill->SkillAuraActive();
}

void 知更鸟舞台领域::Pulse() {
    if (!active) return;
    // The count and the ring flash come before the body and aura checks, so a pulse that strikes
    // nobody still counts and still lights the older pulse ring.
    ++pulses;
    pulseVisualRemaining = pulseVisualDuration;
    Mainbehavier* body = LivingBody();
    if (!body || !PerformerSkillAuraOn()) return;  // a concerto alone does not pulse
    RobinCombatFeedback::WaterPiano();
    beatRemaining = kBeatSeconds;
    // Centre and radius are read once, so the picture and the hits cover the same circle.
    const sky::Vec3 centre = FieldCenter();
    const float r = Radius();
    RobinWaterScorePulse::Play(centre, body->gameObject()->GetComponentInChildren<sky::SpriteRenderer>(), r);
    StrikeTargets(body, centre, r);
}

// Every enemy creature overlapping the circle, once, skipping melee hit volumes
// so a creature's swing does not stand for the creature itself.
void 知更鸟舞台领域::StrikeTargets(Mainbehavier* body, sky::Vec3 centre, float r) {
    // Works in two passes: collect the creatures first, then hit them. Striking during the search
    // could change the scene while its colliders are still being read.
    pulseTargets.clear();
    sky::Collider2D* found[kStageDomainMaxOverlaps];
    const int n = sky::Physics2D::OverlapCircle({centre.x, centre.y}, r, found);
    for (int i = 0; i < n; ++i) {
        sky::SceneObject* o = found[i]->gameObject();
        if (o->GetComponentInParent<attackarea>()) continue;
        auto* target = o->GetComponentInParent<Mainbehavier>();
        if (!target || !TeamCombatContext::IsEnemy(body, target)) continue;
        // A creature with several colliders turns up several times but is listed once.
        const bool seen = std::any_of(pulseTargets.begin(), pulseTargets.end(),
                                      [target](const auto& t) { return t.Get() == target; });
        if (!seen) pulseTargets.emplace_back(target);
    }
    for (const auto& ref : pulseTargets) {
        Mainbehavier* target = ref.Get();
        // An earlier hit in this loop may have removed this creature, so the reference is checked
        // again.
        if (!target) continue;
        Attackdata hit;
        // The sign points away from the centre: -1 for a target to its left, 1 to its right or
        // exactly on it.
        const float direction = target->transform()->position().x < centre.x ? -1.0f : 1.0f;
        hit.setdata(body->ATK() * waterPulseAttackMultiplier, 0, 0, direction, true, Mainbehavier::hitmode::q轻击,
                    Mainbehavier::Element::水);
        hit.ElementGaugeUnits = 1;
        hit.Source = body;
        hit.BypassApplicationCooldown = true;
        hit.ApplicationTag = kApplicationTag;
        target->gethit(hit);
    }
}

// Picks whom the field follows. While the performer is neither the selected character nor in an
// airborne performance, the field goes with the current hero, or stays with the performer if there
// is none. Without a kit it rests on its own transform.
sky::Transform* 知更鸟舞台领域::FieldAnchor() const {
    const IRobinOriginKit* kit = Performer();
    if (!kit) return transform();
    if (!kit->IsSelectedCharacter() && !kit->AirbornePerformance())
        if (Mainbehavier* hero = TeamCombatContext::CurrentCharacter()) return hero->transform();
    return performer.Get()->transform();
}

// During a performance the stage's ground position takes over from the anchor, since the performer
// may be off the ground.
sky::Vec3 知更鸟舞台领域::FieldCenter() const {
    const IRobinOriginKit* kit = Performer();
    if (kit && kit->IsPerforming()) return kit->StageGroundPosition();
    return FieldAnchor()->position();
}

// How far below the anchor its lowest solid collider reaches, in the domain's local units.
float 知更鸟舞台领域::FeetOffset(sky::Transform* anchor) const {
    const IRobinOriginKit* kit = Performer();
    // A performance already supplies a ground position as the centre, so no further drop is added.
    if (!auraAtFeet || (kit && kit->IsPerforming())) return 0;
    const float height = anchor->position().y;
    // Starting from the anchor's own height keeps the result from lifting the aura: a collider
    // that ends above the anchor changes nothing.
    float bottom = height;
    for (sky::Collider2D* c : anchor->gameObject()->GetComponentsInChildren<sky::Collider2D>())
        if (c->enabled() && !c->isTrigger()) bottom = std::min(bottom, c->bounds().min().y);
    const float scaleY = transform()->lossyScale().y;
    // With the anchor at y 2, the lowest collider at 1.2 and a scale of 2, the offset is -0.4. A
    // scale near zero gives 0 instead of a huge quotient.
    return std::abs(scaleY) < 0.001f ? 0 : (bottom - height) / scaleY;
}

// Moves the two aura sprites, not the domain object itself, so the world centre is first turned
// into local coordinates.
void 知更鸟舞台领域::RefreshTransform() {
    const sky::Vec3 local = transform()->InverseTransformPoint(FieldCenter());
    const float y = auraOffset.y + local.y + FeetOffset(FieldAnchor());
    // A fresh beat gives 1 + 0.25 x 0.24 = 1.06, so the default width scale of 0.5 becomes 0.53
    // and the height scale of 1 becomes 1.06.
    const float beat = 1 + beatRemaining * kBeatSwell;
    const float s = auraScale * concertoScale * beat;
    const sky::Vec3 at{auraOffset.x + local.x, y, auraOffset.z + local.z};
    const sky::Vec3 scale{s, auraScale * auraHeightMultiplier * concertoScale * beat, s};
    if (sky::SpriteRenderer* f = auraFrame.Get()) {
        f->transform()->SetLocalPosition(at);
        f->transform()->SetLocalScale(scale);
    }
    if (sky::SpriteRenderer* o = auraOverlay.Get()) {
        o->transform()->SetLocalPosition(at + auraOverlayOffset);
        o->transform()->SetLocalScale(scale * auraOverlayScale);
    }
}

void 知更鸟舞台领域::ShowAuraFrame(bool value) {
    const IRobinOriginKit* kit = Performer();
    // During the skill intro the aura stays hidden until the reveal delay is reached, even when
    // the field asks for it.
    const bool visible = value && !(kit && kit->PlayingSkillIntro() && kit->SkillIntroTime() < kit->SkillAuraRevealDelay());
    // Leaving early when nothing changes makes the call cheap enough for every step and keeps the
    // line animation from being restarted.
    if (visible == auraVisible) return;
    auraVisible = visible;
    if (visible) BuildAuraFrame();
    // With procedural lines on, both sprite renderers stay off and the line component draws the
    // aura.
    const bool sprites = visible && !proceduralAuraLines;
    if (sky::SpriteRenderer* f = auraFrame.Get()) f->SetEnabled(sprites);
    if (sky::SpriteRenderer* o = auraOverlay.Get()) o->SetEnabled(sprites);
    if (RobinAuraLines* lines = dynamicAuraLines.Get()) lines->SetRunning(visible);
}

// Enabling the component again does not resume the field; it takes another Begin.
void 知更鸟舞台领域::DisabledStep() {
    active = false;
    SetVisualsEnabled(false);
}

void 知更鸟舞台领域::DestroyedStep() {
    decalTexture.reset();
    decalSprite.reset();
    decalMaterial.reset();
}

sky::LineRenderer* 知更鸟舞台领域::BuildRing(const char* name, float width, int order) {
    sky::SceneObject* o = sky::SceneObject::Create(name, transform());
    o->SetLayer(gameObject()->layer());
    auto* line = o->AddComponent<sky::LineRenderer>();
    // Local space lets the ring move with the domain; DrawRing writes its points around the local
    // origin.
    line->useWorldSpace = false;
    line->loop = true;
    line->numCapVertices = 2;
    line->SetWidth(width, width);
    // Both rings share this material, created by whichever is built first.
    if (!ringMaterial) ringMaterial = sky::Material::Create(sky::shaders::kDefaultSprite, name);
    line->SetSharedMaterial(ringMaterial);
    line->SetSortingLayerName(sortingLayer.empty() ? "Default" : sortingLayer);
    line->sortingOrder = order;
    line->startColor = line->endColor = ringColor;
    line->SetPositionCount(std::max(ringSegments, 3));
    return line;
}

// Each part is built only if missing, so creation, Begin and the trail switch can all call this.
// The decal comes before the trail, which borrows its material when there is one.
void 知更鸟舞台领域::BuildVisuals() {
    if (showLegacyDomainVisuals) {
        if (!ring.Get()) ring = BuildRing(kRingName, ringWidth, sortingOrder);
        if (!pulseRing.Get()) pulseRing = BuildRing(kPulseRingName, ringWidth * 1.6f, sortingOrder + 1);
        if (useStageDecal && !decal.Get()) BuildStageDecal();
    }
    if (!floatingNoteTrail.Get()) BuildTrail();
    if (auraFrameSprite || auraOverlaySprite) BuildAuraFrame();
}

// A smooth fade from the rim inwards. Softness 0.65 puts the full core inside distance 0.35; at
// 0.675 the fade is half way, so a core alpha of 0.55 gives 0.275. From distance 1 outwards the
// alpha is 0.
float 知更鸟舞台领域::DecalAlpha(float d, float edgeSoftness, float coreAlpha, float intensity) {
    const float s = std::max(1 - sky::Mathf::Clamp01(edgeSoftness), 0.01f);
    const float t = s == 1 ? 0 : sky::Mathf::Clamp01((d - 1) / (s - 1));
    return sky::Mathf::Clamp01(intensity * coreAlpha * (3 * t * t - 2 * t * t * t));
}

void 知更鸟舞台领域::BuildStageDecal() {
    const int r = std::clamp(decalTexelRadius, 32, 512);
    // The odd size leaves one texel exactly at the centre: radius 128 gives 257 x 257.
    const int size = 2 * r + 1;
    decalTexture = sky::Texture::Create(size, size, kDecalName);
    decalTexture->filterMode = sky::FilterMode::Bilinear;
    decalTexture->wrapMode = sky::WrapMode::Clamp;
    std::vector<sky::Color32> pixels(static_cast<size_t>(size) * size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float d = std::hypot(static_cast<float>(x - r), static_cast<float>(y - r)) / r;
            const float a = DecalAlpha(d, decalEdgeSoftness, decalCoreAlpha, decalIntensity);
            // The texels are white and carry shape in their alpha alone, so the renderer's colour
            // can tint the pool.
            pixels[static_cast<size_t>(y) * size + x] = {255, 255, 255, static_cast<uint8_t>(a * 255)};
        }
    decalTexture->SetPixels32(pixels);
    decalTexture->Apply();
    // Taking the texture size as pixels per unit makes the sprite one unit wide, so a scale of
    // twice the radius spans the circle: 18 for radius 9.
    decalSprite = sky::Sprite::Create(decalTexture, {0, 0, static_cast<float>(size), static_cast<float>(size)},
                                      {static_cast<float>(size) / 2, static_cast<float>(size) / 2},
                                      static_cast<float>(size), kDecalName);
    sky::SceneObject* o = sky::SceneObject::Create(kDecalChildName, transform());
    o->SetLayer(gameObject()->layer());
    auto* sr = o->AddComponent<sky::SpriteRenderer>();
    sr->SetSprite(decalSprite);
    decalMaterial = sky::Material::Create(sky::shaders::kDefaultSprite, kDecalMaterialName);
    sr->SetSharedMaterial(decalMaterial);
    sr->color = ringColor;
    sr->SetSortingLayerName(sortingLayer.empty() ? "Default" : sortingLayer);
    sr->sortingOrder = decalSortingOrder;
    o->transform()->SetLocalScale({2 * radius, 2 * radius, 1});
    decal = sr;
}

void 知更鸟舞台领域::BuildTrail() {
    sky::SceneObject* o = sky::SceneObject::Create(kTrailName, transform());
    const sky::Vec3 world = transform()->lossyScale();
    // Cancels the domain's world scale, taken from x for all three axes: at scale 2 the child gets
    // 0.5. The floor avoids a division by zero.
    const float inv = 1 / std::max(std::abs(world.x), 0.01f);
    o->transform()->SetLocalScale({inv, inv, inv});
    auto* ps = o->AddComponent<sky::ParticleSystem>();
    // Stopped and emptied before it is set up; after that it plays when SetFloatingTrail asks for
    // it.
    ps->Stop(true, sky::ParticleSystem::StopBehavior::StopEmittingAndClear);
    ps->main.loop = true;
    ps->main.playOnAwake = false;
    ps->main.startLifetime = sky::MinMaxCurve::Between(0.9f, 1.6f);
    ps->main.startSpeed = sky::MinMaxCurve::Between(0.15f, 0.5f);
    ps->main.startSize = sky::MinMaxCurve::Between(0.1f, 0.24f);
    ps->main.startColor = sky::MinMaxGradient::Between(ringColor, {1, 0.92f, 0.62f, ringColor.a});
    ps->main.gravityModifier = -0.05f;
    ps->main.simulationSpace = sky::SimulationSpace::World;
    // Ample room: 9 notes a second living at most 1.6 s leave about 15 alive at once.
    ps->main.maxParticles = 160;
    ps->emission.rateOverTime = sky::MinMaxCurve{9.0f};
    ps->shape.shapeType = sky::ShapeType::Circle;
    ps->shape.radius = std::max(radius * 0.35f, 0.2f);
    ps->velocityOverLifetime.enabled = true;
    ps->velocityOverLifetime.space = sky::SimulationSpace::Local;
    ps->velocityOverLifetime.y = sky::MinMaxCurve::Between(0.2f, 0.7f);
    ps->noise.enabled = true;
    ps->noise.strength = 0.25f;
    ps->noise.frequency = 0.7f;
    if (!decalMaterial && !trailMaterial) trailMaterial = sky::Material::Create(sky::shaders::kDefaultSprite, kTrailName);
    ps->SetSharedMaterial(decalMaterial ? decalMaterial : trailMaterial);
    ps->SetSortingLayerName(sortingLayer.empty() ? "Default" : sortingLayer);
    ps->sortingOrder = sortingOrder + 2;
    floatingNoteTrail = ps;
}

// Creates the missing aura parts switched off, and ShowAuraFrame decides what is seen. The
// procedural lines live on the overlay's object, so without an overlay sprite there are none.
void 知更鸟舞台领域::BuildAuraFrame() {
    auto make = [this](const char* name, const sky::SpritePtr& sprite, sky::Color tint, int order) {
        sky::SceneObject* o = sky::SceneObject::Create(name, transform());
        o->SetLayer(gameObject()->layer());
        auto* sr = o->AddComponent<sky::SpriteRenderer>();
        sr->SetSprite(sprite);
        sr->color = tint;
        sr->SetSortingLayerName(auraSortingLayer);
        sr->sortingOrder = order;
        sr->SetEnabled(false);
        return sr;
    };
    if (auraFrameSprite && !auraFrame.Get())
        auraFrame = make(kFrameName, auraFrameSprite, auraTint, auraSortingOrder);
    if (auraOverlaySprite && !auraOverlay.Get()) {
        sky::SpriteRenderer* o = make(kOverlayName, auraOverlaySprite, auraOverlayTint, auraSortingOrder + 1);
        if (auraOverlayMaterial) o->SetSharedMaterial(auraOverlayMaterial);
        auraOverlay = o;
        if (proceduralAuraLines) {
            auto* lines = o->gameObject()->AddComponent<RobinAuraLines>();
            lines->Configure(auraLineProfile, auraSortingLayer, auraSortingOrder + 1);
            dynamicAuraLines = lines;
        }
    }
    // Places new parts at once, so they do not first appear at the domain's origin.
    RefreshTransform();
}

// Hiding also stops the trail and closes the aura. Showing handles the older look alone: Begin
// shows the aura and SetFloatingTrail starts the notes.
void 知更鸟舞台领域::SetVisualsEnabled(bool value) {
    const bool legacy = value && showLegacyDomainVisuals;
    if (sky::LineRenderer* r = ring.Get()) r->SetEnabled(legacy);
    if (sky::SpriteRenderer* d = decal.Get()) d->SetEnabled(legacy && useStageDecal);
    if (sky::LineRenderer* p = pulseRing.Get()) p->SetEnabled(legacy && pulseVisualRemaining > 0);
    if (!value) {
        if (sky::ParticleSystem* t = floatingNoteTrail.Get()) t->Stop(true, sky::ParticleSystem::StopBehavior::StopEmitting);
        ShowAuraFrame(false);
    } else {
        DrawLegacy();
    }
}

void 知更鸟舞台领域::DrawRing(sky::LineRenderer* line, float scale, sky::Color color) const {
    const int n = std::max(ringSegments, 8);
    line->SetPositionCount(n);
    const float r = Radius() * scale;
    for (int i = 0; i < n; ++i) {
        // The line is a closed loop, so the first point is not repeated at the end. With 64
        // segments, point 16 lies at a quarter turn, straight up.
        const float a = 2 * sky::kPi * static_cast<float>(i) / static_cast<float>(n);
        line->SetPosition(i, {std::cos(a) * r, std::sin(a) * r, 0});
    }
    line->startColor = line->endColor = color;
}

void 知更鸟舞台领域::DrawLegacy() {
    sky::LineRenderer* r = ring.Get();
    if (!showLegacyDomainVisuals || !r) return;
    // Bounces between 0 and 1 with a full cycle of 1.25 s, moving the ring's alpha between 75 %
    // and 100 % of its colour's.
    const float p = sky::Mathf::PingPong(lifeTime * 1.6f, 1);
    DrawRing(r, 1, StageDomainAlpha(ringColor, ringColor.a * (0.75f + 0.25f * p)));
    if (sky::SpriteRenderer* d = decal.Get()) {
        d->color = StageDomainAlpha(ringColor, sky::Mathf::Clamp01(decalIntensity));
        const float q = sky::Mathf::PingPong(lifeTime * 0.9f, 1);
        // The pool breathes by 1 % either way: at radius 9 its width runs from 17.82 to 18.18.
        const float size = 2 * Radius() * (0.99f + 0.02f * q);
        d->transform()->SetLocalScale({size, size, 1});
    }
    sky::LineRenderer* pulse = pulseRing.Get();
    if (!pulse) return;
    if (pulseVisualRemaining <= 0) {
        pulse->SetEnabled(false);
        return;
    }
    pulse->SetEnabled(true);
    // Runs from 0 to 1 over the flash. With 0.15 of 0.3 s left it is 0.5, so the ring stands at
    // 1.11 times the radius with half its alpha.
    const float u = 1 - sky::Mathf::Clamp01(pulseVisualRemaining / std::max(pulseVisualDuration, 0.05f));
    DrawRing(pulse, 1 + u * pulseExpand, StageDomainAlpha(ringColor, ringColor.a * (1 - u)));
}
