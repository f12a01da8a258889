/*
 * Decides after each frame whether a dash trail is wanted and starts or stops it only when that
 * answer changes. While it plays, its offset and particle velocities are refreshed from the hero's
 * motion. The trail object is created lazily and reused, so stopping clears particles but keeps
 * the object until this component is destroyed.
 */
#include "game/render/character_dash_fx.h"

#include "engine/core/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/combat/mainbehavier.h"
#include "game/render/fx.h"
#include "game/render/presentation_links.h"
#include "game/team/gamemanager.h"
#include "game/team/gameplay_panel_input_lock.h"

void CharacterDashFx::CreationStep() {
    owner = gameObject()->GetComponent<Mainbehavier>();
    useSirinPivot = owner && PresentationLinks::UsesSirinPivot && PresentationLinks::UsesSirinPivot(*owner.Get());
}

bool CharacterDashFx::ShouldPlay() const {
    Mainbehavier* body = owner.Get();
    gamemanager* manager = gamemanager::instance.Get();
    if (!body || body->health <= 0 || !manager) return false;
    if (body->reactionFreezeApplied || gamemanager::IsGameplayPaused() || GameplayPanelInputLock::IsLocked()) return false;
    if (!PresentationLinks::IsDashing || !PresentationLinks::IsDashing(*body)) return false;
    // Only the object the manager currently names as player shows a trail, so switching heroes
    // ends it.
    return manager->player.Get() == gameObject();
}

void CharacterDashFx::AfterFrameStep() {
    bool want = ShouldPlay();
    // `playing` stays false when no template can be found, so the start is tried again each frame
    // of the dash.
    if (want && !playing) StartTrail();
    if (!want && playing) StopTrail();
    if (playing) SteerTrail();
}

sky::Vec3 CharacterDashFx::EffectOffset() const {
    sky::Vec3 offset = localOffset;
    if (useSirinPivot && owner) offset.y += owner->pivotadjust;
    return offset;
}

// Made once from the template (or the effect table's "Running" entry).
bool CharacterDashFx::EnsureTrail() {
    if (instance) return true;
    sky::SceneObject* source = effectTemplate.Get();
    if (!source && PresentationLinks::EffectTemplate) source = PresentationLinks::EffectTemplate("Running");
    if (!source) return false;
    sky::SceneObject* trail = sky::Instantiate(*source, transform(), false);
    trail->SetName("冲刺特效");
    trail->transform()->SetLocalPosition(EffectOffset());
    // The copy's FX components are switched off, since this class starts, stops and destroys the
    // trail itself.
    for (FX* fx : trail->GetComponentsInChildren<FX>(true)) fx->SetEnabled(false);
    particles.clear();
    for (sky::ParticleSystem* ps : trail->GetComponentsInChildren<sky::ParticleSystem>(true)) {
        ps->main.playOnAwake = false;
        // Looping lets the trail last as long as the dash, and world space leaves emitted
        // particles behind instead of carrying them with the hero.
        ps->main.loop = true;
        ps->main.simulationSpace = sky::SimulationSpace::World;
        // Stopped and emptied here so that nothing shows before StartTrail plays it.
        ps->Stop(false, sky::ParticleSystem::StopBehavior::StopEmittingAndClear);
        ps->Clear(false);
        particles.push_back(ps);
    }
    instance = trail;
    return true;
}

void CharacterDashFx::StartTrail() {
    if (!EnsureTrail()) return;
    playing = true;
    for (const auto& p : particles)
        if (sky::ParticleSystem* ps = p.Get()) ps->Play(false);
}

void CharacterDashFx::StopTrail() {
    playing = false;
    for (const auto& p : particles)
        if (sky::ParticleSystem* ps = p.Get()) {
            ps->Stop(false, sky::ParticleSystem::StopBehavior::StopEmitting);
            // Ending emission alone would let living particles fade out on their own; clearing
            // removes them at once.
            ps->Clear(false);
        }
}

void CharacterDashFx::SteerTrail() {
    if (sky::SceneObject* trail = instance.Get()) trail->transform()->SetLocalPosition(EffectOffset());
    // `owner` needs no test: `playing` is still true here only if ShouldPlay found it this frame.
    // The walk force stands in for a hero without a rigid body.
    sky::Vec2 v{owner->WalkForce, 0};
    if (sky::RigidBody2D* rb = owner->rb.Get()) v = rb->velocity();
    for (const auto& p : particles)
        if (sky::ParticleSystem* ps = p.Get()) {
            auto& vol = ps->velocityOverLifetime;
            vol.enabled = true;
            vol.space = sky::SimulationSpace::World;
            // Particles drift against the motion at a fifth of its speed: a velocity of (10, -5)
            // gives (-2, 1).
            vol.x = sky::MinMaxCurve(-v.x / 5);
            vol.y = sky::MinMaxCurve(-v.y / 5);
            vol.z = sky::MinMaxCurve(0.0f);
        }
}

void CharacterDashFx::DisabledStep() {
    // A disabled component gets no further AfterFrameStep to end the trail, so it ends here.
    if (playing) StopTrail();
}

void CharacterDashFx::DestroyedStep() {
    if (sky::SceneObject* trail = instance.Get()) sky::Destroy(trail);
}

void CharacterDashFx::RemapRefs(sky::RefRemap& remap) { remap(effectTemplate, owner, instance, particles); }
