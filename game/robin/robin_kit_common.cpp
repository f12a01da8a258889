/*
 * Supplies the steps that a character kit's state machine calls for input, movement, dashing,
 * effects, animation and entering or leaving the field. The functions keep no state of their own:
 * they work on the kit, its Controlable body and fields the caller passes by reference. Input
 * checks such as CheckDash and CheckJumping lead to ChangeState, and the matching enter, update
 * and exit steps then set and clear flags on the body. Some calls come in pairs: BeginDash hands
 * out the turnaround flag that EndDash needs back, and ResolveAnimatorState yields the hash
 * ShowAnimatorState takes.
 */
#include "game/robin/robin_kit_common.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/input/input.h"
#include "game/combat/mainbehavier.h"
#include "game/render/cameramain.h"
#include "game/robin/robin_skill_kit.h"
#include "game/robin/robin_stage_effects.h"
#include "game/team/character_action_exit.h"
#include "game/team/controlable.h"
#include "game/team/dodge_settings.h"
#include "game/team/gamemanager.h"
#include "game/team/gameplay_panel_input_lock.h"
#include "game/team/kit_base.h"
#include "game/team/player_input.h"
#include "game/team/player_key_bindings.h"
#include "game/team/robin_switch_dodge.h"
#include "game/team/shared_dodge_charges.h"

namespace {
using Action = PlayerKeyBindings::Action;
using State = 角色基础代码::State;
constexpr float kZoomTolerance = 1e-4f;
constexpr float kZoomTransition = 0.12f;
constexpr float kSmallestZoomedSize = 0.01f;
}  // namespace

// --- named effects ---

