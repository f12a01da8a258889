// 迪卢克: skill and ultimate energy, the passive step that also runs the fire
// infusion and the flame-edge clock, the infusion's visuals and energy bar,
// the switch-in, and the upgrade rewards of landed hits and swings.
#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/render/light2d.h"
#include "engine/ui/graphic.h"
#include "game/combat/creature_buffs.h"
#include "game/heroes/diluc/diluc.h"
#include "game/team/controlable.h"
#include "game/ui/player_controller.h"

namespace {
constexpr int kFireBarSprite = 3;
constexpr float kEmberPerHit = 1;
}  // namespace

// --- energy ---

void 迪卢克::ChangeEnergy(float amount) {
    // The base goes first, so the button and the bar below show the new amount.
    角色基础代码::ChangeEnergy(amount);
    Controlable* body = Body();
    if (!body) return;
    if (CanUpdateCombatUI()) body->SetAbilityButtonReady(CanUseElementalSkill());
    RefreshInfusionEnergyBar();
}

void 迪卢克::RecoverUltEnergyOnHit(const Attackdata& data, Mainbehavier* target) {
    // Hits carrying the burst tag are left out, so the ultimate's birds can't pay for the next
    // ultimate.
    if (!IsOwnHitOnFoe(data, target) || data.ApplicationTag == kBurstTag) return;
    // A negative ATKpercent counts as zero, so a hit can't take energy away.
    ChangeUltEnergy(ultEnergyPerHit * std::max(Body()->ATKpercent, 0.0f) / 100);
}

// Called by the game manager every unpaused frame, on the field or off it:
// the infusion pays for the held slash first, skill energy for the rest.
void 迪卢克::RecoverPassiveEnergy(float deltaTime, float multiplier) {
    Controlable* body = Body();
    if (flameEdgeStacks > 0) {
        // The stacks run out together when the clock reaches zero. A negative deltaTime is treated
        // as zero and can't lengthen them.
        flameEdgeRemaining = std::max(0.0f, flameEdgeRemaining - std::max(deltaTime, 0.0f));
        if (flameEdgeRemaining <= 0) ClearFlameEdge();
    }
    const bool slashing = currentState == State::SpecialAttack && CanUpdateCombatUI();
    // The slash burns infusion at double speed, so flametime covers just half as many seconds.
    // With deltaTime 0.1 and flametime 0.06, 0.03 seconds are covered and 0.07 are left for skill
    // energy. This has to be worked out before flametime is drained below.
    const float uncovered = slashing ? std::max(0.0f, deltaTime - 0.5f * std::max(flametime, 0.0f)) : 0.0f;
    // Time paid with skill energy earns no passive energy; in the example above the base gets 0.03
    // seconds.
    角色基础代码::RecoverPassiveEnergy(deltaTime - uncovered, multiplier);
    if (deltaTime > 0 && IsFireInfused()) {
        flametime = std::max(0.0f, flametime - deltaTime * (slashing ? 2.0f : 1.0f));
        // Runs once, on the step where the infusion reaches zero, because the outer test fails
        // from then on.
        if (flametime <= 0) RestorePhysicalDamage();
    }
    if (uncovered > 0 && body) {
        const float rate = heldAttackEnergyPerSecond * (body->HasUpgrade(1) ? 0.5f : 1.0f);
        // Calls the base directly, since this class's ChangeEnergy would refresh the bar that is
        // refreshed below anyway. The 0.07 seconds from above cost 0.7 energy, or 0.35 with
        // upgrade 1.
        角色基础代码::ChangeEnergy(-uncovered * rate);
    }
    // The slash ends when both sources are empty; either one alone keeps it going.
    if (slashing && !IsFireInfused() && body && body->energy <= 0) ReturnToIdle();
    RefreshFireInfusionVisuals();
    RefreshInfusionEnergyBar();
}

// --- fire infusion ---

void 迪卢克::AddFireInfusion(float seconds) {
    if (seconds <= 0) return;
    Controlable* body = Body();
    // Has to come before flametime is raised: afterwards the hero counts as infused and the normal
    // sprite would not be saved. A top-up skips it, because the bar may already show the fire
    // sprite.
    if (!IsFireInfused() && CanUpdateCombatUI() && body)
        if (sky::Image* bar = body->EnergyBar.Get()) normalEnergySprite = bar->sprite;
    // New time is added to what is left, not set in its place.
    flametime = std::max(flametime, 0.0f) + seconds;
    fireInfusionDuration = flametime;
    tally.infusionMax = std::max(tally.infusionMax, flametime);
    RefreshFireInfusionVisuals();
    RefreshInfusionEnergyBar();
}

