// 玩家主要代码: the modes the hero calls: input, dash, walk, jump, jump attack,
// attack, skill and ultimate.
#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/ui/event_system.h"
#include "game/combat/fx_manager.h"
#include "game/render/attack_sense.h"
#include "game/team/dodge_settings.h"
#include "game/team/gamemanager.h"
#include "game/team/older/player_main_code.h"
#include "game/team/player_input.h"
#include "game/team/player_key_bindings.h"
#include "game/team/shared_dodge_charges.h"
#include "game/team/team_combat_context.h"
#include "game/ui/joystick.h"

namespace {
using Action = PlayerKeyBindings::Action;
constexpr float kStickDeadZone = 0.2f;
constexpr float kStickRise = 0.3f;
constexpr float kDashClamp = 5;
constexpr float kDashDrift = 5;
constexpr float kDashEdgeProbe = 3;
// Negative, so the trail's particles drift against the hero's motion: a vertical dash speed of 5
// gives them -1.
constexpr float kTrailFactor = -5;
constexpr float kRunFactor = 1.2f, kWalkFactor = 0.7f;
constexpr float kRunTrailTilt = -15;
constexpr float kJumpSpeed = 24, kWaterJumpSpeed = 20;
constexpr int kAirJumpEffect = 4;
constexpr float kLedgeFallSpeed = -15, kJumpAttackFallSpeed = -10;
constexpr float kJumpAttackHover = 0.15f, kJumpAttackCooldown = 0.55f;
constexpr int kMaxVoicePause = 2;
gamemanager* Manager() { return gamemanager::instance.Get(); }
// A missing body reads as speed 0, which JumpMode takes as the top of a jump and the ledge test as
// not falling.
float VelocityY(sky::RigidBody2D* body) { return body ? body->velocity().y : 0; }
}  // namespace

// On a phone or a console only the on-screen button counts; elsewhere the key
// counts while the stick is let go and the pointer is not over a menu.
bool 玩家主要代码::AttackHeld() const {
    PlayerInput* buttons = PlayerInput::instance.Get();
    if (buttons && buttons->MobileHeld(Action::Attack) && PlayerKeyBindings::GameplayInputAllowed()) return true;
    if (sky::Input::IsPhone() || sky::Input::IsConsole()) return false;
    if (!PlayerKeyBindings::GetKey(Action::Attack)) return false;
    if (Joystick* stick = Joystick::instance.Get(); stick && stick->pressed) return false;
    sky::EventSystem* ui = sky::EventSystem::current();
    // With no event system there is no menu to be over, so the key counts.
    return !ui || !ui->IsPointerOverGameObject();
}

// Presses are remembered by the frame they came in, so the step that runs
// the modes (frame or physics) takes each exactly once.
void 玩家主要代码::PollPresses() {
    // Both movementControl and JumpMode poll, so one press can be seen several times within a
    // frame. The frame number goes along with each note to tell these apart.
    const int frame = sky::Time::FrameCount();
    const double now = sky::Time::RealTimeSinceStartup();
    m_dashPress.Note(PlayerKeyBindings::GetKeyDown(Action::Dash), frame, now);
    m_jumpPress.Note(PlayerKeyBindings::GetKeyDown(Action::Jump), frame, now);
}

void 玩家主要代码::movementControl() {
    PollPresses();
    // HM and VM are the analogue input, HM2 the horizontal one used for facing. Unless a stick is
    // pressed, HM and HM2 are equal.
    HM = HM2 = PlayerKeyBindings::GetHorizontal();
    VM = PlayerKeyBindings::GetVertical();
    if (Joystick* stick = Joystick::instance.Get(); stick && stick->pressed) {
        const sky::Vec2 v = stick->Direction();
        HM = std::clamp(HM + v.x, -1.0f, 1.0f);
        VM = std::clamp(VM + v.y, -1.0f, 1.0f);
        // The pressed stick alone decides HM2, as a full step or nothing. With no key held, a
        // stick at 0.15 gives HM 0.15 and HM2 0, and at 0.6 it gives HM 0.6 and HM2 1.
        HM2 = std::fabs(v.x) > kStickDeadZone ? (v.x > 0 ? 1.0f : -1.0f) : 0.0f;
    }
    // Only the crossing counts: from 0.1 to 0.5 is a rise, from 0.5 to 0.6 is not. It must be
    // worked out before `lastVM` is overwritten below.
    vmJustWentAboveThreshold = lastVM <= kStickRise && VM > kStickRise;
    m_stickRise.Note(vmJustWentAboveThreshold, sky::Time::FrameCount(), sky::Time::RealTimeSinceStartup());
    lastVM = VM;
    if (turnaroundable && HM2 != 0) direction = HM2;
    DashMode();
}

