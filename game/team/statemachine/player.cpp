// Player: creation, initialisation, the switch contract and the engine steps.
#include "game/team/statemachine/player.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphic.h"
#include "game/combat/element/globle.h"
#include "game/combat/fx_manager.h"
#include "game/combat/projectiles/attackarea.h"
#include "game/render/attack_sense.h"
#include "game/team/character_action_exit.h"
#include "game/team/combat_agent.h"
#include "game/team/combat_buttons.h"
#include "game/team/gamemanager.h"
#include "game/team/kit_base.h"
#include "game/team/player_key_bindings.h"
#include "game/team/statemachine/player_ability_state.h"
#include "game/team/statemachine/player_animation_enum.h"
#include "game/team/statemachine/player_attack_state.h"
#include "game/team/statemachine/player_dash_state.h"
#include "game/team/statemachine/player_idle_state.h"
#include "game/team/statemachine/player_state_machine.h"
#include "game/team/statemachine/player_walk_state.h"
#include "game/team/statemachine/xingjianya.h"
#include "game/ui/player_controller.h"
#include "game/ui/ui_manager_common.h"

namespace {
gamemanager* Manager() { return gamemanager::instance.Get(); }
constexpr int kRunTrailEffect = 5;
constexpr int kSortingOrder = 10;
constexpr float kStrength = 10;
constexpr float kDefaultHealth = 80;
}  // namespace

// The operations the hero's clips call by their events.
SKY_DEFINE_METHODS(Player, Mainbehavier, SKY_METHOD(Player, DoDamage), SKY_METHOD(Player, AnimationTriggerEvent));

Player::Player() = default;
Player::Player(const Player& other) = default;
Player::~Player() = default;

void Player::RemapRefs(sky::RefRemap& remap) {
    Mainbehavier::RemapRefs(remap);
    // A reference field added to this class must be listed here to be remapped with the others.
    remap(OneWayPlatform, running, EnergyBar, Resource, cdimage, abilitycdimage, spriteRenderer, playerAnimationEnum,
          attackarea, m_playerController, m_cameraPoint);
}

void Player::CreationStep() {
    Mainbehavier::CreationStep();
    playerAnimationEnum = gameObject()->GetComponent<PlayerAnimationEnum>();
    // The machine has to exist before the states, because each of them is built with a reference
    // to it.
    StateMachine = std::make_unique<PlayerStateMachine>();
    IdleState = std::make_unique<PlayerIdleState>(*this, *StateMachine);
    WalkState = std::make_unique<PlayerWalkState>(*this, *StateMachine);
    AbilityState = std::make_unique<PlayerAbilityState>(*this, *StateMachine);
    AttackState = std::make_unique<PlayerAttackState>(*this, *StateMachine);
    DashState = std::make_unique<PlayerDashState>(*this, *StateMachine);
    AttackState->uniccode = gameObject()->GetComponent<星见雅>();
    // The learning agent drives the body when it sits beside it.
    isagent = gameObject()->GetComponent<CombatAgent>() != nullptr;
    _Initialize(gameObject()->GetComponent<sky::Animator>());
}

// The show-up plays once the machine stands in idle.
void Player::FirstFrameStep() {
    StateMachine->Initialize(IdleState.get());
    Initialize();
    // Set before the change, so the ability state already holds it on entry.
    AbilityState->type = -1;
    ChangeState(AbilityState.get());
}

