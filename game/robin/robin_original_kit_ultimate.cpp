// 知更鸟原: the ultimate. The cast spends the full counter; she rises behind
// her take-off point while every enemy stands frozen, the curtain falls and the
// concert stage unfolds; at the intro's end she hands the field to the next
// living hero, starts the concerto and its music, and floats behind whoever
// fights until the music runs out. Also the stage floor the performance stands
// on, and the ending.
#include <algorithm>
#include <cmath>
#include <span>

#include "engine/anim/animator.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/core/engine.h"
#include "engine/core/mathf.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/render/cameramain.h"
#include "game/robin/creature_intro_pause.h"
#include "game/robin/dove_bullet.h"
#include "game/robin/robin_curtain.h"
#include "game/robin/robin_kit_common.h"
#include "game/robin/robin_original_kit.h"
#include "game/robin/robin_piano_score.h"
#include "game/robin/robin_pixel_concerto.h"
#include "game/robin/robin_recorded_audio.h"
#include "game/robin/robin_skill_kit.h"
#include "game/robin/robin_stage_domain.h"
#include "game/robin/robin_stage_effects.h"
#include "game/robin/robin_summon_effect.h"
#include "game/team/controlable.h"
#include "game/team/gamemanager.h"
#include "game/team/team_combat_context.h"

namespace {
constexpr float kPauseRefreshSeconds = 0.1f;
constexpr float kPullbackLead = 0.9f;  // the pull-back gives way this long before the intro's end
constexpr float kPullbackTransition = 0.3f;
// Radians per second for the sine, so one full bob takes about 3.1 s.
constexpr float kBobFrequency = 2;
constexpr float kMovingHysteresis = 0.5f;
constexpr float kShortestAim = 0.01f;
constexpr float kLandingBurstScale = 1;
}  // namespace

// --- the freeze slot ---

知更鸟原::IntroPauseSlot::IntroPauseSlot() = default;
// A copied kit starts with no freeze, since the pause has a single owner.
知更鸟原::IntroPauseSlot::IntroPauseSlot(const IntroPauseSlot&) {}
// Assignment drops this slot's own pause and takes over nothing from the other; self-assignment
// leaves it running.
知更鸟原::IntroPauseSlot& 知更鸟原::IntroPauseSlot::operator=(const IntroPauseSlot& other) {
    if (this != &other) Release();
    return *this;
}
知更鸟原::IntroPauseSlot::~IntroPauseSlot() { Release(); }

void 知更鸟原::IntroPauseSlot::Start(Mainbehavier* caster) {
    Release();
    m_pause = std::make_unique<CreatureIntroPause>(caster);
}

// A second call finds nothing and returns, which lets the intro's end, ExitUlt and EndPerformance
// each call it.
void 知更鸟原::IntroPauseSlot::Release() {
    if (!m_pause) return;
    m_pause->Dispose();
    m_pause.reset();
}

// --- the cast ---

bool 知更鸟原::CheckUlting() {
    const Controlable* body = maincode.Get();
    if (!ultimatePressed || !body || !body->abilityable || ult_energy < kUltEnergyFull) return false;
    ChangeUltEnergy(-kUltEnergyFull);
    PlaySkillCamera(ultimateCameraZoom);
    ++tally.ultimates;
    ChangeState(State::ULT);
    return true;
}

// A set duration is taken as it is. Otherwise the clip length is divided by the animator's speed,
// sign ignored: 3 s at -1.5 gives 2 s. The speed is floored at 0.01 to avoid a division by zero,
// and without a clip takeoffDuration serves, at least 0.05 s.
float 知更鸟原::ResolveUltimateIntroLength() const {
    constexpr float kShortestIntro = 0.05f, kSlowestSpeed = 0.01f;
    if (ultimateAnimationDuration > 0) return ultimateAnimationDuration;
    const sky::Animator* a = animator.Get();
    const float clip = a && a->HasController() ? a->ClipLength(ultimateAnimation) : 0.0f;
    if (clip > 0) return std::max(clip / std::max(std::fabs(a->speed), kSlowestSpeed), kShortestIntro);
    return std::max(takeoffDuration, kShortestIntro);
}

