/*
 * Checks the HUD component by itself, on a bare object without the game's template: character
 * widgets copied under it once per name, sprites and portraits picked by index, and a newer HUD
 * replacing an older one. The fixture clears the static instance before and after each test, since
 * one left over would otherwise meet the next test's HUD.
 */
#include "game/ui/in_game_ui.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/ui/graphic.h"
#include "engine/render/texture.h"
#include "game/team/kit_base.h"

namespace {

class InGameUITest : public ::testing::Test {
protected:
    sky::Engine engine;
    InGameUI* hud = nullptr;

    void SetUp() override {
        InGameUI::instance = nullptr;
        hud = sky::SceneObject::Create("HUD")->AddComponent<InGameUI>();
    }
    void TearDown() override { InGameUI::instance = nullptr; }
    // Returns a new object each time, so sprites can be told apart by pointer.
    static sky::SpritePtr Sprite() {
        auto t = sky::Texture::Create(1, 1);
        return sky::Sprite::CreateNormalized(t, {0, 0, 1, 1}, {0.5f, 0.5f}, 1);
    }
};

TEST_F(InGameUITest, AWidgetIsMadeOncePerNameUnderTheHud) {
    sky::SceneObject* widget = sky::SceneObject::Create("Resource3");
    sky::Transform* first = hud->GetOrCreateCharacterResource(widget, "Resource3(Clone)");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->parent(), hud->transform());
    EXPECT_EQ(hud->GetOrCreateCharacterResource(widget, ""), first);  // the template's name + "(Clone)"
    // The cast gives the null a type for the call to resolve on.
    EXPECT_EQ(hud->GetOrCreateCharacterResource(static_cast<sky::SceneObject*>(nullptr), "x"), nullptr);
    EXPECT_TRUE(hud->OwnsUIObject(first));
    EXPECT_FALSE(hud->OwnsUIObject(widget->transform()));
    EXPECT_FALSE(hud->OwnsUIObject(nullptr));

    RegisterInGameUiLinks();  // the kits reach it through the kit base's slots
    EXPECT_EQ(角色基础代码::GetOrCreateCharacterResource(widget, "Resource3(Clone)"), first->gameObject());
    EXPECT_TRUE(角色基础代码::OwnsUIObject(first->gameObject()));
}

TEST_F(InGameUITest, EnergyBarSpritesAndPortraitsByIndexAndTheNewestTakesOver) {
    hud->EBarimage = {Sprite(), Sprite()};
    auto* bar = sky::SceneObject::Create("Ebar", hud->transform())->AddComponent<sky::Image>();
    hud->Ebar = bar;
    // One index below the first and one just past the last of two sprites: both must give no
    // sprite instead of reading outside the list.
    for (int i : {-1, 2}) {
        hud->SetEbar(i);
        EXPECT_EQ(bar->sprite, nullptr) << i;
        EXPECT_EQ(hud->GetEbarSprite(i), nullptr) << i;
    }
    hud->SetEbar(1);
    EXPECT_EQ(bar->sprite, hud->EBarimage[1]);

    sky::SceneObject* a = sky::SceneObject::Create("A", hud->transform());
    sky::SceneObject* b = sky::SceneObject::Create("B", hud->transform());
    hud->Portrait = {a, b};
    hud->SetPortrait(1);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());

    sky::Ref<InGameUI> older = hud;
    InGameUI* newer = sky::SceneObject::Create("HUD2")->AddComponent<InGameUI>();
    EXPECT_EQ(InGameUI::instance.Get(), newer);
    // The newer HUD holds the instance at once; the older is only checked after a tick.
    engine.Tick(0.02f);
    EXPECT_FALSE(older);  // the older copy is gone
}

}  // namespace
