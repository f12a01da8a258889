// 玩家主要代码: initialisation, the switch contract, the engine steps and the platforms.
#include "game/team/older/player_main_code.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/ui/graphic.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/element/globle.h"
#include "game/combat/fx_manager.h"
#include "game/combat/projectiles/attackarea.h"
#include "game/stages/one_way_platform.h"
#include "game/stages/scriptable/character_data.h"
#include "game/stages/scriptable/item_data.h"
#include "game/team/character_action_exit.h"
#include "game/team/combat_buttons.h"
#include "game/team/gamemanager.h"
#include "game/team/kit_base.h"
#include "game/team/player_key_bindings.h"
#include "game/ui/health_bar.h"
#include "game/ui/joystick.h"
#include "game/ui/player_controller.h"
#include "game/ui/ui_manager_common.h"

namespace {
gamemanager* Manager() { return gamemanager::instance.Get(); }
constexpr int kRunTrailEffect = 5;
constexpr int kSortingOrder = 10;
constexpr float kStrength = 10;
constexpr float kToughnessMax = 8;
constexpr float kDefaultHealth = 80;
constexpr float kEdgeProbe = 2;
constexpr float kStickDropThrough = -0.3f;
constexpr float kRestDelay = 0.01f;
::OneWayPlatform* PlatformOf(sky::SceneObject* o) { return o ? o->GetComponent<::OneWayPlatform>() : nullptr; }
}  // namespace

// The operations the hero's clips call by their events.
SKY_DEFINE_METHODS(玩家主要代码, Mainbehavier, SKY_METHOD(玩家主要代码, KeeepAttacking),
                   SKY_METHOD(玩家主要代码, setactivefalse), SKY_METHOD(玩家主要代码, resetGravity),
                   SKY_METHOD(玩家主要代码, resetJAcd), SKY_METHOD(玩家主要代码, FallingStatus))

void OlderPressLatch::Note(bool down, int frameNow, double now) {
    // The frame number stays after Take, so a press reported again in the same frame is ignored
    // and cannot be used twice.
    if (!down || frameNow == frame) return;
    frame = frameNow;
    time = now;
    pending = true;
}

bool OlderPressLatch::Take(double now) {
    if (!pending) return false;
    // The press is used up even when it is too old. Noted at 5.00, it is granted at 5.08, while at
    // 5.15 the answer is false and the press is gone.
    pending = false;
    return now - time <= kHoldSeconds;
}

玩家主要代码::玩家主要代码() = default;
玩家主要代码::~玩家主要代码() = default;

void 玩家主要代码::RemapRefs(sky::RefRemap& remap) {
    Mainbehavier::RemapRefs(remap);
    remap(cdimage, abilitycdimage, OneWayPlatform, TargetLock, EnergyBar, WeaponInst, running, spriteRenderer,
          attackarea, m_playerController, m_cameraPoint, m_lastLockTarget);
}

void 玩家主要代码::Initialize() {
    if (Initialized == 1) return;
    if (sky::Transform* cmp = transform()->Find(kCameraPointName)) m_cameraPoint = cmp->gameObject();
    DashAble = true;
    jumpcount = 1;
    jumpattacking = false;
    scale = transform()->localScale().z;
    defaultsound = true;
    toughnessmax = kToughnessMax;
    Globle::globles = 0;
    health = kDefaultHealth;  // the maximum of a hero without one set
    for (auto& area : attackarea)
        if (::attackarea* a = area.Get()) a->enemytag = "enemy";
    Mainbehavier::Initialize();
    // The buttons have to be bound before PlayState can show them as ready.
    BindCombatUI();
    CombatButtons::PlayState(cdimage.Get(), true);
    CombatButtons::PlayState(abilitycdimage.Get(), true);
    attackcount = 1;
    // A facing of 0 is no facing, and OlderDriverSteps::FaceBody would ignore it.
    if (direction == 0) direction = 1;
    pivotadjust = -1;
    strength = kStrength;
    SetATK(baseATK);
    ShowHealthBar();
    Enemy = "enemy";
    if (sky::RigidBody2D* body = rb.Get()) body->SetInterpolation(sky::Interpolation::Interpolate);
    spriteRenderer = gameObject()->GetComponent<sky::SpriteRenderer>();
    if (sky::SpriteRenderer* r = spriteRenderer.Get()) r->sortingOrder = kSortingOrder;
    // The running trail is optional: without the manager or the effect, running stays empty.
    if (FXManager* fx = FXManager::instance.Get())
        if (sky::SceneObject* trail = fx->PlayFX(kRunTrailEffect, {0.4f, 0, 0}, gameObject()))
            running = trail->GetComponentInChildren<sky::ParticleSystem>(true);
}