void Player::Initialize() {
    // Once Initialized is 1 the call does nothing, which keeps a repeat from spawning a second run
    // trail and adding the starting resource again.
    if (Initialized == 1) return;
    sky::Transform* cmp = transform()->Find(kCameraPointName);
    if (!cmp) sky::Log::Warning("Player: hero '" + gameObject()->name() + "' has no camera anchor 'CMP'", this);
    m_cameraPoint = cmp ? cmp->gameObject() : nullptr;
    DashAble = true;
    jumpcount = 1;
    Jumpattacking = false;
    scale = std::fabs(transform()->localScale().z);
    // A z scale of zero, infinity or no number becomes 1; a mirrored -1.5 has already become 1.5.
    if (scale <= 0 || !std::isfinite(scale)) scale = 1;
    toughnessmax = 0;
    Globle::globles = 0;
    health = kDefaultHealth;  // the maximum a hero without one set gets in the base set-up
    // The tag this hero's attacks look for: a body tagged "enemy" targets "Player", and any other
    // targets "enemy".
    Enemy = gameObject()->CompareTag("enemy") ? "Player" : "enemy";
    if (!attackarea.empty() && attackarea[0]) attackarea[0]->enemytag = Enemy;
    Mainbehavier::Initialize();
    BindCombatUI();
    // Both images are needed before the resource widget is built; it then stays hidden until reset
    // shows it for the hero on the field.
    if (cdimage && abilitycdimage) {
        EnsureResourceUI();
        ShowResourceWidget(false);
    }
    CombatButtons::PlayState(cdimage.Get(), false);
    required_energy = kSkillCost;
    Add_Resource(3);
    attackcount = 1;
    // The ground mask is the third entry, hence the size test; with a shorter list the mask keeps
    // its earlier value.
    if (gamemanager* gm = Manager(); gm && gm->colliders.size() > 2) ground = gm->colliders[2];
    // Zero would leave the hero without a facing.
    if (direction == 0) direction = 1;
    pivotadjust = -1;
    strength = kStrength;
    SetATK(baseATK);
    ShowHealthBar();
    if (sky::RigidBody2D* body = rb.Get()) body->SetInterpolation(sky::Interpolation::Interpolate);
    spriteRenderer = gameObject()->GetComponent<sky::SpriteRenderer>();
    if (sky::SpriteRenderer* r = spriteRenderer.Get()) r->sortingOrder = kSortingOrder;
    if (FXManager* fx = FXManager::instance.Get())
        if (sky::SceneObject* trail = fx->PlayFX(kRunTrailEffect, {0.4f, 0, 0}, gameObject()))
            running = trail->GetComponentInChildren<sky::ParticleSystem>(true);
}

bool Player::IsActiveHero() const {
    gamemanager* gm = Manager();
    return gm && gm->player.Get() == gameObject();
}

// --- the switch contract ---

void Player::reset() {
    // Unfinished background actions are ended first, so none of them runs on into the new turn on
    // the field.
    CharacterActionExit::ExitAllBackground(gameObject());
    ClearDodgeCounterWindow();
    AttackHoldTime = 0;
    if (!Manager()) {
        Controlable = false;
        ShowResourceWidget(false);
        return;
    }
    if (!IsActiveHero()) {
        ShowResourceWidget(false);
        return;
    }
    EnsureResourceUI();
    // Control first, so the pips are drawn as the widget appears. A hero the
    // learning agent drives stays the active hero without player control.
    Controlable = !isagent;
    ShowResourceWidget(true);
    setResourceUI();
    ShowOnHud();
    BindCombatUI();
    SetUltimateButton(ult_energy >= kUltEnergyMaximum);
    RefreshSkillButton();
    if (角色基础代码::SetPortrait) 角色基础代码::SetPortrait(0);
    if (角色基础代码::SetEbar) 角色基础代码::SetEbar(0);
    // The fill is a share of the maximum, held between 0 and 1 even if the energy lies outside its
    // range.
    if (sky::Image* bar = EnergyBar.Get()) bar->SetFillAmount(std::clamp(energy / kEnergyMaximum, 0.0f, 1.0f));
    if (UIManagerCommon* ui = UIManagerCommon::instance.Get()) ui->ChangeText(角色基础代码::FormatUltLabel(ult_energy));
    UIManagerCommon::UpdateUltEnergyColor(ult_energy, kUltEnergyMaximum);
    ShowHealthBar();
    // An action cut short by the switch may have left these closed, and the hero would come back
    // unable to move or attack.
    walkable = attackable = jumpable = true;
    attacking = false;
    isInvincible = false;
}

void Player::ShowOnHud() {
    PlayerController* hud = PlayerController::instance.Get();
    // Cleared when there is no HUD, so no stale object is handed out.
    m_playerController = hud ? hud->gameObject() : nullptr;
    if (hud) hud->UpdatePlayer(gameObject(), SelfElement);
}

// Takes away control and the widget but leaves the state machine alone, so an action in progress
// can play to its end.
void Player::returntoIdle() {
    ClearDodgeCounterWindow();
    Controlable = false;
    ShowResourceWidget(false);
}

bool Player::HasUnfinishedSwitchOutAction() const {
    // A dash does not count as unfinished; only ability and attack do.
    return InState(AbilityState.get()) || InState(AttackState.get());
}

