/*
 * Builds a trial scene on the shared hero-trial builder and adds a tally component that samples
 * the hero once per frame. BuildMiyabiArena fills a HeroTrialDesc, lets the builder make the
 * scene, then spawns slimes and the tally object. The tally looks the hero up again through the
 * gamemanager's Team in each frame and compares it with what it saw the frame before, so it counts
 * changes between frames, not events. WriteCounters, handed over as kitCounters, copies the hero's
 * live values and the tally's totals into JSON.
 */
#include "content/scenes/miyabi_arena_scene.h"

#include <algorithm>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "content/enemies/small_enemy_templates.h"
#include "content/heroes/miyabi_content.h"
#include "content/prefabs/enemy_builder.h"
#include "content/scenes/hero_trial_scene.h"
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "game/combat/enemy.h"
#include "game/combat/projectiles/moving_projectile.h"
#include "game/enemies/small/slime.h"
#include "game/team/gamemanager.h"
#include "game/team/statemachine/player.h"
#include "game/team/statemachine/player_ability_state.h"
#include "game/team/statemachine/player_attack_state.h"
#include "game/team/statemachine/player_dash_state.h"
#include "game/team/statemachine/player_idle_state.h"
#include "game/team/statemachine/player_walk_state.h"

namespace content {
namespace {

constexpr float kGroundTop = -2;
constexpr float kFullEnergy = 100;

// What the hero did during the run, for the run report: the states and kinds
// of ability seen, the pips at their highest and how many were spent, the
// longest combos, blades thrown, the ultimate's slow time and the switches.
class MiyabiArenaTally final : public sky::Behaviour {
public:
    SKY_COMPONENT(MiyabiArenaTally)

    std::set<std::string> seen;
    int pipsMax = 0, pipsSpent = 0, groundComboMax = 0, airComboMax = 0, dodgeCounters = 0;
    int bladesThrown = 0, switchesOut = 0, switchesBack = 0;
    float slowestTimeScale = 1;

    // NoteSwitch comes before the active check, so leaving the field is noticed even when the
    // hero's object has been turned off. The remaining samples are skipped while it is inactive,
    // and m_lastPips keeps its value until then.
    void FrameStep() override {
        Player* hero = Hero();
        if (!hero) return;
        NoteSwitch(*hero);
        if (!hero->gameObject()->activeInHierarchy()) return;
        // Drops alone add up: 3 pips falling to 1 adds 2, while 1 rising to 2 adds nothing. A gain
        // and a spend inside one frame cancel out and go unseen.
        if (hero->ability_count < m_lastPips) pipsSpent += m_lastPips - hero->ability_count;
        m_lastPips = hero->ability_count;
        pipsMax = std::max(pipsMax, hero->ability_count);
        NoteState(*hero);
        slowestTimeScale = std::min(slowestTimeScale, sky::Time::TimeScale());
        CountBlades();
    }

    // Gives the first team member that has a Player component, skipping empty references, or null
    // when there is no manager or no such member.
    static Player* Hero() {
        gamemanager* gm = gamemanager::instance.Get();
        if (!gm) return nullptr;
        for (const auto& m : gm->Team)
            if (sky::SceneObject* o = m.Get())
                if (auto* p = o->GetComponent<Player>()) return p;
        return nullptr;
    }

private:
    int m_lastPips = 0;
    bool m_onField = false, m_wasOnField = false, m_wasDodgeCounter = false;
    // Ids outlive the blades, so one seen in many frames counts once and stays counted after it is
    // gone.
    std::set<uint64_t> m_blades;  // ids of the blades seen

    // m_onField latches at the first entry and never clears. Presence of off, on, off, on
    // therefore gives one switchesOut and one switchesBack, as the first entry is not a return.
    // The latch has to be set after the switchesBack test, or that first entry would count.
    void NoteSwitch(Player& hero) {
        gamemanager* gm = gamemanager::instance.Get();
        const bool onField = gm && gm->player.Get() == hero.gameObject();
        if (m_wasOnField && !onField) ++switchesOut;
        if (!m_wasOnField && onField && m_onField) ++switchesBack;
        m_onField = m_onField || onField;
        m_wasOnField = onField;
    }

