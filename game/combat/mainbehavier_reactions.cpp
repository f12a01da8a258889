// Reactions carried out on the combatant: reaction damage, the reaction's
// floating name, the reaction freeze and its hold, the crystal shield and the
// reset of every element state.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/material.h"
#include "game/combat/combat_hooks.h"
#include "game/combat/element/element_combat_runtime.h"
#include "game/combat/element/element_hooks.h"
#include "game/combat/mainbehavier.h"
#include "game/combat/shield.h"
#include "game/render/simple_flash.h"
#include "game/team/gamemanager.h"
#include "game/ui/health_bar.h"

namespace {
using E = Mainbehavier::Element;
// Material property written by SetReactionFrozen, which skips materials that lack it.
constexpr const char* kFrozeProperty = "_Froze";
constexpr float kFrozeTint = 0.4f;

bool Contains(const std::vector<E>& list, E e) { return std::find(list.begin(), list.end(), e) != list.end(); }

// Cuts toward zero, so 12.9 becomes "12" and 0.7 becomes "0". The clamp keeps the value inside the
// range of long long, because casting a larger float would be undefined.
std::string WholeText(float v) {
    double t = std::clamp(std::trunc(static_cast<double>(v)), -9.0e15, 9.0e15);
    return std::to_string(static_cast<long long>(t));
}

sky::Vec3 Above(const Mainbehavier& m) { return m.transform()->position() + sky::Vec3{0, 1, 0}; }
}  // namespace

// Works through refusals first, then the multipliers, then the health loss with its number and
// flash, and last the 超载 push. 点燃 is treated as 火 throughout, and only the ignition flag still
// tells the two apart for the source's multipliers.
void Mainbehavier::ApplyReactionDamage(float amount, Element element, Mainbehavier* source,
                                       const std::string& reaction) {
    bool ignition = element == Element::点燃;
    Element e = ignition ? Element::火 : element;
    if (health <= 0 || isInvincible || HasHurtInvulnerability() || gamemanager::IsGameplayPaused()) return;
    // Immunity to a base element also covers its reaction: 雷 blocks 感电, and 火 blocks 超载.
    if (Contains(ImmuneElement, e) || (e == Element::感电 && Contains(ImmuneElement, Element::雷)) ||
        (e == Element::超载 && Contains(ImmuneElement, Element::火)))
        return;
    // Asked only after the refusals above, so a hit stopped by immunity or a pause never reaches
    // the runtime's own check.
    if (!Elements().AllowReactionDamage(reaction, source)) return;
    float m = source ? source->GetElementDamageMultiplier(e, ignition) : 1;
    float s = GetSourceDamageMultiplier(source, e, ignition);
    // All factors multiply. For example, amount 100 with m 1.5, s 1, damage taken 1.2 and
    // resistance factor 0.9 gives 162.
    float damage = m * s * DamageTakenMultiplier() * ElementResistanceMultiplier(e) * amount;
    // A broken amount (NaN, infinite) would poison health for good.
    if (!std::isfinite(damage)) {
        sky::Log::Warning("Reaction damage '" + reaction + "' is not a finite number; ignored", this);
        return;
    }
    // The number shown is what ReduceElementHealth reports, not the computed damage, so a hit that
    // reports 0 shows no number. The flash below plays either way.
    float actual = ReduceElementHealth(damage, e, source);
    if (actual > 0 && CombatHooks::ShowNumber) CombatHooks::ShowNumber(Above(*this), WholeText(actual), getcolorcode(e), 6, 1);
    if (SimpleFlash* flash = flasheffect.Get()) {
        sky::Color c = getcolorcode(e);
        flash->Color = {c.r, c.g, c.b, 1};
        flash->Flash();
    }
    // The push shrinks as restriction grows: 0 gives a Force of 12 and an upward speed of 2, while
    // 3 gives 3 and 0.5. It points away from the source, and an equal x counts as being to its
    // right.
    if (reaction == "超载" && source) {
        float divisor = restriction + 1;
        if (!(divisor > 0)) return;  // a restriction of -1 or below would divide by zero or pull
        Force += (transform()->position().x >= source->transform()->position().x ? 12.0f : -12.0f) / divisor;
        sky::RigidBody2D* body = rb.Get();
        sky::Vec2 v = body ? body->velocity() : velocity;
        // Sideways speed is kept and only the vertical part is replaced, so repeated 超载 hits do
        // not stack their lift.
        velocity = {v.x, 2 / divisor};
        if (body) body->SetVelocity(velocity);
    }
}

void Mainbehavier::ShowElementReaction(const std::string& reaction, Element element) {
    if (!CombatHooks::ShowNumber || reaction.empty()) return;
    CombatHooks::ShowNumber(Above(*this), reaction, getcolorcode(element), 6, 1);
}