void 玩家主要代码::DashMode() {
    // The press is taken before the other tests, so one made while dashing is barred is used up
    // and does not start a dash later.
    if (m_dashPress.Take(sky::Time::RealTimeSinceStartup()) && DashAble && !Dashing) Dash();
}

void 玩家主要代码::Dash() {
    // `Dashing` is tested first so that a call during a dash does not spend a shared charge.
    if (Dashing || !SharedDodgeCharges::TryConsume(gameObject())) return;
    // Without horizontal input the dodge is neutral: the hero keeps facing the same way and is
    // moved backwards, by the negative speed below.
    neutralDodgeActive = std::fabs(HM2) <= 0.01f;
    if (!neutralDodgeActive) {
        direction = HM2;
        transform()->SetLocalScale({scale * direction, scale, scale});
    }
    const float dashSpeed = DodgeSettings::Speed(!neutralDodgeActive, Running);
    Move(neutralDodgeActive ? -dashSpeed : dashSpeed);
    if (iscontrolable)
        if (AttackSense* sense = AttackSense::Instance()) sense->CMChangetoSlowMotionmode();
    resetattackcount();
    // StopAttacking restores gravity, ends invincibility and allows character change, so it has to
    // run before the lines below set the opposite for the dash.
    StopAttacking();
    DisableEverything();
    // The neutral dodge borrows the jump flag for its pose, and EndDash clears it again. The
    // directed dash shows the run instead.
    SetBoolParam(kJumping, neutralDodgeActive);
    SetBoolParam(kFalling, false);
    SetBoolParam(kRun, !neutralDodgeActive);
    JumpAttackable = false;
    sky::RigidBody2D* body = rb.Get();
    const float vy = VelocityY(body);
    // A fast rise or fall goes on at 5 and anything slower is levelled out: 12 becomes 5, -9
    // becomes -5 and 3 becomes 0.
    const float dashVy = vy > kDashClamp ? kDashClamp : (vy < -kDashClamp ? -kDashClamp : 0.0f);
    if (body) {
        body->SetVelocityY(dashVy);
        body->SetGravityScale(0);
    }
    isInvincible = true;
    Dashing = true;
    DashCD = 0;
    DashTime = DodgeSettings::Duration;
    // CountDashTime measures from this moment, so it must be set together with `DashTime`.
    m_dashClock = sky::Time::RealTimeSinceStartup();
    if (gamemanager* gm = Manager()) gm->changecharacterable = false;
    if (sky::ParticleSystem* trail = running.Get()) {
        trail->velocityOverLifetime.enabled = true;
        trail->velocityOverLifetime.x = sky::MinMaxCurve{WalkForce / kTrailFactor};
        trail->velocityOverLifetime.y = sky::MinMaxCurve{dashVy / kTrailFactor};
        trail->Play();
    }
}

void 玩家主要代码::movement() {
    // A parry holds back input and the dash count alike. The clock is not moved on meanwhile, so
    // the first count afterwards takes off the whole time of the parry.
    if (parrying) return;
    if (iscontrolable) movementControl();
    // The count runs for heroes without control too, so a dash still ends if control is lost
    // halfway.
    CountDashTime();
    if (!Dashing) return;
    const bool edge = detectClosetoEdge(kDashEdgeProbe);
    if (DashTime > 0) {
        if (!neutralDodgeActive) SetTriggerParam(kDashTrigger);
        SetBoolParam(kFalling, false);
        // A directed dash leaves the hero running: WalkMode uses the faster factor until the
        // horizontal input returns to 0.
        if (!neutralDodgeActive) Running = true;
        // Near an edge the push is stopped, though the dash itself runs out its time.
        if (edge) Move(0);
        SticktoGround();
        return;
    }
    EndDash(edge);
}

