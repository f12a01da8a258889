// 角色基础代码: creation, the field and the bench, energy, the HUD counter,
// the switch-out answers and the small hooks clip events call.
#include "game/team/kit_base.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/render/fx.h"
#include "game/combat/fx_manager.h"
#include "game/render/sound_manager.h"
#include "game/team/character_action_exit.h"
#include "game/team/controlable.h"
#include "game/team/gamemanager.h"
#include "game/ui/ui_manager_common.h"

namespace {
gamemanager* Manager() { return gamemanager::instance.Get(); }
}  // namespace

// The operations the hero's clips call by their events.
SKY_DEFINE_METHODS(角色基础代码, sky::Behaviour, SKY_METHOD(角色基础代码, PlaySelfSound),
                   SKY_METHOD(角色基础代码, PlayFx), SKY_METHOD(角色基础代码, StateAnimTrigger),
                   SKY_METHOD(角色基础代码, Add_Resource), SKY_METHOD(角色基础代码, setResourceUI),
                   SKY_METHOD(角色基础代码, CheckDashEffect), SKY_METHOD(角色基础代码, PlayDashEffect),
                   SKY_METHOD(角色基础代码, FaceToClosestTarget), SKY_METHOD(角色基础代码, ResetGravity));

角色基础代码::角色基础代码() { comboResetTime = 3.2f; }

const char* 角色基础代码::StateName(State state) {
    // The order must follow the numeric values of State: Dash is 8, so kNames[8] is "Dash". A
    // value outside the table reads as "Unknown".
    static constexpr const char* kNames[] = {"Idle",      "Walk", "Attack",       "Skill",     "Parry",
                                             "Jump",      "Fall", "JumpAttack",   "Dash",      "Transform",
                                             "EndTransform", "ULT", "SpecialAttack", "Hover", "CounterAttack"};
    int i = static_cast<int>(state);
    return i >= 0 && i < static_cast<int>(std::size(kNames)) ? kNames[i] : "Unknown";
}

// The links are static, so this takes the HUD away from every kit at once.
void 角色基础代码::ResetLinks() {
    GetOrCreateCharacterResource = nullptr;
    OwnsUIObject = nullptr;
    SetEbar = nullptr;
    GetEbarSprite = nullptr;
    SetPortrait = nullptr;
}

// Covers the refs this class holds, the effect templates one by one since they sit in a vector. A
// ref added to the class belongs here too.
void 角色基础代码::RemapRefs(sky::RefRemap& remap) {
    remap(animator, maincode, Resource, spriteLibrary, m_resourceTemplate);
    for (auto& e : Effects) remap(e);
}

void 角色基础代码::CreationStep() {
    // Must come before EnsureResourceUI, which replaces Resource with the HUD's copy. Later calls
    // still need the template; from the copy, "Bar(Clone)" would become "Bar(Clone)(Clone)".
    m_resourceTemplate = Resource;
    EnsureResourceUI();
    if (sky::SceneObject* widget = Resource.Get()) widget->SetActive(false);
    sky::SceneObject* hero = gameObject();
    spriteLibrary = hero->GetComponent<sky::SpriteLibrary>();
    animator = hero->GetComponent<sky::Animator>();
    maincode = hero->GetComponent<Controlable>();
    if (Controlable* body = maincode.Get()) {
        // Both handlers capture this and are connected with the kit as owner, which is how
        // DestroyedStep finds them again.
        body->OnParry.Connect(this, [this](const Attackdata& data) { ParryAttack(data); });
        body->Resource = Resource;
        body->OnReset.Connect(this, [this] { onreset(); });
    } else {
        sky::Log::Warning("角色基础代码: hero '" + hero->name() + "' has no Controlable body beside its kit", this);
    }
    oncontrol = false;
}

// Without the disconnect the body could call into a destroyed kit. The body may be gone first, so
// its ref is tested.
void 角色基础代码::DestroyedStep() {
    if (Controlable* body = maincode.Get()) {
        body->OnParry.DisconnectOwner(this);
        body->OnReset.DisconnectOwner(this);
    }
}

// Without a link or a template Resource stays as it is. A widget the HUD already owns is kept,
// whatever template or name is passed, so onreset can call this each time without making another
// copy.
void 角色基础代码::EnsureResourceUI(sky::SceneObject* widgetTemplate, const std::string& name) {
    if (!widgetTemplate) widgetTemplate = m_resourceTemplate.Get();
    if (!GetOrCreateCharacterResource || !widgetTemplate) return;
    if (OwnsUIObject && OwnsUIObject(Resource.Get())) return;
    const std::string widgetName = name.empty() ? widgetTemplate->name() + "(Clone)" : name;
    if (sky::SceneObject* widget = GetOrCreateCharacterResource(widgetTemplate, widgetName)) Resource = widget;
}

bool 角色基础代码::CanUpdateCombatUI() const {
    const Controlable* body = maincode.Get();
    return body && body->CanUpdateCombatUI();
}

void 角色基础代码::FrameStep() {
    WhileUpdate(currentState);
    if (dashtimer > 0) dashtimer -= sky::Time::DeltaTime();
}

