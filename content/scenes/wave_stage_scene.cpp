/*
 * Builds two battle stages from one set of parts. Each scene function fills a FightSceneDesc, lets
 * BuildFightScene make the common scene, then calls PlaceStage, which puts a DivaruBattleStage
 * with its spawn points, waves and monster kinds on an arena object. Waves refer to monsters by
 * their index in WaveStageMonsters, so that table and the wave tables have to be changed together.
 * A report component beside the stage publishes its state while enabled and withdraws it when
 * disabled.
 */
#include "content/scenes/wave_stage_scene.h"

#include <string>

#include <nlohmann/json.hpp>

#include "content/enemies/small_enemy_templates.h"
#include "content/prefabs/fight_scene.h"
#include "content/scenes/arena_scene.h"
#include "content/ui/hud_template.h"
#include "content/ui/menu_widgets.h"
#include "content/ui/wave_banner.h"
#include "engine/core/engine.h"
#include "engine/core/run_report.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider_2d.h"
#include "game/team/gamemanager.h"
#include "game/ui/wave_start_banner.h"

namespace content {

namespace {

// Writes the stage's state into the run report while the stage lives.
class WaveStageReport final : public sky::Behaviour {
public:
    SKY_COMPONENT(WaveStageReport)

    void EnabledStep() override {
        // The callback holds a Ref rather than this, so a call after the component is gone finds
        // nothing and writes nothing.
        sky::Ref<WaveStageReport> self = this;
        // Zero means no writer is hooked up; the test keeps a second enable from adding another.
        if (m_writer == 0)
            m_writer = sky::RunReport::AddWriter([self] {
                if (WaveStageReport* r = self.Get()) r->Write();
            });
    }
    void DisabledStep() override { Forget(); }
    void DestroyedStep() override { Forget(); }

private:
    void Write() {
        auto* stage = gameObject()->GetComponent<DivaruBattleStage>();
        if (!stage) return;
        sky::RunReport::Set("stage", sky::RunReport::Json{{"wave", stage->CurrentWave()},
                                      {"living", stage->LivingCount()},
                                      {"completed", stage->Completed()},
                                      {"difficulty", stage->Difficulty()}});
    }
    // Disabling and destroying both come here; the reset to zero makes a second pass skip
    // RemoveWriter. Taking the entry out keeps a stage that is gone from lingering in the report.
    void Forget() {
        if (m_writer != 0) sky::RunReport::RemoveWriter(m_writer);
        m_writer = 0;
        sky::RunReport::Remove("stage");
    }
    int m_writer = 0;
};

// The camera keeps inside this rectangle (a collider that touches nothing).
void CameraBounds(sky::Vec2 min, sky::Vec2 max) {
    sky::SceneObject* bounds = sky::SceneObject::Create("MainScene");
    bounds->SetTag("MainScene");
    bounds->transform()->SetPosition({(min.x + max.x) / 2, (min.y + max.y) / 2, 0});
    auto* box = bounds->AddComponent<sky::BoxCollider2D>();
    box->SetSize(max - min);
    box->SetEnabled(false);
}

sky::SceneObject* Wall(float x, float groundTop) {
    sky::SceneObject* wall = sky::SceneObject::Create("Wall");
    wall->SetLayer(sky::Layers::NameToLayer("Ground"));
    // The centre lies 8 above the floor and the box is 20 tall, so it spans from 2 below the
    // floor's top to 18 above, leaving no gap at the foot.
    wall->transform()->SetPosition({x, groundTop + 8, 0});
    wall->AddComponent<sky::BoxCollider2D>()->SetSize({1, 20});
    return wall;
}

// The arena object with its stage, set before the stage's first frame.
// The HUD's own banner; a scene without a HUD gets one on a canvas of its own.
WaveStartBanner* SceneBanner(sky::SceneObject* hud) {
    if (WaveStartBanner* onHud = hud ? hud->GetComponentInChildren<WaveStartBanner>(true) : nullptr) return onHud;
    sky::SceneObject* canvas = MenuCanvas("WaveBannerCanvas", 20);
    AddHudScaler(*canvas);
    return BuildWaveBanner(canvas->transform());
}

DivaruBattleStage* PlaceStage(const std::vector<sky::Vec2>& spawns, std::vector<DivaruBattleStage::Wave> waves,
                              sky::Vec3 start, sky::Vec2 limits, sky::SceneObject* hud) {
    sky::SceneObject* arena = sky::SceneObject::Create("Arena");
    // Inactive while it is being filled, so that the stage and the report are first enabled with
    // spawn points, waves and banner in place.
    arena->SetActive(false);
    auto* stage = arena->AddComponent<DivaruBattleStage>();
    for (sky::Vec2 at : spawns) {
        sky::SceneObject* point = sky::SceneObject::Create("SpawnPoint", arena->transform());
        point->transform()->SetPosition({at.x, at.y, 0});
        stage->spawnPoints.emplace_back(point->transform());
    }
    stage->waves = std::move(waves);
    stage->monsters = WaveStageMonsters();
    stage->playerSpawn = start;
    stage->arenaLimits = limits;
    stage->waveBanner = SceneBanner(hud);
    arena->AddComponent<WaveStageReport>();
    arena->SetActive(true);
    return stage;
}

}  // namespace

std::vector<DivaruBattleStage::Monster> WaveStageMonsters() {
    struct Kind {
        const char* name;
        float health, attack;
    };
    // The wave tables use the positions in this list: 0 and 3 share a template but differ in
    // strength, 800 health and 100 attack against 2400 and 140. A row inserted in the middle would
    // shift the kinds in the waves.
    const Kind kinds[] = {{kQQrenTemplate, 800, 100},  {kGruntTemplate, 800, 100},     {kSkitterlingTemplate, 800, 100},
                          {kQQrenTemplate, 2400, 140}, {kGruntTemplate, 2400, 140},    {kAbyssMageTemplate, 1600, 120},
                          {kSlimeTemplate, 800, 100}};
    std::vector<DivaruBattleStage::Monster> out;
    for (const Kind& k : kinds) out.push_back({sky::Templates::Get(k.name), k.health, k.attack});
    return out;
}

std::vector<DivaruBattleStage::Wave> TowerWaves() {
    using W = DivaruBattleStage::Wave;
    // Each pair is a kind's index and a number: wave 1 has 6 + 6 = 12 monsters, and wave 6 brings
    // all seven kinds, 19 in total.
    return {
        W("第 1 波", {{0, 6}, {1, 6}}),
        W("第 2 波", {{0, 4}, {2, 4}, {6, 4}}),
        W("第 3 波", {{5, 2}, {6, 6}, {1, 4}}),
        W("第 4 波", {{3, 2}, {2, 5}, {6, 5}}),
        W("第 5 波", {{4, 2}, {5, 2}, {1, 5}, {6, 4}}),
        W("第 6 波", {{3, 2}, {4, 2}, {5, 3}, {0, 3}, {1, 3}, {2, 3}, {6, 3}}),
    };
}

// The flat arena from x = -12 to 40; the hero starts at (12, 0) just above the floor.
void BuildWaveStageScene(sky::Scene& scene) {
    constexpr float kGroundTop = -1.55f;
    constexpr float kLeft = -12, kRight = 40;
    FightSceneDesc d;
    d.name = kWaveStageSceneName;
    d.heroes = ArenaHeroNames();
    d.groundTop = kGroundTop;
    // (40 + 12) / 2 gives 26: a floor from -26 to 26, which the move by 14 below brings to -12 and
    // 40.
    d.halfWidth = (kRight - kLeft) / 2;
    d.walls = false;
    d.heroStart = {12, 0, 0};
    d.background = {0.18f, 0.14f, 0.24f, 1};
    FightScene fight = BuildFightScene(scene, d);
    // The builder lays its floor about x = 0; this arena's middle is at 14.
    if (fight.floor) fight.floor->transform()->SetPosition({(kLeft + kRight) / 2, kGroundTop - 1.5f, 0});
    if (fight.manager) GiveElementBallSprites(*fight.manager);
    // A wall is 1 thick, so a centre half a unit outside puts its inner face exactly on the
    // arena's edge.
    Wall(kLeft - 0.5f, kGroundTop);
    Wall(kRight + 0.5f, kGroundTop);
    CameraBounds({kLeft - 1, kGroundTop - 2}, {kRight + 1, kGroundTop - 1.5f + 2 * d.cameraSize});
    const float y = kGroundTop + 1.2f;
    DivaruBattleStage* stage =
        PlaceStage({{-8, y}, {4, y}, {20, y}, {36, y}}, DivaruBattleStage::CreateWaves(), {12, 0, 0}, {kLeft, kRight}, fight.hud);
    // The flat floor lets its Skitterlings patrol the whole arena, wall to wall.
    const sky::SceneObject* plain = sky::Templates::Get(kSkitterlingTemplate);
    // The test of plain matters: without it a missing template would compare equal to a monster
    // whose own template is empty. The swap touches only this stage's list, and the patrol runs
    // from -11 to 39, one unit inside each wall.
    for (DivaruBattleStage::Monster& m : stage->monsters)
        if (plain && m.enemyTemplate.Get() == plain) m.enemyTemplate = PatrollingSkitterling(kLeft + 1, kRight - 1, y);
}

// Stacked floors: the ground and three ledges climbing left and right, with
// spawn points on every level.
void BuildTowerScene(sky::Scene& scene) {
    constexpr float kGroundTop = -2;
    constexpr float kHalf = 12;
    FightSceneDesc d;
    d.name = kTowerSceneName;
    d.heroes = ArenaHeroNames();
    d.groundTop = kGroundTop;
    d.halfWidth = kHalf;
    d.ledges = {{{-5, kGroundTop + 4}, 12}, {{5, kGroundTop + 8}, 12}, {{-3, kGroundTop + 12}, 10}};
    d.heroStart = {0, kGroundTop + 1.5f, 0};
    d.background = {0.10f, 0.12f, 0.22f, 1};
    d.boundsMin = {-kHalf - 1, kGroundTop - 2};
    d.boundsMax = {kHalf + 1, kGroundTop + 20};
    FightScene fight = BuildFightScene(scene, d);
    if (fight.manager) GiveElementBallSprites(*fight.manager);
    // Spawn points sit 1.2 over their level: g is -0.8 for the ground at -2, and g + 4 is 3.2 for
    // the ledge at 2. A ledge moved in d.ledges needs its spawn point moved too.
    const float g = kGroundTop + 1.2f;
    PlaceStage({{-9, g}, {9, g}, {-8, g + 4}, {8, g + 8}, {-3, g + 12}, {3, g}}, TowerWaves(), d.heroStart,
               {-kHalf, kHalf}, fight.hud);
}

void RegisterWaveStageScenes() {
    RegisterFightSceneContent();
    RegisterSmallEnemyTemplates();
    sky::Scenes::Register(kWaveStageSceneName, BuildWaveStageScene);
    sky::Scenes::Register(kTowerSceneName, BuildTowerScene);
}

}  // namespace content
