/*
 * Tests the element icons above a creature together with the pool that lends them out. A creature
 * gets two icons from the pool during a tick, and from then on each icon reads its element slot
 * and its creature's position every frame, unless a reaction holds it. The tests therefore change
 * a slot or a position, tick, and only then look at colour, symbol and place. Icons go back to the
 * pool at death, through returnAll, or by themselves when their creature is gone. The last two
 * tests cover the symbol and colour lookups without a creature.
 */
#include "game/ui/element_ui.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/text.h"
#include "game/combat/combat_hooks.h"
#include "game/ui/element_pool.h"
#include "game/ui/sirin_ignition_indicator.h"

namespace {
using El = Mainbehavier::Element;

// Gives each test an engine with a filled pool of 10 icons. The combat hooks are shared global
// state, so they are reset both before and after a test.
class ElementIconTest : public ::testing::Test {
protected:
    sky::Engine engine;
    sky::LogCapture log;
    ElementPool* pool = nullptr;
    std::vector<sky::SpritePtr> symbols;

    void SetUp() override {
        CombatHooks::Reset();
        auto texture = sky::Texture::Create(8, 8);
        // All eight sprites show the same texture area; the tests tell them apart by pointer, not
        // by picture.
        for (int i = 0; i < 8; ++i) symbols.push_back(sky::Sprite::Create(texture, {0, 0, 8, 8}, {4, 4}, 8));
        // The icon template: own tinted renderer, a symbol child, all 8 symbols.
        sky::SceneObject* icon = sky::SceneObject::Create("Icon");
        // The template stays inactive so that it does not act as a live icon itself.
        icon->SetActive(false);
        auto* ui = icon->AddComponent<元素ui>();
        ui->sprite = icon->AddComponent<sky::SpriteRenderer>();
        ui->sp = sky::SceneObject::Create("Symbol", icon->transform())->AddComponent<sky::SpriteRenderer>();
        ui->elementsprite = symbols;
        sky::SceneObject* host = sky::SceneObject::Create("ElementPool");
        // The pool's host is inactive while its template and count are assigned, so the pool first
        // becomes active with both in place. Activating it earlier would start it without a
        // template.
        host->SetActive(false);
        pool = host->AddComponent<ElementPool>();
        pool->ElementPrefrab = icon;
        pool->Count = 10;
        host->SetActive(true);
    }
    void TearDown() override { CombatHooks::Reset(); }

