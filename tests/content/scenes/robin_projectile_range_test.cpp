// The Robin projectile range played headless through the game's own host:
// every kind is fired and lands where it should, walls stop the notes and
// doves, and the last frame shows a wave, the laser and doves in flight.
#include <gtest/gtest.h>

#include <filesystem>

#include "content/scenes/robin_projectile_range.h"
#include "headless_scene_run.h"
#include "tests/png_golden.h"

namespace {

namespace fs = std::filesystem;

// Plays the range for the given number of frames. The lambda puts the screenshot path inside the
// run's own folder, so the caller finds range.png through run.folder and has to remove that folder
// itself once the picture is read.
HeadlessSceneRun PlayRange(int frames) {
    return PlayHeadlessScene(content::kRobinProjectileRangeSceneName, "robin-range", frames,
                             [](app::Options& o, const fs::path& folder) { o.screenshot = (folder / "range.png").string(); });
}

// Walks the buffer four bytes at a time and hands red, green and blue to the predicate, ignoring
// alpha. The i + 3 bound skips a cut-off last pixel, and an empty picture counts 0.
int RangePixels(const png_golden::Picture& p, bool (*accept)(int, int, int)) {
    int n = 0;
    for (size_t i = 0; i + 3 < p.rgba.size(); i += 4) n += accept(p.rgba[i], p.rgba[i + 1], p.rgba[i + 2]) ? 1 : 0;
    return n;
}

bool RangeCyan(int r, int g, int b) { return g > r + 60 && b > r + 60 && g > 170; }
bool RangeDoveWhite(int r, int g, int b) { return r > 225 && g > 225 && b > 235; }
// Blue has to lead green as well as red, which keeps the cyan of the laser out: (40, 200, 210)
// passes RangeCyan but fails here, since 210 is not above 200 + 30.
bool RangeBandBlue(int r, int g, int b) { return b > r + 80 && b > g + 30 && b > 120; }

TEST(RobinProjectileRange, EveryKindLandsAndTheWallHoldsOffNotesAndDoves) {
    HeadlessSceneRun run = PlayRange(900);
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_TRUE(run.summary.is_object());
    EXPECT_EQ(run.summary["errors"], 0);
    EXPECT_EQ(run.summary["warnings"], 0);
    const nlohmann::json& range = run.summary["robinRange"];
    for (const char* kind : {"soundWave", "note", "drum", "laser", "dove", "chargeWave"}) {
        EXPECT_GE(range["shots"][kind].get<int>(), 2) << kind;
        EXPECT_GE(range["hits"][kind].get<int>(), 1) << kind;
        EXPECT_GT(range["healthLost"][kind].get<double>(), 0) << kind;
    }
    // The two shots are checked along with the zero hits, since zero hits alone would also hold if
    // no lost note had been fired.
    EXPECT_EQ(range["shots"]["lostNote"], 2);
    EXPECT_EQ(range["hits"]["lostNote"], 0);
    EXPECT_EQ(range["wallDummyHits"]["note"], 0);
    EXPECT_EQ(range["wallDummyHits"]["dove"], 0);
    EXPECT_EQ(range["twoColliderMostHitsPerShot"], 1);
    EXPECT_EQ(range["chargePairMostHitsPerDummy"], 1);

    // With no picture to read, the empty fallback makes the three pixel counts 0, so the checks
    // below fail with their messages.
    const png_golden::Picture shot = png_golden::Read(run.folder / "range.png").value_or(png_golden::Picture{});
    EXPECT_GT(RangePixels(shot, RangeCyan), 150) << "the laser and the wave";
    EXPECT_GT(RangePixels(shot, RangeDoveWhite), 40) << "the doves";
    EXPECT_GT(RangePixels(shot, RangeBandBlue), 40) << "the doves' staff bands";
    fs::remove_all(run.folder);
}

}  // namespace