void Player::ReleaseSwitchOutControl() {
    returntoIdle();
    // The movement input is zeroed so the hero does not keep walking on its last input while the
    // action finishes off the field.
    VM = HM = HM2 = 0;
    AttackHoldTime = 0;
    if (AttackState) AttackState->ClearQueuedSwitchOutInput();
}

// Ends the action by going to idle in any case. A hero that is back on the field by then stays
// active; the flag passed in is ignored.
void Player::RetireSwitchOutAction(bool) {
    if (StateMachine && !InState(IdleState.get())) ChangeState(IdleState.get());
    if (IsActiveHero()) return;
    setactivefalse();
}

void Player::setactivefalse() {
    // While a background action is finishing the object must stay active, as deactivation would
    // stop its routines.
    if (CharacterActionExit::IsFinishing(gameObject())) return;
    if (StateMachine) ChangeState(IdleState.get());
    PlayPlain("星见雅IDLE");
    if (sky::Animator* a = animator.Get()) a->Rebind();
    isInvincible = false;
    // Comes last, because deactivation also runs DisabledStep, which undoes pending time effects.
    gameObject()->SetActive(false);
}

// --- machine access ---

PlayerState* Player::CurrentState() const { return StateMachine ? StateMachine->CurrentPlayerState() : nullptr; }

// The null test matters: with no machine the current state is null too, and a missing state would
// otherwise match it.
bool Player::InState(const PlayerState* state) const { return state && CurrentState() == state; }

void Player::ChangeState(PlayerState* state) {
    if (StateMachine) StateMachine->ChangeState(state);
}

// --- engine steps ---

void Player::FrameStep() {
    gamemanager* gm = Manager();
    if (gm && gm->gameStatus) {
        // The count restarts, so a hold does not carry across this break. The base step and the
        // state are skipped as well.
        AttackHoldTime = 0;
        return;
    }
    TickDodgeWindow();
    Mainbehavier::FrameStep();
    // Only a game manager says who is on the field; without one the hero keeps its state.
    if (gm && !IsActiveHero()) {
        Controlable = false;
        // A benched hero in idle or walk has nothing left to finish and is switched off. In
        // attack, ability or dash it goes on through the steps below, without control.
        if (InState(IdleState.get()) || InState(WalkState.get())) {
            DisableEverything();
            setactivefalse();
            return;
        }
    }
    const float dt = std::max(0.0f, sky::Time::DeltaTime());
    const bool holding = Controlable && health > 0 && IsActiveHero() && PlayerKeyBindings::GameplayInputAllowed() &&
                         Attack();
    // Adds up only over unbroken frames: five frames of 0.02 s give 0.1 s, and one frame that
    // fails a condition sets it back to 0.
    AttackHoldTime = holding ? AttackHoldTime + dt : 0;
    if (PlayerState* state = CurrentState()) state->FrameUpdate();
    if (IsActiveHero()) {
        UpdateHud();
        if (Controlable) ReadInput();
    }
    // Runs after the state and the input, so forces set by either reach the body in the same
    // frame.
    ApplyForces();
    sky::RigidBody2D* body = rb.Get();
    if (body && InState(IdleState.get()) && body->velocity().y < -0.1f) jumping = true;  // walked off a ledge
    TickLanding();
    TickHurt();
}

void Player::TickDodgeWindow() {
    // Without a manager nobody counts as benched, so the window then closes only by time or death.
    if (health <= 0 || (Manager() && !IsActiveHero())) {
        ClearDodgeCounterWindow();
        return;
    }
    // Stops at zero: 0.3 s left and a 0.5 s frame give 0, not -0.2.
    dodgeCounterRemaining = std::max(0.0f, dodgeCounterRemaining - std::max(0.0f, sky::Time::DeltaTime()));
}

// Pushes towards a ledge are dropped; a force that is not a number is logged
// and counts as none, so the body never takes a broken velocity.
void Player::ApplyForces() {
    // Forces of 0.1 or less skip the edge test. WalkForce is left out, so walking towards a ledge
    // is not stopped here. A value that is not a number fails the comparison and reaches the
    // checks below.
    if ((std::fabs(StickForce.x) > 0.1f || std::fabs(Force) > 0.1f) && detectClosetoEdge(2)) {
        Force = 0;
        StickForce = {0, 0};
    }
    // One bad term would spoil the whole sum, so each is tested by itself and the log names the
    // one at fault.
    if (std::isnan(Force)) {
        sky::Log::Error("Force is NaN!", this);
        Force = 0;
    }
    if (std::isnan(WalkForce)) {
        sky::Log::Error("WalkForce is NaN!", this);
        WalkForce = 0;
    }
    if (std::isnan(StickForce.x)) {
        sky::Log::Error("StickForce.x is NaN!", this);
        StickForce.x = 0;
    }
    // Only the horizontal speed is replaced, so gravity and jumps keep theirs. A walk of 4 against
    // a push of -1 gives 3.
    if (sky::RigidBody2D* body = rb.Get()) body->SetVelocity({StickForce.x + WalkForce + Force, body->velocity().y});
}

