// The arena: the game's first scene, its roster (or the stand-in when no hero
// of it exists) and the waves that follow each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/session.h"
#include "content/content.h"
#include "content/ui/hud_template.h"
#include "content/heroes/sample_kit.h"
#include "content/scenes/arena_scene.h"
#include "content/scenes/arena_scene_parts.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/storage/user_folders.h"
#include "engine/ui/graphic.h"
#include "game/combat/enemy.h"
#include "game/heroes/traveler/traveler.h"
#include "game/team/controlable.h"
#include "game/team/gamemanager.h"
#include "game/ui/health_bar.h"
#include "game/ui/player_controller.h"

namespace {

namespace fs = std::filesystem;

std::vector<Enemy*> LivingEnemies() {
    std::vector<Enemy*> out;
    for (sky::SceneObject* o : sky::FindAllWithTag("enemy"))
        if (auto* e = o->GetComponent<Enemy>(); e && e->health > 0) out.push_back(e);
    return out;
}

TEST(Arena, AHeroIsOnTheFieldFromTheArenasFirstFrame) {
    fs::path folder = fs::temp_directory_path() / ("skyrend-arena-start-" + std::to_string(::getpid()));
    app::Options options;
    options.headless = true;
    options.scene = content::kArenaSceneName;
    options.dataDir = folder.string();
    {
        app::Session session(options);
        ASSERT_TRUE(session.Start());
        EXPECT_EQ(sky::Scenes::ActiveName(), content::kArenaSceneName);
        session.Frame(1.0f / 60.0f);
        gamemanager* manager = gamemanager::instance.Get();
        ASSERT_TRUE(manager);
        EXPECT_TRUE(manager->player.Get()) << "a hero is on the field from the first frame";
    }
    sky::UserFolders::Override({});
    fs::remove_all(folder);
}

// On a phone the on-screen attack button reaches the field hero: a touch held
// on it (the phone layout's attack button sits at 451, 64) plays an attack.
TEST(Arena, ATouchOnThePhoneAttackButtonPlaysAnAttack) {
    fs::path folder = fs::temp_directory_path() / ("skyrend-arena-touch-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path input = folder / "touch.input";
    std::ofstream(input) << "5 touch begin 0 451 64\n90 touch end 0 451 64\n";
    app::Options options;
    options.headless = true;
    options.scene = content::kArenaSceneName;
    options.platform = "phone";
    options.inputFile = input.string();
    options.dataDir = (folder / "data").string();
    sky::LogCapture log;
    {
        app::Session session(options);
        ASSERT_TRUE(session.Start());
        for (int i = 0; i < 120; ++i) session.Frame(1.0f / 60.0f);
    }
    const std::string hero = content::ArenaHeroNames().front();
    EXPECT_TRUE(log.Contains("Arena: " + hero + " plays " + 旅行者::kAttackStatePrefix) ||
                log.Contains("Arena: " + hero + " plays " + 旅行者::kJumpAttackState))
        << "the touch attacks (in the air on landing, else on the ground)";
    EXPECT_EQ(log.Count(sky::LogLevel::Error), 0);
    sky::UserFolders::Override({});
    fs::remove_all(folder);
}

// Without a hero of its roster the arena is still playable.
TEST(Arena, AMissingHeroTemplateIsLoggedAndTheSampleHeroTakesTheField) {
    content::RegisterAll();
    sky::Scenes::Register("ArenaWithoutHeroes",
                          [](sky::Scene& s) { content::BuildArenaScene(s, {"无此英雄"}); });
    sky::LogCapture log;
    sky::Engine engine;
    engine.Launch("ArenaWithoutHeroes");
    engine.StepFrames(2);
    EXPECT_TRUE(log.Contains("Arena: no hero template named 无此英雄"));
    gamemanager* manager = gamemanager::instance.Get();
    ASSERT_TRUE(manager && manager->player.Get());
    EXPECT_EQ(manager->player->name(), std::string(content::kSampleHeroTemplate) + "(Clone)");
    EXPECT_TRUE(log.Contains(std::string("Arena: ") + content::kSampleHeroTemplate + " takes the field"));
}

TEST(Arena, TheRosterIsTheHeroesWhoseTemplatesExist) {
    content::RegisterAll();
    sky::Engine engine;
    engine.Launch(content::kArenaSceneName);
    engine.StepFrames(2);
    gamemanager* manager = gamemanager::instance.Get();
    ASSERT_TRUE(manager);
    size_t expected = 0;
    for (const std::string& name : content::ArenaHeroNames())
        if (sky::Templates::Has(name)) ++expected;
    if (expected == 0) GTEST_SKIP() << "no hero template of the roster is registered yet";
    EXPECT_EQ(manager->character.size(), expected);
    ASSERT_TRUE(manager->player.Get());
    EXPECT_EQ(manager->player->name(), content::ArenaHeroNames().front() + "(Clone)");
}

// One enemy first; when the last of a wave has fallen, the next wave (one
// more enemy) comes, so the fight never runs dry.
TEST(Arena, TheNextWaveComesWhenTheLastEnemyFalls) {
    content::RegisterAll();
    sky::LogCapture log;
    sky::Engine engine;
    engine.Launch(content::kArenaSceneName);
    engine.StepFrames(2);
    ASSERT_EQ(LivingEnemies().size(), 1u);
    EXPECT_TRUE(log.Contains("Arena: wave 1 begins with 1 enemy"));
    for (int wave = 2; wave <= 4; ++wave) {
        for (Enemy* e : LivingEnemies())
            e->getdamage(e->health + 1, Mainbehavier::Element::无);
        engine.StepFrames(30);
        EXPECT_TRUE(LivingEnemies().empty()) << "the next wave waits a moment after the fall";
        engine.StepFrames(90);
        EXPECT_TRUE(log.Contains("Arena: wave " + std::to_string(wave) + " begins"));
        EXPECT_EQ(LivingEnemies().size(), static_cast<size_t>(std::min(wave, 3))) << "wave " << wave;
    }
    EXPECT_TRUE(log.Contains("Arena: 敌人1 falls in wave 1"));
}

// Nobody strikes the enemies, yet they stay on the hero: the arena keeps their
// anger up, so a hero standing still is still hunted once the anger of the
// last hit would have run out.
TEST(Arena, EnemiesKeepHuntingAHeroWhoNeverStrikesBack) {
    content::RegisterAll();
    sky::Engine engine;
    engine.Launch(content::kArenaSceneName);
    engine.StepFrames(2);
    std::vector<Enemy*> enemies = LivingEnemies();
    ASSERT_EQ(enemies.size(), 1u);
    Enemy* enemy = enemies.front();
    enemy->anger = 0.01f;
    engine.StepFrames(10);
    EXPECT_GT(enemy->anger, 0);
    EXPECT_FALSE(enemy->peace);
    EXPECT_TRUE(enemy->Target.Get()) << "the enemy still has a hero to go for";
}

// A defeated team does not end the game: the arena starts again, through the
// loading scene, with the whole roster on its feet.
// Each hero's fall is logged, then the team's defeat, and the arena starts again.
TEST(Arena, ADefeatedTeamStartsTheArenaAgain) {
    content::RegisterAll();
    sky::Engine engine;
    sky::LogCapture log;
    engine.Launch(content::kArenaSceneName);
    engine.StepFrames(2);
    const int firstHandle = engine.activeScene().handle();
    bool restarted = false;
    for (int i = 0; i < 900 && !restarted; ++i) {
        if (gamemanager* m = gamemanager::instance.Get(); m && engine.activeScene().handle() == firstHandle)
            for (const auto& slot : m->Team)
                if (Mainbehavier* body = slot.Get() ? slot->GetComponent<Mainbehavier>() : nullptr)
                    body->health = 0;
        engine.StepFrames(1);
        restarted = engine.activeScene().handle() != firstHandle &&
                    sky::Scenes::ActiveName() == content::kArenaSceneName;
    }
    ASSERT_TRUE(restarted);
    std::vector<size_t> falls;
    for (const std::string& hero : content::ArenaHeroNames()) {
        std::string line = "Arena: " + hero + " falls";
        for (size_t i = 0; i < log.Lines().size(); ++i)
            if (log.Lines()[i].text == line) {
                falls.push_back(i);
                break;
            }
    }
    size_t wipe = log.Lines().size();
    for (size_t i = 0; i < log.Lines().size(); ++i)
        if (log.Lines()[i].text == "Arena: the whole team has fallen") wipe = std::min(wipe, i);
    ASSERT_EQ(falls.size(), content::ArenaHeroNames().size()) << "every hero's fall is logged";
    ASSERT_LT(wipe, log.Lines().size()) << "and the defeat";
    for (size_t at : falls) EXPECT_LT(at, wipe);
    engine.StepFrames(2);
    gamemanager* manager = gamemanager::instance.Get();
    ASSERT_TRUE(manager && manager->player.Get());
    EXPECT_GT(manager->player->GetComponent<Mainbehavier>()->health, 0);
}

// The HUD the hero body and the binder look for: the skill and ultimate
// buttons by tag, the field hero's bar and a frame per team member.
TEST(Arena, TheHeroOnTheFieldIsBoundToTheHud) {
    content::RegisterAll();
    sky::Engine engine;
    engine.Launch(content::kArenaSceneName);
    engine.StepFrames(3);
    gamemanager* manager = gamemanager::instance.Get();
    ASSERT_TRUE(manager && manager->player.Get());
    auto* body = manager->player->GetComponent<Controlable>();
    ASSERT_TRUE(body);
    ASSERT_TRUE(body->abilitycdimage.Get() && body->cdimage.Get());
    EXPECT_TRUE(body->abilitycdimage->gameObject()->CompareTag("E"));
    EXPECT_TRUE(body->cdimage->gameObject()->CompareTag("Q"));
    PlayerController* hud = PlayerController::instance.Get();
    ASSERT_TRUE(hud && hud->healthbar.Get());
    EXPECT_EQ(hud->healthbar->maxHealth(), body->MaxHealth);
    ASSERT_EQ(hud->characterFrames.size(), content::ArenaHeroNames().size()) << "a frame per roster hero";
    EXPECT_EQ(hud->characterFrames.back().hero.Get(), manager->player.Get())
        << "the last frame is the field hero";
    for (const auto& frame : hud->characterFrames)
        EXPECT_TRUE(frame.hero.Get()) << "the benched heroes have the frames before it";
}

// The ledges are one-way: a hero jumping from below passes up through one
// and then stands on it.
TEST(Arena, AHeroJumpsUpThroughALedgeAndStandsOnIt) {
    content::RegisterAll();
    sky::Engine engine;
    engine.Launch(content::kArenaSceneName);
    engine.StepFrames(30);
    gamemanager* manager = gamemanager::instance.Get();
    ASSERT_TRUE(manager && manager->player.Get());
    auto* rb = manager->player->GetComponent<sky::RigidBody2D>();
    ASSERT_TRUE(rb);
    manager->setPlayerPosition({-7, content::arena::kGroundTop + 1, 0}); // under the left ledge
    engine.StepFrames(2);
    rb->SetVelocity({0, 28});
    engine.StepFrames(120);
    const float ledgeTop = content::arena::kGroundTop + 3.5f;
    EXPECT_GT(manager->player->transform()->position().y, ledgeTop) << "standing on the ledge, not under it";
    EXPECT_LT(std::fabs(rb->velocity().y), 0.5f) << "and at rest there";
}

} // namespace