// The order matters: the ground is measured from where she stands, so BeginStage comes before
// TakeOff moves her; the intro length must be known before the cue and the concerto receive it;
// and the intro flag must be up before StageGroundPosition is asked, so the stage opens at the
// take-off point.
void 知更鸟原::EnterUlt() {
    ExitHover(false);
    BeginStage();
    airborneMoving = false;
    ultimateIntroTime = 0;
    playingUltimateIntro = true;
    ultimateCameraPulledBack = false;
    ultimateIntroLength = ResolveUltimateIntroLength();
    if (RobinRecordedAudio* cue = CuePlayer()) cue->Play(RobinRecordedAudio::Cue::UltimateCast, ultimateIntroLength);
    Play(ultimateAnimation);
    TakeOff();
    if (sky::Time::IsPlaying()) RaiseCurtainAndConcerto();
    FreezeCreatures();
    if (RobinStageEffects* stage = stageEffects.Get(); stage && useLegacyStageEffects && ultimatePlaysConfetti)
        stage->PlayConfetti();
    if (ultimateRequested) ultimateRequested();
}

// The floor below her at the cast, and her height above it, carry the stage.
void 知更鸟原::BeginStage() {
    const sky::Vec3 at = transform()->position();
    lastGroundHeight = FindStageGround(at, at.y);
    // Standing at 4 over ground at 1 stores 3, which UpdateStageGroundAnchor adds to later ground
    // heights; a floor found above her counts as zero height.
    stagePivotHeight = std::max(0.0f, at.y - lastGroundHeight);
    UpdateStageGroundAnchor();
    if (RobinStageEffects* stage = stageEffects.Get(); stage && useLegacyStageEffects) stage->PlayStageEffects();
}

// Up behind her take-off point, out of the physics, facing fixed.
void 知更鸟原::TakeOff() {
    Controlable* body = maincode.Get();
    airbornePerformance = true;
    body->turnaroundable = false;
    flightTime = 0;
    floatingFollowVelocity = {};
    // Both start at the cast position: takeoffPosition then stays for the stage floor and the
    // hand-over, while floatingAnchorPosition later follows the fighting hero.
    takeoffPosition = floatingAnchorPosition = transform()->position();
    if (sky::RigidBody2D* rb = Rigidbody()) {
        rb->SetVelocity({0, 0});
        rb->SetGravityScale(0);
        rb->SetSimulated(false);
    }
    // The x offset is mirrored by her facing: -1 becomes +1 when Facing gives -1.
    SetFloatingPosition(takeoffPosition + sky::Vec3{floatingOffset.x * Facing(), floatingOffset.y, floatingOffset.z});
}

void 知更鸟原::RaiseCurtainAndConcerto() {
    sky::SceneObject* self = gameObject();
    if (!pixelConcerto) pixelConcerto = self->GetOrAddComponent<RobinPixelConcerto>();
    if (RobinPixelConcerto* concerto = pixelConcerto.Get()) concerto->Begin(this, ultimateIntroLength, StageGroundPosition());
    if (!ultimateCurtain) ultimateCurtain = self->GetOrAddComponent<RobinCurtain>();
    if (RobinCurtain* curtain = ultimateCurtain.Get()) curtain->Open();
}

void 知更鸟原::FreezeCreatures() {
    ultimateCreaturePause.Release();
    if (sky::Time::IsPlaying()) ultimateCreaturePause.Start(maincode.Get());
    ultimatePauseRefreshTimer = kPauseRefreshSeconds;
}

// --- the performance tick ---

void 知更鸟原::TickPerformance(float dt) {
    if (!stateInitialized || (currentState != State::Skill && currentState != State::ULT)) return;
    // Health is checked before the pause, so her death ends the performance even while the ticks
    // are held.
    if (maincode->health <= 0) {
        StopPerformance();
        return;
    }
    if (PausedOrLocked()) return;
    if (currentState == State::Skill) {
        TickSkillIntro(dt);
        return;
    }
    if (playingUltimateIntro) {
        TickUltimateIntro(dt);
        return;
    }
    // After the intro the kit's concerto alone keeps her aloft; once it is over, or if there is no
    // kit, the performance stops.
    const 知更鸟技能机制* kit = skillKit.Get();
    if (kit && kit->ConcertoActive())
        FollowAirborne(dt);
    else
        StopPerformance();
}

