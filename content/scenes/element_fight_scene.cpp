#include "content/scenes/element_fight_scene.h"

#include <memory>
#include <string>
#include <vector>

#include "content/effects/pixel_art.h"
#include "content/prefabs/combat_prefabs.h"
#include "content/prefabs/fall_witness.h"
#include "content/prefabs/fight_scene.h"
#include "content/scenes/element_fight_looks.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/enemy.h"
#include "game/combat/mainbehavier.h"
#include "game/combat/projectiles/moving_projectile.h"
#include "game/render/simple_flash.h"
#include "game/team/gamemanager.h"

namespace content {

namespace {

using E = Mainbehavier::Element;

constexpr float kGroundTop = -2.0f;

// A white hit flash in place of the sprite's own look, and a health bar; the
// element icons come with a combatant that shows its UI.
void DressFighter(Mainbehavier& body) {
    body.CType = Mainbehavier::CreatureType::Normal;
    body.hb1 = sky::Templates::Get("HealthBar");
    body.height = 1.2f;
    if (auto* flash = body.gameObject()->GetComponent<SimpleFlash>())
        flash->flashMaterial = std::make_shared<sky::Material>(sky::Shader::Find(sky::shaders::kFlash), "HitFlash");
}

// Casts a bolt at its foe every interval, the element changing each time in an
// order that makes the enemy's gauge react in turn.
class ElementDuelist final : public sky::Behaviour {
public:
    SKY_COMPONENT(ElementDuelist)
    sky::Ref<Mainbehavier> foe;
    float interval = 0.45f;
    float damage = 55;
    float speed = 14;
    // Ice freezes the wet foe and fire thaws it; wind then swirls the water onto
    // the dummy behind the foe, so the charged foe arcs over to it; then grass
    // for blooms and the cores' triggers, rock for a shard.
    std::vector<E> cycle{E::水, E::冰, E::火, E::水, E::风, E::水, E::雷, E::雷, E::草,
                         E::水, E::草, E::雷, E::水, E::草, E::火, E::岩};

    // The duel shows both fighters' bars from the start.
    void FirstFrameStep() override {
        if (auto* self = gameObject()->GetComponent<Mainbehavier>()) self->ShowHealthBar();
        if (Mainbehavier* target = foe.Get()) target->ShowHealthBar();
        StartRoutine(Duel());
    }

private:
    sky::Routine Duel() {
        size_t next = 0;
        while (true) {
            co_await sky::Wait::Seconds(interval);
            auto* self = gameObject()->GetComponent<Mainbehavier>();
            Mainbehavier* target = foe.Get();
            if (!self || self->health <= 0 || !target || target->health <= 0 || cycle.empty()) continue;
            size_t spell = next++ % cycle.size();
            Cast(*self, *target, cycle[spell], spell);
        }
    }
    // Each spell of the cycle is its own application group, so every bolt
    // applies its element and the reactions follow the cycle.
    void Cast(Mainbehavier& self, Mainbehavier& target, E element, size_t spell) {
        sky::Vec3 at = transform()->position() + sky::Vec3{0.5f, 0.1f, 0};
        sky::SceneObject* shot = sky::Instantiate(*sky::Templates::Get("MagicBulletShot"), at);
        if (auto* r = shot->GetComponent<sky::SpriteRenderer>()) DressBolt(*r, Mainbehavier::getcolorcode(element));
        auto* p = shot->GetComponent<射弹移动轨迹>();
        float dir = target.transform()->position().x < at.x ? -1.0f : 1.0f;
        p->applicationGroup = "ElementFight.Spell" + std::to_string(spell);
        p->setattribute(damage, "enemy", "ElementFight", gameObject());
        p->setstatus("MagicBullet", speed, 0, dir, element, 1);
        p->facetotarget(target.gameObject());
        p->FaceAtAngle(p->angle);
        self.direction = dir;
    }
};

// A straw dummy on the enemy's side, standing in the shallows behind the foe.
void BuildDummy() {
    auto* dummyObject = sky::SceneObject::Create("稻草人");
    dummyObject->SetTag("enemy");
    dummyObject->transform()->SetPosition({2.3f, kGroundTop + 0.8f, 0});
    auto* r = dummyObject->AddComponent<sky::SpriteRenderer>();
    r->SetSprite(DummySprite());
    r->SetSortingLayerName("Entity");
    dummyObject->AddComponent<sky::BoxCollider2D>()->SetSize({0.8f, 1.6f});
    dummyObject->AddComponent<SimpleFlash>();
    auto* dummy = dummyObject->AddComponent<Mainbehavier>();
    dummy->team = Mainbehavier::Team::Enemy;
    dummy->Enemy = "Player";
    dummy->MaxHealth = 6000;
    DressFighter(*dummy);
}

Mainbehavier* BuildDuelist(Mainbehavier& foe) {
    auto* heroObject = sky::SceneObject::Create("元素试炼者");
    heroObject->SetTag("Player");
    heroObject->transform()->SetPosition({-1.6f, kGroundTop + 1, 0});
    heroObject->AddComponent<sky::SpriteRenderer>()->SetSprite(DuelistSprite());
    heroObject->GetComponent<sky::SpriteRenderer>()->SetSortingLayerName("Entity");
    heroObject->AddComponent<sky::BoxCollider2D>()->SetSize({1, 2});
    heroObject->AddComponent<sky::RigidBody2D>()->SetFreezeRotation(true);
    heroObject->AddComponent<SimpleFlash>();
    auto* hero = heroObject->AddComponent<Mainbehavier>();
    hero->team = Mainbehavier::Team::Player;
    hero->Enemy = "enemy";
    hero->MaxHealth = 2400;
    DressFighter(*hero);
    heroObject->AddComponent<ElementDuelist>()->foe = &foe;
    AddFallWitness(*heroObject, "ElementFight");
    return hero;
}

::Enemy* BuildEnemy() {
    sky::SceneObject* enemyObject = sky::Instantiate(*sky::Templates::Get("TrainingEnemy"), sky::Vec3{0.6f, kGroundTop + 1, 0});
    enemyObject->SetName("元素训练敌人");
    auto* enemy = enemyObject->GetComponent<::Enemy>();
    enemy->MaxHealth = 4500;
    enemy->health = enemy->MaxHealth;
    DressFighter(*enemy);
    enemy->anger = 30;  // awake from the start
    AddFallWitness(*enemyObject, "ElementFight");
    return enemy;
}

void BuildElementFight(sky::Scene& scene) {
    FightSceneDesc desc;
    desc.name = "ElementFight";
    desc.committedTeam = false;  // the duel's own caster
    desc.groundTop = kGroundTop;
    desc.halfWidth = 14;
    desc.cameraSize = 3.5f;
    desc.boundsMin = {-6.25f, -3.5f};  // one still view around the duel
    desc.boundsMax = {6.25f, 3.5f};
    desc.elementIcons = 4;
    BuildFightScene(scene, desc);
    BuildWaterPool({1.6f, 5.6f}, kGroundTop);
    ::Enemy* enemy = BuildEnemy();
    BuildDummy();
    BuildDuelist(*enemy);
}

}  // namespace

void RegisterElementFightScene() {
    RegisterFightSceneContent();
    sky::Scenes::Register("ElementFight", BuildElementFight);
}

}  // namespace content
