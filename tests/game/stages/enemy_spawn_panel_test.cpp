// The training terminal's spawn panel: the health field it builds or finds,
// the buttons it rebuilds on every opening, the texts of each state, the
// health typed, where the copy appears and the health it keeps past its own
// first frame (a boss's raised health included).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/combat/enemy.h"
#include "game/stages/enemy_spawn_panel.h"
#include "game/team/gameplay_panel_input_lock.h"
#include "game/ui/health_bar.h"
#include "tests/game/stages/world_test_support.h"

namespace {

// Opens the spawn panel on a small canvas, picks a template, types a health and checks the enemy
// that appears. MakePanel activates its host only when the parts are linked, and the panel then
// builds a health field if the root has none. From there a test goes through OpenPanel,
// SelectEnemy, Type and the spawn, and finds the copy by tag and name. A spawn works in two
// passes, one at the press and one a frame later, so a test of lasting health steps frames before
// it reads the body again.
constexpr const char* kSpawnBoss = "SpawnPanelTestBoss";
constexpr const char* kSpawnGrunt = "SpawnPanelTestGrunt";

// A template: an enemy body of the kind, with a health bar on a child.
void BuildSpawnEnemy(sky::SceneObject& root, bool boss) {
    // Spawned searches by this tag, so a copy without it would not be found.
    root.SetTag("enemy");
    auto* body = root.AddComponent<Enemy>();
    body->team = Mainbehavier::Team::Enemy;
    body->enemyType = boss ? Enemy::EnemyType::Boss : Enemy::EnemyType::Normal;
    body->MaxHealth = body->health = 100;
    body->CType = Mainbehavier::CreatureType::NoUI;
    sky::SceneObject::Create("Bar", root.transform())->AddComponent<HealthBar>();
}

// Destroys its object on its first frame, before the panel's second pass.
class SpawnPanelShortLived final : public sky::Behaviour {
public:
    SKY_COMPONENT(SpawnPanelShortLived)
    void FirstFrameStep() override { sky::Destroy(gameObject()); }
};

class SpawnPanelTest : public world_test::WorldFixture {
protected:
    EnemySpawnPanel* panel = nullptr;
    sky::SceneObject* root = nullptr;
    sky::Transform* list = nullptr;
    sky::Button* spawn = nullptr;
    sky::Text* selection = nullptr;
    // A sprite made just for the spawn button, so the built field can be shown to have taken its
    // background from that button and not from some default.
    sky::SpritePtr spawnLook = sky::Sprite::Create(sky::Texture::Create(4, 4), {0, 0, 4, 4}, {2, 2}, 100);

    void SetUp() override {
        WorldFixture::SetUp();
        Enemy::RegisterHooks();
        sky::Templates::Register(kSpawnBoss, [](sky::SceneObject& r) { BuildSpawnEnemy(r, true); });
        sky::Templates::Register(kSpawnGrunt, [](sky::SceneObject& r) { BuildSpawnEnemy(r, false); });
    }

    // The caption sits on a child, which is where the panel writes the enemy's name when it copies
    // the row.
    sky::Button* MakeButton(const char* name, sky::Transform* parent) {
        sky::SceneObject* o = sky::SceneObject::Create(name, parent);
        o->AddComponent<sky::RectTransform>()->SetSizeDelta({100, 30});
        auto* image = o->AddComponent<sky::Image>();
        auto* button = o->AddComponent<sky::Button>();
        button->targetGraphic = image;
        sky::SceneObject* label = sky::SceneObject::Create("Label", o->transform());
        label->AddComponent<sky::RectTransform>();
        label->AddComponent<sky::Text>();
        return button;
    }

