#pragma once
// One run of the game, shared by the windowed and the headless hosts.
#include <memory>

#include <nlohmann/json.hpp>

#include "app/options.h"

namespace sky {
class Engine;
}

namespace app {

class Session {
public:
    explicit Session(const Options& options);
    ~Session();
    bool Start();
    void Frame(float unscaledDelta);
    void Finish();
    nlohmann::ordered_json Summary() const;
    sky::Engine& engine() { return *m_engine; }
    int frames() const { return m_frames; }

private:
    Options m_options;
    std::unique_ptr<sky::Engine> m_engine;
    int m_frames = 0;
};

}  // namespace app
