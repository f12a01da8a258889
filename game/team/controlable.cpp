/*
 * Runs the hero body's set-up, its taking and leaving of the field, the choice between parry,
 * dodge and hurt, and its melee strikes. reset gives control and the shared HUD to the game
 * manager's current hero, and returntoIdle takes control away again; isControlable, which both
 * write, gates the HUD updates. Strikes go through DoDamage, which arms the hit volumes and raises
 * OnHit. The kit is looked up when needed and may be absent, while other listeners follow the
 * fight through events.
 */
#include "game/team/controlable.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/methods.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/graphic.h"
#include "game/combat/projectiles/attackarea.h"
#include "game/combat/combat_hooks.h"
#include "game/team/character_action_exit.h"
#include "game/team/combat_buttons.h"
#include "game/team/gamemanager.h"
#include "game/team/older/player_main_code.h"
#include "game/team/player_input.h"
#include "game/team/player_key_bindings.h"
#include "game/ui/player_controller.h"

namespace {
gamemanager* Manager() { return gamemanager::instance.Get(); }
}  // namespace

// The operations the attack clips call by their events.
SKY_DEFINE_METHODS(Controlable, Mainbehavier, SKY_METHOD(Controlable, KeeepAttacking),
                   SKY_METHOD(Controlable, FacetoToInput), SKY_METHOD(Controlable, PlayShockWave));

Controlable::Controlable() = default;

// A copy's hit volumes, widgets and anchors are its own, not the original's.
void Controlable::RemapRefs(sky::RefRemap& remap) {
    Mainbehavier::RemapRefs(remap);
    remap(attackarea, OneWayPlatform, Resource, abilitycdimage, cdimage, EnergyBar, m_playerController,
          m_cameraPoint);
}

void Controlable::Initialize() {
    // FirstFrameStep calls this as well, so a hero already initialised must pass through
    // unchanged.
    if (Initialized == 1) return;
    OnGround = true;
    Jumpattacking = false;
    scale = std::fabs(gameObject()->transform()->localScale().z);
    NormalizeScaleMagnitude();
    toughnessmax = 0;  // heroes never stagger
    health = 80;       // the maximum a hero without one set gets in the base set-up
    if (!attackarea.empty() && attackarea[0]) attackarea[0]->enemytag = "enemy";
    // strength and attackcount are assigned after the base set-up, so the values below win over
    // any it leaves.
    Mainbehavier::Initialize();
    attackcount = 1;
    // Index 2 needs at least three entries; with fewer, ground keeps the value it had.
    if (gamemanager* gm = Manager(); gm && gm->colliders.size() > 2) ground = gm->colliders[2];
    if (direction == 0) direction = 1;
    strength = 10;
    SetATK(baseATK);
    ShowHealthBar();
    Enemy = "enemy";
}

void Controlable::FirstFrameStep() {
    Initialize();
    // The x axis carries the facing sign, so a hero mirrored at -1.5 still yields a scale of 1.5;
    // ApplyFacingScale then writes the sign back from direction.
    scale = std::fabs(transform()->localScale().x);
    ApplyFacingScale();
    sky::Transform* cmp = transform()->Find(kCameraPointName);
    if (!cmp) sky::Log::Warning("Controlable: hero '" + gameObject()->name() + "' has no camera anchor 'CMP'");
    m_cameraPoint = cmp ? cmp->gameObject() : nullptr;
}

void Controlable::reset() {
    CharacterActionExit::ExitAllBackground(gameObject());
    ClearElementReactions();
    gamemanager* gm = Manager();
    // This is decided before the HUD calls because they depend on it: a hero that is not the
    // manager's current player is reset without binding the buttons.
    isControlable = gm && gm->player.Get() == gameObject();
    PlayerController* hud = PlayerController::instance.Get();
    m_playerController = hud ? hud->gameObject() : nullptr;
    if (Resource && isControlable) Resource->SetActive(true);
    if (isControlable) BindCombatUI();
    if (isControlable) ShowOnHud();
    OnReset.Raise();
    ShowHealthBar();
    // Set after OnReset, so whatever a listener did to these flags is overridden here.
    walkable = attackable = jumpable = true;
    attacking = false;
    isInvincible = false;
}

void Controlable::returntoIdle() {
    // The timers are cleared ahead of the early return, so a hero already without control also
    // loses a half-finished hold.
    eHoldTime = attackHoldTime = spaceHoldTime = 0;
    if (!isControlable) return;
    DisableEverything();
    isControlable = false;
    isInvincible = false;
    if (Resource) Resource->SetActive(false);
}

// Only the first kit on the object counts. Null means there is none, and callers have to check for
// it.
ICharacterActionState* Controlable::Kit() const {
    auto kits = gameObject()->GetComponents<ICharacterActionState>();
    return kits.empty() ? nullptr : kits.front();
}

bool Controlable::HasUnfinishedSwitchOutAction() const {
    ICharacterActionState* kit = Kit();
    return kit && kit->HasUnfinishedSwitchOutAction();
}

