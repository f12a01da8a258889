// 姬子启行: creation and the first frame, the frame step, ultimate energy,
// sounds, the HUD widget and buttons, taking and leaving the field.
#include "game/heroes/himeko/himeko.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/material.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "game/combat/fx_manager.h"
#include "game/heroes/himeko/himeko_rift.h"
#include "game/render/sound_manager.h"
#include "game/team/character_action_exit.h"
#include "game/team/controlable.h"
#include "game/team/gamemanager.h"
#include "game/ui/ui_manager_common.h"

SKY_DEFINE_METHODS(姬子启行, 角色基础代码, SKY_METHOD(姬子启行, Animtrigger), SKY_METHOD(姬子启行, Skill3),
                   SKY_METHOD(姬子启行, PlaySelfSound), SKY_METHOD(姬子启行, OnAnimationEnd),
                   SKY_METHOD(姬子启行, TriggerAssistEntry), SKY_METHOD(姬子启行, FinishAssistEntry),
                   SKY_METHOD(姬子启行, ResetMechCombo), SKY_METHOD(姬子启行, SendMultiDrawnToTarget),
                   SKY_METHOD(姬子启行, HimikoUlt));

// Looked up once, in this order.
const int 姬子启行::MangaImpactStrength = sky::Shader::PropertyToID("_HimekoImpactStrength");
const int 姬子启行::MangaImpactInkStrength = sky::Shader::PropertyToID("_HimekoImpactInkStrength");
const int 姬子启行::MangaImpactRadialBlur = sky::Shader::PropertyToID("_HimekoImpactRadialBlur");
const int 姬子启行::MangaImpactThreshold = sky::Shader::PropertyToID("_HimekoImpactThreshold");
const int 姬子启行::MangaImpactBlackFrame = sky::Shader::PropertyToID("_HimekoImpactBlackFrame");
const int 姬子启行::MangaImpactWhiteFrame = sky::Shader::PropertyToID("_HimekoImpactWhiteFrame");
const int 姬子启行::MangaImpactCenter = sky::Shader::PropertyToID("_HimekoImpactCenter");

namespace {
// Shortest game time between two shot sounds, so shots fired almost together are heard as one.
constexpr float kShotSoundGap = 0.04f;
constexpr int kShotSound = 1;
constexpr int kWidgetSliderChild = 2, kWidgetIconChild = 3;
}  // namespace

姬子启行::姬子启行() {
    comboResetTime = 3.2f;
    // These four rules repeat the defaults of DroneSquadron::Rules, so changing the defaults there
    // does not alter this kit.
    squadron.rules.laserEffect = "发射";
    squadron.rules.armingPercentDivided = true;
    squadron.rules.closingFallbackToDrone = true;
    squadron.rules.volleyDroneCount = 7;
}

Controlable* 姬子启行::Body() const { return maincode.Get(); }

void 姬子启行::RemapRefs(sky::RefRemap& remap) {
    角色基础代码::RemapRefs(remap);
    remap(SkillCooldownUIPrefab, EndSkillLaserPrefab, EndSkillRiftPrefab, skillCooldownSlider, skillCooldownUI,
          Attackpivot, m_body);
    remap(bullets);
    remap(endSkillRifts);
    squadron.RemapRefs(remap);
}

// --- engine steps ---

void 姬子启行::CreationStep() {
    角色基础代码::CreationStep();
    m_body = Body();
    static constexpr const char* kTemplates[] = {"NormalBullet", "HomingBullet", "Laser", "HimikoDrown"};
    // The index of each name is its slot in bullets, so this order must match the list.
    for (size_t i = 0; i < std::size(kTemplates); ++i) Template(i, kTemplates[i]);
    if (!Attackpivot)
        sky::Log::ErrorOnce("姬子启行.Attackpivot",
                            "姬子启行: no Attackpivot set on '" + gameObject()->name() + "'; shots start at the hero",
                            this);
}

// The subscription lasts as long as the kit; a destroyed kit's connection ends
// with it.
void 姬子启行::FirstFrameStep() {
    // The flag keeps a second run from connecting again, which would add the energy of every hit
    // twice.
    if (Controlable* body = Body(); body && !m_subscribed) {
        body->OnHit.Connect(this, [this](const Attackdata& a) { OnHit(a); });
        m_subscribed = true;
    }
    InitializeSkillCooldownUI();
    if (sky::SceneObject* widget = skillCooldownUI.Get()) {
        const Controlable* body = Body();
        // A hero not under control starts with the widget hidden; onreset shows it on a switch-in.
        widget->SetActive(body && body->isControlable);
    }
}

