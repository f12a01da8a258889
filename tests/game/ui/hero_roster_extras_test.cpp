// The roster's skills view, its hand-off to the upgrade shop and the head
// crop of its cards, on the game's own roster template.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ui/team_selection.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/core/log.h"
#include "game/combat/mainbehavier.h"
#include "game/stages/hero_manager.h"
#include "game/team/gameplay_panel_input_lock.h"
#include "game/ui/hero_roster_panel.h"
#include "game/ui/hero_selection_details.h"
#include "game/ui/hero_skills_view.h"
#include "game/ui/hero_upgrade_shop.h"
#include "game/ui/menu_ui_size_adapter.h"
#include "game/ui/roster_card_shear.h"

namespace {

// Builds one picture on first use and shares it among all heroes. It is twice as high as it is
// wide, which the card framing test relies on for its expected width.
sky::SpritePtr Picture() {
    static sky::SpritePtr sprite = [] {
        auto texture = sky::Texture::Create(20, 40);
        texture->Fill({200, 200, 200, 255});
        texture->Apply();
        return sky::Sprite::Create(texture, {0, 0, 20, 40}, {10, 0}, 16);
    }();
    return sprite;
}

// Makes a hero with the given number of skills and registers an empty template under the name its
// hero field holds. The skill at index 1 gets a description of a single space, so a test can reach
// the hint for missing text.
std::shared_ptr<HeroInfo> SkilledHero(const std::string& id, int skills) {
    sky::Templates::Register("Skilled" + id, [](sky::SceneObject&) {});
    auto info = std::make_shared<HeroInfo>();
    info->Id = id;
    info->hero = "Skilled" + id;
    info->sprite = Picture();
    for (int i = 0; i < skills; ++i) info->skills.push_back({"类" + std::to_string(i), "招式" + std::to_string(i), nullptr, i == 1 ? " " : "说明"});
    return info;
}

// Opens the roster over three heroes with 3, 1 and 0 skills, so that switching between them covers
// a longer list, a shorter one and none.
class RosterExtrasTest : public ::testing::Test {
protected:
    sky::Engine engine;
    HeroManager* manager = nullptr;
    std::shared_ptr<HeroInfo> three = SkilledHero("三", 3), one = SkilledHero("一", 1), none = SkilledHero("零", 0);

