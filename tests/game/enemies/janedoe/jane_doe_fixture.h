/*
 * Builds a duel in code in which the boss's brain can be watched step by step. SetUp prepares the
 * ground, manager, hero, effects, sound and input; MakeBoss adds her with all clips assigned,
 * Engage makes her hostile, and Steps moves time on. The results are read from outside: the
 * playing state from the animator, sounds from the sound manager, flashes from the scene by tag
 * and warnings from the log. The rows must be registered before the manager and the spawner fetch
 * them.
 */
#pragma once
// A small duel for JaneDoe's brain: ground, a game manager whose field hero is
// a plain combatant tagged "Player", an effect spawner whose rows 6, 7 and 8
// are the warnings and the flash, a sound manager, the touch input, and the
// boss: a body with the brain, a blade child first (the effect anchor) and a
// controller of her fourteen states with plain clips and no events, so the
// brain alone decides what happens.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/combat/fx_manager.h"
#include "game/enemies/janedoe/jane_doe.h"
#include "game/render/sound_manager.h"
#include "game/team/parry_property.h"
#include "game/team/player_input.h"
#include "tests/game/enemies/boss_fight_fixture.h"

using JaneState = JaneDoe::State;

class JaneDoeFixture : public BossFightFixture {
protected:
    static constexpr float kStep = 0.02f;
    // Serves as the template's key and as the name and tag of what it builds, which is how Flashes
    // finds the instances.
    static constexpr const char* kFlashRow = "JaneTestFlash";
    // Projectiles end on the ground's layer only.
    static constexpr int kGroundLayer = 8, kBossLayer = 9, kHeroLayer = 10;

    SoundManager* sounds = nullptr;
    PlayerInput* input = nullptr;
    JaneDoe* brain = nullptr;
    // Filled in SetUp and handed to the brain in MakeBoss. VoiceLines recognises a voice by
    // comparing with these same clips.
    std::vector<sky::AudioClipPtr> voices;

    void SetUp() override {
        ResetFightServices(11);
        ParryProperty::ClearParryProperty();
        // Damage numbers are switched off with an empty hook; no test reads them here.
        CombatHooks::ShowNumber = [](sky::Vec3, const std::string&, sky::Color, float, float) {};
        RegisterRows();
        Solid("Ground", {0, -0.5f}, {400, 1}, kGroundLayer);
        MakeManagerAndHero();
        MakeSpawner();
        sounds = sky::SceneObject::Create("Sounds")->AddComponent<SoundManager>();
        input = sky::SceneObject::Create("Input")->AddComponent<PlayerInput>();
        // Long enough to be still sounding when a test looks, seconds later.
        for (int i = 0; i < 7; ++i) voices.push_back(Tone("voice" + std::to_string(i), 3));
        engine.Tick(0);
        // Set after the zero-length tick and before any boss exists, so the boss's first frame
        // already finds a hero.
        manager->player = hero->gameObject();
    }
    void TearDown() override {
        BossFightFixture::TearDown();
        ParryProperty::ClearParryProperty();
    }

    static sky::AudioClipPtr Tone(const std::string& name, float seconds = 0.01f) {
        // The sample count is the length times 8000, cut to a whole number: the default gives 80
        // samples and a 3 s voice 24000.
        return sky::AudioClip::Create(name, static_cast<int>(seconds * 8000), 1, 8000);
    }

    // The boss at x, standing; its first frame runs here.
    void MakeBoss(float x = 0) {
        sky::SceneObject* o = sky::SceneObject::Create("JaneDoe");
        o->SetTag("enemy");
        o->SetLayer(kBossLayer);
        o->transform()->SetPosition({x, 1, 0});
        // Created as the first child, because the brain anchors its effects there.
        sky::SceneObject::Create("Blade", o->transform())->transform()->SetLocalPosition({1, 0.3f, 0});
        o->AddComponent<sky::RigidBody2D>()->SetFreezeRotation(true);
        o->AddComponent<sky::BoxCollider2D>()->SetSize({1, 2});
        o->AddComponent<sky::Animator>()->SetController(Controller());
        body = o->AddComponent<Enemy>();
        body->team = Mainbehavier::Team::Enemy;
        body->MaxHealth = 1e6f;
        body->toughnessmax = 100;
        body->staggerDuration = 1;
        body->speed = 3;
        body->direction = 1;
        body->CType = Mainbehavier::CreatureType::NoUI;
        brain = o->AddComponent<JaneDoe>();
        for (int i = 0; i < 11; ++i) brain->audioClips.push_back(Tone("sound" + std::to_string(i)));
        brain->voiceClips = voices;
        // Runs her first frame only once the clips and body values are in place.
        Steps(1);
    }

