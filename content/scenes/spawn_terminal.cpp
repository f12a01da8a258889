/*
 * Builds a terminal in the world and the panel it opens, where a player picks an enemy, sets its
 * health and spawns it. PlaceSpawnTerminal makes the panel first, then an interaction point whose
 * method opens it. The panel is put together under an inactive host: frame, list, buttons,
 * templates and spawn point are all set before the host is switched on. The templates on offer are
 * those registered by that time, so registration has to come before placing.
 */
#include "content/scenes/spawn_terminal.h"

#include <string>

#include "content/enemies/composite_prefabs.h"
#include "content/enemies/dozezi_prefabs.h"
#include "content/enemies/small_enemy_templates.h"
#include "content/prefabs/enemy_builder.h"
#include "content/prefabs/exploration_art.h"
#include "content/prefabs/exploration_prefabs.h"
#include "content/prefabs/flame_reaver_prefabs.h"
#include "content/ui/hud_box.h"
#include "content/ui/menu_widgets.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/combat/enemy.h"
#include "game/stages/enemy_spawn_panel.h"
#include "game/stages/interactive_editor.h"

namespace content {

namespace {

// The panel is laid out in units of a 960 x 540 canvas: one unit is half a
// pixel of the 480 x 270 frame, so frames are painted at half their size.
constexpr sky::Vec2 kReference{960, 540};
// Leaves a margin of 30 units at the sides and 20 above and below on the 960 x 540 canvas.
constexpr sky::Vec2 kPanelSize{900, 500};
constexpr sky::Vec2 kListSize{400, 396};
// The width is what the list leaves for a row: 400, less 10 at each side for the viewport's inset
// and 10 at each side for the layout's padding, is 360. Change one and the others must follow.
constexpr sky::Vec2 kRowSize{360, 52};
constexpr sky::Vec2 kButtonSize{190, 64};
// Close: a door or a guide a few steps away keeps Interact to itself.
constexpr float kTerminalReach = 2;
const sky::Color32 kRim{120, 150, 190, 255};
const sky::Color32 kFill{18, 24, 38, 252};

// Paints the frame at half the box's size, so 900 x 500 units become 450 x 250 texels. An Image
// already on the object is reused and its sprite replaced.
sky::Image* HalfFrame(sky::SceneObject& o, const std::string& name, sky::Vec2 size, sky::Color32 rim,
                      sky::Color32 fill) {
    auto* image = o.GetOrAddComponent<sky::Image>();
    image->sprite = FrameSprite(name, static_cast<int>(size.x / 2), static_cast<int>(size.y / 2), rim, fill);
    return image;
}

sky::Button* PanelButton(const std::string& name, sky::Transform* parent, sky::Vec2 anchor, sky::Vec2 size,
                         sky::Vec2 at, const std::string& caption) {
    sky::RectTransform* rect = HudBox(name, parent, anchor, size, at);
    auto* button = rect->gameObject()->AddComponent<sky::Button>();
    // The name goes into the sprite's name too, so buttons of different names do not share a frame
    // by accident.
    button->targetGraphic = HalfFrame(*rect->gameObject(), "SpawnPanel" + name, size, {170, 190, 220, 255},
                                      {40, 52, 80, 245});
    button->colors.disabledColor = {0.45f, 0.45f, 0.5f, 0.8f};
    MenuLabel("Label", rect->transform(), {0.5f, 0.5f}, size, {0, 0}, caption, 28);
    return button;
}

// The scrolling list: a framed viewport that clips, its content growing with the rows.
sky::Transform* EnemyList(sky::Transform* root, EnemySpawnPanel& panel) {
    sky::RectTransform* box = HudBox("EnemyList", root, {0, 1}, kListSize, {24, -76});
    HalfFrame(*box->gameObject(), "SpawnPanelList", kListSize, {90, 110, 150, 255}, {12, 16, 28, 255});
    auto* scroll = box->gameObject()->AddComponent<sky::ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = sky::ScrollRect::MovementType::Clamped;
    scroll->scrollSensitivity = 30;
    sky::RectTransform* viewport = HudBox("Viewport", box->transform(), {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Anchored to the box's corners and drawn in by ten units, so the rows are clipped inside the
    // frame's rim.
    viewport->SetAnchors({0, 0}, {1, 1});
    viewport->SetOffsetMin({10, 10});
    viewport->SetOffsetMax({-10, -10});
    viewport->gameObject()->AddComponent<sky::RectMask2D>();
    sky::RectTransform* content = HudBox("Content", viewport->transform(), {0.5f, 1}, {0, 0}, {0, 0});
    // Stretched along the viewport's top with the pivot on the top edge, so added height goes
    // downwards and the first row stays in place.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    auto* layout = content->gameObject()->AddComponent<sky::VerticalLayoutGroup>();
    layout->spacing = 8;
    layout->padding = {10, 10, 10, 10};
    // The layout places the rows but leaves their size alone. The fitter below sets the content's
    // height from them: three rows take 3 x 52, two gaps of 8 and 20 of padding, 192 in all, and
    // scrolling starts once the sum passes the viewport's 376.
    layout->childControlWidth = layout->childControlHeight = false;
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    layout->childAlignment = sky::TextAnchor::UpperCenter;
    content->gameObject()->AddComponent<sky::ContentSizeFitter>()->verticalFit = sky::FitMode::PreferredSize;
    scroll->viewport = viewport;
    scroll->content = content;
    panel.enemyListContent = content->transform();
    // The row every template's button is copied from, hidden by the panel.
    sky::Button* row = PanelButton("EnemyButtonTemplate", content->transform(), {0.5f, 1}, kRowSize, {0, 0}, "");
    // PanelButton has dressed the row as an ordinary button; this swaps in a darker frame of the
    // same size.
    row->targetGraphic.Get()->gameObject()->GetComponent<sky::Image>()->sprite =
        FrameSprite("SpawnPanelRow", static_cast<int>(kRowSize.x / 2), static_cast<int>(kRowSize.y / 2),
                    {96, 120, 160, 255}, {28, 36, 58, 240});
    panel.enemyButtonTemplate = row;
    return content->transform();
}

// A field of the panel's own look, placed where the built one would stand.
void AuthoredHealthField(sky::Transform* root) {
    // The label and the field take their names from EnemySpawnPanel's constants, so keep using
    // those rather than literals.
    MenuLabel(EnemySpawnPanel::kHealthLabelName, root, {0.5f, 0.5f}, {200, 70}, {120, -70}, "最大血量", 30,
              sky::TextAnchor::MiddleLeft);
    sky::RectTransform* rect = HudBox(EnemySpawnPanel::kHealthInputName, root, {0.5f, 0.5f}, {220, 70}, {290, -70});
    // Inactive while it is put together, so the field does not start before its frame, text and
    // limits are set.
    rect->gameObject()->SetActive(false);
    sky::Image* frame = HalfFrame(*rect->gameObject(), "SpawnPanelField", {220, 70}, {200, 170, 90, 255},
                                  {10, 12, 18, 255});
    sky::Text* text = MenuLabel("Text", rect->transform(), {0.5f, 0.5f}, {190, 56}, {0, 0}, "", 30);
    text->supportRichText = false;
    auto* field = rect->gameObject()->AddComponent<sky::InputField>();
    field->targetGraphic = frame;
    field->textComponent = text;
    field->contentType = sky::InputField::ContentType::IntegerNumber;
    field->characterLimit = EnemySpawnPanel::kHealthCharacters;
    // Sets the starting health without raising the field's change event.
    field->SetTextWithoutNotify("2000");
    rect->gameObject()->SetActive(true);
}

sky::SceneObject* PanelCanvas() {
    sky::SceneObject* canvas = MenuCanvas(kSpawnCanvasName, 30);
    auto* scaler = canvas->AddComponent<sky::CanvasScaler>();
    scaler->uiScaleMode = sky::UIScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = kReference;
    // At 1 the height alone decides the scale: a frame 270 pixels high gives 270 / 540, half a
    // pixel a unit, whatever its width.
    scaler->matchWidthOrHeight = 1;
    // The search takes in inactive objects too, so a scene that has an event system switched off
    // does not get a second one.
    if (!sky::FindObjectOfType<sky::EventSystem>(true)) MenuEventSystem();
    return canvas;
}

void FillPanelRoot(sky::Transform* root, EnemySpawnPanel& panel, bool authoredHealthField) {
    MenuLabel("Title", root, {0, 1}, {600, 48}, {28, -18}, "刷怪终端  ·  选择怪物，设定最大血量", 28,
              sky::TextAnchor::MiddleLeft, kMenuGold);
    EnemyList(root, panel);
    sky::Text* selection = MenuLabel("SelectionText", root, {1, 1}, {420, 120}, {-24, -84}, "", 28);
    panel.selectionText = selection;
    // The two buttons are 190 wide and 210 apart, which leaves a gap of 20 between them.
    panel.spawnButton = PanelButton("SpawnButton", root, {0.5f, 0}, kButtonSize, {130, 48}, "生成");
    panel.closeButton = PanelButton("CloseButton", root, {0.5f, 0}, kButtonSize, {340, 48}, "关闭");
    if (authoredHealthField) AuthoredHealthField(root);
}

// Keeps the order of the names and passes over those without a registered template, so a scene
// that registers fewer enemies gets a shorter list.
std::vector<sky::Ref<sky::SceneObject>> OfferedTemplates() {
    std::vector<sky::Ref<sky::SceneObject>> offered;
    for (const std::string& name : SpawnTerminalTemplateNames())
        if (sky::Templates::Has(name)) offered.push_back(sky::Templates::Get(name));
    return offered;
}

EnemySpawnPanel* BuildPanel(sky::Vec3 spawnAt, bool authoredHealthField) {
    sky::SceneObject* canvas = PanelCanvas();
    // The panel's object stays active (its routine gives the spawn its health
    // again a frame later); closing hides only the root below it.
    sky::RectTransform* host = HudBox(kSpawnPanelName, canvas->transform(), {0.5f, 0.5f}, {0, 0}, {0, 0});
    host->Stretch();
    host->gameObject()->SetActive(false);  // its fields are set before its creation step
    sky::RectTransform* root = HudBox("PanelRoot", host->transform(), {0.5f, 0.5f}, kPanelSize, {0, 0});
    HalfFrame(*root->gameObject(), "SpawnPanelFrame", kPanelSize, kRim, kFill);
    auto* panel = host->gameObject()->AddComponent<EnemySpawnPanel>();
    panel->panelRoot = root->gameObject();
    FillPanelRoot(root->transform(), *panel, authoredHealthField);
    // The list must be filled before the loop below, which swaps one of its entries.
    panel->enemyTemplates = OfferedTemplates();
    // A spawned Skitterling patrols a stretch either side of where it appears.
    const sky::SceneObject* plain = sky::Templates::Get(kSkitterlingTemplate);
    // Finds the plain Skitterling by identity and puts a patrolling one in its place. With a spawn
    // point at x 16 it walks between 12 and 20. The test of plain keeps an empty entry from
    // matching when that template is missing.
    for (sky::Ref<sky::SceneObject>& t : panel->enemyTemplates)
        if (plain && t.Get() == plain) t = PatrollingSkitterling(spawnAt.x - 4, spawnAt.x + 4, spawnAt.y);
    sky::SceneObject* point = sky::SceneObject::Create("SpawnPoint");
    point->transform()->SetPosition(spawnAt);
    panel->spawnPoint = point->transform();
    // Last of all, since the panel's creation step may now read the fields set above.
    host->gameObject()->SetActive(true);
    return panel;
}

// The builder registered for the training enemy's template: a plain enemy body with its UI shown,
// then dressed like the enemies of the fight scenes.
void BuildTerminalTrainingEnemy(sky::SceneObject& root) {
    EnemyBodyDesc d;
    d.name = kTerminalTrainingEnemy;
    d.showUi = true;
    BuildEnemyBody(root, d);
    if (auto* body = root.GetComponent<Enemy>()) DressFightEnemy(*body);
}

}  // namespace

const std::vector<std::string>& SpawnTerminalTemplateNames() {
    static const std::vector<std::string> names{
        kTerminalTrainingEnemy, kGruntTemplate, kQQrenTemplate, kSkitterlingTemplate, kSlimeTemplate,
        kAbyssMageTemplate,     kFlameReaverTemplate, kDozeziTemplate, kCompositeTemplate,
    };
    return names;
}

EnemySpawnPanel* PlaceSpawnTerminal(float x, float floorY, bool authoredHealthField) {
    // Spawns appear six units to the right of the terminal and one above the floor: a terminal at
    // 10 on a floor at -2 spawns at (16, -1). The panel comes first because the interaction point
    // needs its object as a target.
    EnemySpawnPanel* panel = BuildPanel({x + 6, floorY + 1, 0}, authoredHealthField);
    InteractiveEditor* point =
        PlaceInteractionPoint("SpawnTerminal", {x, floorY}, {1, 3}, TerminalSprite(), kSpawnTerminalPrompt);
    // Reach by distance alone: the box's contacts would also count the hero's
    // weapon volumes, which reach past the hero into the next door's zone.
    point->interactionDistance = kTerminalReach;
    if (auto* box = point->gameObject()->GetComponent<sky::BoxCollider2D>()) box->SetEnabled(false);
    // The method is named by a string, so renaming OpenPanel means changing it here too.
    point->interactionMethods.push_back({"OpenPanel", panel->gameObject()});
    return panel;
}

void RegisterSpawnTerminalTemplates() {
    // Lets several scenes call this while the template is registered once. It covers the training
    // enemy alone; the other names on offer depend on their own registration.
    static bool done = false;
    if (done) return;
    done = true;
    sky::Templates::Register(kTerminalTrainingEnemy, BuildTerminalTrainingEnemy);
}

}  // namespace content
