#pragma once
// The shared builder of enemy templates: an `Enemy` body on the "Enemy" layer
// with a box, a rigid body, a hit flash, melee hit volumes as `attackarea`
// children, a sprite drawn from an EnemyLook and an animator with the states
// "Idle" (looping frames), "Attack" (clip events: "ParryWarning", then
// "StartAttacking" at the strike, "StopAttacking" at the end) and "Hurt" (on
// the stagger trigger). The default brain turns to a foe within reach and
// attacks while angry; a template may add its own brain in its place.
//
//   content::EnemyBodyDesc d;
//   d.name = "Slime"; d.look = &MySlimeLook(); d.maxHealth = 250;
//   content::RegisterEnemyTemplate(d);       // then sky::Templates::Get("Slime")
//
// A fight scene's enemy is made ready with DressFightEnemy (health bar, awake,
// walking in to its target), or spawned ready with SpawnFightEnemy.
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace sky {
class SceneObject;
}
class Enemy;

namespace content {

struct EnemyLook;

// One melee hit volume: a trigger circle on a child, facing right (the brain
// mirrors it when the body faces left).
struct EnemyHitVolume {
    sky::Vec2 offset{1.2f, 0};
    float radius = 1.3f;
};

// The attack clip: a warning at warnAt lasting warnSeconds, the strike at
// strikeAt, the end at stopAt; the clip is `length` seconds long.
struct EnemyAttackTiming {
    float length = 0.8f;
    float warnAt = 0.05f;
    float warnSeconds = 0.4f;
    float strikeAt = 0.45f;
    float stopAt = 0.75f;
};

struct EnemyBodyDesc {
    std::string name;                  // template and object name
    const EnemyLook* look = nullptr;   // none: the training enemy's look
    sky::Vec2 bodySize{1, 2};
    float maxHealth = 400;
    float baseATK = 60;
    float strength = 6, strengthy = 3;  // knockback given
    float toughnessmax = 50;            // 0: never staggered
    bool boss = false;     // an enemy of type Boss (its health raised on its first frame)
    bool showUi = false;   // bar, icons and numbers from the start; else a scene dresses it
    std::vector<EnemyHitVolume> hitVolumes{{}};
    EnemyAttackTiming attack;
    float reach = 2.5f;     // the default brain attacks a target this close
    float cooldown = 1.5f;  // seconds between its attacks
    // Replaces the default brain: adds the template's own brain to the root.
    std::function<void(sky::SceneObject& root)> addBrain;
    // Makes the body in place of a plain `Enemy` (an enemy that is a subclass
    // of it); the builder then sets the fields above on it.
    std::function<Enemy*(sky::SceneObject& root)> addBody;
    // The template's own animator controller in place of "Idle", "Attack", "Hurt".
    std::function<sky::AnimatorControllerPtr()> controller;
};

// Clip pieces for a template's own controller: a clip event calling `function`
// at `time` seconds, a sprite curve through the poses, and the transition back
// to "Idle" at the end of a state.
sky::AnimationEvent Event(float time, const char* function);
sky::ClipCurve Poses(std::initializer_list<sky::SpriteKey> keys);
sky::AnimatorTransition BackToIdle();

// Builds the enemy on root (an empty object).
void BuildEnemyBody(sky::SceneObject& root, const EnemyBodyDesc& desc);
// Registers the builder as a template under desc.name.
void RegisterEnemyTemplate(EnemyBodyDesc desc);

// Brain helpers. Faces the body's `direction`: mirrors the sprite (art faces
// right) and moves the hit volumes to the facing side.
void FaceEnemy(Enemy& body);
// The body's target when it lies within reach, else none.
sky::SceneObject* TargetWithin(const Enemy& body, float reach);

// Makes a placed enemy ready for a fight scene: its health bar at barHeight,
// its UI shown, awake from the start and kept awake, walking in to its target.
void DressFightEnemy(Enemy& body, float barHeight = 1.3f);
// Copies the template at the position, named `name` (the template's name when
// empty), dressed for the fight; none (logged once) when the template is missing.
Enemy* SpawnFightEnemy(const std::string& templateName, sky::Vec3 at, const std::string& name = {});

// Walks an awake enemy toward its target until it is within striking reach,
// so the fight comes to the hero wherever it stands, and keeps its anger up:
// a hero who never strikes back would otherwise see it go quiet.
class ArenaEnemyStride final : public sky::Behaviour {
public:
    SKY_COMPONENT(ArenaEnemyStride)
    float speed = 2.5f;
    float stopDistance = 1.8f;
    float minimumAnger = 20;

    void PhysicsStep() override;
};

}  // namespace content