std::string RobinKitCommon::TrimmedKey(const std::string& text) {
    // Text made only of whitespace yields an empty key, which callers treat as no key. For two
    // spaces, "note" and one space, first is 2 and the last match 5, so four characters are kept.
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

void RobinKitCommon::RebuildLookup(std::unordered_map<std::string, size_t>& lookup,
                                   const std::vector<std::string>& keys, const sky::SceneObject* owner) {
    lookup.clear();
    // The stored value is the position in keys, and blank entries are skipped without shifting the
    // later ones, so it can index the dictionary directly.
    for (size_t i = 0; i < keys.size(); ++i) {
        const std::string key = TrimmedKey(keys[i]);
        if (key.empty()) continue;
        // emplace does not overwrite, so the first entry with a given key wins and later ones only
        // cause the warning.
        if (!lookup.emplace(key, i).second) sky::Log::Warning("知更鸟特效 Key 重复，保留第一项：" + key, owner);
    }
}

sky::SceneObject* RobinKitCommon::SpawnNamedEffect(const std::string& key, EffectTable table,
                                                   sky::SceneObject& owner) {
    const std::string trimmed = TrimmedKey(key);
    // A blank key is dropped silently, unlike an unknown one, which is reported below.
    if (!sky::Time::IsPlaying() || gamemanager::IsGameplayPaused() || trimmed.empty()) return nullptr;
    // The lookup holds positions in the dictionary, so any edit to the dictionary has to mark it
    // dirty; otherwise a stale position could pick the wrong entry or run past the end.
    if (table.lookupDirty) {
        std::vector<std::string> keys;
        keys.reserve(table.dictionary.size());
        for (const EffectEntry& e : table.dictionary) keys.push_back(e.key);
        RebuildLookup(table.lookup, keys, &owner);
        table.lookupDirty = false;
    }
    const auto found = table.lookup.find(trimmed);
    const EffectEntry* entry = found != table.lookup.end() ? &table.dictionary[found->second] : nullptr;
    if (!entry || !entry->effectTemplate) {
        sky::Log::Warning("知更鸟特效未配置预制体：" + key, &owner);
        return nullptr;
    }
    // The search by name runs only while no pivot is set, so an assigned one takes priority.
    if (!table.pivot) table.pivot = owner.transform()->FindDeep(kPivotName);
    sky::Transform* pivot = table.pivot.Get();
    if (!pivot) {
        sky::Log::Warning("知更鸟缺少 Epivot，请在 Inspector 绑定 Effect Pivot。", &owner);
        return nullptr;
    }
    return SpawnAtPivot(*entry->effectTemplate.Get(), *pivot, entry->followPivot, entry->overrideParticleColor,
                        entry->particleColor, entry->lifetime);
}

sky::SceneObject* RobinKitCommon::SpawnAtPivot(sky::SceneObject& effectTemplate, sky::Transform& pivot,
                                               bool followPivot, bool overrideParticleColor,
                                               sky::Color particleColor, float lifetime) {
    sky::SceneObject* copy = sky::Instantiate(effectTemplate, pivot.position(), pivot.rotation());
    if (!copy) return nullptr;
    if (followPivot) copy->transform()->SetParent(&pivot, true);
    copy->SetActive(true);
    for (sky::ParticleSystem* ps : copy->GetComponentsInChildren<sky::ParticleSystem>()) {
        if (!overrideParticleColor) continue;
        // Particles already emitted would keep the old colour, so the system is emptied before
        // startColor changes and then started again.
        ps->Stop(false, sky::ParticleSystem::StopBehavior::StopEmittingAndClear);
        ps->Clear(false);
        ps->main.startColor = particleColor;
        ps->Play(false);
    }
    // A lifetime of zero or less schedules no destruction, leaving the copy to the caller.
    if (lifetime > 0) sky::Destroy(copy, lifetime);
    return copy;
}

// --- ground ---

bool RobinKitCommon::TouchesGround(const std::vector<sky::Ref<sky::Collider2D>>& colliders,
                                   std::span<sky::ContactPoint2D> contacts, const sky::RigidBody2D& rb) {
    // Contacts at or above the centre of mass are ignored, so a ledge touched high on the body
    // does not count as ground.
    const float centreY = rb.worldCenterOfMass().y;
    for (const auto& ref : colliders) {
        const sky::Collider2D* c = ref.Get();
        if (!c || !c->enabled() || c->isTrigger()) continue;
        const int n = c->GetContacts(contacts);
        for (int i = 0; i < n; ++i) {
            const sky::ContactPoint2D& p = contacts[static_cast<size_t>(i)];
            if (p.normal.y <= kGroundNormalY || p.point.y >= centreY) continue;
            // The first valid contact settles the answer, since the velocity is the same for all
            // of them. A body rising faster than kLandingSpeed is not grounded even while it still
            // touches the floor.
            return rb.velocity().y <= kLandingSpeed;
        }
    }
    return false;
}

// --- the animation check ---

bool RobinKitCommon::ResolveAnimatorState(const sky::Animator* a, const std::string& desired,
                                          std::string& lastMissing, const sky::SceneObject* owner, int& stateHash) {
    if (!a || !a->enabled() || !a->gameObject()->activeInHierarchy() || !a->HasController() || desired.empty())
        return false;
    // A name without a dot is taken to be on the base layer, so "Idle" becomes "Base Layer.Idle";
    // one with a dot is used as a full path.
    const std::string full = desired.find('.') != std::string::npos ? desired : "Base Layer." + desired;
    // Written even when the state turns out to be missing, so the caller may use it only after a
    // true result.
    stateHash = sky::StringToHash(full);
    if (!a->HasState(0, stateHash)) {
        // Remembering the last missing name keeps a check repeated for the same state from
        // flooding the log. Finding a state clears it, so a later failure is reported again.
        if (full != lastMissing) {
            sky::Log::Warning("知更鸟 Animator 中找不到状态：" + full, owner);
            lastMissing = full;
        }
        return false;
    }
    lastMissing.clear();
    return true;
}

void RobinKitCommon::ShowAnimatorState(sky::Animator& a, int stateHash, bool airAnimation, float airCrossFade,
                                       bool restart) {
    const sky::AnimatorStateInfo current = a.GetCurrentAnimatorStateInfo(0);
    // A state being blended in counts as showing too, so a request repeated during the transition
    // does not start it over.
    const bool showing = current.fullPathHash == stateHash || current.shortNameHash == stateHash ||
                         (a.IsInTransition(0) && a.GetNextAnimatorStateInfo(0).fullPathHash == stateHash);
    // Air animations ignore restart: once showing, they are left to run. The cross-fade needs a
    // current state to blend from, so otherwise control falls through to a plain Play.
    if (airAnimation) {
        if (showing) return;
        if (airCrossFade > 0 && current.fullPathHash != 0) {
            a.CrossFadeInFixedTime(stateHash, airCrossFade, 0);
            return;
        }
    }
    if (!restart && showing) return;
    a.Play(stateHash, 0, 0);
}

// --- the switch dodge and the cast zoom ---

void RobinKitCommon::StartSwitchDodge(角色基础代码& kit, bool selected, bool hasRigidbody, bool alreadyDashing) {
    Controlable* body = kit.maincode.Get();
    if (!selected || !body || !hasRigidbody || body->health <= 0) return;
    // Done before the alreadyDashing test, so the lock is released even when no new dash starts.
    RobinSwitchDodge::ReleaseLegacyParryLock(body);
    if (alreadyDashing) return;
    // Without a charge to spend, the kit goes to idle instead of dashing.
    if (SharedDodgeCharges::TryConsume(kit.gameObject()))
        kit.ChangeState(角色基础代码::State::Dash);
    else
        kit.ReturnToIdle();
}

void RobinKitCommon::HoldCastZoom(bool selected, float zoom, float hold) {
    Cameramain* camera = Cameramain::instance.Get();
    if (!selected || !camera || !camera->cm || camera->Flist.empty()) return;
    // Dividing by the zoom shrinks the view: a base size of 5 with zoom 1.25 gives 4. Zooms below
    // 1 count as 1, so this cannot widen the view.
    const float size = std::max(camera->Flist[0] / std::max(zoom, 1.0f), kSmallestZoomedSize);
    camera->HoldSize(size, hold, kZoomTransition);
}

bool RobinKitCommon::SameZoom(float a, float b) { return std::fabs(a - b) <= kZoomTolerance; }

// --- the field, the input and the state machine's shared steps ---

float RobinKitCommon::TakeBodyParts(角色基础代码& kit, sky::Ref<RobinStageEffects>& stageEffects,
                                    sky::Ref<知更鸟技能机制>& skillKit,
                                    std::vector<sky::Ref<sky::Collider2D>>& colliders) {
    sky::SceneObject* self = kit.gameObject();
    if (Controlable* body = kit.maincode.Get()) body->canParry = false;
    // References already set are kept, while the collider list is rebuilt on each call.
    if (!stageEffects) stageEffects = self->GetComponent<RobinStageEffects>();
    if (!skillKit) skillKit = self->GetComponent<知更鸟技能机制>();
    colliders.clear();
    for (sky::Collider2D* c : self->GetComponents<sky::Collider2D>()) colliders.emplace_back(c);
    const sky::RigidBody2D* rb = self->GetComponent<sky::RigidBody2D>();
    // The caller receives the gravity scale as it stands now. BeginDash sets that to 0, so a call
    // in the middle of a dash would return 0 rather than the normal value.
    return rb ? rb->gravityScale() : 角色基础代码::kGravityScale;
}

RobinKitCommon::Finishing RobinKitCommon::StepFinishingAction(角色基础代码& kit) {
    if (!CharacterActionExit::IsFinishing(kit.gameObject())) return Finishing::No;
    if (PausedOrLocked()) return Finishing::Held;
    // The qualified call runs the base FrameStep even if the kit overrides it, so an override can
    // call this function without recursing.
    kit.角色基础代码::FrameStep();
    return Finishing::Stepped;
}

bool RobinKitCommon::IsSelected(const 角色基础代码& kit) {
    const gamemanager* gm = gamemanager::instance.Get();
    return kit.maincode.Get() && gm && gm->player.Get() == kit.gameObject();
}

bool RobinKitCommon::PausedOrLocked() { return gamemanager::IsGameplayPaused() || GameplayPanelInputLock::IsLocked(); }

bool RobinKitCommon::InputAllowed(const 角色基础代码& kit, bool selected) {
    const Controlable* body = kit.maincode.Get();
    // selected is tested first because body is used without a null check; the caller must pass
    // true only when a body exists, as IsSelected ensures.
    return selected && body->isControlable && !PausedOrLocked() && sky::Time::TimeScale() > 0 &&
           !body->DisControlable && body->stiffness <= 0 && body->health > 0;
}

bool RobinKitCommon::AttackPressed(const Controlable* body) {
    if (PlayerInput* buttons = PlayerInput::instance.Get(); buttons && buttons->MobileDown(Action::Attack))
        return PlayerKeyBindings::GameplayInputAllowed();
    if (body && body->IsAttacking()) return true;
    // With the cursor unlocked, the key binding does not count as an attack on this path.
    return sky::Input::CursorLock() == sky::CursorLockMode::Locked && PlayerKeyBindings::GetKeyDown(Action::Attack);
}

bool RobinKitCommon::Pressed(bool held, bool& heldLastFrame) {
    // True only on the change from up to down: held values of false, true, true, false give false,
    // true, false, false. It must be called on each frame, or heldLastFrame goes stale and a press
    // is missed or reported late.
    const bool pressed = held && !heldLastFrame;
    heldLastFrame = held;
    return pressed;
}

bool RobinKitCommon::HasMoveInput(const Controlable* body) {
    return body && body->walkable && std::fabs(body->HM2) > kMoveDeadZone;
}

float RobinKitCommon::Facing(const Controlable* body) { return body && body->direction < 0 ? -1.0f : 1.0f; }

void RobinKitCommon::StopHorizontalMotion(角色基础代码& kit, sky::RigidBody2D* rb) {
    Controlable* body = kit.maincode.Get();
    if (!body) return;
    // Both forces are cleared along with the velocity, as a force left behind could set the body
    // moving again. Vertical speed is untouched.
    body->Force = body->WalkForce = 0;
    if (rb) rb->SetVelocityX(0);
}

void RobinKitCommon::SetCastInvulnerability(Controlable* body, bool& castInvulnerable, bool on) {
    if (on) {
        castInvulnerable = true;
        if (body) body->isInvincible = true;
    } else if (castInvulnerable) {
        castInvulnerable = false;
        if (body) body->isInvincible = false;
    }
}

void RobinKitCommon::UpdateGrounded(角色基础代码& kit) {
    // The order is the priority when several inputs arrive together: dash, then jump, then attack.
    if (kit.CheckDash() || kit.CheckJumping() || kit.CheckAtacking()) return;
    if (!kit.maincode.Get()->OnGround) {
        kit.ChangeState(State::Fall);
        return;
    }
    kit.角色基础代码::Walk();
    kit.ChangeState(HasMoveInput(kit.maincode.Get()) ? State::Walk : State::Idle);
}

void RobinKitCommon::EnterJumpOrFall(Controlable& body, sky::RigidBody2D* rb, bool jump, float jumpSpeed) {
    if (jump) {
        body.jumping = true;
        body.Falling = false;
        if (rb) rb->SetVelocityY(jumpSpeed);
    } else {
        // A fall sets jumping as well, and CheckJumping refuses while it is set, so walking off a
        // ledge does not leave a jump available in the air.
        body.Falling = body.jumping = true;
    }
}

void RobinKitCommon::UpdateAirborne(角色基础代码& kit, const sky::RigidBody2D* rb) {
    if (kit.CheckDash() || kit.CheckAtacking()) return;
    kit.角色基础代码::Walk();
    const float vy = rb ? rb->velocity().y : 0.0f;
    // OnGround alone is not enough: it can still be true just after take-off, and the speed limit
    // keeps a rising jump from ending at once. Without a rigid body vy is 0.
    if (kit.maincode.Get()->OnGround && vy <= kLandedRise) {
        kit.ReturnToIdle();
        return;
    }
    if (kit.currentState == State::Jump && vy < 0) kit.ChangeState(State::Fall);
}

void RobinKitCommon::ExitJumpOrFall(Controlable& body) { body.Falling = body.jumping = false; }

bool RobinKitCommon::CheckJumping(角色基础代码& kit) {
    const Controlable* body = kit.maincode.Get();
    if (!body || !body->jumpable || !body->OnGround || body->jumping || !body->IsJumping()) return false;
    kit.ChangeState(State::Jump);
    return true;
}

bool RobinKitCommon::CheckDash(角色基础代码& kit) {
    // TryConsume spends a charge, so it has to come last, after the checks that can refuse the
    // dash without cost.
    const Controlable* body = kit.maincode.Get();
    if (!body || body->Dashing || !body->IsDashing() || !SharedDodgeCharges::TryConsume(kit.gameObject()))
        return false;
    kit.ChangeState(State::Dash);
    return true;
}

bool RobinKitCommon::BeginDash(角色基础代码& kit, sky::RigidBody2D* rb, float facing, float& speed, float& direction,
                               bool& turnaroundWasAllowed) {
    Controlable* body = kit.maincode.Get();
    const bool directional = std::fabs(body->HM2) > kMoveDeadZone;
    // Without the stick the dash goes backwards, against the facing, and the body is not turned.
    // With HM2 at -0.5 the direction is -1 and she turns to face it.
    direction = directional ? (body->HM2 < 0 ? -1.0f : 1.0f) : -facing;
    if (directional) body->FacetoDirection(direction);
    speed = DodgeSettings::RobinSpeed;
    // Saved before being cleared; the caller keeps the value and passes it to EndDash.
    turnaroundWasAllowed = body->turnaroundable;
    body->turnaroundable = false;
    kit.dashtimer = kit.dashElapsed = 0;
    body->isInvincible = body->Dashing = true;
    if (rb) {
        // Gravity is off so the dash stays level. EndDash does not restore it, so the caller has
        // to.
        rb->SetGravityScale(0);
        rb->SetVelocity({direction * speed, 0});
    }
    body->WalkForce = direction * speed;
    return directional;
}

void RobinKitCommon::RewardPerfectDodge(角色基础代码& kit) {
    if (RobinSwitchDodge::CheckPerfectDodge(kit.maincode.Get())) kit.ChangeEnergy(角色基础代码::kPerfectDodgeEnergy);
}

void RobinKitCommon::EndDash(Controlable& body, bool invincible, bool turnaroundWasAllowed) {
    // Set from the argument rather than cleared, so a caller can end the dash and keep the body
    // protected.
    body.isInvincible = invincible;
    body.Dashing = false;
    body.turnaroundable = turnaroundWasAllowed;
}

void RobinKitCommon::OnAnimationEnd(角色基础代码& kit, bool selected) {
    if (!selected) return;
    const State s = kit.currentState;
    // The end of a clip does not end these states. UpdateAttack and TickChargedAttack, for
    // example, close theirs by timer.
    if (s == State::Attack || s == State::Skill || s == State::ULT || s == State::SpecialAttack) return;
    kit.ReturnToIdle();
}

void RobinKitCommon::ForgetState(角色基础代码& kit, bool& stateInitialized) {
    // Runs the exit step for the current state once; clearing the flag makes a second call do
    // nothing.
    if (stateInitialized) kit.WhileExitState(kit.currentState);
    stateInitialized = false;
}

void RobinKitCommon::ResetBodyForSwitchIn(角色基础代码& kit, sky::RigidBody2D* rb, bool invincible, bool mayTurn) {
    // Requires a body, since the pointer is dereferenced without a check. The gravity scale is not
    // reset here.
    Controlable& body = *kit.maincode.Get();
    if (rb) rb->SetVelocity({0, 0});
    body.Dashing = body.Falling = body.jumping = body.attacking = false;
    body.jumpable = body.walkable = body.attackable = body.abilityable = true;
    body.isInvincible = invincible;
    body.turnaroundable = mayTurn;
    body.isParrying = body.canParry = body.parrying = false;
    kit.dashtimer = 0;
}

void RobinKitCommon::ShowHud(角色基础代码& kit, Controlable& body, bool setEnergyBarSprite) {
    // Comes first because the widget reference it may create is copied to the body and shown just
    // below.
    kit.EnsureResourceUI();
    body.Resource = kit.Resource;
    if (sky::SceneObject* widget = kit.Resource.Get()) widget->SetActive(true);
    if (角色基础代码::SetPortrait) 角色基础代码::SetPortrait(kPortraitIndex);
    if (setEnergyBarSprite && 角色基础代码::SetEbar) 角色基础代码::SetEbar(0);
    body.ChangeEnergy(0, 角色基础代码::kSkillEnergyMaximum);
    kit.ChangeText(kit.ult_energy);
}

void RobinKitCommon::LeaveField(角色基础代码& kit, sky::RigidBody2D* rb) {
    StopHorizontalMotion(kit, rb);
    if (sky::SceneObject* widget = kit.Resource.Get(); widget && kit.CanUpdateCombatUI()) widget->SetActive(false);
    kit.角色基础代码::setactivefalse();
}

namespace {
bool OnACombatant(const sky::Collider2D& collider) {
    // Climbs through the parents, so a collider on a child object of a combatant is recognised
    // too.
    for (const sky::Transform* t = collider.transform(); t; t = t->parent())
        if (t->gameObject()->GetComponent<Mainbehavier>()) return true;
    return false;
}
}  // namespace

float RobinKitCommon::ProbeStageGround(sky::Vec3 position, float fallback, uint32_t mask, float distance,
                                       std::span<sky::RaycastHit2D> hits) {
    // The ray starts one unit above the position so that ground level with it is still hit. The
    // distance counts from there, so a distance of 10 reaches 9 units below the position.
    const sky::Vec2 origin{position.x, position.y + 1};
    const int n = sky::Physics2D::RaycastAll(origin, {0, -1}, hits, distance,
                                             sky::QueryFilter::Layers(mask, sky::TriggerPolicy::Exclude));
    float nearest = std::numeric_limits<float>::infinity();
    float height = fallback;
    for (int i = 0; i < n; ++i) {
        const sky::RaycastHit2D& hit = hits[static_cast<size_t>(i)];
        if (!hit.collider || hit.normal.y < kGroundNormalY || OnACombatant(*hit.collider)) continue;
        // The nearest hit is searched for, so no ordering of the results is assumed. From y = 3
        // the ray starts at 4; with an enemy at distance 0.5 and floors at 1.2 and 4, the enemy is
        // skipped and 2.8 is returned. With no valid hit, fallback stays.
        if (hit.distance < nearest) {
            nearest = hit.distance;
            height = hit.point.y;
        }
    }
    return height;
}

void RobinKitCommon::EndStageAndLand(角色基础代码& kit, RobinStageEffects* stage, bool wasAirborne, bool selected) {
    if (stage) {
        stage->StopStageEffects();
        stage->ClearGroundAnchor();
    }
    Controlable* body = kit.maincode.Get();
    sky::RigidBody2D* rb = kit.gameObject()->GetComponent<sky::RigidBody2D>();
    // The stage is cleared in any case, but the body is reset only if the stage had lifted it.
    if (!wasAirborne || !body || !rb) return;
    body->turnaroundable = true;
    kit.ResetGravity();
    rb->SetVelocity({0, 0});
    // A character who is no longer selected is left out of the physics simulation.
    rb->SetSimulated(selected);
}
