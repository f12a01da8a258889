/*
 * Builds the usual arena with a roster of three and adds a director that drives one hero by keys
 * and records what happens. Each frame the director looks up the 知更鸟原 in the scene, sends it the
 * operations whose keys went down, then samples its animator, its ultimate's intro and the stage;
 * without one it does nothing. Pulses and notes are found by comparing with the frame before, so
 * the m_last fields are updated after the comparison. Report joins these samples with the kit's
 * own tally under "robinOriginal".
 */
#include "content/scenes/robin_concerto_arena.h"

#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/heroes/robin_original_content.h"
#include "content/prefabs/fight_scene.h"
#include "content/scenes/arena_scene.h"
#include "content/scenes/arena_scene_parts.h"
#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/methods.h"
#include "engine/core/run_report.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/combat/creature_buffs.h"
#include "game/combat/enemy.h"
#include "game/robin/creature_intro_pause.h"
#include "game/robin/robin_original_kit.h"
#include "game/robin/robin_piano_score.h"
#include "game/robin/robin_skill_kit.h"
#include "game/robin/robin_stage_domain.h"
#include "game/team/team_combat_context.h"

namespace content {
namespace {

constexpr float kConcertoFullUltimate = 1000;
constexpr float kIntroEntranceSeconds = 1;  // into the ultimate's intro, one more enemy enters

// The scene's keys on her kit's operations (called by name on her object), an
// enemy entering while her ultimate holds the others frozen, and her figures
// for the run report, with the clips she played in order.
class RobinConcertoDirector final : public sky::Behaviour {
public:
    SKY_COMPONENT(RobinConcertoDirector)

    struct Binding {
        sky::KeyCode key;
        std::string operation;
        sky::CallArg argument;
    };
    // Keys are data: another one needs just an entry here, with an operation name that the hero's
    // object answers to.
    std::vector<Binding> bindings;
    std::vector<std::string> clips;
    // What the stage did, sampled each frame.
    int hydroHits = 0, introEntrances = 0, pianoNotes = 0;
    float auraDamageBonus = 0, concertoDamageBonus = 0, musicSeconds = 0;
    bool lateEnemyFrozen = false;
    std::unordered_set<int> frozenDuringIntro;

    void CreationStep() override {
        // The lambda holds a plain this, so the writer must not outlive the director;
        // DestroyedStep removes it. Here -1 means no writer.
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
        // Adds a clip when the state's name changes, so Idle, Idle, Attack, Idle is kept as Idle,
        // Attack, Idle. A clip restarted from itself leaves no new entry.
        if (!now.empty() && (clips.empty() || clips.back() != now)) clips.push_back(now);
        WatchIntro(*kit);
        WatchStage(*kit);
    }

private:
    int m_writer = -1;
    int m_lastPulses = 0, m_lastVoice = 0;
    bool m_entranceDue = true;
    sky::Ref<sky::SceneObject> m_lateEnemy;

    // Every enemy held by the intro's freeze; one more enters a second in.
    void WatchIntro(const 知更鸟原& kit) {
        if (!kit.IsUltimateIntroPlaying()) {
            // Armed again whenever no intro plays, which allows one entrance per intro.
            m_entranceDue = true;
            return;
        }
        // Frozen enemies' behaviours are off: the search takes them too.
        for (Enemy* e : sky::Engine::Current().FindObjectsOfType<Enemy>(true)) {
            if (CreatureIntroPause::HeldCount(e->gameObject()->GetComponent<sky::RigidBody2D>()) <= 0) continue;
            // A set of ids, so an enemy held over many frames, or in several intros, counts once.
            frozenDuringIntro.insert(e->GetInstanceID());
            // The late enemy is spawned below this loop, so it can be seen as frozen from the next
            // frame on at the earliest.
            if (e->gameObject() == m_lateEnemy.Get()) lateEnemyFrozen = true;
        }
        // With intro times of 0.4, 0.98 and 1.01 s on successive frames, the enemy enters at 1.01.
        // The flag is cleared before the spawn, so a spawn that gives nothing is not tried again
        // in the same intro.
        if (!m_entranceDue || kit.ultimateIntroTime < kIntroEntranceSeconds) return;
        m_entranceDue = false;
        m_lateEnemy = arena::SpawnWaveEnemy();
        if (m_lateEnemy) ++introEntrances;
    }

