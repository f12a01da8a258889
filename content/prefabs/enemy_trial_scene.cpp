/*
 * Builds a scene where a caster fires by itself at one training enemy two units to its right. The
 * scene builder lays out the shared fight scene, adds the caster, then spawns the enemy. The
 * caster's component looks its target up by tag for each shot, so neither fighter holds a
 * reference to the other.
 */
#include <string>

#include "content/prefabs/combat_prefabs.h"
#include "content/prefabs/enemy_builder.h"
#include "content/prefabs/fall_witness.h"
#include "content/prefabs/fight_scene.h"
#include "content/scenes/element_fight_looks.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/run_report.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/enemy.h"
#include "game/combat/mainbehavier.h"
#include "game/combat/projectiles/moving_projectile.h"
#include "game/render/simple_flash.h"

namespace content {
namespace {

// Both fighters spawn at kGroundTop + 1 = 0, half of a two-unit box above the ground, so their
// feet start on it.
constexpr float kGroundTop = -1;

// Fires a magic bullet at the nearest foe every interval, from its own combatant.
class BulletThrower final : public sky::Behaviour {
public:
    SKY_COMPONENT(BulletThrower)
    float interval = 0.6f;
    float damage = 90;
    float speed = 25;

    void FirstFrameStep() override {
        if (auto* self = gameObject()->GetComponent<Mainbehavier>()) self->ShowHealthBar();
        StartRoutine(Throw());
    }

private:
    sky::Routine Throw() {
        while (true) {
            // The wait heads the loop so that the `continue` below still suspends before the next
            // try; the first shot leaves after one interval.
            co_await sky::Wait::Seconds(interval);
            auto* self = gameObject()->GetComponent<Mainbehavier>();
            sky::SceneObject* foe = sky::FindWithTag("enemy");
            if (!self || self->health <= 0 || !foe) continue;
            sky::Vec3 at = transform()->position();
            sky::SceneObject* shot = sky::Instantiate(*sky::Templates::Get("MagicBulletShot"), at);
            auto* p = shot->GetComponent<射弹移动轨迹>();
            // A foe at the same x counts as being on the right: caster at 0 and enemy at 2 give 1.
            float dir = foe->transform()->position().x < at.x ? -1.0f : 1.0f;
            p->setattribute(damage, "enemy", "EnemyTrial", gameObject());
            p->setstatus("MagicBullet", speed, 4, dir, Mainbehavier::Element::无, 3);
            p->facetotarget(foe);
            p->FaceAtAngle(p->angle);
            sky::RunReport::Count("trial", "bullets");
        }
    }
};

// A hero-like caster on the enemy's foes' side, drawn, with its bar.
void BuildThrower() {
    auto* heroObject = sky::SceneObject::Create("试炼者");
    heroObject->SetTag("Player");
    heroObject->transform()->SetPosition({0, kGroundTop + 1, 0});
    auto* sprite = heroObject->AddComponent<sky::SpriteRenderer>();
    sprite->SetSprite(DuelistSprite());
    sprite->SetSortingLayerName("Entity");
    heroObject->AddComponent<sky::BoxCollider2D>()->SetSize({1, 2});
    heroObject->AddComponent<sky::RigidBody2D>()->SetFreezeRotation(true);
    heroObject->AddComponent<SimpleFlash>();
    auto* hero = heroObject->AddComponent<Mainbehavier>();
    hero->team = Mainbehavier::Team::Player;
    // Has to equal the tag that Throw searches for and passes to the bullet.
    hero->Enemy = "enemy";
    hero->MaxHealth = 2000;
    hero->hb1 = sky::Templates::Get("HealthBar");
    hero->height = 1.3f;
    heroObject->AddComponent<BulletThrower>();
    AddFallWitness(*heroObject, "EnemyTrial");
}

void BuildEnemyTrial(sky::Scene& scene) {
    FightSceneDesc desc;
    desc.name = "EnemyTrial";
    desc.committedTeam = false;  // the trial's own caster
    desc.groundTop = kGroundTop;
    desc.halfWidth = 12;
    desc.cameraSize = 4;
    desc.boundsMin = {-7.2f, -3};  // one still view around the pair
    desc.boundsMax = {7.2f, 5};
    desc.elementIcons = 4;
    BuildFightScene(scene, desc);
    BuildThrower();
    // A failed spawn returns null; the scene then runs without a fall witness for the enemy.
    if (Enemy* enemy = SpawnFightEnemy("TrainingEnemy", {2, kGroundTop + 1, 0}, "训练敌人"))
        AddFallWitness(*enemy->gameObject(), "EnemyTrial");
}

}  // namespace

void RegisterEnemyTrialScene() {
    // HealthBar and MagicBulletShot are looked up by name, so their templates must be registered
    // before the scene is built.
    RegisterFightSceneContent();
    sky::Scenes::Register("EnemyTrial", BuildEnemyTrial);
}

}  // namespace content
