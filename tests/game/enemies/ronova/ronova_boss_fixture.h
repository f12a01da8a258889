#pragma once
// A small Ronova fight: a flat floor on "Ground" (top at y 0) with walls at
// ±21 on "Building", a game manager whose field hero is one plain creature
// tagged "Player", and a boss built here: an `Enemy` and a `RonovaBoss` with
// a test animator whose states carry no clip events, so every cast runs on
// the brain's own timing. The boss hovers over x 0 unless placed elsewhere.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/effects/ronova_fx_library.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "game/enemies/ronova/ronova_boss.h"
#include "game/enemies/ronova/ronova_hazard.h"
#include "tests/game/enemies/boss_fight_fixture.h"

class RonovaBossFixture : public BossFightFixture {
protected:
    using Skill = RonovaBoss::Skill;
    using Stage = RonovaBoss::Stage;
    static constexpr float kStep = 1.0f / 60;
    static constexpr float kWallX = 21;

    RonovaBoss* brain = nullptr;

    void SetUp() override {
        ResetFightServices(7);
        NameLayer(8, "Ground");
        NameLayer(9, "Enemy");
        NameLayer(10, "Player");
        NameLayer(11, "Building");
        NameLayer(12, "OneWay");
        content::RegisterRonovaFx();
        Solid("Floor", {0, -0.5f}, {60, 1}, "Ground");
        for (float side : {-1.0f, 1.0f}) Solid("Wall", {side * (kWallX + 0.5f), 8}, {1, 20}, "Building");
        MakeManagerAndHero();
    }
    void TearDown() override {
        BossFightFixture::TearDown();
        RonovaEffect::ResetShared();
        RonovaHazard::ResetShared();
    }

    // Clips for the given skills (every other move keeps none); no intro
    // unless asked. The boss's first frame runs here.
    void MakeBoss(std::vector<Skill> withClips = {Skill::R01Crystal}, bool intro = false, float x = 0) {
        sky::SceneObject* o = sky::SceneObject::Create("Ronova");
        o->SetActive(false);
        o->SetTag("enemy");
        o->transform()->SetPosition({x, 1.5f, 0});
        auto* sr = o->AddComponent<sky::SpriteRenderer>();
        sr->SetSprite(TestSprite());
        o->AddComponent<sky::BoxCollider2D>()->SetSize({1.2f, 2.6f});
        o->AddComponent<sky::RigidBody2D>()->SetFreezeRotation(true);
        o->AddComponent<sky::Animator>()->SetController(TestController());
        body = o->AddComponent<Enemy>();
        body->team = Mainbehavier::Team::Enemy;
        body->Mainbehavier::Enemy = "Player";
        body->MaxHealth = body->health = 1000;
        body->baseATK = 100;
        body->toughnessmax = 0;
        body->CType = Mainbehavier::CreatureType::NoUI;
        brain = o->AddComponent<RonovaBoss>();
        brain->openWithDomain = intro;
        brain->tornadoEnabled = false;
        for (Skill s : withClips) GiveClip(s);
        o->SetActive(true);
        Steps(1);
    }
    void GiveClip(Skill s) {
        for (RonovaBoss::Move& m : brain->moves)
            if (m.skill == s) m.clip = std::make_shared<sky::AnimationClip>(EnumName(s), 1.0f);
    }
    RonovaBoss::Move& MoveOf(Skill s) {
        for (RonovaBoss::Move& m : brain->moves)
            if (m.skill == s) return m;
        throw std::runtime_error("no such move");
    }

    void Steps(int n) { engine.StepFrames(n, kStep); }
    // Every warning and error so far, for failure messages.
    std::string Complaints() const {
        std::string out;
        for (const sky::LogLine& l : log.Lines())
            if (l.level >= sky::LogLevel::Warning) out += "\n  " + l.text;
        return out;
    }
    void Seconds(float s) { Steps(static_cast<int>(s / kStep + 0.5f)); }
    // Steps until the predicate holds, at most `limit` frames; false when it never did.
    template <class P>
    bool StepUntil(P p, int limit = 1200) {
        for (int i = 0; i < limit; ++i) {
            if (p()) return true;
            Steps(1);
        }
        return p();
    }

    sky::Vec2 BossAt() const {
        const sky::Vec3 p = brain->transform()->position();
        return {p.x, p.y};
    }
    std::vector<RonovaHazard*> Hazards() const {
        std::vector<RonovaHazard*> out;
        for (const sky::Ref<RonovaHazard>& h : brain->hazards)
            if (h.Get()) out.push_back(h.Get());
        return out;
    }
    // A creature tagged "Player" standing at (x, y), with one box collider.
    Mainbehavier* Creature(float x, float y = 1, sky::Vec2 size = {1, 2}) {
        sky::SceneObject* o = sky::SceneObject::Create("Creature");
        o->SetTag("Player");
        o->transform()->SetPosition({x, y, 0});
        o->AddComponent<sky::RigidBody2D>()->SetBodyType(sky::BodyType::Kinematic);
        o->AddComponent<sky::BoxCollider2D>()->SetSize(size);
        auto* m = o->AddComponent<Mainbehavier>();
        m->team = Mainbehavier::Team::Player;
        m->MaxHealth = m->health = 1e7f;
        m->CType = Mainbehavier::CreatureType::NoUI;
        m->ignoreHitImpulse = true;  // it stays where the test put it
        return m;
    }

private:
    static sky::SpritePtr TestSprite() {
        static const sky::SpritePtr sprite = [] {
            auto tex = sky::Texture::Create(32, 48, "RonovaTestBody");
            return sky::Sprite::CreateNormalized(tex, {0, 0, 32, 48}, {0.5f, 0.5f}, 16, "RonovaTestBody");
        }();
        return sprite;
    }
    // Layer 0 with every state the brain names, none with events.
    static sky::AnimatorControllerPtr TestController() {
        auto c = std::make_shared<sky::AnimatorController>();
        c->name = "RonovaTest";
        c->AddLayer("Base Layer");
        const RonovaBoss tuning;
        std::vector<std::string> states = {"Idle", "Stagger", tuning.phaseTwoIdleState, tuning.phaseTwoCastState,
                                           tuning.introStandState, tuning.introSitState};
        for (int s = 0; s <= static_cast<int>(Skill::R14GiantCrow); ++s) states.push_back(EnumName(static_cast<Skill>(s)));
        for (const std::string& s : states) {
            const std::string clip = s == "R01Crystal" ? tuning.standingCastClip : "Test." + s;
            c->AddState(0, s, std::make_shared<sky::AnimationClip>(clip, 5.0f), s == "Idle");
        }
        c->Finalize();
        return c;
    }
    void MakeManagerAndHero() {
        RegisterPlainTemplate("TestRonovaFx");
        RegisterSparkTemplate("TestRonovaSpark");
        MakeGameManager("TestRonovaFx", "TestRonovaSpark", true);
        hero = Creature(-6);
        hero->gameObject()->SetName("Hero");
        CountHitsOnHero();
    }
};
