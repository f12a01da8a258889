/*
 * Drags items between inventory slots on a 400 x 200 screen, then checks which items the slots
 * hold and which names reached the weapon-change callback. A slot is built inactive, filled and
 * switched on, and a drag calls its begin, move and end handlers directly, without an event
 * system. The swap needs a slot under the drop point, while equipping also needs a game manager
 * with a hero and an item arriving in the main slot.
 */
#include "game/ui/inventory_slot.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/team/gamemanager.h"

namespace {
class InventorySlotTest : public ::testing::Test {
protected:
    sky::Engine engine;
    sky::LogCapture log;
    sky::Canvas* canvas = nullptr;
    std::vector<std::string> equipped;

    void SetUp() override {
        sky::UI().SetScreenSize({400, 200});
        sky::SceneObject* root = sky::SceneObject::Create("Inventory");
        canvas = root->AddComponent<sky::Canvas>();
        root->AddComponent<sky::GraphicRaycaster>();
        // The callback is static and captures this fixture, so TearDown must clear it before the
        // fixture goes away.
        物品栏::ChangeWeapon = [this](sky::SceneObject&, const ItemData& item) { equipped.push_back(item.ItemName); };
    }
    void TearDown() override { 物品栏::ChangeWeapon = nullptr; }

    物品栏* Slot(const char* name, float x, std::shared_ptr<ItemData> item, bool main = false) {
        sky::SceneObject* obj = sky::SceneObject::Create(name, canvas->transform());
        // Inactive while it is assembled, so the slot first becomes active with its item, frame
        // and canvas in place.
        obj->SetActive(false);
        auto* rect = obj->AddComponent<sky::RectTransform>();
        // With anchors and pivot at the lower left, x is the slot's left edge: 20 covers 20 to 100
        // and 220 covers 220 to 300, both from y 60 to 140.
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetPivot({0, 0});
        rect->SetSizeDelta({80, 80});
        rect->SetAnchoredPosition({x, 60});
        obj->AddComponent<sky::Image>();
        sky::SceneObject* frame = sky::SceneObject::Create("Picture", obj->transform());
        frame->AddComponent<sky::RectTransform>()->Stretch();
        // The picture fills the slot, so it must not take the raycast meant for the slot's own
        // image.
        frame->AddComponent<sky::Image>()->raycastTarget = false;
        auto* slot = obj->AddComponent<物品栏>();
        slot->Item = std::move(item);
        slot->itemframe = frame;
        slot->ismain = main;
        slot->canvas = canvas;
        obj->SetActive(true);
        return slot;
    }
    static std::shared_ptr<ItemData> Item(const char* name) {
        auto item = std::make_shared<ItemData>();
        item->ItemName = name;
        return item;
    }
    void Drag(物品栏* from, sky::Vec2 to) {
        // No frame runs here, so the layout is brought up to date before positions are read.
        sky::Canvas::ForceUpdateCanvases();
        sky::PointerEventData e;
        e.position = {from->transform()->position().x + 40, 100};
        from->OnBeginDrag(e);
        e.delta = to - e.position;
        e.position = to;
        from->OnDrag(e);
        from->OnEndDrag(e);
    }
};

TEST_F(InventorySlotTest, DropOnTheMainSlotSwapsAndEquipsOnlyWithAHeroOnTheField) {
    物品栏* bag = Slot("Bag", 20, Item("剑"));
    物品栏* main = Slot("Main", 220, Item("斧"), true);
    EXPECT_EQ(main->SerialNumber, bag->SerialNumber + 1);
    Drag(bag, {260, 100});  // no game manager: swap only
    EXPECT_EQ(bag->Item->ItemName, "斧");
    EXPECT_EQ(main->Item->ItemName, "剑");
    EXPECT_TRUE(equipped.empty());
    auto* manager = sky::SceneObject::Create("GM")->AddComponent<gamemanager>();
    Drag(bag, {260, 100});  // a manager without a hero on the field: swap only
    EXPECT_TRUE(equipped.empty());
    manager->player = sky::SceneObject::Create("Hero");
    // The second drag swapped the items back, so 剑 lies in the bag again and this drag brings it
    // to the main slot.
    Drag(main, {60, 100});  // from the main slot: it equips the target's item
    EXPECT_EQ(equipped, (std::vector<std::string>{"剑"}));
    EXPECT_EQ(main->Item->ItemName, "剑");
    EXPECT_EQ(bag->itemframe->transform()->parent(), bag->transform());
    EXPECT_EQ(main->itemframe->transform()->parent(), main->transform());
}

TEST_F(InventorySlotTest, EmptySlotsAndDropsOnNothingChangeNothing) {
    物品栏* empty = Slot("Empty", 20, nullptr);
    物品栏* main = Slot("Main", 220, Item("斧"), true);
    // With a hero present, an empty equipped list comes from the items and not from a missing
    // hero.
    sky::SceneObject::Create("GM")->AddComponent<gamemanager>()->player = sky::SceneObject::Create("Hero");
    Drag(empty, {260, 100});  // nothing to drag
    EXPECT_EQ(main->Item->ItemName, "斧");
    EXPECT_EQ(empty->Item, nullptr);
    // On the screen, but right of the main slot's edge at 300.
    Drag(main, {390, 190});  // dropped on nothing
    EXPECT_EQ(main->Item->ItemName, "斧");
    EXPECT_EQ(main->itemframe->transform()->parent(), main->transform());
    Drag(main, {60, 100});  // onto the empty slot: swapped, nothing to equip
    EXPECT_EQ(empty->Item->ItemName, "斧");
    EXPECT_EQ(main->Item, nullptr);
    EXPECT_TRUE(equipped.empty());
}
}  // namespace
