// The Robin effects gallery played headless through the game's own host: the
// rings show in their palette colours, every effect kind comes and goes, and
// the lock key freezes the effects while an orphaned note trail fades.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/host.h"
#include "app/options.h"
#include "content/content.h"
#include "content/prefabs/robin_fx_prefabs.h"
#include "content/scenes/robin_fx_gallery.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/robin/robin_drum_wave_visual.h"
#include "game/robin/robin_sound_wave_hit_effect.h"
#include "game/robin/robin_water_score_pulse.h"
#include "engine/storage/user_folders.h"
#include "headless_scene_run.h"
#include "tests/png_golden.h"
#include "tests/source_files.h"

namespace {

namespace fs = std::filesystem;

using GalleryRun = HeadlessSceneRun;

// An empty input plays the scene with no recorded keys, and every = 0 writes no numbered frames;
// the final screenshot is always asked for. The caller removes run.folder once it has read the
// pictures.
GalleryRun PlayGallery(const std::string& tag, int frames, const std::string& input, int every) {
    // Capturing by reference is fine because the callback runs inside PlayHeadlessScene, before
    // these arguments go away.
    return PlayHeadlessScene(content::kRobinFxGallerySceneName, "robin-fx-" + tag, frames,
                             [&](app::Options& o, const fs::path& folder) {
                                 o.screenshot = (folder / "fx.png").string();
                                 if (!input.empty()) o.inputFile = (test_files::SourceDir() / input).string();
                                 if (every > 0) {
                                     o.framesOutDir = (folder / "frames").string();
                                     o.every = every;
                                 }
                             });
}

// The name is relative to the run's folder. A picture that can't be read fails the test without
// ending it, and a default Picture stands in for it.
png_golden::Picture Frame(const GalleryRun& r, const std::string& name) {
    auto p = png_golden::Read(r.folder / name);
    EXPECT_TRUE(p.has_value()) << name;
    return p.value_or(png_golden::Picture{});
}

// Pixels inside the columns [x0, x1) that the test accepts.
int Count(const png_golden::Picture& p, int x0, int x1, const std::function<bool(int, int, int)>& accept) {
    int n = 0;
    for (int y = 0; y < p.height; ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, p.width); ++x) {
            // Rows are stored one after another with four bytes per pixel; the fourth, alpha, is
            // not looked at.
            const unsigned char* c = &p.rgba[(static_cast<size_t>(y) * p.width + x) * 4];
            n += accept(c[0], c[1], c[2]) ? 1 : 0;
        }
    return n;
}

// Green and blue must both beat red by more than 40: (50, 120, 130) passes, while any grey fails
// because its channels are equal.
bool Cyan(int r, int g, int b) { return g > r + 40 && b > r + 40 && g + b > 200; }
// Red leads blue by more than 60 and green by more than 20: (200, 150, 100) passes.
bool Gold(int r, int g, int b) { return r > b + 60 && g > b + 20 && r > 120; }
// Looser than the two above: (80, 190, 200) passes here and as Cyan, so the columns given to Count
// matter as much as the colour.
bool Lilac(int r, int g, int b) { return b > 150 && r > 70 && b > g; }

TEST(RobinFxGallery, RingsShowInTheirColoursAndEveryKindComesAndGoes) {
    GalleryRun run = PlayGallery("plain", 300, "", 0);
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_TRUE(run.summary.is_object());
    EXPECT_EQ(run.summary["errors"], 0);
    const nlohmann::json& fx = run.summary["robinFx"];
    for (const char* kind : {"drumWave", "noteFlight", "hitEffect", "summon", "waterPulse"}) {
        EXPECT_GE(fx["created"][kind].get<int>(), 1) << kind;
        EXPECT_GE(fx["destroyed"][kind].get<int>(), 1) << kind;
        // The books must balance: an effect that ended without being counted, or was counted
        // twice, breaks this sum even when both checks above pass.
        EXPECT_EQ(fx["created"][kind].get<int>(), fx["destroyed"][kind].get<int>() + fx["live"][kind].get<int>()) << kind;
    }
    EXPECT_EQ(fx["live"]["drumWave"], 1);
    EXPECT_EQ(fx["live"]["waterPulse"], 1);
    EXPECT_GE(fx["live"]["summon"].get<int>(), 1);

    const png_golden::Picture shot = Frame(run, "fx.png");
    const int w = shot.width;
    EXPECT_GT(Count(shot, 0, w / 3, Cyan), 100) << "the drum ring, left";
    EXPECT_GT(Count(shot, w / 2, w, Gold), 300) << "the staff pulse, right";
    // The band runs a little past the middle: in a picture 960 wide it covers columns 320 to 527,
    // overlapping the staff pulse's half, which starts at 480.
    EXPECT_GT(Count(shot, w / 3, w / 2 + w / 20, Lilac), 20) << "the summon bars, middle";
    // A failed ASSERT returns before this line and leaves the folder in place; failed EXPECTs
    // still reach it.
    fs::remove_all(run.folder);
}

