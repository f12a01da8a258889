/*
 * Turns the damage events of one combatant into series of hits and draws the figures on a panel
 * floating above it. While enabled it listens to `HealthDamageTaken`; a hit passes through
 * `RecordDamage` to `AddDamage`, which extends the running series or starts a new one. `FrameStep`
 * moves the meter's own clock, closes a series that has gone quiet and redraws, and
 * `AfterFrameStep` then places the panel. Hits and frame time are both ignored while gameplay is
 * held, so hit times and the clock stay on the same time base.
 */
#include "game/stages/training_dummy_damage_meter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/combat/mainbehavier.h"
#include "game/team/gameplay_panel_input_lock.h"
#include "game/team/gamemanager.h"

namespace {
bool GameplayHeld() { return gamemanager::IsGameplayPaused() || GameplayPanelInputLock::IsLocked(); }
}  // namespace

// A lone hit has a duration of 0, so 50 damage reads as 50 per second instead of dividing by zero;
// 300 damage over 4 s reads as 75.
double TrainingDummyDamageMeter::DamagePerSecond() const { return TotalDamage / std::max(1.0, DamageDuration); }

// Cancels the parent's scale: for 2 the result is 0.005, and 2 * 0.005 is 0.01 again; for -1 it is
// -0.01, which undoes the mirroring. A scale within 0.0001 of zero would make the quotient
// explode, so it gets the plain unit.
float TrainingDummyDamageMeter::SafeScale(float scale) {
    return std::fabs(scale) > 0.0001f ? kCanvasUnit / scale : kCanvasUnit;
}

void TrainingDummyDamageMeter::RemapRefs(sky::RefRemap& remap) {
    Behaviour::RemapRefs(remap);
    remap(target, values, bodyCollider, subscribedTarget);
}

void TrainingDummyDamageMeter::FindTarget() {
    // Fills in just what is unset, so references assigned on the object win. The target comes
    // first because the collider is looked up on the target's object.
    if (!target.Get()) target = gameObject()->GetComponentInParent<Mainbehavier>(true);
    if (!bodyCollider.Get())
        if (Mainbehavier* t = target.Get()) bodyCollider = t->gameObject()->GetComponent<sky::Collider2D>();
}

void TrainingDummyDamageMeter::EnabledStep() {
    ApplyPanelLayout();
    FindTarget();
    if (Mainbehavier* t = target.Get()) {
        // The handler holds a reference it can test, not a bare pointer, so a call that finds the
        // meter gone does nothing.
        sky::Ref<TrainingDummyDamageMeter> self = this;
        m_damageToken = t->HealthDamageTaken.Connect(this, [self](float damage) {
            if (TrainingDummyDamageMeter* m = self.Get()) m->RecordDamage(damage);
        });
        // Kept apart from `target`, which is public and may be reassigned while enabled: the token
        // has to go back to the combatant that issued it.
        subscribedTarget = t;
    }
    ResetStats();
}

void TrainingDummyDamageMeter::DisabledStep() { Unsubscribe(); }

void TrainingDummyDamageMeter::Unsubscribe() {
    if (Mainbehavier* t = subscribedTarget.Get()) t->HealthDamageTaken.Disconnect(m_damageToken);
    subscribedTarget = nullptr;
    m_damageToken = 0;
}

void TrainingDummyDamageMeter::ResetStats() {
    // The clock and both hit times go back to zero together, because the series logic works on
    // their differences.
    clock = firstHitTime = lastHitTime = 0;
    TotalDamage = DamageDuration = 0;
    IsRecording = false;
    RefreshDisplay();
}

void TrainingDummyDamageMeter::ApplyPanelLayout() {
    if (auto* rect = gameObject()->GetComponent<sky::RectTransform>()) rect->SetSizeDelta(panelSize);
    if (sky::RichLabel* text = values.Get()) {
        text->enableAutoSizing = true;
        text->fontSizeMin = kFontSizeMin;
        text->fontSizeMax = kFontSizeMax;
        text->overflowMode = sky::TextOverflowModes::Truncate;
    }
}

