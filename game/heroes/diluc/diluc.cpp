// 迪卢克: creation and destruction with the body hooks, the frame and
// after-frame steps, the state change with the buffered held slash and the
// short burst, the queries, the sounds and the helpers the state table shares.
#include "game/heroes/diluc/diluc.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/projectiles/attackarea.h"
#include "game/render/miliastra_swing_audio.h"
#include "game/team/controlable.h"
#include "game/team/gamemanager.h"
#include "game/team/player_key_bindings.h"

SKY_DEFINE_METHODS(迪卢克, 角色基础代码, SKY_METHOD(迪卢克, BeginHeldAttackBeat),
                   SKY_METHOD(迪卢克, CompleteHeldAttackCycle), SKY_METHOD(迪卢克, ReleaseEmberBlades),
                   SKY_METHOD(迪卢克, PlayFourthAttackEffect), SKY_METHOD(迪卢克, releasfirebird),
                   SKY_METHOD(迪卢克, releasfirebird360), SKY_METHOD(迪卢克, ReleaseFlameEdgeBird),
                   SKY_METHOD(迪卢克, EndAirSkillPlungeProtection), SKY_METHOD(迪卢克, StartDodgeCounter),
                   SKY_METHOD(迪卢克, animcontroller), SKY_METHOD(迪卢克, OnAnimationEnd));

迪卢克::迪卢克() { AirComboAnimations = {"AirComboFirst", "JA3", "JA"}; }

Controlable* 迪卢克::Body() const { return maincode.Get(); }

void 迪卢克::RemapRefs(sky::RefRemap& remap) {
    角色基础代码::RemapRefs(remap);
    remap(parryEffectPrefab, flame, firebird, fourthAttackEffectPrefab, flameBladePrefab, flameEdgeIndicator, m_body);
}

// --- creation and destruction ---

void 迪卢克::CreationStep() {
    角色基础代码::CreationStep();
    Controlable* body = Body();
    if (!body) return;
    // DestroyedStep goes through this reference rather than Body(), so the hooks come off the same
    // body they were put on.
    m_body = body;
    // These connections are made under `this` as owner, which lets one DisconnectOwner call per
    // signal remove them. The damage modifier has no owner and is taken back by its token instead.
    body->OnHitTarget.Connect(this, [this](const Attackdata& d, Mainbehavier* t) { OnFourthAttackHit(d, t); });
    body->OnHitTarget.Connect(this, [this](const Attackdata& d, Mainbehavier* t) { RecoverUltEnergyOnHit(d, t); });
    body->OnHitTarget.Connect(this, [this](const Attackdata& d, Mainbehavier* t) { OnSkillHit(d, t); });
    body->OnAttack.Connect(this, [this](Mainbehavier* m) { OnAttackSwing(m); });
    m_damageModifierToken =
        body->OutgoingMeleeDamageModifier.Join([this](float d) { return ModifyUltimateMeleeDamage(d); });
}

void 迪卢克::DestroyedStep() {
    // The indicator is an object of its own, so it is destroyed explicitly, before the early
    // return for a missing body could skip it.
    if (sky::SceneObject* indicator = flameEdgeIndicator.Get()) sky::Destroy(indicator);
    flameEdgeIndicator = nullptr;
    角色基础代码::DestroyedStep();
    Controlable* body = m_body.Get();
    if (!body) return;
    body->OnHitTarget.DisconnectOwner(this);
    body->OnAttack.DisconnectOwner(this);
    body->OutgoingMeleeDamageModifier.Remove(m_damageModifierToken);
    m_damageModifierToken = 0;
}

// --- frame steps ---

void 迪卢克::FrameStep() {
    // Held input goes first, so a slash started or ended by the key is already the current state
    // when the base runs its frame.
    TickHeldInput(sky::Time::DeltaTime());
    RefreshFireInfusionVisuals();
    角色基础代码::FrameStep();
}