void 姬子启行::FrameStep() {
    角色基础代码::FrameStep();
    skillCD = std::max(skillCD - sky::Time::DeltaTime(), 0.0f);
    UpdateResourceSliderUI();
    UpdateAbilityUI(false);
    RefreshEnergyFill();
}

// The bar does not show ult_energy. In the mech it shows the points left, so 2 of 3 fill 0.67;
// otherwise it shows how far the skill has recharged, so a skillCD of 2 out of 5 gives 1 - 0.4 =
// 0.6.
float 姬子启行::EnergyFill() const {
    if (transformed) return static_cast<float>(enhancementPoints) / MaxEnhancementPoints;
    return 1 - std::clamp(skillCD / SkillCooldown, 0.0f, 1.0f);
}

void 姬子启行::RefreshEnergyFill() {
    Controlable* body = Body();
    if (!body || !body->CanUpdateCombatUI()) return;
    if (sky::Image* bar = body->EnergyBar.Get()) bar->SetFillAmount(EnergyFill());
}

// --- energy ---

void 姬子启行::OnHit(const Attackdata& a) { ChangeUltEnergy(a.selfdamage * UltEnergyFromDamage); }

// An amount of 0 leaves the energy alone but redraws the label and rechecks the button, which
// onreset and EndTransformation rely on. Through OnHit, 1000 damage adds 15, so eight such hits
// fill the 120; anything beyond is cut off.
void 姬子启行::ChangeUltEnergy(float amount) {
    ult_energy = std::clamp(ult_energy + amount, 0.0f, MaxUltEnergy);
    UIManagerCommon* ui = UIManagerCommon::instance.Get();
    if (CanUpdateCombatUI() && ui) {
        char text[32];
        // Rounded and padded to three digits: 7.4 shows as 007.
        std::snprintf(text, sizeof text, "%03lld", static_cast<long long>(std::llround(ult_energy)));
        ui->ChangeText(text);
    }
    UpdateUltUI(false);
}

// --- sounds ---

void 姬子启行::PlayHimekoSfx(int index, float volume, float pitch) {
    SoundManager* sound = SoundManager::Instance();
    if (!sound || index < 0 || index >= static_cast<int>(SoundEffects.size())) return;
    sound->PlaySFX(SoundEffects[static_cast<size_t>(index)], volume, pitch);
}

void 姬子启行::PlaySelfSound(int i) { PlayHimekoSfx(i, 0.5f, 1); }

void 姬子启行::PlayShotSound() {
    const float now = sky::Time::GameTime();
    // lastShotSoundTime starts at -1, so the first shot is heard whatever the clock reads. A
    // skipped shot does not move the time, so a steady stream keeps sounding instead of silencing
    // itself.
    if (lastShotSoundTime >= 0 && now - lastShotSoundTime < kShotSoundGap) return;
    lastShotSoundTime = now;
    PlayHimekoSfx(kShotSound, 0.28f, sky::Random::Range(0.96f, 1.05f));
}

// --- HUD ---

void 姬子启行::UpdateUltUI(bool force) {
    Controlable* body = Body();
    if (!body || !body->CanUpdateCombatUI() || !body->cdimage) return;
    // Full energy does not light the button in the mech, as the ultimate is already running.
    const bool ready = ult_energy >= MaxUltEnergy && !transformed;
    // The button is set only when readiness changes. onreset forces it, because the remembered
    // flag may not match what the HUD shows after a switch.
    if (!force && ready == ultUIReady) return;
    body->SetUltimateButtonReady(ready);
    ultUIReady = ready;
}

void 姬子启行::UpdateAbilityUI(bool force) {
    Controlable* body = Body();
    if (!body || !body->CanUpdateCombatUI() || !body->abilitycdimage) return;
    // In the mech the skill needs an enhancement point as well as a finished cooldown.
    const bool ready = skillCD <= 0 && (!transformed || enhancementPoints > 0);
    if (!force && ready == abilityUIReady) return;
    body->SetAbilityButtonReady(ready);
    abilityUIReady = ready;
}

void 姬子启行::UpdateResourceSliderUI() {
    sky::Slider* slider = skillCooldownSlider.Get();
    if (!slider || !CanUpdateCombatUI()) return;
    // Shows mech attacks left, or assist charges outside the mech: 2 of 6 attacks used gives 0.67,
    // 1 of 3 charges gives 0.33. The float conversions keep integer division from rounding these
    // down to 0.
    const float value = transformed ? std::clamp((MaxMechAttacks - mechAttackCount) / float(MaxMechAttacks), 0.0f, 1.0f)
                                    : static_cast<float>(assistCharges) / MaxAssistCharges;
    slider->SetValueWithoutNotify(value);
}

