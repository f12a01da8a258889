/*
 * Assembles the boss as a scene object template: body, collider, animator, enemy stats and the
 * RonovaBoss brain, wired to clips, sounds and art. RegisterRonovaPrefabs first registers the
 * effects and the defeat art, then the template with BuildRonova as its builder. BuildRonova
 * creates the children and the body and hands both child transforms to BuildBrain, which fills in
 * the brain's references. Controllers, sounds and music live in function statics, so bosses built
 * from here share them.
 */
#include "content/enemies/ronova_prefabs.h"

#include <string>
#include <utility>
#include <vector>

#include "content/audio/placeholder_sounds.h"
#include "content/effects/ronova_fx_library.h"
#include "content/enemies/ronova_art.h"
#include "content/enemies/ronova_defeat_art.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/enemy.h"
#include "game/enemies/ronova/ronova_boss.h"
#include "game/enemies/ronova/ronova_domain_burst.h"
#include "game/render/simple_flash.h"

namespace content {

// Declared by hand here, so the signatures must be kept in step with the definitions.
std::vector<std::pair<RonovaBoss::Skill, sky::AnimationClipPtr>> RonovaSkillClips();
sky::AnimatorControllerPtr RonovaController();
sky::AnimatorControllerPtr RonovaTornadoController();

namespace {

constexpr int kEnemyLayer = 9;
constexpr sky::Vec2 kBodySize{1.3f, 2.8f};

// Built on the first call and then handed to each boss, so a change made to the controller itself
// shows on all of them.
const sky::AnimatorControllerPtr& SharedController() {
    static const sky::AnimatorControllerPtr controller = RonovaController();
    return controller;
}

const sky::AnimatorControllerPtr& SharedTornadoController() {
    static const sky::AnimatorControllerPtr controller = RonovaTornadoController();
    return controller;
}

// The ten effect sounds, made once per run.
struct RonovaSounds {
    sky::AudioClipPtr crystal, featherLaunch, gather, eyeCharge, eyeRelease, featherImpact, pillar, flash, dash,
        spikeBreak;
};

// The struct is filled by position, not by name: the tones must stand in the order the members are
// declared. All members have one type, so swapping two lines still compiles and only gives the
// wrong sound.
const RonovaSounds& Sounds() {
    using W = sky::Waveform;
    static const RonovaSounds s = {
        PlaceholderTone("ronova_crystal_rise", W::Triangle, 880, 1760, 0.45f, 5, 0.4f),
        PlaceholderTone("ronova_feather_launch", W::Noise, 1400, 500, 0.25f, 10, 0.35f),
        PlaceholderTone("ronova_bird_gather", W::Square, 220, 440, 0.4f, 6, 0.25f),
        PlaceholderTone("ronova_eye_charge", W::Saw, 110, 330, 0.7f, 2, 0.3f),
        PlaceholderTone("ronova_eye_release", W::Noise, 2400, 300, 0.3f, 9, 0.5f),
        PlaceholderTone("ronova_feather_impact", W::Square, 1600, 1200, 0.05f, 40, 0.3f),
        PlaceholderTone("ronova_pillar_boom", W::Sine, 90, 40, 0.6f, 4, 0.6f),
        PlaceholderTone("ronova_flash_ring", W::Triangle, 1320, 990, 0.8f, 3, 0.35f),
        PlaceholderTone("ronova_dash_swish", W::Noise, 600, 1800, 0.22f, 8, 0.35f),
        PlaceholderTone("ronova_spike_break", W::Noise, 900, 200, 0.2f, 14, 0.45f),
    };
    return s;
}

void GiveSounds(RonovaBoss& brain) {
    const RonovaSounds& s = Sounds();
    brain.crystalRiseSound = s.crystal;
    brain.featherLaunchSound = s.featherLaunch;
    brain.birdGatherSound = s.gather;
    brain.eyeChargeSound = s.eyeCharge;
    brain.eyeReleaseSound = s.eyeRelease;
    brain.featherImpactSound = s.featherImpact;
    brain.judgmentPillarSound = s.pillar;
    brain.judgmentFlashSound = s.flash;
    brain.dashSound = s.dash;
    brain.spikeBreakSound = s.spikeBreak;
}

// Both transforms must belong to children of the root, since the brain keeps the bare pointers.
void BuildBrain(sky::SceneObject& root, sky::Transform* castPoint, sky::Transform* eyeWings) {
    auto* brain = root.AddComponent<RonovaBoss>();
    brain->castPoint = castPoint;
    brain->eyeWings = eyeWings;
    // Clips are matched to moves by skill, not by index. Several moves with one skill share its
    // clip, a move without a match keeps the clip it had, and for a skill listed twice the later
    // clip wins.
    for (const auto& [skill, clip] : RonovaSkillClips())
        for (RonovaBoss::Move& m : brain->moves)
            if (m.skill == skill) m.clip = clip;
    // The lookup may give null; the burst prefab is then left at its default and the rest of the
    // brain is still built.
    if (sky::SceneObject* burst = sky::Templates::Get(kRonovaDomainBurstTemplate))
        brain->domainBurstPrefab = burst->GetComponent<RonovaDomainBurst>();
    GiveSounds(*brain);
    brain->tornadoController = SharedTornadoController();
    brain->featherMistTexture = RonovaFeatherMistTexture();
    brain->featherTrailTexture = RonovaFeatherStreakTexture();
    brain->hoverHeight = 2.2f;  // the gown's hem floats clear of the floor
    brain->defeatLance = RonovaDefeatLance();
    brain->defeatImpactFrames = RonovaDefeatImpactSpikes();
    // Static, so the themes are made once, when the first brain is built, and not for each boss.
    static const sky::AudioClipPtr phaseOne = RonovaPhaseOneTheme(), phaseTwo = RonovaPhaseTwoTheme();
    brain->phaseOneMusic = phaseOne;
    brain->phaseTwoMusic = phaseTwo;
}

void BuildRonova(sky::SceneObject& root) {
    root.SetName(kRonovaTemplate);
    root.SetTag("enemy");
    root.SetLayer(kEnemyLayer);
    // The children are made first because the brain at the end needs their transforms. Their
    // offsets are relative to the root.
    auto* castPoint = sky::SceneObject::Create("CastPoint", root.transform())->transform();
    castPoint->SetLocalPosition({0.9f, 0.5f, 0});
    auto* eyeWings = sky::SceneObject::Create("EyeWings", root.transform())->transform();
    eyeWings->SetLocalPosition({0, 2.1f, 0});
    auto* sprite = root.AddComponent<sky::SpriteRenderer>();
    sprite->SetSprite(RonovaArt().idle[0]);
    sprite->SetSortingLayerName("Entity");
    sprite->sortingOrder = 2;
    root.AddComponent<sky::BoxCollider2D>()->SetSize(kBodySize);
    auto* rb = root.AddComponent<sky::RigidBody2D>();
    rb->SetFreezeRotation(true);
    // Without gravity nothing pulls her down, which the hover height set in BuildBrain depends on.
    rb->SetGravityScale(0);
    root.AddComponent<sky::Animator>()->SetController(SharedController());
    root.AddComponent<SimpleFlash>();
    auto* body = root.AddComponent<Enemy>();
    body->enemyType = Enemy::EnemyType::Boss;
    body->team = Mainbehavier::Team::Enemy;
    // The base class must be named: inside class Enemy the plain name Enemy means the class itself
    // and hides the inherited member.
    body->Mainbehavier::Enemy = "Player";
    // Both values get the same number, so she starts with full health.
    body->MaxHealth = body->health = kRonovaHealth;
    body->baseATK = kRonovaAttack;
    body->ATKpercent = 100;
    body->toughnessmax = 120;
    body->staggerDuration = 3;
    body->speed = 1;
    body->direction = 1;
    body->restriction = 4;  // knockback barely moves her
    body->height = 2;
    // Looked up while the boss is being built, so the HealthBar template has to be registered by
    // then.
    body->hb1 = sky::Templates::Get("HealthBar");
    // The body comes before the brain: its first frame scales her health.
    BuildBrain(root, castPoint, eyeWings);
}

}  // namespace

// The template comes last, after the content its builder reads, so that content is in place
// whenever the builder runs.
void RegisterRonovaPrefabs() {
    RegisterRonovaFx();
    RegisterRonovaDefeatArt();
    // Layer 9 is named only if no layer is called Enemy yet, so an existing naming is not
    // overwritten. BuildRonova sets the layer by number and does not depend on the name.
    if (sky::Layers::NameToLayer("Enemy") < 0) sky::Layers::SetName(kEnemyLayer, "Enemy");
    sky::Templates::Register(kRonovaTemplate, BuildRonova);
}

}  // namespace content