void 知更鸟原::TickUltimateIntro(float dt) {
    ultimatePauseRefreshTimer -= dt;
    if (ultimatePauseRefreshTimer <= 0) {
        if (CreatureIntroPause* pause = ultimateCreaturePause.Get()) pause->Refresh();
        ultimatePauseRefreshTimer = kPauseRefreshSeconds;
    }
    ultimateIntroTime += dt;
    if (!ultimateCameraPulledBack && ultimateIntroTime >= ultimatePullbackDelay) PullCameraBack();
    EnsureAnimation(false);
    if (ultimateIntroTime >= ultimateIntroLength) CompleteUltimateIntro();
}

void 知更鸟原::PullCameraBack() {
    // Raised before the camera is looked up, so a missing camera or an empty size list is not
    // tried again every frame.
    ultimateCameraPulledBack = true;
    Cameramain* camera = Cameramain::instance.Get();
    if (!camera || !camera->cm || camera->Flist.empty()) return;
    // An intro of 4 s pulled back at 1.5 s holds for 4 - 1.5 - 0.9 = 1.6 s; a late pull-back is
    // floored at zero.
    const float hold = std::max(0.0f, ultimateIntroLength - ultimateIntroTime - kPullbackLead);
    camera->HoldSize(camera->Flist[0] * ultimatePullbackScale, hold, kPullbackTransition);
}

void 知更鸟原::CompleteUltimateIntro() {
    ultimateCreaturePause.Release();
    playingUltimateIntro = false;
    // The player may have switched away already; else she hands the field over herself.
    gamemanager* gm = gamemanager::instance.Get();
    // Read once before the switch, which changes who is selected. If the hand-over fails, as with
    // no other living hero, the concerto does not start and the performance stops.
    const bool handOver = IsSelected();
    if (!gm || (handOver && !gm->SwitchToNextLivingCharacter(takeoffPosition))) {
        StopPerformance();
        return;
    }
    if (handOver) ++tally.selfSwitches;
    const Mainbehavier* current = TeamCombatContext::CurrentCharacter();
    floatingAnchorPosition = current ? current->transform()->position() : takeoffPosition;
    flightTime = 0;
    desiredAnimation = ultimateAnimation;
    EnsureAnimation(false);
    StartConcerto();
}

void 知更鸟原::StartConcerto() {
    if (知更鸟技能机制* kit = skillKit.Get()) {
        // The kit gets the length of the whole score up front, because TickPerformance ends the
        // performance when the kit's concerto does.
        kit->BeginConcerto(RobinPianoScore::UltimateDuration());
        RobinPianoScore::BeginUltimate();
        tally.concertoStartedAt = sky::Time::UnscaledTime();
    }
    SpawnDoveBullet(Facing(), kUltimateVolleyMultiplier, true);
    RobinSummonEffect::Play(transform()->position(), gameObject()->GetComponentInChildren<sky::SpriteRenderer>(true),
                            kUltimateBurstScale, false, nullptr);
    if (知更鸟舞台领域* domain = ResolveDomain()) {
        if (!domain->IsActive()) domain->Begin(this, -1);
        domain->SetConcertoScale(std::max(ultimateAuraScale, 1.0f));
        domain->BeatPulse();
    }
    if (RobinPixelConcerto* concerto = pixelConcerto.Get()) concerto->Unfold(StageGroundPosition());
}

// --- the airborne follow ---

void 知更鸟原::SetFloatingPosition(sky::Vec3 position) {
    // Body and transform are both set, so the two agree; the transform also carries z, which the
    // 2D body does not take.
    if (sky::RigidBody2D* rb = Rigidbody()) rb->SetPosition({position.x, position.y});
    transform()->SetPosition(position);
}

