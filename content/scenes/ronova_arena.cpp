/*
 * Assembles a boss fight from a descriptor for the shared fight builder, plus bounds, light,
 * backdrop, boss and a stage script that is handed the boss, the camera and the backdrop. Both
 * public builders go through one function, and the short one then rewrites health, attack and rate
 * on the boss it gets back. A report behaviour on the stage object polls the boss and writes its
 * entry when a watched value has changed. The boss comes from a registered template, so
 * registration has to run before either scene is built.
 */
#include "content/scenes/ronova_arena.h"

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "content/enemies/ronova_art.h"
#include "content/enemies/ronova_prefabs.h"
#include "content/prefabs/fight_scene.h"
#include "content/scenes/arena_scene.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/run_report.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/light2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/enemy.h"
#include "game/enemies/ronova/ronova_arena_stage.h"
#include "game/enemies/ronova/ronova_boss.h"
#include "game/enemies/ronova/ronova_lance_pickup.h"

namespace content {
namespace {

constexpr float kHalfWidth = kRonovaWallX;
// High enough for the judgment's shot: half height 15 around an anchor 6
// below the lifted boss, so the giant eye fits in the view.
constexpr float kBoundsTop = kRonovaFloorY + 28;

const RonovaBoss* Brain(const Enemy& boss) { return boss.gameObject()->GetComponent<RonovaBoss>(); }

// An enemy without the boss component reports no phase at all, which differs from phase 1.
std::optional<int> BossPhase(const Enemy& boss) {
    const RonovaBoss* brain = Brain(boss);
    if (!brain) return std::nullopt;
    return brain->PhaseTwo() ? 2 : 1;
}

FightSceneDesc::BossFacts BossFacts(const Enemy& boss) {
    const RonovaBoss* brain = Brain(boss);
    if (!brain) return {};
    // Health in whole thousandths, cut and not rounded: 115 of 230 gives 500, while 1 of 3000
    // gives 0 although she still lives. The test on MaxHealth keeps the division away from zero.
    const int permille = boss.MaxHealth > 0 ? static_cast<int>(1000 * boss.health / boss.MaxHealth) : 0;
    return {{"healthPermille", permille},
            {"phaseTwo", brain->PhaseTwo() ? 1 : 0},
            {"releasedCount", brain->ReleasedCount()},
            {"stage", EnumName(brain->CurrentStage())},
            {"skill", EnumName(brain->CurrentSkill())}};
}

// The boss's state as last seen, kept in the run report after she is gone
// (the fight's own "boss" entry reports only while she lives).
class RonovaArenaReport final : public sky::Behaviour {
public:
    SKY_COMPONENT(RonovaArenaReport)
    sky::Ref<RonovaBoss> boss;

    void AfterFrameStep() override {
        const RonovaBoss* b = boss.Get();
        const Enemy* body = b ? b->Enemy() : nullptr;
        // Once the boss or her Enemy is gone the step ends before anything is written, so the
        // entry keeps the last values set.
        if (!body) return;
        // A latch: once phase two has been seen it stays true for the rest of the fight, whatever
        // the boss reports later.
        m_phaseTwoSeen = m_phaseTwoSeen || b->PhaseTwo();
        CountLanceOrbs(*b);
        const std::string stage = EnumName(b->CurrentStage());
        // Five values are compared with those last written, and the report is left alone while all
        // of them match. A value added to the entry needs a place in this test too, or its changes
        // would wait for one of the others.
        if (stage == m_stage && b->ReleasedCount() == m_released && m_phaseTwoSeen == m_reportedPhaseTwo &&
            m_orbs == m_reportedOrbs && m_strikes == m_reportedStrikes)
            return;
        m_stage = stage;
        m_released = b->ReleasedCount();
        m_reportedPhaseTwo = m_phaseTwoSeen;
        m_reportedOrbs = m_orbs;
        m_reportedStrikes = m_strikes;
        sky::RunReport::Set("ronova", {{"phaseTwoReached", m_phaseTwoSeen}, {"stage", m_stage},
                                       {"releasedCount", m_released}, {"lanceOrbs", m_orbs},
                                       {"lanceStrikes", m_strikes}});
    }

private:
    // The orbs she has offered and the lances that landed on her.
    void CountLanceOrbs(const RonovaBoss& b) {
        const RonovaLancePickup* orb = b.lancePickup.Get();
        // Orbs are told apart by reference id, so one orb polled over many frames counts once.
        // With no orb present the last id is kept, and the next orb with a different id opens a
        // new count.
        if (orb && b.lancePickup.Id() != m_orb.Id()) {
            m_orb = b.lancePickup;
            ++m_orbs;
            m_orbLanded = false;
        }
        // The landed mark can be read on many frames, so m_orbLanded limits each orb to one
        // strike. If she offers two orbs and just the first lands, the entry shows lanceOrbs 2 and
        // lanceStrikes 1.
        if (orb && orb->landed && !m_orbLanded) {
            m_orbLanded = true;
            ++m_strikes;
        }
    }