// The amount is the health the dummy actually lost.
void TrainingDummyDamageMeter::RecordDamage(float damage) {
    if (!GameplayHeld()) AddDamage(damage);
}

void TrainingDummyDamageMeter::AddDamage(float damage) {
    // One NaN or infinity added to the total would spoil it for the rest of the series; zero
    // damage must not keep a series alive.
    if (!std::isfinite(damage) || damage <= 0) return;
    // With a timeout of 3, hits at 1, 3 and 5.5 form one series lasting 4.5 s. A gap of exactly 3
    // is already too long, matching the `>=` in `AdvanceTime`.
    if (IsRecording && clock - lastHitTime < idleTimeout) {
        lastHitTime = clock;
        TotalDamage += damage;
        DamageDuration = clock - firstHitTime;
        RefreshDisplay();
        return;
    }
    if (IsRecording) EndSeries();
    StartSeries(damage);
}

void TrainingDummyDamageMeter::StartSeries(float damage) {
    TotalDamage = damage;
    DamageDuration = 0;
    IsRecording = true;
    firstHitTime = lastHitTime = clock;
    RefreshDisplay();
}

void TrainingDummyDamageMeter::EndSeries() {
    IsRecording = false;
    // Drops the idle tail. While waiting, the duration grows with the clock; with hits at 0 and 2
    // it has run up to about 5 when the timeout strikes, and falls back to 2 here, so the damage
    // per second rises again.
    DamageDuration = lastHitTime - firstHitTime;
    RefreshDisplay();
}

void TrainingDummyDamageMeter::FinishRound() { EndSeries(); }

void TrainingDummyDamageMeter::AdvanceTime(float deltaTime) {
    if (!std::isfinite(deltaTime) || deltaTime <= 0) return;
    clock += deltaTime;
    if (!IsRecording) return;
    if (clock - lastHitTime >= idleTimeout) EndSeries();
    else DamageDuration = clock - firstHitTime;
}

void TrainingDummyDamageMeter::FrameStep() {
    if (GameplayHeld()) return;
    const float dt = sky::Time::DeltaTime();
    AdvanceTime(dt);
    refreshTimer -= dt;
    if (refreshTimer > 0) return;
    // Restarted in full, without carrying the overshoot, so a long frame causes one redraw and not
    // a burst. Hits redraw at once and do not wait for this timer.
    refreshTimer = kRefreshSeconds;
    RefreshDisplay();
}

void TrainingDummyDamageMeter::RefreshDisplay() {
    sky::RichLabel* text = values.Get();
    if (!text) return;
    text->text = "<color=#FFDC52>秒伤  " + sky::FormatNumber(DamagePerSecond(), "N0") + "</color>\n总伤  " +
                 sky::FormatNumber(TotalDamage, "N0") + "\n出伤时间  " + sky::FormatNumber(DamageDuration, "F1") +
                 " 秒";
}

// Over the dummy's collider, upright, and one canvas unit 0.01 world units
// whatever the dummy's scale or facing.
void TrainingDummyDamageMeter::AfterFrameStep() {
    Mainbehavier* t = target.Get();
    if (!t) return;
    const sky::Vec3 at = t->transform()->position();
    float top = at.y;
    sky::Collider2D* collider = bodyCollider.Get();
    // With no enabled collider the panel hangs from the combatant's own position instead.
    if (collider && collider->enabled()) top = collider->bounds().max().y;
    transform()->SetPosition({at.x + worldOffset.x, top + worldOffset.y, at.z + worldOffset.z});
    // World rotation, set anew each time so that a turned parent does not tilt the text.
    transform()->SetRotation(sky::Quat::Identity());
    sky::Transform* parent = transform()->parent();
    const sky::Vec3 s = parent ? parent->lossyScale() : sky::Vec3{1, 1, 1};
    transform()->SetLocalScale(parent ? sky::Vec3{SafeScale(s.x), SafeScale(s.y), SafeScale(s.z)}
                                      : sky::Vec3{1, 1, 1});
}
