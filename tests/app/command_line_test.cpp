// The executable's command line and the headless host's endings: refused
// arguments, a stop by signal, a screenshot not written and the warnings count.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/host.h"
#include "app/options.h"
#include "engine/audio/audio_clip.h"
#include "nlohmann/json.hpp"

namespace {

namespace fs = std::filesystem;

// One refused command line and a piece of text that the error output must contain.
struct BadForm {
    std::vector<std::string> args;
    const char* message;
};

TEST(CommandLine, BadFormsExitWithTwoAndTheUsage) {
    // The rows cover a value that is missing, empty, out of range or of the wrong kind. In
    // {"--log", "--headless"} the second word is itself an option, so it must not be swallowed as
    // the file name.
    const BadForm cases[] = {
        {{"--log", "--headless"}, "--log needs a file"},
        {{"--log", ""}, "--log needs a file"},
        {{"--log"}, "--log needs a file"},
        {{"--screenshot", ""}, "--screenshot needs a path"},
        {{"--screenshot", "--headless"}, "--screenshot needs a path"},
        {{"--audio-out", ""}, "--audio-out needs a path"},
        {{"--input", ""}, "--input needs a file"},
        {{"--data-dir", ""}, "--data-dir needs a folder"},
        {{"--data-dir", "--log"}, "--data-dir needs a folder"},
        {{"--scene", "--headless"}, "--scene needs a name"},
        {{"--frames-out", ""}, "--frames-out needs a folder"},
        {{"--frames", "--every"}, "--frames needs a whole number"},
        {{"--platform", ""}, "--platform needs desktop, phone or console"},
        {{"--log-level", "loud"}, "--log-level needs debug, info or warning"},
        {{"--log-level", "error"}, "--log-level needs debug, info or warning"},
        {{"--agent", "human"}, "--agent needs heuristic, random or external"},
        {{"--agent"}, "--agent needs heuristic, random or external"},
        {{"--episodes", "0"}, "--episodes needs a whole number >= 1"},
        {{"--episodes", "many"}, "--episodes needs a whole number >= 1"},
        {{"--agent-max-step", "-1"}, "--agent-max-step needs a whole number >= 0"},
        {{"--agent-decision-period", "0"}, "--agent-decision-period needs a whole number >= 1"},
        {{"--agent-record", ""}, "--agent-record needs a file"},
        {{"--bogus"}, "unknown argument: --bogus"},
    };
    for (const BadForm& c : cases) {
        // The brackets keep an empty argument visible in a failure message: "--log" with an empty
        // value reads [--log][].
        std::string joined;
        for (const auto& a : c.args) joined += "[" + a + "]";
        testing::internal::CaptureStderr();
        const int code = app::RunCommandLine(c.args);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, 2) << joined;
        EXPECT_NE(err.find(c.message), std::string::npos) << joined << ": " << err;
        EXPECT_NE(err.find("usage: skyrend"), std::string::npos) << joined;
    }
    // A value that only contains dashes later on is a value.
    app::Options o;
    // Accepted arguments give a false result here. "-x" has a single dash, so it passes as a scene
    // name, unlike the "--headless" row above.
    EXPECT_FALSE(app::ParseOptions({"--log", "my--log.txt", "--scene", "-x"}, o));
    EXPECT_EQ(o.logFile, "my--log.txt");
}

// An empty or null name stands for no driver and must be answered with false, not followed as a
// pointer.
TEST(CommandLine, OnlyARealVideoDriverCountsAsADisplay) {
    EXPECT_TRUE(app::IsRealVideoDriver("x11"));
    EXPECT_TRUE(app::IsRealVideoDriver("wayland"));
    EXPECT_FALSE(app::IsRealVideoDriver("offscreen"));
    EXPECT_FALSE(app::IsRealVideoDriver("dummy"));
    EXPECT_FALSE(app::IsRealVideoDriver(""));
    EXPECT_FALSE(app::IsRealVideoDriver(nullptr));
}