void Controlable::ReleaseSwitchOutControl() {
    returntoIdle();
    // Zeroed before the kit is told, so OnDeferredSwitchOut finds a body with neither control nor
    // leftover movement input.
    VM = HM = HM2 = 0;
    if (ICharacterActionState* kit = Kit()) kit->OnDeferredSwitchOut();
}

void Controlable::RetireSwitchOutAction(bool forced) {
    if (ICharacterActionState* kit = Kit()) kit->FinishSwitchOutAction(forced);
}

// Parry when the player pressed attack just before the hit (or holds the
// parry stance) and the gauge can pay; an invincible hero dodges; else hurt.
void Controlable::gethit2(float dam, float dir, float str, Element element, hitmode hm, float stry,
                          bool Elementattach, const Attackdata* from) {
    if (HasHurtInvulnerability()) return;
    // A benched hero parked above the field is out of the fight altogether.
    if (parkedOffField) return;
    // The events need a record even when the hit came without one, so a null from gives them a
    // default Attackdata. The base class still receives from itself.
    Attackdata record;
    if (from) record = *from;
    // Raised before the outcome is known, so listeners also hear of hits that end up parried or
    // dodged, and flags they change here still affect the decision below.
    OnGethit.Raise(record);
    PlayerInput* input = PlayerInput::instance.Get();
    // The window includes its end: with 0.5 seconds, a press at 12.4 still parries a hit at 12.8,
    // but not one at 13.0.
    bool recent = input && sky::Time::GameTime() - input->LastAttackInputTime() <= kRecentAttackWindow;
    bool holdingAttack = PlayerKeyBindings::GetKey(PlayerKeyBindings::Action::Attack) && attacking;
    // isParrying works even while the hero is invincible, whereas a recent or held attack does
    // not; such a hit falls through to the dodge.
    bool candidate = canParry && ((!isInvincible && (recent || holdingAttack)) || isParrying);
    if (candidate) AddAgentReward(0.1f);
    gamemanager* gm = Manager();
    // Being a candidate is not enough. With the gauge at 9 the hit goes on to the dodge or hurt
    // branch, and the candidate's reward stays.
    if (candidate && input && input->ParryTime >= kParryGaugeNeeded) {
        parrying = false;
        OnParry.Raise(record);
        PlayEffect(8);
        if (from && from->Source) from->Source->ReceiveSuccessfulParry();
        if (gm) gm->avoidhitcount += 1;
        // With no callback set the parry costs its charge; a callback that returns false makes
        // this parry free.
        if (!ShouldConsumeParryCharge || ShouldConsumeParryCharge()) PlayerInput::ConsumeParryFor(from);
        return;
    }
    AddAgentReward(0.1f);
    if (isInvincible) {
        if (gm) gm->avoidhitcount += 1;  // an effective dodge
        return;
    }
    // Takes back the 0.1 granted above, so of the two outcomes only the dodge keeps it.
    AddAgentReward(-0.1f);
    // The multiplier is floored at zero because a negative one would turn damage into healing.
    Mainbehavier::gethit2(dam * std::max(incomingDamageMultiplier, 0.0f), dir, str, element, hm, stry,
                          Elementattach, from);
    if (gm) gm->gethitcount += 1;
}

void Controlable::FacetoDirection(float dir) {
    // Zero keeps the current facing, so FacetoToInput without input does not turn the hero.
    if (dir != 0) direction = dir >= 0 ? 1.0f : -1.0f;
    ApplyFacingScale();
}

void Controlable::ApplyFacingScale() {
    NormalizeScaleMagnitude();
    direction = direction < 0 ? -1.0f : 1.0f;
    // Only x is mirrored: scale 1.5 with direction -1 gives (-1.5, 1.5, 1.5).
    gameObject()->transform()->SetLocalScale({scale * direction, scale, scale});
}

bool Controlable::IsValidScaleMagnitude(float magnitude) {
    // The strict comparison rejects zero and NaN, and isfinite rejects infinity.
    return magnitude > std::numeric_limits<float>::denorm_min() && std::isfinite(magnitude);
}

// Keeps scale positive and usable, since a zero would collapse the hero. An unusable value is
// replaced by the first usable axis of the transform, or by 1: scale 0 with axes (0, -2, 1)
// becomes 2.
void Controlable::NormalizeScaleMagnitude() {
    scale = std::fabs(scale);
    if (IsValidScaleMagnitude(scale)) return;
    sky::Vec3 s = gameObject()->transform()->localScale();
    for (float c : {s.x, s.y, s.z}) {
        if (IsValidScaleMagnitude(std::fabs(c))) {
            scale = std::fabs(c);
            return;
        }
    }
    scale = 1;
}

