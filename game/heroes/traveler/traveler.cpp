/*
 * Runs a playable hero as a state machine: CheckAtacking and CheckUlting turn the body's input
 * into a state change, WhileEnterState prepares the new state and starts its animation, and the
 * update methods carry it on until it ends. The blows themselves come from WindSword,
 * WindSwordrelease and ReleaseTornado, registered by name for animation clips to call and ignored
 * outside their state. The skill's strikes share the body's first hit volume, which holds the
 * element taken up until the skill exits. Energy flows in through the subscription to the body's
 * OnHitTarget and is spent on entering the ultimate.
 */
#include "game/heroes/traveler/traveler.h"

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/mainbehavier.h"
#include "game/combat/projectiles/attackarea.h"
#include "game/combat/projectiles/tornado.h"
#include "game/team/controlable.h"
#include "game/team/gamemanager.h"
#include "game/team/player_key_bindings.h"

SKY_DEFINE_METHODS(旅行者, 角色基础代码, SKY_METHOD(旅行者, WindSword), SKY_METHOD(旅行者, WindSwordrelease),
                   SKY_METHOD(旅行者, ReleaseTornado));

旅行者::旅行者() { comboResetTime = kComboResetTime; }

void 旅行者::RemapRefs(sky::RefRemap& remap) {
    角色基础代码::RemapRefs(remap);
    remap(windsword, tornado, tornado2);
}

void 旅行者::CreationStep() {
    角色基础代码::CreationStep();
    Controlable* body = maincode.Get();
    if (!body) return;
    // The subscribed body is remembered apart from maincode, so DestroyedStep disconnects from
    // this same body even if maincode points elsewhere by then.
    m_hitTargetBody = body;
    m_hitTargetSubscription = body->OnHitTarget.Connect(
        this, [this](const Attackdata& attack, Mainbehavier* target) { OnHitTarget(attack, target); });
}

void 旅行者::DestroyedStep() {
    // The body may already be destroyed at this point, but the handler captures this and must not
    // stay connected after the hero is gone, hence the lookup that still reaches a destroyed body.
    if (Controlable* body = m_hitTargetBody.GetEvenIfDestroyed()) body->OnHitTarget.Disconnect(m_hitTargetSubscription);
    m_hitTargetBody = nullptr;
    角色基础代码::DestroyedStep();
}

void 旅行者::FrameStep() {
    // The ready signal belongs to the one frame that crosses zero, because the outer test fails
    // afterwards. With 0.01 s left and a 0.016 s frame, the value ends at -0.006 and the button
    // lights up.
    if (cooldownRemaining > 0) {
        cooldownRemaining -= sky::Time::DeltaTime();
        if (cooldownRemaining <= 0 && CanUpdateCombatUI()) maincode->SetAbilityButtonReady(true);
    }
    角色基础代码::FrameStep();
    TickDiagnostics();
}

// Only the hero's own melee strikes on foes fill the ultimate; the tornado's
// hits, reaction damage and hits on anything without the hostile tag do not.
void 旅行者::OnHitTarget(const Attackdata& attack, Mainbehavier* target) {
    Controlable* body = maincode.Get();
    if (!body || !target || attack.Source.Get() != body || attack.IsReactionDamage) return;
    // A body with no Enemy tag has no foes, so its hits earn nothing.
    if (attack.ApplicationTag == kBurstTag || body->Enemy.empty() || !target->gameObject()->CompareTag(body->Enemy))
        return;
    ChangeUltEnergy(ultEnergyPerHit);
}

bool 旅行者::UltReady() const { return ult_energy >= UltEnergyMaximumForUI(); }

// The order of the tests is the priority when several keys are down: ultimate, skill, then attack.
// An ultimate without energy or a skill on cooldown falls through to the next test instead of
// blocking it. True means the state has changed, so the caller must not set another one over it.
bool 旅行者::CheckAtacking() {
    Controlable* body = maincode.Get();
    if (!body) return false;
    if (body->IsULT() && UltReady()) {
        ChangeState(State::ULT);
        return true;
    }
    if (body->IsAbility() && cooldownRemaining <= 0) {
        ChangeState(State::Skill);
        return true;
    }
    if (body->IsAttacking()) {
        ChangeState(body->jumping ? State::JumpAttack : State::Attack);
        return true;
    }
    return false;
}