    // A panel on a canvas: a 1000 x 600 root with a list, a selection text,
    // a spawn and a close button; authored adds a field of its own.
    void MakePanel(std::vector<sky::Ref<sky::SceneObject>> templates, bool authored = false) {
        sky::SceneObject* canvas = sky::SceneObject::Create("Canvas");
        canvas->AddComponent<sky::Canvas>();
        sky::SceneObject* host = sky::SceneObject::Create("Panel", canvas->transform());
        host->AddComponent<sky::RectTransform>();
        host->SetActive(false);
        root = sky::SceneObject::Create("Root", host->transform());
        root->AddComponent<sky::RectTransform>()->SetSizeDelta({1000, 600});
        list = sky::SceneObject::Create("List", root->transform())->transform();
        list->gameObject()->AddComponent<sky::RectTransform>();
        sky::Button* row = MakeButton("Row", list);
        spawn = MakeButton("Spawn", root->transform());
        spawn->gameObject()->GetComponent<sky::Image>()->sprite = spawnLook;
        spawn->gameObject()->GetComponent<sky::Image>()->type = sky::ImageType::Sliced;
        sky::Button* close = MakeButton("Close", root->transform());
        selection = sky::SceneObject::Create("Selection", root->transform())->AddComponent<sky::Text>();
        if (authored) {
            // Carries the name the panel looks for, which is what makes it find this field instead
            // of building one.
            sky::SceneObject* field = sky::SceneObject::Create(EnemySpawnPanel::kHealthInputName, root->transform());
            field->AddComponent<sky::RectTransform>();
            field->AddComponent<sky::InputField>();
        }
        panel = host->AddComponent<EnemySpawnPanel>();
        panel->panelRoot = root;
        panel->enemyListContent = list;
        panel->enemyButtonTemplate = row;
        panel->spawnButton = spawn;
        panel->closeButton = close;
        panel->selectionText = selection;
        panel->enemyTemplates = std::move(templates);
        host->SetActive(true);
        // One frame completes the panel's first-frame work, so a test can open it straight away.
        Frames(1);
    }

    // Leaves out the row that serves as the pattern and whatever is inactive. Rows from an earlier
    // opening can linger until a frame has passed, so a test that reopens the panel steps one
    // before reading the names.
    std::vector<std::string> ButtonNames() const {
        std::vector<std::string> names;
        for (sky::Transform* child : list->children())
            if (child->gameObject()->activeSelf() && panel->enemyButtonTemplate.Get()->gameObject() != child->gameObject())
                names.push_back(child->gameObject()->name());
        return names;
    }
    // Names must match exactly, so a copy has to carry its template's name with nothing added to
    // it.
    std::vector<Enemy*> Spawned(const char* name) const {
        std::vector<Enemy*> found;
        for (sky::SceneObject* o : sky::FindAllWithTag("enemy"))
            if (o->name() == name) found.push_back(o->GetComponent<Enemy>());
        return found;
    }
    void Type(const char* text) { panel->maxHealthInput.Get()->SetText(text); }
};

// With anchors set apart, the size is an amount added to the span between them and not a plain
// width, which is why the expected sizes below can be negative.
void ExpectRect(const sky::RectTransform& r, sky::Vec2 min, sky::Vec2 max, sky::Vec2 pivot, sky::Vec2 at,
                sky::Vec2 size) {
    EXPECT_EQ(r.anchorMin(), min);
    EXPECT_EQ(r.anchorMax(), max);
    EXPECT_EQ(r.pivot(), pivot);
    EXPECT_EQ(r.anchoredPosition(), at);
    EXPECT_EQ(r.sizeDelta(), size);
}

TEST_F(SpawnPanelTest, BuildsTheHealthFieldWithItsNamesAndGeometry) {
    MakePanel({});
    sky::InputField* field = panel->maxHealthInput.Get();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->gameObject()->name(), "最大血量输入");
    EXPECT_EQ(field->gameObject()->transform()->parent(), root->transform());
    // The anchors span 0.3 of 1000, so 300; less 45, the field is 255 wide. Its pivot is the right
    // edge, placed 55 left of the root's, so it runs from 690 to 945. Both vertical anchors are at
    // 0.5, so there 70 is the true height.
    ExpectRect(*field->gameObject()->GetComponent<sky::RectTransform>(), {0.7f, 0.5f}, {1, 0.5f}, {1, 0.5f},
               {-55, -70}, {-45, 70});
    EXPECT_EQ(field->contentType, sky::InputField::ContentType::IntegerNumber);
    EXPECT_EQ(field->lineType, sky::InputField::LineType::SingleLine);
    EXPECT_EQ(field->characterLimit, 9);
    EXPECT_EQ(field->text(), "1000");
    auto* background = field->gameObject()->GetComponent<sky::Image>();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->sprite, spawnLook);
    EXPECT_EQ(background->type, sky::ImageType::Sliced);
    EXPECT_EQ(background->color, (sky::Color{0.04f, 0.045f, 0.06f, 1}));

    sky::Transform* labelT = root->transform()->Find("最大血量标签");
    ASSERT_NE(labelT, nullptr);
    // The anchors span 200 here, and 20 less makes the label 180 wide. Its pivot is the left edge,
    // so it starts 20 right of the root's middle, at 520.
    ExpectRect(*labelT->gameObject()->GetComponent<sky::RectTransform>(), {0.5f, 0.5f}, {0.7f, 0.5f}, {0, 0.5f},
               {20, -70}, {-20, 70});
    auto* label = labelT->gameObject()->GetComponent<sky::Text>();
    EXPECT_EQ(label->text, "最大血量");
    EXPECT_EQ(label->alignment, sky::TextAnchor::MiddleLeft);
    EXPECT_TRUE(label->resizeTextForBestFit);
    EXPECT_EQ(label->resizeTextMinSize, 16);
    EXPECT_EQ(label->resizeTextMaxSize, 32);
    EXPECT_FALSE(label->raycastTarget);

    sky::Transform* area = field->gameObject()->transform()->Find("Text Area");
    ASSERT_NE(area, nullptr);
    ASSERT_NE(area->gameObject()->GetComponent<sky::RectMask2D>(), nullptr);
    auto* areaRect = area->gameObject()->GetComponent<sky::RectTransform>();
    // Offsets are measured from the anchors, so the positive pair moves the lower left corner
    // inwards and the negative pair does the same for the upper right.
    EXPECT_EQ(areaRect->offsetMin(), (sky::Vec2{18, 8}));
    EXPECT_EQ(areaRect->offsetMax(), (sky::Vec2{-18, -8}));
    // The built rectangles as they lie in the 1000 x 600 root: the field's right
    // edge 55 in from the root's, 70 tall around y -70.
    const sky::Rect fieldRect = field->gameObject()->GetComponent<sky::RectTransform>()->rect();
    EXPECT_FLOAT_EQ(fieldRect.width, 0.3f * 1000 - 45);
    EXPECT_FLOAT_EQ(fieldRect.height, 70);
    auto* placeholder = area->Find("Placeholder")->gameObject()->GetComponent<sky::Text>();
    auto* text = area->Find("Text")->gameObject()->GetComponent<sky::Text>();
    EXPECT_EQ(field->placeholder.Get(), placeholder);
    EXPECT_EQ(field->textComponent.Get(), text);
    EXPECT_EQ(placeholder->text, "请输入血量");
    EXPECT_EQ(placeholder->color, (sky::Color{1, 1, 1, 0.38f}));
    EXPECT_EQ(placeholder->fontStyle, sky::FontStyle::Italic);
    EXPECT_EQ(placeholder->alignment, sky::TextAnchor::MiddleCenter);
    EXPECT_EQ(text->text, "1000");
    EXPECT_EQ(text->color, sky::Color::White());
    for (sky::Text* t : {placeholder, text}) {
        // Anchored to the corners of the text area, so both texts follow its size when the panel
        // is scaled.
        EXPECT_EQ(t->rectTransform().anchorMin(), (sky::Vec2{0, 0}));
        EXPECT_EQ(t->rectTransform().anchorMax(), (sky::Vec2{1, 1}));
    }
}

