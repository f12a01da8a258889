/*
 * Registers Robin's projectiles: the sound wave, the two kinds of bird note, the note laser and
 * the dove with its splash. The builders put together body, trigger, look and script, then hand
 * the script pointers to the pieces it drives and the template of its hit effect. Sprites and
 * particle systems mostly sit on children, so the look stays apart from the body. The effect
 * templates are registered before the projectiles, as the builders fetch them by name.
 */
#include "content/prefabs/robin_projectile_prefabs.h"

#include "content/effects/pixel_art.h"
#include "content/effects/robin_fx_art.h"
#include "content/prefabs/robin_fx_prefabs.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/robin/dove_bullet.h"
#include "game/robin/robin_drum_wave_visual.h"
#include "game/robin/robin_bird_projectile.h"
#include "game/robin/robin_note_laser.h"
#include "game/robin/robin_sound_wave.h"
#include "content/effects/robin_dove_art.h"

namespace content {
namespace {

constexpr sky::Color32 kCyan{117, 236, 241, 255};
constexpr sky::Color32 kPurple{220, 174, 245, 255};
constexpr sky::Color32 kBlue{104, 146, 255, 255};
// The base of a small stack on "Entity": wave and note sprites at 8, the wave's particles and the
// dove at 9, the laser at 10 and the dove's splash at 11.
constexpr int kProjectileOrder = 8;

// Three arcs of sound opening along +x, standing on the floor (pivot at the
// bottom middle): 1.6 x 0.9 units.
sky::SpritePtr SoundWaveSprite() {
    // Painted once and then shared. At 20 pixels per unit, the 32 by 18 texture gives the size
    // stated above, and the wave's collider relies on it.
    static const sky::SpritePtr sprite = PaintedSprite(
        "RobinSoundWave", 32, 18,
        [](sky::Texture& t) {
            // The three arcs share the centre (4, 9), near the left edge, and their radii grow by
            // 6, so the gaps look even. The angle narrows as the radius grows, from 62 degrees
            // either way to 38.
            PaintArc(t, 4, 9, 9, -62, 62, 2.2f, kBlue);
            PaintArc(t, 4, 9, 15, -48, 48, 2.6f, kPurple);
            PaintArc(t, 4, 9, 21, -38, 38, 3, kCyan);
        },
        {0.5f, 0}, 20);
    return sprite;
}

// The set-up both particle children of the wave have in common. It switches the lifetime modules
// on but leaves their values, the emission and the box's size to the caller. World space lets
// particles stay behind as the wave moves on.
sky::ParticleSystem* WaveParticles(sky::SceneObject& root, const char* name) {
    sky::SceneObject* o = sky::SceneObject::Create(name, root.transform());
    auto* ps = o->AddComponent<sky::ParticleSystem>();
    ps->SetSortingLayerName("Entity");
    ps->sortingOrder = kProjectileOrder + 1;
    // The systems stay silent until played; the wave's script receives pointers to both.
    ps->main.playOnAwake = false;
    ps->main.simulationSpace = sky::SimulationSpace::World;
    ps->shape.shapeType = sky::ShapeType::Box;
    ps->velocityOverLifetime.enabled = true;
    ps->colorOverLifetime.enabled = true;
    // The mode has to be Gradient for the keys the callers set to count.
    ps->colorOverLifetime.color.mode = sky::MinMaxGradient::Mode::Gradient;
    return ps;
}

// Thin bars rising off the wave like a spectrum meter.
sky::ParticleSystem* SpectrumBars(sky::SceneObject& root) {
    // At 45 bars a second, living up to 0.4 seconds, about 18 are alive at once, well below the
    // cap of 64.
    sky::ParticleSystem* ps = WaveParticles(root, "Spectrum Bars");
    ps->transform()->SetLocalPosition({0, 0.15f, 0});
    ps->main.startLifetime = sky::MinMaxCurve::Between(0.2f, 0.4f);
    ps->main.startSpeed = sky::MinMaxCurve{0.0f};
    ps->main.startSize = sky::MinMaxCurve{0.07f};
    ps->main.maxParticles = 64;
    ps->emission.rateOverTime = sky::MinMaxCurve{45.0f};
    ps->shape.scale = {1.4f, 0.1f, 0};
    // The start speed is zero, so this alone moves the bars. They climb between 0.3 units (1.5 for
    // 0.2 seconds) and 1.28 units (3.2 for 0.4 seconds).
    ps->velocityOverLifetime.y = sky::MinMaxCurve::Between(1.5f, 3.2f);
    // Stretching the small particles along their motion is what turns them into bars.
    ps->renderMode = sky::ParticleSystem::RenderMode::Stretch;
    ps->lengthScale = 3;
    ps->colorOverLifetime.color.gradient.SetKeys({{{0.46f, 0.93f, 0.95f, 1}, 0}, {{0.86f, 0.68f, 0.96f, 1}, 1}},
                                                 {{1, 0}, {0, 1}});
    return ps;
}

// A few eighth notes floating up from the crest.
sky::ParticleSystem* WaveNotes(sky::SceneObject& root) {
    // Nine notes a second with a life of 0.6 seconds keep five or six in the air, rising 0.36 to
    // 0.72 units each.
    sky::ParticleSystem* ps = WaveParticles(root, "Wave Notes");
    ps->transform()->SetLocalPosition({0.3f, 0.6f, 0});
    ps->main.startLifetime = sky::MinMaxCurve{0.6f};
    ps->main.startSpeed = sky::MinMaxCurve{0.0f};
    ps->main.startSize = sky::MinMaxCurve::Between(0.25f, 0.35f);
    ps->main.maxParticles = 16;
    ps->emission.rateOverTime = sky::MinMaxCurve{9.0f};
    ps->shape.scale = {0.6f, 0.3f, 0};
    ps->velocityOverLifetime.y = sky::MinMaxCurve::Between(0.6f, 1.2f);
    ps->textureSheetAnimation.enabled = true;
    ps->textureSheetAnimation.sprites = {RobinNoteSprite()};
    // The alpha holds at 1 for the first 60 percent of the life, or 0.36 seconds, so the notes
    // stay readable before they fade.
    ps->colorOverLifetime.color.gradient.SetKeys({{{1, 1, 1, 1}, 0}, {{0.86f, 0.68f, 0.96f, 1}, 1}},
                                                 {{1, 0}, {1, 0.6f}, {0, 1}});
    return ps;
}

void RegisterSoundWave() {
    sky::Templates::Register(kRobinSoundWaveTemplate, [](sky::SceneObject& root) {
        root.SetName(kRobinSoundWaveTemplate);
        root.AddComponent<sky::RigidBody2D>()->SetBodyType(sky::BodyType::Kinematic);
        auto* box = root.AddComponent<sky::BoxCollider2D>();
        box->SetSize({1.6f, 0.9f});
        // Half the height, as the sprite's pivot is at its bottom: the box spans 0 to 0.9 upwards
        // and 0.8 to each side, just like the picture. Change the size, this offset and the sprite
        // together.
        box->SetOffset({0, 0.45f});
        box->SetIsTrigger(true);
        sky::SceneObject* look = sky::SceneObject::Create("Wave Sprite", root.transform());
        auto* sprite = look->AddComponent<sky::SpriteRenderer>();
        sprite->SetSprite(SoundWaveSprite());
        sprite->SetSortingLayerName("Entity");
        sprite->sortingOrder = kProjectileOrder;
        auto* wave = root.AddComponent<RobinSoundWave>();
        wave->visual = sprite;
        // Both helpers create a child under the root and return its system, so the script's
        // pointers refer to parts of the same object.
        wave->spectrumParticles = SpectrumBars(root);
        wave->noteParticles = WaveNotes(root);
        wave->hitEffect = sky::Templates::Get(kRobinHitEffectTemplate);
        wave->hitEffectOffset = {0, 0.3f, 0};
        wave->strength = 2;
    });
}

// The note's pieces: a kinematic body, a small trigger circle and the note
// sprite on a child (which its flight effects follow).
RobinBirdProjectile* NotePieces(sky::SceneObject& root, const char* name) {
    // Adds what both notes share and returns the script for further settings. The look is left to
    // the caller, because one note shows a sprite and the other a ring.
    root.SetName(name);
    root.AddComponent<sky::RigidBody2D>()->SetBodyType(sky::BodyType::Kinematic);
    auto* circle = root.AddComponent<sky::CircleCollider2D>();
    circle->SetRadius(0.2f);
    circle->SetIsTrigger(true);
    auto* note = root.AddComponent<RobinBirdProjectile>();
    // A default: the drum note replaces it with the larger effect.
    note->hitEffect = sky::Templates::Get(kRobinSmallHitEffectTemplate);
    return note;
}

void RegisterNotes() {
    sky::Templates::Register(kRobinNoteTemplate, [](sky::SceneObject& root) {
        NotePieces(root, kRobinNoteTemplate);
        sky::SceneObject* look = sky::SceneObject::Create("Note Sprite", root.transform());
        auto* sprite = look->AddComponent<sky::SpriteRenderer>();
        sprite->SetSprite(RobinNoteSprite());
        sprite->SetSortingLayerName("Entity");
        sprite->sortingOrder = kProjectileOrder;
    });
    sky::Templates::Register(kRobinDrumNoteTemplate, [](sky::SceneObject& root) {
        RobinBirdProjectile* drum = NotePieces(root, kRobinDrumNoteTemplate);
        // Tells the shared script to act as a spreading ring; the plain note leaves this at its
        // default.
        drum->radialPulse = true;
        drum->hitEffect = sky::Templates::Get(kRobinHitEffectTemplate);
        // The ring is assembled directly on a new child. The template's name serves only as the
        // child's name here; no template is instantiated.
        drum->drumVisual = AddDrumWaveVisual(*sky::SceneObject::Create(kRobinDrumWaveTemplate, root.transform()));
    });
}

void RegisterLaser() {
    sky::Templates::Register(kRobinNoteLaserTemplate, [](sky::SceneObject& root) {
        root.SetName(kRobinNoteLaserTemplate);
        // The laser is a mesh with neither body nor collider, so finding what it hits cannot rest
        // on trigger contacts of its own.
        root.AddComponent<sky::MeshFilter>();
        auto* r = root.AddComponent<sky::MeshRenderer>();
        r->SetSharedMaterial(sky::Material::Create(sky::shaders::kVertexColor, "Robin note laser"));
        r->SetSortingLayerName("Entity");
        r->sortingOrder = kProjectileOrder + 2;
        root.AddComponent<RobinNoteLaser>()->hitEffect = sky::Templates::Get(kRobinSmallHitEffectTemplate);
    });
}

// A splash of water-blue squares where a dove strikes.
void RegisterDoveHit() {
    sky::Templates::Register(kRobinDoveHitTemplate, [](sky::SceneObject& root) {
        root.SetName(kRobinDoveHitTemplate);
        auto* ps = root.AddComponent<sky::ParticleSystem>();
        ps->SetSortingLayerName("Entity");
        ps->sortingOrder = kProjectileOrder + 3;
        ps->main.duration = 0.4f;
        ps->main.loop = false;
        // Played on demand, and without looping it ends by itself after one splash.
        ps->main.playOnAwake = false;
        ps->main.startLifetime = sky::MinMaxCurve::Between(0.25f, 0.5f);
        ps->main.startSpeed = sky::MinMaxCurve::Between(2.0f, 5.0f);
        ps->main.startSize = sky::MinMaxCurve::Between(0.08f, 0.16f);
        ps->main.startColor = sky::MinMaxGradient::Between({0.45f, 0.8f, 1, 1}, {0.95f, 0.98f, 1, 1});
        ps->main.simulationSpace = sky::SimulationSpace::World;
        ps->main.maxParticles = 32;
        // The burst is the only source, as the steady rate is zero.
        ps->emission.rateOverTime = sky::MinMaxCurve{0.0f};
        ps->emission.bursts = {sky::ParticleSystem::Burst{0, 18, 1, 0.01f}};
        ps->shape.shapeType = sky::ShapeType::Circle;
        ps->shape.radius = 0.2f;
    });
}

// The splash goes first, because the dove's builder looks it up as its hit effect.
void RegisterDove() {
    RegisterDoveHit();
    sky::Templates::Register(kRobinDoveTemplate, [](sky::SceneObject& root) {
        root.SetName(kRobinDoveTemplate);
        root.AddComponent<sky::RigidBody2D>()->SetBodyType(sky::BodyType::Kinematic);
        auto* circle = root.AddComponent<sky::CircleCollider2D>();
        circle->SetRadius(0.25f);
        circle->SetIsTrigger(true);
        sky::SceneObject* look = sky::SceneObject::Create("Dove Sprite", root.transform());
        auto* sprite = look->AddComponent<sky::SpriteRenderer>();
        sprite->SetSortingLayerName("Entity");
        sprite->sortingOrder = kProjectileOrder + 1;
        auto* dove = root.AddComponent<飞鸽子弹>();
        dove->doveFrames = RobinDoveFrames();
        // Shows the first frame from the start. front() requires at least one frame, so the art
        // must never return an empty list.
        sprite->SetSprite(dove->doveFrames.front());
        dove->visualScale = 1;  // the frames are drawn at the dove's size
        dove->noteSprites = RobinDoveNoteSprites();
        dove->hitEffect = sky::Templates::Get(kRobinDoveHitTemplate);
        // Turns the layer's index into a mask, so index 8 gives 256. "Ground" must already be a
        // named layer when this builder runs, since a shift needs a valid index.
        dove->bulletGround = 1u << sky::Layers::NameToLayer("Ground");
        dove->strength = 3;
    });
}

}  // namespace

// The flag is set before the work and never cleared, so the bird prefabs and other callers can all
// ask for this content. The effects come first: each projectile here refers to a hit effect, and
// apart from the dove's splash these come from that registration.
void RegisterRobinProjectileContent() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterRobinFxContent();
    RegisterSoundWave();
    RegisterNotes();
    RegisterLaser();
    RegisterDove();
}

}  // namespace content