void 迪卢克::RestorePhysicalDamage() {
    Controlable* body = Body();
    if (!body) return;
    // RefreshFireInfusionVisuals switches the element to fire but not back, so the end of an
    // infusion has to be handled here.
    body->weaponenchant = false;
    body->currentElement = Mainbehavier::Element::无;
    body->setBladeColor();
}

void 迪卢克::RefreshFireInfusionVisuals() {
    Controlable* body = Body();
    if (!body) return;
    const bool infused = IsFireInfused();
    if (infused && body->currentElement != Mainbehavier::Element::火) body->setelement(1);
    // Switches the object just when its state differs, as this runs on each passive step.
    if (sky::SceneObject* f = flame.Get(); f && f->activeSelf() != infused) f->SetActive(infused);
    for (const auto& ref : body->attackanim) {
        const sky::SceneObject* blade = ref.Get();
        if (!blade) continue;
        // Passing true includes inactive children, so a light on a hidden blade already has the
        // right strength when the blade is shown.
        for (sky::Light2D* light : blade->GetComponentsInChildren<sky::Light2D>(true))
            light->intensity = infused ? kLightOn : 0.0f;
    }
}

void 迪卢克::RememberBarSettings(sky::Image& bar) {
    // Just the first call of an infusion saves. A later one would record the fire settings as the
    // normal ones.
    if (fireBarShown) return;
    normalBarType = bar.type;
    normalBarFillMethod = bar.fillMethod;
    normalBarFillOrigin = bar.fillOrigin;
    fireBarShown = true;
}

void 迪卢克::RefreshInfusionEnergyBar() {
    Controlable* body = Body();
    if (!body) return;
    const bool infused = IsFireInfused();
    // The lower bound of 0.01 avoids dividing by zero, and the clamp keeps the fill between empty
    // and full.
    const float ratio = infused ? std::clamp(flametime / std::max(fireInfusionDuration, 0.01f), 0.0f, 1.0f)
                                : body->TeamEnergyRatio();
    sky::SpritePtr sprite = infused ? (GetEbarSprite ? GetEbarSprite(kFireBarSprite) : nullptr) : normalEnergySprite;
    // Covers an infusion that began without a normal sprite being saved, for instance off the
    // field.
    if (!infused && !sprite && GetEbarSprite) sprite = GetEbarSprite(0);
    PlayerController* hud = PlayerController::instance.Get();
    if (hud) {
        // Reported before the field check, so the HUD also hears about a hero who is switched out.
        // What follows touches the shared button and bar and is for the hero on the field.
        hud->ReportCharacterEnergy(gameObject(), ratio);
        if (sprite) hud->ReportCharacterEnergySprite(gameObject(), sprite);
    }
    if (!CanUpdateCombatUI()) return;
    body->SetAbilityButtonIcon(infused ? fireInfusionSkillIcon : nullptr);
    sky::Image* bar = hud ? hud->GetCurrentEnergyBar() : nullptr;
    if (!bar) bar = body->EnergyBar.Get();
    if (bar) {
        // Remembered on the body, so AddFireInfusion and the fallback above use the bar last
        // shown.
        body->EnergyBar = bar;
        if (infused) {
            RememberBarSettings(*bar);
            bar->type = sky::ImageType::Filled;
            bar->fillMethod = sky::FillMethod::Horizontal;
            bar->fillOrigin = 0;
        } else if (fireBarShown) {
            // Restored once, after which fireBarShown is false and later refreshes leave these
            // settings alone.
            bar->type = normalBarType;
            bar->fillMethod = normalBarFillMethod;
            bar->fillOrigin = normalBarFillOrigin;
            fireBarShown = false;
        }
        if (sprite) bar->sprite = sprite;
        bar->SetFillAmount(ratio);
    }
    body->SetAbilityButtonReady(CanUseElementalSkill());
}

// --- switch-in ---

void 迪卢克::onreset() {
    角色基础代码::onreset();
    Controlable* body = Body();
    if (!body || !CanUpdateCombatUI()) return;
    if (SetPortrait) SetPortrait(1);
    if (SetEbar) SetEbar(0);
    ChangeText(ult_energy);
    body->SetUltimateButtonReady(ult_energy >= UltEnergyMaximumForUI());
    body->SetAbilityButtonReady(CanUseElementalSkill());
    // Called after SetEbar(0), so a hero who comes back still infused gets the fire bar again.
    RefreshFireInfusionVisuals();
    RefreshInfusionEnergyBar();
}

