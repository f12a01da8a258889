// The content's number template and effect table in a battle: a landed hit
// shows its number through the pool, and the table's rows spawn their effects.
#include <gtest/gtest.h>

#include "combat_fixture.h"
#include "content/prefabs/presentation_services.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/render_module.h"
#include "engine/render/render_texture.h"
#include "engine/text/world_text.h"
#include "game/combat/fx_manager.h"
#include "game/combat/number_pool.h"
#include "game/render/fx.h"

namespace {

// Runs the game's own number template and effect table inside a battle, from the landed hit to lit
// pixels. SetUp replaces the fixture's hook with the real services, so gethit goes through the
// hook to the pool, which activates a text. The tests find that text by its content, play table
// rows by index and by name, and count bright pixels in a rendered frame.
class NumberSceneTest : public CombatFixture {
protected:
    void SetUp() override {
        // The base setup has to come first: it installs the recording hook, and running it later
        // would put that hook back over the real one.
        CombatFixture::SetUp();
        content::RegisterPresentationServices();  // replaces the fixture's recording hook
        content::AddPresentationServices();
        engine.Tick(0);
    }
};

TEST_F(NumberSceneTest, LandedHitShowsItsNumberInTheCjkTemplate) {
    NumberPool* pool = NumberPool::instance.Get();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->CreatedCount(), 128);
    Mainbehavier* foe = Spawn("Foe", 100);
    foe->gethit(Hit(25));
    ASSERT_EQ(pool->ActiveCount(), 1);
    bool shown = false;
    // The pool does not expose the number it used, so the search goes by the text of the damage
    // dealt.
    for (sky::WorldText* t : sky::Engine::Current().FindObjectsOfType<sky::WorldText>())
        if (t->text == "25") {
            shown = true;
            EXPECT_NE(t->font, nullptr);
            // A width above zero shows that the font really has glyphs for the text, not merely
            // that a font is assigned.
            EXPECT_GT(t->bounds().extents.x, 0);
        }
    EXPECT_TRUE(shown);
    engine.StepFrames(60);
    EXPECT_EQ(pool->ActiveCount(), 0) << "a damage number lasts 0.7 s";
}

TEST_F(NumberSceneTest, TableHoldsTheAddressedRowsAndNames) {
    FXManager* fx = FXManager::instance.Get();
    ASSERT_NE(fx, nullptr);
    // The highest row addressed below is 13, so at least 14 entries are needed.
    ASSERT_GE(fx->Fxlist.size(), 14u);
    struct Case {
        int index;
        FX::Type type;
    };
    // These rows are addressed by number, so their order in the table matters: inserting a row at
    // the front would shift every type checked here.
    for (Case c : {Case{0, FX::Type::coin}, Case{1, FX::Type::lockUI}, Case{2, FX::Type::ShockWave},
                   Case{3, FX::Type::WarmUpFX}, Case{4, FX::Type::Burst}, Case{5, FX::Type::Following}}) {
        sky::SceneObject* copy = fx->PlayFX(c.index, {0, 0, 0});
        ASSERT_NE(copy, nullptr) << c.index;
        EXPECT_EQ(copy->GetComponent<FX>()->_type, c.type) << c.index;
    }
    // For these rows and the named ones only a spawned copy is required; the type is left open.
    for (int index : {6, 7, 13}) EXPECT_NE(fx->PlayFX(index, {0, 0, 0}), nullptr) << index;
    for (const char* name : {"冲击", "冲击2", "发射", "蓄力", "齿轮特效", "大齿轮特效", "爆炸"})
        EXPECT_NE(fx->PlayFX(std::string(name), {0, 0, 0}), nullptr) << name;
}

TEST_F(NumberSceneTest, ShownNumberIsVisibleInTheRenderedFrame) {
    // The number's place is jittered: a fixed seed keeps its glyphs where the
    // frame sees them, whatever the tests before it drew.
    sky::Random::Seed(7);
    auto& rendering = engine.Module<sky::RenderModule>();
    rendering.SetScreenSize(96, 64);
    sky::SceneObject* camObject = sky::SceneObject::Create("Camera");
    camObject->transform()->SetPosition({0, 1, -10});
    auto* cam = camObject->AddComponent<sky::Camera>();
    cam->orthographicSize = 3;
    cam->backgroundColor = {0, 0, 0, 1};
    Mainbehavier* foe = Spawn("Foe", 1000);
    // Each call advances the game by one frame before counting, so the picture belongs to the
    // current state. The background is black, so a red value above 0.5 has to come from something
    // drawn.
    auto litPixels = [&] {
        engine.Tick(1.0f / 60);
        sky::RenderTexture& frame = rendering.screen();
        int lit = 0;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x)
                if (frame.GetPixel(x, y).r > 0.5f) ++lit;
        return lit;
    };
    // The baseline: the foe itself lights no pixel, so whatever is counted after the hit comes
    // from the hit.
    EXPECT_EQ(litPixels(), 0);
    // The foe has 1000 health and survives the 888, so the frame shows an ordinary hit and not a
    // death.
    foe->gethit(Hit(888));
    EXPECT_GT(litPixels(), 8) << "the number's glyphs reach the frame";
}

}  // namespace
