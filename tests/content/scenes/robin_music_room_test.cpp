// The Robin music room played headless with its mix written to a WAV file:
// silence before the first note, sixteen notes half a second apart, the cues
// at their times, the ultimate for its whole length, and a panel lock that
// silences two seconds and pushes the ending back by as much.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "app/host.h"
#include "app/options.h"
#include "content/content.h"
#include "content/scenes/robin_music_room.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/user_folders.h"
#include "game/robin/robin_piano_score.h"
#include "tests/source_files.h"

namespace {

namespace fs = std::filesystem;

struct MusicRun {
    int exitCode = -1;
    nlohmann::json summary;
    sky::AudioClipPtr wav;
};

MusicRun PlayRoom(const std::string& tag, const std::string& input) {
    MusicRun r;
    const fs::path folder = fs::temp_directory_path() / ("skyrend-robin-music-" + tag + "-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    app::Options o;
    o.headless = true;
    o.scene = content::kRobinMusicRoomSceneName;
    o.frames = 2100;
    o.audioOut = (folder / "music.wav").string();
    o.screenshot = (folder / "music.png").string();
    if (!input.empty()) o.inputFile = (test_files::SourceDir() / input).string();
    o.dataDir = (folder / "data").string();
    sky::Log::ResetCounts();
    testing::internal::CaptureStdout();
    r.exitCode = app::RunHeadless(o);
    r.summary = nlohmann::json::parse(testing::internal::GetCapturedStdout(), nullptr, false);
    r.wav = sky::AudioClip::LoadWavFile(o.audioOut);
    sky::UserFolders::Override({});
    fs::remove_all(folder);
    return r;
}

// The RMS of the left channel between two seconds.
float Rms(const sky::AudioClip& wav, float from, float to) {
    const int a = static_cast<int>(from * static_cast<float>(wav.frequency()));
    const int b = static_cast<int>(to * static_cast<float>(wav.frequency()));
    double sum = 0;
    for (int f = a; f < b; ++f) sum += static_cast<double>(wav.Sample(f, 0)) * wav.Sample(f, 0);
    return b > a ? static_cast<float>(std::sqrt(sum / (b - a))) : 0;
}

// The end of the last 50 ms window that holds sound.
float LastSound(const sky::AudioClip& wav) {
    for (float t = wav.length() - 0.05f; t > 0; t -= 0.05f)
        if (Rms(wav, t, t + 0.05f) > 1e-3f) return t + 0.05f;
    return 0;
}

float UltimateSeconds() {
    content::RegisterAll();
    sky::Engine engine;
    return RobinPianoScore::UltimateDuration();
}

TEST(RobinMusicRoom, NotesCuesAndTheUltimateFallAtTheirTimes) {
    const MusicRun run = PlayRoom("plain", "");
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.summary["errors"], 0);
    const nlohmann::json& audio = run.summary["audio"];
    EXPECT_NEAR(audio["seconds"].get<double>(), 35, 1e-3);
    EXPECT_GT(audio["peak"].get<double>(), 0.1);
    EXPECT_GE(audio["voicesStarted"].get<int>(), 16 + 4 + 2);
    ASSERT_TRUE(run.wav);
    const sky::AudioClip& wav = *run.wav;
    EXPECT_NEAR(wav.length(), 35, 1e-3f);
    EXPECT_LT(Rms(wav, 0, 0.98f), 1e-5f) << "silent before the first note";
    for (int k = 0; k < 16; ++k) {
        const float t = 1 + 0.5f * static_cast<float>(k);
        EXPECT_GT(Rms(wav, t, t + 0.03f), 1.3f * Rms(wav, t - 0.04f, t - 0.005f) + 1e-3f) << "note " << k;
    }
    // SkillCast at 9 s over the last notes' tails, UltimateCast's piano at 11 s
    // after a silent gap, its sung line at 12.2 s, the bloom at 13.8 s.
    EXPECT_GT(Rms(wav, 9.05f, 9.3f), 2 * Rms(wav, 8.9f, 8.99f));
    EXPECT_LT(Rms(wav, 10.5f, 10.95f), 1e-4f);
    EXPECT_GT(Rms(wav, 11.0f, 11.2f), 0.01f);
    const float seconds = UltimateSeconds();
    EXPECT_GT(seconds, 15);
    EXPECT_NEAR(LastSound(wav), 14 + seconds, 0.4f) << "the ultimate lasts UltimateDuration";
    EXPECT_GT(Rms(wav, 20, 22), 0.02f);
}

TEST(RobinMusicRoom, APanelLockSilencesTwoSecondsAndTheUltimateEndsTwoSecondsLater) {
    const MusicRun plain = PlayRoom("plain2", "");
    const MusicRun locked = PlayRoom("locked", "content/input/robin_music_lock.input");
    ASSERT_EQ(locked.exitCode, 0);
    EXPECT_EQ(locked.summary["errors"], 0);
    ASSERT_TRUE(plain.wav && locked.wav);
    EXPECT_LT(Rms(*locked.wav, 20.05f, 21.95f), 1e-5f);
    EXPECT_GT(Rms(*locked.wav, 22.05f, 23), 0.02f);
    EXPECT_NEAR(LastSound(*locked.wav) - LastSound(*plain.wav), 2, 0.1f);
}

}  // namespace
