/*
 * Turns a trial description into a playable scene: the shared fight builder makes the base, and
 * then the step, slope, optional dim lighting, HUD label, second camera, enemies and recorder are
 * added on top. The order matters, because the lighting looks up the step and slope by name and
 * the label and camera attach to objects the fight builder returns. The description's callbacks
 * aren't run here; they are handed to the recorder.
 */
#include "content/scenes/hero_trial_scene.h"

#include <cmath>
#include <string>

#include "content/effects/pixel_art.h"
#include "content/prefabs/enemy_builder.h"
#include "content/prefabs/fight_scene.h"
#include "content/scenes/trial_recorder.h"
#include "content/ui/hud_box.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/light2d.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/combat/enemy.h"
#include "game/ui/ui_manager_common.h"

namespace content {
namespace {

constexpr float kGroundTop = -2;
constexpr float kRadToDeg = 57.2957795f;
constexpr float kSparringHealth = 1e6f;

// A solid block of the ground, drawn as stone.
void GroundBlock(const char* name, sky::Vec2 centre, sky::Vec2 size, float angleDeg) {
    sky::SceneObject* o = sky::SceneObject::Create(name);
    o->SetLayer(sky::Layers::NameToLayer("Ground"));
    o->transform()->SetPosition({centre.x, centre.y, 0});
    o->transform()->SetEulerAngles({0, 0, angleDeg});
    o->AddComponent<sky::BoxCollider2D>()->SetSize(size);
    auto* look = o->AddComponent<sky::SpriteRenderer>();
    // The sprite gets 16 texels per world unit, with any fraction cut off: a 2 by 1 step becomes
    // 32 by 16, and a slope 5.22 long becomes 83 wide.
    look->SetSprite(BlockSprite(std::string(name) + ".Look", static_cast<int>(size.x * 16), static_cast<int>(size.y * 16),
                                {92, 86, 108, 255}));
    look->SetSortingLayerName("ground");
}

void StepAndSlope(const HeroTrialDesc& d) {
    // A block is placed by its centre, so it is raised by half its height: a step of height 1 is
    // centred at -1.5 and spans -2 to -1, resting on the ground.
    GroundBlock("Step", {d.step.x, kGroundTop + d.step.y / 2}, {d.stepWidth, d.step.y}, 0);
    const sky::Vec2 a{d.slopeFrom.x, kGroundTop + d.slopeFrom.y}, b{d.slopeTo.x, kGroundTop + d.slopeTo.y};
    // The two ends of the slope must differ, since the length is a divisor below.
    const float dx = b.x - a.x, dy = b.y - a.y, length = std::sqrt(dx * dx + dy * dy);
    const float thick = 0.5f;
    // The slab's top edge runs from a to b; its centre sits half a thickness below.
    const float nx = dy / length, ny = -dx / length;
    // With the default ends, a is (-14, -2) and b is (-9, -0.5), so dx is 5, dy is 1.5 and the
    // length about 5.22. The midpoint (-11.5, -1.25) shifts by a quarter unit along the normal to
    // about (-11.43, -1.49), and the slab turns by about 16.7 degrees. Without that shift the
    // walkable edge would lie above the line from a to b.
    GroundBlock("Slope", {(a.x + b.x) / 2 + nx * thick / 2, (a.y + b.y) / 2 - std::fabs(ny) * thick / 2},
                {length, thick}, std::atan2(dy, dx) * kRadToDeg);
}

// The ultimate counter over the "大招" frame of the HUD the kits reach.
void TrialHud(sky::SceneObject& hud) {
    auto* label = HudPixelBox("UltLabel", hud.transform(), {1, 0}, {40, 12}, {-8, 40})
                      ->gameObject()
                      ->AddComponent<sky::RichLabel>();
    label->fontSize = static_cast<float>(HudFont(10));
    label->alignment = sky::TextAlignmentOptions::Center;
    label->text = "0000";
    // The label is handed over only if a manager instance already exists, so this has to follow
    // the building of the HUD.
    if (UIManagerCommon* manager = UIManagerCommon::instance.Get()) manager->InventoryText = label;
}

// The game manager reads the mouse through a camera tagged "Camera": a
// non-drawing twin of the main camera.
void CameraTwin(sky::SceneObject* mainCamera) {
    auto* main = mainCamera ? mainCamera->GetComponent<sky::Camera>() : nullptr;
    if (!main) return;
    // As a child of the main camera the twin moves along with it, but the view size is copied just
    // once, here.
    sky::SceneObject* twin = sky::SceneObject::Create("MouseCamera", mainCamera->transform());
    twin->SetTag("Camera");
    auto* camera = twin->AddComponent<sky::Camera>();
    camera->orthographicSize = main->orthographicSize;
    camera->SetEnabled(false);
}

// A dim global light; the floor, the step and the slope take the lit program.
void DimTheGround(const FightScene& built, float intensity) {
    sky::SceneObject* sun = sky::SceneObject::Create("AmbientLight");
    auto* light = sun->AddComponent<sky::Light2D>();
    light->lightType = sky::Light2DType::Global;
    light->intensity = intensity;
    auto lit = sky::Material::Create(sky::shaders::kLitSprite, "TrialGround.Lit");
    std::vector<sky::SpriteRenderer*> ground;
    if (built.floor) ground = built.floor->GetComponentsInChildren<sky::SpriteRenderer>(true);
    // These names must match the ones given in StepAndSlope, which has to run first; a block that
    // isn't found is skipped and keeps its own material.
    for (const char* name : {"Step", "Slope"})
        if (sky::SceneObject* block = sky::FindObjectByName(name))
            if (auto* r = block->GetComponent<sky::SpriteRenderer>()) ground.push_back(r);
    for (sky::SpriteRenderer* r : ground) r->SetSharedMaterial(lit);
}

}  // namespace

void BuildHeroTrialScene(sky::Scene& scene, const HeroTrialDesc& d) {
    FightSceneDesc fight;
    fight.name = d.name;
    fight.groundTop = kGroundTop;
    fight.heroes = d.heroes;
    // Keeps the trial on the roster from its description, whatever team was chosen before.
    fight.committedTeam = false;
    fight.heroStart = {-6, kGroundTop + 1.5f, 0};
    fight.ledges = d.ledges;
    fight.cameraSize = d.cameraSize;
    FightScene built = BuildFightScene(scene, fight);
    StepAndSlope(d);
    if (d.ambientLight > 0) DimTheGround(built, d.ambientLight);
    if (built.hud) TrialHud(*built.hud);
    CameraTwin(built.mainCamera);
    // One enemy per x position, dropped in one unit above the ground and numbered from 1, so the
    // defaults 3, 9 and 13 give 敌人1 to 敌人3.
    for (size_t i = 0; i < d.enemyX.size(); ++i) {
        Enemy* e = SpawnFightEnemy("TrainingEnemy", {d.enemyX[i], kGroundTop + 1, 0}, "敌人" + std::to_string(i + 1));
        // The first is the sparring partner: it outlasts the whole trial, so its
        // parryable strikes keep coming after the others have fallen.
        if (e && i == 0) e->MaxHealth = e->health = kSparringHealth;
    }
    sky::SceneObject* recorderObject = sky::SceneObject::Create("TrialRecorder");
    auto* recorder = recorderObject->AddComponent<TrialRecorder>();
    // The first name in the roster is the hero on trial; an empty roster leaves the recorder with
    // an empty name.
    recorder->hero = d.heroes.empty() ? std::string() : d.heroes.front();
    recorder->kitCounters = d.kitCounters;
    recorder->heroTuning = d.heroTuning;
    recorder->currentAction = d.currentAction;
}

}  // namespace content