    void SetUp() override {
        // The team selection, the input lock and the shop instance are static and outlive an
        // engine, so they are reset here and again in TearDown.
        HeroManager::ResetSelectionState();
        GameplayPanelInputLock::ForceResetForPlayMode();
        HeroUpgradeShop::Instance = nullptr;
        content::RegisterTeamSelectionTemplates();
        auto* o = sky::SceneObject::Create("TeamSelection");
        // The manager stays inactive until its frames, heroes and panel template are assigned, so
        // it first becomes active with everything in place.
        o->SetActive(false);
        manager = o->AddComponent<HeroManager>();
        for (int i = 0; i < 2; ++i) manager->UIFrames.push_back(sky::SceneObject::Create("Frame"));
        manager->heroInfos = {three, one, none};
        manager->rosterPanelPrefab =
            sky::Templates::Get(content::kHeroRosterPanelTemplate)->GetComponent<HeroRosterPanel>();
        o->SetActive(true);
        engine.Tick(1.0f / 60.0f);
        manager->OpenRoster(0);
    }
    void TearDown() override {
        HeroManager::ResetSelectionState();
        GameplayPanelInputLock::ForceResetForPlayMode();
        HeroUpgradeShop::Instance = nullptr;
    }
    // Both helpers look the object up at each call, because the panel exists only once the roster
    // has been opened.
    HeroRosterPanel& Panel() { return *manager->rosterPanel.Get(); }
    HeroSkillsView& View() { return *Panel().skillsView.Get(); }
    // Presses and releases Escape with a tick after each, so a second call counts as a new press
    // and not as a key still held.
    void PressEscape() {
        sky::Input::InjectKey(sky::KeyCode::Escape, true);
        engine.Tick(1.0f / 60);
        sky::Input::InjectKey(sky::KeyCode::Escape, false);
        engine.Tick(1.0f / 60);
    }
    // Writes the team as one string, with the ids in slot order and a dash for an empty slot, so
    // two states can be compared at once.
    std::string Team() {
        std::string s;
        for (int i = 0; i < manager->TeamCapacity(); ++i) s += manager->GetTeamInfo(i) ? manager->GetTeamInfo(i)->Id : "-";
        return s;
    }
};

TEST_F(RosterExtrasTest, TheSkillsViewFollowsTheFocusAndLeavesTheTeamAlone) {
    std::string team = Team();
    Panel().focusedHero = three;
    // The skills view takes the portrait's place, so opening it hides the portrait and closing it
    // must bring the portrait back.
    Panel().skillsButton->Press();
    ASSERT_TRUE(View().IsOpen());
    EXPECT_FALSE(Panel().portrait->gameObject()->activeSelf());
    EXPECT_EQ(Panel().skillsButton->gameObject()->GetComponentInChildren<sky::TextGraphic>(true)->text, HeroRosterPanel::kSkillsOpenLabel);
    EXPECT_EQ(View().heading->text, "三  /  技能");
    ASSERT_EQ(View().tabs.size(), 3u);
    View().tabs[2]->GetComponent<sky::Button>()->Press();
    EXPECT_EQ(View().skillTitle->text, "招式2");
    EXPECT_EQ(View().tabs[2]->GetComponent<sky::Image>()->color, HeroSkillsView::kSelectedTab);
    EXPECT_EQ(View().tabs[0]->GetComponent<sky::Image>()->color, HeroSkillsView::kTab);
    View().SelectSkill(1);
    EXPECT_EQ(View().description->text, HeroSkillsView::kMissingDescription);  // a blank text shows the hint
    // Index 2 is selected again so that the switch to a hero with a single skill really has an
    // index to clamp.
    View().SelectSkill(2);
    Panel().cards[1].root->GetComponent<sky::Button>()->Press();  // a card changes only the skills shown
    EXPECT_EQ(Team(), team);
    EXPECT_EQ(View().heading->text, "一  /  技能");
    EXPECT_EQ(View().selectedIndex, 0);  // index 2 clamped to the one skill
    EXPECT_FALSE(View().icon->gameObject()->activeSelf());
    // This hero has no skills at all: the view stays open without tabs and shows its two hint
    // texts.
    Panel().cards[2].root->GetComponent<sky::Button>()->Press();
    EXPECT_TRUE(View().tabs.empty());
    EXPECT_EQ(View().skillTitle->text, HeroSkillsView::kMissingTitle);
    EXPECT_EQ(View().description->text, HeroSkillsView::kMissingDescription);
    // The first Escape closes only the view. The roster under it must not react to the same key
    // press.
    PressEscape();  // closes the view first
    EXPECT_FALSE(View().IsOpen());
    EXPECT_TRUE(Panel().gameObject()->activeSelf());
    EXPECT_TRUE(Panel().portrait->gameObject()->activeSelf());
}

TEST_F(RosterExtrasTest, TheShopOverTheRosterHoldsItsOwnLockAndEscapeClosesOneAtATime) {
    // The lock counts its holders. The roster holds one and the shop adds its own, so the count
    // goes 1, 2, back to 1 when the shop closes, and 0 when the roster closes. Gameplay input must
    // stay blocked until the last panel is gone.
    EXPECT_EQ(GameplayPanelInputLock::LockCount(), 1);
    Panel().upgradesButton->Press();
    HeroUpgradeShop* shop = HeroUpgradeShop::Instance.Get();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->IsOpen());
    EXPECT_EQ(shop->selectedHero, Panel().focusedHero);
    EXPECT_EQ(GameplayPanelInputLock::LockCount(), 2);
    EXPECT_TRUE(Panel().upgradeOverlayOpen);
    // The roster is still active behind the shop, only invisible and not taking clicks, so it can
    // return without being built again.
    EXPECT_FLOAT_EQ(Panel().group->alpha, 0);
    EXPECT_FALSE(Panel().group->blocksRaycasts);
    // Ten ticks last about 0.17 s, longer than the roster's 0.15 s fade, so a fade that was still
    // running would show up in the alpha.
    for (int i = 0; i < 10; ++i) engine.Tick(1.0f / 60);
    EXPECT_FLOAT_EQ(Panel().group->alpha, 0);  // no fade behind the shop
    PressEscape();
    EXPECT_FALSE(shop->IsOpen());
    EXPECT_TRUE(Panel().gameObject()->activeSelf());
    EXPECT_FALSE(Panel().upgradeOverlayOpen);
    // The roster is back at full alpha after the two ticks of the key press, about 0.03 s, so it
    // does not fade in a second time.
    EXPECT_FLOAT_EQ(Panel().group->alpha, 1);
    EXPECT_EQ(GameplayPanelInputLock::LockCount(), 1);
    PressEscape();
    EXPECT_FALSE(Panel().gameObject()->activeSelf());
    EXPECT_EQ(GameplayPanelInputLock::LockCount(), 0);
}

