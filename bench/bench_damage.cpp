// The damage pipeline: one hit from gethit to health, with buffs and a shield.
#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/combat/attackdata.h"
#include "game/combat/mainbehavier.h"
#include "game/combat/shield.h"
#include "game/team/gamemanager.h"

namespace {

// Times repeated gethit calls of one prepared hit on one target, with the number of buffs per side
// as the benchmark argument. Arena sets up the engine, the manager object and two fighters on
// opposing teams; BM_GetHit then shields the target and strikes it in the loop, so what one hit
// changes carries over into the next.
struct Arena {
    sky::Engine engine;
    Mainbehavier* attacker = nullptr;
    Mainbehavier* target = nullptr;
    Arena(int buffs) {
        sky::Log::SetEcho(false);
        auto* gc = sky::SceneObject::Create("GameManager");
        gc->SetTag("GameController");
        gc->AddComponent<gamemanager>();
        attacker = Spawn("Attacker", Mainbehavier::Team::Player);
        target = Spawn("Target", Mainbehavier::Team::Enemy);
        for (int i = 0; i < buffs; ++i) {
            // The index keeps names distinct: an argument of 8 gives B0 to B7 and V0 to V7, and 0
            // leaves both fighters unbuffed.
            attacker->Buffs().Apply(target, "B" + std::to_string(i), CreatureBuffStat::OutgoingDamageBonus, 0.01f, -1);
            target->Buffs().Apply(attacker, "V" + std::to_string(i), CreatureBuffStat::Vulnerability, 0.01f, -1);
        }
        engine.Tick(0);
    }
    Mainbehavier* Spawn(const char* name, Mainbehavier::Team team) {
        auto* m = sky::SceneObject::Create(name)->AddComponent<Mainbehavier>();
        m->team = team;
        m->CType = Mainbehavier::CreatureType::NoUI;
        // In float, 1e30 minus a few hundred rounds back to 1e30, so losses of that size never add
        // up.
        m->MaxHealth = 1e30f;
        m->toughnessmax = 1e30f;
        return m;
    }
};

void BM_GetHit(benchmark::State& state) {
    Arena arena(static_cast<int>(state.range(0)));
    Attackdata hit;
    hit.setdata(100, 5, 2, 1, true, Mainbehavier::hitmode::q轻击, Mainbehavier::Element::火);
    hit.setFrom(arena.attacker);
    arena.target->addShield(1e30f, Mainbehavier::Element::岩, 1e9f);
    for (auto _ : state) {
        arena.target->gethit(hit);
        benchmark::DoNotOptimize(arena.target->health);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetHit)->Arg(0)->Arg(8)->Arg(64);

}  // namespace