void Player::TickLanding() {
    if (!jumping) return;
    sky::RigidBody2D* body = rb.Get();
    // Stays set until landing. Without it, the ground still touched while rising at take-off would
    // count as a landing at once.
    if (body && body->velocity().y <= 0) Falling = true;
    const sky::Collider2D* c = coll.Get();
    if (!Falling || !c || !c->IsTouchingLayers(ground | building)) return;
    jumpcount = 1;
    jumping = false;
    jumpable = true;
    airAttackIndex = 0;
    Falling = false;
    // Landing in mid-attack restores the jump but leaves the state, the animation and the turn and
    // ability flags to the attack.
    if (attacking) return;
    // A stunned hero is not moved to idle here; TickHurt does that once its stiffness has run out.
    if (!GetBool(Kelm::Stancewright::Parameters::Stunk) && !InState(IdleState.get())) ChangeState(IdleState.get());
    PlayPlain("星见雅IDLE");
    if (gamemanager* gm = Manager()) gm->changecharacterable = true;
    turnaroundable = abilityable = true;
}

// A hurt hero may dash out while its stiffness lasts; then it stands again.
void Player::TickHurt() {
    using Kelm::Stancewright::Parameters;
    if (!GetBool(Parameters::GetHit)) return;
    // The hurt clip is requested again in each stiff frame in which no dash comes about.
    if (stiffness > 0) {
        if (!Dash()) PlayPlain("GetHurt");
        return;
    }
    SetBool(Parameters::GetHit, false);
    SetBool(Parameters::Stunk, false);
    // A hero that dashed out keeps its dash state; any other goes back to idle.
    if (!InState(DashState.get())) ChangeState(IdleState.get());
}

void Player::PhysicsStep() {
    Mainbehavier::PhysicsStep();
    // Not stopped at zero, so it runs on into negative values; compare with <= 0, not with
    // equality.
    dashcd -= sky::Time::FixedDeltaTime();
    if (PlayerState* state = CurrentState()) state->PhysicsUpdate();
}

void Player::AfterFrameStep() {
    if (Controlable && IsActiveHero()) UIManagerCommon::UpdateUltEnergyColor(ult_energy, kUltEnergyMaximum);
}

// Deactivation stops the body's routines: what the slow time or the dash
// timer still meant to undo is undone here.
void Player::DisabledStep() { UndoPendingTimeEffects(); }

void Player::DestroyedStep() { UndoPendingTimeEffects(); }

// Deactivation and destruction both lead here. Each half lowers its pending flag before undoing,
// so a second call finds nothing left to do.
void Player::UndoPendingTimeEffects() {
    gamemanager* gm = Manager();
    if (m_slowTimePending) {
        m_slowTimePending = false;
        // The time scale belongs to the whole game, so a hero switched off during its slow time
        // would leave everything slowed.
        gamemanager::SetGameplayTimeScale(1);
        if (sky::Animator* a = animator.Get()) a->speed = 1;
        if (gm) gm->changecharacterable = true;
    }
    if (m_dashTimerPending) {
        m_dashTimerPending = false;
        // The handle is emptied because the routine no longer runs to clear it.
        dashTimerRoutine = {};
        Dashing = false;
        isInvincible = false;
        // The default mode of AttackSense is used when that service exists; the time scale is set
        // directly only without it.
        if (AttackSense* sense = AttackSense::Instance())
            sense->CMChangetoDefaultmode();
        else
            gamemanager::SetGameplayTimeScale(1);
        if (gm) gm->changecharacterable = true;
    }
}

// The agent is looked up only if one was found at creation; one added to the object later is not
// noticed, and the answer is null.
CombatAgent* Player::DrivingAgent() const { return isagent ? gameObject()->GetComponent<CombatAgent>() : nullptr; }