TEST_F(RosterExtrasTest, AShopDestroyedOverTheRosterGivesTheRosterBack) {
    Panel().upgradesButton->Press();
    HeroUpgradeShop* shop = HeroUpgradeShop::Instance.Get();
    ASSERT_NE(shop, nullptr);
    // The shop is destroyed without being closed, so the roster has to notice by itself that the
    // overlay is gone. The shop's lock must also be given back, or the count would stay at 2.
    sky::Destroy(shop->gameObject());
    engine.Tick(1.0f / 60);
    engine.Tick(1.0f / 60);
    EXPECT_FALSE(Panel().upgradeOverlayOpen);
    EXPECT_FLOAT_EQ(Panel().group->alpha, 1);
    EXPECT_EQ(GameplayPanelInputLock::LockCount(), 1);
}

TEST_F(RosterExtrasTest, CardsAreCroppedToTheHeadOrFramedByTheirEntry) {
    auto portraitOf = [&](int card) {
        return Panel().cards[static_cast<size_t>(card)].root->transform()->Find("PortraitMask/Portrait")->gameObject()->GetComponent<sky::RectTransform>();
    };
    float maskHeight = portraitOf(0)->parentRect()->rect().height;
    // Without an entry of its own, a card shows the picture at 1.7 times the height of its mask.
    EXPECT_NEAR(portraitOf(0)->rect().height, maskHeight * 1.7f, 1e-3);  // the default head crop
    HeroRosterPanel::PortraitFraming entry;
    entry.hero = one;
    entry.facePivot = {0.4f, 0.8f};
    // An entry replaces the default crop: the picture becomes 3 mask heights high and, at 20 by 40
    // texels, half as wide as that. The face point serves as the pivot and sits exactly on the
    // anchor.
    entry.heightInFrames = 3;
    Panel().portraitFraming.push_back(entry);
    // Adding an entry changes nothing by itself; the cards are framed when the panel's size
    // changes, so the event is raised by hand.
    Panel().gameObject()->GetComponent<sky::RectTransform>()->sizeChanged.Raise();  // the panel resized: framed again
    sky::RectTransform* framed = portraitOf(1);
    EXPECT_NEAR(framed->rect().height, maskHeight * 3, 1e-3);
    EXPECT_NEAR(framed->rect().width, maskHeight * 3 * 0.5f, 1e-3);
    EXPECT_EQ(framed->pivot(), (sky::Vec2{0.4f, 0.8f}));
    EXPECT_EQ(framed->anchoredPosition(), (sky::Vec2{0, 0}));
}
}  // namespace

