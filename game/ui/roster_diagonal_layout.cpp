/*
 * Works out a grid at full size, derives one scale from the width it needs, and places the cards
 * with that scale. Children fill the grid row by row in their list order. Columns, Rows and
 * ColumnX feed RequiredWidth, which feeds Scale; the height and both placing passes read Scale
 * again, so they agree as long as the rect's width stays the same between them.
 */
#include "game/ui/roster_diagonal_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.h"

namespace {
float SquaredDistance(sky::Vec2 a, sky::Vec2 b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }
}  // namespace

// A column count below 1 set on the object would divide by zero when placing.
int RosterDiagonalLayout::Columns() const { return std::max(columns, 1); }

int RosterDiagonalLayout::Rows() const {
    int n = static_cast<int>(rectChildren().size());
    // Rounds up: 7 cards in 3 columns give (7 + 2) / 3 = 3 rows.
    return (n + Columns() - 1) / Columns();
}

float RosterDiagonalLayout::RowShift() const { return cellSize.x * shearRatio; }

float RosterDiagonalLayout::ScrollHorizontalPerVertical() const {
    // Scale is left out because it shrinks the row shift and the row pitch alike: 27.2 / 148,
    // about 0.18, holds at any scale.
    return cellSize.x * shearRatio / std::max(cellSize.y + spacing.y, 1.0f);
}

float RosterDiagonalLayout::ColumnX(int col) const {
    const float w = cellSize.x, k = shearRatio;
    // An odd column hangs lower by the stagger, so it also moves right by what the slant covers
    // over that drop. By default column 1 starts at 160 * 0.83 + 27.2 * 28 / 148, about 137.9.
    return (spacing.x + w * (1 - k)) * static_cast<float>(col) +
           w * k * (columnStagger * static_cast<float>(col % 2) / std::max(cellSize.y, 1.0f));
}

float RosterDiagonalLayout::RequiredWidth() const {
    float widest = 0;
    for (int col = 0; col < Columns(); ++col) widest = std::max(widest, cellSize.x + ColumnX(col));
    // By default, 7 cards need 425.6 for the columns plus 2 row shifts of 27.2, so 480 before
    // padding; a rect 240 wide then gives a scale of 0.5.
    return widest + static_cast<float>(padding.horizontal()) +
           cellSize.x * shearRatio * static_cast<float>(std::max(Rows() - 1, 0));
}

float RosterDiagonalLayout::Scale() const {
    return std::min(1.0f, std::max(rectTransform().rect().width, 1.0f) / std::max(RequiredWidth(), 1.0f));
}

void RosterDiagonalLayout::CalculateLayoutInputHorizontal() {
    sky::LayoutGroup::CalculateLayoutInputHorizontal();
    SetLayoutInputForAxis(0, RequiredWidth(), 0, 0);
}

void RosterDiagonalLayout::CalculateLayoutInputVertical() {
    const int rows = Rows();
    float content = 0;
    if (rows > 0)
        content = cellSize.y * static_cast<float>(rows) + spacing.y * static_cast<float>(rows - 1) +
                  (Columns() >= 2 ? columnStagger : 0.0f);
    // The padding keeps its full size while the cards, gaps and stagger shrink.
    float h = content * Scale() + static_cast<float>(padding.vertical());
    SetLayoutInputForAxis(h, h, 0, 1);
}

void RosterDiagonalLayout::SetLayoutHorizontal() {
    const float s = Scale();
    const auto& children = rectChildren();
    for (size_t i = 0; i < children.size(); ++i) {
        int col = static_cast<int>(i) % Columns(), row = static_cast<int>(i) / Columns();
        float x = static_cast<float>(padding.left) +
                  s * (cellSize.x * shearRatio * static_cast<float>(row) + ColumnX(col));
        SetChildAlongAxis(*children[i], 0, x, s * cellSize.x);
    }
}

void RosterDiagonalLayout::SetLayoutVertical() {
    const float s = Scale();
    const auto& children = rectChildren();
    for (size_t i = 0; i < children.size(); ++i) {
        int col = static_cast<int>(i) % Columns(), row = static_cast<int>(i) / Columns();
        float y = static_cast<float>(padding.top) +
                  s * ((cellSize.y + spacing.y) * static_cast<float>(row) + columnStagger * static_cast<float>(col % 2));
        SetChildAlongAxis(*children[i], 1, y, s * cellSize.y);
    }
}

void RosterDiagonalLayout::ApplyAccessibilityScale(float normalizedSize) {
    const int targetColumns = normalizedSize < 0.65f ? 3 : 2;
    // Taken once, so that repeated passes enlarge the scene's cell and not an already enlarged
    // one.
    if (SquaredDistance(unscaledCellSize, {0, 0}) < 1e-10f) unscaledCellSize = cellSize;
    float size01 = std::isnan(normalizedSize) ? 0.0f : std::clamp(normalizedSize, 0.0f, 1.0f);
    // Size 1 turns a 160 by 148 cell into 232 by 214.6.
    sky::Vec2 target = unscaledCellSize * (1 + 0.45f * size01);
    // A repeat with the same result must not dirty the layout again.
    if (columns == targetColumns && SquaredDistance(cellSize, target) < 1e-10f) return;
    columns = targetColumns;
    cellSize = target;
    ++m_accessibilityRebuilds;
    SetDirty();
}