// Acts only on a change of state. A second freeze must not save the flags again, since they are
// already false by then and the thaw would restore a combatant that can do nothing.
void Mainbehavier::SetReactionFrozen(bool frozen) {
    if (frozen == reactionFreezeApplied) {
        if (frozen) EnsureFreezeVisual();
        return;
    }
    sky::Animator* animator = anim.Get();
    if (frozen) {
        reactionFreezeApplied = isfrozen = true;
        freezeWasAi = ai;
        freezeWasAnimator = animator && animator->enabled();
        // Remembered because the flags saved below may already be the disabled ones of a stagger.
        // AddStagger also sets this if a stagger begins during the freeze.
        freezeWasStunned = isstunked;
        freezeAttackable = attackable;
        freezeAbilityable = abilityable;
        freezeJumpable = jumpable;
        freezeTurnaroundable = turnaroundable;
        freezeWalkable = walkable;
        ai = attackable = abilityable = jumpable = turnaroundable = walkable = false;
        if (animator) animator->SetEnabled(false);
        EnsureFreezeVisual();
    } else {
        reactionFreezeApplied = isfrozen = false;
        // The immunity window starts at the thaw, not at the freeze, and a dead combatant gets
        // none.
        if (freezeImmunityAfterFreeze > 0 && health > 0)
            freezeImmuneUntil = sky::Time::GameTime() + freezeImmunityAfterFreeze;
        ReleaseFreezeStiffness();
        ai = freezeWasAi;
        attackable = freezeAttackable;
        abilityable = freezeAbilityable;
        jumpable = freezeJumpable;
        turnaroundable = freezeTurnaroundable;
        walkable = freezeWalkable;
        // A stagger that ended during the freeze left the controls off, because EndStagger does
        // not enable them while frozen. The flags just restored may be the stagger's, so the
        // controls are enabled here, unless DisControlable still holds them.
        if (freezeWasStunned && !isstunked && !DisControlable) EnableEverything();
        if (animator) animator->SetEnabled(freezeWasAnimator);
        if (sky::SceneObject* visual = freezeVisual.Get())
            if (ElementHooks::ReleaseFreezeVisual) ElementHooks::ReleaseFreezeVisual(*visual);
        freezeVisual = nullptr;
    }
    if (material && material->HasProperty(kFrozeProperty)) material->SetFloat(kFrozeProperty, frozen ? kFrozeTint : 0);
}

// Plays the freeze effect only when no live one is left, so repeated freezes do not pile up
// effects. Without the FxReleased hook, an existing visual counts as live.
void Mainbehavier::EnsureFreezeVisual() {
    sky::SceneObject* visual = freezeVisual.Get();
    bool released = !visual || (ElementHooks::FxReleased && ElementHooks::FxReleased(*visual));
    if (!released || !ElementHooks::PlayReactionFx) return;
    sky::Ref<sky::SceneObject> effect = ElementHooks::PlayReactionFx("冻结", transform()->position(), Element::冰, this);
    sky::SceneObject* spawned = effect.Get();
    // Without a way to look inside, the spawned effect itself stands for the visual.
    if (!spawned) freezeVisual = nullptr;
    else freezeVisual = ElementHooks::FindFreezeVisual ? ElementHooks::FindFreezeVisual(*spawned) : effect;
}

// Puts the earlier stiffness back only if the value injected by HoldReactionFreeze is still there.
// If something else has changed stiffness since, the newer value stays.
void Mainbehavier::ReleaseFreezeStiffness() {
    if (!freezeStiffnessInjected) return;
    float scale = std::max(std::fabs(stiffness), std::fabs(freezeInjectedValue));
    // The tolerance scales with the values: for 0.04 it is about 4e-8. The tiny floor keeps it
    // above zero when both values are zero.
    float tolerance = std::max(1e-6f * scale, 8 * std::numeric_limits<float>::min());
    if (std::fabs(stiffness - freezeInjectedValue) <= tolerance) stiffness = freezeSavedStiffness;
    freezeStiffnessInjected = false;
}

// Holds a frozen combatant for one physics step: no forces, no velocity, and
// enough stiffness that a hero body takes no input until the next step.
void Mainbehavier::HoldReactionFreeze(float deltaTime) {
    if (!reactionFreezeApplied) return;
    Force = WalkForce = 0;
    // With a step of 0.02, any stiffness below 0.04 is raised to 0.04. A staggered body is left
    // alone because TickStagger sets its stiffness from the time remaining.
    if (!isstunked && stiffness < 2 * deltaTime) {
        freezeSavedStiffness = stiffness;
        stiffness = freezeInjectedValue = 2 * deltaTime;
        freezeStiffnessInjected = true;
    }
    velocity = {0, 0};
    if (sky::RigidBody2D* body = rb.Get()) body->SetVelocity({0, 0});
}

// Thaws first, so the saved control flags, animator and stiffness come back before the element
// state is dropped. If it was frozen and alive, this also starts the freeze immunity.
void Mainbehavier::ClearElementReactions() {
    SetReactionFrozen(false);
    m_elementRuntime = std::unique_ptr<ElementCombatRuntime>();
    Elist.assign(2, Element::无);
    Ecd1 = Ecd2 = BurnedCD = g感电计时 = g感电次数 = 0;
}

void Mainbehavier::AddCrystallizeShield(float amount, Element element, float duration) {
    // Only the previous crystal shield is removed, so there is at most one of them, while other
    // entries in AllShield stay.
    if (crystallizeShield) std::erase(AllShield, crystallizeShield);
    auto shield = std::make_shared<Shield>(amount, element, duration);
    AllShield.push_back(shield);
    crystallizeShield = shield;
    if (HealthBar* bar = healthbar.Get()) {
        bar->setMaxShield(amount);
        bar->setShield(amount);
        bar->shieldFillColor = getcolorcode(element);
    }
}