TEST_F(SpawnPanelTest, AnAuthoredHealthFieldIsFoundNotBuilt) {
    MakePanel({}, true);
    ASSERT_NE(panel->maxHealthInput.Get(), nullptr);
    EXPECT_EQ(panel->maxHealthInput->gameObject()->transform()->parent(), root->transform());
    // The caption comes with the built field only, so its absence shows that building was skipped
    // as a whole.
    EXPECT_EQ(root->transform()->Find("最大血量标签"), nullptr);
    // The starting value of 1000 also belongs to the built field; one that was found keeps its own
    // text.
    EXPECT_EQ(panel->maxHealthInput->text(), "");
}

TEST_F(SpawnPanelTest, ButtonsAreRebuiltOnEveryOpeningWithTheTextsOfEachState) {
    // Destroyed straight away to leave a dead entry in the middle of the list. It still takes up
    // index 1, so the boss stays at index 2.
    sky::SceneObject* gone = sky::Instantiate(*sky::Templates::Get(kSpawnGrunt));
    sky::Destroy(gone);
    MakePanel({sky::Templates::Get(kSpawnGrunt), gone, sky::Templates::Get(kSpawnBoss)});
    // The second opening shows whether the old rows were cleared: adding without clearing would
    // list four names instead of two.
    for (int opening = 0; opening < 2; ++opening) {
        panel->OpenPanel();
        Frames(1);
        EXPECT_EQ(ButtonNames(), (std::vector<std::string>{"怪物_SpawnPanelTestGrunt", "怪物_SpawnPanelTestBoss"}));
        EXPECT_FALSE(panel->enemyButtonTemplate->gameObject()->activeSelf());
        EXPECT_EQ(selection->text, "请选择要生成的怪物");
        EXPECT_EQ(panel->selectedIndex, -1);
        EXPECT_FALSE(spawn->interactable());
        panel->ClosePanel();
        // Gives the closing time to finish before the panel is opened again.
        Frames(30);
    }
    sky::Transform* boss = list->Find("怪物_SpawnPanelTestBoss");
    EXPECT_EQ(boss->Find("Label")->gameObject()->GetComponent<sky::Text>()->text, kSpawnBoss);

    panel->OpenPanel();
    Frames(1);  // the last opening's buttons are gone
    // Looked up again, because the pointer from before the reopening belongs to a row that has
    // since been destroyed.
    boss = list->Find("怪物_SpawnPanelTestBoss");
    // Neither a dead entry nor an index past the list of three may be selected, and both leave the
    // selection at -1.
    panel->SelectEnemy(1);  // the destroyed template
    panel->SelectEnemy(7);
    EXPECT_EQ(panel->selectedIndex, -1);
    boss->gameObject()->GetComponent<sky::Button>()->Press();
    // The row keeps its template's place in the full list, 2, and not its place among the two
    // visible rows, which would be 1 and point at the dead entry.
    EXPECT_EQ(panel->selectedIndex, 2);
    EXPECT_EQ(selection->text, "已选择：SpawnPanelTestBoss");
    EXPECT_TRUE(spawn->interactable());
}

