// duz: transform energy and its pips, guanzhi stacks and Mingdeng wishes,
// skill and ultimate energy, the upgrade effects, taking the field and the
// kit's part of the HUD (pips, slider, ultimate button).
#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "game/heroes/duz/duz.h"
#include "game/team/controlable.h"
#include "game/team/gamemanager.h"

// --- pips and stacks ---

void duz::changeTransformEnergy(float amount) {
    // The sum is checked before it is stored, so the slider never shows a value outside the bar.
    // From 38, a gain of 5 makes 43: one pip is added and the bar restarts at 0, not 3. Even a
    // gain of 100 adds a single pip.
    const float e = transformEnergy + amount;
    if (e < 0) {
        transformEnergy = 0;
    } else if (e >= kTransformEnergyFull) {
        // What goes past a full bar is lost, and so is a full bar on full pips.
        if (transformCounter < maxTransformCounter) {
            ++transformCounter;
            setResourceUI();
        }
        transformEnergy = 0;
    } else {
        transformEnergy = e;
    }
    setResourceSliderUI();
}

void duz::IncreaseTransformCounter() {
    if (transformCounter < maxTransformCounter) ++transformCounter;
    setResourceUI();
}

// Counts pips only, so guanzhi stacks do not help here. A negative amount is treated as zero and
// always passes.
bool duz::HasSwordMomentum(int amount) const { return transformCounter >= std::max(amount, 0); }

duz::TransformInfo duz::GetTransformInfo() const {
    TransformInfo info;
    info.pips = transformCounter;
    info.maximum = maxTransformCounter;
    info.transformed = isTransformed;
    info.secondsLeft = isTransformed ? std::max(transformDuration - transformTimer, 0.0f) : 0.0f;
    info.mode = !isTransformed ? "未变身" : (isInAirMode ? "高空模式" : "地面模式");
    return info;
}

int duz::GuanzhiStackMaximum() const {
    const Controlable* body = Body();
    return body && body->HasUpgrade(2) ? 6 : 1;
}

void duz::AddGuanzhi(int amount) {
    if (amount <= 0) return;
    // With a limit of 1, gaining two stacks still leaves one; with upgrade 2, 5 + 2 ends at 6.
    guanzhiStacks = std::clamp(guanzhiStacks + amount, 0, GuanzhiStackMaximum());
}

bool duz::ConsumeSwordMomentum(int amount, bool allowGuanzhi) {
    if (amount <= 0) return true;
    // This path returns before the upgrade effects below, so a move paid with guanzhi neither
    // earns new stacks nor sends out tracking blades. With one stack and no pips, a cost of 3
    // still succeeds.
    if (allowGuanzhi && guanzhiStacks > 0) {  // one stack pays for the whole move
        --guanzhiStacks;
        return true;
    }
    if (transformCounter < amount) return false;
    transformCounter -= amount;
    Controlable* body = Body();
    // Only pips that were really spent earn stacks, one for one, so spending 2 gives 2 up to the
    // limit.
    if (body && body->HasUpgrade(2)) AddGuanzhi(amount);
    if (body && body->HasUpgrade(5)) StartRoutine(SpawnUpgradeTrackingBlades(amount));
    setResourceUI();
    return true;
}

void duz::AddMingdengWish(int amount) {
    const Controlable* body = Body();
    if (!body || !body->HasUpgrade(6) || amount <= 0) return;
    // The limit of 4 is one above the finisher's price of 3, so a full store leaves one wish over
    // after a finisher.
    mingdengWishStacks = std::clamp(mingdengWishStacks + amount, 0, 4);
}

bool duz::ShouldUseMingdengFinisher() {
    const Controlable* body = Body();
    if (!body || !body->HasUpgrade(6) || mingdengWishStacks < 3) return false;
    // Asking also pays: a true result has already taken three wishes, so call this once per
    // finisher and not as a mere test.
    mingdengWishStacks -= 3;
    return true;
}

// --- energy ---

// The first landed hit of a transformed move pays its pips; later hits of the
// same move pay nothing.
void duz::OnAttackHit(const Attackdata&) {
    if (!isTransformed || pendingSwordMomentumCost <= 0) return;
    // Both values are copied and cleared before paying, so the move is settled after its first hit
    // even when the pips fall short. In that case no stack is granted either.
    const int cost = pendingSwordMomentumCost;
    const bool grant = pendingGuanzhiOnHit;
    pendingSwordMomentumCost = 0;
    pendingGuanzhiOnHit = false;
    if (ConsumeSwordMomentum(cost, false) && grant) AddGuanzhi(1);
}

void duz::OnHit(const Attackdata& a) {
    ChangeUltEnergy(a.selfdamage * (isTransformed ? kUltGainTransformed : kUltGainUntransformed));
    ChangeEnergy(kHitSkillEnergy);
}