    void NoteState(Player& hero) {
        PlayerState* s = hero.CurrentState();
        if (!s) seen.insert("hurt");
        if (s == hero.IdleState.get()) seen.insert("idle");
        if (s == hero.WalkState.get()) seen.insert("walk");
        if (s == hero.DashState.get()) seen.insert("dash");
        // The ability's type is appended as a number, so type 2 is reported as "ability2".
        if (s == hero.AbilityState.get()) seen.insert("ability" + std::to_string(static_cast<int>(hero.AbilityState->type)));
        // Counts the frame in which a dodge counter begins, not the frames it lasts.
        const bool counter = s == hero.AttackState.get() && hero.AttackState->IsDodgeCounter();
        if (counter && !m_wasDodgeCounter) ++dodgeCounters;
        m_wasDodgeCounter = counter;
        if (s != hero.AttackState.get()) return;
        const PlayerAttackState& a = *hero.AttackState;
        // A charge still being held wins over the charged flag, so a frame with both set is noted
        // as "charge".
        seen.insert(a.charging ? "charge" : a.charged ? "charged" : "attack");
        // Counts outside 1 to 5 are ignored. The conditional on the left names the counter itself,
        // so a third hit while jumping raises airComboMax from 2 to 3 and leaves groundComboMax
        // alone.
        if (a.attackcount >= 1 && a.attackcount <= 5)
            (hero.jumping ? airComboMax : groundComboMax) =
                std::max(hero.jumping ? airComboMax : groundComboMax, a.attackcount);
    }

    void CountBlades() {
        for (射弹移动轨迹* p : sky::FindObjectsOfType<射弹移动轨迹>())
            if (p->gameObject()->name().rfind(kMiyabiBladeTemplate, 0) == 0) m_blades.insert(sky::Ref<sky::SceneObject>(p->gameObject()).Id());
        bladesThrown = static_cast<int>(m_blades.size());
    }
};

void WriteCounters(sky::SceneObject& hero, nlohmann::ordered_json& trial) {
    // These values are read from the hero at the moment of writing; the keys are absent when it
    // has no Player. The tally below is found by a scene search instead, since it does not sit on
    // the hero.
    if (const Player* body = hero.GetComponent<Player>()) {
        trial["pips"] = body->ability_count;
        trial["energy"] = body->energy;
        trial["ultEnergy"] = body->ult_energy;
    }
    trial["timeScale"] = sky::Time::TimeScale();
    for (MiyabiArenaTally* t : sky::FindObjectsOfType<MiyabiArenaTally>()) {
        trial["seen"] = t->seen;
        trial["pipsMax"] = t->pipsMax;
        trial["pipsSpent"] = t->pipsSpent;
        trial["groundComboMax"] = t->groundComboMax;
        trial["airComboMax"] = t->airComboMax;
        trial["dodgeCounters"] = t->dodgeCounters;
        trial["bladesThrown"] = t->bladesThrown;
        trial["slowestTimeScale"] = t->slowestTimeScale;
        trial["switchesOut"] = t->switchesOut;
        trial["switchesBack"] = t->switchesBack;
    }
}

void BuildMiyabiArena(sky::Scene& scene) {
    HeroTrialDesc d;
    d.name = kMiyabiArenaSceneName;
    d.heroes = {kMiyabiTemplate, "旅行者"};
    d.ledges = {{{-10, kGroundTop + 3.2f}, 5}};
    d.kitCounters = WriteCounters;
    // The arena hands her a full skill bar and a ready ultimate at once.
    d.heroTuning = [](sky::SceneObject& hero) {
        if (auto* body = hero.GetComponent<Player>()) {
            body->energy = kFullEnergy;
            body->ult_energy = Player::kUltEnergyMaximum;
        }
    };
    BuildHeroTrialScene(scene, d);
    // Water slimes: her frost on their water freezes them, and each reaction is a pip.
    for (float x : {6.0f, 11.0f})
        if (auto* slime = dynamic_cast<Slime*>(SpawnFightEnemy(kSlimeTemplate, {x, kGroundTop + 1, 0}))) {
            // Reached when the spawn gave a Slime: the cast turns both null and another enemy type
            // into a skip.
            SetSlimeElement(*slime, Mainbehavier::Element::水);
            slime->gameObject()->SetName("WaterSlime");
        }
    sky::SceneObject::Create("MiyabiArenaTally")->AddComponent<MiyabiArenaTally>();
}

}  // namespace

void RegisterMiyabiArenaScene() {
    // The builder refers to heroes and slimes by template name, so their content is registered
    // along with the scene, ahead of its being built.
    RegisterFightSceneContent();
    RegisterSmallEnemyTemplates();
    RegisterMiyabiContent();
    sky::Scenes::Register(kMiyabiArenaSceneName, BuildMiyabiArena);
}

}  // namespace content
