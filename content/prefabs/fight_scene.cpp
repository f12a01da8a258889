#include "content/prefabs/fight_scene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/effects/pixel_art.h"
#include "content/heroes/sample_kit.h"
#include "content/prefabs/camera_rig.h"
#include "content/prefabs/exploration_prefabs.h"
#include "content/prefabs/fight_scene_parts.h"
#include "content/prefabs/stage_managers.h"
#include "content/scenes/combat_trial_templates.h"
#include "content/ui/combat_ui_content.h"
#include "content/ui/hud_template.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/run_report.h"
#include "engine/core/scene.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/platform_effector_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/stages/hero_manager.h"
#include "game/stages/one_way_platform.h"
#include "game/stages/player_data_manager.h"
#include "game/stages/scenes_manager.h"
#include "game/team/gamemanager.h"
#include "game/ui/element_pool.h"

namespace content {

namespace {

// A strip of stone: a grass lip over rows of bricks, 16 texels a unit.
sky::SpritePtr GroundTile() {
    static sky::SpritePtr tile = PixelSprite(
        "FightGround",
        {"GgGgGGgGgGGgGgGG", "gGgggGgggGgggGgg", "ssssssssssssssss", "sSSSSSSsSSSSSSSs", "sSSSSSSsSSSSSSSs",
         "ssssssssssssssss", "SSSsSSSSSSSsSSSS", "SSSsSSSSSSSsSSSS", "ssssssssssssssss", "sSSSSSSsSSSSSSSs",
         "sSSSSSSsSSSSSSSs", "ssssssssssssssss", "SSSsSSSSSSSsSSSS", "SSSsSSSSSSSsSSSS", "ssssssssssssssss",
         "dddddddddddddddd"},
        {{'G', {96, 176, 72, 255}},
         {'g', {64, 136, 56, 255}},
         {'s', {58, 52, 70, 255}},
         {'S', {92, 86, 108, 255}},
         {'d', {40, 36, 48, 255}}},
        {0, 1}, 16);
    return tile;
}

// A visible strip of tiles from left to right whose top edge is at `top`.
void TileStrip(sky::Transform* parent, float left, float right, float top, int sortingOrder) {
    const sky::SpritePtr tile = GroundTile();
    for (float x = left; x < right; x += 1) {
        auto* piece = sky::SceneObject::Create("Tile", parent);
        piece->transform()->SetPosition({x, top, 0});
        auto* sr = piece->AddComponent<sky::SpriteRenderer>();
        sr->SetSprite(tile);
        sr->SetSortingLayerName("ground");
        sr->sortingOrder = sortingOrder;
    }
}

sky::SceneObject* SolidBox(const char* name, sky::Vec2 centre, sky::Vec2 size) {
    auto* o = sky::SceneObject::Create(name);
    o->SetLayer(sky::Layers::NameToLayer("Ground"));
    o->transform()->SetPosition({centre.x, centre.y, 0});
    o->AddComponent<sky::BoxCollider2D>()->SetSize(size);
    return o;
}

// The stretches of the floor between its ends, less the gaps.
std::vector<sky::Vec2> FloorSpans(const FightSceneDesc& d) {
    std::vector<sky::Vec2> gaps = d.floorGaps;
    std::sort(gaps.begin(), gaps.end(), [](sky::Vec2 a, sky::Vec2 b) { return a.x < b.x; });
    std::vector<sky::Vec2> spans;
    float left = -d.halfWidth - 2;
    for (sky::Vec2 g : gaps) {
        if (g.x > left) spans.push_back({left, g.x});
        left = std::max(left, g.y);
    }
    if (d.halfWidth + 2 > left) spans.push_back({left, d.halfWidth + 2});
    return spans;
}

// The floor (two tiles deep) with its pits, the walls that keep everyone
// inside, and the ledges: Down drops the hero through one, everyone else
// keeps standing on it.
sky::SceneObject* BuildGround(const FightSceneDesc& d) {
    const float w = d.halfWidth;
    sky::SceneObject* floor = nullptr;
    for (sky::Vec2 span : d.floor ? FloorSpans(d) : std::vector<sky::Vec2>{}) {
        sky::SceneObject* stretch = BuildStoneFloor(span.x, span.y, d.groundTop, 3);
        if (!floor) floor = stretch;
    }
    if (d.walls)
        // Thick enough that a body squeezed into one is pushed back inside, not out beyond it.
        for (float side : {-1.0f, 1.0f}) SolidBox("Wall", {side * (w + 3), d.groundTop + 8}, {6, 20});
    for (const FightLedge& l : d.ledges) BuildOneWayPlatform(l.top, l.width, PlatformLook::Stone);
    return floor;
}

// The templates of the roster that exist; a missing one is said once per build.
gamemanager::Objects Roster(const FightSceneDesc& d) {
    gamemanager::Objects roster;
    for (const std::string& name : d.heroes) {
        if (!sky::Templates::Has(name)) {
            sky::Log::Error(d.name + ": no hero template named " + name + "; the roster goes on without it");
            continue;
        }
        if (sky::SceneObject* t = sky::Templates::Get(name)) roster.push_back(t);
    }
    return roster;
}

// Without the roster's heroes the sample kit hero plays, so the scene stays playable.
gamemanager::Objects FallbackRoster(const FightSceneDesc& d) {
    if (!sky::Templates::Has(kSampleHeroTemplate)) {
        sky::Log::Error(d.name + ": no hero of the roster exists, nor the sample hero; nobody takes the field");
        return {};
    }
    sky::Log::Error(d.name + ": no hero of the roster exists; " + kSampleHeroTemplate + " takes the field");
    return {sky::Templates::Get(kSampleHeroTemplate)};
}

bool HeroesPlay(const FightSceneDesc& d) { return d.committedTeam || !d.heroes.empty(); }

void PlaceElementPool(int count) {
    sky::SceneObject* poolObject = sky::SceneObject::Create("ElementPool");
    poolObject->SetActive(false);
    auto* pool = poolObject->AddComponent<ElementPool>();
    pool->ElementPrefrab = sky::Templates::Get("ElementIcon");
    pool->Count = count;
    poolObject->SetActive(true);
}

// The managers that persist from the first scene holding them.
void PlacePersistentManagers() {
    if (!ScenesManager::Instance.Get()) BuildScenesManager();
    if (!PlayerDataManager::instance.Get()) BuildPlayerDataManager();
}

sky::SceneObject* MainCameraOf(sky::SceneObject* rig) {
    sky::Transform* cam = rig ? rig->transform()->Find("Main Camera") : nullptr;
    return cam ? cam->gameObject() : nullptr;
}

sky::SceneObject* PlaceCamera(const FightSceneDesc& d) {
    sky::Vec2 lo = d.boundsMin, hi = d.boundsMax;
    if (lo.x == 0 && lo.y == 0 && hi.x == 0 && hi.y == 0) {
        lo = {-d.halfWidth - 1, d.groundTop - 2};
        hi = {d.halfWidth + 1, d.groundTop - 1.5f + 2 * d.cameraSize};
    }
    sky::SceneObject* cameraObject = MainCameraOf(BuildCameraRig(d.cameraSize, lo, hi));
    if (auto* camera = cameraObject ? cameraObject->GetComponent<sky::Camera>() : nullptr)
        camera->backgroundColor = d.background;
    return cameraObject;
}

}  // namespace

FightScene BuildFightScene(sky::Scene&, const FightSceneDesc& desc) {
    FightScene out;
    PlacePersistentManagers();
    out.mainCamera = PlaceCamera(desc);
    sky::SceneObject* sound = BuildSoundRig();
    if (!desc.music) sound->SetActive(false);
    out.floor = BuildGround(desc);
    const bool heroesPlay = HeroesPlay(desc);
    gamemanager::Objects roster = Roster(desc);
    HeroManager::HeroTemplates committed;
    const bool hasCommitted = desc.committedTeam && HeroManager::TryGetSelectedTeam(committed) && !committed.empty();
    if (heroesPlay && roster.empty() && !hasCommitted) roster = FallbackRoster(desc);
    // The game manager fills a slot per member of a committed team, else per roster entry.
    out.teamSize = !heroesPlay ? 0 : static_cast<int>(hasCommitted ? committed.size() : roster.size());
    // It carries the scene's one PlayerInput, and a team frame per member.
    out.hud = fight::BuildHud(desc.pausePanelExtras, std::max(kHudFrames, out.teamSize));
    out.manager = BuildFightManager("Ground", false, [&](gamemanager& m) {
        m.transform()->SetPosition(desc.heroStart);
        m.character = roster;
        m.ISTesting = heroesPlay;  // play begins on the manager's first frame
        // A roster without committedTeam stays; without a roster, a player-side
        // combatant the scene places is the manager's team, as it always was.
        m.lockTeamToSceneRoster = !desc.committedTeam && !desc.heroes.empty();
        m.UI.assign(11, nullptr);
        m.UI[2] = out.mainCamera;
        m.UI[4] = out.hud;
        m.BattleSummary = sky::Templates::Get(fight::kSummaryPanelTemplate);
    });
    PlaceElementPool(desc.elementIcons);
    fight::AddReporter(*sky::SceneObject::Create(desc.name + "Report"), desc);
    return out;
}

sky::SceneObject* BuildStoneFloor(float left, float right, float top, float depth) {
    sky::SceneObject* floor = SolidBox("Ground", {(left + right) / 2, top - depth / 2}, {right - left, depth});
    TileStrip(floor->transform(), left, right, top, 0);
    TileStrip(floor->transform(), left, right, top - 1, 0);
    return floor;
}

void RegisterFightSceneContent() {
    RegisterFightPrefabs();
    RegisterPresentationContent();
    RegisterCombatUiContent();
    fight::RegisterSummaryPanel();
    // A run's report starts empty at every launch.
    sky::LaunchHooks::Add(sky::LaunchPhase::BeforeFirstScene, "core.RunReport", [] { sky::RunReport::Clear(); });
}

}  // namespace content
