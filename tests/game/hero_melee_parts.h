#pragma once
// The pieces tests of a hero's melee strikes share: a hero body with its
// camera anchor, hit volumes on it and foes for them to strike.
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "game/combat/projectiles/attackarea.h"
#include "game/team/controlable.h"

// A player-side hero body on an object "Hero" tagged "Player", with its "CMP" anchor.
inline Controlable* MakeControlableHero() {
    sky::SceneObject* o = sky::SceneObject::Create("Hero");
    o->SetTag("Player");
    sky::SceneObject::Create("CMP", o->transform());
    auto* body = o->AddComponent<Controlable>();
    body->team = Mainbehavier::Team::Player;
    return body;
}

// A hit volume of radius 1 at x on the hero, striking objects tagged "enemy".
inline attackarea* MakeMeleeVolume(sky::SceneObject* hero, float x) {
    sky::SceneObject* v = sky::SceneObject::Create("Volume", hero->transform());
    v->transform()->SetLocalPosition({x, 0, 0});
    auto* circle = v->AddComponent<sky::CircleCollider2D>();
    circle->SetRadius(1);
    circle->SetIsTrigger(true);
    attackarea* area = v->AddComponent<attackarea>();
    area->smallcircle = area->bigcircle = circle;
    area->enemytag = "enemy";
    area->owner = hero;
    return area;
}

// A foe of type T with 100 health on an object "Foe" tagged "enemy" at x.
template <class T>
T* MakeTaggedFoe(float x) {
    sky::SceneObject* o = sky::SceneObject::Create("Foe");
    o->SetTag("enemy");
    o->transform()->SetPosition({x, 0, 0});
    o->AddComponent<sky::BoxCollider2D>()->SetSize({0.5f, 0.5f});
    auto* m = o->AddComponent<T>();
    m->MaxHealth = m->health = 100;
    return m;
}