bool 玩家主要代码::IsActiveHero() const {
    gamemanager* gm = Manager();
    return gm && gm->player.Get() == gameObject();
}

bool 玩家主要代码::CanUpdateCombatUI() const { return iscontrolable && IsActiveHero(); }

// --- the switch contract ---

// The hero arrives falling: attack and skill wait for the landing.
void 玩家主要代码::reset() {
    CharacterActionExit::ExitAllBackground(gameObject());
    if (sky::SceneObject* binder = m_playerController.Get())
        if (auto* hud = binder->GetComponent<PlayerController>()) hud->UpdatePlayer(gameObject(), SelfElement);
    if (角色基础代码::SetPortrait) 角色基础代码::SetPortrait(1);
    BindCombatUI();
    ShowHealthBar();
    resetGravity();
    // setactivefalse switched the animator off when the hero left, so it has to come back on here.
    if (sky::Animator* a = anim.Get()) a->SetEnabled(true);
    // A hero called back in the middle of a swing keeps the locks of that swing.
    if (!attacking) EnableEverything();
    FallingStatus();
    iscontrolable = true;
}

void 玩家主要代码::returntoIdle() {
    // Cleared before the delayed call is queued, because setactivefalse does nothing while the
    // hero is controllable.
    iscontrolable = false;
    DisableEverything();
    // Presses made before leaving must not be carried out on return.
    m_dashPress.Clear();
    m_jumpPress.Clear();
    m_stickRise.Clear();
    float delay = kRestDelay;
    if (sky::Animator* a = anim.Get(); a && attacking) {
        const sky::AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
        const float rest = info.length * (1 - info.normalizedTime);
        // A 0.8 second clip at 0.5 delays the hiding by 0.4 seconds. A looping state past its
        // first round gives a negative rest and keeps the short default.
        if (std::isfinite(rest) && rest > 0) delay = rest;
    }
    Invoke(kSetActiveFalse, delay);
}

void 玩家主要代码::setactivefalse() {
    // Checked again when the delay is over: a hero who came back meanwhile is controllable again
    // through reset and must stay visible.
    if (CharacterActionExit::IsFinishing(gameObject()) || iscontrolable) return;
    if (sky::Animator* a = anim.Get()) {
        // Rebinding returns the animator to its default state, so the next entry does not resume
        // the old clip.
        a->Rebind();
        a->SetEnabled(false);
    }
    gameObject()->SetActive(false);
}

// The flags decide first, then a rest state means nothing is left to finish. Any other state
// counts as unfinished while the exit machinery is finishing it or a non-looping clip has not
// reached its end.
bool 玩家主要代码::HasUnfinishedSwitchOutAction() const {
    if (attacking || jumpattacking) return true;
    const sky::Animator* a = anim.Get();
    if (!a) return false;
    const sky::AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    for (const char* rest : kRestStates)
        if (info.IsName(rest)) return false;
    if (CharacterActionExit::IsFinishing(const_cast<sky::SceneObject*>(gameObject()))) return true;
    return !info.loop && info.normalizedTime < 1;
}

void 玩家主要代码::ReleaseSwitchOutControl() {
    // A hiding queued by returntoIdle would otherwise cut off the action that is now allowed to
    // finish.
    CancelInvoke(kSetActiveFalse);
    iscontrolable = false;
    VM = HM = HM2 = 0;
    DisableEverything();
}

void 玩家主要代码::RetireSwitchOutAction(bool) {
    StopAttacking();
    jumpattacking = false;
    attacking = false;
    // The active hero has its action stopped but stays on the field.
    if (IsActiveHero()) return;
    setactivefalse();
}

// Catching up on the time spent off the field.
void 玩家主要代码::cdadjust(float time) {
    BindCombatUI();
    LowerCooldown(Skillcooldownnow, time, Skillcooldown);
    LowerCooldown(abilitycooldownnow, time, abilitycooldown);
    CombatButtons::PlayState(cdimage.Get(), Skillcooldownnow <= 0);
    CombatButtons::PlayState(abilitycdimage.Get(), abilitycooldownnow <= 0);
}

// The remaining value is a fraction of the whole cool-down: 3 seconds off a 12 second one lower 1
// to 0.75. The last step may end slightly below 0, which is why readers test for 0 or less.
void 玩家主要代码::LowerCooldown(float& remaining, float elapsed, float seconds) {
    if (!std::isfinite(remaining)) remaining = 0;
    if (remaining <= 0) return;
    // Written as a negated comparison so that a value that is not a number also lands here.
    if (!(seconds > 0) || !std::isfinite(seconds)) {
        remaining = 0;
        return;
    }
    // An unusable elapsed time leaves the cool-down as it was.
    if (!(elapsed > 0) || !std::isfinite(elapsed)) return;
    remaining -= elapsed / seconds;
}