    // The domain's hydro hits, the team's damage bonus under the aura and the
    // concerto, and the ultimate music's notes and real-time length.
    void WatchStage(const 知更鸟原& kit) {
        if (const 知更鸟舞台领域* domain = kit.gameObject()->GetComponent<知更鸟舞台领域>()) {
            // A changed pulse count means pulseTargets is new: going from 4 to 5 with three
            // targets adds 3. Two pulses between frames would add the last one's targets alone.
            if (domain->pulses != m_lastPulses) hydroHits += static_cast<int>(domain->pulseTargets.size());
            m_lastPulses = domain->pulses;
        }
        知更鸟技能机制* skills = kit.skillKit.Get();
        Mainbehavier* hero = TeamCombatContext::CurrentCharacter();
        if (skills && hero) {
            const float bonus =
                hero->Buffs().Value(skills, 知更鸟技能机制::kDamageBuff, CreatureBuffStat::OutgoingDamageBonus, 0);
            // Keeps the highest bonus seen in each phase, so the report still shows it after the
            // phase has ended. With both phases on, the same bonus goes into both figures.
            if (skills->SkillAuraActive()) auraDamageBonus = std::max(auraDamageBonus, bonus);
            if (skills->ConcertoActive()) concertoDamageBonus = std::max(concertoDamageBonus, bonus);
        }
        if (const RobinPianoScore* piano = RobinPianoScore::instance.Get()) {
            if (piano->performing) {
                // Unscaled time, so a changed time scale does not alter the measured length.
                musicSeconds += sky::Time::UnscaledDeltaTime();
                if (piano->voiceIndex != m_lastVoice) ++pianoNotes;
            }
            // Updated even when nothing is performed, so an index that moved in between is not
            // taken for a note once a performance starts. Two changes within one frame count as
            // one note.
            m_lastVoice = piano->voiceIndex;
        }
    }

    void Report() const {
        const 知更鸟原* kit = sky::Engine::Current().FindObjectOfType<知更鸟原>();
        // Without the hero's kit the whole section is left out, the director's own samples
        // included.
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
        // A hero without a domain component reports 0 pulses.
        r["domainPulses"] = domain ? domain->pulses : 0;
        r["domainHydroHits"] = hydroHits;
        r["auraRobinDamage"] = auraDamageBonus;
        r["concertoRobinDamage"] = concertoDamageBonus;
        r["ultimates"] = t.ultimates;
        r["introEntrances"] = introEntrances;
        r["frozenDuringIntro"] = frozenDuringIntro.size();
        r["lateEnemyFrozen"] = lateEnemyFrozen;
        r["selfSwitches"] = t.selfSwitches;
        r["concertoSeconds"] = t.concertoSeconds;
        r["ultimateDuration"] = RobinPianoScore::UltimateDuration();
        r["concertoDoves"] = t.concertoDoves;
        r["ultimateMusicSeconds"] = musicSeconds;
        r["ultimatePianoNotes"] = pianoNotes;
        r["anim"] = clips;
        sky::RunReport::Set("robinOriginal", r);
    }
};

void BuildRobinConcertoArena(sky::Scene& scene) {
    BuildArenaScene(scene, {kRobinOriginalHeroTemplate, "旅行者", "白厄"});
    auto* director = sky::SceneObject::Create("RobinConcertoDirector")->AddComponent<RobinConcertoDirector>();
    // Filled in after the component is added, as the list is first read in FrameStep. The energy
    // key passes 1000 as its argument; the performance key passes an empty one.
    director->bindings = {{kRobinConcertoEnergyKey, "GrantEnergy", sky::CallArg::Float(kConcertoFullUltimate)},
                          {kRobinConcertoPerformKey, "StartPerformance", {}}};
}

}  // namespace

void RegisterRobinConcertoArena() {
    // The roster is given by template names, so the heroes' content is registered together with
    // the scene that asks for them.
    RegisterFightSceneContent();
    RegisterRobinOriginalHeroContent();
    sky::Scenes::Register(kRobinConcertoArenaSceneName, BuildRobinConcertoArena);
}

}  // namespace content
