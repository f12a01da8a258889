/*
 * Builds a complete fight in code and lets a test drive it in fixed steps of 0.02 s. SetUp lays
 * out the ground, manager, hero, camera, effects and music; a test then adds the boss with
 * MakeBoss, usually wakes it with WakeAndEnter, and moves time with Steps, Seconds or RunUntil.
 * Boss and clones are assembled by the same AddParts, so they differ in type, layer and whatever
 * the brain does to them. The templates live in a registry by name and must be there before the
 * manager, spawner and boss fetch them.
 */
#pragma once
// A small fight for the flame reaver's brain: ground, a game manager whose
// hero is a plain combatant, the camera controller, an effect spawner with
// the warning and scream rows, a music source, and the boss: a body with the
// brain, a blade child and a controller of short clips (every attack clip
// ends the attack unless told not to; the charge clips never do).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/collider_2d.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/camera.h"
#include "game/combat/fx_manager.h"
#include "game/enemies/flame_reaver/flame_reaver.h"
#include "game/render/cameramain.h"
#include "game/team/parry_property.h"
#include "tests/game/enemies/boss_fight_fixture.h"

using ReaverState = 盗火行者::State;

// The engine, log, manager, hero and body come from BossFightFixture; what is declared here is
// what this boss needs on top. The brain and body stay unset until MakeBoss has run.
class FlameReaverFixture : public BossFightFixture {
protected:
    static constexpr const char* kCloneTemplate = "TestReaverClone";
    static constexpr const char* kEffectTemplate = "TestReaverBurst";
    static constexpr const char* kSparkTemplate = "TestReaverSpark";
    // Clones pass through the boss and each other, as in the game's arena.
    static constexpr int kBossLayer = 9, kCloneLayer = 14;

    Cameramain* camera = nullptr;
    sky::AudioSource* music = nullptr;
    盗火行者* brain = nullptr;
    // The colour of each number shown since SetUp or the last clear, in order, so back() is the
    // latest one.
    std::vector<sky::Color> numberColours;

    void SetUp() override {
        ResetFightServices(7);
        ParryProperty::ClearParryProperty();
        // Replaces the on-screen damage number with a recorder that keeps its colour and drops the
        // rest.
        CombatHooks::ShowNumber = [this](sky::Vec3, const std::string&, sky::Color c, float, float) {
            numberColours.push_back(c);
        };
        // Comes before MakeManagerAndHero and MakeSpawner, which both look templates up by name.
        RegisterTemplates();
        sky::Physics2D::IgnoreLayerCollision(kCloneLayer, kBossLayer);
        sky::Physics2D::IgnoreLayerCollision(kCloneLayer, kCloneLayer);
        // One unit high and centred at -0.5, so its top is at y 0. A body two units tall placed at
        // y 1 therefore stands on it without falling first.
        Solid("Ground", {0, -0.5f}, {400, 1}, 0);
        MakeManagerAndHero();
        MakeCamera();
        MakeSpawner();
        sky::SceneObject* bgm = sky::SceneObject::Create(盗火行者::kMusicSourceName);
        music = bgm->AddComponent<sky::AudioSource>();
        music->clip = sky::AudioClip::Create("TestTheme", 4410, 1, 44100);
        music->loop = true;
        engine.Tick(0);
        // Assigned after the zero-length tick, so this is the value in force when a test makes its
        // boss.
        manager->player = hero->gameObject();
    }
    void TearDown() override {
        BossFightFixture::TearDown();
        // The current parry window is static and would outlive the test, so it is cleared at both
        // ends.
        ParryProperty::ClearParryProperty();
    }

    // The boss at (x, 1), standing on the ground; its first frame runs here.
    void MakeBoss(float x = 0, bool withClone = true) {
        sky::SceneObject* o = sky::SceneObject::Create("盗火行者");
        o->transform()->SetPosition({x, 1, 0});
        AddParts(*o, Enemy::EnemyType::Boss, m_attackClipsStop);
        body = o->GetComponent<Enemy>();
        brain = o->GetComponent<盗火行者>();
        // Has to be set before the step below, because the pool is filled on the boss's first
        // frame. Without a template the pool stays empty.
        if (withClone) brain->Clone = sky::Templates::Get(kCloneTemplate);
        brain->Effect = sky::Templates::Get(kEffectTemplate);
        Steps(1);
    }
    // Attack clips that never end the attack (the 12 s cut is then the only end).
    void AttackClipsNeverStop() { m_attackClipsStop = false; }

