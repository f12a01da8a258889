#include "game/ui/hero_upgrade_shop.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/combat/mainbehavier.h"
#include "game/stages/hero_manager.h"
#include "game/team/game_save_prefs.h"
#include "game/ui/roster_card_shear.h"
#include "game/ui/shop_open_button.h"
#include "game/ui/skill_description_view.h"
#include "tests/game/ui/upgrade_shop_fixture.h"

namespace {
class HeroUpgradeShopTest : public UpgradeShopFixture {};

std::string BuyLabel(HeroUpgradeShop& shop) {
    return shop.buyButton->gameObject()->GetComponentInChildren<sky::TextGraphic>(true)->text;
}

TEST_F(HeroUpgradeShopTest, PurchasesFollowTheStoredLevelTheBalanceAndThePrice) {
    // The fields down to cost set the scene; the rest is what a single Upgrade on the card of
    // level `chosen` must leave. Levels run from 1 to 6, and stored is the highest level already
    // bought.
    struct Case {
        const char* name;
        int stored;  // -1: no key
        int chosen;
        int balance;  // -1: no save-data manager
        int cost;
        std::string status;
        int balanceAfter;
        int storedAfter;
        std::string levelText;
        std::string cards;  // b bought, n next, l locked
        std::string buyLabel;
        bool buyInteractable;
    };
    // Only level stored + 1 can be bought. With 1 stored, choosing 3 is refused, nothing is paid
    // and level 2 stays the next one. A negative cost counts as zero, so the balance of 10 stays
    // 10 while the level is still granted. A stored 9 is neither cut to 6 nor rewritten. Too
    // little money leaves the buy button interactable, so the refusal comes when buying, while a
    // skipped level disables it.
    const std::vector<Case> cases{
        {"next level", -1, 1, 100, 30, "已购买 1影画", 70, 1, "影画等级  01 / 06", "bnllll", "已购买", false},
        {"a level skipped", 1, 3, 100, 30, "请先购买 2影画", 100, 1, "影画等级  01 / 06", "bnllll", "升级  30", false},
        {"bought again", 2, 1, 100, 30, "该升级已经购买", 100, 2, "影画等级  02 / 06", "bbnlll", "已购买", false},
        {"too little", 0, 1, 20, 30, "货币不足，需要 30", 20, 0, "影画等级  00 / 06", "nlllll", "升级  30", true},
        {"negative cost", 0, 1, 10, -5, "已购买 1影画", 10, 1, "影画等级  01 / 06", "bnllll", "已购买", false},
        {"free level", 0, 1, 0, 0, "已购买 1影画", 0, 1, "影画等级  01 / 06", "bnllll", "已购买", false},
        {"written by hand", 9, 6, 100, 30, "该升级已经购买", 100, 9, "影画等级  09 / 06", "bbbbbb", "已购买", false},
        {"no wallet", 0, 1, -1, 30, "货币不足，需要 30", -1, 0, "影画等级  00 / 06", "nlllll", "升级  30", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row needs fresh prefs, storage and objects, but gtest runs the fixture only once
        // per test. Tearing down before setting up keeps the pairs balanced with gtest's own SetUp
        // before the loop and TearDown after it.
        TearDown();
        SetUp();
        auto hero = Hero("白厄", c.cost);
        // The key is spelled out instead of taken from GetSaveKey, so a change of the key format,
        // which would orphan stored levels, fails here.
        if (c.stored >= 0) GameSavePrefs::SetInt("HeroUpgrade.白厄.Level", c.stored);
        PlayerDataManager* wallet = c.balance >= 0 ? Wallet(c.balance) : nullptr;
        HeroUpgradeShop* shop = Shop({hero});
        shop->OpenPanel();
        // An assertion that ends the test, because the calls to Card below rely on all six views
        // being there.
        ASSERT_EQ(shop->upgradeViews.size(), 6u);
        SkillDescriptionView* card = Card(*shop, c.chosen);
        card->Upgrade();
        EXPECT_EQ(Text(shop->statusText), c.status);
        if (wallet) { EXPECT_EQ(wallet->GameCurrency(), c.balanceAfter); }
        EXPECT_EQ(GameSavePrefs::GetInt("HeroUpgrade.白厄.Level", 0), c.storedAfter);
        EXPECT_EQ(Text(shop->selectedHeroLevel), c.levelText);
        std::string cards;
        // Keeps the first letter of each card's state, in level order, so "bnllll" reads as level
        // 1 bought, level 2 next and the rest locked.
        for (int level = 1; level <= 6; ++level) cards += CardState(*Card(*shop, level)).substr(0, 1);
        EXPECT_EQ(cards, c.cards);
        EXPECT_EQ(BuyLabel(*shop), c.buyLabel);
        EXPECT_EQ(shop->buyButton->interactable(), c.buyInteractable);
        EXPECT_TRUE(card->effectDescription->gameObject()->activeSelf());  // the chosen card stays open
        // Without a wallet the shop shows a balance of 0 instead of leaving the text empty.
        EXPECT_EQ(Text(shop->currencyText), "菲林  " + std::to_string(wallet ? wallet->GameCurrency() : 0));
    }
}

TEST_F(HeroUpgradeShopTest, ABlankIdBuysUnderTheAssetNameAndRaisesLiveCombatantsOnly) {
    // The id holds only spaces, which counts as blank, so the third argument, the asset name,
    // takes its place in the save key and in the button's name.
    auto hero = Hero("  ", 10, "影子");
    Wallet(100);
    // Builds a combatant with its hero and level already set before its object's active state is
    // decided, so one helper covers fighters on the field and benched ones.
    auto make = [&](int level, bool active) {
        sky::SceneObject* o = sky::SceneObject::Create("影子");
        auto* m = o->AddComponent<Mainbehavier>();
        m->Info = hero;
        m->Level = level;
        o->SetActive(active);
        return m;
    };
    Mainbehavier* veteran = make(2, true);
    Mainbehavier* benched = make(0, false);
    Mainbehavier* other = make(0, true);
    other->Info = Hero("影子");  // another asset of the same id is not this hero
    HeroUpgradeShop* shop = Shop({hero});
    shop->OpenPanel();
    EXPECT_EQ(HeroUpgradeShop::GetSaveKey(hero.get()), "HeroUpgrade.影子.Level");
    EXPECT_EQ(HeroUpgradeShop::GetHeroId(nullptr), "Unknown");
    Card(*shop, 1)->Upgrade();
    EXPECT_EQ(GameSavePrefs::GetInt("HeroUpgrade.影子.Level"), 1);
    // A purchase only ever raises a level: the veteran at 2 isn't pulled down to the 1 just
    // bought. The benched one is raised although its object is inactive, so the search has to
    // include inactive objects.
    EXPECT_EQ(veteran->Level, 2);
    EXPECT_EQ(benched->Level, 1);
    EXPECT_EQ(other->Level, 0);
    EXPECT_EQ(other->UpgradeLevel(), 1);  // the key is shared by id: the combat core reads it
    EXPECT_EQ(shop->transform()->Find("Panel/Body/Manu/HeroScroll/Viewport/Content/角色_影子") != nullptr, true);
}

TEST_F(HeroUpgradeShopTest, ARosterHandOffRunsItsCallbackOnceForEveryWayOfClosing) {
    auto a = Hero("甲"), b = Hero("乙");
    HeroUpgradeShop* shop = Shop({a});
    enum class Way { CloseButton, Escape, SceneButton };
    for (Way way : {Way::CloseButton, Way::Escape, Way::SceneButton}) {
        int calls = 0;
        std::vector<HeroInfoPtr> offered{a, b};
        // The shop was built with 甲 alone. Opening it with the offered list has to replace its
        // heroes before it selects 乙, which it didn't know until now.
        shop->OpenForHero(b, &offered, [&calls] { ++calls; });
        EXPECT_TRUE(shop->IsOpen());
        EXPECT_EQ(shop->selectedHero, b);
        EXPECT_EQ(Text(shop->selectedHeroName), "乙");
        // Half a second of frames, so the panel is closed from a settled state and not in the
        // middle of opening.
        Frames(30);
        if (way == Way::CloseButton) shop->closeButton->Press();
        if (way == Way::SceneButton) shop->ClosePanel();
        if (way == Way::Escape) {
            sky::Input::InjectKey(sky::KeyCode::Escape, true);
            engine.Tick(1.0f / 60);
            sky::Input::InjectKey(sky::KeyCode::Escape, false);
        }
        EXPECT_FALSE(shop->IsOpen());
        EXPECT_EQ(calls, 1);
        // Closes once more right after the first close and again half a second later. Neither may
        // run the callback a second time or release the lock twice.
        shop->ClosePanel();
        Frames(30);
        shop->ClosePanel();
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(GameplayPanelInputLock::LockCount(), 0);
    }
}

TEST_F(HeroUpgradeShopTest, TheSyncTakesTheManagersListOnlyWhenItDiffers) {
    auto a = Hero("甲"), b = Hero("乙"), c = Hero("丙");
    auto* manager = sky::SceneObject::Create("Team")->AddComponent<HeroManager>();
    manager->heroInfos = {a, b};
    HeroUpgradeShop* shop = Shop({c});
    shop->OpenForHero(b, &manager->heroInfos, nullptr);  // the manager's own list
    sky::Transform* row = shop->heroListContent.Get();
    ASSERT_EQ(row->childCount(), 2);
    // A rebuilt row would consist of new objects with new instance ids, so an equal id proves that
    // this very button was kept.
    int firstButton = row->GetChild(1)->gameObject()->GetInstanceID();
    shop->ClosePanel();
    Frames(30);
    shop->OpenPanel();
    EXPECT_EQ(row->GetChild(1)->gameObject()->GetInstanceID(), firstButton);  // nothing rebuilt
    EXPECT_EQ(shop->selectedHero, b);
    shop->ClosePanel();
    Frames(30);
    manager->heroInfos = {c, b};
    // No list is passed this time, so the shop has to notice by itself that the manager's list
    // changed from 甲, 乙 to 丙, 乙.
    shop->OpenPanel();
    Frames(1);
    EXPECT_EQ(shop->heroInfos, manager->heroInfos);
    EXPECT_EQ(row->GetChild(0)->gameObject()->name(), "角色_丙");
    EXPECT_EQ(shop->selectedHero, b);  // kept: the new list holds it
}

TEST_F(HeroUpgradeShopTest, PanelAndCardsAnimateInRealTimeAndALongFrameSettlesTheCard) {
    HeroUpgradeShop* shop = Shop({Hero("甲")});
    // With the time scale at 0, scaled time stands still. Any movement seen below must come from
    // unscaled time, so the shop still animates while the game is paused.
    sky::Time::SetTimeScale(0);
    shop->OpenPanel();
    engine.Tick(1.0f / 60);
    float scale = shop->panelRoot->transform()->localScale().x;
    EXPECT_GT(scale, ModalPanelController::kClosedScale);
    SkillDescriptionView* card = Card(*shop, 2);
    card->Select();
    engine.Tick(1.0f / 60);
    float h = card->layoutElement->preferredHeightValue;
    EXPECT_GT(h, card->collapsedHeight);
    float target = card->collapsedHeight + card->expandedExtraHeight;
    // Strictly between the collapsed and the full height after one frame, which shows the card is
    // growing gradually and didn't jump.
    EXPECT_LT(h, target);
    engine.Tick(0.5f);  // 18 x 0.33 s would carry the height past its target and back, ever further
    engine.Tick(1.0f / 60);
    EXPECT_NEAR(card->layoutElement->preferredHeightValue, target, 0.1f);
    // The routine has to end once the height is reached; an easing step that only creeps closer
    // would keep it running and the layout changing.
    EXPECT_FALSE(card->layoutRoutine.IsRunning());
    // The time scale is global, so it is set back before the test ends.
    sky::Time::SetTimeScale(1);
}

TEST_F(HeroUpgradeShopTest, AFailedSettingsSaveRefundsAndKeepsNothing) {
    PlayerDataManager* wallet = Wallet(100);
    HeroUpgradeShop* shop = Shop({Hero("甲")});
    shop->OpenPanel();
    // Writes start failing only after the panel is open, so the purchase itself is the first thing
    // to meet the failure.
    settings->failWrites = true;
    Card(*shop, 1)->Upgrade();
    EXPECT_EQ(Text(shop->statusText), HeroUpgradeShop::kSaveFailedText);
    EXPECT_EQ(wallet->GameCurrency(), 100);
    // Reads the wallet's own save file, because the refund has to reach the disk as well; a refund
    // in memory alone would lose the money at the next load.
    EXPECT_EQ(nlohmann::json::parse(disk->files[stages_test::kSavePath])["gameCurrency"], 100);
    // The key has to be gone, not set to 0, as there was none before the purchase.
    EXPECT_FALSE(GameSavePrefs::HasKey("HeroUpgrade.甲.Level"));
    EXPECT_EQ(CardState(*Card(*shop, 1)), "next");
    EXPECT_EQ(Text(shop->selectedHeroLevel), "影画等级  00 / 06");
    EXPECT_GE(log.Count(sky::LogLevel::Error), 1);
    settings->failWrites = false;
    GameSavePrefs::SetInt("Settings.UISize", 40);
    ASSERT_TRUE(GameSavePrefs::Save());  // another save later: the refunded level is not in it
    EXPECT_EQ(settings->text->find("HeroUpgrade"), std::string::npos);
}

TEST_F(HeroUpgradeShopTest, ShopOpenButtonShowsOnlyWhileAShopExists) {
    sky::SceneObject* canvas = sky::SceneObject::Create("Menu");
    canvas->AddComponent<sky::RectTransform>();
    canvas->AddComponent<sky::Canvas>();
    content::BuildShopOpenButton(canvas->transform(), {0, 0}, {80, 26}, {12, 12});
    engine.Tick(1.0f / 60);
    auto* opener = canvas->transform()->Find("ShopButton")->gameObject();
    auto* group = opener->GetComponent<sky::CanvasGroup>();
    // Hidden through its canvas group while the object stays active, so its component keeps
    // running and can show the button once a shop appears.
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FALSE(group->blocksRaycasts);
    EXPECT_FALSE(opener->GetComponent<sky::Button>()->interactable());
    log.Clear();
    opener->GetComponent<sky::Button>()->Press();  // not interactable: ignored
    EXPECT_EQ(log.Count(sky::LogLevel::Warning), 0);
    // Calls the handler directly, past the button's interactable check, to reach the case of no
    // shop: one warning and nothing opened. The log was cleared above, so the count is exact.
    opener->GetComponent<ShopOpenButton>()->OpenShop();
    EXPECT_EQ(log.Count(sky::LogLevel::Warning), 1);
    HeroUpgradeShop* shop = Shop({Hero("甲")});
    Frames(15);  // a quarter second of real time
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_TRUE(group->blocksRaycasts && group->interactable);
    opener->GetComponent<sky::Button>()->Press();
    EXPECT_TRUE(shop->IsOpen());
}
}  // namespace

namespace {
TEST_F(HeroUpgradeShopTest, TheRosterStyleShopShearsItsButtonsAndTintsTheShownHero) {
    content::RegisterUpgradeShopTemplates();
    sky::SceneObject* prototype = sky::Templates::Get(content::kRosterUpgradeShopTemplate);
    ASSERT_NE(prototype, nullptr);
    // Copies the registered template instead of using the fixture's Shop, since the references
    // inside the copy are part of what is tested.
    auto* shop = sky::Instantiate(*prototype)->GetComponent<HeroUpgradeShop>();
    ASSERT_TRUE(shop && shop->useRosterStyle);
    engine.Tick(1.0f / 60);
    auto a = Hero("甲"), b = Hero("乙");
    std::vector<HeroInfoPtr> offered{a, b};
    shop->OpenForHero(b, &offered, nullptr);
    // The copy's panel reference must point into its own hierarchy. Were it still the prototype's,
    // opening the copy would show and change the template.
    EXPECT_EQ(shop->panelRoot.Get()->transform()->IsChildOf(shop->transform()), true);  // the copy's own root
    sky::Transform* row = shop->heroListContent.Get();
    ASSERT_EQ(row->childCount(), 2);
    for (sky::Transform* button : row->children()) {
        auto* shear = button->gameObject()->GetComponent<RosterCardShear>();
        ASSERT_NE(shear, nullptr);
        // Each shear has to refer to its own button's rect; a reference carried over from the
        // button template would make all of them act on one object.
        EXPECT_EQ(shear->cardRoot.Get(), button->gameObject()->GetComponent<sky::RectTransform>());
        EXPECT_EQ(button->gameObject()->GetComponent<sky::Button>()->colors.highlightedColor, HeroUpgradeShop::kRosterTint);
        // 乙 was opened for, so its button alone has the shown-hero colour; 甲 keeps the ordinary
        // one.
        sky::Color expected = button->gameObject()->name() == "角色_乙" ? HeroUpgradeShop::kShownHeroColour
                                                                         : HeroUpgradeShop::kHeroButtonColour;
        EXPECT_EQ(button->gameObject()->GetComponent<sky::Image>()->color, expected);
    }
    auto* image = shop->panelRoot->transform()->Find("Image")->gameObject()->GetComponent<sky::RectTransform>();
    EXPECT_TRUE(image->IsStretched());
    EXPECT_EQ(shop->selectedHeroPortrait.Get(), shop->portraitOverride.Get());
}
}  // namespace