// --- engine steps ---

void 玩家主要代码::FrameStep() {
    Mainbehavier::FrameStep();
    PollPresses();
    // The horizontal speed is rebuilt each frame from stick, walk and push, so 3, 0 and 2 give 5.
    // The vertical speed is kept, or gravity and jumps would be lost.
    if (sky::RigidBody2D* body = rb.Get()) body->SetVelocity({StickForce.x + WalkForce + Force, body->velocity().y});
    if ((std::fabs(StickForce.x) > 0.1f || std::fabs(Force) > 0.1f) && detectClosetoEdge(kEdgeProbe)) {
        Force = 0;
        StickForce = {0, 0};
    }
    if (!AttackHeld()) mousedown = false;
    cdcount();
    // Runs on every frame of stiffness, so attackable set elsewhere does not last until the
    // stiffness is over.
    if (stiffness > 0) attackable = false;
    if (attacking) SticktoGround();
    if (CType == CreatureType::Normal)
        if (HealthBar* bar = healthbar.Get()) bar->setHealth(health);
    DrivePlatform();
}

void 玩家主要代码::cdcount() {
    // Losing either button reference triggers a new binding of both.
    if (!cdimage || !abilitycdimage) BindCombatUI();
    const float dt = sky::Time::DeltaTime();
    if (Skillcooldownnow > 0) {
        LowerCooldown(Skillcooldownnow, dt, Skillcooldown);
        // A hero without control keeps cooling down but must not touch the buttons, which may
        // already show another hero's state.
        if (iscontrolable) CombatButtons::PlayState(cdimage.Get(), false);
    } else if (iscontrolable) {
        CombatButtons::PlayState(cdimage.Get(), true);
    }
    if (abilitycooldownnow > 0) {
        LowerCooldown(abilitycooldownnow, dt, abilitycooldown);
        if (iscontrolable) CombatButtons::PlayState(abilitycdimage.Get(), false);
    } else if (iscontrolable) {
        CombatButtons::PlayState(abilitycdimage.Get(), true);
    }
}

void 玩家主要代码::DrivePlatform() {
    sky::SceneObject* remembered = OneWayPlatform.Get();
    if (!remembered) return;
    ::OneWayPlatform* platform = PlatformOf(remembered);
    Joystick* stick = Joystick::instance.Get();
    const bool down = PlayerKeyBindings::GetKey(PlayerKeyBindings::Action::MoveDown) ||
                      (stick && stick->Vertical() < kStickDropThrough);
    if (down && platform) platform->through();
    // The platform remembers a single player, so the hero standing on it claims it again whenever
    // another has been entered.
    if (platform && platform->player.Get() != gameObject()) platform->player = gameObject();
}

void 玩家主要代码::PhysicsStep() {
    Mainbehavier::PhysicsStep();
    const float dt = sky::Time::FixedDeltaTime();
    if (JAcd > 0) {
        JAcd -= dt;
        // Reached once per countdown: at 0 or below, the outer test skips the following steps.
        if (JAcd <= 0) resetJAcd();
    }
    if (DashCD > 0) DashCD -= dt;
    soundcount -= dt;
}

void 玩家主要代码::AfterFrameStep() {
    if (IsActiveHero()) UIManagerCommon::UpdateUltEnergyColor(ult_energy, kUltEnergyMaximum);
}

// --- platforms ---

void 玩家主要代码::CollisionEntered(const sky::Collision2D& c) {
    sky::SceneObject* other = c.gameObject();
    if (!other || !other->CompareTag(kOneWayTag)) return;
    const sky::Collider2D* own = coll.Get();
    const sky::Collider2D* theirs = c.collider;
    // The report alone is not enough: the hero's own collider must really touch the platform's.
    if (!own || !theirs || !own->IsTouching(*theirs)) return;
    OneWayPlatform = other;
    if (::OneWayPlatform* platform = PlatformOf(other)) platform->player = gameObject();
}

void 玩家主要代码::CollisionExited(const sky::Collision2D& c) {
    sky::SceneObject* other = c.gameObject();
    // When the hero steps from one platform to the next, the exit from the first may come after
    // the entry to the second, and must not erase the second.
    if (!other || OneWayPlatform.Get() != other) return;
    // The platform is released only if it still names this hero; another may have claimed it.
    if (::OneWayPlatform* platform = PlatformOf(other); platform && platform->player.Get() == gameObject())
        platform->player = nullptr;
    OneWayPlatform = nullptr;
}

void 玩家主要代码::MouseUpAsButton() { mousedown = false; }