    void Steps(int n) { engine.StepFrames(n, kStep); }
    void PlaceHero(float x) { hero->transform()->SetPosition({x, 1, 0}); }
    // Wakes the boss with the hero at x (within the taunt's reach).
    void Engage(float heroX) {
        PlaceHero(heroX);
        // Anger and target are written directly, so a test does not depend on how she would notice
        // the hero by herself. Two steps then give her brain time to react.
        body->anger = JaneDoe::kHeldAnger;
        body->Target = hero->gameObject();
        Steps(2);
    }
    bool Playing(const char* state) const {
        auto* a = brain->gameObject()->GetComponent<sky::Animator>();
        return a && a->GetCurrentAnimatorStateInfo(0).IsName(state);
    }
    float ClipTime() const {
        // Progress as a share of the clip's length, not in seconds: 0.4 s into the 0.8 s Walk is
        // 0.5. It needs a boss made by MakeBoss.
        return brain->gameObject()->GetComponent<sky::Animator>()->GetCurrentAnimatorStateInfo(0).normalizedTime;
    }
    // The one-shots the sound manager played, with their volumes.
    std::vector<std::pair<sky::AudioClipPtr, float>> Played() const {
        std::vector<std::pair<sky::AudioClipPtr, float>> out;
        // Reads the source's current one-shots, so a sound has to be still sounding to appear.
        // That is why the voices are 3 s long while the other sounds last a hundredth of a second.
        for (const auto& v : sounds->sfxSource->oneShots()) out.emplace_back(v.clip, v.volumeScale);
        return out;
    }
    int VoiceLines() const {
        int n = 0;
        for (const auto& [clip, volume] : Played())
            for (const auto& v : voices) n += clip == v ? 1 : 0;
        return n;
    }
    int Flashes() const {
        int n = 0;
        // A flash already marked as destroyed may still turn up in the search, so it is left out
        // of the count.
        for (sky::SceneObject* o : sky::FindAllWithTag(kFlashRow)) n += o->IsDestroyed() ? 0 : 1;
        return n;
    }
    int Warnings() const {
        int n = 0;
        for (const sky::LogLine& l : log.Lines()) n += l.level == sky::LogLevel::Warning ? 1 : 0;
        return n;
    }

private:
    static sky::AnimationClipPtr Clip(const char* name, float length, bool loop) {
        auto clip = std::make_shared<sky::AnimationClip>(name, length);
        clip->loop = loop;
        return clip;
    }
    static sky::AnimatorControllerPtr Controller() {
        // Built on first use and then shared by each boss of the run. This works because nothing
        // here depends on the test, unlike a controller whose clips vary from case to case.
        static const sky::AnimatorControllerPtr made = [] {
            auto c = std::make_shared<sky::AnimatorController>();
            c->AddLayer("Base Layer");
            // The states that repeat until the brain changes them, so their clip's end cannot
            // finish them.
            const std::pair<const char*, float> loops[] = {{"Idle", 0.5f}, {"GetHurt", 0.5f}, {"Walk", 0.8f},
                                                           {"Attack1-1", 0.3f}, {"Attack2", 0.4f}};
            for (const auto& [name, length] : loops) c->AddState(0, name, Clip(name, length, true), true);
            // The states that play once. They carry no events either, so the brain has to notice
            // their end or use its own timers.
            const std::pair<const char*, float> once[] = {
                {"Attack1", 0.8f},   {"Attack1-1-1", 0.9f}, {"Attack1-2", 0.8f},    {"Attack1-3", 0.9f},
                {"Attack1-4", 0.9f}, {"Attack3", 1.1f},     {"AttackCharge", 1.2f}, {"Taunt", 1.6f},
                {"Dash", 0.5f}};
            for (const auto& [name, length] : once) c->AddState(0, name, Clip(name, length, false), false);
            c->Finalize();
            return c;
        }();
        return made;
    }
    static void RegisterRows() {
        // Skips names that are already registered, since templates outlast a single test. Each
        // root is tagged with its own name, which lets a test count instances by tag.
        for (const char* name : {"JaneTestRow", "JaneTestReady", "JaneTestShort", kFlashRow})
            if (!sky::Templates::Has(name))
                sky::Templates::Register(name, [name](sky::SceneObject& root) {
                    root.SetName(name);
                    root.SetTag(name);
                });
    }
    void MakeManagerAndHero() {
        sky::SceneObject* gc = sky::SceneObject::Create("GameManager");
        gc->SetTag("GameController");
        manager = gc->AddComponent<gamemanager>();
        // The last entry is the mask of the ground's layer, 1u shifted by 8, so it does not
        // include the boss on layer 9 or the hero on layer 10.
        manager->colliders = {0, 0, 1u << kGroundLayer};
        for (int i = 0; i < 3; ++i) manager->ElementReaction.push_back(sky::Templates::Get("JaneTestRow"));
        sky::SceneObject* h = sky::SceneObject::Create("Hero");
        h->SetTag("Player");
        h->SetLayer(kHeroLayer);
        h->transform()->SetPosition({100, 1, 0});
        // Kinematic, so gravity does not pull the hero away from where PlaceHero put it, while the
        // collider still lets attacks meet it.
        h->AddComponent<sky::RigidBody2D>()->SetBodyType(sky::BodyType::Kinematic);
        h->AddComponent<sky::BoxCollider2D>()->SetSize({1, 2});
        hero = h->AddComponent<Mainbehavier>();
        hero->team = Mainbehavier::Team::Player;
        hero->MaxHealth = 1e6f;
        hero->CType = Mainbehavier::CreatureType::NoUI;
    }
    // Rows 6 and 7 are the two warning signs, row 8 the flash.
    void MakeSpawner() {
        auto* fx = sky::SceneObject::Create("FX")->AddComponent<FXManager>();
        // Six plain rows fill places 0 to 5, which puts the next three at 6, 7 and 8. A row's
        // number is its place in the list, so the order must stay.
        for (int i = 0; i < 6; ++i) fx->Fxlist.push_back({"JaneTestRow", sky::Templates::Get("JaneTestRow")});
        fx->Fxlist.push_back({"JaneTestReady", sky::Templates::Get("JaneTestReady")});
        fx->Fxlist.push_back({"JaneTestShort", sky::Templates::Get("JaneTestShort")});
        fx->Fxlist.push_back({kFlashRow, sky::Templates::Get(kFlashRow)});
    }
};
