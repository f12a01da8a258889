/*
 * Drives one hero's charged wind skill, wind hole and arrows on top of the shared body. FrameStep
 * runs the body's steps and then RestoreAfterLift; AbilityMode starts a charge, lets TickCharge
 * count it and hands it to releasewind, which picks the tap or the charged wind. ATKpercent is the
 * state shared between them: it has to be set before a wind or an arrow is spawned, because the
 * damage is worked out from it at that moment. abilitying marks a lift whose gravity and damping
 * still have to be put back.
 */
#include "game/team/older/venti.h"

#include <cmath>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/projectiles/moving_projectile.h"
#include "game/team/player_input.h"
#include "game/team/player_key_bindings.h"

namespace {
constexpr const char* kAbilityCount = "abilitycount";
constexpr float kArrowSpeed = 100, kArrowKnockback = 5;
constexpr float kLiftSpeed = 9, kLiftDamping = 2, kFallGravity = 5;
}  // namespace

// The clips' "StartAttacking" reaches the arrow: the most derived table is read first.
SKY_DEFINE_METHODS(Venti, 玩家主要代码, ::sky::MakeMethod<Venti>("StartAttacking", &Venti::ShootArrow),
                   SKY_METHOD(Venti, skill))

void Venti::RemapRefs(sky::RefRemap& remap) {
    玩家主要代码::RemapRefs(remap);
    remap(Arrow, Wind, windhole);
}

void Venti::FrameStep() {
    玩家主要代码::FrameStep();
    // The restore below stays outside this branch, so a lift already under way still ends when ai
    // no longer holds.
    if (ai) {
        JumpAttackMode();
        JumpMode();
        movement();
        FaceDirection();
        AttackMode();
        SkillMode();
        AbilityMode();
        WalkMode();
    }
    RestoreAfterLift();
}

// The charged wind's lift ends with its clip.
void Venti::RestoreAfterLift() {
    // abilitying is set by the charged release alone, so gravity and damping are left alone on
    // other frames. While DashCD is not zero the restore waits for a later frame.
    if (DashCD != 0 || !abilitying) return;
    // The lift lasts while the first clip on layer 0 has kAbilityClip anywhere in its name. With
    // no animator or no clip playing, the restore happens at once.
    sky::Animator* a = Animator();
    if (a) {
        const auto clips = a->GetCurrentAnimatorClipInfo(0);
        if (!clips.empty() && clips.front().clip && clips.front().clip->name().find(kAbilityClip) != std::string::npos)
            return;
    }
    if (sky::RigidBody2D* body = rb.Get()) {
        body->SetSimulated(true);
        body->SetGravityScale(kFallGravity);
        body->SetLinearDamping(1);
    }
    abilitying = false;
}

// E is read directly: it starts the skill even behind a panel or a pause.
void Venti::AbilityMode() {
    PlayerInput* buttons = PlayerInput::instance.Get();
    const bool held = sky::Input::GetKey(sky::KeyCode::E) ||
                      (buttons && buttons->MobileHeld(PlayerKeyBindings::Action::Skill));
    if (isability) {
        TickCharge(held);
        // Letting go early does not cancel: a 0.1 s press keeps counting until the charge passes
        // 0.4, then releases as a tap. A key held throughout is released at 1.3 without waiting
        // for the player.
        if ((!held || abilitycharge >= kMaxCharge) && abilitycharge > kMinCharge) releasewind();
        return;
    }
    // A charge starts from the key being held, not from its press, so holding E through the
    // cooldown starts one as soon as both conditions allow.
    if (!held || !abilityable || abilitycooldownnow > 0) return;
    attackable = abilityable = false;
    isability = true;
    abilitycharge = 0;
    resetattackcount();
    StartAbility();
    // Zero means still charging; releasewind later writes 1 for the tap or 2 for the charged wind.
    if (sky::Animator* a = Animator()) a->SetInteger(kAbilityCount, 0);
}

// A short press goes on charging to the least charge.
void Venti::TickCharge(bool held) {
    if ((held && abilitycharge < kMaxCharge) || abilitycharge <= kMinCharge)
        abilitycharge += sky::Time::DeltaTime();
}

