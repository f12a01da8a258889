/*
 * Runs the boss bar and the inventory panel of the combat UI. TrackBoss hands the bar to a boss,
 * and PhysicsStep refreshes it while that boss stays engaged, then hides it. The inventory is
 * toggled from FrameStep and pauses or resumes the game through the PauseGame and ResumeGame
 * hooks. The static functions work on the current instance and do nothing, or return defaults,
 * when there is none.
 */
#include "game/ui/ui_manager_common.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/combat/combat_hooks.h"
#include "game/combat/mainbehavier.h"
#include "game/team/gamemanager.h"
#include "game/team/gameplay_panel_input_lock.h"
#include "game/ui/health_bar.h"

sky::Ref<UIManagerCommon> UIManagerCommon::instance;

namespace {
constexpr sky::Color kStaggerReady{244 / 255.0f, 195 / 255.0f, 104 / 255.0f, 1};
constexpr sky::Color kStaggerProtected{135 / 255.0f, 132 / 255.0f, 151 / 255.0f, 1};

// NaN needs its own case because std::clamp would pass it through; it counts as 0.
float Clamp01(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

sky::Color Lerp(sky::Color a, sky::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

void UIManagerCommon::RemapRefs(sky::RefRemap& remap) {
    remap(_BossHealthBar, bossStaggerLabel, trackedBoss, Inventory, InventoryText);
}

// The newest manager takes over: an older one is disabled, not destroyed. The bar found by tag
// replaces an assigned one, and it is emptied and hidden until a boss is tracked.
void UIManagerCommon::CreationStep() {
    if (UIManagerCommon* older = instance.Get(); older && older != this && older->enabled()) older->SetEnabled(false);
    instance = this;
    _BossHealth = BossHealth{};
    if (sky::SceneObject* tagged = sky::FindWithTag(kBossBarTag))
        if (auto* bar = tagged->GetComponent<HealthBar>()) _BossHealthBar = bar;
    if (HealthBar* bar = _BossHealthBar.Get()) {
        bar->SetBossHealth(0, 1);
        bar->gameObject()->SetActive(false);
    }
}

void UIManagerCommon::DestroyedStep() {
    // Compared by id so that an older manager being destroyed does not clear the reference to its
    // successor.
    if (instance.Id() == GetInstanceID()) instance = nullptr;
}

// All four conditions are needed; a living boss whose anger is 0 does not count as engaged.
bool UIManagerCommon::Engaged(const Mainbehavier* boss) {
    return boss && boss->gameObject()->activeInHierarchy() && boss->health > 0 && boss->anger > 0;
}

// Ignores bodies that the hook does not confirm as a boss, including when no hook is set. Calling
// it again for the boss already tracked just refreshes the bar.
void UIManagerCommon::TrackBoss(Mainbehavier* boss) {
    if (!boss || !CombatHooks::IsBossBody || !CombatHooks::IsBossBody(*boss) || boss->health <= 0) return;
    if (!_BossHealthBar) return;
    Mainbehavier* current = trackedBoss.Get();
    if (current && current != boss && Engaged(current)) return;  // the first engaged boss keeps the bar
    trackedBoss = boss;
    ownsBossDisplay = true;
    _BossHealthBar->gameObject()->SetActive(true);
    RefreshBossDisplay();
}

void UIManagerCommon::PhysicsStep() {
    if (!_BossHealthBar)
        if (sky::SceneObject* tagged = sky::FindWithTag(kBossBarTag)) _BossHealthBar = tagged->GetComponent<HealthBar>();
    // A bar that this manager has not shown for a boss is left as it is.
    if (!ownsBossDisplay) return;
    if (Engaged(trackedBoss.Get())) {
        RefreshBossDisplay();
        return;
    }
    trackedBoss = nullptr;
    ownsBossDisplay = false;
    if (HealthBar* bar = _BossHealthBar.Get()) bar->gameObject()->SetActive(false);
}

void UIManagerCommon::RefreshBossDisplay() {
    HealthBar* bar = _BossHealthBar.Get();
    Mainbehavier* boss = trackedBoss.Get();
    if (!bar || !boss) return;
    setBossHealth(boss->health, boss->MaxHealth);
    RefreshBossStagger(*boss);
}

// The stun is tested first, then whether stagger can be received; slider colour and label follow
// the same order. A boss without a toughness maximum shows neither slider nor label.
void UIManagerCommon::RefreshBossStagger(const Mainbehavier& boss) {
    bool hasToughness = boss.toughnessmax > 0;
    float normalized = boss.StaggerNormalized();
    if (sky::Slider* s = _BossHealthBar->stiffnessslider.Get()) {
        s->gameObject()->SetActive(hasToughness);
        s->SetMinValue(0);
        s->SetMaxValue(1);
        s->SetValueWithoutNotify(normalized);
        if (auto* image = s->fillRect ? s->fillRect->gameObject()->GetComponent<sky::Image>() : nullptr)
            image->color = boss.isstunked ? HealthBar::StaggeredColor
                                          : (boss.CanReceiveStagger() ? kStaggerReady : kStaggerProtected);
    }
    sky::RichLabel* label = bossStaggerLabel.Get();
    if (!label) return;
    label->gameObject()->SetActive(hasToughness);
    if (boss.isstunked)
        label->text = "失衡恢复 " + std::to_string(static_cast<int>(std::ceil(normalized * 100))) + "%";
    else if (boss.CanReceiveStagger())
        label->text = "失衡 " + std::to_string(static_cast<int>(std::nearbyint(normalized * 100))) + "%";
    else
        label->text = "失衡 · 机制保护";
}

// Static, so it writes to the current instance whichever manager calls it. Without a bar the
// values are not stored either, and getBossHealth keeps returning the earlier ones.
void UIManagerCommon::setBossHealth(float bs, float bsmax) {
    UIManagerCommon* m = instance.Get();
    if (!m || !m->_BossHealthBar) return;
    m->_BossHealth.CurrentHealth = bs;
    m->_BossHealth.MaxHealth = bsmax;
    m->_BossHealthBar->SetBossHealth(bs, bsmax);
}

UIManagerCommon::BossHealth UIManagerCommon::getBossHealth() {
    UIManagerCommon* m = instance.Get();
    return m ? m->_BossHealth : BossHealth{};
}

void UIManagerCommon::ChangeText(const std::string& value) {
    if (sky::RichLabel* label = InventoryText.Get()) label->text = value;
}

// Below one third the low colour applies and below two thirds the middle one; from there the
// colour blends towards full. At 80 of 100 the blend is (0.8 - 0.667) * 3 = 0.4. A maximum of 0 or
// less counts as empty, and 0.9999 already counts as full to absorb rounding.
sky::Color UIManagerCommon::UltColorFor(const UIManagerCommon& m, float currentEnergy, float maximumEnergy) {
    float r = maximumEnergy > 0 ? Clamp01(currentEnergy / maximumEnergy) : 0.0f;
    if (r >= 0.9999f) return m.ultFullColor;
    if (r < 1.0f / 3) return m.ultLowColor;
    if (r < 2.0f / 3) return m.ultMiddleColor;
    return Lerp(m.ultMiddleColor, m.ultFullColor, Clamp01((r - 2.0f / 3) * 3));
}

void UIManagerCommon::UpdateUltEnergyColor(float currentEnergy, float maximumEnergy) {
    UIManagerCommon* m = instance.Get();
    sky::RichLabel* label = m ? m->InventoryText.Get() : nullptr;
    if (!label) return;
    label->color = UltColorFor(*m, currentEnergy, maximumEnergy);
}

void UIManagerCommon::FrameStep() {
    if (sky::Input::GetKeyDown(sky::KeyCode::M)) ToggleInventory();
}

// M opens the inventory only over running, unlocked play, so it can never
// resume a game paused by the menu or a panel; it closes only the inventory it
// opened.
void UIManagerCommon::ToggleInventory() {
    gamemanager* manager = gamemanager::instance.Get();
    if (!manager || manager->IsDefeatPresentationPaused || GameplayPanelInputLock::IsLocked()) return;
    sky::SceneObject* panel = Inventory.Get();
    if (InventoryState) {
        if (panel)
            if (auto* a = panel->GetComponent<sky::Animator>()) a->SetTrigger("exit");
        InventoryState = false;
        if (ResumeGame) ResumeGame();
        // A close still pending from an earlier toggle would otherwise hide the panel too early
        // during this one.
        if (m_closing.IsRunning()) StopRoutine(m_closing);
        m_closing = StartRoutine(CloseInventoryLater());
        return;
    }
    // Tested only when opening: the open inventory has itself asked for a pause, so a test before
    // the closing branch could keep it from closing.
    if (gamemanager::IsGameplayPaused()) return;
    if (panel) {
        panel->SetActive(true);
        if (auto* a = panel->GetComponent<sky::Animator>()) {
            // Unscaled time lets the panel's animation play while the game is paused.
            a->updateMode = sky::AnimatorUpdateMode::UnscaledTime;
            a->SetTrigger("enter");
        }
    }
    InventoryState = true;
    if (PauseGame) PauseGame();
}

// Leaves the panel active for a while so that the "exit" animation can be seen before it is
// hidden.
sky::Routine UIManagerCommon::CloseInventoryLater() {
    co_await sky::Wait::Seconds(kInventoryCloseSeconds);
    if (InventoryState) co_return;  // opened again meanwhile
    if (sky::SceneObject* panel = Inventory.Get()) panel->SetActive(false);
}