void 角色基础代码::AfterFrameStep() {
    if (CanUpdateCombatUI()) UIManagerCommon::UpdateUltEnergyColor(CurrentUltEnergyForUI(), UltEnergyMaximumForUI());
}

// A hero that lost the field gives up control; off control it waits above
// the hero on the field, out of the simulation.
void 角色基础代码::PhysicsStep() {
    // A hero still finishing its action after a switch is neither taken off control nor parked
    // until that ends.
    if (CharacterActionExit::IsFinishing(gameObject())) return;
    gamemanager* gm = Manager();
    sky::SceneObject* fieldHero = gm ? gm->player.Get() : nullptr;
    if (!fieldHero) return;
    // The base setactivefalse clears oncontrol, so the next line parks the hero in this same step.
    if (fieldHero != gameObject() && oncontrol) setactivefalse();
    if (!oncontrol) ParkAboveFieldHero();
}

void 角色基础代码::ParkAboveFieldHero() {
    gamemanager* gm = Manager();
    sky::SceneObject* fieldHero = gm ? gm->player.Get() : nullptr;
    if (!fieldHero || fieldHero == gameObject()) return;
    SetSimulated(false);
    // Repeated on each physics step off control, so the benched hero follows: a field hero at (3,
    // 1, 0) puts it at (3, 101, 0).
    transform()->SetPosition(fieldHero->transform()->position() + sky::Vec3{0, kParkHeight, 0});
}

void 角色基础代码::SetSimulated(bool simulated) {
    if (auto* rb = gameObject()->GetComponent<sky::RigidBody2D>()) {
        // The speed is cleared so the body does not carry old momentum into its return to the
        // field.
        if (!simulated) rb->SetVelocity({0, 0});
        if (rb->simulated() != simulated) rb->SetSimulated(simulated);
    }
    // Reads oncontrol, so that flag must be cleared before the call when a hero is benched.
    // UpdateIdle relies on the result to keep a parked hero from entering Fall.
    if (Controlable* body = maincode.Get()) body->parkedOffField = !simulated && !oncontrol;
}

// Puts the hero on the field: widget, position, control and simulation come first and happen with
// or without the HUD; the portrait, energy and button updates follow only when this hero may write
// to it.
void 角色基础代码::onreset() {
    if (CanUpdateCombatUI()) EnsureResourceUI();
    Controlable* body = maincode.Get();
    if (!body) return;
    body->Resource = Resource;
    if (sky::SceneObject* widget = Resource.Get()) widget->SetActive(CanUpdateCombatUI());
    if (gamemanager* gm = Manager(); gm && gm->player)
        transform()->SetPosition(gm->player->transform()->position());
    oncontrol = true;
    // Comes after the position is set, so the body does not start simulating at the parked height
    // and fall from there.
    SetSimulated(true);
    if (!CanUpdateCombatUI()) return;
    // The first head unless the kit shows its own: never the previous hero's.
    if (SetPortrait) SetPortrait(0);
    if (SetEbar) SetEbar(0);
    body->ChangeEnergy(0, kSkillEnergyMaximum);
    ChangeText(CurrentUltEnergyForUI());
    UIManagerCommon::UpdateUltEnergyColor(CurrentUltEnergyForUI(), UltEnergyMaximumForUI());
    body->SetUltimateButtonReady(CurrentUltEnergyForUI() >= UltEnergyMaximumForUI());
    body->SetAbilityButtonReady(false);
}

void 角色基础代码::setactivefalse() {
    // PhysicsStep, UpdateIdle and FinishSwitchOutAction can all ask for this; once oncontrol is
    // false a further call does nothing.
    if (CharacterActionExit::IsFinishing(gameObject()) || !oncontrol) return;
    // Cleared before SetSimulated, which otherwise would not mark the body as parked.
    oncontrol = false;
    SetSimulated(false);
    if (Controlable* body = maincode.Get()) {
        body->DisableEverything();
        body->setactivefalse();
    }
}

// --- energy ---

void 角色基础代码::ChangeEnergy(float amount) {
    if (Controlable* body = maincode.Get()) body->ChangeEnergy(amount, kSkillEnergyMaximum);
}

void 角色基础代码::RecoverPassiveEnergy(float deltaTime, float recoveryMultiplier) {
    float rate = PassiveEnergyRecoveryPerSecond();
    // The product is energy for this frame: a rate of 2, a multiplier of 0.5 and 0.1 s give 0.1.
    // The base rate is 0, so a kit recovers nothing unless it overrides the rate.
    if (deltaTime > 0 && rate > 0) ChangeEnergy(rate * recoveryMultiplier * deltaTime);
}

void 角色基础代码::ChangeUltEnergy(float amount) {
    // Kept between 0 and the kit's maximum: with the base maximum, 2950 plus 100 stops at 3000.
    ult_energy = std::min(std::max(ult_energy + amount, 0.0f), UltEnergyMaximumForUI());
    ChangeText(ult_energy);
    // maincode needs no test of its own, since CanUpdateCombatUI is true only with a body.
    if (CanUpdateCombatUI()) maincode->SetUltimateButtonReady(ult_energy >= UltEnergyMaximumForUI());
}

