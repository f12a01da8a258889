#pragma once
// The Robin projectiles in the small physics world of the projectile tests:
// ground on the "Ground" layer with its top at y 0, counting foes standing on
// it, and a hero body tagged "Player" as the source whose foes are "enemy".
#include <string>

#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "game/robin/dove_bullet.h"
#include "game/robin/robin_bird_projectile.h"
#include "game/robin/robin_note_laser.h"
#include "game/robin/robin_sound_wave.h"
#include "game/team/controlable.h"
#include "game/team/player_script.h"
#include "tests/game/combat/projectile_fixture.h"
#include "tests/game/hero_melee_parts.h"

// A foe that is a hero body, so hurt invulnerability applies to it.
class CountingHeroFoe : public CountingFoe, public PlayerScript {
    SKY_COMPONENT(CountingHeroFoe)
};

class RobinProjectileFixture : public ProjectileFixture {
protected:
    static constexpr float kStep = 0.02f;
    Controlable* hero = nullptr;

    void SetUp() override {
        ProjectileFixture::SetUp();
        Ground({0, -0.5f}, {80, 1});
        hero = MakeControlableHero();
        hero->transform()->SetPosition({-10, 1, 0});
        hero->Enemy = "enemy";
        hero->ground = 1u << kGroundLayer;
        hero->SetATK(100);
        hero->MaxHealth = hero->health = 1000;
        Physics(1);  // the hero's first frame: set up before it shoots
    }

    // A foe standing on the ground with its 1 x 2 box.
    template <class T = CountingFoe>
    T* Standing(const std::string& name, float x, const std::string& tag = "enemy") {
        return Foe<T>(name, {x, 1}, tag);
    }

    // The wave template's pieces: body, box, a sprite child and two particle children.
    RobinSoundWave* Wave(sky::Vec2 at) {
        sky::SceneObject* o = sky::SceneObject::Create("Robin Sound Wave");
        o->transform()->SetPosition({at.x, at.y, 0});
        o->AddComponent<sky::RigidBody2D>();
        o->AddComponent<sky::BoxCollider2D>()->SetSize({1.6f, 0.9f});
        sky::SceneObject::Create("Visual", o->transform())->AddComponent<sky::SpriteRenderer>();
        auto* wave = o->AddComponent<RobinSoundWave>();
        wave->spectrumParticles = Particles("Spectrum", o);
        wave->noteParticles = Particles("Notes", o);
        return wave;
    }
    // A note (or, with drum, a drum ring): body and 0.2 circle, not launched.
    RobinBirdProjectile* Note(sky::Vec2 at, bool drum = false) {
        sky::SceneObject* o = sky::SceneObject::Create(drum ? "Robin Drum Note" : "Robin Note");
        o->transform()->SetPosition({at.x, at.y, 0});
        o->AddComponent<sky::RigidBody2D>();
        o->AddComponent<sky::CircleCollider2D>()->SetRadius(0.2f);
        auto* note = o->AddComponent<RobinBirdProjectile>();
        note->radialPulse = drum;
        note->initialAngleSpread = 0;
        return note;
    }
    RobinNoteLaser* Laser(sky::Vec2 at) {
        sky::SceneObject* o = sky::SceneObject::Create("Robin Note Laser");
        o->transform()->SetPosition({at.x, at.y, 0});
        o->AddComponent<sky::MeshFilter>();
        o->AddComponent<sky::MeshRenderer>();
        return o->AddComponent<RobinNoteLaser>();
    }
    // A dove with walls on the ground layer and a sprite child.
    飞鸽子弹* Dove(sky::Vec2 at) {
        sky::SceneObject* o = sky::SceneObject::Create("飞鸽子弹");
        o->transform()->SetPosition({at.x, at.y, 0});
        o->AddComponent<sky::RigidBody2D>();
        o->AddComponent<sky::CircleCollider2D>()->SetRadius(0.25f);
        sky::SceneObject::Create("Dove Sprite", o->transform())->AddComponent<sky::SpriteRenderer>();
        auto* dove = o->AddComponent<飞鸽子弹>();
        dove->bulletGround = 1u << kGroundLayer;
        return dove;
    }

    static sky::ParticleSystem* Particles(const std::string& name, sky::SceneObject* parent) {
        auto* p = sky::SceneObject::Create(name, parent->transform())->AddComponent<sky::ParticleSystem>();
        p->main.playOnAwake = false;
        return p;
    }

    // The menu pause leaves scaled time running here, so the projectiles' own
    // gate is what holds them.
    enum class Hold { None, MenuPause, PanelLock };
    void SetHold(Hold h) {
        manager->gameStatus = h == Hold::MenuPause;
        while (GameplayPanelInputLock::IsLocked()) GameplayPanelInputLock::Release();
        if (h == Hold::PanelLock) GameplayPanelInputLock::Acquire();
        sky::Time::SetTimeScale(1);
    }

    static sky::Vec2 At(const sky::Component* c) {
        const sky::Vec3 p = c->transform()->position();
        return {p.x, p.y};
    }
};
