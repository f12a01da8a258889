/*
 * Fills a three-column damage table beside a description label and keeps its columns at one shared
 * font size. Show finds or builds the labels through ConfigureLayout, writes a heading and one
 * line per hero into the columns and calls FitColumns. AfterFrameStep refits when the name
 * column's rectangle has changed size since the last fit. Rows line up across columns because
 * these share font size, line spacing and line count, so a change to one column must be made to
 * the others.
 */
#include "game/ui/battle_summary_stats_ui.h"

#include <string>
#include <vector>

#include "engine/core/format.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/combat/battle_damage_statistics.h"
#include "game/team/gamemanager.h"

namespace {
struct ColumnLayout {
    const char* name;
    const char* text;
    sky::Color color;
    sky::Vec2 min, max;
    float size;
};

sky::RectTransform* RectOf(sky::Component& c) { return c.gameObject()->GetOrAddComponent<sky::RectTransform>(); }

// Zero offsets let the anchors alone set the rectangle: in a parent 1000 wide, 0.05 to 0.44 spans
// 390 units.
void FitToAnchors(sky::RectTransform& r, sky::Vec2 min, sky::Vec2 max) {
    r.SetAnchors(min, max);
    r.SetOffsetMin({0, 0});
    r.SetOffsetMax({0, 0});
    r.transform()->SetLocalScale({1, 1, 1});
}

std::string Join(const std::vector<std::string>& lines) {
    std::string out;
    // The newline goes before each line but the first, so no blank last row takes height from the
    // fitted size.
    for (size_t i = 0; i < lines.size(); ++i) out += (i ? "\n" : "") + lines[i];
    return out;
}
}  // namespace

// False means that no description label is assigned or found under the first child; Show then
// writes nothing.
bool BattleSummaryStatsUI::ConfigureLayout() {
    if (!description) {
        sky::Transform* first = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
        sky::Transform* found = first ? first->Find("Description") : nullptr;
        if (found) description = found->gameObject()->GetComponent<sky::RichLabel>();
    }
    sky::RichLabel* d = description.Get();
    if (!d) return false;
    FitToAnchors(*RectOf(*d), {0.05f, 0.26f}, {0.44f, 0.69f});
    d->enableAutoSizing = true;
    d->fontSizeMin = 24;
    d->fontSizeMax = 36;
    d->enableWordWrapping = false;
    d->alignment = sky::TextAlignmentOptions::TopLeft;
    // Built once; later calls keep the table and just reapply the description's layout.
    if (!damageTable) BuildTable();
    return true;
}

void BattleSummaryStatsUI::BuildTable() {
    sky::RichLabel* d = description.Get();
    sky::SceneObject* table = sky::SceneObject::Create("CharacterDamageTable", d->transform()->parent());
    auto* rect = table->AddComponent<sky::RectTransform>();
    FitToAnchors(*rect, {0.47f, 0.27f}, {0.96f, 0.77f});
    damageTable = rect;
    const sky::Color white = sky::Color::White();
    const ColumnLayout layouts[] = {
        {"Title", "角色输出", {1, 0.85f, 0.3f, 1}, {0, 0.84f}, {1, 1}, 38},
        {"Characters", "角色\n—", white, {0, 0.15f}, {0.44f, 0.8f}, 32},
        {"Damage", "造成伤害\n0.0", white, {0.44f, 0.15f}, {0.73f, 0.8f}, 32},
        {"DPS", "平均秒伤\n0.0", white, {0.74f, 0.15f}, {1, 0.8f}, 32},
        {"DpsExplanation", "平均秒伤按本场战斗用时计算", {0.8f, 0.84f, 0.92f, 1}, {0, 0}, {1, 0.12f}, 20},
    };
    std::vector<sky::RichLabel*> made;
    for (const ColumnLayout& s : layouts) {
        sky::SceneObject* obj = sky::SceneObject::Create(s.name, rect->transform());
        FitToAnchors(*obj->AddComponent<sky::RectTransform>(), s.min, s.max);
        auto* label = obj->AddComponent<sky::RichLabel>();
        label->font = d->font;
        label->SetMaterial(d->material());
        label->text = s.text;
        label->color = s.color;
        label->fontSize = s.size;
        // Show puts colour tags into the headings, which would appear as plain text without this.
        label->richText = true;
        label->lineSpacing = 16;
        label->enableWordWrapping = false;
        label->overflowMode = sky::TextOverflowModes::Truncate;
        label->alignment = sky::TextAlignmentOptions::TopLeft;
        label->raycastTarget = false;
        made.push_back(label);
    }
    // The indices follow the order of layouts, where 0 is the title and 4 the explanation.
    // Reordering that array means changing these too.
    characterNames = made[1];
    damageValues = made[2];
    dpsValues = made[3];
}