// The dash lasts its time in real seconds whichever step asks and however
// fast the frames come: it counts the real time since it was last counted.
void 玩家主要代码::CountDashTime() {
    if (DashTime <= 0) return;
    // Time left over without a dash is counted by the step's own delta, as no dash clock is
    // running.
    if (!Dashing) {
        DashTime -= std::max(0.0f, sky::Time::DeltaTime());
        return;
    }
    const double now = sky::Time::RealTimeSinceStartup();
    // With 0.30 s left, a last count at 10.00 and now 10.05, 0.25 s remain. A clock below 0 means
    // not started, so nothing is taken off.
    if (m_dashClock >= 0 && now > m_dashClock) DashTime -= static_cast<float>(now - m_dashClock);
    m_dashClock = now;
}

void 玩家主要代码::EndDash(bool atEdge) {
    Dashing = false;
    m_dashClock = -1;
    ResetTriggerParam(kDashTrigger);
    if (sky::ParticleSystem* trail = running.Get()) {
        trail->Stop();
        trail->Clear();
    }
    JumpAttackable = true;
    if (iscontrolable)
        if (AttackSense* sense = AttackSense::Instance()) sense->CMChangetoDefaultmode();
    // The dash speed gives way to a small drift, turned backwards at an edge so that the hero does
    // not slide over it.
    Move(atEdge ? -kDashDrift : kDashDrift);
    EnableEverything();
    isInvincible = false;
    resetGravity();
    if (gamemanager* gm = Manager()) gm->changecharacterable = true;
    if (neutralDodgeActive) {
        SetBoolParam(kJumping, false);
        neutralDodgeActive = false;
    }
    // EnableEverything has just given everything back. A dash that ends in mid-air takes jump,
    // attack and skills away again until LandIfOnFloor, and clears the jump attack's wait so that
    // one can follow at once.
    if (!jumping) return;
    jumpable = attackable = abilityable = false;
    resetJAcd();
    SetBoolParam(kJumping, false);
    SetBoolParam(kFalling, true);
}

void 玩家主要代码::WalkMode() {
    if (!walkable) return;
    // This fails only for a full HM with HM2 at 0, such as a held key with the stick inside its
    // dead zone: 1 - 0 is not below 1. The old force then stays for the moment.
    if (std::fabs(HM) - std::fabs(HM2) < 1) {
        if (Running) {
            // At speed 10 and full input the force is 12 when running and 7 when walking.
            WalkForce = HM * speed * kRunFactor;
            SticktoGround();
            if (sky::ParticleSystem* trail = running.Get()) trail->transform()->SetLocalEulerAngles({0, 0, kRunTrailTilt});
        } else {
            WalkForce = HM * speed * kWalkFactor;
        }
    }
    if (HM == 0 && Running) {
        SetBoolParam(kRun, false);
        Running = false;
        if (sky::ParticleSystem* trail = running.Get()) trail->Stop();
    }
    if (HM2 != 0 && !GetBoolParam(kJumping) && !GetBoolParam(kFalling)) {
        SetBoolParam(kWalk, true);
        return;
    }
    // In the air the force is kept, so letting go does not stop the jump's sideways motion.
    if (!jumping) WalkForce = 0;
    SetBoolParam(kWalk, false);
    // Drops an attack trigger that the animator has not used yet. One just set by AttackMode
    // survives, because that also turns `walkable` off and this method returns at the top.
    ResetTriggerParam(kAttackTrigger);
}

void 玩家主要代码::FaceDirection() {
    // The sign of `direction` mirrors the hero through the x scale. At 0 the scale would collapse,
    // so it is skipped.
    if (turnaroundable && direction != 0) transform()->SetLocalScale({scale * direction, scale, scale});
}