void 迪卢克::AfterFrameStep() {
    角色基础代码::AfterFrameStep();
    RefreshFireInfusionVisuals();
    RefreshInfusionEnergyBar();
    // The indicator's drawn centre follows the hero sprite's.
    sky::SceneObject* indicator = flameEdgeIndicator.Get();
    auto* own = gameObject()->GetComponent<sky::SpriteRenderer>();
    auto* shown = indicator ? indicator->GetComponentInChildren<sky::SpriteRenderer>() : nullptr;
    if (!own || !shown) return;
    // Shifting by the difference of the drawn centres works wherever the sprites' pivots lie: a
    // hero centre at x = 3 and an indicator centre at 2.5 move the indicator by 0.5. Its depth
    // stays unchanged.
    const sky::Vec3 offset = own->bounds().center - shown->bounds().center;
    indicator->transform()->SetPosition(indicator->transform()->position() + sky::Vec3{offset.x, offset.y, 0});
}

// --- state changes ---

bool 迪卢克::ShortBurstDue(State newState) const {
    // The stack count is read here, so this has to be asked before ClearFlameEdge. A dash or a
    // counter takes precedence over the burst.
    const Controlable* body = Body();
    return !airSkillPlunge && flameEdgeStacks >= kMaxFlameEdge && body && body->HasUpgrade(6) &&
           newState != State::Dash && newState != State::CounterAttack && CanUpdateCombatUI() && body->health > 0 &&
           PlayerKeyBindings::GameplayInputAllowed() && !gamemanager::IsGameplayPaused();
}

void 迪卢克::ChangeState(State newState) {
    // The buffered slash calls ChangeState again with SpecialAttack, which does not pass this
    // test, so the nesting stops after one level.
    if ((newState == State::Idle || newState == State::Walk) && TryStartBufferedHeldAttack()) return;
    if (currentState == State::SpecialAttack && newState != State::SpecialAttack) {
        const bool burst = ShortBurstDue(newState);
        // A slash that ends early, by going idle for instance, keeps its partial stacks; a full
        // set is spent on leaving, and a dash or counter drops any number.
        if (flameEdgeStacks >= kMaxFlameEdge || newState == State::Dash || newState == State::CounterAttack)
            ClearFlameEdge();
        if (burst) {
            // Set before the base makes the change, so code that runs on entering ULT can already
            // tell the short burst from the full one.
            shortBurst = true;
            newState = State::ULT;
        }
    }
    角色基础代码::ChangeState(newState);
}

bool 迪卢克::TryStartBufferedHeldAttack() {
    const Controlable* body = Body();
    // The hold time outlives the state it was gathered in, so a key held through another action
    // starts the slash as soon as that action hands over to idle or walking.
    if (!body || heldAttackTime < heldAttackThreshold || fourthAttackJumpPending || !CanStartHeldAttack()) return false;
    if (!body->OnGround || body->health <= 0 || !body->isControlable || !IsFieldHero()) return false;
    // The key is asked afresh, because the stored hold time may date from before a release that
    // TickHeldInput has yet to see.
    if (!PlayerKeyBindings::GetKey(PlayerKeyBindings::Action::Attack)) return false;
    ChangeState(State::SpecialAttack);
    return true;
}

