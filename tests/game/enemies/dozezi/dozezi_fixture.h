#pragma once
// A small fight for the wind dragon: flat ground on the "Ground" layer, a
// game manager whose field hero is a plain combatant with a box and a body,
// an effect spawner with the scream row, and the dragon made from the game's
// own template (body, brain, head, beam, sparks, hit volumes, clips), placed
// dormant above the ground. Steps are whole physics steps of 0.02 s.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/enemies/dozezi_prefabs.h"
#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/line_renderer.h"
#include "game/combat/fx_manager.h"
#include "game/combat/projectiles/moving_projectile.h"
#include "game/enemies/dozezi/dozezi.h"
#include "tests/game/enemies/boss_fight_fixture.h"

class DozeziFixture : public BossFightFixture {
protected:
    static constexpr float kGroundTop = 0;
    static constexpr float kSpawnY = 7;
    static constexpr int kGroundLayer = 8;

    Dozezi* brain = nullptr;

    void SetUp() override {
        ResetFightServices(11);
        NameLayer(kGroundLayer, "Ground");
        content::RegisterDozeziPrefabs();
        Solid("Ground", {0, kGroundTop - 0.5f}, {200, 1}, "Ground");
        MakeSpawner();
        MakeGameManager("TestDozeziFx", "TestDozeziSpark", false);
        MakeFieldHero(40, kGroundTop + 1);
        engine.Tick(0);
    }

    // The dragon at (x, kSpawnY); its first frame runs here.
    void MakeDragon(float x = 0) {
        sky::SceneObject* source = sky::Templates::Get(content::kDozeziTemplate);
        ASSERT_NE(source, nullptr);
        sky::SceneObject* o = sky::Instantiate(*source, {x, kSpawnY, 0});
        body = o->GetComponent<Enemy>();
        brain = o->GetComponent<Dozezi>();
        body->CType = Mainbehavier::CreatureType::NoUI;
        Steps(1);
    }

    void Steps(int n) { engine.StepFrames(n, 0.02f); }
    void Seconds(float s) { Steps(static_cast<int>(s / 0.02f + 0.5f)); }
    // Wakes the dragon with the hero at x and runs the ambush through.
    void Engage(float heroX = 4) {
        PlaceHero(heroX);
        Steps(2);
        ASSERT_GT(body->anger, 0);
    }
    sky::Vec2 DragonAt() const {
        const sky::Vec3 p = brain->transform()->position();
        return {p.x, p.y};
    }
    sky::Animator* Anim() const { return brain->gameObject()->GetComponent<sky::Animator>(); }
    bool Playing(const char* state) const { return Anim()->GetCurrentAnimatorStateInfo(0).IsName(state); }
    std::vector<射弹移动轨迹*> Shots() const {
        std::vector<射弹移动轨迹*> out;
        for (射弹移动轨迹* p : sky::FindObjectsOfType<射弹移动轨迹>())
            if (p->gameObject()->name().find(content::kDozeziShotTemplate) == 0) out.push_back(p);
        return out;
    }
    sky::LineRenderer* Line() const { return brain->laser->GetComponent<sky::LineRenderer>(); }
    int Lines(sky::LogLevel level) const {
        int n = 0;
        for (const sky::LogLine& l : log.Lines()) n += l.level == level;
        return n;
    }

private:
    // Row 2 is the scream; the game manager's tables take the plain effect.
    void MakeSpawner() {
        for (const char* name : {"TestDozeziFx", "TestDozeziScream"}) RegisterPlainTemplate(name);
        RegisterSparkTemplate("TestDozeziSpark");
        auto* fx = sky::SceneObject::Create("FX")->AddComponent<FXManager>();
        for (const char* row : {"TestDozeziFx", "TestDozeziFx", "TestDozeziScream", "TestDozeziFx"})
            fx->Fxlist.push_back({row, sky::Templates::Get(row)});
    }
};
