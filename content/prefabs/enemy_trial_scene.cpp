#include <string>

#include "content/prefabs/combat_prefabs.h"
#include "content/prefabs/fall_witness.h"
#include "content/scenes/combat_trial_templates.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/combat/enemy.h"
#include "game/combat/mainbehavier.h"
#include "game/combat/projectiles/moving_projectile.h"
#include "game/render/attack_sense.h"
#include "game/render/simple_flash.h"
#include "game/team/gamemanager.h"
#include "game/ui/element_pool.h"

namespace content {
namespace {

// Fires a magic bullet at the nearest foe every interval, from its own combatant.
class BulletThrower final : public sky::Behaviour {
public:
    SKY_COMPONENT(BulletThrower)
    float interval = 0.6f;
    float damage = 90;
    float speed = 25;

    void FirstFrameStep() override { StartRoutine(Throw()); }

private:
    sky::Routine Throw() {
        while (true) {
            co_await sky::Wait::Seconds(interval);
            auto* self = gameObject()->GetComponent<Mainbehavier>();
            sky::SceneObject* foe = sky::FindWithTag("enemy");
            if (!self || self->health <= 0 || !foe) continue;
            sky::Vec3 at = transform()->position();
            sky::SceneObject* shot = sky::Instantiate(*sky::Templates::Get("MagicBulletShot"), at);
            auto* p = shot->GetComponent<射弹移动轨迹>();
            float dir = foe->transform()->position().x < at.x ? -1.0f : 1.0f;
            p->setattribute(damage, "enemy", "EnemyTrial", gameObject());
            p->setstatus("MagicBullet", speed, 4, dir, Mainbehavier::Element::无, 3);
            p->facetotarget(foe);
            p->FaceAtAngle(p->angle);
        }
    }
};

void BuildEnemyTrial(sky::Scene&) {
    BuildFightCamera(4);
    BuildFightManager("Ground");

    auto* ground = sky::SceneObject::Create("Ground");
    ground->SetLayer(sky::Layers::NameToLayer("Ground"));
    ground->transform()->SetPosition({0, -1.5f, 0});
    ground->AddComponent<sky::BoxCollider2D>()->SetSize({60, 1});

    auto* heroObject = sky::SceneObject::Create("试炼者");
    heroObject->SetTag("Player");
    heroObject->transform()->SetPosition({0, 0, 0});
    heroObject->AddComponent<sky::BoxCollider2D>()->SetSize({1, 2});
    heroObject->AddComponent<sky::RigidBody2D>()->SetFreezeRotation(true);
    heroObject->AddComponent<SimpleFlash>();
    auto* hero = heroObject->AddComponent<Mainbehavier>();
    hero->team = Mainbehavier::Team::Player;
    hero->Enemy = "enemy";
    hero->MaxHealth = 2000;
    hero->CType = Mainbehavier::CreatureType::NoUI;
    heroObject->AddComponent<BulletThrower>();
    AddFallWitness(*heroObject, "EnemyTrial");

    sky::SceneObject* enemy = sky::Instantiate(*sky::Templates::Get("TrainingEnemy"), sky::Vec3{2, 0, 0});
    enemy->SetName("训练敌人");
    enemy->GetComponent<Enemy>()->anger = 30;  // awake from the start
    AddFallWitness(*enemy, "EnemyTrial");
}

}  // namespace

void RegisterEnemyTrialScene() {
    RegisterFightPrefabs();
    sky::Scenes::Register("EnemyTrial", BuildEnemyTrial);
}

}  // namespace content
