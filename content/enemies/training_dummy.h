#pragma once
// The training dummies: "木偶", a straw figure with a target disc on an `Enemy`
// body that refills instead of dying and strikes back once it is being hit
// (`TrainingDummyCounterattack`), and "静止木偶", the same figure that only
// measures. Both carry the damage meter panel "伤害统计" above them: a
// world-space canvas of 760 x 312 units at 0.01 world units per unit with a
// `TrainingDummyDamageMeter` and its text. No melee hit volumes; the animator
// has "Idle", "Hit" (a flinch on every loss of health) and "Stagger".

namespace content {

inline constexpr const char* kDummyTemplate = "木偶";
inline constexpr const char* kStillDummyTemplate = "静止木偶";
inline constexpr const char* kDamagePanelName = "伤害统计";

// Registers both templates (and what the enemy builder needs); idempotent.
void RegisterTrainingDummyTemplates();

}  // namespace content
