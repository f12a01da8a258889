/*
 * Builds the stage-select screen as a tree of objects under a root that stays inactive until its
 * parts are wired. StageEntries supplies the rows: each entry becomes a decorated button in a
 * scrolling list and is also added to the ButtonSelector that runs the menu. The tower's button
 * gets the same decoration but comes from a template, which must be registered before the menu is
 * built. The description box, difficulty panel, start button and illustration fill the right side.
 * Scripts find some parts by name or child order, so both matter here.
 */
#include "content/ui/stage_menu.h"

#include "content/effects/pixel_art.h"
#include "content/ui/hud_box.h"
#include "content/ui/menu_widgets.h"
#include "content/ui/scroll_to_selection.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/stages/scenes_manager.h"
#include "game/stages/ui/button_selector.h"
#include "game/stages/ui/difficulty_selection_ui.h"
#include "game/stages/ui/setting.h"
#include "game/stages/ui/stage_difficulty_bookmarks.h"

namespace content {

namespace {

constexpr sky::Vec2 kTopLeft{0, 1};
constexpr sky::Vec2 kCentre{0.5f, 0.5f};
constexpr sky::Vec2 kStageButtonSize{168, 24};
// From under the title to just above the panel's foot buttons of the 270-high
// view: a whole number of rows, so that no row sits cut in half at the bottom
// edge, and the wheel moves the list by one row so it stays that way.
constexpr int kVisibleStages = 7;
constexpr float kStageSpacing = 3;
// The pitch is 24 + 3 = 27 and the list is 7 * 27 - 3 = 186 high, as the last visible row needs no
// gap after it. Eight rows make 8 * 27 - 3 = 213, so the content overflows by 27, exactly one
// wheel step.
constexpr float kStageRowPitch = kStageButtonSize.y + kStageSpacing;
constexpr float kStageListHeight = kVisibleStages * kStageRowPitch - kStageSpacing;

// One mark, centred vertically on its parent's right edge and shifted left by a negative x. It
// takes no raycasts, so a press on it still counts for the stage button beneath.
sky::Image* MarkImage(const std::string& name, sky::Transform* parent, float x, const sky::SpritePtr& sprite) {
    sky::RectTransform* rect = HudBox(name, parent, {1, 0.5f}, {7, 9}, {x, 0});
    auto* image = rect->gameObject()->AddComponent<sky::Image>();
    image->sprite = sprite;
    image->raycastTarget = false;
    return image;
}

// The old-record mark (a diamond) and the pips I, II, III, right to left.
void AddMarks(sky::SceneObject& button) {
    // The 47 pixel inset keeps the marks left of the cleared stamp, which takes up 4 + 40 = 44
    // pixels at the same end.
    sky::RectTransform* holder = HudBox("Marks", button.transform(), {1, 0.5f}, {36, 10}, {-47, 0});
    auto* marks = holder->gameObject()->AddComponent<StageDifficultyBookmarks>();
    const sky::SpritePtr diamond = PixelSprite("LegacyMark", {"...x...", "..xxx..", ".xxxxx.", "xxxxxxx", ".xxxxx.", "..xxx..", "...x..."},
                                               {{'x', {128, 140, 168, 255}}});
    const sky::SpritePtr pip = PixelSprite("DifficultyPip", {"xxxxx", "xoooX", "xoooX", "xoooX", "xoooX", "xoooX", "XXXXX"},
                                           {{'x', {255, 236, 160, 255}}, {'o', {255, 196, 64, 255}}, {'X', {170, 112, 30, 255}}});
    // Offsets count from the holder's right edge: III at -1 sits nearest to it and the diamond at
    // -27 farthest left. StageDifficultyBookmarks holds the objects rather than the images,
    // because a mark is shown or hidden by activating its object.
    marks->legacyMark = MarkImage("Legacy", holder->transform(), -27, diamond)->gameObject();
    marks->difficulty1Mark = MarkImage("I", holder->transform(), -18, pip)->gameObject();
    marks->difficulty2Mark = MarkImage("II", holder->transform(), -9, pip)->gameObject();
    marks->difficulty3Mark = MarkImage("III", holder->transform(), -1, pip)->gameObject();
    for (const auto& mark : {marks->legacyMark, marks->difficulty1Mark, marks->difficulty2Mark, marks->difficulty3Mark})
        mark->SetActive(false);
}

// A red "已通关" stamp at the button's right end, shown once the stage is cleared.
void AddClearedStamp(sky::SceneObject& button) {
    sky::Image* stamp = MenuPanel("Completed", button.transform(), {1, 0.5f}, {40, 16}, {-4, 0}, {230, 84, 70, 255},
                                  {90, 24, 24, 220});
    // The panel's image would otherwise take presses at the button's right end.
    stamp->raycastTarget = false;
    MenuLabel("Text", stamp->transform(), kCentre, {40, 16}, {0, 0}, "已通关", 10, sky::TextAnchor::MiddleCenter,
              {1, 0.78f, 0.72f, 1});
    stamp->gameObject()->SetActive(false);
}

// One stage button on an object that has its rect: caption, stamp, marks, Setting.
void DecorateStageButton(sky::SceneObject& o, const StageEntry& entry) {
    // The button's own caption stays empty: the stage name goes in a separate left-aligned label,
    // which leaves the right end free for the marks and the stamp.
    DecorateButton(o, kStageButtonSize, "", 12);
    sky::Text* caption = MenuLabel("Caption", o.transform(), {0, 0.5f}, {80, 20}, {8, 0}, entry.bossName, 12,
                                   sky::TextAnchor::MiddleLeft);
    AddClearedStamp(o);
    AddMarks(o);
    auto* stage = o.AddComponent<Setting>();
    stage->SceneName = entry.sceneName;
    stage->BossName = entry.bossName;
    stage->BossDescription = entry.description;
    // Setting keeps the label as well as the texts, so the shown caption can be reached through
    // the stage's own component.
    stage->SectionName = caption;
}

// Template builder: the root arrives without a rect, so the rect and its size must be set before
// the decoration, which expects both. List rows get theirs from HudBox instead.
void BuildTowerButton(sky::SceneObject& root) {
    auto* rect = root.AddComponent<sky::RectTransform>();
    rect->SetSizeDelta(kStageButtonSize);
    DecorateStageButton(root, {ScenesManager::kTowerScene, "爬塔", "一层接一层向上挑战，脚下的影子提示你的位置。"});
}

// The list scrolls inside a clipped viewport that ends above the buttons at the
// panel's foot, so a long list never runs under them.
sky::Transform* BuildStageList(sky::Transform* panel, ButtonSelector& menu) {
    sky::RectTransform* list = HudBox("StageList", panel, kTopLeft, {kStageButtonSize.x, kStageListHeight}, {14, -40});
    // The mask sits on the viewport object, so rows scrolled past its edge are cut off there.
    list->gameObject()->AddComponent<sky::RectMask2D>();
    auto* scroll = list->gameObject()->AddComponent<sky::ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = sky::ScrollRect::MovementType::Clamped;
    scroll->scrollSensitivity = kStageRowPitch;
    // The height starts at 0 because the size fitter below sets it from the rows; only the width
    // is fixed here.
    sky::RectTransform* content = HudBox("Content", list->transform(), kTopLeft, {kStageButtonSize.x, 0}, {0, 0});
    scroll->content = content;
    // Its scroll reference is left null, which makes it use the ScrollRect on this same object.
    // The viewport is left unset too, so it falls back to this object's rect.
    list->gameObject()->AddComponent<ScrollToSelection>();
    auto* layout = content->gameObject()->AddComponent<sky::VerticalLayoutGroup>();
    layout->spacing = kStageSpacing;
    // Rows keep the size HudBox gave them; the group only stacks them, so the {0, 0} position
    // passed for each row below is a placeholder.
    layout->childControlWidth = layout->childControlHeight = false;
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    content->gameObject()->AddComponent<sky::ContentSizeFitter>()->verticalFit = sky::FitMode::PreferredSize;
    for (const StageEntry& entry : StageEntries()) {
        sky::RectTransform* rect = HudBox("Stage_" + entry.sceneName, content->transform(), kTopLeft, kStageButtonSize, {0, 0});
        DecorateStageButton(*rect->gameObject(), entry);
        // Buttons follows the order of StageEntries, the same order the rows are stacked in.
        menu.Buttons.push_back(rect->gameObject());
    }
    menu.container = content->gameObject();
    return list->transform();
}

sky::Button* Arrow(const std::string& name, sky::Transform* parent, float x, const std::string& glyph) {
    sky::Button* arrow = MenuButton(name, parent, {0.5f, 1}, {24, 20}, {x, -8}, glyph, 16);
    // Pressing an arrow leaves the stage button selected (the focus keeper gives it back).
    arrow->navigation.mode = sky::Navigation::Mode::None;
    return arrow;
}

// The panel's controls and the component that drives them. The four texts start empty, as
// DifficultySelectionUI is handed the labels to fill. The arrows' centres lie 60 either side of
// the middle: a 24 wide arrow reaches in to 48, while the 90 wide difficulty text ends at 45.
DifficultySelectionUI* BuildDifficultyPanel(sky::Transform* panel) {
    sky::Image* box = MenuPanel("DifficultyPanel", panel, {1, 0}, {270, 84}, {-12, 46}, {96, 108, 140, 255},
                                {22, 26, 40, 230});
    sky::Transform* t = box->transform();
    auto* ui = box->gameObject()->AddComponent<DifficultySelectionUI>();
    ui->decreaseButton = Arrow("Decrease", t, -60, "◀");
    ui->increaseButton = Arrow("Increase", t, 60, "▶");
    ui->difficultyText = MenuLabel("Difficulty", t, {0.5f, 1}, {90, 20}, {0, -8}, "", 13);
    ui->costAndRewardText = MenuLabel("CostAndReward", t, {0.5f, 1}, {260, 16}, {0, -32}, "", 11);
    ui->currencyText = MenuLabel("Currency", t, {0, 0}, {120, 16}, {10, 8}, "", 11, sky::TextAnchor::MiddleLeft, kMenuGold);
    ui->statusText = MenuLabel("Status", t, {1, 0}, {120, 16}, {-10, 8}, "", 11, sky::TextAnchor::MiddleRight, kMenuWarn);
    return ui;
}

// The illustration above the description: a moon over two ridges.
void BuildIllustration(sky::Transform* menu) {
    // The back button of the team selection finds this object by the name "Image" as a direct
    // child of the menu, so neither the name nor the parent can change alone.
    sky::RectTransform* rect = HudBox("Image", menu, {1, 1}, {112, 60}, {-12, -10});
    auto* image = rect->gameObject()->AddComponent<sky::Image>();
    image->raycastTarget = false;
    image->sprite = PixelSprite(
        "StageIllustration",
        {"..........................", "....................mm....", "...................mmmm...",
         "...................mmmm...", "....................mm....", "..........................",
         "......d...................", ".....ddd..........d........", "....ddddd........ddd.......",
         "...ddddddd......ddddd..l..", "..ddddddddd....dddddddlll.", ".ddddddddddd.ldddddddllll.",
         "dddddddddddddllllddddlllll", "llllllllllllllllllllllllll"},
        {{'m', {250, 236, 190, 255}}, {'d', {58, 66, 104, 255}}, {'l', {34, 38, 64, 255}}}, {0.5f, 0.5f}, 16);
}

}  // namespace

const std::vector<StageEntry>& StageEntries() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid and callers may hold on to it.
    static const std::vector<StageEntry> entries{
        {"veved", "veved", "六波敌人接连来袭，难度提高敌人的数量、生命与攻击。"},
        {"实战模拟区", "实战模拟区", "自由训练：木偶、刷怪终端与通往各处的门。"},
        {"实战演练", "实战演练", "反击木偶与伤害统计。"},
        {"元素反应关卡", "元素反应关卡", "切换附魔，用不同元素触发反应。"},
        {"Arena", kArenaStageTitle, "敌人一波接一波涌来，击倒最后一名敌人，下一波随即出现。"},
        {"JaneDoeArena", "JaneDoe", "挑衅时出手会招来瞬移反击，远处挥空则被冲刺突袭；第十次攻击化为终结连刺。"},
        {"CompositeArena", "复合体", "拼合而成的巨兽从天而降：打断它的双腿让它瘫倒，留意地面的预警与尾部激光。"},
        {"RonovaArena", "Ronova", "悬空的黑翼魔女：地刺、追踪羽刃、剑刃风暴与红域；半血后化鸦瞬移，受到的伤害减半。"},
    };
    return entries;
}

