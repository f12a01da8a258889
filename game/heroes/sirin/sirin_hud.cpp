// 西琳: the timers, the energy bar that shows the magic time, the HUD star
// gauge with its stack badge, the weapon-link hint, the switch-in and the
// switch-out with the clearing of her field resources.
#include <algorithm>
#include <string>

#include "engine/anim/animator.h"
#include "engine/assets/resources.h"
#include "engine/core/format.h"
#include "engine/core/transform.h"
#include "engine/text/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/combat/creature_buffs.h"
#include "game/heroes/sirin/sirin.h"
#include "game/heroes/sirin/sirin_ult_presentation_link.h"
#include "game/team/character_action_exit.h"
#include "game/team/controlable.h"
#include "game/team/gamemanager.h"
#include "game/ui/player_controller.h"

namespace {
using State = 角色基础代码::State;
constexpr float kPassiveDefenseValue = 0.8f, kFireBonusValue = 0.35f, kFireBonusUpgraded = 0.6f, kFireBonusSeconds = 7.5f;
constexpr float kBadgeSize = 32, kBadgeGap = 2;
constexpr int kBadgeFontSize = 27;
constexpr sky::Color kBadgeColor{0.9490196f, 0.74509805f, 1, 1};
}  // namespace

// Each timer stops at exactly 0 and is stepped only while above it, so the work at the end of a
// window runs once, on the tick that uses it up.
void 西琳::TickTimers(float deltaTime) {
    if (skillTimer > 0) skillTimer = std::max(0.0f, skillTimer - deltaTime);
    if (skillWindowTimer > 0) {
        skillWindowTimer = std::max(0.0f, skillWindowTimer - deltaTime);
        // The cooldown starts only when the follow-up window runs out. skillTimer was already
        // stepped above, so the full cooldown begins to fall on the next tick.
        if (skillWindowTimer <= 0) {
            traceReady = joinReady = false;
            skillTimer = skillCooldown;
        }
    }
    if (magicTimeRemaining > 0) {
        magicTimeRemaining = std::max(0.0f, magicTimeRemaining - deltaTime);
        // The stacks live only as long as the magic time. They are cleared before the bar is
        // refreshed, so the refresh sees the final state.
        if (magicTimeRemaining <= 0) {
            magicStacks = 0;
            RefreshMagicTimeEnergyBar();
        }
    }
    Controlable* body = Body();
    // The timers above run whether or not she drives the combat UI; only the hint and the button
    // below depend on it.
    if (!body || !CanUpdateCombatUI()) return;
    UpdateWeaponLinkHint();
    body->SetUltimateButtonReady(currentState != State::ULT && ult_energy >= kUltEnergyMaximum);
}

void 西琳::RefreshMagicTimeEnergyBar() {
    Controlable* body = Body();
    if (!body) return;
    const float ratio = MagicTimeRatio();
    PlayerController* hud = PlayerController::instance.Get();
    // The ratio is reported even while she does not drive the combat UI. Only the fill of the bar
    // itself waits for that.
    if (hud) hud->ReportCharacterEnergy(gameObject(), ratio);
    if (!CanUpdateCombatUI()) return;
    // With a controller present its current bar is taken and remembered on the body; the body's
    // own reference serves only without a controller. If the chosen one is null, nothing is drawn.
    sky::Image* bar = hud ? hud->GetCurrentEnergyBar() : body->EnergyBar.Get();
    if (!bar) return;
    body->EnergyBar = bar;
    bar->SetFillAmount(ratio);
}