void Venti::releasewind() {
    isability = false;
    sky::Animator* a = Animator();
    if (abilitycharge > kChargedAt) {
        if (a) a->SetInteger(kAbilityCount, 2);
        ATKpercent = kChargedPercent;
        ability2();
        // With gravity off, the upward speed of 9 is worn down by damping alone, and any sideways
        // speed is dropped. RestoreAfterLift undoes this once abilitying is set.
        if (sky::RigidBody2D* body = rb.Get()) {
            body->SetGravityScale(0);
            body->SetLinearDamping(kLiftDamping);
            body->SetVelocity({0, kLiftSpeed});
        }
        abilitying = true;
        return;
    }
    if (a) a->SetInteger(kAbilityCount, 1);
    ATKpercent = kTapPercent;
    ability();
}

// Returns null when no template is set. Damage is ATKpercent / 100 * ATK, so at ATK 200 a tap
// carries 500 and a charged wind 840. finalKnockback goes into the projectile's strength field,
// apart from the knockback given to setstatus.
sky::SceneObject* Venti::SpawnWind(sky::Vec3 at, float knockback, float finalKnockback) {
    sky::SceneObject* source = Wind.Get();
    if (!source) return nullptr;
    sky::SceneObject* copy = sky::Instantiate(*source, at);
    if (auto* flight = copy->GetComponent<射弹移动轨迹>()) {
        flight->setattribute(ATKpercent / 100 * ATK(), "enemy", gameObject()->name(), gameObject());
        flight->setstatus(" ", 0, knockback, direction, Element::风);
        flight->strength = finalKnockback;
    }
    // The absolute value removes the template's own mirroring, so direction alone decides which
    // way the copy faces while its width is kept.
    const sky::Vec3 s = copy->transform()->localScale();
    copy->transform()->SetLocalScale({std::abs(s.x) * (direction < 0 ? -1.0f : 1.0f), s.y, s.z});
    if (auto* look = copy->GetComponent<sky::SpriteRenderer>()) look->color = getcolorcode(Element::风);
    return copy;
}

// The wind appears right on the closest target. Without one it goes 2 units ahead and 1.5 below:
// from x 10 with direction -1, at x 8.
void Venti::ability() {
    const sky::Vec3 p = transform()->position();
    sky::SceneObject* foe = FindClosestTarget();
    SpawnWind(foe ? foe->transform()->position() : sky::Vec3{p.x + direction * 2, p.y - 1.5f, p.z}, 5, 10);
}

void Venti::ability2() {
    attacking = false;
    const sky::Vec3 p = transform()->position();
    SpawnWind({p.x, p.y - 2, p.z}, 10, 15);
}

// The damage uses the factor 0.3 directly rather than reading ATKpercent, so kHolePercent and that
// factor have to be changed together.
void Venti::skill() {
    ATKpercent = kHolePercent;
    sky::SceneObject* source = windhole.Get();
    if (!source) return;
    const sky::Vec3 p = transform()->position();
    sky::SceneObject* hole = sky::Instantiate(*source, {p.x, p.y - 0.5f, p.z});
    if (auto* flight = hole->GetComponent<射弹移动轨迹>()) {
        flight->setattribute(0.3f * ATK(), "enemy", gameObject()->name(), gameObject());
        flight->setstatus("风洞", 1, 2, direction, Element::风);
    }
    const sky::Vec3 s = hole->transform()->localScale();
    hole->transform()->SetLocalScale({direction, s.y, s.z});
    if (auto* look = hole->GetComponent<sky::SpriteRenderer>()) look->color = getcolorcode(Element::风);
}

void Venti::ShootArrow() {
    sky::SceneObject* source = Arrow.Get();
    if (!source) return;
    sky::Vec3 at = transform()->position();
    // The arrow leaves from the first attack visual when there is one, otherwise from the hero's
    // own position.
    if (!attackanim.empty() && attackanim.front()) at = attackanim.front()->transform()->position();
    sky::SceneObject* copy = sky::Instantiate(*source, at);
    if (auto* arrow = copy->GetComponent<射弹移动轨迹>()) {
        arrow->setattribute(ATK() * ATKpercent / 100, "enemy", gameObject()->name(), gameObject());
        arrow->setstatus("Arrow", kArrowSpeed, kArrowKnockback, direction, currentElement);
        sky::SceneObject* foe = FindClosestTarget();
        // Aims at the closest target; with none it flies level, 0 degrees to the right or 180 to
        // the left.
        arrow->angle = foe ? directionfacetotarget(foe) : (direction > 0 ? 0.0f : 180.0f);
        arrow->FaceAtAngle(arrow->angle);
    }
    if (auto* look = copy->GetComponent<sky::SpriteRenderer>()) look->color = getcolorcode(currentElement);
}

// A charge that still runs is let go first.
void Venti::StopAttacking() {
    if (isability) releasewind();
    玩家主要代码::StopAttacking();
}