    Mainbehavier* Creature(sky::Vec3 at) {
        sky::SceneObject* obj = sky::SceneObject::Create("Creature");
        obj->transform()->SetPosition(at);
        auto* m = obj->AddComponent<Mainbehavier>();
        m->health = m->MaxHealth = 100;
        // With height 1 the icons float 1.5 above the creature's position, which gives the
        // expected y values: 1 + 1.5 = 2.5 and 0 + 1.5 = 1.5.
        m->height = 1;
        m->useElementGaugeSystem = false;  // the slots stay as a test sets them
        return m;
    }
    元素ui* Icon(const sky::Ref<sky::SceneObject>& obj) { return obj->GetComponent<元素ui>(); }
};

TEST_F(ElementIconTest, IconsFollowTheirCreatureAndShowItsAura) {
    Mainbehavier* m = Creature({2, 1, 0});
    // The first tick hands out the icons; Element1 and Element2 are unset before it.
    engine.Tick(0.02f);
    ASSERT_TRUE(m->Element1 && m->Element2);
    m->Elist = {El::火, El::无};
    engine.Tick(0.02f);  // the icons read the slots every frame
    元素ui* a = Icon(m->Element1);
    元素ui* b = Icon(m->Element2);
    EXPECT_EQ(a->selfelement, El::火);
    // With only one element present, the first icon takes the middle place, straight above the
    // creature. The empty second icon keeps its offset of 0.35 to the right.
    EXPECT_TRUE(a->mid);
    EXPECT_EQ(a->sprite->color, (sky::Color{1, 0x13 / 255.0f, 0x07 / 255.0f, 1}));
    EXPECT_EQ(a->sp->sprite(), symbols[3]);
    EXPECT_EQ(b->selfelement, El::无);
    // The empty element has a symbol of its own, the eighth entry, rather than no sprite.
    EXPECT_EQ(b->sp->sprite(), symbols[7]);
    EXPECT_EQ(a->transform()->position(), (sky::Vec3{2, 2.5f, 0}));
    EXPECT_EQ(b->transform()->position(), (sky::Vec3{2.35f, 2.5f, 0}));
    m->transform()->SetPosition({5, 0, 0});
    engine.Tick(0.02f);
    EXPECT_EQ(a->transform()->position(), (sky::Vec3{5, 1.5f, 0}));
}

TEST_F(ElementIconTest, ReactionHoldsBothIconsUntilStopped) {
    Mainbehavier* m = Creature({0, 0, 0});
    engine.Tick(0.02f);
    m->Elist = {El::火, El::无};
    engine.Tick(0.02f);
    元素ui* a = Icon(m->Element1);
    元素ui* b = Icon(m->Element2);
    a->reaction(El::火);
    b->reaction(El::水);
    // The slots are emptied while both icons are held, so any icon that still read them would lose
    // its element. Held icons also move apart to 0.35 on each side, even though the slots would
    // now put the first one in the middle.
    m->Elist = {El::无, El::无};  // the aura was used up
    a->noreaction(El::冰);           // ignored while held
    engine.Tick(0.02f);
    EXPECT_EQ(a->selfelement, El::火);
    EXPECT_EQ(b->selfelement, El::水);
    EXPECT_NEAR(a->transform()->position().x, -0.35f, 1e-5f);
    EXPECT_NEAR(b->transform()->position().x, 0.35f, 1e-5f);
    // Stopping does not restore anything directly; the icon reads its slot again on the next tick,
    // finds it empty and returns to the centre.
    a->stopreaction();
    b->stopreaction();
    engine.Tick(0.02f);
    EXPECT_EQ(a->selfelement, El::无);
    EXPECT_NEAR(a->transform()->position().x, 0, 1e-5f);
}

TEST_F(ElementIconTest, IgnitionBadgeTakesTheSlotAfterTheIcons) {
    struct Case {
        El first, second;
        float iconA, badge;
    };
    // Places are 0.85 apart and centred on the creature. One icon and the badge stand at -0.425
    // and 0.425; with two icons the row runs from -0.85 to 0.85 and the badge takes the right end.
    for (Case c : {Case{El::火, El::无, -0.425f, 0.425f}, Case{El::火, El::冰, -0.85f, 0.85f}}) {
        Mainbehavier* m = Creature({0, 0, 0});
        engine.Tick(0.02f);
        m->Elist = {c.first, c.second};
        int stacks = 2;
        // The badge calls back into the local variable stacks, captured by reference, so the
        // creature must be destroyed within the same pass of the loop.
        m->gameObject()->AddComponent<SirinIgnitionIndicator>()->Bind(m, [&] { return stacks; });
        engine.Tick(0.02f);
        auto* badge = m->gameObject()->GetComponent<SirinIgnitionIndicator>();
        EXPECT_NEAR(Icon(m->Element1)->transform()->position().x, c.iconA, 1e-5f);
        EXPECT_NEAR(badge->badge()->transform()->position().x, c.badge, 1e-5f);
        EXPECT_TRUE(badge->badge()->activeSelf());
        EXPECT_EQ(badge->number()->text, "2");
        // A count of zero hides the badge but keeps the component, so it can show again when
        // stacks return.
        stacks = 0;
        engine.Tick(0.02f);
        EXPECT_FALSE(badge->badge()->activeSelf());
        EXPECT_FALSE(badge->HasStacks());
        sky::Destroy(m->gameObject());
        engine.Tick(0.02f);
    }
}

TEST_F(ElementIconTest, PoolRefillsWhenEmptyAndTakesIconsBackAtDeath) {
    EXPECT_EQ(pool->FreeCount(), 10);
    std::vector<Mainbehavier*> creatures;
    // Five creatures with two icons each empty the pool of 10 exactly, without a refill.
    for (int i = 0; i < 5; ++i) creatures.push_back(Creature({0, 0, 0}));
    engine.Tick(0.02f);
    EXPECT_EQ(pool->FreeCount(), 0);
    // The sixth creature finds the pool empty: 10 icons are added and 2 taken, which leaves 8. The
    // two returned below make it 10, and returnAll collects the other 10 still in use.
    creatures.push_back(Creature({0, 0, 0}));  // the eleventh icon triggers 10 more
    engine.Tick(0.02f);
    EXPECT_EQ(pool->FreeCount(), 8);
    // What the combatant does at its death.
    Icon(creatures[0]->Element1)->ReturnToPoor();
    Icon(creatures[0]->Element2)->ReturnToPoor();
    EXPECT_EQ(pool->FreeCount(), 10);
    EXPECT_FALSE(creatures[0]->Element1->activeSelf());
    pool->returnAll();
    pool->returnAll();  // never queued twice
    EXPECT_EQ(pool->FreeCount(), 20);
}

TEST_F(ElementIconTest, IconWhoseCreatureIsGoneReturnsItself) {
    Mainbehavier* m = Creature({0, 0, 0});
    engine.Tick(0.02f);
    // The reference is copied first because the creature that holds it is about to be destroyed.
    sky::Ref<sky::SceneObject> icon = m->Element1;
    sky::Destroy(m->gameObject());
    engine.StepFrames(2, 0.02f);
    EXPECT_FALSE(icon->activeSelf());
    EXPECT_EQ(pool->FreeCount(), 10);
}

TEST_F(ElementIconTest, ShortSymbolArrayKeepsTheSpriteAndLogsOnce) {
    sky::SceneObject* obj = sky::SceneObject::Create("Loose");
    auto* ui = obj->AddComponent<元素ui>();
    ui->sp = obj->AddComponent<sky::SpriteRenderer>();
    // An icon built without the template starts with 7 symbol entries, one fewer than the empty
    // element's index 7 needs.
    EXPECT_EQ(ui->elementsprite.size(), 7u);
    ui->elementsprite[3] = symbols[3];
    ui->changeelement(El::火);
    ui->changeelement(El::无);  // index 7 lies past a 7-entry array
    // The second miss checks that the error is logged once per icon and not on every call, which
    // matters as icons refresh every frame.
    ui->changeelement(El::无);
    EXPECT_EQ(ui->sp->sprite(), symbols[3]);
    EXPECT_EQ(log.Count(sky::LogLevel::Error), 1);
}

// A symbol of -1 means the element has none. Some elements share a symbol, such as 冰 and 冰冻 with
// 0.
TEST_F(ElementIconTest, ColourTableAndSymbols) {
    struct Case {
        El e;
        sky::Color32 c;
        int symbol;
    };
    const Case cases[] = {{El::无, {255, 255, 255, 255}, 7}, {El::冰, {0x42, 0xF5, 0xF9, 255}, 0},
                          {El::雷, {0x9C, 0x1A, 0xFF, 255}, 5}, {El::水, {0x13, 0x7D, 0xE7, 255}, 2},
                          {El::风, {0x2E, 0xEC, 0x74, 255}, 6}, {El::岩, {0xFF, 0xAF, 0x17, 255}, 1},
                          {El::草, {0x00, 0xDB, 0x0F, 255}, 4}, {El::超载, {0xFF, 0x66, 0x00, 255}, -1},
                          {El::感电, {0x64, 0x47, 0xF9, 255}, -1}, {El::燃烧, {0xD4, 0x2F, 0x13, 255}, 3},
                          {El::冰冻, {0x42, 0xF5, 0xF9, 255}, 0}, {El::点燃, {255, 255, 255, 255}, -1}};
    for (const Case& c : cases) {
        // The element's number is added to the message, since a failure inside the loop would not
        // say which row it came from.
        EXPECT_EQ(元素ui::getcolorcode(c.e), c.c) << static_cast<int>(c.e);
        EXPECT_EQ(元素ui::SymbolIndex(c.e), c.symbol) << static_cast<int>(c.e);
    }
}
}  // namespace