TEST(RobinFxGallery, TheLockKeyFreezesTheEffectsWhileAnOrphanedTrailFades) {
    // With every = 10, the frames read below must have numbers that are multiples of ten.
    GalleryRun run = PlayGallery("lock", 200, "content/input/robin_fx_lock.input", 10);
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.summary["errors"], 0);
    EXPECT_EQ(run.summary["robinFx"]["locked"], true);  // still held at frame 200
    const png_golden::Picture at130 = Frame(run, "frames/frame_000130.png");
    const png_golden::Picture at140 = Frame(run, "frames/frame_000140.png");
    const png_golden::Picture at190 = Frame(run, "frames/frame_000190.png");
    // Bursts, the pulse and a hit animation are on screen and stand still.
    EXPECT_GT(Count(at130, at130.width / 2, at130.width, Gold), 300);
    // Tolerance 0 counts the slightest change. Fifty locked frames without one mean that the
    // effects stand still and that the trail has finished fading by frame 140.
    EXPECT_EQ(png_golden::Compare(at190, at140, 0).pixels, 0);
    // Only the trail of the note destroyed before the lock changes: it fades.
    const png_golden::Difference fading = png_golden::Compare(at140, at130, 0);
    // Some change proves the trail was still fading after frame 130; the upper bound keeps it to a
    // small patch, since a moving ring or burst would touch far more pixels.
    EXPECT_GT(fading.pixels, 0);
    EXPECT_LT(fading.pixels, 400);
    fs::remove_all(run.folder);
}

// Nothing is launched or stepped here: the templates are read as registered, and the pulse is
// checked straight after Play. RegisterAll has to come first, because it fills the templates that
// Get looks up.
TEST(RobinFxGallery, TemplatesCarryTheirFramesAndThePulseFindsItsProgram) {
    content::RegisterAll();
    sky::Engine engine;
    struct Row {
        const char* name;
        size_t frames;
    } rows[] = {{content::kRobinHitEffectTemplate, 10}, {content::kRobinSmallHitEffectTemplate, 5}};
    for (const Row& r : rows) {
        sky::SceneObject* prefab = sky::Templates::Get(r.name);
        ASSERT_TRUE(prefab) << r.name;
        auto* hit = prefab->GetComponent<RobinSoundWaveHitEffect>();
        ASSERT_TRUE(hit) << r.name;
        EXPECT_EQ(hit->frames.size(), r.frames) << r.name;
        EXPECT_EQ(prefab->GetComponent<sky::SpriteRenderer>()->sortingLayerName(), "Entity") << r.name;
    }
    sky::SceneObject* drum = sky::Templates::Get(content::kRobinDrumWaveTemplate);
    // The chain stops at the first null, so a missing template fails the assertion before its
    // components are asked for.
    ASSERT_TRUE(drum && drum->GetComponent<RobinDrumWaveVisual>() && drum->GetComponent<sky::MeshFilter>());
    EXPECT_EQ(drum->GetComponent<sky::MeshRenderer>()->sharedMaterial()->shader()->name(), sky::shaders::kVertexColor);

    RobinWaterScorePulse::Play({0, 0, 0}, nullptr, 2);
    // Play's result isn't used, so the pulse is looked up by type. The engine is new and holds no
    // other pulse, which makes the first one found the right one; at(0) throws if there is none.
    RobinWaterScorePulse* pulse = sky::FindObjectsOfType<RobinWaterScorePulse>().at(0);
    ASSERT_TRUE(pulse->material);
    EXPECT_EQ(pulse->material->shader()->name(), "Robin/PixelScore");
    // Compares the pointers, not the contents: the renderer must draw with the same material
    // object the pulse holds, or changes made through pulse->material would not show.
    EXPECT_EQ(pulse->gameObject()->GetComponent<sky::MeshRenderer>()->sharedMaterial(), pulse->material);
}

}  // namespace