void 玩家主要代码::JumpMode() {
    PollPresses();
    const double now = sky::Time::RealTimeSinceStartup();
    // Both presses are taken before the test below, so one that comes when no jump is possible
    // does not cause a jump later.
    const bool pressed = m_jumpPress.Take(now);
    const bool rose = m_stickRise.Take(now);
    sky::RigidBody2D* body = rb.Get();
    // In water a jump needs no `jumpable`, so the hero can keep stroking upwards.
    if ((jumpable || istouchingwater) && iscontrolable && (pressed || rose)) {
        const bool inAir = GetBoolParam(kFalling) || GetBoolParam(kJumping);
        // A jump from the ground cuts off a running attack and its combo. Attacking stays barred
        // until LandIfOnFloor allows it.
        if (!inAir) {
            resetJAcd();
            attackable = false;
            resetattackcount();
            StopAttacking();
        }
        DisableEverythingExpectMove();
        if (body) body->SetVelocityY(istouchingwater ? kWaterJumpSpeed : kJumpSpeed);
        if (inAir)
            if (FXManager* fx = FXManager::instance.Get()) {
                const sky::Vec3 p = transform()->position();
                fx->PlayFX(kAirJumpEffect, {p.x, p.y - 2, p.z});
            }
        // Landing sets the count to 1. The first jump spends it and keeps `jumpable` on for one
        // more in the air; that second jump finds 0 and does not renew it.
        if (jumpcount > 0) {
            --jumpcount;
            jumpable = true;
        }
        jumping = true;
        SetBoolParam(kJumping, true);
        SetBoolParam(kFalling, false);
        StickForce = {0, 0};
        // The push that jumped (a key raises the vertical input too) is spent:
        // the input must fall below the threshold before it rises again.
        m_stickRise.Clear();
        lastVM = 1;
    }
    if (GetBoolParam(kJumping)) {
        // The top of the jump turns rising into falling. Landing is tested only in the other
        // branch, as the collider may still touch the floor just after take-off and would end the
        // jump at once.
        if (VelocityY(body) <= 0) {
            SetBoolParam(kFalling, true);
            SetBoolParam(kJumping, false);
        }
    } else if (jumping) {
        LandIfOnFloor();
    }
    // This catches a hero who left the ground without a jump, as from a ledge: falling faster than
    // 15, off the floor, not stunned by `stiffness` and not in a dash.
    if (VelocityY(body) < kLedgeFallSpeed && !BodyTouchesFloor() && !jumping && stiffness <= 0 && DashTime <= 0)
        FallingStatus();
}

bool 玩家主要代码::BodyTouchesFloor() const {
    const sky::Collider2D* c = coll.Get();
    return c && c->IsTouchingLayers(ground | building);
}

void 玩家主要代码::LandIfOnFloor() {
    if (!BodyTouchesFloor()) return;
    // Gives back the one extra air jump, along with everything that a jump or a fall had barred.
    jumpcount = 1;
    attackable = true;
    if (gamemanager* gm = Manager()) gm->changecharacterable = true;
    jumping = jumpattacking = false;
    JumpAttackable = true;
    SetBoolParam(kJumpAttacking, false);
    jumpable = abilityable = true;
    SetBoolParam(kFalling, false);
    SetBoolParam(kJumping, false);
    turnaroundable = true;
}

void 玩家主要代码::FallingStatus() {
    // The fall breaks off the attack, which had turned walking off, so walking is given back here.
    if (attacking) walkable = true;
    // Marking the fall as a jump makes JumpMode look for the floor; without it the hero would not
    // land.
    jumping = true;
    attacking = false;
    SetBoolParam(kFalling, true);
    SetBoolParam(kJumping, false);
    attackable = abilityable = false;
}

void 玩家主要代码::JumpAttackMode() {
    if (!iscontrolable) return;
    sky::RigidBody2D* body = rb.Get();
    if (jumpattacktime > 0) {
        jumpattacktime -= sky::Time::DeltaTime();
        // Reached once per hover, on the step where the time runs out. Gravity returns here even
        // if the attack hit nothing.
        if (jumpattacktime <= 0) {
            if (VelocityY(body) < kJumpAttackFallSpeed && !BodyTouchesFloor() && !jumping && DashTime <= 0)
                FallingStatus();
            resetGravity();
        }
    }
    // `mousedown`, `jumpattacking` and the wait in `JAcd` each block a new start, so holding the
    // button does not restart the attack every frame.
    if (!jumping || !JumpAttackable || !AttackHeld() || jumpattacking || mousedown || JAcd > 0) return;
    turnaroundable = false;
    if (body) {
        // With gravity off the old vertical speed would carry on, so it is zeroed to make the hero
        // hang for 0.15 s.
        body->SetVelocityY(0);
        body->SetGravityScale(0);
    }
    jumpattacktime = kJumpAttackHover;
    mousedown = true;
    JAcd = kJumpAttackCooldown;
    SetBoolParam(kJumpAttacking, true);
    SetTriggerParam(kJumpAttackTrigger);
    jumpattacking = true;
}

