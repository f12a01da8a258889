#pragma once
// Places cards in columns and rows along a diagonal: each row sits one row
// shift further right, odd columns sit lower by the stagger, neighbouring
// columns overlap by the slant. The grid shrinks to fit its width and never
// grows; a large UI size switches it to two larger columns.
#include "engine/core/math.h"
#include "engine/ui/layout.h"

class RosterDiagonalLayout : public sky::LayoutGroup {
    SKY_COMPONENT(RosterDiagonalLayout)

public:
    int columns = 3;
    sky::Vec2 cellSize{160, 148};
    sky::Vec2 spacing{0, 0};
    float shearRatio = 0.17f;
    float columnStagger = 28;
    // The scene's cell, remembered by the first UI-size pass.
    sky::Vec2 unscaledCellSize{0, 0};

    int Rows() const;
    float RowShift() const;
    float ScrollHorizontalPerVertical() const;
    float ColumnX(int col) const;
    float RequiredWidth() const;
    float Scale() const;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    void ApplyAccessibilityScale(float normalizedSize);
    // How often the UI-size pass asked for a new layout.
    int accessibilityRebuilds() const { return m_accessibilityRebuilds; }

private:
    int Columns() const;
    int m_accessibilityRebuilds = 0;
};
