// The curtain and wings showcase played headless through the game's own
// host: the curtain comes down over the walls and behind the characters and
// fades out again, the wings launch their feathers twice, the concerto's
// staves flow over the screen during its bloom; the summary line reports it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "content/scenes/robin_curtain_wings.h"
#include "headless_scene_run.h"
#include "tests/png_golden.h"

namespace {

namespace fs = std::filesystem;

png_golden::Picture CurtainShowFrame(const HeadlessSceneRun& r, int frame) {
    char name[32];
    std::snprintf(name, sizeof name, "frames/frame_%06d.png", frame);
    auto p = png_golden::Read(r.folder / name);
    EXPECT_TRUE(p.has_value()) << name;
    return p.value_or(png_golden::Picture{});
}

int CurtainShowCount(const png_golden::Picture& p, const std::function<bool(const unsigned char*)>& accept) {
    int n = 0;
    for (size_t i = 0; i + 3 < p.rgba.size(); i += 4) n += accept(&p.rgba[i]) ? 1 : 0;
    return n;
}

// The stand-in's pink dress, and the curtain's dark purple-to-black body.
bool StandInPink(const unsigned char* c) { return c[0] > 220 && c[1] > 130 && c[1] < 170 && c[2] > 180 && c[2] < 220; }
bool CurtainDark(const unsigned char* c) { return c[2] >= c[1] && c[0] < 140 && c[1] < 120; }
bool StaveGold(const unsigned char* c) { return c[0] > 120 && c[0] > c[2] + 40 && c[1] > c[2] + 10; }

TEST(RobinCurtainWingsScene, TheCurtainCoversTheWallsBehindTheCharactersAndFadesOut) {
    HeadlessSceneRun run = PlayHeadlessScene(content::kRobinCurtainWingsSceneName, "robin-curtain", 600,
                                             [](app::Options& o, const fs::path& folder) {
                                                 o.framesOutDir = (folder / "frames").string();
                                                 o.every = 10;
                                             });
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_TRUE(run.summary.is_object());
    EXPECT_EQ(run.summary["errors"], 0);
    EXPECT_EQ(run.summary["warnings"], 0);
    const png_golden::Picture before = CurtainShowFrame(run, 20);  // 0.33 s: not yet
    const png_golden::Picture down = CurtainShowFrame(run, 100);   // 1.67 s: down and opaque
    const png_golden::Picture after = CurtainShowFrame(run, 360);  // 6 s: faded out
    const int pixels = before.width * before.height;
    int covered = 0;
    for (size_t i = 0; i + 3 < down.rgba.size(); i += 4) {
        const bool changed = std::abs(down.rgba[i] - before.rgba[i]) + std::abs(down.rgba[i + 1] - before.rgba[i + 1]) +
                                 std::abs(down.rgba[i + 2] - before.rgba[i + 2]) > 24;
        covered += changed && CurtainDark(&down.rgba[i]) ? 1 : 0;
    }
    EXPECT_GT(covered, pixels / 2) << "the walls and floor are covered in the curtain's colours";
    const int pink = CurtainShowCount(before, StandInPink);
    EXPECT_GT(pink, 10);
    EXPECT_NEAR(CurtainShowCount(down, StandInPink), pink, pink / 5) << "the stand-in stays in front";
    EXPECT_LT(png_golden::Compare(after, before, 8).pixels, pixels / 20) << "the curtain is gone again";

    const png_golden::Picture bloom = CurtainShowFrame(run, 240);  // 4 s: the concerto's stage
    EXPECT_GT(CurtainShowCount(bloom, StaveGold), CurtainShowCount(down, StaveGold) + 300) << "the staves and the ring";

    const nlohmann::json& show = run.summary["robinCurtainWings"];
    EXPECT_EQ(show["wings"]["feathersEmitted"], 56) << "14 a side, from the play and from the hover";
    EXPECT_EQ(show["concerto"]["active"], false) << "ended at 4.7 s";
    EXPECT_EQ(show["concerto"]["blooming"], true);
    EXPECT_EQ(show["concerto"]["halos"], 1) << "the hero of the team had one";
    const nlohmann::json& curtain = show["curtain"];
    EXPECT_NEAR(curtain["progress"].get<float>(), 1.2f, 1e-4f);
    EXPECT_FLOAT_EQ(curtain["alpha"].get<float>(), 0) << "closed at 8.5 s, faded by 9.4 s";
    EXPECT_EQ(run.summary["robinCurtainWings"]["lockHeld"], false);
    fs::remove_all(run.folder);
}

}  // namespace
