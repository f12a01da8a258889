// The wave banner: what Show writes, the slide and fade over its 2.4 s, a
// restart by a second Show, the freeze during a pause and playing on behind a panel.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/team/gameplay_panel_input_lock.h"
#include "game/team/gamemanager.h"
#include "game/ui/wave_start_banner.h"

namespace {

// The sample times below are whole multiples of this step: 0.06 s is 3 frames and 0.18 s is 9.
constexpr float kBannerFrame = 0.02f;

class WaveStartBannerTest : public ::testing::Test {
protected:
    sky::Engine engine;
    WaveStartBanner* banner = nullptr;
    sky::RectTransform* rect = nullptr;
    sky::CanvasGroup* group = nullptr;

    void SetUp() override {
        gamemanager::ResetPlayModeState();
        GameplayPanelInputLock::ForceResetForPlayMode();
        sky::SceneObject* o = sky::SceneObject::Create("Banner");
        // Kept inactive until the position and the three labels are set, so the banner wakes with
        // them in place.
        o->SetActive(false);
        rect = o->AddComponent<sky::RectTransform>();
        // A resting place away from the origin, so that a banner returning to zero instead of its
        // own position would be noticed.
        rect->SetAnchoredPosition({10, 50});
        banner = o->AddComponent<WaveStartBanner>();
        for (auto* label : {&banner->waveNumber, &banner->waveTitle, &banner->waveCaption})
            *label = sky::SceneObject::Create("Label", o->transform())->AddComponent<sky::RichLabel>();
        o->SetActive(true);
        // The fixture adds no CanvasGroup itself; it expects the banner to have one once active,
        // which the first test asserts.
        group = o->GetComponent<sky::CanvasGroup>();
    }
    void TearDown() override {
        GameplayPanelInputLock::ForceResetForPlayMode();
        gamemanager::ResetPlayModeState();
    }
    void Run(float seconds) {
        // Rounding to the nearest count matters because a float quotient can fall just below a
        // whole number, and truncating it would lose a frame.
        for (int i = 0, n = static_cast<int>(std::lround(seconds / kBannerFrame)); i < n; ++i)
            engine.Tick(kBannerFrame);
    }
    // Horizontal offset from the resting x of 10, so 0 means in place and a negative value means
    // left of it.
    float X() const { return rect->anchoredPosition().x - 10; }
};

TEST_F(WaveStartBannerTest, StartsHiddenAndTakesNoPointerEvents) {
    ASSERT_NE(group, nullptr);
    EXPECT_FALSE(banner->IsVisible());
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FALSE(group->interactable);
    EXPECT_FALSE(group->blocksRaycasts);
    EXPECT_EQ(banner->restingPosition(), (sky::Vec2{10, 50}));
}

// Sample times of one showing: the slide in, the rest, the drift and fade out.
TEST_F(WaveStartBannerTest, SlidesInRestsAndDriftsOutOverItsDuration) {
    banner->Show(3, 6);
    EXPECT_EQ(banner->waveNumber->text, "03");
    EXPECT_EQ(banner->waveTitle->text, "第 3 波");
    EXPECT_EQ(banner->waveCaption->text, "veved");
    // Show sets the opening pose itself: no tick has run yet, and the banner is already
    // transparent and 36 to the right.
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FLOAT_EQ(X(), 36);
    // The slide in lasts 0.18 s, so 0.06 s is t = 1/3 and the easing 3t^2 - 2t^3 gives 1/3 - 2/27
    // = 7/27 = 0.2593, leaving an offset of 36 * 20/27 = 26.67. The fade covers the last 0.24 s,
    // from 2.16 to 2.4, so 2.28 is its midpoint.
    struct Sample {
        float at, alpha, x;
    } samples[] = {
        {0.06f, 0.2593f, 26.67f},  // t = 1/3: e = 7/27
        {0.18f, 1, 0},             // in place
        {1.2f, 1, 0},              // resting
        {2.28f, 0.5f, -12},        // halfway through the fade
    };
    float now = 0;
    for (const Sample& s : samples) {
        Run(s.at - now);
        now = s.at;
        EXPECT_NEAR(group->alpha, s.alpha, 2e-3) << s.at;
        EXPECT_NEAR(X(), s.x, 0.05f) << s.at;
        EXPECT_TRUE(banner->IsVisible());
    }
    // The extra frame carries the clock past 2.4 s even if the summed float steps end slightly
    // short.
    Run(2.4f - now + kBannerFrame);
    EXPECT_FALSE(banner->IsVisible());
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FLOAT_EQ(X(), 0) << "hidden back at its resting place";
}

TEST_F(WaveStartBannerTest, ASecondShowRestartsFromTheBeginningWithTheNewNumber) {
    banner->Show(3, 6);
    Run(1);
    ASSERT_FLOAT_EQ(group->alpha, 1);
    banner->Show(4, 6);
    EXPECT_EQ(banner->waveNumber->text, "04");
    EXPECT_EQ(banner->waveTitle->text, "第 4 波");
    EXPECT_EQ(banner->PresentationCount, 2);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FLOAT_EQ(banner->elapsed(), 0);
    // This is 3.3 s after the first Show, so the banner can still be visible only if the second
    // one restarted the clock.
    Run(2.3f);
    EXPECT_TRUE(banner->IsVisible()) << "the full 2.4 s again from the second showing";
}

TEST_F(WaveStartBannerTest, APauseFreezesItAndAPanelDoesNot) {
    sky::SceneObject* gc = sky::SceneObject::Create("GameManager");
    gc->SetTag("GameController");
    gamemanager* manager = gc->AddComponent<gamemanager>();
    // A tick of zero length lets the new manager start without advancing time.
    engine.Tick(0);
    banner->Show(1, 6);
    // 0.1 s falls inside the slide in, where alpha and offset are both still changing, so a failed
    // freeze would show in either.
    Run(0.1f);
    const float alpha = group->alpha, x = X(), elapsed = banner->elapsed();
    manager->PauseGame();
    Run(1);
    EXPECT_FLOAT_EQ(group->alpha, alpha);
    EXPECT_FLOAT_EQ(X(), x);
    EXPECT_FLOAT_EQ(banner->elapsed(), elapsed);
    manager->ResumeGame();
    GameplayPanelInputLock::Acquire();
    Run(0.5f);
    EXPECT_NEAR(banner->elapsed(), elapsed + 0.5f, 1e-3) << "a panel does not stop it";
    GameplayPanelInputLock::Release();
}

TEST_F(WaveStartBannerTest, HideEndsAShowingAtOnce) {
    banner->Show(6, 6);
    // By now the banner is fully opaque and at rest, so the cleared alpha below comes from Hide
    // and not from the fade.
    Run(0.5f);
    banner->Hide();
    EXPECT_FALSE(banner->IsVisible());
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FLOAT_EQ(X(), 0);
}

}  // namespace
