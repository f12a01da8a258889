#pragma once
// Shared pieces of the stage tests: an in-memory disk and the test scenes.
#include <map>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "game/stages/player_data_manager.h"
#include "game/stages/save_file.h"

namespace stages_test {

// A disk in memory; Replace can be made to fail like a full disk or a kill mid-write.
class MemoryDisk final : public SaveFileIo {
public:
    std::map<std::string, std::string> files;
    bool failReplace = false;
    int replaceCalls = 0;

    SaveFileRead Read(const std::string& path) override {
        SaveFileRead r;
        auto it = files.find(path);
        if (it == files.end()) return r;
        r.status = SaveFileRead::Status::Ok;
        r.text = it->second;
        return r;
    }
    bool Replace(const std::string& path, const std::string& text, std::string& error) override {
        ++replaceCalls;
        if (failReplace) {
            error = "disk full";
            return false;
        }
        files[path] = text;
        return true;
    }
    bool MoveAside(const std::string& path, const std::string& newPath, std::string& error) override {
        auto it = files.find(path);
        if (it == files.end()) return false;
        files[newPath] = it->second;
        files.erase(path);
        return true;
    }
    bool Exists(const std::string& path) override { return files.count(path) > 0; }
    std::string DataFolder() override { return "/mem"; }
};

inline const std::string kSavePath = "/mem/playerdata.json";

// A fresh engine with an in-memory disk; the static instances are cleared.
struct StageWorld {
    std::shared_ptr<MemoryDisk> disk = std::make_shared<MemoryDisk>();
    sky::Engine engine;
    StageWorld();
    ~StageWorld();
    PlayerDataManager* MakeDataManager();
};

// Registers the test scenes once per process, in this build-list order:
// "StagesMenu", "StagesFight", "StagesBeforeLoading", "加载场景", "StagesLast",
// "RougelikeRoom", "实战演练", "实战模拟区", "爬塔".
void RegisterTestScenes();

// Steps frames until pred holds or the frame budget runs out.
template <class P>
bool StepUntil(sky::Engine& engine, P pred, int maxFrames = 300) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        engine.Tick(1.0f / 60.0f);
    }
    return pred();
}

}  // namespace stages_test