void 知更鸟原::FollowAirborne(float dt) {
    Controlable* body = maincode.Get();
    flightTime += dt;
    if (sky::RigidBody2D* rb = Rigidbody()) rb->SetSimulated(false);
    body->Force = 0;
    float side = 1;
    // Without another hero on the field the last anchor stays, so she keeps floating there;
    // otherwise side mirrors the offset to that hero's direction.
    if (Mainbehavier* current = TeamCombatContext::CurrentCharacter(); current && current != body) {
        floatingAnchorPosition = current->transform()->position();
        side = current->direction < 0 ? -1.0f : 1.0f;
    }
    desiredAnimation = ultimateAnimation;
    // A zero step would divide by zero in the speed test further down, so only the animation is
    // kept up.
    if (dt <= 0) {
        EnsureAnimation(false);
        return;
    }
    const sky::Vec3 target = floatingAnchorPosition +
                             sky::Vec3{floatingOffset.x * side,
                                       floatingOffset.y + floatingBobHeight * std::sin(kBobFrequency * flightTime),
                                       floatingOffset.z};
    const float top = std::max(floatingMaxSpeed, 0.1f);
    // Carried velocity is cut to the top speed with its direction kept: 12 against a top of 8 is
    // scaled by 2/3.
    if (const float speed = floatingFollowVelocity.Length(); speed > top)
        floatingFollowVelocity = floatingFollowVelocity * (top / speed);
    const sky::Vec3 from = transform()->position();
    // The smoothing time is the inverse of the follow speed: 4 gives 0.25 s, and the floor of 0.1
    // limits it to 10 s.
    const sky::Vec3 next = sky::Mathf::SmoothDamp(from, target, floatingFollowVelocity,
                                                  1 / std::max(floatingFollowSpeed, 0.1f), dt, top);
    sky::Vec3 step = next - from;
    // A second cap, on the distance itself: at a top of 8 and a frame of 0.02 s she moves at most
    // 0.16.
    if (const float length = step.Length(); length > top * dt) step = step * (top * dt / length);
    SetFloatingPosition(from + step);
    // With a threshold of 0.2 she starts to count as moving above 0.2 and stops at 0.1 or below.
    // She turns only while moving, so a small drift does not flip her.
    const float threshold = std::max(airborneMoveAnimationThreshold, 0.01f) * (airborneMoving ? kMovingHysteresis : 1);
    airborneMoving = std::fabs(step.x) / dt > threshold;
    EnsureAnimation(false);
    if (airborneMoving) body->FacetoDirection(step.x >= 0 ? 1.0f : -1.0f);
}

// One dove from behind her at an ally's target.
void 知更鸟原::FireConcertoDove(Mainbehavier* target, float multiplier) {
    sky::SceneObject* dove = doveBulletTemplate.Get();
    Controlable* body = maincode.Get();
    if (!IsAirbornePerformance() || !dove || !body || !target) return;
    PlayAttackSound();
    if (RobinStageEffects* stage = stageEffects.Get()) stage->BeatPulse();
    if (知更鸟舞台领域* domain = stageDomain.Get(); domain && domain->IsActive()) domain->BeatPulse();
    const float side = Facing();
    const sky::Vec3 at = transform()->position();
    // The offset's sign is ignored, so the dove starts behind her either way: at x 5 with side 1,
    // an offset of 0.6 gives 4.4.
    const sky::Vec3 start{at.x - side * std::fabs(doveSpawnOffset.x), at.y + doveSpawnOffset.y, at.z};
    const sky::Vec3 aim = TeamCombatContext::AimPosition(target);
    sky::Vec2 direction{aim.x - start.x, aim.y - start.y};
    // A target on top of the start gives no usable direction, so the dove flies where she faces.
    if (std::hypot(direction.x, direction.y) < kShortestAim) direction = {side, 0};
    sky::SceneObject* copy = sky::Instantiate(*dove, start);
    auto* bullet = copy ? copy->GetComponent<飞鸽子弹>() : nullptr;
    if (!bullet) return;
    // Damage is the product of three factors: 0.5 times an attack of 200 times 1.2 gives 120. A
    // negative multiplier counts as zero.
    bullet->LaunchVolley(body, target, direction, std::max(multiplier, 0.0f) * body->ATK() * doveDamageMultiplier,
                         body->Enemy);
    bullet->MarkConcertoStrike();
    ++tally.concertoDoves;
}

// --- the stage floor ---

float 知更鸟原::FindStageGround(sky::Vec3 position, float fallback) const {
    return RobinKitCommon::ProbeStageGround(position, fallback, stageGroundMask, stageGroundProbeDistance,
                                            std::span<sky::RaycastHit2D>(groundHits));
}