void 姬子启行::InitializeSkillCooldownUI() {
    sky::SceneObject* prefab = SkillCooldownUIPrefab.Get();
    if (!prefab || !GetOrCreateCharacterResource) return;
    sky::SceneObject* widget = skillCooldownUI.Get();
    // A widget that is still owned and has its slider is kept, so the repeated calls from onreset
    // do not set it up again.
    if (widget && OwnsUIObject && OwnsUIObject(widget) && skillCooldownSlider) return;
    widget = GetOrCreateCharacterResource(prefab, kWidgetName);
    skillCooldownUI = widget;
    // Cleared before the search, so that a widget without a slider does not leave the one of an
    // earlier widget in use.
    skillCooldownSlider = nullptr;
    if (!widget) return;
    const std::vector<sky::Transform*> children = widget->transform()->children();
    for (size_t i = 0; i < children.size(); ++i)
        children[i]->gameObject()->SetActive(i == kWidgetSliderChild || i == kWidgetIconChild);
    if (children.size() <= kWidgetSliderChild) return;
    if (auto* slider = children[kWidgetSliderChild]->gameObject()->GetComponent<sky::Slider>()) {
        // The range matches the 0 to 1 values of UpdateResourceSliderUI; the slider is a gauge the
        // player cannot drag.
        slider->SetMinValue(0);
        slider->SetMaxValue(1);
        slider->SetInteractable(false);
        skillCooldownSlider = slider;
    }
}

void 姬子启行::HideWidget() {
    if (sky::SceneObject* widget = skillCooldownUI.Get()) widget->SetActive(false);
}

// --- the field ---

void 姬子启行::onreset() {
    // Runs before the base reset, while the state is still EndTransform: EndTransformation tests
    // that state to fire the lasers still due, and it gives the body its saved values back.
    if (currentState == State::EndTransform) EndTransformation();
    角色基础代码::onreset();
    // Everything below, the entry attack included, is for the hero that may update the combat UI.
    if (!CanUpdateCombatUI()) return;
    if (SetPortrait) SetPortrait(3);
    if (SetEbar) SetEbar(3);
    InitializeSkillCooldownUI();
    if (sky::SceneObject* widget = skillCooldownUI.Get()) widget->SetActive(true);
    UpdateUltUI(true);
    UpdateAbilityUI(true);
    RefreshEnergyFill();
    ChangeUltEnergy(0);
    // setactivefalse took the mech camera away when a transformed hero left, so it is put back
    // here.
    if (transformed) EnableMechCamera();
    TriggerAssistEntry();
}

// The tail of a switch-in: with a charge left, the next frame starts the entry attack.
void 姬子启行::TriggerAssistEntry() {
    mechComboIndex = 0;
    enteringAssist = assistEntryPending = false;
    assistEntryWaitTime = 0;
    if (assistCharges <= 0) {
        ReturnToIdle();
        return;
    }
    // The charge is paid when the entry is requested; setactivefalse clears a pending entry
    // without giving it back.
    --assistCharges;
    enteringAssist = assistEntryPending = true;
}

void 姬子启行::FinishAssistEntry() {
    enteringAssist = assistEntryPending = false;
    assistEntryWaitTime = 0;
    ReturnToIdle();
}

void 姬子启行::setactivefalse() {
    // While an action is being finished nothing is torn down, so that action keeps its flags and
    // its flash.
    if (CharacterActionExit::IsFinishing(gameObject())) return;
    DisableMechCamera();
    enteringAssist = assistEntryPending = false;
    assistEntryWaitTime = 0;
    dashRunActive = false;
    // A stopped routine never reaches its own cleanup, so CleanupEndSkillFlash must follow, or the
    // ink values would stay set for the whole screen.
    if (endSkillFlashRoutine.IsSet()) StopRoutine(endSkillFlashRoutine);
    endSkillFlashRoutine = {};
    CleanupEndSkillFlash();
    HideWidget();
    角色基础代码::setactivefalse();
}

// Takes away only the camera size and the widget; the flags and the state stay for the action
// still running.
void 姬子启行::OnDeferredSwitchOut() {
    DisableMechCamera();
    HideWidget();
}

void 姬子启行::FinishSwitchOutAction(bool forced) {
    // Ending the mech first restores the body's values before the base completes the switch.
    if (currentState == State::EndTransform) EndTransformation();
    角色基础代码::FinishSwitchOutAction(forced);
}