TEST(CommandLine, TheWindowTakesTheLargestWholeScaleThatFits) {
    // The smaller of the two whole quotients decides: 1280x688 holds 480x270 2 times across and 2
    // times down, and 1920x1048 holds it 4 times across but 3 times down, so 3. Areas smaller than
    // one picture, such as 300x200, still give 1.
    struct Case {
        int w, h, scale;
    } cases[] = {{1280, 720 - 32, 2}, {1920, 1080 - 32, 3}, {2560, 1440 - 32, 5}, {3840, 2160, 8},
                 {480, 270, 1}, {300, 200, 1}, {0, 0, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(app::WindowScaleFor(c.w, c.h, 480, 270), c.scale) << c.w << "x" << c.h;
    // A picture size of zero must give 1 instead of a division by zero.
    EXPECT_EQ(app::WindowScaleFor(1920, 1080, 0, 0), 1);
}

// Each test sets fields of m_options and then calls Run. The options last for the whole test, so a
// second Run keeps whatever was not changed in between.
class HeadlessEnding : public testing::Test {
protected:
    void SetUp() override {
        m_folder = fs::temp_directory_path() / ("skyrend-ending-" + std::to_string(::getpid()));
        // Process ids are reused, so a folder left by an earlier run may carry the same name.
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        m_options.headless = true;
        m_options.dataDir = (m_folder / "data").string();
    }
    void TearDown() override { fs::remove_all(m_folder); }

    // Runs the headless host; the summary line it prints is returned in summary.
    int Run(nlohmann::json& summary) {
        testing::internal::CaptureStdout();
        const int code = app::RunHeadless(m_options);
        const std::string out = testing::internal::GetCapturedStdout();
        // With exceptions off, output that is not exactly one JSON value gives a discarded value
        // instead of a throw, which tests can check with is_discarded.
        summary = nlohmann::json::parse(out, nullptr, false);
        return code;
    }

    fs::path m_folder;
    app::Options m_options;
};

TEST_F(HeadlessEnding, AStopFinishesTheFrameWritesTheSummaryAndTheScreenshot) {
    m_options.frames = 600;
    m_options.screenshot = (m_folder / "last.png").string();
    // The request comes before the run starts, so just 1 of the 600 frames is played: the stop
    // takes effect after a finished frame, not before it.
    app::RequestStop();  // as the SIGINT / SIGTERM handler does
    nlohmann::json summary;
    EXPECT_EQ(Run(summary), app::kInterruptedExitCode);
    ASSERT_FALSE(summary.is_discarded());
    EXPECT_EQ(summary["frames"], 1);
    EXPECT_TRUE(fs::exists(m_options.screenshot));
    // The flag does not outlive the run it stopped.
    m_options.frames = 3;
    EXPECT_EQ(Run(summary), 0);
    EXPECT_EQ(summary["frames"], 3);
}

TEST_F(HeadlessEnding, AScreenshotOntoAFolderFailsTheRun) {
    m_options.frames = 2;
    // The path names an existing folder, so no image file can be written there, and the exit code
    // must be 1 although both frames ran.
    m_options.screenshot = m_folder.string();
    nlohmann::json summary;
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run(summary), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("was not written"), std::string::npos);
}

TEST_F(HeadlessEnding, TheMixIsWrittenAsAWavAndSummedUpInTheSummary) {
    m_options.frames = 30;
    m_options.audioOut = (m_folder / "run.wav").string();
    nlohmann::json summary;
    EXPECT_EQ(Run(summary), 0);
    const nlohmann::json& audio = summary["audio"];
    EXPECT_EQ(audio["device"], "null");
    // 30 frames make 0.5 s, which is 60 frames a second. At 800 samples a frame the file holds
    // 24000, or 48000 for each second.
    EXPECT_NEAR(audio["seconds"].get<double>(), 0.5, 1e-6);
    for (const char* field : {"peak", "rms", "voicesStarted", "mostVoices"}) EXPECT_TRUE(audio.contains(field)) << field;
    sky::AudioClipPtr wav = sky::AudioClip::LoadWavFile(m_options.audioOut);
    ASSERT_TRUE(wav);
    EXPECT_EQ(wav->samples(), 30 * 800);
    EXPECT_EQ(wav->channels(), 2);

    // Only the output path differs from the successful run above, so the status 1 comes from the
    // failed write.
    m_options.audioOut = m_folder.string();  // a folder: not written
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run(summary), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("was not written"), std::string::npos);
}

TEST_F(HeadlessEnding, EveryBadInputLineIsCountedInTheWarnings) {
    const fs::path input = m_folder / "bad.input";
    {
        // The inner block closes the stream, which puts all 30 lines on disk before the host opens
        // the file.
        std::ofstream f(input);
        for (int i = 0; i < 30; ++i) f << "garbage\n";
    }
    m_options.frames = 2;
    m_options.inputFile = input.string();
    nlohmann::json summary;
    // Captured only to keep the printed warnings out of the test's own output; the text is dropped
    // and the count is read from the summary.
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run(summary), 0);
    testing::internal::GetCapturedStderr();
    // 30 bad lines (20 of them printed) and the line giving their total.
    EXPECT_GE(summary["warnings"].get<int>(), 31);
}

}  // namespace
