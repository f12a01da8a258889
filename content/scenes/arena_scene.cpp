#include "content/scenes/arena_scene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/heroes/sample_kit.h"
#include "content/prefabs/camera_rig.h"
#include "content/prefabs/combat_prefabs.h"
#include "content/scenes/arena_scene_parts.h"
#include "content/scenes/combat_trial_templates.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/platform_effector_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "game/stages/one_way_platform.h"
#include "game/stages/scenes_manager.h"
#include "game/team/gamemanager.h"
#include "game/ui/element_pool.h"

namespace content {

namespace {

using arena::kGroundTop;
using arena::kHalfWidth;

// A sprite drawn from text rows, top row first: '.' is clear, any other
// character takes its colour from the palette.
struct PaletteEntry {
    char key;
    sky::Color32 colour;
};

sky::SpritePtr PixelSprite(const std::vector<std::string>& rows, const std::vector<PaletteEntry>& palette,
                           sky::Vec2 pivot01, float pixelsPerUnit, const std::string& name) {
    const int h = static_cast<int>(rows.size());
    int w = 0;
    for (const std::string& r : rows)
        w = std::max(w, static_cast<int>(r.size()));
    auto texture = sky::Texture::Create(std::max(w, 1), std::max(h, 1), name);
    texture->Fill({0, 0, 0, 0});
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < static_cast<int>(rows[static_cast<size_t>(y)].size()); ++x) {
            char c = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
            for (const PaletteEntry& p : palette)
                if (p.key == c) texture->SetPixel32(x, h - 1 - y, p.colour);
        }
    texture->Apply();
    return sky::Sprite::CreateNormalized(texture, {0, 0, static_cast<float>(w), static_cast<float>(h)},
                                         pivot01, pixelsPerUnit, name);
}

// A strip of stone: a grass lip over rows of bricks, 16 texels a unit.
sky::SpritePtr GroundTile() {
    return PixelSprite({"GgGgGGgGgGGgGgGG", "gGgggGgggGgggGgg", "ssssssssssssssss", "sSSSSSSsSSSSSSSs",
                        "sSSSSSSsSSSSSSSs", "ssssssssssssssss", "SSSsSSSSSSSsSSSS", "SSSsSSSSSSSsSSSS",
                        "ssssssssssssssss", "sSSSSSSsSSSSSSSs", "sSSSSSSsSSSSSSSs", "ssssssssssssssss",
                        "SSSsSSSSSSSsSSSS", "SSSsSSSSSSSsSSSS", "ssssssssssssssss", "dddddddddddddddd"},
                       {{'G', {96, 176, 72, 255}},
                        {'g', {64, 136, 56, 255}},
                        {'s', {58, 52, 70, 255}},
                        {'S', {92, 86, 108, 255}},
                        {'d', {40, 36, 48, 255}}},
                       {0, 1}, 16, "ArenaGround");
}

// A visible strip of tiles from left to right whose top edge is at `top`.
void TileStrip(sky::Transform* parent, const sky::SpritePtr& tile, float left, float right, float top,
               int sortingOrder) {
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

// The floor, the two walls that keep everyone inside, and two ledges that
// can be jumped onto from below.
void BuildGround() {
    const sky::SpritePtr tile = GroundTile();
    sky::SceneObject* floor = SolidBox("Ground", {0, kGroundTop - 1.5f}, {2 * kHalfWidth + 4, 3});
    TileStrip(floor->transform(), tile, -kHalfWidth - 2, kHalfWidth + 2, kGroundTop, 0);
    TileStrip(floor->transform(), tile, -kHalfWidth - 2, kHalfWidth + 2, kGroundTop - 1, 0);
    for (float side : {-1.0f, 1.0f})
        SolidBox("Wall", {side * (kHalfWidth + 0.5f), 6}, {1, 20});
    for (float side : {-1.0f, 1.0f}) {
        sky::SceneObject* ledge = SolidBox("Ledge", {side * 7, kGroundTop + 3.25f}, {5, 0.5f});
        ledge->SetTag(OneWayPlatform::kTag);
        ledge->GetComponent<sky::BoxCollider2D>()->SetUsedByEffector(true);
        ledge->AddComponent<sky::PlatformEffector2D>();
        // Down drops the hero through; everyone else keeps standing on it.
        auto* oneWay = ledge->AddComponent<OneWayPlatform>();
        oneWay->layerAfter = sky::kAllLayers & ~sky::Layers::Mask({"Player"});
        TileStrip(ledge->transform(), tile, side * 7 - 2.5f, side * 7 + 2.5f, kGroundTop + 3.5f, 1);
    }
}

// The templates of the roster that exist; a missing one is said once per build.
gamemanager::Objects Roster(const std::vector<std::string>& heroNames) {
    gamemanager::Objects roster;
    for (const std::string& name : heroNames) {
        if (!sky::Templates::Has(name)) {
            sky::Log::Error("Arena: no hero template named " + name + "; the roster goes on without it");
            continue;
        }
        if (sky::SceneObject* t = sky::Templates::Get(name)) roster.push_back(t);
    }
    return roster;
}

// Without the roster's heroes the sample kit hero plays, so the arena stays playable.
gamemanager::Objects FallbackRoster() {
    if (!sky::Templates::Has(kSampleHeroTemplate)) {
        sky::Log::Error("Arena: no hero of the roster exists, nor the sample hero; nobody takes the field");
        return {};
    }
    sky::Log::Error(std::string("Arena: no hero of the roster exists; ") + kSampleHeroTemplate +
                    " takes the field");
    return {sky::Templates::Get(kSampleHeroTemplate)};
}

// The game manager with the shared tables; play begins on its first frame.
gamemanager* BuildManager(const gamemanager::Objects& roster, sky::SceneObject* cameraObject,
                          sky::SceneObject* hud) {
    gamemanager* manager = BuildFightManager("Ground", false);
    manager->transform()->SetPosition(arena::kHeroStart);
    manager->character = roster;
    manager->ISTesting = true;
    manager->UI.assign(11, nullptr);
    manager->UI[2] = cameraObject;
    manager->UI[4] = hud;
    sky::SceneObject* poolObject = sky::SceneObject::Create("ElementPool");
    poolObject->SetActive(false);
    auto* pool = poolObject->AddComponent<ElementPool>();
    pool->ElementPrefrab = sky::Templates::Get("ElementIcon");
    pool->Count = 8;
    poolObject->SetActive(true);
    return manager;
}

sky::SceneObject* MainCameraOf(sky::SceneObject* rig) {
    sky::Transform* cam = rig ? rig->transform()->Find("Main Camera") : nullptr;
    return cam ? cam->gameObject() : nullptr;
}

} // namespace

const std::vector<std::string>& ArenaHeroNames() {
    static const std::vector<std::string> names{"旅行者", "白厄"};
    return names;
}

void BuildArenaScene(sky::Scene&, const std::vector<std::string>& heroNames) {
    sky::SceneObject::Create("ScenesManager")->AddComponent<ScenesManager>();
    // The bounds are just one view tall, so the camera pans sideways only: a
    // hero on a ledge or at the top of a jump keeps the floor and its foes in view.
    sky::SceneObject* rig =
        BuildCameraRig(5, {-kHalfWidth - 1, kGroundTop - 2}, {kHalfWidth + 1, kGroundTop + 8.5f});
    sky::SceneObject* cameraObject = MainCameraOf(rig);
    if (auto* camera = cameraObject ? cameraObject->GetComponent<sky::Camera>() : nullptr)
        camera->backgroundColor = {0.16f, 0.20f, 0.32f, 1};
    BuildSoundRig();
    BuildGround();
    sky::SceneObject* hud = arena::BuildHud();
    gamemanager::Objects roster = Roster(heroNames);
    if (roster.empty()) roster = FallbackRoster();
    BuildManager(roster, cameraObject, hud);
    sky::SceneObject* director = sky::SceneObject::Create("ArenaDirector");
    arena::AddWaves(*director);
    arena::AddChronicle(*director);
}

void RegisterArenaScene() {
    RegisterFightPrefabs();
    RegisterPresentationContent();
    sky::Scenes::Register(kArenaSceneName,
                          [](sky::Scene& scene) { BuildArenaScene(scene, ArenaHeroNames()); });
}

} // namespace content