void BattleSummaryStatsUI::Show(gamemanager* manager) {
    // The names label is tested separately, because a damageTable that is already set skips
    // BuildTable and leaves the labels as they were.
    if (!manager || !ConfigureLayout() || !characterNames) return;
    std::vector<std::string> names{"<color=#FFD94D>角色</color>"};
    std::vector<std::string> damage{"<color=#FFD94D>造成伤害</color>"};
    std::vector<std::string> dps{"<color=#FFD94D>平均秒伤</color>"};
    BattleDamageStatistics& stats = manager->BattleDamage();
    stats.CaptureTeam(&manager->Team);
    for (const auto& r : stats.Results()) {
        names.push_back(r.Name);
        damage.push_back(sky::FormatNumber(r.Damage, "N1"));
        dps.push_back(sky::FormatNumber(r.Dps, "N1"));
    }
    characterNames->text = Join(names);
    if (damageValues) damageValues->text = Join(damage);
    if (dpsValues) dpsValues->text = Join(dps);
    // FitColumns measures rectangles, so the layout of a table built just now has to be brought up
    // to date first.
    sky::Canvas::ForceUpdateCanvases();
    FitColumns();
}

float BattleSummaryStatsUI::LargestFittingSize(sky::RichLabel& label, float low, float high) {
    sky::Vec2 room = RectOf(label)->size() - sky::Vec2{4, 4};
    // Twelve halvings divide the span by 4096, so a search from 1 to 32 ends less than 0.01 from
    // the limit. Low moves just to sizes that fitted.
    for (int i = 0; i < 12; ++i) {
        float mid = (low + high) * 0.5f;
        label.fontSize = mid;
        sky::Vec2 need = label.GetPreferredValues(label.text, 1e6f, 1e6f);
        if (need.x <= room.x && need.y <= room.y) low = mid;
        else high = mid;
    }
    return low;
}

void BattleSummaryStatsUI::FitColumns() {
    sky::RichLabel* columns[] = {characterNames.Get(), damageValues.Get(), dpsValues.Get()};
    for (sky::RichLabel* c : columns) {
        if (!c) return;
        c->lineSpacing = 0;
        sky::Vec2 size = RectOf(*c)->size();
        if (size.x <= 0 || size.y <= 0) return;  // an empty rectangle keeps its sizes
    }
    float high = 32;
    // Each search is capped by the previous result, so high ends as the smallest fit: columns that
    // could take 30, 24 and 28 all get about 24.
    for (sky::RichLabel* c : columns) high = LargestFittingSize(*c, 1, high);
    for (sky::RichLabel* c : columns) c->fontSize = high;
    // Stored just after a full fit; an early return keeps the old size, so a later resize triggers
    // another try.
    m_lastColumnSize = RectOf(*columns[0])->size();
}

void BattleSummaryStatsUI::AfterFrameStep() {
    sky::RichLabel* names = characterNames.Get();
    if (!names) return;
    sky::Vec2 size = RectOf(*names)->size();
    sky::Vec2 d = size - m_lastColumnSize;
    // The length is squared, so 1e-10 stands for a change of 0.00001 units.
    if (d.x * d.x + d.y * d.y >= 1e-10f) FitColumns();
}
