/*
 * Connects a learning agent to a hero. Each episode restores the hero and sets a fresh opponent
 * near the start point; observations then describe the fight, and actions are written into the
 * hero's input fields, which Player acts on. Every reward given here goes through ChangeReward,
 * which keeps a total of its own. The hero's death arrives through a combat hook that
 * RegisterCombatAgentLinks installs, and it ends the episode.
 */
#include "game/team/combat_agent.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/combat/combat_hooks.h"
#include "game/combat/projectiles/moving_projectile.h"
#include "game/team/statemachine/player.h"
#include "game/team/statemachine/player_attack_state.h"

namespace {
float StartOffset() { return sky::Random::Range(CombatAgent::kStartOffsetMin, CombatAgent::kStartOffsetMax); }
}  // namespace

void CombatAgent::RemapRefs(sky::RefRemap& remap) {
    sky::Agent::RemapRefs(remap);
    remap(player, target, danger, opponentTemplate, opponent);
}

void CombatAgent::Initialize() {
    CurrentEpisode = 0;
    CumulativeReward = 0;
    // Each episode is placed from this stored point and not from where the last one ended, so the
    // random offsets do not add up.
    const sky::Vec3 at = transform()->position();
    p = {at.x, at.y};
}

void CombatAgent::FirstFrameStep() {
    player = gameObject()->GetComponent<Player>();
    // The flag keeps the error to one message per agent, however often this step runs.
    if (!player && !m_missingPlayerLogged) {
        m_missingPlayerLogged = true;
        sky::Log::Error("CombatAgent on " + gameObject()->name() + " has no Player beside it; it drives nothing", this);
    }
}

// Both start on the start height in world space; only x is drawn.
void CombatAgent::OnEpisodeBegin() {
    ++CurrentEpisode;
    if (Player* hero = player.Get()) hero->health = hero->MaxHealth;
    CumulativeReward = 0;
    transform()->SetPosition({p.x + StartOffset(), p.y, 0});
    // The old speed would otherwise carry over into the new episode.
    if (Player* hero = player.Get())
        if (sky::RigidBody2D* body = hero->rb.Get()) body->SetVelocity({0, 0});
    selfposition = {0, 0};
    PlaceOpponent();
}

void CombatAgent::PlaceOpponent() {
    // The old opponent is removed and both references are cleared before the template is checked,
    // so without a template the agent is left with no target from the last episode.
    if (sky::SceneObject* old = opponent.Get()) sky::Destroy(old);
    opponent = nullptr;
    target = nullptr;
    sky::SceneObject* source = opponentTemplate.Get();
    if (!source) return;
    sky::SceneObject* copy = sky::Instantiate(*source, sky::Vec3{p.x + StartOffset(), p.y, 0}, sky::Quat::Identity(),
                                              nullptr, true);
    // A copy that comes out inactive, as from a template kept switched off, has to be turned on to
    // take part.
    if (copy && !copy->activeSelf()) copy->SetActive(true);
    opponent = copy;
    target = copy;
}

// Scales the offset by the sensing distance, so each part lies between -1 and 1: with a distance
// of 10, an object 5 to the right and 2 below gives {0.5, -0.2}. A missing object, or one farther
// away than that, gives {0, distance}.
sky::Vec2 CombatAgent::Offset(const sky::SceneObject* other) const {
    const sky::Vec3 from = transform()->position();
    const sky::Vec3 to = other ? other->transform()->position() : from;
    const sky::Vec2 d{to.x - from.x, to.y - from.y};
    if (!other || std::sqrt(d.x * d.x + d.y * d.y) > distance) return {0, distance};
    return {d.x / distance, d.y / distance};
}

void CombatAgent::CollectObservations(sky::VectorSensor& sensor) {
    Player* hero = player.Get();
    if (!hero) return;
    // When the search finds nobody, the earlier target stays, at first the opponent placed for the
    // episode. The danger is replaced each time and may become null.
    if (sky::SceneObject* found = hero->FindClosestTarget2(distance, distance)) target = found;
    danger = FindNearestByScript();
    const sky::SceneObject* foe = target.Get();
    if (!foe) return;
    // A trained model knows these values only by their place, so changing the order or adding one
    // calls for new training.
    sensor.AddObservation(Offset(foe));
    sensor.AddObservation(Offset(danger.Get()));
    const Mainbehavier* foeBody = foe->GetComponent<Mainbehavier>();
    // The ratio is taken only for a maximum other than zero; a target without a body reports 0.
    sensor.AddObservation(foeBody && foeBody->MaxHealth != 0 ? foeBody->health / foeBody->MaxHealth : 0.0f);
    sensor.AddObservation(hero->attacking);
    sensor.AddObservation(hero->jumping);
    sensor.AddObservation(hero->isInvincible);
    sensor.AddObservation(hero->parrying);
    sensor.AddObservation(hero->HM2);
    sensor.AddObservation(hero->required_energy != 0 ? hero->energy / hero->required_energy : 0.0f);
    sensor.AddObservation(hero->ult_energy / Player::kUltEnergyMaximum);
    sensor.AddObservation(hero->AttackState ? hero->AttackState->attackcount / 10 : 0);
}