    std::string m_stage;
    // Starts below a count of zero, so the first step that finds the boss differs from it and
    // writes an entry even before anything is released.
    int m_released = -1;
    bool m_phaseTwoSeen = false, m_reportedPhaseTwo = false;
    sky::Ref<RonovaLancePickup> m_orb;
    bool m_orbLanded = false;
    int m_orbs = 0, m_strikes = 0, m_reportedOrbs = 0, m_reportedStrikes = 0;
};

// The rectangle the camera keeps to: a collider that touches nothing, off the
// floor layers so that no cast of the boss meets it.
void CameraBounds() {
    sky::SceneObject* bounds = sky::SceneObject::Create("MainScene");
    bounds->SetTag("MainScene");
    // Centre and size give the same rectangle as the descriptor's boundsMin and boundsMax: centre
    // y 13 and height 30 span -2 to 28, and width 44 spans -22 to 22. Change both places together.
    bounds->transform()->SetPosition({0, (kRonovaFloorY - 2 + kBoundsTop) / 2, 0});
    auto* box = bounds->AddComponent<sky::BoxCollider2D>();
    box->SetSize({2 * kHalfWidth + 2, kBoundsTop - kRonovaFloorY + 2});
    box->SetEnabled(false);
}

void GlobalLight() {
    sky::SceneObject* o = sky::SceneObject::Create("ArenaGlobalLight");
    auto* light = o->AddComponent<sky::Light2D>();
    light->lightType = sky::Light2DType::Global;
}

// Where the phase-two circle hangs: high over the arena's middle.
sky::Transform* PhaseCircleBackdrop() {
    sky::SceneObject* o = sky::SceneObject::Create("PhaseCircleBackdrop");
    o->transform()->SetPosition({0, kRonovaFloorY + 6, 0});
    return o->transform();
}

sky::SpriteRenderer* Backdrop() {
    sky::SceneObject* o = sky::SceneObject::Create("ArenaBackdrop");
    auto* sr = o->AddComponent<sky::SpriteRenderer>();
    sr->SetSprite(RonovaArenaBackdrop());
    sr->SetSortingLayerName("Default");
    sr->sortingOrder = -100;
    return sr;
}

RonovaBoss* PlaceBoss(const char* scene) {
    sky::SceneObject* source = sky::Templates::Get(kRonovaTemplate);
    // A missing template is logged and answered with null; the callers accept that, so the arena
    // still builds with its heroes and stage but no boss.
    if (!source) {
        sky::Log::Error(std::string(scene) + ": no Ronova template; the fight has no boss");
        return nullptr;
    }
    sky::SceneObject* boss = sky::Instantiate(*source, {0, kRonovaFloorY + 1.5f, 0});
    if (!boss) return nullptr;
    boss->SetName(kRonovaTemplate);
    return boss->GetComponent<RonovaBoss>();
}

RonovaBoss* BuildArena(sky::Scene& scene, const char* name) {
    FightSceneDesc desc;
    desc.name = name;
    desc.groundTop = kRonovaFloorY;
    desc.halfWidth = kHalfWidth;
    desc.cameraSize = kRonovaCameraSize;
    desc.boundsMin = {-kHalfWidth - 1, kRonovaFloorY - 2};
    desc.boundsMax = {kHalfWidth + 1, kBoundsTop};
    desc.background = {0.16f, 0.06f, 0.12f, 1};
    desc.heroes = ArenaHeroNames();
    desc.heroStart = {-7, kRonovaFloorY + 1.5f, 0};
    desc.bossPhase = BossPhase;
    desc.bossFacts = BossFacts;
    BuildFightScene(scene, desc);
    CameraBounds();
    GlobalLight();
    RonovaBoss* boss = PlaceBoss(name);
    // The circle's anchor is made for a boss alone; without one the object is not created.
    if (boss) boss->phaseCircleBackdrop = PhaseCircleBackdrop();
    auto* stage = sky::SceneObject::Create("RonovaArenaStage")->AddComponent<RonovaArenaStage>();
    stage->boss = boss;
    // The camera is found by searching the scene, so this has to follow the shared build above;
    // run earlier, the search could come back empty.
    stage->virtualCamera = sky::FindObjectOfType<sky::VirtualCamera>();
    stage->background = Backdrop();
    stage->floorY = kRonovaFloorY;
    // The report sits on the stage object and not on the boss, so it does not go when her object
    // is destroyed.
    stage->gameObject()->AddComponent<RonovaArenaReport>()->boss = boss;
    return boss;
}

}  // namespace

void BuildRonovaArena(sky::Scene& scene) { BuildArena(scene, kRonovaArenaScene); }

void BuildRonovaArenaShort(sky::Scene& scene) {
    RonovaBoss* boss = BuildArena(scene, kRonovaArenaShortScene);
    // The scene is built before it wakes: the body is reached on the object.
    Enemy* body = boss ? boss->gameObject()->GetComponent<Enemy>() : nullptr;
    if (!body) return;
    // Both fields are written together so that she starts full. Lowering MaxHealth alone would
    // leave health above it, and healthPermille would start over 1000.
    body->MaxHealth = body->health = kRonovaShortHealth;
    body->baseATK = kRonovaShortAttack;
    body->AttackRateMultiplier = kRonovaShortRate;  // her whole rotation fits the minute
}

void RegisterRonovaArena() {
    RegisterFightSceneContent();
    RegisterRonovaPrefabs();
    sky::Scenes::Register(kRonovaArenaScene, BuildRonovaArena);
    sky::Scenes::Register(kRonovaArenaShortScene, BuildRonovaArenaShort);
}

}  // namespace content