    void Steps(int n) { engine.StepFrames(n, 0.02f); }
    // Rounds to the nearest step: 0.34 s becomes 17 even if the float division lands slightly
    // below it.
    void Seconds(float s) { Steps(static_cast<int>(s / 0.02f + 0.5f)); }
    void PlaceHero(float x) { hero->transform()->SetPosition({x, 1, 0}); }
    // Runs until the boss is in the state, at most `seconds`; false when it never got there.
    bool RunUntil(ReaverState state, float seconds) {
        // The state is checked before each step, so a boss already there returns true without time
        // passing, and once more after the last step. The limit is cut down to whole steps: 1.05 s
        // allows 52.
        for (int i = 0; i < static_cast<int>(seconds / 0.02f); ++i) {
            if (brain->currentState == state) return true;
            Steps(1);
        }
        return brain->currentState == state;
    }
    // Wakes the boss with the hero at x and plays through its entrance.
    void WakeAndEnter(float heroX) {
        PlaceHero(heroX);
        // A failed assertion here leaves this helper, not the test that called it. The hero must
        // be near enough to wake the boss (30 is, 41 is not), and the 3 s below leave room for the
        // entrance clip of 2.5 s.
        ASSERT_TRUE(RunUntil(ReaverState::ShowUp, 1));
        ASSERT_TRUE(RunUntil(ReaverState::Idle, 3));
    }
    bool Playing(const char* state) const {
        auto* a = brain->gameObject()->GetComponent<sky::Animator>();
        return a && a->GetCurrentAnimatorStateInfo(0).IsName(state);
    }
    std::vector<盗火行者*> ActiveClones() const {
        std::vector<盗火行者*> out;
        // Pooled copies are inactive and this search leaves them out, which is why a test can
        // expect an empty result while four copies wait in the pool.
        for (盗火行者* b : sky::FindObjectsOfType<盗火行者>())
            if (b->iscopy) out.push_back(b);
        return out;
    }
    int Errors() const {
        int n = 0;
        for (const sky::LogLine& l : log.Lines())
            if (l.level == sky::LogLevel::Error) {
                ++n;
                // Each logged error fails the test with its own text, so the message shows up in
                // the report and not just a wrong count.
                ADD_FAILURE() << l.text;
            }
        return n;
    }

private:
    // Read when the boss is assembled. The clone template passes true itself, so clones end their
    // attacks whatever a test chose for the boss.
    bool m_attackClipsStop = true;