// No skill energy is gained or spent in the Mingxin form.
void duz::ChangeEnergy(float amount) {
    // OnHit still calls this during the form, so its small gain is dropped here while its ultimate
    // gain goes through.
    if (isTransformed) return;
    Controlable* body = Body();
    if (!body) return;
    body->ChangeEnergy(amount, kSkillEnergyMaximum);
    body->SetAbilityButtonReady(body->energy >= requiredSkillEnergy);
}

// --- the HUD ---

void duz::setResourceUI() {
    if (isClone || !CanUpdateCombatUI()) return;
    sky::SceneObject* widget = Resource.Get();
    // The widget's layout is fixed by position: child 1 holds the pips and child 2, used in
    // onreset, holds the slider. Reordering them would break both lookups.
    sky::Transform* pips = widget && widget->transform()->childCount() > 1 ? widget->transform()->GetChild(1) : nullptr;
    if (!pips) return;
    // The six pips are fixed; a widget with fewer shows the ones it has.
    const int shown = std::min(kPipSlots, pips->childCount());
    for (int i = 0; i < shown; ++i)
        if (auto* image = pips->GetChild(i)->gameObject()->GetComponent<sky::Image>())
            image->sprite = i < transformCounter ? Resource1 : Resource2;
}

void duz::setResourceSliderUI() {
    if (isClone || !CanUpdateCombatUI()) return;
    if (sky::Slider* slider = ResourceSlider.Get()) slider->SetValue(transformEnergy / kTransformEnergyFull);
}

void duz::UpdateUltButtonUI(bool force) {
    if (isClone || !CanUpdateCombatUI()) return;
    Controlable* body = Body();
    sky::Image* button = body ? body->cdimage.Get() : nullptr;
    sky::Transform* parent = button ? button->transform()->parent() : nullptr;
    if (!parent) return;
    // Outside the form the button follows the stored energy. Inside it energy is ignored: the
    // button is lit only if the ultimate began the form and the end has not started.
    const bool ready = isTransformed ? transformedByUlt && !endingTransformation : ult_energy >= ultTransformEnergyCost;
    // AfterFrameStep calls this each frame without force. onreset forces it, because the
    // remembered flag says nothing about what a newly taken HUD is showing.
    if (!force && ready == ultUIReady) return;
    if (auto* lamp = parent->gameObject()->GetComponent<sky::Animator>()) lamp->Play(ready ? "Activate" : "Default");
    ultUIReady = ready;
}

void duz::AfterFrameStep() {
    角色基础代码::AfterFrameStep();
    if (isClone) return;
    ChangeText(ult_energy);
    UpdateUltButtonUI(false);
}

void duz::onreset() {
    transformHoldPending = attackHeldLastFrame = false;
    eKeyHoldTime = leftMouseHoldTime = 0;
    Controlable* body = Body();
    if (!oncontrol && body) {
        // Read before the base reset runs, so the entry bonus depends on the state in which the
        // hero arrived. The branch needs oncontrol to be false, so a reset while already in
        // control grants nothing.
        const bool takesTheField = body->isControlable;
        角色基础代码::onreset();
        if (takesTheField) {
            if (body->HasUpgrade(1)) transformCounter = maxTransformCounter;
            AddMingdengWish(2);
        }
    } else {
        角色基础代码::onreset();
    }
    // The counters above are updated whether or not this kit may draw. Everything from here on
    // touches the HUD, so clones and kits without it stop here.
    if (isClone || !CanUpdateCombatUI()) return;
    EnsureResourceUI(ResourcePrefab.Get(), kResourceWidgetName);
    if (sky::SceneObject* widget = Resource.Get()) {
        widget->SetActive(true);
        // Found before setResourceSliderUI runs below, which would otherwise have no slider to
        // fill. The true argument extends the search to inactive children.
        if (widget->transform()->childCount() > 2)
            ResourceSlider = widget->transform()->GetChild(2)->gameObject()->GetComponentInChildren<sky::Slider>(true);
        body->Resource = Resource;
        setResourceUI();
        setResourceSliderUI();
    }
    if (SetEbar) SetEbar(isTransformed && !endingTransformation ? 5 : 0);
    // The same bar shows time left in the form and skill energy outside it: 5 seconds into 20
    // gives 0.75, and 30 energy gives 0.3. The floor of 0.01 prevents division by a zero duration.
    const float fill = isTransformed ? (transformDuration - transformTimer) / std::max(transformDuration, 0.01f)
                                     : body->energy / kSkillEnergyMaximum;
    if (sky::Image* bar = body->EnergyBar.Get()) bar->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
    ChangeText(ult_energy);
    UpdateUltButtonUI(true);
    body->SetAbilityButtonReady(body->energy >= requiredSkillEnergy);
}