bool 旅行者::CheckUlting() {
    Controlable* body = maincode.Get();
    if (!body || !body->IsULT() || !UltReady()) return false;
    ChangeState(State::ULT);
    return true;
}

void 旅行者::PlayState(const std::string& state, bool fromStart) {
    sky::Animator* anim = animator.Get();
    if (!anim) return;
    if (fromStart)
        anim->Play(state, 0, 0);
    else
        anim->Play(state, 0);
}

bool 旅行者::InAnimatorState(const char* state) const {
    const sky::Animator* anim = animator.Get();
    return anim && anim->GetCurrentAnimatorStateInfo(0).IsName(state);
}

void 旅行者::WhileEnterState(State state) {
    角色基础代码::WhileEnterState(state);
    switch (state) {
        case State::Idle: PlayState(kIdleState, false); break;
        case State::Walk: PlayState(kWalkState, false); break;
        case State::Attack: EnterAttack(); break;
        case State::Skill: EnterSkill(); break;
        case State::Parry: PlayState(kParryState, true); break;
        case State::Jump: PlayState(kJumpState, false); break;
        case State::Fall: PlayState(kFallState, false); break;
        case State::JumpAttack: EnterJumpAttack(); break;
        case State::Dash:
            // A dash without a direction is a backward hop and shows the jump pose.
            PlayState(neutralDash ? kJumpState : kDashState, false);
            ResetAttackCombo();
            break;
        case State::ULT: EnterUlt(); break;
        default: break;
    }
}

// The index counts from 0 and the animator states from 1. Index 4 plays "攻击5", steps to 5, exceeds
// 4 and wraps to 0. While a hit plays, attackIndex therefore already points to the next one.
void 旅行者::EnterAttack() {
    comboTimer = comboResetTime;
    PlayState(kAttackStatePrefix + std::to_string(attackIndex + 1), true);
    attackIndex += 1;
    if (attackIndex > kComboLength - 1) attackIndex = 0;
}

void 旅行者::EnterSkill() {
    // Clears what the previous skill left behind; with touchelement false, this skill can take up
    // an element of its own.
    windSwordTimer = 0;
    m_releaseStartTime = 0;
    touchelement = false;
    // The cooldown runs from entry, not from the release, so charging time counts towards it. With
    // the defaults, a full 2 s charge outlasts the 1 s cooldown.
    cooldownRemaining = skillCooldown;
    if (Controlable* body = maincode.Get()) {
        body->WalkForce = 0;
        body->SetAbilityButtonReady(false);  // the body writes the HUD only while on the field
    }
    PlayState(kSkillWindUpState, true);
}

void 旅行者::EnterJumpAttack() {
    ResetAttackCombo();
    Controlable* body = maincode.Get();
    if (body) {
        body->attacking = true;
        if (sky::RigidBody2D* rb = body->rb.Get()) {
            // Stopping the fall and switching gravity off makes the chop hang in the air.
            // UpdateJumpAttack restores gravity after the float time, and WhileExitState does so
            // too in case the state ends sooner.
            rb->SetVelocityY(0);
            rb->SetGravityScale(0);
        }
    }
    PlayState(kJumpAttackState, true);
}

void 旅行者::EnterUlt() {
    // Pays one full bar. Both checks that lead here from input require UltReady first, so the
    // energy is there to spend.
    ChangeUltEnergy(-UltEnergyMaximumForUI());
    ResetAttackCombo();
    if (Controlable* body = maincode.Get()) {
        body->WalkForce = 0;
        // WhileExitState puts these three flags back. A flag added here needs its counterpart
        // there, or it outlasts the ultimate.
        body->attacking = true;
        body->turnaroundable = false;
        body->isInvincible = true;
    }
    PlayState(kUltState, true);
}

void 旅行者::WhileExitState(State state) {
    角色基础代码::WhileExitState(state);
    Controlable* body = maincode.Get();
    switch (state) {
        case State::ULT:
            if (body) {
                body->attacking = false;
                body->turnaroundable = true;
                body->isInvincible = false;
            }
            ResetGravity();
            break;
        case State::JumpAttack:
            if (body) {
                body->StopAttacking();
                body->attacking = false;
            }
            ResetAttackCombo();
            ResetGravity();
            break;
        // Doing this on exit covers an interrupted skill as well as a finished one, so the element
        // does not linger in the hit volume.
        case State::Skill: ReleaseHitboxElement(); break;
        default: break;
    }
}

