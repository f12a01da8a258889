// A rendered frame of the combat HUD scene: the creature's bar with its
// shield and stagger parts, and the layered boss bar.
#include <gtest/gtest.h>

#include <cmath>

#include "content/ui/combat_ui_content.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/render/render.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/combat/mainbehavier.h"
#include "game/ui/element_ui.h"
#include "game/ui/health_bar.h"
#include "game/ui/ui_manager_common.h"

namespace {
// Counts the pixels whose red, green and blue each lie within 0.03 of the wanted colour, about 7
// steps of a 0 to 255 channel. Alpha is ignored, so only the blended result on screen matters.
int CountNear(const sky::RenderTexture& screen, sky::Color c) {
    int n = 0;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x) {
            sky::Color p = screen.GetPixel(x, y);
            if (std::fabs(p.r - c.r) < 0.03f && std::fabs(p.g - c.g) < 0.03f && std::fabs(p.b - c.b) < 0.03f) ++n;
        }
    return n;
}

TEST(CombatHudScene, FrameShowsTheCreatureBarPartsAndTheBossBar) {
    sky::Engine engine;
    sky::LogCapture log;
    content::RegisterCombatUiContent();
    sky::Rendering().SetScreenSize(320, 180);
    sky::Scenes::Load("CombatHud");
    // Half a second of frames lets the scene hand out its bars and settle before anything is read.
    engine.StepFrames(30, 1.0f / 60);

    UIManagerCommon* ui = UIManagerCommon::instance.Get();
    ASSERT_NE(ui, nullptr);
    HealthBar* boss = ui->_BossHealthBar.Get();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->previousBossLayer(), 2);
    // The label shows the current layer only: 4000 left in layer 2 with a full layer of 5000 below
    // it means 9000 health in all.
    EXPECT_EQ(boss->bossLayerText()->text, "4000 / 5000  ×2");
    Mainbehavier* creature = sky::FindObjectByName("木桩")->GetComponent<Mainbehavier>();
    HealthBar* bar = creature->healthbar.Get();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->shieldeslider->gameObject()->activeSelf());
    EXPECT_TRUE(bar->stiffnessslider->gameObject()->activeSelf());

    const sky::RenderTexture& screen = sky::Rendering().screen();
    // This first pass only decides whether to save the frame as a picture. The counts are repeated
    // as separate expectations below, so a failure names the part that is not drawn.
    bool drawn = CountNear(screen, HealthBar::BossLayerColors[1]) > 200 &&  // the boss fill, layer 2
                 CountNear(screen, {0.89f, 0.27f, 0.27f, 1}) > 20 &&         // the creature's health
                 CountNear(screen, {0.75f, 0.9f, 1, 1}) > 5 &&               // its shield
                 CountNear(screen, {0.96f, 0.77f, 0.41f, 1}) > 5;            // its stagger
    if (!drawn) screen.WritePng(::testing::TempDir() + "combat_hud_frame.png");
    EXPECT_GT(CountNear(screen, HealthBar::BossLayerColors[1]), 200);
    EXPECT_GT(CountNear(screen, {0.89f, 0.27f, 0.27f, 1}), 20);
    EXPECT_GT(CountNear(screen, {0.75f, 0.9f, 1, 1}), 5);
    EXPECT_GT(CountNear(screen, {0.96f, 0.77f, 0.41f, 1}), 5);
}
}  // namespace

namespace {
TEST(CombatHudScene, ReactionPulseReleasesTheIconHold) {
    sky::Engine engine;
    sky::LogCapture log;
    content::RegisterCombatUiContent();
    sky::Scenes::Load("CombatHud");
    // The icons are handed out while frames run, so Element1 is only read after a few of them.
    engine.StepFrames(5, 1.0f / 60);
    Mainbehavier* creature = sky::FindObjectByName("木桩")->GetComponent<Mainbehavier>();
    auto* icon = creature->Element1->GetComponent<元素ui>();
    // The release under test comes from the icon's animation; nothing here calls stopreaction by
    // hand, so an icon without one would make the test meaningless.
    ASSERT_TRUE(icon->anim.IsSet());
    icon->reaction(Mainbehavier::Element::火);
    // 12 frames are 0.2 s, still inside the hold. The next 40 bring the total to 52 frames, about
    // 0.87 s.
    engine.StepFrames(12, 1.0f / 60);
    EXPECT_TRUE(icon->isreaction);
    engine.StepFrames(40, 1.0f / 60);  // past the 0.55 s release
    EXPECT_FALSE(icon->isreaction);
}
}  // namespace