// Assembles the menu and returns its ButtonSelector. The right column stacks without overlap in
// the 270-high view: illustration 10 to 70, description 76 to 138, difficulty panel 140 to 224,
// start button 232 to 258. Changing one height means moving its neighbours.
ButtonSelector* BuildStageMenu(sky::Transform* parent, sky::Transform** stageList) {
    sky::RectTransform* root = HudBox("StageMenu", parent, kCentre, {0, 0}, {0, 0});
    root->Stretch();
    root->gameObject()->SetActive(false);  // its parts run once they are all set
    auto* menu = root->gameObject()->AddComponent<ButtonSelector>();
    // Created before the illustration so that it is the root's first child, the place where the
    // menu's panel is expected.
    sky::RectTransform* panel = HudBox("StagePanel", root->transform(), kCentre, {0, 0}, {0, 0});
    panel->Stretch();
    MenuLabel("Title", panel->transform(), kTopLeft, {200, 24}, {14, -10}, "关卡选择", 16, sky::TextAnchor::MiddleLeft,
              kMenuGold);
    sky::Transform* list = BuildStageList(panel->transform(), *menu);
    // The out parameter is optional; a caller without a focus keeper passes nothing.
    if (stageList) *stageList = list;
    sky::Image* description = MenuPanel("DescriptionBox", panel->transform(), {1, 1}, {270, 62}, {-12, -76},
                                        {96, 108, 140, 255}, {18, 22, 34, 225});
    sky::Text* text = MenuLabel("Description", description->transform(), kCentre, {256, 54}, {0, 0}, "", 12,
                                sky::TextAnchor::UpperLeft);
    text->lineSpacing = 1.2f;
    BuildDifficultyPanel(panel->transform());
    menu->startButton = MenuButton("StartButton", panel->transform(), {1, 0}, {96, 26}, {-12, 12}, "开始挑战", 13);
    BuildIllustration(root->transform());
    // Without the registered template the menu simply has no secret button, so
    // RegisterStageMenuTemplates has to run first.
    if (sky::Templates::Has(kTowerStageButtonTemplate)) menu->SecretButtons = {sky::Templates::Get(kTowerStageButtonTemplate)};
    // Must stay last: activating earlier would start the selector before its buttons, container
    // and start button are assigned.
    root->gameObject()->SetActive(true);
    return menu;
}

void RegisterStageMenuTemplates() { sky::Templates::Register(kTowerStageButtonTemplate, BuildTowerButton); }

}  // namespace content