// The slash is held by the key itself, whatever state the press started in.
void 迪卢克::TickHeldInput(float deltaTime) {
    Controlable* body = Body();
    const bool active = body && IsFieldHero() && body->health > 0 && body->isControlable &&
                        PlayerKeyBindings::GameplayInputAllowed();
    if (!active) {
        heldAttackTime = 0;
        // A pause also makes input inactive, but must not end the slash; it only loses the
        // gathered hold time.
        if (currentState == State::SpecialAttack && !gamemanager::IsGameplayPaused()) ReturnToIdle();
        return;
    }
    const bool held = PlayerKeyBindings::GetKey(PlayerKeyBindings::Action::Attack);
    const bool slashing = currentState == State::SpecialAttack;
    if (held) {
        // Capped at the threshold and never reduced by a negative step: with a threshold of 0.5, a
        // hold of 0.49 and a step of 0.02 give 0.5.
        heldAttackTime = std::min(heldAttackThreshold, heldAttackTime + std::max(deltaTime, 0.0f));
        if (!slashing) {
            // Only these states are interrupted outright. Others keep the full hold time, and the
            // slash waits for TryStartBufferedHeldAttack when they end.
            const bool fromState =
                currentState == State::Idle || currentState == State::Walk || currentState == State::Attack;
            if (body->OnGround && !fourthAttackJumpPending && heldAttackTime >= heldAttackThreshold && fromState &&
                CanStartHeldAttack())
                ChangeState(State::SpecialAttack);
            return;
        }
    } else {
        heldAttackTime = 0;
        if (!slashing) return;
    }
    // Asked before the sustain check, so a dash can break the slash while the key is still down.
    if (CheckDash()) return;
    if (held && body->OnGround && CanSustainHeldAttack()) return;
    // Reached when the key is up, the body has left the ground or nothing is left to sustain the
    // slash.
    ReturnToIdle();
}

void 迪卢克::ReturnToIdle() {
    if (TryStartBufferedHeldAttack()) return;
    角色基础代码::ReturnToIdle();
}

void 迪卢克::HandleAttack(float offset) {
    // At the end of the skill the buffered slash is tried before the base can choose a follow-up
    // of its own.
    if (currentState == State::Skill && AnimaEnd(offset) && TryStartBufferedHeldAttack()) return;
    角色基础代码::HandleAttack(offset);
}

// --- queries ---

bool 迪卢克::CanUseElementalSkill() const {
    const Controlable* body = Body();
    // Fire infusion waives the cost only on the ground; in the air the energy must be there.
    return body && (body->energy >= kSkillCost || (body->OnGround && IsFireInfused()));
}

// Going on needs only some energy left, while CanStartHeldAttack asks for `kHeldStartEnergy`, so
// the two limits must not be swapped.
bool 迪卢克::CanSustainHeldAttack() const {
    const Controlable* body = Body();
    return IsFireInfused() || (body && body->energy > 0);
}

bool 迪卢克::CanStartHeldAttack() const {
    const Controlable* body = Body();
    return IsFireInfused() || (body && body->energy >= kHeldStartEnergy);
}

float 迪卢克::UltimateDamageMultiplier() const {
    const Controlable* body = Body();
    return body && body->HasUpgrade(5) ? 1.1f : 1.0f;
}

bool 迪卢克::IsParryFinisher() const {
    return currentState == State::CounterAttack && counterFinishing && !dodgeCounterAttack;
}

// Joined to the body's outgoing melee damage, and effective only in ULT, which the short burst
// uses too. With upgrade 5, 100 becomes 110; outside that state damage passes unchanged.
float 迪卢克::ModifyUltimateMeleeDamage(float damage) const {
    return currentState == State::ULT ? damage * UltimateDamageMultiplier() : damage;
}

bool 迪卢克::IsFieldHero() const {
    const gamemanager* gm = gamemanager::instance.Get();
    return gm && gm->player.Get() == gameObject();
}

// Damage from elemental reactions is left out even when this body caused it, so it does not count
// as a hit of the hero's own.
bool 迪卢克::IsOwnHitOnFoe(const Attackdata& data, const Mainbehavier* target) const {
    const Controlable* body = Body();
    return body && data.Source.Get() == body && !data.IsReactionDamage && target &&
           target->gameObject()->CompareTag(body->Enemy);
}