// The badge when the widget brings no label of its own: a stack badge at the
// track's right end with the count centred on its glyphs.
void 西琳::BuildStackBadge(sky::SceneObject& gauge) {
    sky::Transform* track = gauge.transform()->Find("Track");
    // Without a track the label stays null, so UpdateStarGauge tries again on its next call.
    if (!track) return;
    // This name and "Value" below form the path that UpdateStarGauge searches, so a badge built
    // earlier is found again and not built twice.
    sky::SceneObject* badge = sky::SceneObject::Create("MagicStacks", track);
    auto* box = badge->AddComponent<sky::RectTransform>();
    // The anchor is the middle of the track's right edge and the pivot the middle of the badge's
    // left edge. With a gap of 2 and a size of 32, the badge covers 2 to 34 units beyond the
    // track.
    box->SetAnchors({1, 0.5f}, {1, 0.5f});
    box->SetPivot({0, 0.5f});
    box->SetAnchoredPosition({kBadgeGap, 0});
    box->SetSizeDelta({kBadgeSize, kBadgeSize});
    auto* image = badge->AddComponent<sky::Image>();
    image->sprite = sky::Resources::Load<sky::Sprite>(kStackBadgeSprite);
    image->raycastTarget = false;
    sky::SceneObject* value = sky::SceneObject::Create("Value", badge->transform());
    auto* area = value->AddComponent<sky::RectTransform>();
    // Anchors at opposite corners with zero offsets make the text area fill the badge.
    area->SetAnchors({0, 0}, {1, 1});
    area->SetOffsetMin({0, 0});
    area->SetOffsetMax({0, 0});
    auto* label = value->AddComponent<sky::RichLabel>();
    label->font = sky::Fonts::Get(kStackFont);
    label->fontSize = kBadgeFontSize;
    label->alignment = sky::TextAlignmentOptions::Midline;
    label->color = kBadgeColor;
    label->raycastTarget = false;
    magicStackLabel = label;
}

void 西琳::UpdateStarGauge() {
    const bool drives = CanUpdateCombatUI();
    // The gauge is fetched again whenever the owner check does not confirm the one held, for
    // instance after it was lost. Without an OwnsUIObject callback that is on each call she
    // drives.
    if (drives && GetOrCreateCharacterResource && starGaugePrefab && !(OwnsUIObject && OwnsUIObject(starGauge.Get()))) {
        starGauge = GetOrCreateCharacterResource(starGaugePrefab.Get(), kStarGaugeName);
        sky::Transform* fill = starGauge ? starGauge->transform()->Find("Fill") : nullptr;
        starFill = fill ? fill->gameObject()->GetComponent<sky::Image>() : nullptr;
        // The old label belongs to the previous gauge. Clearing it makes the search below run on
        // the new one.
        magicStackLabel = nullptr;
    }
    sky::SceneObject* gauge = starGauge.Get();
    if (!gauge) return;
    if (!magicStackLabel) {
        sky::Transform* value = gauge->transform()->Find("Track/MagicStacks/Value");
        magicStackLabel = value ? value->gameObject()->GetComponent<sky::RichLabel>() : nullptr;
        if (!magicStackLabel) BuildStackBadge(*gauge);
    }
    // A gauge that is not hers to drive is hidden and its fill and count are left alone; both are
    // brought up to date in the same call that shows it again.
    if (gauge->activeSelf() != drives) gauge->SetActive(drives);
    if (!drives) return;
    if (sky::Image* fill = starFill.Get()) fill->SetFillAmount(StarEnergyRatio());
    if (sky::RichLabel* label = magicStackLabel.Get()) {
        const std::string text = sky::Format("{0}", magicStacks);
        if (label->text != text) label->text = text;
    }
}

// "Activate" repeats on the skill button while a link is open.
void 西琳::UpdateWeaponLinkHint() {
    Controlable* body = Body();
    sky::Image* cd = body ? body->abilitycdimage.Get() : nullptr;
    sky::Transform* parent = cd ? cd->transform()->parent() : nullptr;
    // The hint plays on the animator of the cooldown image's parent. A gap anywhere in this chain
    // gives null, and the button falls back to its plain ready state.
    sky::Animator* hint = parent ? parent->gameObject()->GetComponent<sky::Animator>() : nullptr;
    if (!hint || currentState == State::ULT) {
        weaponLinkHintAnimator = nullptr;
        if (body) body->SetAbilityButtonReady(currentState != State::ULT && skillTimer <= 0);
        return;
    }
    if (!traceReady && !joinReady) {
        weaponLinkHintAnimator = nullptr;
        // The body needs no test here, because a hint can only have been found through it.
        body->SetAbilityButtonReady(skillTimer <= 0);
        return;
    }
    const sky::AnimatorStateInfo info = hint->GetCurrentAnimatorStateInfo(0);
    // The clip restarts when the animator is a new one, has left the state or has played through;
    // otherwise it is left to run. The branches above clear the reference, so the next link starts
    // the clip from its beginning.
    if (weaponLinkHintAnimator.Get() != hint || !info.IsName("Activate") || info.normalizedTime >= 1)
        hint->Play("Activate", 0, 0);
    weaponLinkHintAnimator = hint;
}