void 旅行者::WhileUpdate(State state) {
    UpdateComboTimer();
    角色基础代码::WhileUpdate(state);
    if (state == State::JumpAttack)
        UpdateJumpAttack();
    else if (state == State::ULT)
        HandleAttack(1);
}

void 旅行者::UpdateJumpAttack() {
    if (timer > kJumpAttackFloatTime) ResetGravity();
    Walk();
    Controlable* body = maincode.Get();
    // Ground contact counts only after 0.25 s, so a chop started close to the ground is not ended
    // by the contact it began with. One that never lands is ended after 1.2 s.
    bool landed = body && body->OnGround && timer > kJumpAttackLandingTime;
    if (timer > kJumpAttackLongest || landed) ReturnToIdle();
}

// The skill runs through its three animator states: the wind-up, the charge
// (conjuring wind swords while the key is held) and the release.
void 旅行者::SkillBehavior() {
    if (InAnimatorState(kSkillWindUpState)) {
        if (AnimaEnd(1)) {
            PlayState(kSkillChargeState, true);
            charging = true;
            charge = 0;
        }
        return;
    }
    if (InAnimatorState(kSkillChargeState)) {
        UpdateSkillCharge();
        return;
    }
    // The time limit counts from the release's start: measured from the skill's
    // start, a full charge would cut its own release off before the strike.
    const bool releaseOver = AnimaEnd(1) || timer - m_releaseStartTime > kSkillLongest;
    // An animator showing none of the three skill states also ends the skill, so the hero cannot
    // get stuck in it. For a release begun at 2.4 s, the limit passes at 4.4 s. A key already
    // pressed chains straight into the next move; otherwise the hero goes idle.
    if (!InAnimatorState(kSkillReleaseState) || releaseOver) {
        if (!CheckAtacking()) ReturnToIdle();
    }
}

void 旅行者::UpdateSkillCharge() {
    if (charging) {
        float dt = sky::Time::DeltaTime();
        charge += dt;
        windSwordTimer += dt;
        // Gives at most one sword per frame, since the timer restarts from 0 and drops the excess.
        // At 0.016 s per frame and the default interval of 0.02 s, a sword appears every second
        // frame, or every 0.032 s.
        if (windSwordTimer >= windSwordInterval) {
            windSwordTimer = 0;
            SpawnWindSword();
        }
    }
    bool held = PlayerKeyBindings::GetKey(PlayerKeyBindings::Action::Skill);
    // Letting go of the key or reaching full charge starts the release. A key let go during the
    // wind-up still gets one charge update before this test ends the charge.
    if (charging && held && charge < maxChargeTime) return;
    charging = false;
    m_releaseStartTime = timer;
    PlayState(kSkillReleaseState, true);
}

attackarea* 旅行者::FirstAttackArea() const {
    Controlable* body = maincode.Get();
    if (!body || body->attackarea.empty()) return nullptr;
    return body->attackarea.front().Get();
}

void 旅行者::SpawnWindSword() {
    attackarea* area = FirstAttackArea();
    sky::SceneObject* source = windsword.Get();
    if (!source || !area) return;
    sky::Vec3 at = area->transform()->position();
    at.z = 0;
    sky::Quat spin = sky::Quat::Euler(static_cast<float>(sky::Random::Range(0, 360)),
                                      static_cast<float>(sky::Random::Range(0, 360)),
                                      static_cast<float>(sky::Random::Range(0, 360)));
    sky::SceneObject* sword = sky::Instantiate(*source, at, spin);
    // The pull comes before the check on the copy, so foes are gathered even when no sword could
    // be made.
    area->gather(1, 1);
    if (!sword) return;
    if (auto* sprite = sword->GetComponent<sky::SpriteRenderer>()) {
        // maincode needs no check here, because FirstAttackArea returns an area only when there is
        // a body.
        sky::Color tint = Mainbehavier::getcolorcode(maincode->currentElement);
        sprite->color = tint;
        if (const auto& material = sprite->material()) material->SetColor("_Color", tint);
    }
}

void 旅行者::StrikeWithWindSword(float knockback, bool takeElement) {
    attackarea* area = FirstAttackArea();
    Controlable* body = maincode.Get();
    // A clip event can arrive after the skill has been left; the state test drops it.
    if (currentState != State::Skill || !area || !body) return;
    // The element has to be in the hit volume before attack runs, so that the first strike already
    // carries it. Damage is attack scaled by a percentage: 200 at 150 percent gives 300.
    if (takeElement) ApplyElementToHitbox(*area);
    area->setDamageData(body->ATK() * body->ATKpercent / 100, knockback, body->strengthy, Mainbehavier::Element::风,
                        Mainbehavier::hitmode::q轻击, Mainbehavier::AttackType::Spread);
    area->attack();
}