void 玩家主要代码::resetJAcd() {
    SetBoolParam(kJumpAttacking, false);
    jumpattacking = false;
    JAcd = 0;
}

bool 玩家主要代码::AttackMode() {
    if (!attackable || !AttackHeld()) return false;
    // The last chance to turn: the swing bars turning just below.
    if (turnaroundable && HM2 != 0) direction = HM2;
    if (defaultsound && soundcount <= 0) {
        PlaySound(DeterminSound(Audio::Type::attack));
        soundcount = static_cast<float>(sky::Random::Range(0, kMaxVoicePause + 1));
    }
    transform()->SetLocalScale({scale * direction, scale, scale});
    attackable = false;
    attacking = true;
    turnaroundable = false;
    if (DashTime > 0) {
        SetIntParam(kAttackCount, 0);  // the dash attack leaves the combo where it was
        SetTriggerParam(kAttackTrigger);
        walkable = false;
        turnaroundable = true;
        Running = false;
        SetBoolParam(kWalk, false);
        SetBoolParam(kRun, false);
        return true;
    }
    SetIntParam(kAttackCount, attackcount);
    SetTriggerParam(kAttackTrigger);
    SetBoolParam(kWalk, false);
    SetBoolParam(kRun, false);
    walkable = false;
    // The animator was given the number before this step. With a MaxAttacknum of 3 the swings run
    // 1, 2, 3, 1.
    if (++attackcount > MaxAttacknum) attackcount = 1;
    return true;
}

void 玩家主要代码::SkillMode() {
    if (!PlayerKeyBindings::GetKey(Action::Ultimate) || !abilityable || Skillcooldownnow > 0) return;
    if (defaultsound) PlaySound(DeterminSound(Audio::Type::skill));
    SetBoolParam(kFalling, false);
    DisableEverything();
    // Set after DisableEverything; StopAttacking later ends the invincibility and allows dashing
    // again.
    isInvincible = true;
    DashAble = false;
    resetattackcount();
    StartSkill();
    Skillcooldownnow = 1;
}

void 玩家主要代码::StartSkill() {
    SetTriggerParam(kSkillTrigger);
    usingskill();
}

void 玩家主要代码::AbilityMode() {
    if (!PlayerKeyBindings::GetKey(Action::Skill) || !abilityable || abilitycooldownnow > 0) return;
    attackable = false;
    resetattackcount();
    StartAbility();
}

void 玩家主要代码::StartAbility() {
    if (defaultsound) PlaySound(DeterminSound(Audio::Type::ability));
    usingskill();
    SetTriggerParam(kAbilityTrigger);
    abilitycooldownnow = 1;
}

void 玩家主要代码::usingskill() {
    // The report goes by the key held at this moment. Ultimate is asked first, so with both keys
    // held it is the one reported, and with neither there is no report.
    if (PlayerKeyBindings::GetKey(Action::Ultimate))
        TeamCombatContext::ReportAbilityUsed(this, TeamCombatContext::AbilityKind::Ultimate);
    else if (PlayerKeyBindings::GetKey(Action::Skill))
        TeamCombatContext::ReportAbilityUsed(this, TeamCombatContext::AbilityKind::Skill);
    walkable = attackable = false;
    attacking = true;
    turnaroundable = abilityable = false;
    SetBoolParam(kWalk, false);
    // A cast in the air stops counting as a jump, so a fast fall afterwards is picked up by the
    // ledge test in JumpMode.
    jumping = jumpable = false;
}

// --- animator parameters (nothing without an animator) ---

void 玩家主要代码::SetBoolParam(const char* name, bool value) {
    if (sky::Animator* a = anim.Get()) a->SetBool(name, value);
}
void 玩家主要代码::SetTriggerParam(const char* name) {
    if (sky::Animator* a = anim.Get()) a->SetTrigger(name);
}
void 玩家主要代码::SetIntParam(const char* name, int value) {
    if (sky::Animator* a = anim.Get()) a->SetInteger(name, value);
}
void 玩家主要代码::ResetTriggerParam(const char* name) {
    if (sky::Animator* a = anim.Get()) a->ResetTrigger(name);
}
bool 玩家主要代码::GetBoolParam(const char* name) const {
    const sky::Animator* a = anim.Get();
    // Without an animator each flag reads false, so JumpMode treats every jump as one from the
    // ground.
    return a && a->GetBool(name);
}
