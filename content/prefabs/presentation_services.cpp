/*
 * Builds the floating numbers and placeholder effects from generated textures, particles and one
 * small animator, and sets up the two scene objects that hand them out. One static table drives
 * both halves: registration turns its rows into named templates, and the scene step walks the same
 * rows to fill the effect list. Registration has to come first, because the scene step looks the
 * templates up by name. The order of the list matters as much as its names, since some callers
 * address effects by position.
 */
#include "content/prefabs/presentation_services.h"

#include <string>
#include <vector>

#include "content/effects/showcase_effects.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/text/font.h"
#include "engine/text/world_text.h"
#include "game/combat/fx_manager.h"
#include "game/combat/hit_effect.h"
#include "game/combat/number_pool.h"
#include "game/render/fx.h"

namespace content {
namespace {

constexpr int kNumberSortingOrder = 200;  // numbers above every fighter and effect
// Sorting orders compare within one sorting layer. The effects use this one on "Entity", while the
// numbers use theirs on "Front".
constexpr int kEffectSortingOrder = 150;

// Paints a disc, or a ring two pixels thick, by testing the squared distance of each pixel from
// the centre, so no square root is needed. With size 14, r is 7 and a ring keeps squared distances
// from 25 to 49: pixel (0, 6) gives 42.5 and is coloured, pixel (3, 6) gives 12.5 and stays clear,
// and the corner (0, 0) gives 84.5 and is outside.
sky::SpritePtr Ring(int size, sky::Color32 c, bool filled) {
    auto texture = sky::Texture::Create(size, size);
    const float r = static_cast<float>(size) * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // The half pixel measures from the pixel's middle, which keeps the shape symmetric for
            // even and odd sizes.
            const float dx = static_cast<float>(x) + 0.5f - r, dy = static_cast<float>(y) + 0.5f - r;
            const float d2 = dx * dx + dy * dy;
            const bool in = d2 <= r * r && (filled || d2 >= (r - 2) * (r - 2));
            // Pixels outside the shape are written too, as fully transparent, so nothing depends
            // on what a new texture contains.
            texture->SetPixel32(x, y, in ? c : sky::Color32{0, 0, 0, 0});
        }
    texture->Apply();
    return sky::Sprite::Create(texture, {0, 0, static_cast<float>(size), static_cast<float>(size)}, {r, r}, 16);
}

// One placeholder effect. rowName is its key in the scene's effect list and templateName its key
// in the template registry; the two differ, so a rename has to keep both sides in step. A runTrail
// row takes only its colour and type from here: size and filled go unused.
struct EffectRow {
    const char* rowName;
    const char* templateName;
    FX::Type type;
    sky::Color32 color;
    int size;
    bool filled;
    bool runTrail = false;  // a follower that sheds a trail as its owner moves, no ring
    bool locksOn = false;   // the ring snaps in on the trigger "Lock" (its animator's)
};

// Row order is the table's index: callers address 0..7 and 13 by position.
const std::vector<EffectRow>& Rows() {
    // Built on the first call and shared afterwards, so registration and the scene step see
    // identical rows. Add new rows at the end: one inserted at the front would move "子弹时间" from 13
    // to 14 and shift the others with it.
    static const std::vector<EffectRow> rows = {
        {"金币", "FxCoin", FX::Type::coin, {255, 210, 60, 255}, 6, true},
        {"锁定", "FxLockOn", FX::Type::lockUI, {255, 80, 80, 255}, 48, false, false, true},
        {"冲击波", "FxShockWave", FX::Type::ShockWave, {220, 240, 255, 200}, 32, false},
        {"起始", "FxLaunch", FX::Type::WarmUpFX, {255, 255, 200, 255}, 10, true},
        {"落地", "FxLanding", FX::Type::Burst, {200, 190, 170, 220}, 20, false},
        {"跟随", "FxFollow", FX::Type::Following, {160, 220, 255, 160}, 24, false, true},
        {"可弹反", "FxParryOpen", FX::Type::Burst, {255, 240, 80, 255}, 14, false},
        {"不可弹反", "FxParryClosed", FX::Type::Burst, {255, 60, 60, 255}, 14, false},
        {"冲击", "Fx冲击", FX::Type::Burst, {255, 255, 255, 230}, 18, false},
        {"冲击2", "Fx冲击2", FX::Type::Burst, {255, 200, 120, 230}, 24, false},
        {"发射", "Fx发射", FX::Type::Burst, {255, 255, 160, 255}, 10, true},
        {"蓄力", "Fx蓄力", FX::Type::Burst, {140, 200, 255, 220}, 16, false},
        {"齿轮特效", "Fx齿轮特效", FX::Type::Burst, {200, 170, 90, 255}, 16, false},
        {"子弹时间", "FxBulletTime", FX::Type::ShockWave, {180, 160, 255, 180}, 48, false},
        {"大齿轮特效", "Fx大齿轮特效", FX::Type::Burst, {200, 170, 90, 255}, 28, false},
        {"爆炸", "Fx爆炸", FX::Type::Burst, {255, 120, 40, 255}, 28, true},
    };
    return rows;
}

// This effect and the black hole have no row in the table. They are appended to the scene's list
// by hand, after the rows.
constexpr const char* kDashTrailRow = "Running";
// One string serves as the trigger parameter, the state's name and the transition's destination,
// so these cannot drift apart.
constexpr const char* kLockTrigger = "Lock";
constexpr const char* kDashTrailTemplate = "FxRunning";
constexpr const char* kBlackHoleRow = "黑洞";

// The dash trail a hero without its own trail template leaves: pale streaks shed
// in world space, so they stay behind the running hero and fade.
void BuildDashTrail(sky::SceneObject& root) {
    // The particle system sits on a child, so the root carries no component from here.
    root.SetName(kDashTrailTemplate);
    sky::SceneObject* streaks = sky::SceneObject::Create("Streaks", root.transform());
    auto* ps = streaks->AddComponent<sky::ParticleSystem>();
    ps->SetSortingLayerName("Entity");
    ps->sortingOrder = kEffectSortingOrder;
    ps->main.loop = true;
    // The trail does not start by itself: whoever spawns it has to play it.
    ps->main.playOnAwake = false;
    ps->main.startLifetime = sky::MinMaxCurve::Between(0.18f, 0.32f);
    ps->main.startSpeed = sky::MinMaxCurve{0.0f};
    ps->main.startSize = sky::MinMaxCurve::Between(0.35f, 0.6f);
    ps->main.startColor = sky::MinMaxGradient::Between({0.75f, 0.9f, 1, 0.9f}, {1, 1, 1, 0.9f});
    ps->main.simulationSpace = sky::SimulationSpace::World;
    ps->main.maxParticles = 48;
    // At 110 streaks a second, living 0.32 seconds at most, about 35 are alive at once. The cap of
    // 48 leaves room; raising the rate or lifetime much further means raising the cap too.
    ps->emission.rateOverTime = sky::MinMaxCurve{110.0f};
    ps->shape.shapeType = sky::ShapeType::Box;
    ps->shape.scale = {0.3f, 1.0f, 0};
    ps->colorOverLifetime.enabled = true;
    ps->colorOverLifetime.color.mode = sky::MinMaxGradient::Mode::Gradient;
    // The first list holds colour keys and the second alpha keys: white turns pale blue while the
    // alpha falls from 0.9 to nothing, so streaks vanish without a pop.
    ps->colorOverLifetime.color.gradient.SetKeys({{{1, 1, 1, 1}, 0}, {{0.6f, 0.8f, 1, 1}, 1}},
                                                 {{0.9f, 0}, {0, 1}});
}

void BuildNumber(sky::SceneObject& root) {
    root.SetName("DamageNumber");
    auto* text = root.AddComponent<sky::WorldText>();
    text->font = sky::Fonts::Default();
    text->fontSize = 16;
    text->characterSize = 1.0f / 24;
    // Over the combatants and the level's tiles, and outside the entity
    // pixelation, which would break the digits into blocks.
    text->SetSortingLayerName("Front");
    text->sortingOrder = kNumberSortingOrder;
    root.AddComponent<受击特效>();
}

// The run trail: specks shed in world space per unit the owner runs, so a
// standing hero leaves none.
void AddRunTrail(sky::SceneObject& root, sky::Color32 c) {
    auto* ps = root.AddComponent<sky::ParticleSystem>();
    ps->SetSortingLayerName("Entity");
    ps->sortingOrder = kEffectSortingOrder;
    ps->main.loop = true;
    ps->main.startLifetime = sky::MinMaxCurve::Between(0.15f, 0.3f);
    ps->main.startSpeed = sky::MinMaxCurve{0.0f};
    ps->main.startSize = sky::MinMaxCurve::Between(0.15f, 0.3f);
    // The row's colour is in bytes and the particle colour in fractions: 160 becomes about 0.63.
    ps->main.startColor = sky::MinMaxGradient{sky::Color{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}};
    ps->main.simulationSpace = sky::SimulationSpace::World;
    ps->main.maxParticles = 40;
    // A zero rate over time leaves distance as the sole source. Three specks per unit means a run
    // of 2 units sheds about 6. With lifetimes up to 0.3 seconds, the cap of 40 is reached only
    // above roughly 44 units a second.
    ps->emission.rateOverTime = sky::MinMaxCurve{0.0f};
    ps->emission.rateOverDistance = sky::MinMaxCurve{3.0f};
    ps->shape.shapeType = sky::ShapeType::Box;
    ps->shape.scale = {0.2f, 0.4f, 0};
}

// The lock-on marker: the ring on a child, so the marker's own scale (set from
// its target's) stays the FX's; "Lock" snaps the ring in from twice its size.
void AddLockOnRing(sky::SceneObject& root, const EffectRow& row) {
    // The child's name is also the path that the clip's curves use below. Renaming one without the
    // other would leave the ring unanimated.
    sky::SceneObject* ring = sky::SceneObject::Create("Ring", root.transform());
    auto* sprite = ring->AddComponent<sky::SpriteRenderer>();
    sprite->SetSprite(Ring(row.size, row.color, row.filled));
    sprite->SetSortingLayerName("Entity");
    sprite->sortingOrder = kEffectSortingOrder;
    auto snap = std::make_shared<sky::AnimationClip>("FxLockOn.Lock", 0.2f);
    // Both axes shrink together from 2.2 to 1 over the clip's 0.2 seconds, so the ring stays
    // round. The last keys equal the ring's resting look, so the return to "Held" causes no jump.
    for (sky::CurveProperty axis : {sky::CurveProperty::ScaleX, sky::CurveProperty::ScaleY})
        snap->AddCurve({"Ring", axis, {{0, 2.2f}, {0.2f, 1}}});
    snap->AddCurve({"Ring", sky::CurveProperty::ColorA, {{0, 0.3f}, {0.2f, 1}}});
    auto controller = std::make_shared<sky::AnimatorController>();
    controller->name = "FxLockOn";
    controller->AddLayer("Base Layer");
    controller->AddParameter(kLockTrigger, sky::AnimatorParameterType::Trigger);
    controller->AddState(0, "Held", nullptr, true);
    // This reference points into the controller. Finish with it before adding further states,
    // which may move the one it refers to.
    sky::AnimatorState& locking = controller->AddState(0, kLockTrigger, snap);
    // No condition is set on the way back: reaching the exit time is enough, so the snap plays and
    // then rests by itself.
    sky::AnimatorTransition back;
    back.destination = "Held";
    back.hasExitTime = true;
    locking.transitions.push_back(back);
    // Starting from any state lets the trigger work both while the ring is held and while it is
    // still snapping in.
    sky::AnimatorTransition in;
    in.destination = kLockTrigger;
    in.conditions = {{kLockTrigger, sky::ConditionMode::If, 0}};
    in.canTransitionToSelf = true;  // a new target snaps the ring in again
    controller->layers[0].anyStateTransitions.push_back(in);
    // Comes after the last state, parameter and transition, and before the animator receives the
    // controller.
    controller->Finalize();
    root.AddComponent<sky::Animator>()->SetController(controller);
}

// Registers one row unless its name is already taken, so a template registered earlier under that
// name wins. The builder captures the row by value and does not depend on the caller's reference.
// It picks one of three looks, testing runTrail before locksOn, and each path ends by giving the
// root its FX with the row's type.
void RegisterEffect(const EffectRow& row) {
    if (sky::Templates::Has(row.templateName)) return;
    sky::Templates::Register(row.templateName, [row](sky::SceneObject& root) {
        root.SetName(row.templateName);
        if (row.runTrail) {
            AddRunTrail(root, row.color);
            root.AddComponent<FX>()->_type = row.type;
            return;
        }
        if (row.locksOn) {
            AddLockOnRing(root, row);
            root.AddComponent<FX>()->_type = row.type;
            return;
        }
        auto* sprite = root.AddComponent<sky::SpriteRenderer>();
        sprite->SetSprite(Ring(row.size, row.color, row.filled));
        sprite->SetSortingLayerName("Entity");
        sprite->sortingOrder = kEffectSortingOrder;
        root.AddComponent<FX>()->_type = row.type;
    });
}

}  // namespace