TEST_F(SpawnPanelTest, AnEmptyListAsksForTemplates) {
    MakePanel({});
    panel->OpenPanel();
    EXPECT_TRUE(ButtonNames().empty());
    // With no templates the panel asks for some instead of asking for a choice, and the spawn
    // button stays off.
    EXPECT_EQ(selection->text, EnemySpawnPanel::kNoTemplatesText);
    EXPECT_FALSE(spawn->interactable());
}

TEST_F(SpawnPanelTest, OnlyAHealthAboveZeroSpawnsAndKeepsTheLockUntilThen) {
    MakePanel({sky::Templates::Get(kSpawnGrunt)});
    panel->OpenPanel();
    panel->SelectEnemy(0);
    EXPECT_TRUE(GameplayPanelInputLock::IsLocked());
    // 0 and -5 are numbers but not above zero; the empty text and the lone minus are not numbers
    // at all. A refusal keeps both the panel and the selection, so the loop can press again
    // without choosing the enemy anew.
    for (const char* bad : {"0", "", "-5", "-"}) {
        Type(bad);
        spawn->Press();
        EXPECT_EQ(selection->text, "最大血量必须是大于 0 的数字") << bad;
        EXPECT_TRUE(panel->IsOpen()) << bad;
        EXPECT_TRUE(Spawned(kSpawnGrunt).empty()) << bad;
    }
    // Nine digits fill the field's character limit. A float cannot hold this number exactly and
    // rounds it to 1000000000, on both sides of the comparison below.
    Type("999999999");
    spawn->Press();
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_FALSE(GameplayPanelInputLock::IsLocked()) << "the lock is given back after the spawn";
    Frames(2);
    ASSERT_EQ(Spawned(kSpawnGrunt).size(), 1u);
    EXPECT_FLOAT_EQ(Spawned(kSpawnGrunt)[0]->MaxHealth, 999999999.0f);
}

// The boss's first frame raises its health twentyfold; the pass a frame later
// puts the typed health back, on the body and on its bar.
TEST_F(SpawnPanelTest, ABossKeepsTheTypedHealthPastItsFirstFrame) {
    MakePanel({sky::Templates::Get(kSpawnBoss)});
    panel->OpenPanel();
    panel->SelectEnemy(0);
    Type("2500");
    panel->SpawnSelectedEnemy();
    ASSERT_EQ(Spawned(kSpawnBoss).size(), 1u);
    Enemy* boss = Spawned(kSpawnBoss)[0];
    // The typed health is on the body at once, before a frame has run. Left to itself the first
    // frame would turn 2500 into 50000.
    EXPECT_FLOAT_EQ(boss->health, 2500);
    Frames(1);
    // Guards the checks that follow: if the first frame had not run, they would pass without the
    // health ever having been raised.
    ASSERT_EQ(boss->Initialized, 1) << "its first frame has run";
    EXPECT_FLOAT_EQ(boss->MaxHealth, 2500);
    EXPECT_FLOAT_EQ(boss->health, 2500);
    HealthBar* bar = boss->gameObject()->GetComponentInChildren<HealthBar>(true);
    EXPECT_FLOAT_EQ(bar->maxHealth(), 2500);
    EXPECT_FLOAT_EQ(bar->shownHealth(), 2500);
    EXPECT_EQ(boss->gameObject()->name(), kSpawnBoss);
}

