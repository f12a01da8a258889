/*
 * Registers and builds an arena where small enemies meet the heroes, some hunting at once and some
 * at peace. The builder lays out the fight scene, places the enemies from their templates and adds
 * a census object. An enemy's starting anger is what parts the hunters from the peaceful ones. The
 * census counts the living per team for the run report and angers enemies that appear after its
 * first frame.
 */
#include "content/scenes/small_enemy_arena_scene.h"

#include <algorithm>
#include <map>
#include <unordered_set>
#include <string>

#include <nlohmann/json.hpp>

#include "content/enemies/small_enemy_templates.h"
#include "content/prefabs/fight_scene.h"
#include "content/scenes/arena_scene.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/run_report.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "game/combat/enemy.h"
#include "game/enemies/small/qqren.h"
#include "game/enemies/small/skitterling.h"
#include "game/enemies/small/slime.h"

namespace content {
namespace {

using E = Mainbehavier::Element;

constexpr float kGroundTop = -2;
constexpr float kHalfWidth = 32;
// The hunting group's anger: a minute of the chase without a hit.
constexpr float kHunting = 60;

// The living combatants of each team, by the team's name.
nlohmann::ordered_json LivingByTeam() {
    // Indexing the map adds a zero for a team without survivors, so the three keys are present
    // even when a team is wiped out.
    std::map<Mainbehavier::Team, int> counts;
    for (Mainbehavier* m : sky::FindObjectsOfType<Mainbehavier>())
        if (m->health > 0 && !m->isdead) ++counts[m->team];
    return {{"Enemy", counts[Mainbehavier::Team::Enemy]},
            {"Friend", counts[Mainbehavier::Team::Friend]},
            {"Player", counts[Mainbehavier::Team::Player]}};
}

// Writes the living combatants per team into the run report, once when play
// has begun (the heroes are on the field) and again whenever the report is
// taken. Enemies that join later (the mage's minions) join the hunt, as a
// stage's spawns do.
class CombatantCensus final : public sky::Behaviour {
public:
    SKY_COMPONENT(CombatantCensus)
    static constexpr float kLateComerAnger = 30;

    void FrameStep() override {
        // The baseline is taken in the first frame rather than at creation, so that it covers what
        // the scene builder placed. The enemies known by then keep the anger they were given.
        if (!m_started) {
            m_started = true;
            for (Enemy* e : sky::FindObjectsOfType<Enemy>()) m_known.insert(e->GetInstanceID());
            sky::RunReport::Set("combatantsAtStart", LivingByTeam());
            m_writer = sky::RunReport::AddWriter([] { sky::RunReport::Set("combatantsAtEnd", LivingByTeam()); });
            return;
        }
        // The insert succeeds once per enemy, so a latecomer's anger is raised a single time and
        // may fade afterwards. The maximum keeps a higher anger it already has.
        for (Enemy* e : sky::FindObjectsOfType<Enemy>())
            if (m_known.insert(e->GetInstanceID()).second) e->anger = std::max(e->anger, kLateComerAnger);
    }
    void DestroyedStep() override {
        // No writer exists if the census goes before its first frame; -1 marks that.
        if (m_writer >= 0) sky::RunReport::RemoveWriter(m_writer);
        m_writer = -1;
    }

private:
    bool m_started = false;
    int m_writer = -1;
    // Instance ids rather than pointers, so enemies that have died leave nothing dangling here.
    std::unordered_set<int> m_known;
};

// Puts a copy of a template a little above the floor and sets its anger. Returns null when the
// template is missing or the copy has no Enemy, so callers must check before using the result.
Enemy* Place(const char* templateName, float x, float anger, const std::string& name = {}) {
    sky::SceneObject* source = sky::Templates::Get(templateName);
    if (!source) {
        sky::Log::Error(std::string("SmallEnemyArena: no template named ") + templateName);
        return nullptr;
    }
    sky::SceneObject* o = sky::Instantiate(*source, {x, kGroundTop + 1.2f, 0});
    if (!name.empty()) o->SetName(name);
    auto* body = o->GetComponent<Enemy>();
    if (body) body->anger = anger;
    return body;
}

sky::SceneObject* Mark(const char* name, float x) {
    sky::SceneObject* mark = sky::SceneObject::Create(name);
    mark->transform()->SetPosition({x, kGroundTop + 0.5f, 0});
    return mark;
}

void PlaceEnemies() {
    // Hunting from the start.
    if (auto* s = dynamic_cast<Skitterling*>(Place(kSkitterlingTemplate, -8, kHunting))) {
        // The marks stand five units either side of the Skitterling's start at -8.
        s->pointleft = Mark("PatrolLeft", -13);
        s->pointright = Mark("PatrolRight", -3);
    }
    Place(kGruntTemplate, 6, kHunting, "BladeGrunt A");
    if (Enemy* fierce = Place(kQQrenTemplate, 9, kHunting, "丘丘人 Fierce")) fierce->AttackRateMultiplier = 1.6f;
    Place(kAbyssMageTemplate, 14, kHunting);
    // At peace until struck.
    Place(kQQrenTemplate, -20, 0, "丘丘人 Calm");
    Place(kGruntTemplate, -24, 0, "BladeGrunt B");
    // Seven slimes two units apart stand from 18 to 30, inside the half width of 32. An eighth
    // would stand at 32, on the very edge. The step is taken even when a slime fails, which leaves
    // a gap and keeps the others in place.
    const E elements[] = {E::火, E::水, E::冰, E::雷, E::风, E::岩, E::草};
    float x = 18;
    for (E element : elements) {
        if (auto* slime = dynamic_cast<Slime*>(Place(kSlimeTemplate, x, 0))) {
            SetSlimeElement(*slime, element);
            slime->gameObject()->SetName("Slime " + std::to_string(static_cast<int>(element)));
        }
        x += 2;
    }
}

}  // namespace

void BuildSmallEnemyArena(sky::Scene& scene) {
    FightSceneDesc d;
    d.name = kSmallEnemyArenaName;
    d.heroes = ArenaHeroNames();
    d.groundTop = kGroundTop;
    d.halfWidth = kHalfWidth;
    // Both ledges lie 3.5 above the floor, at height 1.5.
    d.ledges = {{{-8, kGroundTop + 3.5f}, 5}, {{11, kGroundTop + 3.5f}, 5}};
    d.background = {0.14f, 0.16f, 0.26f, 1};
    FightScene fight = BuildFightScene(scene, d);
    if (fight.manager) GiveElementBallSprites(*fight.manager);
    PlaceEnemies();
    // It may be added last, since it counts nothing until its first frame.
    sky::SceneObject::Create("CombatantCensus")->AddComponent<CombatantCensus>();
}

void RegisterSmallEnemyArena() {
    // The templates are registered along with the scene because Place looks them up by name when
    // the scene is built.
    RegisterFightSceneContent();
    RegisterSmallEnemyTemplates();
    sky::Scenes::Register(kSmallEnemyArenaName, [](sky::Scene& scene) { BuildSmallEnemyArena(scene); });
}

}  // namespace content
