#include "content/scenes/robin_concerto_arena.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/heroes/robin_original_content.h"
#include "content/prefabs/fight_scene.h"
#include "content/scenes/arena_scene.h"
#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/methods.h"
#include "engine/core/run_report.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "game/robin/robin_original_kit.h"
#include "game/robin/robin_stage_domain.h"

namespace content {
namespace {

constexpr float kConcertoFullUltimate = 1000;

// The scene's keys on her kit's operations (called by name on her object) and
// her figures for the run report, with the clips she played in order.
class RobinConcertoDirector final : public sky::Behaviour {
public:
    SKY_COMPONENT(RobinConcertoDirector)

    struct Binding {
        sky::KeyCode key;
        std::string operation;
        sky::CallArg argument;
    };
    std::vector<Binding> bindings;
    std::vector<std::string> clips;

    void CreationStep() override {
        m_writer = sky::RunReport::AddWriter([this] { Report(); });
    }
    void DestroyedStep() override {
        if (m_writer >= 0) sky::RunReport::RemoveWriter(m_writer);
        m_writer = -1;
    }
    void FrameStep() override {
        知更鸟原* kit = sky::Engine::Current().FindObjectOfType<知更鸟原>();
        if (!kit) return;
        for (const Binding& b : bindings)
            if (sky::Input::GetKeyDown(b.key)) kit->gameObject()->SendMessage(b.operation, b.argument);
        const sky::Animator* a = kit->animator.Get();
        const std::string now = a ? a->GetCurrentStateName(0) : std::string();
        if (!now.empty() && (clips.empty() || clips.back() != now)) clips.push_back(now);
    }

private:
    int m_writer = -1;

    void Report() const {
        const 知更鸟原* kit = sky::Engine::Current().FindObjectOfType<知更鸟原>();
        if (!kit) return;
        const 知更鸟原::Tally& t = kit->tally;
        nlohmann::ordered_json r;
        r["firstAttacks"] = t.firstAttacks;
        r["secondAttacks"] = t.secondAttacks;
        r["airVolleys"] = t.airVolleys;
        r["volleys"] = t.volleys;
        r["doves"] = t.doves;
        r["skills"] = t.skills;
        r["hovers"] = t.hovers;
        r["dashes"] = t.dashes;
        r["damageDealt"] = t.damageDealt;
        r["ultEnergy"] = kit->ult_energy;
        const 知更鸟舞台领域* domain = kit->gameObject()->GetComponent<知更鸟舞台领域>();
        r["domainPulses"] = domain ? domain->pulses : 0;
        r["anim"] = clips;
        sky::RunReport::Set("robinOriginal", r);
    }
};

void BuildRobinConcertoArena(sky::Scene& scene) {
    BuildArenaScene(scene, {kRobinOriginalHeroTemplate, "旅行者", "白厄"});
    auto* director = sky::SceneObject::Create("RobinConcertoDirector")->AddComponent<RobinConcertoDirector>();
    director->bindings = {{kRobinConcertoEnergyKey, "GrantEnergy", sky::CallArg::Float(kConcertoFullUltimate)},
                          {kRobinConcertoPerformKey, "StartPerformance", {}}};
}

}  // namespace

void RegisterRobinConcertoArena() {
    RegisterFightSceneContent();
    RegisterRobinOriginalHeroContent();
    sky::Scenes::Register(kRobinConcertoArenaSceneName, BuildRobinConcertoArena);
}

}  // namespace content
