/*
 * Registers a builder that assembles the JaneDoe boss on an empty scene object: hit volumes first,
 * then sprite, physics, animator, the Enemy body and finally the JaneDoe brain. The volumes start
 * switched off, are handed to the body as its attack areas, and are turned on by the curves of her
 * clips, which find them by child name. Sounds and voices are plain lists whose order is a
 * contract with the numbers in the clip events. The animator controller is built once and shared.
 */
#include "content/enemies/janedoe_prefabs.h"

#include <string>
#include <vector>

#include "content/audio/placeholder_sounds.h"
#include "content/enemies/janedoe_art.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/enemy.h"
#include "game/combat/projectiles/attackarea.h"
#include "game/enemies/janedoe/jane_doe.h"
#include "game/render/simple_flash.h"

namespace content {
namespace {

constexpr int kEnemyLayer = 9;
// Centred on the pivot, the box ends 1.1 units below it, a fortieth of a unit above the drawn feet
// at 1.125.
constexpr sky::Vec2 kBodySize{0.9f, 2.2f};

// 0-2 footsteps, 3-7 whooshes of the spin, 8 slash, 9 stab, 10 dash.
std::vector<sky::AudioClipPtr> Sounds() {
    using W = sky::Waveform;
    std::vector<sky::AudioClipPtr> s;
    // Three steps and then five whooshes put the slash at index 8, the number its clips send with
    // PlaySound. Inserting a tone shifts all that follow it.
    for (int i = 0; i < 3; ++i)
        s.push_back(PlaceholderTone("jane_step" + std::to_string(i), W::Noise, 180.0f + 40 * i, 90, 0.06f, 30, 0.25f));
    for (int i = 0; i < 5; ++i)
        s.push_back(PlaceholderTone("jane_whoosh" + std::to_string(i), W::Noise, 500.0f + 120 * i, 1500, 0.18f, 10, 0.3f));
    s.push_back(PlaceholderTone("jane_slash", W::Noise, 1800, 400, 0.14f, 16, 0.45f));
    s.push_back(PlaceholderTone("jane_stab", W::Square, 900, 1400, 0.1f, 20, 0.35f));
    s.push_back(PlaceholderTone("jane_dash", W::Noise, 300, 1200, 0.22f, 8, 0.35f));
    return s;
}

// 0-3 taunt lines, 4 the charge's shout, 5 the spin's shout, 6 the hurt cry:
// short sung phrases in a voice's range.
std::vector<sky::AudioClipPtr> Voices() {
    using W = sky::Waveform;
    // The charge clip sends PlayVoice with 4, so jane_charge has to stay fifth.
    return {PlaceholderTone("jane_taunt0", W::Triangle, 520, 700, 0.35f, 3, 0.4f),
            PlaceholderTone("jane_taunt1", W::Triangle, 660, 440, 0.4f, 3, 0.4f),
            PlaceholderTone("jane_taunt2", W::Triangle, 590, 780, 0.3f, 4, 0.4f),
            PlaceholderTone("jane_taunt3", W::Triangle, 700, 520, 0.45f, 3, 0.4f),
            PlaceholderTone("jane_charge", W::Saw, 330, 660, 0.6f, 2, 0.45f),
            PlaceholderTone("jane_spin", W::Triangle, 800, 600, 0.25f, 5, 0.4f),
            PlaceholderTone("jane_hurt", W::Saw, 700, 300, 0.3f, 6, 0.45f)};
}

// The static is made on the first call, so the clips are built once however many of her are
// spawned.
const sky::AnimatorControllerPtr& SharedController() {
    static const sky::AnimatorControllerPtr controller = JaneDoeController();
    return controller;
}

// Turns a child that already has its collider into a trigger with an attackarea, placed relative
// to her pivot. One shape serves as both the small and the big circle.
void AddVolume(const char* name, sky::Vec2 at, sky::Collider2D* shape) {
    sky::SceneObject* o = shape->gameObject();
    o->transform()->SetLocalPosition({at.x, at.y, 0});
    shape->SetIsTrigger(true);
    auto* volume = o->AddComponent<attackarea>();
    volume->smallcircle = volume->bigcircle = shape;
    volume->applicationGroup = std::string("JaneDoe.") + name;
    o->SetActive(false);  // her clips switch on the one they strike with

}

// The blade anchor first (effects play there), then the slash arc ahead of
// her, the spin circle around her and the stab's long line.
std::vector<sky::Ref<sky::SceneObject>> AddHitVolumes(sky::SceneObject& root) {
    // Created before the volumes, which makes it the first child. Offsets with positive x lie
    // ahead of her.
    sky::SceneObject::Create("BladeTip", root.transform())->transform()->SetLocalPosition({1.3f, 0.4f, 0});
    auto* slash = sky::SceneObject::Create(kJaneDoeSlashVolume, root.transform())->AddComponent<sky::CircleCollider2D>();
    slash->SetRadius(1.7f);
    auto* spin = sky::SceneObject::Create(kJaneDoeSpinVolume, root.transform())->AddComponent<sky::CircleCollider2D>();
    spin->SetRadius(2.1f);
    auto* stab = sky::SceneObject::Create(kJaneDoeStabVolume, root.transform())->AddComponent<sky::BoxCollider2D>();
    stab->SetSize({3.6f, 0.8f});
    // Measured along x from her pivot, the slash covers -0.3 to 3.1 (1.4 plus or minus 1.7), the
    // spin -1.9 to 2.3 and the stab 0.3 to 3.9. Only the stab starts wholly in front of the pivot.
    AddVolume(kJaneDoeSlashVolume, {1.4f, 0.2f}, slash);
    AddVolume(kJaneDoeSpinVolume, {0.2f, 0.2f}, spin);
    AddVolume(kJaneDoeStabVolume, {2.1f, 0.2f}, stab);
    return {slash->gameObject(), spin->gameObject(), stab->gameObject()};
}

void BuildJaneDoe(sky::SceneObject& root) {
    root.SetName(kJaneDoeTemplate);
    root.SetTag("enemy");
    root.SetLayer(kEnemyLayer);
    // The idle clip has no volume curves, so the volumes rely on being inactive from here until
    // her first strike.
    std::vector<sky::Ref<sky::SceneObject>> volumes = AddHitVolumes(root);
    auto* sprite = root.AddComponent<sky::SpriteRenderer>();
    sprite->SetSprite(JaneDoeArt().idle[0]);
    sprite->SetSortingLayerName("Entity");
    sprite->sortingOrder = 2;
    root.AddComponent<sky::BoxCollider2D>()->SetSize(kBodySize);
    // Keeps collisions from tipping her over.
    root.AddComponent<sky::RigidBody2D>()->SetFreezeRotation(true);
    root.AddComponent<sky::Animator>()->SetController(SharedController());
    root.AddComponent<SimpleFlash>();
    auto* body = root.AddComponent<Enemy>();
    body->enemyType = Enemy::EnemyType::Boss;
    body->team = Mainbehavier::Team::Enemy;
    body->MaxHealth = kJaneDoeHealth;
    body->baseATK = 60;
    body->ATKpercent = 100;
    body->toughnessmax = 100;  // a parry's share of it is then a whole number
    body->staggerDuration = 4;
    body->speed = 4;
    body->direction = 1;
    body->strength = 7;
    body->strengthy = 2;
    body->height = 1.6f;
    // Looked up when she is built, not when her template is registered.
    body->hb1 = sky::Templates::Get("HealthBar");
    body->attackarea = volumes;
    // The body comes before the brain: its first frame scales her health.
    auto* brain = root.AddComponent<JaneDoe>();
    brain->audioClips = Sounds();
    brain->voiceClips = Voices();
}

}  // namespace

void RegisterJaneDoePrefabs() {
    // Names the layer only if no layer is called "Enemy" yet, so a second call leaves the name
    // alone.
    if (sky::Layers::NameToLayer("Enemy") < 0) sky::Layers::SetName(kEnemyLayer, "Enemy");
    // Hands over the function itself; nothing is built at this point.
    sky::Templates::Register(kJaneDoeTemplate, BuildJaneDoe);
}

}  // namespace content
