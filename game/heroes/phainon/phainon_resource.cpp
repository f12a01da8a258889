// 白厄: Ember and its pips, skill energy with its two maximums, the skin, the
// HUD writes and taking the field.
#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/ui/graphic.h"
#include "game/heroes/phainon/phainon.h"
#include "game/team/controlable.h"
#include "game/team/gamemanager.h"
#include "game/team/kit_base.h"
#include "game/ui/ui_manager_common.h"

namespace {

// Pads with a zero to at least two digits: 7 becomes "07", 12 stays "12", and 105 keeps its three
// digits. The 16-byte buffer holds the longest 32-bit int with its terminator.
std::string TwoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

}  // namespace

bool 白厄::CanUpdateCombatUI() const {
    Controlable* body = Body();
    return body && body->CanUpdateCombatUI();
}

// Adds v to Ember, or spends it when v is negative. A cost that would take Ember below zero is
// refused whole: Ember goes back to its old value, the answer is false and the HUD is left alone.
// With 5 Ember, -6 returns false and leaves 5, while -5 returns true and leaves 0.
bool 白厄::Add_Resource(int v) {
    int before = Ember;
    Ember += v;
    Controlable* body = Body();
    bool unlimited = body && body->HasUpgrade(6);
    // Upgrade 6 lifts the limit; without a body the limit stays in force.
    if (!unlimited && Ember > kEmberLimit) Ember = kEmberLimit;
    if (Ember < 0) {
        Ember = before;
        return false;
    }
    if (CanUpdateCombatUI()) {
        setResourceUI();
        RefreshUltLabel();
        body->SetUltimateButtonReady(!transformed && Ember >= kEmberToTransform);
    }
    return true;
}

void 白厄::ChangeEnergy(float amount) {
    Controlable* body = Body();
    if (!body) return;
    float before = body->energy;
    body->ChangeEnergy(amount, transformed ? kTransformedEnergyMaximum : kNormalEnergyMaximum);
    // Books the energy that really left the bar, measured from before and after, rather than the
    // amount asked for, in case the body stops short of it.
    if (amount < 0 && transformed && body->HasUpgrade(2))
        destructionSpentThisTransform += before - body->energy;
    if (IsCurrentPlayer()) body->SetAbilityButtonReady(body->energy >= (transformed ? 2.0f : 30.0f));
}

// Child i (1..12) of the widget stands for one point; a pip that appears plays
// its animation.
void 白厄::ShowPips(float shown) {
    sky::SceneObject* widget = Resource.Get();
    if (!widget) return;
    sky::Transform* t = widget->transform();
    // Starts at 1, so child 0 is left as it is, and a widget with fewer children ends the loop
    // early. With shown at 2.5, pips 1 and 2 are lit and 3 onwards go dark.
    for (int i = 1; i <= kEmberPips && i < t->childCount(); ++i) {
        sky::SceneObject* pip = t->GetChild(i)->gameObject();
        bool visible = static_cast<float>(i) <= shown;
        // Acts on a change of state, so a pip that is already lit does not replay its animation on
        // each refresh.
        if (visible && !pip->activeSelf()) {
            pip->SetActive(true);
            if (auto* a = pip->GetComponent<sky::Animator>(); a && a->HasController())
                a->Play(kPipState, 0, 0);
        } else if (!visible && pip->activeSelf()) {
            pip->SetActive(false);
        }
    }
}

void 白厄::setResourceUI() {
    if (!CanUpdateCombatUI() || transformed) return;
    ShowPips(static_cast<float>(Ember));
}

void 白厄::setResourceUIforUlt() {
    if (!CanUpdateCombatUI() || !transformed) return;
    // Scales the time to pips: with ulttimer at half of kTransformSeconds, 6 of the 12 are lit.
    ShowPips(ulttimer / kTransformSeconds * kEmberPips);
}

void 白厄::RefreshUltLabel() {
    if (!CanUpdateCombatUI()) return;
    if (UIManagerCommon* ui = UIManagerCommon::instance.Get()) ui->ChangeText(TwoDigits(Ember));
}

void 白厄::RefreshButtons() {
    Controlable* body = Body();
    RefreshUltLabel();
    body->SetUltimateButtonReady(!transformed && Ember >= kEmberToTransform);
    body->SetAbilityButtonReady(body->energy >= (transformed ? 2.0f : 30.0f));
}

// The HUD keeps one copy of the widget per hero; without that service the kit
// shows its own widget.
void 白厄::EnsureResourceWidget() {
    sky::SceneObject* widgetTemplate = resourcePrefab.Get();
    if (!widgetTemplate || !角色基础代码::GetOrCreateCharacterResource) return;
    if (角色基础代码::OwnsUIObject && Resource && 角色基础代码::OwnsUIObject(Resource.Get())) return;
    if (sky::SceneObject* copy =
            角色基础代码::GetOrCreateCharacterResource(widgetTemplate, widgetTemplate->name() + "(Clone)"))
        Resource = copy;
}

// Picks skin and bar by transformed, so the flag has to be changed before this call, as
// FrameTransform and FrameEndTransform do.
void 白厄::SwitchCustume() {
    if (sky::SpriteLibrary* library = spriteLibrary.Get()) {
        const sky::SpriteLibraryAssetPtr& skin = transformed ? Transformation : Normal;
        if (skin) library->SetSpriteLibraryAsset(skin);
    }
    if (CanUpdateCombatUI() && 角色基础代码::SetEbar) 角色基础代码::SetEbar(transformed ? 1 : 0);
}

void 白厄::onreset() {
    Controlable* body = Body();
    if (!body) return;
    stabCounterPending = false;
    bool drivesHud = CanUpdateCombatUI();
    // Comes before the lines below, because it may replace Resource with the HUD's copy, and that
    // copy is the one handed to the body and shown.
    if (drivesHud) EnsureResourceWidget();
    body->Resource = Resource;
    if (sky::SceneObject* widget = Resource.Get()) {
        widget->SetActive(drivesHud);
        if (drivesHud) transformed ? setResourceUIforUlt() : setResourceUI();
    }
    if (gamemanager* manager = gamemanager::instance.Get(); manager && manager->player)
        transform()->SetPosition(manager->player->transform()->position());
    if (sky::RigidBody2D* rb = BodyRb()) rb->SetSimulated(true);
    oncontrol = true;
    if (!drivesHud) return;
    if (SetPortrait) SetPortrait(2);
    if (角色基础代码::SetEbar) 角色基础代码::SetEbar(transformed ? 1 : 0);
    if (sky::Image* bar = body->EnergyBar.Get())
        bar->SetFillAmount(std::clamp(
            body->energy / (transformed ? kTransformedEnergyMaximum : kNormalEnergyMaximum), 0.0f, 1.0f));
    RefreshButtons();
}
