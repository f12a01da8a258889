#include "app/session.h"

#include <cstdio>
#include <fstream>
#include <memory>

#include "content/content.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace app {

namespace {
std::shared_ptr<std::ofstream> g_logFile;
}

Session::Session(const Options& options) : m_options(options) {}
Session::~Session() {
    m_engine.reset();
    sky::Log::SetSink(nullptr);
}

bool Session::Start() {
    if (!m_options.logFile.empty()) {
        g_logFile = std::make_shared<std::ofstream>(m_options.logFile, std::ios::app);
        if (!*g_logFile) {
            std::fprintf(stderr, "cannot open log file %s\n", m_options.logFile.c_str());
            return false;
        }
        auto file = g_logFile;
        sky::Log::SetSink([file](const sky::LogLine& l) {
            *file << (l.level == sky::LogLevel::Error ? "[error] " : l.level == sky::LogLevel::Warning ? "[warning] " : "[info] ")
                  << l.text << "\n";
            file->flush();
        });
    }
    content::RegisterAll();
    sky::Random::Seed(m_options.seed);
    m_engine = std::make_unique<sky::Engine>();
    if (!m_options.scene.empty() && !sky::Scenes::CanLoad(m_options.scene)) {
        std::fprintf(stderr, "no scene named %s\n", m_options.scene.c_str());
        return false;
    }
    m_engine->Launch(m_options.scene);
    return true;
}

void Session::Frame(float dt) {
    m_engine->Tick(dt);
    ++m_frames;
}

void Session::Finish() {}

nlohmann::ordered_json Session::Summary() const {
    nlohmann::ordered_json j;
    j["scene"] = m_engine->activeScene().name();
    j["frames"] = m_frames;
    j["gameTime"] = m_engine->time().gameTime;
    j["objectsAlive"] = m_engine->AliveObjectCount();
    j["errors"] = sky::Log::ErrorCount();
    j["warnings"] = sky::Log::WarningCount();
    return j;
}

}  // namespace app