void Controlable::ChangeEnergy(float amount, float fullamount) {
    // The result stays between zero and fullamount: 90 plus 20 with a maximum of 100 stores 100,
    // and spending more than is there stores 0.
    energy = std::clamp(energy + amount, 0.0f, std::max(fullamount, 0.0f));
    // Must be updated before SyncEnergyWithHud, which reports a ratio that divides by it; the
    // floor of 0.01 keeps that divisor above zero.
    teamEnergyMaximum = std::max(fullamount, 0.01f);
    if (energy >= fullamount) energy = std::max(fullamount, 0.0f);
    SyncEnergyWithHud();
    // Read after the sync, because the sync may have just filled an unset EnergyBar.
    sky::Image* bar = EnergyBar.Get();
    // Energy is never below a maximum of zero, so that case shows a full bar without dividing by
    // zero.
    if (CanUpdateCombatUI() && bar) bar->SetFillAmount(energy < fullamount ? energy / fullamount : 1.0f);
}

void Controlable::BindCombatUI() {
    cdimage = CombatButtons::FirstImageTagged(CombatButtons::kUltimateTag);
    abilitycdimage = CombatButtons::FirstImageTagged(CombatButtons::kSkillTag);
    EnergyBar = HudEnergyBar();
}

void Controlable::PlayButtonState(sky::Image* image, bool ready) {
    // Heroes share the same HUD buttons, so one that is not on the field must not change their
    // state.
    if (CanUpdateCombatUI()) CombatButtons::PlayState(image, ready);
}

void Controlable::SetUltimateButtonReady(bool ready) { PlayButtonState(cdimage.Get(), ready); }

void Controlable::SetAbilityButtonReady(bool ready) { PlayButtonState(abilitycdimage.Get(), ready); }

float Controlable::TeamEnergyRatio() const {
    return std::clamp(energy / std::max(teamEnergyMaximum, 0.01f), 0.0f, 1.0f);
}

sky::Color Controlable::CombatUIColor() const {
    const bool older = gameObject()->GetComponent<玩家主要代码>() != nullptr;
    return getcolorcode(older ? Element::无 : SelfElement, 255);
}

bool Controlable::CanUpdateCombatUI() const {
    gamemanager* gm = Manager();
    // Both tests matter: a current hero whose control was released is refused, as is a
    // controllable body the manager does not hold as its player.
    return isControlable && gm && gm->player.Get() == gameObject();
}

// --- outgoing hits ---

void Controlable::StartAttacking() {
    if (DoDamage(0, 0)) AddAgentReward(0.2f);
    Mainbehavier::StartAttacking();
}

void Controlable::StartAttacking(float extraDamagepercent, float extraStrength) {
    if (DoDamage(extraDamagepercent, extraStrength)) AddAgentReward(0.2f);
    Mainbehavier::StartAttacking(extraDamagepercent, extraStrength);
}

void Controlable::StopAttacking() {
    for (auto& area : attackarea)
        if (area) area->attacking = false;
}

// Every volume is armed and strikes; the answer (and OnHit) follows the last
// volume of the list, as the attack clips were tuned with that rule.
bool Controlable::DoDamage(float extraDamagepercent, float extraStrength) {
    bool hit = false;
    // The extra is a percentage on top of the scaled attack: ATK 20 at 150 percent gives 30, and
    // an extra of 50 raises it to 45. Extra strength is simply added.
    float damage = (extraDamagepercent / 100 + 1) * (ATK() * ATKpercent / 100);
    for (auto& area : attackarea) {
        if (!area) continue;
        area->setDamageData(damage, strength + extraStrength, strengthy, currentElement, selfhitmode,
                            AttackType::Normal);
        hit = area->attack();
    }
    sky::SceneObject* target = FindClosestTarget(10, 10);
    // Updated on a miss too, and becomes null when no target is found.
    CurrentTarget = target;
    if (hit) {
        // Listeners receive the first volume's data, even when a later volume gave the answer.
        if (!attackarea.empty() && attackarea[0]) OnHit.Raise(attackarea[0]->data);
        CameraEffect();
    }
    return hit;
}

void Controlable::PlayShockWave() {
    if (CombatHooks::PlayFX) CombatHooks::PlayFX(2, transform()->position());
}

// Loads the volumes and leaves them active without calling attack, unlike DoDamage. StopAttacking
// clears the flag again.
void Controlable::KeeepAttacking() {
    for (auto& area : attackarea) {
        if (!area) continue;
        area->setdata(ATK() * ATKpercent / 100, strength);
        area->clearid();
        area->attacking = true;
    }
}

float Controlable::ModifyOutgoingMeleeDamage(float damage) const {
    // Without a modifier the damage passes through as it is; the floor at zero applies only to a
    // modifier's result.
    if (!OutgoingMeleeDamageModifier) return damage;
    return std::max(OutgoingMeleeDamageModifier(damage), 0.0f);
}

// Raises OnHit alone. The overload with a target raises OnHitTarget instead, so a caller that
// wants both events must call both.
void Controlable::OnHitEnemy(const Attackdata& data) { OnHit.Raise(data); }

void Controlable::OnHitEnemy(const Attackdata& data, Mainbehavier* target) { OnHitTarget.Raise(data, target); }

void Controlable::OnProjectileHitEnemy(BulletCode* bullet, Mainbehavier* target) {
    OnProjectileHit.Raise(bullet, target);
}
