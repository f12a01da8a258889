#pragma once
// The game as the executable starts it: the real registration and launch hooks,
// headless, in the first scene (or the one named), with its own data folder.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/options.h"
#include "app/session.h"
#include "engine/storage/user_folders.h"

namespace wiring {

class RealSetup {
public:
    explicit RealSetup(const std::string& scene = {}, int frames = 5) {
        static int runs = 0;
        m_folder = std::filesystem::temp_directory_path() /
                   ("skyrend-wiring-" + std::to_string(::getpid()) + "-" + std::to_string(++runs));
        app::Options options;
        options.headless = true;
        options.dataDir = m_folder.string();
        if (!scene.empty()) options.scene = scene;
        m_session = std::make_unique<app::Session>(options);
        m_started = m_session->Start();
        Step(frames);
    }
    ~RealSetup() {
        m_session.reset();
        sky::UserFolders::Override({});
        std::filesystem::remove_all(m_folder);
    }
    bool started() const { return m_started; }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i)
            m_session->Frame(1.0f / 60.0f);
    }

private:
    std::filesystem::path m_folder;
    std::unique_ptr<app::Session> m_session;
    bool m_started = false;
};

} // namespace wiring
