/*
 * Runs a demonstration inside an arena: it keeps birds around the field hero, turns keys into
 * calls on the stage and the skill kit, and times a hold on the enemies. FrameStep summons, reads
 * keys and then ticks the hold, so a hold loses its first slice of time in the frame it begins.
 * The stage and skillKit references are set from outside and tested at each use, so without one
 * its keys do nothing. Enemies stay held while m_hold lives, and the report writer lives from
 * CreationStep to DestroyedStep.
 */
#include "content/scenes/robin_birds_conductor.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "content/prefabs/robin_bird_prefabs.h"
#include "content/scenes/robin_birds_stage.h"
#include "engine/core/engine.h"
#include "engine/core/run_report.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "game/combat/creature_buffs.h"
#include "game/robin/creature_intro_pause.h"
#include "game/robin/effect_gate.h"
#include "game/robin/robin_skill_kit.h"
#include "game/robin/robin_stage_effects.h"
#include "game/robin/robin_summoned_bird.h"
#include "game/team/controlable.h"
#include "game/team/team_combat_context.h"

namespace content {
namespace {

// Where the birds float, behind the hero (mirrored as it turns).
constexpr sky::Vec3 kBirdOffsets[] = {{-1.4f, 1.6f, 0}, {-2.4f, 2.6f, 0}, {-0.5f, 2.9f, 0}};

// Counts bodies, not holds: an enemy held twice over still adds one.
int Frozen() {
    int n = 0;
    for (sky::SceneObject* o : sky::FindAllWithTag("enemy"))
        if (auto* body = o->GetComponent<Mainbehavier>(); body && CreatureIntroPause::HeldCount(body) > 0) ++n;
    return n;
}

}  // namespace

// Defined here and not in the header, where CreatureIntroPause is merely declared: destroying the
// unique_ptr needs the complete type.
RobinBirdsConductor::RobinBirdsConductor() = default;
RobinBirdsConductor::~RobinBirdsConductor() = default;
// A copy starts without a hold of its own.
RobinBirdsConductor::RobinBirdsConductor(const RobinBirdsConductor& other)
    : sky::Behaviour(other), stage(other.stage), skillKit(other.skillKit) {}

void RobinBirdsConductor::CreationStep() {
    // The writer captures a reference and not this, so a call after the conductor has gone finds
    // null and writes nothing.
    const sky::Ref<RobinBirdsConductor> self(this);
    m_reportWriter = sky::RunReport::AddWriter([self] {
        if (const RobinBirdsConductor* c = self.Get()) c->WriteReport();
    });
}

void RobinBirdsConductor::DestroyedStep() {
    if (m_reportWriter != 0) sky::RunReport::RemoveWriter(m_reportWriter);
    // Zero stands for no writer, so a repeated call would not remove it twice.
    m_reportWriter = 0;
    m_hold.reset();  // the enemies go free with the conductor
}

void RobinBirdsConductor::FrameStep() {
    SummonWhenNeeded();
    ReadKeys();
    TickHold();
}

// A new flock comes when no bird is left, so one or two lost birds are not replaced. Nothing
// happens while there is no current character or it lacks a Controlable.
void RobinBirdsConductor::SummonWhenNeeded() {
    const bool anyAlive = std::any_of(birds.begin(), birds.end(), [](const auto& b) { return b.Alive(); });
    Mainbehavier* current = TeamCombatContext::CurrentCharacter();
    auto* hero = current ? current->gameObject()->GetComponent<Controlable>() : nullptr;
    if (anyAlive || !hero) return;
    birds.clear();
    const sky::Vec3 at = hero->transform()->position();
    // The index picks both the template and its offset, so kBirdOffsets needs at least as many
    // entries as kRobinBirdTemplates. With the hero at (5, -2) the first bird appears at (3.6,
    // -0.4).
    for (size_t i = 0; i < std::size(kRobinBirdTemplates); ++i) {
        sky::SceneObject* shape = sky::Templates::Get(kRobinBirdTemplates[i]);
        sky::SceneObject* o = shape ? sky::Instantiate(*shape, at + kBirdOffsets[i]) : nullptr;
        auto* bird = o ? o->GetComponent<RobinSummonedBird>() : nullptr;
        if (!bird) continue;
        bird->Follow(hero, kBirdOffsets[i]);
        birds.emplace_back(bird);
    }
    // Counts flocks and not birds: three birds made together add 1.
    ++summons;
}

void RobinBirdsConductor::ReadKeys() {
    if (sky::Input::GetKeyDown(kRobinBirdsConfettiKey))
        if (RobinStageEffects* s = stage.Get()) {
            s->PlayConfetti();
            s->BeatPulse();
            ++confetti;
        }
    if (sky::Input::GetKeyDown(kRobinBirdsAuraKey))
        if (知更鸟技能机制* kit = skillKit.Get()) {
            kit->BeginSkillAura(1);
            ++auras;
        }
    if (sky::Input::GetKeyDown(kRobinBirdsConcertoKey))
        if (知更鸟技能机制* kit = skillKit.Get()) {
            kit->BeginConcerto(-1);
            ++concertos;
        }
    if (sky::Input::GetKeyDown(kRobinBirdsHoldKey)) {
        // The new hold is made before the assignment destroys the old one, so pressing the key
        // again leaves no gap in which the enemies are free. The clock restarts and does not add
        // up: with 0.5 s left it goes back to 2, not to 2.5.
        m_hold = std::make_unique<CreatureIntroPause>(TeamCombatContext::CurrentCharacter());
        holdRemaining = kHoldSeconds;
        ++holds;
    }
}

// The hold's clock stands still in a pause, as the enemies would.
void RobinBirdsConductor::TickHold() {
    if (!m_hold || RobinEffectGate::IsFrozen()) return;
    holdRemaining -= sky::Time::DeltaTime();
    if (holdRemaining > 0) return;
    m_hold->Dispose();
    // An empty m_hold is what stops the clock at the top of this method.
    m_hold.reset();
    holdRemaining = 0;
}

// "robinBirds": {"alive", "summons", "heroHealth", "auraOn", "concertoOn",
// "heroDamageBonus", "heroAttackBonus", "frozenEnemies", "holds", "confetti",
// "stageShown"}.
void RobinBirdsConductor::WriteReport() const {
    int alive = 0;
    for (const auto& b : birds) alive += b.Alive() ? 1 : 0;
    Mainbehavier* hero = TeamCombatContext::CurrentCharacter();
    const 知更鸟技能机制* kit = skillKit.Get();
    float damage = 0, attack = 0;
    // Without a hero or a kit both bonuses stay 0. The kit is passed as the buffs' source, so
    // bonuses from elsewhere are not reported as its own.
    if (hero && kit) {
        damage = hero->Buffs().Value(skillKit.Get(), 知更鸟技能机制::kDamageBuff, CreatureBuffStat::OutgoingDamageBonus, 0);
        attack = hero->Buffs().Value(skillKit.Get(), 知更鸟技能机制::kAttackBuff, CreatureBuffStat::AttackFlat, 0);
    }
    const RobinStageEffects* s = stage.Get();
    const bool shown = s && s->effectRoot && s->effectRoot->gameObject()->activeSelf();
    sky::RunReport::Set("robinBirds", {{"alive", alive},
                                       {"summons", summons},
                                       {"heroHealth", hero ? hero->health : 0.0f},
                                       {"auraOn", kit && kit->SkillAuraActive()},
                                       {"concertoOn", kit && kit->ConcertoActive()},
                                       {"heroDamageBonus", damage},
                                       {"heroAttackBonus", attack},
                                       {"frozenEnemies", Frozen()},
                                       {"holds", holds},
                                       {"confetti", confetti},
                                       {"stageShown", shown}});
}

}  // namespace content
