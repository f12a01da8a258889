// The report of a fight scene: who is alive, who fell, the boss, the summary
// and the currency, written into the run report when it is taken.
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <unordered_set>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/prefabs/fight_scene_parts.h"
#include "engine/core/engine.h"
#include "engine/core/run_report.h"
#include "engine/core/scene_object.h"
#include "game/combat/enemy.h"
#include "game/enemies/ronova/ronova_judgment_spike.h"
#include "game/stages/player_data_manager.h"
#include "game/team/gamemanager.h"

namespace content::fight {
namespace {

// "旅行者(Clone)" reports as "旅行者".
std::string DisplayName(const std::string& objectName) {
    const std::string clone = "(Clone)";
    std::string n = objectName;
    if (n.size() > clone.size() && n.compare(n.size() - clone.size(), clone.size(), clone) == 0)
        n.resize(n.size() - clone.size());
    return n;
}

double Tenths(float v) { return std::round(static_cast<double>(v) * 10) / 10; }

// One combatant seen in the fight, kept after its object is gone.
struct Seen {
    sky::Ref<Mainbehavier> body;
    std::string name;
    float health = 0, maxHealth = 0;
    bool fallen = false;

    // A combatant that has not set itself up yet (a benched hero, an enemy
    // before its first frame) stands at its full health.
    void Refresh() {
        Mainbehavier* b = body.Get();
        if (!b) {
            fallen = true;
            return;
        }
        const bool ready = b->Initialized == 1;
        health = ready ? b->health : b->MaxHealth;
        maxHealth = b->MaxHealth;
        if (b->isdead || (ready && b->health <= 0)) fallen = true;
    }
};

class FightReporter final : public sky::Behaviour {
public:
    SKY_COMPONENT(FightReporter)
    std::function<std::optional<int>(const Enemy&)> bossPhase;
    std::function<FightSceneDesc::BossFacts(const Enemy&)> bossFacts;

    void EnabledStep() override {
        // Through a handle: the writer outlives nothing it points to.
        sky::Ref<FightReporter> self = this;
        if (m_writer == 0)
            m_writer = sky::RunReport::AddWriter([self] {
                if (FightReporter* r = self.Get()) r->Write();
            });
    }
    void DisabledStep() override { Forget(); }
    void DestroyedStep() override { Forget(); }
    void FrameStep() override { Scan(); }

private:
    void Forget() {
        if (m_writer != 0) sky::RunReport::RemoveWriter(m_writer);
        m_writer = 0;
    }

    static void Note(std::vector<Seen>& list, std::unordered_set<int>& ids, Mainbehavier* body) {
        if (!body || !ids.insert(body->GetInstanceID()).second) return;
        list.push_back({body, DisplayName(body->gameObject()->name())});
    }

    // The heroes are the manager's team when it has one, else the player-side
    // combatants of the scene; the enemies are the enemy-side combatants.
    void Scan() {
        gamemanager* m = gamemanager::instance.Get();
        bool team = false;
        if (m)
            for (const auto& slot : m->Team)
                if (sky::SceneObject* member = slot.Get()) {
                    team = true;
                    Note(m_heroes, m_heroIds, member->GetComponent<Mainbehavier>());
                }
        if (!team)
            for (sky::SceneObject* o : sky::FindAllWithTag("Player"))
                if (auto* b = o->GetComponent<Mainbehavier>(); b && b->team == Mainbehavier::Team::Player)
                    Note(m_heroes, m_heroIds, b);
        // A residual judgment spike carries the boss's tag only so that hits land
        // on it: an obstacle, no foe of the fight.
        for (sky::SceneObject* o : sky::FindAllWithTag("enemy"))
            if (auto* b = o->GetComponent<Mainbehavier>();
                b && b->team == Mainbehavier::Team::Enemy && !dynamic_cast<RonovaJudgmentSpike*>(b)) {
                Note(m_enemies, m_enemyIds, b);
                if (auto* e = dynamic_cast<Enemy*>(b); e && e->IsBoss() && !m_boss.body.IsSet())
                    m_boss = {e, DisplayName(o->name())};
            }
        for (Seen& s : m_heroes) s.Refresh();
        for (Seen& s : m_enemies) s.Refresh();
        if (m_boss.body.IsSet()) m_boss.Refresh();
    }

    void Write() {
        Scan();
        using Json = sky::RunReport::Json;
        Json heroes = Json::array();
        int heroesFallen = 0;
        for (const Seen& s : m_heroes) {
            heroes.push_back({{"name", s.name}, {"health", Tenths(s.fallen ? 0 : s.health)}, {"alive", !s.fallen}});
            heroesFallen += s.fallen ? 1 : 0;
        }
        int enemiesFallen = 0;
        for (const Seen& s : m_enemies) enemiesFallen += s.fallen ? 1 : 0;
        sky::RunReport::Set("heroes", heroes);
        sky::RunReport::Set("enemiesAlive", static_cast<int>(m_enemies.size()) - enemiesFallen);
        sky::RunReport::Set("enemiesFallen", enemiesFallen);
        sky::RunReport::Set("heroesFallen", heroesFallen);
        WriteLivingByTeam();
        WriteBoss();
        gamemanager* m = gamemanager::instance.Get();
        sky::RunReport::Set("summaryShown", m && m->battleSummariesShown > 0);
        if (PlayerDataManager* data = PlayerDataManager::instance.Get())
            sky::RunReport::Set("currency", data->GameCurrency());
        else
            sky::RunReport::Remove("currency");
    }

    // Every combatant in the scene still alive, counted by its side ("Enemy",
    // "Friend", "Player"), whoever placed it: a scene's own and spawned ones too.
    static void WriteLivingByTeam() {
        int counts[3] = {0, 0, 0};
        for (Mainbehavier* b : sky::FindObjectsOfType<Mainbehavier>())
            if (!b->isdead && (b->Initialized != 1 || b->health > 0)) {
                const int side = static_cast<int>(b->team);
                if (side >= 0 && side < 3) ++counts[side];
            }
        sky::RunReport::Set("livingByTeam", {{"Enemy", counts[0]}, {"Friend", counts[1]}, {"Player", counts[2]}});
    }

    void WriteBoss() {
        if (!m_boss.body.IsSet()) {
            sky::RunReport::Remove("boss");
            return;
        }
        sky::RunReport::Json boss = {{"name", m_boss.name},
                                     {"health", Tenths(m_boss.fallen ? 0 : m_boss.health)},
                                     {"maxHealth", Tenths(m_boss.maxHealth)}};
        auto* e = dynamic_cast<Enemy*>(m_boss.body.Get());
        if (e && bossPhase)
            if (std::optional<int> phase = bossPhase(*e)) boss["phase"] = *phase;
        if (e && bossFacts)
            for (const auto& [key, value] : bossFacts(*e))
                std::visit([&boss, &key](const auto& v) { boss[key] = v; }, value);
        sky::RunReport::Set("boss", boss);
    }

    int m_writer = 0;
    std::vector<Seen> m_heroes, m_enemies;
    std::unordered_set<int> m_heroIds, m_enemyIds;
    Seen m_boss;
};

}  // namespace

void AddReporter(sky::SceneObject& host, const FightSceneDesc& desc) {
    auto* reporter = host.AddComponent<FightReporter>();
    reporter->bossPhase = desc.bossPhase;
    reporter->bossFacts = desc.bossFacts;
}

}  // namespace content::fight