    static sky::AnimationClipPtr Clip(const char* name, float length, bool stops) {
        auto clip = std::make_shared<sky::AnimationClip>(name, length);
        // The event sits at the very end of the clip and calls StopAttacking by name, so the
        // attack lasts as long as the clip.
        if (stops) {
            sky::AnimationEvent e;
            e.time = length;
            e.functionName = "StopAttacking";
            clip->AddEvent(e);
        }
        return clip;
    }
    static sky::AnimatorControllerPtr Controller(bool stops) {
        auto c = std::make_shared<sky::AnimatorController>();
        c->AddLayer("Base Layer");
        for (const char* loop : {盗火行者::kIdleAnim, 盗火行者::kGetHitAnim, 盗火行者::kDashAnim})
            c->AddState(0, loop, Clip(loop, 0.5f, false), true);
        // Thirty seconds is longer than any charge a test waits out, and there is no stop event,
        // so a charge ends through the brain or a trigger sent by the test.
        for (const char* charge : {盗火行者::kAttack4Anim, 盗火行者::kAttack2Anim})
            c->AddState(0, charge, Clip(charge, 30, false));
        const std::pair<const char*, float> attacks[] = {
            {盗火行者::kAttack1Anim, 1.0f}, {盗火行者::kAttack3Anim, 1.2f},   {盗火行者::kSplit1Anim, 1.1f},
            {盗火行者::kSplit2Anim, 1.2f},  {盗火行者::kStabAnim, 1.0f},      {盗火行者::kStab2Anim, 0.8f},
            {盗火行者::kComboStabAnim, 0.8f}, {盗火行者::kShowUpAnim, 2.5f}, {盗火行者::kUlt1Anim, 0.7f},
            {盗火行者::kUlt2Anim, 3.0f},    {盗火行者::kUlt3Anim, 3.0f},      {盗火行者::kUlt4Anim, 2.6f}};
        for (const auto& [attack, length] : attacks) c->AddState(0, attack, Clip(attack, length, stops), false);
        c->Finalize();
        return c;
    }
    // Shared by the boss and the clone template. The brain is added last, when the body, animator,
    // collider and blade child it works with are already in place.
    static void AddParts(sky::SceneObject& o, Enemy::EnemyType type, bool stops) {
        o.SetTag("enemy");
        o.SetLayer(type == Enemy::EnemyType::Boss ? kBossLayer : kCloneLayer);
        sky::SceneObject::Create("刀尖", o.transform())->transform()->SetLocalPosition({1, 0.5f, 0});
        o.AddComponent<sky::RigidBody2D>()->SetFreezeRotation(true);
        o.AddComponent<sky::BoxCollider2D>()->SetSize({1, 2});
        o.AddComponent<sky::Animator>()->SetController(Controller(stops));
        auto* e = o.AddComponent<Enemy>();
        e->enemyType = type;
        e->team = Mainbehavier::Team::Enemy;
        // The starting value for both kinds. The boss multiplies it by twenty to 20000, and its
        // clones end up with one percent of that, 200.
        e->MaxHealth = 1000;
        e->toughnessmax = 10;
        e->speed = 3;
        e->CType = Mainbehavier::CreatureType::NoUI;
        o.AddComponent<盗火行者>()->isflip = true;
    }
    static void RegisterTemplates() {
        // Templates stay registered from one test to the next while SetUp runs for each, so a name
        // is registered just once.
        if (!sky::Templates::Has(kCloneTemplate))
            sky::Templates::Register(kCloneTemplate,
                                     [](sky::SceneObject& root) { AddParts(root, Enemy::EnemyType::Normal, true); });
        if (!sky::Templates::Has(kSparkTemplate))
            sky::Templates::Register(kSparkTemplate, [](sky::SceneObject& root) {
                root.AddComponent<sky::ParticleSystem>();
            });
        // The lambda keeps a copy of the pointer, and the names are string constants, so it stays
        // valid when a template is built long after this loop.
        for (const char* name : {kEffectTemplate, "TestFxScream", "TestFxReady", "TestFxShort", "TestFxOther"})
            if (!sky::Templates::Has(name))
                sky::Templates::Register(name, [name](sky::SceneObject& root) { root.SetName(name); });
    }
    void MakeManagerAndHero() {
        sky::SceneObject* gc = sky::SceneObject::Create("GameManager");
        gc->SetTag("GameController");
        manager = gc->AddComponent<gamemanager>();
        // The last entry is a layer mask; 1u is bit 0, the layer SetUp puts the ground on.
        manager->colliders = {0, 0, 1u};
        for (const char* name : {"TestFxOther", "TestFxOther", "TestFxOther"})
            manager->ElementReaction.push_back(sky::Templates::Get(name));
        manager->Particle = {sky::Templates::Get(kSparkTemplate)};
        sky::SceneObject* h = sky::SceneObject::Create("Hero");
        h->SetTag("Player");
        // Far outside the wake range, so the boss's first frame in MakeBoss passes without an
        // entrance until a test moves the hero.
        h->transform()->SetPosition({100, 1, 0});
        hero = h->AddComponent<Mainbehavier>();
        hero->team = Mainbehavier::Team::Player;
        hero->MaxHealth = 1000;
        hero->CType = Mainbehavier::CreatureType::NoUI;
    }
    void MakeCamera() {
        sky::SceneObject* shot = sky::SceneObject::Create("VirtualCamera");
        shot->AddComponent<sky::VirtualCamera>()->lens.orthographicSize = 6;
        sky::SceneObject* cam = sky::SceneObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<sky::Camera>();
        camera = cam->AddComponent<Cameramain>();
        camera->virtualCameraObject = shot;
    }
    // Rows 2, 6 and 7 are the scream and the two warning signs.
    void MakeSpawner() {
        auto* fx = sky::SceneObject::Create("FX")->AddComponent<FXManager>();
        const char* rows[8] = {"TestFxOther", "TestFxOther", "TestFxScream", "TestFxOther",
                               "TestFxOther", "TestFxOther", "TestFxReady",  "TestFxShort"};
        // A row's number is its place in this list, so the rows have to be pushed in the order of
        // the array.
        for (const char* row : rows) fx->Fxlist.push_back({row, sky::Templates::Get(row)});
    }
};