// The floor under the hero she accompanies while she floats, else under her;
// a solid collider's bottom edge is the fallback, any other resets it.
sky::Vec3 知更鸟原::StageGroundPosition() const {
    // During the intro the floor is fixed under the take-off point and not probed again. Later
    // calls probe and also store the height, although the method is const, so asking for the
    // position updates lastGroundHeight.
    if (playingUltimateIntro) return {takeoffPosition.x, lastGroundHeight, takeoffPosition.z};
    const Controlable* body = maincode.Get();
    const bool airborne = IsAirbornePerformance();
    const Mainbehavier* current = airborne ? TeamCombatContext::CurrentCharacter() : nullptr;
    const bool other = current && current != body;
    const sky::SceneObject* subject = other ? current->gameObject() : gameObject();
    const sky::Vec3 at = subject->transform()->position();
    float fallback = at.y;
    if (other || !airborne)
        for (const sky::Collider2D* c : subject->GetComponents<sky::Collider2D>()) {
            if (c->enabled() && !c->isTrigger())
                fallback = std::min(fallback, c->bounds().min().y);
            else
                fallback = lastGroundHeight;
        }
    lastGroundHeight = FindStageGround(at, fallback);
    return {at.x, lastGroundHeight, at.z};
}

void 知更鸟原::UpdateStageGroundAnchor() {
    RobinStageEffects* stage = stageEffects.Get();
    if (!stage || !IsPerforming()) return;
    const sky::Vec3 at = transform()->position();
    lastGroundHeight = FindStageGround(at, lastGroundHeight);
    // The pivot keeps its height over the floor: ground at 2 with a pivot height of 3 anchors at
    // 5.
    stage->SetGroundAnchor({at.x, lastGroundHeight + stagePivotHeight, at.z});
}

// --- the ending ---

void 知更鸟原::StopPerformance() {
    // Leaving through the state machine lets ExitSkill or ExitUlt do the clean-up; the stage
    // effects are stopped directly only when that way is not open.
    if (stateInitialized && (currentState == State::Skill || currentState == State::ULT) && maincode.Get() &&
        Rigidbody()) {
        ReturnToIdle();
        return;
    }
    if (RobinStageEffects* stage = stageEffects.Get()) stage->StopStageEffects();
}

void 知更鸟原::ExitUlt() {
    ultimateCreaturePause.Release();
    playingUltimateIntro = false;
    // Reset before the domain may end, because the skill's aura can keep it active after the
    // ultimate.
    if (知更鸟舞台领域* domain = stageDomain.Get()) domain->SetConcertoScale(1);
    if (知更鸟技能机制* kit = skillKit.Get()) {
        // A start time of -1 means that no concerto began, so a cast cut off in its intro leaves
        // concertoSeconds as it was.
        if (tally.concertoStartedAt >= 0) tally.concertoSeconds = sky::Time::UnscaledTime() - tally.concertoStartedAt;
        tally.concertoStartedAt = -1;
        kit->EndConcerto();
    }
    EndStageDomain();
    EndPerformance();
}

// The domain goes with the performance unless the skill's aura still holds it.
void 知更鸟原::EndStageDomain() {
    const 知更鸟技能机制* kit = skillKit.Get();
    if (kit && kit->SkillAuraActive()) return;
    if (知更鸟舞台领域* domain = stageDomain.Get()) domain->SetFloatingTrail(false);
    EndDomainUnlessAura();
}

void 知更鸟原::EndPerformance() {
    if (RobinPixelConcerto* concerto = pixelConcerto.Get()) concerto->End();
    if (RobinCurtain* curtain = ultimateCurtain.Get()) curtain->Close();
    ultimateCreaturePause.Release();
    // Read before the flags are cleared, since EndStageAndLand still needs to know that she was in
    // the air.
    const bool wasAirborne = airbornePerformance;
    if (wasAirborne) LandAfterPerformance();
    airbornePerformance = airborneMoving = playingUltimateIntro = playingSkillIntro = false;
    floatingFollowVelocity = {};
    SetSkillCastInvulnerability(false);
    EndStageDomain();
    EndStageAndLand(*this, stageEffects.Get(), wasAirborne, IsSelected());
}

// The burst where she comes down, only in a running fight.
void 知更鸟原::LandAfterPerformance() {
    const Controlable* body = maincode.Get();
    const gamemanager* gm = gamemanager::instance.Get();
    if (!sky::Time::IsPlaying() || !body || body->health <= 0 || !gm || !gm->gameObject()->activeInHierarchy())
        return;
    RobinSummonEffect::Play(transform()->position(), gameObject()->GetComponentInChildren<sky::SpriteRenderer>(true),
                            kLandingBurstScale, false, nullptr);
}