// At least four digits, rounded to the nearest whole number (halves away from zero).
std::string 角色基础代码::FormatUltLabel(float value) {
    // Infinity and NaN have no whole-number value to round to, so they show as 0000. Otherwise 7.5
    // gives 0008, and 12345 keeps all five digits.
    if (!std::isfinite(value)) value = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%04lld", static_cast<long long>(std::llround(value)));
    return text;
}

void 角色基础代码::ChangeText(float value) {
    UIManagerCommon* ui = UIManagerCommon::instance.Get();
    if (CanUpdateCombatUI() && ui) ui->ChangeText(FormatUltLabel(value));
}

// --- switch-out contract ---

bool 角色基础代码::HasUnfinishedSwitchOutAction() const {
    switch (currentState) {
    case State::Idle:
    case State::Walk:
    case State::Jump:
    case State::Fall:
    case State::Dash:
    case State::Hover: return false;
    // A state not listed above counts as unfinished, so a new state holds back the switch until it
    // is added there.
    default: return true;
    }
}

void 角色基础代码::FinishSwitchOutAction(bool) {
    // Leaving through ChangeState runs the exit step of the old state, which undoes its flags,
    // gravity and invincibility. The argument makes no difference here.
    if (currentState != State::Idle) ChangeState(State::Idle);
    if (Controlable* body = maincode.Get()) body->StopAttacking();
    gamemanager* gm = Manager();
    if (!gm || gm->player.Get() != gameObject()) setactivefalse();
}

// --- small hooks ---

void 角色基础代码::ResetGravity() {
    if (auto* rb = gameObject()->GetComponent<sky::RigidBody2D>()) rb->SetGravityScale(kGravityScale);
}

// The base keeps no resource of its own: nothing changes, so nothing is accepted.
bool 角色基础代码::Add_Resource(int) {
    setResourceUI();
    return false;
}

void 角色基础代码::PlaySelfSound(int i) {
    if (i < 0 || i >= static_cast<int>(SoundEffects.size())) {
        sky::Log::Warning("角色基础代码: no sound " + std::to_string(i) + " on '" + gameObject()->name() + "' (it has " +
                              std::to_string(SoundEffects.size()) + ")",
                          this);
        return;
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(SoundEffects[static_cast<size_t>(i)]);
}

void 角色基础代码::PlayFx(int i) {
    // An index out of range and an empty ref both end up as null and share the warning below.
    sky::SceneObject* effect = i >= 0 && i < static_cast<int>(Effects.size()) ? Effects[static_cast<size_t>(i)].Get()
                                                                              : nullptr;
    if (!effect) {
        sky::Log::Warning("角色基础代码: no effect " + std::to_string(i) + " on '" + gameObject()->name() + "' (it has " +
                              std::to_string(Effects.size()) + ")",
                          this);
        return;
    }
    sky::Vec3 at = transform()->position();
    FXManager* spawner = FXManager::instance.Get();
    FX* fx = effect->GetComponent<FX>();
    // The manager gets the first try, but only for an effect with an FX component. When that
    // yields nothing, a plain copy is made and given its own lifetime of 3 seconds.
    sky::SceneObject* copy = spawner && fx ? spawner->PlayFX(fx, at) : nullptr;
    if (!copy) {
        copy = sky::Instantiate(*effect, at);
        if (copy) sky::Destroy(copy, kEffectLifetime);
    }
    if (copy) copy->transform()->SetParent(transform(), true);
}

void 角色基础代码::ApplySkin(bool transformedSkin) {
    sky::SpriteLibrary* library = spriteLibrary.Get();
    // When the chosen asset is not set, the hero keeps the skin it wears.
    const sky::SpriteLibraryAssetPtr& skin = transformedSkin ? Transformation : Normal;
    if (library && skin) library->SetSpriteLibraryAsset(skin);
}

void 角色基础代码::UpdateComboTimer() {
    // A negative timer holds the combo and clears nothing. At 0 each call clears the indices
    // again, so a chain survives only while the timer is above 0: with 0.01 s left, a 0.016 s
    // frame ends it.
    if (comboTimer < 0) return;
    comboTimer -= sky::Time::DeltaTime();
    if (comboTimer > 0) return;
    comboTimer = 0;
    attackIndex = 0;
    skillIndex = 0;
}

// skillIndex is left alone, but with the timer at 0 the next UpdateComboTimer clears it as well.
void 角色基础代码::ResetAttackCombo() {
    attackIndex = 0;
    comboTimer = 0;
}

void 角色基础代码::FaceToClosestTarget() {
    Controlable* body = maincode.Get();
    // CurrentTarget only decides whether to turn at all; the hero then faces the closest target,
    // which may be another one.
    if (!body || !body->CurrentTarget) return;
    sky::SceneObject* target = body->FindClosestTarget();
    if (!target) return;
    float dx = target->transform()->position().x - transform()->position().x;
    // Within 0.01 units sideways the facing is kept, as the sign of so small a difference says
    // little.
    if (std::fabs(dx) > 0.01f) body->FacetoDirection(dx);
}
