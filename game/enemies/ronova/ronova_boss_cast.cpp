// RonovaBoss: the frame step, the cast timeline, casting and the rotation,
// the active durations, interruption and the upkeep of the cast's effects.
#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/enemy.h"
#include "game/enemies/ronova/ronova_boss.h"
#include "game/enemies/ronova/ronova_hazard.h"

namespace {
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace

// The order matters. Sitting down, the swarm and death are handled before the CanAdvance gate, so
// they go on while the boss is held. Past the gate come the phase change, the scripted openings,
// and then either the idle countdown or the running cast, never both in one step.
void RonovaBoss::FrameStep() {
    ::Enemy* e = Enemy();
    if (DefeatPlaying() || !ready || !e || e->Initialized != 1) return;
    const float dt = sky::Time::DeltaTime();
    TickSitDown();
    TickCrowSwarm();
    if (StepDeath()) return;
    UpdatePhaseMusic();
    TickLancePickup();
    // The intro camera is kept through a pause while the opening cast or the standing and sitting
    // after it is still under way.
    const bool introRuns = introOutro != 0 || (introCast && hasCurrent);
    if (!CanAdvance()) {
        ReleaseJudgmentCamera();
        if (!introRuns) EndIntroCamera();
        return;
    }
    if (!HazardsCanRun()) {
        ReleaseJudgmentCamera();
        if (!introRuns) EndIntroCamera();
    }
    // The body hidden for the intro comes back once the opening domain is no longer the running
    // cast, including when a stagger cut it off or it never started.
    if (!introHidden.empty() && openedWithDomain &&
        (m_stage == Stage::Staggered || !hasCurrent || current.skill != Skill::R05Domain))
        RevealIntro();
    StepPhaseTwo();
    if (m_phaseTwo && tornadoEnabled && !Exists(tornado) && sky::Time::IsPlaying()) CreateTornado();
    // A stagger ends on the first step in which the boss may advance again, followed by a full
    // idle interval.
    if (m_stage == Stage::Staggered) {
        m_stage = Stage::Idle;
        idle = idleInterval;
        const std::string state = IdleStateName();
        if (HasAnimatorState(state)) animator->Play(state, 0, 0);
    }
    // Phase two opens with the teleport and then the judgment, ahead of the rotation. A refused
    // cast falls through to the steps below and is tried again on the next idle step.
    if (m_stage == Stage::Idle && m_phaseTwo && phaseOpening != PhaseOpening::Complete &&
        TryCast(phaseOpening == PhaseOpening::Teleport ? Skill::R10Teleport : Skill::R07Judgment))
        return;
    if (m_stage == Stage::Idle && !openedWithDomain) {
        // Set before the attempt, so the opening is tried once even if the cast is refused.
        // introCastPending tells TryCast to treat this cast as the intro, and is withdrawn after a
        // refusal.
        openedWithDomain = true;
        introCastPending = true;
        if (openWithDomain && TryCast(Skill::R05Domain)) return;
        introCastPending = false;
    }
    TickIntroOutro();
    if (introCameraPushed && introOutro == 0 && !(introCast && hasCurrent)) EndIntroCamera();
    if (m_stage == Stage::Idle) {
        StepIdle(dt);
        return;
    }
    CastTimeline(dt);
    // The stage is read after CastTimeline, so effects stop charging in the same frame in which
    // the skill is released.
    AdvanceEffects(dt, m_stage == Stage::Windup);
}

// The ordinary death: the body falls and the combatant base removes it.
bool RonovaBoss::StepDeath() {
    ::Enemy* e = Enemy();
    if (e->health > 0) return false;
    StopPhaseMusic();
    RevealIntro();
    introOutro = 0;
    EndIntroCamera();
    ReleaseJudgmentCamera();
    DisposeTornado();
    // The steps above repeat each frame while the boss is dead; this block runs once. Interrupt
    // resets the stage to Idle, so Dead has to be set after it, and the swarm is ended separately
    // because Interrupt does not touch it.
    if (m_stage != Stage::Dead) {
        EndCrowSwarm();
        Interrupt(false);
        CancelDetachedHazards();
        m_stage = Stage::Dead;
        if (sky::RigidBody2D* rb = body.Get()) rb->SetGravityScale(7);
    }
    return true;
}

bool RonovaBoss::StepIdle(float deltaTime) {
    // Done before the early returns, so effects left from the last cast finish fading even without
    // a target.
    AdvanceEffects(deltaTime, false);
    if (introOutro != 0 || sitDownTimer > 0 || repositioning) return false;
    sky::SceneObject* target = FindTarget();
    if (!target) return false;
    ::Enemy* e = Enemy();
    if (autoEngage) {
        e->Target = target;
        // Raises anger to at least 5 while a target exists, which gets past the check below.
        e->anger = std::max(e->anger, 5.0f);
    }
    if (e->anger <= 0) return false;
    // A higher attack rate shortens the wait: an interval of 2 at a multiplier of 1.5 lasts about
    // 1.33 seconds.
    idle -= deltaTime * e->AttackRateMultiplier;
    if (idle <= 0) ChooseMove();
    return true;
}

// Drives the cast by elapsed time, scaled by clipSpeed like the animation. With windup 1, active
// 0.8 and recovery 0.6, the release comes by 1.15, recovery at 1.8 and the finish by 2.55. The
// methods called ignore repeats through released, finished and the stage, so an earlier call to
// one of them does no harm.
void RonovaBoss::CastTimeline(float deltaTime) {
    const Move* move = hasCurrent ? &current : nullptr;
    if (!move) return;
    // Copied out first, because AnimationFinish reaches Interrupt, which empties current.
    const float w = move->windup, d = ActiveDuration(move), r = move->recovery;
    elapsed += deltaTime * clipSpeed;
    if (!released && elapsed >= w + 0.15f) AnimationRelease();
    RunSkillTicks(deltaTime, w, d);
    if (released && m_stage == Stage::Active && elapsed >= w + d) AnimationRecovery();
    if (!finished && elapsed >= w + d + r + 0.15f) AnimationFinish();
}

// Feeds each skill its progress. The windup stage can last slightly beyond w, hence the clamps;
// the birds get plain seconds, and the giant crow's dive limits its own value.
void RonovaBoss::RunSkillTicks(float, float w, float) {
    if (!hasCurrent) return;
    const Move& m = current;
    const bool windup = m_stage == Stage::Windup, active = m_stage == Stage::Active;
    switch (m.skill) {
        case Skill::R10Teleport:
            if (active) TickTeleport(Clamp01((elapsed - w) / std::max(m.active, 0.01f)));
            break;
        case Skill::R08Birds:
            if (active) TickBirds(elapsed - w);
            break;
        case Skill::R12Orb:
            if (windup) TickOrb(Clamp01(elapsed / std::max(w, 0.01f)));
            break;
        case Skill::R14GiantCrow:
            if (windup) TickGiantCrowRise(elapsed / std::max(w, 0.01f));
            if (active) TickGiantCrow((elapsed - w) / std::max(giantCrowTravel, 0.01f));
            break;
        case Skill::R09Pillar:
            if (windup || active) TickPillar(elapsed);
            break;
        case Skill::R07Judgment:
            if ((windup || active) && Exists(judgmentStage)) {
                // A failure here costs the judgment its stage but not the boss its frame step:
                // with the stage gone, later ticks skip this case and the cast runs out normally.
                try {
                    TickJudgment();
                } catch (const std::exception& ex) {
                    sky::Log::Error(std::string("Ronova judgment tick failed: ") + ex.what(), this);
                    DisposeJudgmentStage();
                }
            }
            break;
        default:
            break;
    }
}

void RonovaBoss::AnimationRelease() {
    if (!hasCurrent || released || !CanAdvance() || m_stage != Stage::Windup) return;
    const float w = current.windup;
    // The orb and the giant crow need their full windup, so a release that comes early is refused
    // and has to be made again.
    if ((current.skill == Skill::R12Orb || current.skill == Skill::R14GiantCrow) && elapsed < w) return;
    released = true;
    ++m_releasedCount;
    m_stage = Stage::Active;
    ::Enemy* e = Enemy();
    e->currentElement = attackElement;
    e->StartAttacking();
    // The active part starts at exactly w however early or late the release came, so its ticks
    // begin at zero and it keeps its full length.
    elapsed = w;
    // Runs before ReleaseSkill, so effects that the skill creates on release are not released
    // along with those of the windup.
    for (const sky::Ref<RonovaEffect>& fx : effects)
        if (RonovaEffect* f = fx.Get()) f->Release();
    ReleaseSkill();
}

void RonovaBoss::AnimationRecovery() {
    // Checked ahead of the guards below, so the judgment camera is let go on time even if the boss
    // cannot advance.
    if (hasCurrent && current.skill == Skill::R07Judgment &&
        elapsed >= current.windup + ActiveDuration(&current) - 0.01f)
        ReleaseJudgmentCamera();
    if (!hasCurrent || !CanAdvance() || m_stage != Stage::Active) return;
    const float d = ActiveDuration(&current);
    // Skills whose computed duration exceeds the move's own active time refuse an early recovery:
    // with windup 1, active 1 and a duration of 2.5, calls before 3.49 do nothing. Other skills
    // may recover early.
    if (d > current.active + 0.01f && elapsed < current.windup + d - 0.01f) return;
    // Completes a teleport cut short by a long frame or an early recovery, so the body is both
    // moved and shown.
    if (current.skill == Skill::R10Teleport) TickTeleport(1);
    ClearHazards(true);
    ::Enemy* e = Enemy();
    e->ClearParryWarning();
    e->attacking = false;
    RestoreBirdBody();
    for (const sky::Ref<RonovaEffect>& fx : effects)
        if (RonovaEffect* f = fx.Get()) f->FadeOut(0.65f);
    m_stage = Stage::Recovery;
    if (introOutro == 0) BeginSitAfterCast();
}

void RonovaBoss::AnimationFinish() {
    if (!hasCurrent || finished || !CanAdvance() || m_stage == Stage::Windup || m_stage == Stage::Active) return;
    finished = true;
    // Saved because Interrupt clears current.
    const Skill was = current.skill;
    Interrupt(true);
    idle = idleInterval;
    // After the opening teleport the judgment follows directly, without repositioning first.
    if (was == Skill::R10Teleport && phaseOpening == PhaseOpening::Teleport)
        phaseOpening = PhaseOpening::Judgment;
    else
        RepositionPhaseTwo();
}

// Every refusal comes before Interrupt, so a refused cast leaves the running one untouched and
// returns false. Once past the checks, the old cast is torn down and this one starts in its
// windup.
bool RonovaBoss::TryCast(Skill skill) {
    if (skill == Skill::R04Wheels || !isActiveAndEnabled() || !CanAdvance() || m_stage == Stage::Staggered ||
        m_stage == Stage::Dead)
        return false;
    if (skill == Skill::R07Judgment &&
        (!m_phaseTwo || (hasCurrent && current.skill == Skill::R07Judgment) ||
         sky::Time::GameTime() < judgmentReadyTime))
        return false;
    const Move* found = FindMove(skill);
    if (!found || !found->clip) return false;
    // A copy, so the cast works on its own data from here on.
    const Move move = *found;
    Interrupt(false);
    current = move;
    hasCurrent = true;
    released = finished = false;
    elapsed = 0;
    ++m_castId;
    m_stage = Stage::Windup;
    if (introCastPending) {
        introCastPending = false;
        introCast = skill == Skill::R05Domain;
        if (introCast) BeginIntroCamera();
    } else {
        introCastPending = introCast = false;
    }
    sky::SceneObject* target = FindTarget();
    // Without a target the boss aims 4 units to its right.
    sky::Vec2 aim = Position2() + sky::Vec2{4, 0};
    if (target) aim = {target->transform()->position().x, target->transform()->position().y};
    // Keeps the aim 1 unit inside the arena: with home at 0 and a half width of 12, a target at x
    // 14 is locked at 11.
    lockedGround = GroundAt(
        {std::clamp(aim.x, home.x - arenaHalfWidth + 1, home.x + arenaHalfWidth - 1), aim.y});
    ::Enemy* e = Enemy();
    e->direction = lockedGround.x < Position2().x ? -1.0f : 1.0f;
    if (sky::SpriteRenderer* s = sprite.Get()) s->flipX = e->direction < 0;
    e->attacking = true;
    // Fixed for the whole cast, so the animation and CastTimeline stay in step even if the
    // multiplier changes midway.
    clipSpeed = std::clamp(e->AttackRateMultiplier, 0.25f, 3.0f);
    if (sky::Animator* a = animator.Get()) {
        a->speed = clipSpeed;
        const std::string state = CastStateName(move);
        if (HasAnimatorState(state)) a->Play(state, 0, 0);
    }
    // Comes after the aim, facing and clipSpeed are set, since the preparation reads them.
    Prepare(move);
    lastCast = static_cast<int>(skill);
    sky::Log::Debug("Ronova casts " + EnumName(skill) + " at frame " + std::to_string(sky::Time::FrameCount()), this);
    return true;
}

// Walks the rotation from where it last stopped, at most one full round, and tries the first
// eligible move. If TryCast refuses it, idle stays at or below zero and the next idle step goes on
// with the following entry.
void RonovaBoss::ChooseMove() {
    const int n = static_cast<int>(moves.size());
    const int phase = m_phaseTwo ? 2 : 1;
    for (int i = 0; i < n; ++i) {
        // The double remainder keeps the index in range for a negative counter too: -1 with 5
        // moves gives 4.
        const Move& m = moves[static_cast<size_t>(((rotation % n) + n) % n)];
        ++rotation;
        if (static_cast<int>(m.skill) == lastCast) continue;
        if (m.skill == Skill::R07Judgment && sky::Time::GameTime() < judgmentReadyTime) continue;
        if (!m.inRotation || m.skill == Skill::R04Wheels || m.skill == Skill::R06Sphere) continue;
        if (m.phase > phase) continue;
        TryCast(m.skill);
        return;
    }
    idle = idleInterval;
}

// Replaces the move's active time for skills built from several parts. It has to agree with their
// ticks, or recovery would cut them off.
float RonovaBoss::ActiveDuration(const Move* move) const {
    if (!move) return 0;
    switch (move->skill) {
        case Skill::R07Judgment:
            return judgmentOpen + judgmentCharge + judgmentPillar + judgmentFlash + judgmentRestore;
        case Skill::R08Birds:
            // The same dash count and segment length as in TickBirds: 3 segments of 0.75, a charge
            // of 1.2 and a burst of 0.4 make 3.85.
            return birdFinalBurst + birdFinalCharge +
                   (birdDashDuration + birdDashPause) * static_cast<float>(std::max(birdDashCount, 1));
        case Skill::R09Pillar:
            // Waves overlap: 4 waves 0.3 apart, each lasting 1, take 1.9.
            return pillarWaveActive + pillarWaveInterval * static_cast<float>(std::max(move->count - 1, 0));
        case Skill::R14GiantCrow:
            return giantCrowTravel + 0.5f;
        default:
            return move->active;
    }
}

// Tears down whatever is running and returns to Idle, whether the cast finished, was replaced or
// the boss died. preserveSitDown keeps the sitting pose that recovery has just begun.
void RonovaBoss::Interrupt(bool preserveSitDown) {
    if (hasCurrent && current.skill == Skill::R07Judgment) {
        // The cooldown counts from the end of the judgment, and a judgment cut short also
        // completes the phase opening. Both tests need current, so they come before it is cleared.
        judgmentReadyTime = sky::Time::GameTime() + std::max(judgmentCooldown, 0.0f);
        if (phaseOpening == PhaseOpening::Judgment) phaseOpening = PhaseOpening::Complete;
    }
    ForgetBirdSkillState();
    orbFx = nullptr;
    orbTrail.clear();
    orbTrailAge.clear();
    castSkirt = nullptr;
    castSymbol = nullptr;
    repositioning = false;
    DisposeJudgmentStage();
    ReleaseJudgmentCamera();
    RestoreBirdBody();
    ++m_castId;
    ClearHazards(false);
    for (const sky::Ref<RonovaEffect>& fx : effects) DisposeEffect(fx.Get());
    effects.clear();
    if (::Enemy* e = Enemy()) {
        e->ClearParryWarning();
        e->attacking = false;
        e->WalkForce = 0;
    }
    hasCurrent = false;
    current = Move{};
    elapsed = 0;
    m_stage = Stage::Idle;
    introCast = false;
    const bool poseStays = preserveSitDown && sitDownTimer > 0;
    if (!preserveSitDown) sitDownTimer = 0;
    sky::Animator* a = animator.Get();
    if (!a || !a->HasController()) return;
    // Undoes the cast's clipSpeed, which would otherwise carry over into the idle animation.
    a->speed = 1;
    if (sky::Time::IsPlaying() && !poseStays && introOutro == 0) {
        const std::string state = IdleStateName();
        if (HasAnimatorState(state)) a->Play(state, 0, 0);
    }
}

std::string RonovaBoss::CastStateName(const Move& move) const {
    if (m_phaseTwo && HasAnimatorState(phaseTwoCastState)) return phaseTwoCastState;
    return move.StateName();
}

std::string RonovaBoss::IdleStateName() const {
    if (m_phaseTwo && HasAnimatorState(phaseTwoIdleState)) return phaseTwoIdleState;
    return kIdleState;
}

// False without an animator or with an empty name, so a true result also tells callers that the
// animator can be used.
bool RonovaBoss::HasAnimatorState(const std::string& state) const {
    const sky::Animator* a = animator.Get();
    return a && !state.empty() && a->HasState(0, sky::StringToHash(state));
}

// Walked from the end so finished effects leave the list during the walk.
void RonovaBoss::AdvanceEffects(float deltaTime, bool charging) {
    // A move without windup counts as fully charged.
    const float charge = hasCurrent && current.windup > 0 ? elapsed / current.windup : 1;
    for (size_t i = effects.size(); i-- > 0;) {
        RonovaEffect* fx = effects[i].Get();
        if (!fx) {
            effects.erase(effects.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (charging) fx->SetCharge(charge);
        fx->Advance(deltaTime, 1);
        if (fx->IsFinished()) {
            DisposeEffect(fx);
            effects.erase(effects.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}