namespace {
TEST_F(RosterExtrasTest, TheSummaryClampsLevelsAndWritesOnlyTheSlotsBothArraysHave) {
    // Level 9 lies above the highest one the summary shows, so the label must read 6 / 6.
    sky::Templates::Register("Veteran", [](sky::SceneObject& o) { o.AddComponent<Mainbehavier>()->Level = 9; });
    auto veteran = std::make_shared<HeroInfo>();
    veteran->Id = "老兵";
    veteran->hero = "Veteran";
    manager->heroInfos.push_back(veteran);
    // Slot 0 is emptied first so that the veteran can be put there.
    manager->RemoveTeamSlot(0);
    ASSERT_TRUE(manager->ToggleHero(veteran, 0));
    // Capturing starts only now, which keeps messages from opening the roster out of the count.
    sky::LogCapture log;
    auto* details = manager->gameObject()->AddComponent<HeroSelectionDetails>();
    details->owner = manager;
    // Two name labels face a single level label. Only slot 0 has both and is written; slot 1 keeps
    // its empty text.
    for (int i = 0; i < 2; ++i) details->names.push_back(sky::SceneObject::Create("Name")->AddComponent<sky::Text>());
    details->progression.push_back(sky::SceneObject::Create("Level")->AddComponent<sky::Text>());
    details->Refresh();
    // The second refresh checks that the mismatch is reported once and not every time.
    details->Refresh();
    EXPECT_EQ(details->names[0]->text, "老兵");
    EXPECT_EQ(details->progression[0]->text, "影画 6 / 6");
    EXPECT_EQ(details->names[1]->text, "");  // no level label for it: left alone
    EXPECT_EQ(log.Count(sky::LogLevel::Warning), 1);
}
}  // namespace

namespace {
TEST_F(RosterExtrasTest, TheFadeCountsRealTimeAndTheSizeAdapterFramesTheCardsAgain) {
    // Game time stands still here, as in a paused game. A fade that counted scaled time would
    // never leave 0.
    sky::Time::SetTimeScale(0);
    // The roster opened in SetUp may already have begun to fade in, so it is closed and opened
    // again to start from 0.
    Panel().Close();
    manager->OpenRoster(0);
    EXPECT_FLOAT_EQ(Panel().fade, 0);
    for (int i = 0; i < 9; ++i) engine.Tick(1.0f / 60);  // 0.15 s of real time, none of game time
    EXPECT_FLOAT_EQ(Panel().fade, 1);
    EXPECT_FLOAT_EQ(Panel().group->alpha, 1);
    // The time scale is global, so it is put back before the rest of the test runs.
    sky::Time::SetTimeScale(1);
    HeroRosterPanel::PortraitFraming entry;
    entry.hero = three;
    entry.heightInFrames = 2;
    // The entry is added without any event; the size change below is what has to make the panel
    // frame its cards again.
    Panel().portraitFraming.push_back(entry);
    auto* adapter = Panel().gameObject()->GetComponent<MenuUISizeAdapter>();
    ASSERT_NE(adapter, nullptr);
    MenuUISizeAdapter::SetSize(0.9f);  // every enabled adapter applies it at once
    auto* picture = Panel().cards[0].root->transform()->Find("PortraitMask/Portrait")->gameObject()->GetComponent<sky::RectTransform>();
    EXPECT_NEAR(picture->rect().height, 2 * picture->parentRect()->rect().height, 1e-3);
    // The size is a static setting shared by all adapters, so it goes back to 0.5 for the tests
    // that follow.
    MenuUISizeAdapter::SetSize(0.5f);
}
}  // namespace

