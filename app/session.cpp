/*
 * Takes one game from setup to summary. Start prepares logging, folders and input, builds the
 * engine and launches the first scene; each Frame call then ticks once and writes the picture if
 * it is due. Finish writes the files asked for at the end, and Summary gathers the counters. These
 * later steps use m_engine without a check, so Start must have succeeded first. The log level and
 * sink are process-wide, which is why the destructor resets them.
 */
#include "app/session.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>

#include "app/run_inputs.h"
#include "content/content.h"
#include "content/scenes/stage_flow_scenes.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_module.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/run_report.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/render_module.h"

namespace app {

namespace {
// Shared with the log sink, which holds its own pointer: a later Start that replaces this one does
// not close the file under a sink still in use.
std::shared_ptr<std::ofstream> g_logFile;

// Frames count from 1, so --every 120 picks 120, 240 and so on. The every >= 1 test keeps the
// remainder from dividing by zero.
bool IsFrameOut(const Options& o, int frame) { return !o.framesOutDir.empty() && o.every >= 1 && frame % o.every == 0; }

// Frames written by --frames-out DIR --every K: DIR/frame_000120.png for frame 120.
void WriteFrameOut(sky::Engine& engine, const Options& o, int frame) {
    if (!IsFrameOut(o, frame)) return;
    std::error_code ec;
    // The outcome of the creation is not looked at; the folder check that follows decides, so a
    // folder that already exists passes.
    std::filesystem::create_directories(o.framesOutDir, ec);
    if (!std::filesystem::is_directory(o.framesOutDir, ec)) {
        sky::Log::WarningOnce("frames-out", "cannot make the frames folder " + o.framesOutDir + "; frames are not written");
        return;
    }
    // Six digits are a minimum width: even a ten-digit frame number needs 21 bytes with the ending
    // zero, which fits.
    char name[32];
    std::snprintf(name, sizeof name, "frame_%06d.png", frame);
    const std::string path = (std::filesystem::path(o.framesOutDir) / name).string();
    if (!engine.Module<sky::RenderModule>().screen().WritePng(path))
        sky::Log::WarningOnce("frames-out", "frames are not being written to " + o.framesOutDir);
}

// Without --scene the game opens on its title; should the title be missing,
// the first scene of the build list.
std::string FirstScene(const Options& o) {
    if (!o.scene.empty()) return o.scene;
    return sky::Scenes::CanLoad(content::kTitleSceneName) ? content::kTitleSceneName : std::string();
}
}  // namespace

Session::Session(const Options& options) : m_options(options), m_agents(options) {}
Session::~Session() {
    // The engine goes first, while the sink still takes its closing messages and while m_agents
    // still owns the recording stream lent to the agent module.
    m_engine.reset();
    sky::Log::SetSink(nullptr);
    sky::Log::SetMinimumLevel(sky::LogLevel::Info);
}

bool Session::Start() {
    // Set before the other steps so that their messages already obey it; any text but "debug" and
    // "warning" means Info.
    sky::Log::SetMinimumLevel(m_options.logLevel == "debug"     ? sky::LogLevel::Debug
                              : m_options.logLevel == "warning" ? sky::LogLevel::Warning
                                                                : sky::LogLevel::Info);
    if (!m_options.logFile.empty()) {
        // Opened for appending, so the lines of earlier runs stay in the file.
        g_logFile = std::make_shared<std::ofstream>(m_options.logFile, std::ios::app);
        if (!*g_logFile) {
            std::fprintf(stderr, "cannot open log file %s\n", m_options.logFile.c_str());
            return false;
        }
        // A lambda can capture only local variables, so the global pointer is copied into one.
        auto file = g_logFile;
        sky::Log::SetSink([file](const sky::LogLine& l) {
            *file << "[" << sky::Log::LevelName(l.level) << "] " << l.text << "\n";
            // Flushed line by line, so the last messages are not left in the stream's buffer if
            // the process crashes.
            file->flush();
        });
    }
    if (!PrepareUserFolders(m_options)) return false;
    std::optional<sky::InputScript> inputScript;
    if (!LoadInputScript(m_options, inputScript)) return false;
    // Has to be read here, because the script is moved away below.
    if (inputScript) m_uncountedWarnings = inputScript->unloggedBadLines();
    content::RegisterAll();
    // Seeded before the engine is built and the scene launched, so random draws made there depend
    // on the run's seed too.
    sky::Random::Seed(m_options.seed);
    m_engine = std::make_unique<sky::Engine>();
    AttachRunInputs(m_options, std::move(inputScript));
    if (!m_agents.Attach(*m_engine)) return false;
    // A scene named by the user must exist, whereas a missing title scene falls back in
    // FirstScene.
    if (!m_options.scene.empty() && !sky::Scenes::CanLoad(m_options.scene)) {
        std::fprintf(stderr, "no scene named %s\n", m_options.scene.c_str());
        return false;
    }
    // Started before the launch, so sounds from the scene's very start are in the recording.
    if (!m_options.audioOut.empty()) m_engine->Module<sky::AudioModule>().StartRecording();
    // Wall time leaves out the setup above but includes launching the scene.
    m_started = std::chrono::steady_clock::now();
    m_engine->Launch(FirstScene(m_options));
    return true;
}

void Session::RenderOnlyFramesSeen() { m_engine->Module<sky::RenderModule>().SetRenderOnRequest(true); }

void Session::Frame(float dt, bool lastFrame) {
    // The request must come before the tick that draws, while m_frames still holds the previous
    // number. With --every 120 and m_frames at 119, it is made for frame 120, the same number
    // WriteFrameOut sees after the increment.
    if (lastFrame || IsFrameOut(m_options, m_frames + 1)) m_engine->Module<sky::RenderModule>().RequestFrame();
    m_engine->Tick(dt);
    ++m_frames;
    WriteFrameOut(*m_engine, m_options, m_frames);
}

// The screenshot is the last rendered frame, the audio file the whole run's mix;
// a failure is logged and counted in the summary.
bool Session::Finish() {
    bool written = true;
    if (!m_options.screenshot.empty())
        written = m_engine->Module<sky::RenderModule>().screen().WritePng(m_options.screenshot);
    // Tried even when the screenshot failed; written is only ever lowered here, so the earlier
    // failure is kept.
    if (!m_options.audioOut.empty()) {
        std::string why;
        const auto& audio = m_engine->Module<sky::AudioModule>();
        if (!sky::WriteWavFile(m_options.audioOut, audio.recorded(), sky::AudioModule::kChannels,
                               sky::AudioModule::kSampleRate, &why)) {
            sky::Log::Error("audio " + m_options.audioOut + " was not written: " + why);
            written = false;
        }
    }
    return written;
}

double Session::WallSeconds() const {
    // The steady clock is not affected by changes to the system time, so the difference cannot go
    // negative.
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_started).count();
}