// A melee hit is recognised by address: `data` must be the very object inside one of the body's
// hit volumes. A copy with equal values does not match, so callers have to pass the reference on.
// Body() is not null in the loop, as IsOwnHitOnFoe has already checked it.
bool 迪卢克::IsOwnMeleeHitOnFoe(const Attackdata& data, const Mainbehavier* target) const {
    if (!IsOwnHitOnFoe(data, target)) return false;
    for (const auto& area : Body()->attackarea)
        if (const ::attackarea* a = area.Get(); a && &a->data == &data) return true;
    return false;
}

// --- sounds ---

// Voice lines wait out their cool-down; the swing prefers the hero's swing
// audio. Every index reaches the base's checked sound, which plays nothing
// out of range.
void 迪卢克::PlaySelfSound(int i) {
    if (i >= 1 && i <= 7) {
        const float now = sky::Time::GameTime();
        if (now < nextAttackVoiceTime) return;
        // Only an index with a sound behind it starts the cool-down: with five entries, index 6
        // still reaches the base but does not silence the next line. Indices 1 to 7 share the one
        // timer.
        if (i < static_cast<int>(SoundEffects.size())) nextAttackVoiceTime = now + attackVoiceCooldown;
    } else if (i == 8) {
        auto* swing = gameObject()->GetComponent<MiliastraSwingAudio>();
        if (swing && swing->PlaySwing(Audio::Type::sword, 1)) return;
    }
    角色基础代码::PlaySelfSound(i);
}

// --- helpers of the state table ---

void 迪卢克::PlayState(const char* state, bool fromStart) {
    sky::Animator* anim = animator.Get();
    if (!anim) return;
    // Without `fromStart` a state already playing is left alone, so calling this every frame does
    // not hold the clip at its beginning.
    if (fromStart)
        anim->Play(state, 0, 0);
    else if (!InState(state))
        anim->Play(state, 0);
}

bool 迪卢克::InState(const char* state) const {
    const sky::Animator* anim = animator.Get();
    return anim && anim->GetCurrentAnimatorStateInfo(0).IsName(state);
}

// The name is checked first, so the end of a clip still showing from an earlier state is not
// mistaken for the end of this one.
bool 迪卢克::ClipEnded(const char* state) const { return InState(state) && AnimaEnd(1); }

float 迪卢克::NormalizedTime() const {
    const sky::Animator* anim = animator.Get();
    // Without an animator the clip counts as played through, so code waiting for a point in time
    // is not held up.
    return anim ? anim->GetCurrentAnimatorStateInfo(0).normalizedTime : 1.0f;
}

void 迪卢克::SetGravity(float scale) {
    if (auto* rb = gameObject()->GetComponent<sky::RigidBody2D>()) rb->SetGravityScale(scale);
}

sky::Vec2 迪卢克::Velocity() const {
    const auto* rb = gameObject()->GetComponent<sky::RigidBody2D>();
    return rb ? rb->velocity() : sky::Vec2{};
}

// The body turns its forces into the horizontal speed each frame, so a set
// horizontal speed goes in as the decaying push.
void 迪卢克::SetVelocity(sky::Vec2 v) {
    if (Controlable* body = Body()) {
        body->Force = v.x;
        body->WalkForce = 0;
        body->StickForce.x = 0;
    }
    // Written as well as the push above, so the new speed holds at once and the vertical part,
    // which the push does not carry, is set too.
    if (auto* rb = gameObject()->GetComponent<sky::RigidBody2D>()) rb->SetVelocity(v);
}

void 迪卢克::SetVerticalSpeed(float y) {
    if (auto* rb = gameObject()->GetComponent<sky::RigidBody2D>()) rb->SetVelocityY(y);
}

// Disarming the hit volumes leaves the blade's element as it was.
void 迪卢克::DisarmAttack() {
    if (Controlable* body = Body()) body->StopAttacking();
}

void 迪卢克::ClearFourthHitFlags() {
    // The pending jump also blocks the held slash, so clearing it here is what allows the slash to
    // start again.
    fourthAttackActive = fourthAttackJumpPending = fourthAttackEffectPlayed = false;
}