void 旅行者::WindSword() { StrikeWithWindSword(kWindSwordKnockback, true); }

// Passing false means the final blow uses the element taken up by earlier strikes and does not
// look for a new one.
void 旅行者::WindSwordrelease() { StrikeWithWindSword(kReleaseKnockback, false); }

// The first element met during one skill is kept in the hit volume and
// colours the following wind swords, until the skill ends.
void 旅行者::ApplyElementToHitbox(attackarea& area) {
    Controlable* body = maincode.Get();
    if (touchelement || !body) return;
    // The first element on the body's own list wins, and the hit volume is asked only when that
    // list gives none. If both give none, touchelement stays false and the next strike tries
    // again.
    Mainbehavier::Element carried = body->Elist.empty() ? Mainbehavier::Element::无 : body->Elist[0];
    if (carried != Mainbehavier::Element::无) {
        area.Aelement = Mainbehavier::elementtransform(carried);
        body->currentElement = carried;
        touchelement = true;
        return;
    }
    area.getelement();
    if (area.Aelement != Mainbehavier::Element::无) {
        touchelement = true;
        body->currentElement = area.Aelement;
    }
}

void 旅行者::ReleaseHitboxElement() {
    // Only an element taken up by this skill is cleared; without one, the hit volume is left as it
    // is.
    if (!touchelement) return;
    if (attackarea* area = FirstAttackArea()) area->Aelement = Mainbehavier::Element::无;
    touchelement = false;
}

void 旅行者::ReleaseTornado() {
    sky::SceneObject* source = tornado.Get();
    Controlable* body = maincode.Get();
    if (currentState != State::ULT || !source || !body) return;
    // A direction of 0 counts as facing positive x. A hero at (4, 3) facing the other way releases
    // the tornado at (2.5, 1).
    const float facing = body->direction < 0 ? -1.0f : 1.0f;
    const sky::Vec3 hero = transform()->position();
    sky::SceneObject* copy = sky::Instantiate(*source, sky::Vec3{hero.x + facing * kTornadoAhead, hero.y - kTornadoBelow, 0});
    tornado2 = copy;
    if (!copy) return;
    // The leading :: is required, because inside this class tornado names the template reference
    // and hides the component type.
    auto* spin = copy->GetComponent<::tornado>();
    if (!spin) {
        sky::Log::Warning("旅行者: the tornado template carries no tornado; the copy is removed", this);
        sky::Destroy(copy);
        return;
    }
    spin->direction = static_cast<int>(facing);
    spin->damage = body->ATK() * body->ATKpercent / 100;
    // OnHitTarget relies on this pair: Source credits the hits to the hero's body, and the tag
    // then keeps them from filling the ultimate.
    spin->data.Source = body;
    spin->data.ApplicationTag = kBurstTag;
}

void 旅行者::TickDiagnostics() {
    diagTimer += sky::Time::DeltaTime();
    if (diagTimer < kDiagnosticInterval) return;
    diagTimer = 0;
    // The level is tested first so that the line is not formatted when nobody would see it.
    if (sky::Log::Shows(sky::LogLevel::Debug)) sky::Log::Debug(DiagnosticLine(), this);
}

std::string 旅行者::DiagnosticLine() const {
    const Controlable* body = maincode.Get();
    if (!body) return sky::Format("[旅行者] state={0} (no body)", StateName(currentState));
    const gamemanager* manager = gamemanager::instance.Get();
    const bool isMe = manager && manager->player.Get() == gameObject();
    return sky::Format("[旅行者] state={0} ctl={1} walk={2} HM2={3} 走路={4} 技能={5} 地面={6} 是我={7} E键={8} 普攻键={9} "
                       "cd={10} 攻速={11}",
                       StateName(currentState), body->isControlable, body->walkable, body->HM2,
                       InAnimatorState(kWalkState), InAnimatorState(kSkillChargeState), body->OnGround, isMe,
                       body->IsAbility(), body->IsAttacking(), sky::FormatNumber(cooldownRemaining, "0.00"),
                       body->attackable);
}