// The checks by name let this run again without replacing templates. The dash trail is registered
// apart from the rows because its look is a particle child that no row describes.
void RegisterPresentationServices() {
    if (!sky::Templates::Has("DamageNumber")) sky::Templates::Register("DamageNumber", BuildNumber);
    RegisterShowcaseEffects();
    for (const EffectRow& row : Rows()) RegisterEffect(row);
    if (!sky::Templates::Has(kDashTrailTemplate))
        sky::Templates::Register(kDashTrailTemplate, BuildDashTrail);
    NumberPool::RegisterHook();
    FXManager::RegisterHook();
    // The services' static instances start empty at every launch.
    sky::LaunchHooks::Add(sky::LaunchPhase::BeforeFirstScene, "combat.Presentation", [] {
        // Otherwise a pointer from an earlier launch could still refer to an object of that
        // launch's scene.
        NumberPool::instance = nullptr;
        FXManager::instance = nullptr;
    });
}

// Needs RegisterPresentationServices to have run, as each template is fetched by name here.
void AddPresentationServices(sky::Transform* parent) {
    sky::SceneObject* numbers = sky::SceneObject::Create("NumberPool", parent);
    numbers->SetActive(false);  // the template is set before the pool fills
    auto* pool = numbers->AddComponent<NumberPool>();
    pool->ElementPrefrab = sky::Templates::Get("DamageNumber");
    numbers->SetActive(true);

    sky::SceneObject* effects = sky::SceneObject::Create("FXManager", parent);
    auto* manager = effects->AddComponent<FXManager>();
    // Entries are appended in table order, so a row's position in the table is its index in the
    // list when the list starts empty.
    for (const EffectRow& row : Rows()) manager->Fxlist.push_back({row.rowName, sky::Templates::Get(row.templateName)});
    // The extras follow the 16 rows, at 16 and 17, which leaves the positions of the rows
    // untouched.
    manager->Fxlist.push_back({kDashTrailRow, sky::Templates::Get(kDashTrailTemplate)});
    manager->Fxlist.push_back({kBlackHoleRow, sky::Templates::Get(kBlackHoleTemplate)});
}

}  // namespace content
