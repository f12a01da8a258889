/*
 * Checks that a button's override sprite stays only while the hero who set it may drive the combat
 * HUD. The fixture builds a button image and a hero in a fresh engine and ties the static
 * permission hook to its onField flag, so a test withdraws permission by flipping that flag. The
 * static SetIcon attaches the component when it first gets a real sprite; later ticks and calls
 * then clear it.
 */
#include "game/ui/combat_button_icon_override.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"
#include "game/combat/mainbehavier.h"

namespace {
class IconOverrideTest : public ::testing::Test {
protected:
    sky::Engine engine;
    sky::LogCapture log;
    sky::Image* button = nullptr;
    Mainbehavier* hero = nullptr;
    bool onField = true;
    sky::SpritePtr icon = sky::Sprite::Create(sky::Texture::Create(4, 4), {0, 0, 4, 4}, {2, 2});

    void SetUp() override {
        button = sky::SceneObject::Create("SkillButton")->AddComponent<sky::Image>();
        hero = sky::SceneObject::Create("Hero")->AddComponent<Mainbehavier>();
        CombatButtonIconOverride::CanUpdateCombatUI = [this](const Mainbehavier&) { return onField; };
    }
    // The hook is static and its lambda captures this fixture, so leaving it set would carry a
    // dangling pointer into the next test.
    void TearDown() override { CombatButtonIconOverride::CanUpdateCombatUI = nullptr; }
};

TEST_F(IconOverrideTest, IconStaysOnlyWhileItsHeroMayUpdateTheHud) {
    CombatButtonIconOverride::SetIcon(button, hero, nullptr);  // no sprite: nothing added
    EXPECT_EQ(button->gameObject()->GetComponent<CombatButtonIconOverride>(), nullptr);
    CombatButtonIconOverride::SetIcon(button, hero, icon);
    auto* o = button->gameObject()->GetComponent<CombatButtonIconOverride>();
    ASSERT_NE(o, nullptr);
    engine.Tick(0.02f);
    EXPECT_EQ(button->overrideSprite, icon);
    EXPECT_EQ(o->owner.Get(), hero);
    // Flipping the flag notifies nobody: the component asks the hook again during the next tick,
    // so the tick has to come before the checks.
    onField = false;  // switched off the field
    engine.Tick(0.02f);
    EXPECT_EQ(button->overrideSprite, nullptr);
    EXPECT_FALSE(o->owner.IsSet());
}

TEST_F(IconOverrideTest, ClearingAndDisablingDropTheIconAtOnce) {
    CombatButtonIconOverride::SetIcon(button, hero, icon);
    CombatButtonIconOverride::SetIcon(button, hero, nullptr);
    auto* o = button->gameObject()->GetComponent<CombatButtonIconOverride>();
    EXPECT_EQ(button->overrideSprite, nullptr);
    EXPECT_FALSE(o->owner.IsSet());
    o->SetIcon(hero, icon);
    o->SetEnabled(false);
    EXPECT_EQ(button->overrideSprite, nullptr);
    o->SetEnabled(true);
    // The icon is set again because disabling has just dropped it; otherwise the destroyed owner
    // would have nothing to clear.
    o->SetIcon(hero, icon);
    sky::Destroy(hero->gameObject());  // the owner is gone
    engine.Tick(0.02f);
    EXPECT_EQ(button->overrideSprite, nullptr);
}
}  // namespace