TEST_F(SpawnPanelTest, TheCopyStandsAtTheSpawnPointElseBesideTheHeroElseAtTheOrigin) {
    SetUpWorld(3, -1);
    MakePanel({sky::Templates::Get(kSpawnGrunt)});
    sky::SceneObject* point = sky::SceneObject::Create("Point");
    point->transform()->SetPosition({-4, 2, 0});
    // The order counts: the last case destroys the manager, and the panel cannot find the hero
    // without it, so the origin has to come last. The second case leaves its place empty because
    // it is worked out from the hero inside the loop.
    const struct {
        const char* name;
        bool withPoint, withManager;
        sky::Vec3 at;
    } cases[] = {{"spawn point", true, true, {-4, 2, 0}}, {"beside the hero", false, true, {}},
                 {"origin", false, false, {0, 0, 0}}};
    for (const auto& c : cases) {
        panel->spawnPoint = c.withPoint ? point->transform() : nullptr;
        if (!c.withManager) sky::Destroy(manager->gameObject());
        // One frame carries out the destruction of the manager before the panel looks for it.
        Frames(1);
        panel->OpenPanel();
        panel->SelectEnemy(0);
        // Read just before the spawn, since the frames stepped earlier may have moved the hero.
        const sky::Vec3 heroAt = hero->transform()->position();
        const size_t before = Spawned(kSpawnGrunt).size();
        panel->SpawnSelectedEnemy();
        std::vector<Enemy*> copies = Spawned(kSpawnGrunt);
        ASSERT_EQ(copies.size(), before + 1) << c.name;
        // Beside the hero means 6 units along x, so a hero still at (3, -1) would give (9, -1).
        const sky::Vec3 want = c.withManager && !c.withPoint ? heroAt + sky::Vec3{6, 0, 0} : c.at;
        bool found = false;
        // Copies from earlier cases are still about, so it is enough that one stands in the right
        // place. Exact equality holds because no frame runs between the spawn and this check.
        for (Enemy* e : copies) found = found || e->transform()->position() == want;
        EXPECT_TRUE(found) << c.name;
        Frames(30);
    }
}

TEST_F(SpawnPanelTest, ACopyGoneBeforeTheSecondPassLeavesNoError) {
    sky::Templates::Register("SpawnPanelShortLived", [](sky::SceneObject& r) {
        BuildSpawnEnemy(r, false);
        r.AddComponent<SpawnPanelShortLived>();
    });
    SetUpWorld();
    MakePanel({sky::Templates::Get("SpawnPanelShortLived"), sky::Templates::Get(kSpawnGrunt)});
    // What a copy that lives logs in its first frames (this bare scene's set-up)...
    panel->OpenPanel();
    panel->SelectEnemy(1);
    panel->SpawnSelectedEnemy();
    // Cleared after the spawn, so that both counts cover the same stretch, the three frames that
    // follow a spawn.
    log.Clear();
    Frames(3);
    const int usual = log.Count(sky::LogLevel::Error) + log.Count(sky::LogLevel::Warning);
    // ...and a copy gone before the second pass adds nothing to it.
    panel->OpenPanel();
    panel->SelectEnemy(0);
    panel->SpawnSelectedEnemy();
    log.Clear();
    Frames(3);
    EXPECT_TRUE(Spawned("SpawnPanelShortLived").empty());
    // At most and not equal, because a copy that dies early may log less than one that lives
    // through the three frames.
    EXPECT_LE(log.Count(sky::LogLevel::Error) + log.Count(sky::LogLevel::Warning), usual);
}

TEST_F(SpawnPanelTest, OpenPanelIsReachableByName) {
    MakePanel({sky::Templates::Get(kSpawnGrunt)});
    const sky::MethodTable::Entry* open = panel->Methods()->Find("OpenPanel");
    ASSERT_NE(open, nullptr);
    // Called through the method table with no argument, it must do what the direct call does: open
    // the panel and build one row for the one template.
    open->invoke(*panel, sky::CallArg::None());
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_EQ(ButtonNames().size(), 1u);
}

}  // namespace
