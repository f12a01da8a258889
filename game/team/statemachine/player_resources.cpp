// Player: the pips, skill and ultimate energy, and the HUD they show on.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphic.h"
#include "game/team/combat_buttons.h"
#include "game/team/gamemanager.h"
#include "game/team/gameplay_panel_input_lock.h"
#include "game/team/kit_base.h"
#include "game/team/statemachine/player.h"
#include "game/ui/player_controller.h"
#include "game/ui/ui_manager_common.h"

namespace {
gamemanager* Manager() { return gamemanager::instance.Get(); }
constexpr int kFreeSkillUpgrade = 4;
}  // namespace

bool Player::CanUpdateCombatUI() const { return Controlable && IsActiveHero(); }

// Above six the count is held at six; a spend that cannot be paid is refused.
bool Player::Add_Resource(int v) {
    const int next = ability_count + v;
    bool paid = true;
    if (next > kMaxResource)
        ability_count = kMaxResource;
    else if (next < 0)
        paid = false;
    else
        ability_count = next;
    setResourceUI();
    return paid;
}

void Player::SpendSkillEnergy(float amount) {
    if (nextSkillIsFree && HasUpgrade(kFreeSkillUpgrade)) {
        nextSkillIsFree = false;
        return;
    }
    energy = std::max(0.0f, energy - std::max(0.0f, amount));
}

void Player::RecoverPassiveEnergy(float deltaTime, float recoveryMultiplier) {
    if (deltaTime <= 0) return;
    reactionResourceCooldown = std::max(0.0f, reactionResourceCooldown - deltaTime);
    energy = std::clamp(energy + deltaTime * recoveryMultiplier, 0.0f, kEnergyMaximum);
}

// A reaction on a foe gives a pip to a living team member, at most every 3 s.
void Player::RecoverResourceFromReaction() {
    if (health <= 0 || isdead || reactionResourceCooldown > 0) return;
    if (gamemanager::IsGameplayPaused() || GameplayPanelInputLock::IsLocked()) return;
    gamemanager* gm = Manager();
    if (!gm) return;
    const bool member = std::any_of(gm->Team.begin(), gm->Team.end(),
                                    [this](const sky::Ref<sky::SceneObject>& m) { return m.Get() == gameObject(); });
    if (!member) return;
    reactionResourceCooldown = kReactionCooldown;
    Add_Resource(1);
}

// The HUD makes the widget once (the kit base's links read "no HUD" while empty).
void Player::EnsureResourceUI() {
    if (!角色基础代码::GetOrCreateCharacterResource || !ResourcePrefab) return;
    if (角色基础代码::OwnsUIObject && 角色基础代码::OwnsUIObject(Resource.Get())) return;
    if (sky::SceneObject* widget = 角色基础代码::GetOrCreateCharacterResource(ResourcePrefab.Get(), kResourceName))
        Resource = widget;
    setResourceUI();
}

void Player::ShowResourceWidget(bool shown) {
    if (sky::SceneObject* widget = Resource.Get()) widget->SetActive(shown);
}

// Pip i of the widget's first child: filled below the count, else empty.
void Player::setResourceUI() {
    sky::SceneObject* widget = Resource.Get();
    if (!CanUpdateCombatUI() || !widget) return;
    sky::Transform* row = widget->transform()->childCount() > 0 ? widget->transform()->GetChild(0) : nullptr;
    const int pips = row ? row->childCount() : 0;
    if (pips < kMaxResource)
        sky::Log::Error("Player: the pip widget '" + widget->name() + "' shows " + std::to_string(pips) + " of " +
                            std::to_string(kMaxResource) + " pips",
                        this);
    for (int i = 0; i < std::min(pips, kMaxResource); ++i) {
        sky::Image* image = row->GetChild(i)->gameObject()->GetComponent<sky::Image>();
        if (!image) continue;
        image->sprite = i < ability_count ? Resource1 : Resource2;
        image->SetVerticesDirty();
    }
}

void Player::BindCombatUI() {
    cdimage = CombatButtons::FirstImageTagged(CombatButtons::kUltimateTag);
    abilitycdimage = CombatButtons::FirstImageTagged(CombatButtons::kSkillTag);
    PlayerController* hud = PlayerController::instance.Get();
    EnergyBar = hud ? hud->GetCurrentEnergyBar() : nullptr;
}

void Player::SetUltimateButton(bool ready) { CombatButtons::PlayState(cdimage.Get(), ready); }

void Player::RefreshSkillButton() {
    const bool ready = (nextSkillIsFree && HasUpgrade(kFreeSkillUpgrade)) || energy >= required_energy;
    CombatButtons::PlayState(abilitycdimage.Get(), ready);
}

void Player::AddUltEnergy(float amount) {
    ult_energy = std::min(ult_energy + amount, kUltEnergyMaximum);
    if (ult_energy >= kUltEnergyMaximum && CanUpdateCombatUI()) SetUltimateButton(true);
}

// The field hero's HUD each frame: buttons found again when missing, the
// ultimate label, the energy fill (energy held at 100) and the skill button.
void Player::UpdateHud() {
    if (!EnergyBar || !cdimage || !abilitycdimage) BindCombatUI();
    if (UIManagerCommon* ui = UIManagerCommon::instance.Get(); ui && Controlable)
        ui->ChangeText(角色基础代码::FormatUltLabel(ult_energy));
    if (energy >= kEnergyMaximum) energy = kEnergyMaximum;
    if (sky::Image* bar = EnergyBar.Get()) bar->SetFillAmount(energy < kEnergyMaximum ? energy / kEnergyMaximum : 1.0f);
    RefreshSkillButton();
}