// --- upgrade rewards ---

void 迪卢克::OnSkillHit(const Attackdata& data, Mainbehavier* target) {
    // One reward per latch: a skill hit that reaches several foes pays for the first one.
    if (currentState != State::Skill || skillHitGranted || !IsOwnMeleeHitOnFoe(data, target)) return;
    skillHitGranted = true;
    Controlable* body = Body();
    // The cap cuts the excess: 8 charges plus 5 gives 10, not 13.
    if (body->HasUpgrade(2)) backfireCharges = std::min(kMaxBackfire, backfireCharges + kBackfirePerHit);
    if (body->HasUpgrade(4)) {
        CreatureBuffCollection& buffs = body->Buffs();
        // Adds to the value that is read back, so a reward while 0.15 stands writes 0.30. No upper
        // limit is set here.
        const float value = buffs.Value(this, kSkillPyroBuff, CreatureBuffStat::PyroDamageBonus, 0) + 0.15f;
        buffs.Apply(this, kSkillPyroBuff, CreatureBuffStat::PyroDamageBonus, value, 6);
    }
}

void 迪卢克::OnAttackSwing(Mainbehavier*) {
    Controlable* body = Body();
    if (currentState != State::SpecialAttack || !body || !body->HasUpgrade(2) || backfireCharges <= 0) return;
    // The charge is spent after the blade has really been made.
    if (SpawnFlameBlade(body->direction >= 0 ? 1 : -1)) --backfireCharges;
}

void 迪卢克::CompleteHeldAttackCycle() {
    Controlable* body = Body();
    if (currentState != State::SpecialAttack || !CanUpdateCombatUI() || !body || body->health <= 0 ||
        !body->HasUpgrade(6))
        return;
    // Renewed before the cap is tested, so further cycles at three stacks keep them alive without
    // adding more.
    flameEdgeRemaining = kFlameEdgeSeconds;
    if (flameEdgeStacks >= kMaxFlameEdge) return;
    ++flameEdgeStacks;
    // Reached just on the step from two to three, so cycles at the cap make no second indicator.
    // It is parented to the hero and moves along.
    if (flameEdgeStacks == kMaxFlameEdge) flameEdgeIndicator = CreateFourthAttackEffect(transform());
}

void 迪卢克::ClearFlameEdge() {
    flameEdgeStacks = 0;
    flameEdgeRemaining = 0;
    if (sky::SceneObject* indicator = flameEdgeIndicator.Get()) sky::Destroy(indicator);
    flameEdgeIndicator = nullptr;
}

void 迪卢克::OnFourthAttackHit(const Attackdata& data, Mainbehavier* target) {
    if (!IsOwnMeleeHitOnFoe(data, target)) return;
    Controlable* body = Body();
    if (currentState == State::Attack || IsParryFinisher()) {
        // The ember charge comes from the ground combo alone; the parry finisher shares the branch
        // but earns none.
        if (currentState == State::Attack && body->HasUpgrade(3) && !normalHitGranted) {
            normalHitGranted = true;
            emberCharges = std::min(kMaxEmbers, emberCharges + static_cast<int>(kEmberPerHit));
        }
        // The first hit of an armed swing plays the effect and asks for the jump.
        // TryFourthAttackJump carries it out later, so the state isn't changed in the middle of
        // hit handling.
        if (fourthAttackActive) {
            fourthAttackActive = false;
            PlayFourthAttackEffect();
            fourthAttackJumpPending = true;
        }
        return;
    }
    if (currentState != State::JumpAttack || airComboStep < 0) return;
    // The last air step doesn't lift, so the hero can come down with it. The earlier ones lift
    // once per step, even when several foes are hit.
    if (airComboStep >= static_cast<int>(AirComboAnimations.size()) - 1 || airComboHitLifted || body->OnGround) return;
    airComboHitLifted = true;
    body->OnGround = false;
    // Raises a slower hero to the lift speed and leaves a faster one alone: with the default of 8,
    // a speed of -3 becomes 8 and 10 stays 10.
    SetVerticalSpeed(std::max(Velocity().y, airComboHitLiftSpeed));
}
