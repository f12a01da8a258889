// Log levels: lines below the minimum stay out of stderr and the sink (the log
// file), while a test's capture and the error and warning counts see everything.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace {

// Runs one line of each level through a sink that stores the text in `sunk`, then compares what
// arrived with the minimum in force. The log's settings are static, so TearDown puts back an empty
// sink, the echo and the Info minimum before the next test starts.
class LogLevels : public testing::Test {
protected:
    void SetUp() override {
        sky::Log::SetEcho(false);
        // The lambda holds this fixture's address, so the sink has to be taken down in TearDown,
        // before the fixture is destroyed.
        sky::Log::SetSink([this](const sky::LogLine& l) { sunk.push_back(l.text); });
    }
    void TearDown() override {
        sky::Log::SetSink(nullptr);
        sky::Log::SetEcho(true);
        sky::Log::SetMinimumLevel(sky::LogLevel::Info);
    }
    void WriteOneOfEach() {
        sky::Log::Debug("d");
        sky::Log::Info("i");
        sky::Log::Warning("w");
        sky::Log::Error("e");
    }
    std::vector<std::string> sunk;
};

TEST_F(LogLevels, TheMinimumDecidesWhatReachesTheSink) {
    struct Case {
        sky::LogLevel minimum;
        std::vector<std::string> sunk;
    } cases[] = {{sky::LogLevel::Info, {"i", "w", "e"}},
                 {sky::LogLevel::Debug, {"d", "i", "w", "e"}},
                 {sky::LogLevel::Warning, {"w", "e"}}};
    EXPECT_EQ(sky::Log::MinimumLevel(), sky::LogLevel::Info) << "info by default";
    for (const Case& c : cases) {
        sunk.clear();
        sky::Log::SetMinimumLevel(c.minimum);
        // Counts add up across rounds; without the reset the second case would see 2 warnings, not
        // 1.
        sky::Log::ResetCounts();
        WriteOneOfEach();
        EXPECT_EQ(sunk, c.sunk) << sky::Log::LevelName(c.minimum);
        EXPECT_EQ(sky::Log::WarningCount(), 1);
        EXPECT_EQ(sky::Log::ErrorCount(), 1);
    }
    // The last case left the minimum at Warning.
    EXPECT_FALSE(sky::Log::Shows(sky::LogLevel::Info));
}

TEST_F(LogLevels, ACaptureSeesDebugLinesWhateverTheMinimum) {
    sky::LogCapture log;
    // The minimum is Info here, so Debug shows only because the capture is alive.
    EXPECT_TRUE(sky::Log::Shows(sky::LogLevel::Debug));
    WriteOneOfEach();
    EXPECT_EQ(log.Count(sky::LogLevel::Debug), 1);
    EXPECT_TRUE(log.Contains("d"));
}

}  // namespace