nlohmann::ordered_json Session::AudioSummary() const {
    const sky::AudioModule& audio = m_engine->Module<sky::AudioModule>();
    const sky::AudioModule::Stats& s = audio.stats();
    return {{"device", audio.HasDevice() ? "sdl" : "null"}, {"seconds", s.secondsMixed}, {"peak", s.peak},
            {"rms", s.Rms()}, {"voicesStarted", s.voicesStarted}, {"mostVoices", s.mostVoices}};
}

nlohmann::ordered_json Session::Summary() const {
    nlohmann::ordered_json j;
    j["scene"] = m_engine->activeScene().name();
    j["frames"] = m_frames;
    j["gameTime"] = m_engine->time().gameTime;
    j["objectsAlive"] = m_engine->AliveObjectCount();
    j["errors"] = sky::Log::ErrorCount();
    j["warnings"] = sky::Log::WarningCount() + m_uncountedWarnings;
    j["audio"] = AudioSummary();
    // The time is taken at this call, so anything done since the launch counts, including a Finish
    // that ran before.
    m_agents.AddSummary(j, *m_engine, WallSeconds());
    // What the scene reports comes after the fixed fields, which keep their names.
    const nlohmann::ordered_json fields = sky::RunReport::Fields();
    // A scene field whose name is already taken is dropped: one called "frames" does not replace
    // the count above.
    for (auto it = fields.begin(); it != fields.end(); ++it)
        if (!j.contains(it.key())) j[it.key()] = it.value();
    return j;
}

}  // namespace app