// Upgrade 4 replaces the 0.35 bonus with 0.6 and does not add to it; the 7.5 seconds stay the
// same.
void 西琳::ApplyFireBonus() {
    if (Controlable* body = Body())
        body->Buffs().Apply(this, kFireBonus, CreatureBuffStat::PyroDamageBonus,
                            HasUpgrade(4) ? kFireBonusUpgraded : kFireBonusValue, kFireBonusSeconds);
}

// --- the switch ---

void 西琳::onreset() {
    // The parry and the air gravity are restored before the base reset, so that reset does not
    // start from a charge or an air attack left half done.
    RestoreChargeParry();
    perfectDodgeAttackRemaining = 0;
    RestoreAirGravity();
    角色基础代码::onreset();
    airComboUsed = airTraceOpened = false;
    if (ISirinUltPresentation* p = Presentation()) p->Clear();
    m_ultPresentationObject = nullptr;
    comboStep = 0;
    skillWindowTimer = 0;
    starEnergy = 0;
    // Zeroed first, so the entry grant counts from nothing and not on top of stacks left from an
    // earlier stay.
    magicStacks = 0;
    AddMagicStacks(magicStacksOnEnter);
    Controlable* body = Body();
    if (body) body->Buffs().Apply(this, kPassiveDefense, CreatureBuffStat::IncomingDamageMultiplier, kPassiveDefenseValue, -1);
    ApplyFireBonus();
    ApplyBurningAttribution();
    traceReady = chargeSecondStage = charging = chargeReleasing = joinReady = false;
    attackBufferRemaining = 0;
    if (!firstEntryEnergyGranted) {
        // Set on the first entry with or without upgrade 2, so gaining the upgrade later does not
        // bring the energy while the flag stands.
        firstEntryEnergyGranted = true;
        if (HasUpgrade(2)) ChangeUltEnergy(FirstEntryUltEnergy);
    }
    // The state above is reset even without a body; from here on the body itself is written.
    if (!body) return;
    body->currentElement = body->SelfElement = Mainbehavier::Element::火;
    if (!CanUpdateCombatUI()) return;
    body->SetAbilityButtonReady(true);
    body->SetUltimateButtonReady(currentState != State::ULT && ult_energy >= kUltEnergyMaximum);
}

void 西琳::OnDeferredSwitchOut() {
    // Drops only buffered input, air gravity and the gauge. Magic time, star energy and enemy
    // marks stay until ClearFieldResources, so an action still running can use them.
    bufferedWeaponMode = -1;
    RestoreAirGravity();
    attackBufferRemaining = heldAttackTime = 0;
    if (sky::SceneObject* gauge = starGauge.Get(); gauge && gauge->activeSelf()) gauge->SetActive(false);
}

void 西琳::setactivefalse() {
    // While an exit action is finishing, neither the clearing nor the base deactivation happens
    // here.
    if (CharacterActionExit::IsFinishing(gameObject())) return;
    // Comes before the base call because the departure burst still deals damage through her body.
    if (oncontrol) ClearFieldResources();
    角色基础代码::setactivefalse();
}

void 西琳::ClearFieldResources() {
    RestoreChargeParry();
    perfectDodgeAttackRemaining = 0;
    EndChargeProtection();
    ClearMagicTime();
    starEnergy = 0;
    CloseLinks();
    // Removes the marks but leaves burn stacks and burn times in enemyStatus.
    DepartureBurst();
    if (sky::SceneObject* gauge = starGauge.Get(); gauge && gauge->activeSelf()) gauge->SetActive(false);
}

void 西琳::FinishSwitchOutAction(bool forced) {
    RestoreAirGravity();
    const gamemanager* gm = gamemanager::instance.Get();
    // The field is cleared only if the manager still holds her as the player. The flags below are
    // dropped in either case, as the charge and the join link must not outlive the action.
    if (gm && gm->player.Get() == gameObject()) ClearFieldResources();
    charging = chargeReleasing = false;
    joinReady = false;
    角色基础代码::FinishSwitchOutAction(forced);
}