namespace {
// Whether every glyph a label drew lies on its card's sheared shape.
bool GlyphsOnTheCard(const sky::TextGraphic& label, const RosterCardShear& shear) {
    // The glyph boxes are in the label's own space while the card's shape is tested in world
    // space, so each corner is transformed first. A label without glyphs passes.
    const sky::Transform& t = *label.transform();
    for (const sky::LaidGlyph& g : label.layoutResult().glyphs) {
        const float inset = 0.25f;  // a corner on the edge counts as on it
        for (sky::Vec2 corner : {sky::Vec2{g.quad.x + inset, g.quad.y + inset},
                                 sky::Vec2{g.quad.xMax() - inset, g.quad.y + inset},
                                 sky::Vec2{g.quad.x + inset, g.quad.yMax() - inset},
                                 sky::Vec2{g.quad.xMax() - inset, g.quad.yMax() - inset}}) {
            sky::Vec3 world = t.TransformPoint({corner.x, corner.y, 0});
            // The card's own click test is the judge, so the check follows the slanted sides. A
            // glyph could lie inside the card's rectangle and still stick out past the slant.
            if (!shear.IsRaycastLocationValid({world.x, world.y}, nullptr)) return false;
        }
    }
    return true;
}

// A full roster, as the game offers it, at every UI size the slider gives the
// grid: each card's name and state (the longer "已入队  /  0N" on the team's
// cards) are drawn on the card, at least 8 pixels high, and the name stays
// under the portrait.
TEST_F(RosterExtrasTest, EveryCardsNameAndStateStayOnTheCardAtEveryUiSize) {
    std::vector<std::shared_ptr<const HeroInfo>> heroes;
    for (const char* id : {"旅行者", "白厄", "迪卢克", "星见雅", "姬子启行", "知更鸟原", "桑多涅", "西琳", "duz",
                           "Dehya", "Zhezhe", "甲", "乙", "丙", "丁", "戊"})
        heroes.push_back(SkilledHero(id, 1));
    // The roster is closed before its heroes are replaced, so that opening it again shows cards
    // for the new list.
    Panel().Close();
    manager->heroInfos = heroes;
    manager->OpenRoster(0);
    // Slots 0 and 1 are emptied and filled again, so exactly these two heroes carry the longer
    // state text whatever team was there before.
    manager->RemoveTeamSlot(0);
    manager->RemoveTeamSlot(1);
    ASSERT_TRUE(manager->ToggleHero(heroes[0], 0));
    ASSERT_TRUE(manager->ToggleHero(heroes[4], 1));
    ASSERT_EQ(Team(), "旅行者姬子启行");
    // The list runs from the smallest size to the largest, with two values in between.
    for (float size : {0.0f, 0.5f, 0.64f, 1.0f}) {
        MenuUISizeAdapter::SetSize(size);
        // A few ticks let the layout and the text settle at the new size before any glyph is
        // measured.
        for (int i = 0; i < 3; ++i) engine.Tick(1.0f / 60);
        for (const HeroRosterPanel::Card& card : Panel().cards) {
            const auto* shear = card.root->GetComponent<RosterCardShear>();
            const sky::TextGraphic* state = card.state.Get();
            const auto* name = card.root->transform()->Find("Name")->gameObject()->GetComponent<sky::TextGraphic>();
            ASSERT_TRUE(shear && state && name);
            // The message names the hero and the size, since the checks run for every card at each
            // of the four sizes.
            const std::string what = card.hero->Id + " at UI size " + std::to_string(size);
            EXPECT_TRUE(GlyphsOnTheCard(*state, *shear)) << what << ": " << state->text;
            EXPECT_TRUE(GlyphsOnTheCard(*name, *shear)) << what;
            // A shortened text could lie neatly on the card, so the state must also be drawn in
            // full.
            EXPECT_FALSE(state->isTextTruncated()) << what;
            // The font size in use is multiplied by the label's world scale, because either of
            // them may have been shrunk to make the text fit. The small allowance covers float
            // rounding.
            EXPECT_GE(state->fontSizeUsed() * state->transform()->lossyScale().y, 8.0f - 1e-3f) << what;
            sky::Vec3 nameCorners[4], maskCorners[4];
            name->rectTransform().GetWorldCorners(nameCorners);
            card.root->transform()->Find("PortraitMask")->gameObject()->GetComponent<sky::RectTransform>()->GetWorldCorners(
                maskCorners);
            // Corner 1 is at the top of the name's box and corner 0 at the bottom of the
            // portrait's mask, so the name may touch the mask but not overlap it.
            EXPECT_LE(nameCorners[1].y, maskCorners[0].y + 0.01f) << what;
        }
    }
    MenuUISizeAdapter::SetSize(0.5f);
}
}  // namespace