namespace {
// The hero's input fields the actions write.
struct AgentInput {
    float HM2 = 0, VM = 0;
    bool left = false, q = false, e = false;
};

// Values 1 and 2 leave the vertical input alone and 3 and 4 the horizontal one, so 1 followed by 3
// gives a diagonal if the hero's fields are not changed in between. Only 0 clears both. Each
// vertical action costs 0.1.
void DecodeMovement(int value, AgentInput& in, CombatAgent& agent) {
    switch (value) {
        case 0: in.HM2 = 0, in.VM = 0; break;
        case 1: in.HM2 = 1; break;
        case 2: in.HM2 = -1; break;
        case 3: in.VM = 1, agent.ChangeReward(-0.1f); break;
        case 4: in.VM = -1, agent.ChangeReward(-0.1f); break;
        default: break;
    }
}

// Pressing and releasing are separate values, so a button set by one action stays set here until
// its release value arrives. Only the left click has a cost.
void DecodeButtons(int value, AgentInput& in, CombatAgent& agent) {
    switch (value) {
        case 1: in.left = true, agent.ChangeReward(-0.01f); break;
        case 2: in.left = false; break;
        case 5: in.q = true; break;
        case 6: in.q = false; break;
        case 7: in.e = true; break;
        case 8: in.e = false; break;
        default: break;
    }
}
}  // namespace

// A hero-less agent acts on nothing but still counts what its actions cost.
void CombatAgent::OnActionReceived(const sky::ActionBuffers& actions) {
    // -1 / MaxStep in whole numbers: only a maximum of 1 costs anything.
    if (MaxStep > 0) ChangeReward(static_cast<float>(-1 / MaxStep));
    Player* hero = player.Get();
    AgentInput in;
    // Starting from the hero's present inputs is what makes an action that leaves a field alone
    // keep its value; a fresh AgentInput would release everything on each action.
    if (hero) in = {hero->HM2, hero->VM, hero->ml_leftclick, hero->ml_qclick, hero->ml_eclick};
    DecodeMovement(actions.Get(0), in, *this);
    DecodeButtons(actions.Get(1), in, *this);
    if (!hero) return;
    hero->HM2 = in.HM2;
    hero->VM = in.VM;
    hero->HM = in.HM2;
    hero->ml_leftclick = in.left;
    hero->ml_qclick = in.q;
    hero->ml_eclick = in.e;
}

void CombatAgent::Heuristic(sky::ActionBuffers& actionsOut) {
    using K = sky::KeyCode;
    int move = 0;
    // The first key that matches wins, so D beats A and either beats W and S: one action carries
    // one direction.
    if (sky::Input::GetKey(K::D)) move = 1;
    else if (sky::Input::GetKey(K::A)) move = 2;
    else if (sky::Input::GetKey(K::W)) move = 3;
    else if (sky::Input::GetKey(K::S)) move = 4;
    int button = 6;
    if (sky::Input::GetMouseButton(0)) button = 1;
    if (sky::Input::GetMouseButton(1)) button = 2;
    if (sky::Input::GetKey(K::Q)) button = 3;
    if (sky::Input::GetKey(K::E)) button = 4;
    if (sky::Input::GetKey(K::Space)) button = 5;
    // OnActionReceived reads entries 0 and 1, so both must exist before they are written.
    if (actionsOut.discrete.size() < 2) actionsOut.discrete.resize(2, 0);
    actionsOut.discrete[0] = move;
    actionsOut.discrete[1] = button;
}

void CombatAgent::Dead() {
    // Given before the episode ends, so the penalty belongs to the episode in which the hero died.
    ChangeReward(-1);
    EndEpisode();
}

// Keeps both totals in step; a reward given straight through AddReward would be missing from
// CumulativeReward.
void CombatAgent::ChangeReward(float i) {
    AddReward(i);
    CumulativeReward += i;
}

// Compares squared distances, which give the same order without a root. On a tie the first one
// found stays, and without projectiles the result is null. There is no range limit here; Offset
// deals with a projectile that is too far away.
sky::SceneObject* CombatAgent::FindNearestByScript() const {
    const sky::Vec3 here = transform()->position();
    sky::SceneObject* nearest = nullptr;
    float best = 0;
    for (射弹移动轨迹* shot : sky::FindObjectsOfType<射弹移动轨迹>()) {
        const sky::Vec3 d = shot->transform()->position() - here;
        const float d2 = d.x * d.x + d.y * d.y + d.z * d.z;
        if (!nearest || d2 < best) {
            nearest = shot->gameObject();
            best = d2;
        }
    }
    return nearest;
}

namespace {
void InstallCombatAgentLinks() {
    CombatHooks::AgentDead = [](Mainbehavier& body) {
        // A body without an agent beside it is passed over, so the hook can be called for any
        // combatant.
        if (auto* agent = body.gameObject()->GetComponent<CombatAgent>()) agent->Dead();
    };
}
}  // namespace

void RegisterCombatAgentLinks() {
    // The static initializer runs once, so repeated calls add a single launch hook.
    static const bool registered = [] {
        sky::LaunchHooks::Add(sky::LaunchPhase::BeforeFirstScene, "team.CombatAgent", InstallCombatAgentLinks);
        return true;
    }();
    (void)registered;
    // Installs the link right away as well, without waiting for the launch phase. Doing it again
    // only assigns the same function.
    InstallCombatAgentLinks();
}
