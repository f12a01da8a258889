#pragma once
// The damage table of the battle summary: one row per hero with its total
// damage and damage per second, one font size fitted to all columns.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace sky {
class RichLabel;
class RectTransform;
}  // namespace sky
class gamemanager;

class BattleSummaryStatsUI : public sky::Behaviour {
    SKY_COMPONENT(BattleSummaryStatsUI)

public:
    sky::Ref<sky::RichLabel> description;
    sky::Ref<sky::RectTransform> damageTable;
    sky::Ref<sky::RichLabel> characterNames, damageValues, dpsValues;

    void Show(gamemanager* manager);
    void AfterFrameStep() override;
    void RemapRefs(sky::RefRemap& remap) override {
        remap(description, damageTable, characterNames, damageValues, dpsValues);
    }
    // Bisection of 12 steps for the largest size at which the label fits its
    // rectangle less 2 units each way; low when nothing fits.
    static float LargestFittingSize(sky::RichLabel& label, float low, float high);

private:
    bool ConfigureLayout();
    void BuildTable();
    void FitColumns();
    sky::Vec2 m_lastColumnSize;
};
