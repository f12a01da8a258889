/*
 * Owns the player's progress in memory and keeps the save file in step with it. The first manager
 * to be created loads the file once and lives on across scenes; each later change edits playerData
 * and then writes the whole file through SaveDataToFile. A load that finds a damaged file moves it
 * aside before a new save can take its place. When a file can be neither read nor moved,
 * m_writesBlocked turns saving off and the game runs on memory alone until LoadData runs again.
 */
#include "game/stages/player_data_manager.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <limits>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/stages/save_file.h"
#include "game/stages/scenes_manager.h"

sky::Ref<PlayerDataManager> PlayerDataManager::instance;

namespace {

// A function-local static is built on first use, so SetFileIo works however early it is called.
std::shared_ptr<SaveFileIo>& FileIoSlot() {
    static std::shared_ptr<SaveFileIo> io;
    return io;
}

std::string Timestamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

int SelectedDifficultyOrZero() {
    ScenesManager* sm = ScenesManager::Instance.Get();
    return sm ? sm->SelectedDifficulty() : 0;
}

}  // namespace

// Passing null drops the current one, and the next FileIo call makes the disk version again.
void PlayerDataManager::SetFileIo(std::shared_ptr<SaveFileIo> io) { FileIoSlot() = std::move(io); }

// The slot shares ownership of the object, so a returned reference should not be kept across a
// SetFileIo call, which may end its life.
SaveFileIo& PlayerDataManager::FileIo() {
    auto& io = FileIoSlot();
    if (!io) io = MakeDiskSaveFileIo();
    return *io;
}

void PlayerDataManager::CreationStep() {
    // A second copy leaves before it sets a path or loads, so only the live manager touches the
    // file.
    if (instance.Alive() && instance.Get() != this) {
        sky::Destroy(gameObject());
        return;
    }
    instance = this;
    sky::Scenes::DontDestroyOnLoad(gameObject());
    // The file name brings its own leading slash.
    savePath = FileIo().DataFolder() + kSaveFileName;
    LoadData();
}

void PlayerDataManager::LoadData() {
    // Both resets come before the read, so every early return below leaves default data, and a
    // block from an earlier load does not outlast a new attempt.
    m_writesBlocked = false;
    playerData = PlayerData{};
    SaveFileRead read = FileIo().Read(savePath);
    // No file is the normal first run: the defaults stay and writes remain allowed.
    if (read.status == SaveFileRead::Status::Missing) return;
    if (read.status == SaveFileRead::Status::Unreadable) {
        // Nothing may be written over a save we could not read: it may be fine.
        m_writesBlocked = true;
        sky::Log::Error("存档无法读取，本次运行不会写入存档：" + savePath + " (" + read.error + ")", this);
        return;
    }
    if (read.status == SaveFileRead::Status::TooLarge) {
        MoveBadFileAside(read.error);
        return;
    }
    std::string error;
    if (std::optional<PlayerData> data = player_data_json::Read(read.text, error)) {
        playerData = std::move(*data);
        return;
    }
    MoveBadFileAside(error);
}

// A malformed save is kept under a new name and the game goes on with a new one.
void PlayerDataManager::MoveBadFileAside(const std::string& reason) {
    std::string backup = savePath + ".corrupt-" + Timestamp();
    // The stamp counts whole seconds, so two bad files within one second would share a name; the
    // second gets "-2", the next "-3", and no earlier backup is replaced.
    for (int n = 2; FileIo().Exists(backup); ++n) backup = savePath + ".corrupt-" + Timestamp() + "-" + std::to_string(n);
    std::string error;
    if (FileIo().MoveAside(savePath, backup, error)) {
        sky::Log::Error("存档已损坏（" + reason + "），已备份为 " + backup + "，使用新存档。", this);
        return;
    }
    // The bad file is still at savePath, and the next save would destroy the only copy.
    m_writesBlocked = true;
    sky::Log::Error("存档已损坏（" + reason + "）且无法备份（" + error + "），本次运行不会写入存档：" + savePath, this);
}

bool PlayerDataManager::SaveDataToFile() {
    if (m_writesBlocked) {
        sky::Log::Warning("存档未写入：原存档无法读取，保留原文件。", this);
        return false;
    }
    std::string error;
    if (FileIo().Replace(savePath, player_data_json::Write(playerData), error)) return true;
    sky::Log::Error("存档写入失败，原存档保持不变：" + error, this);
    return false;
}

// Zero and negative amounts change nothing, write nothing and raise no event. Listeners are called
// after the save, with the balance already updated.
void PlayerDataManager::AddGameCurrency(int amount) {
    if (amount <= 0) return;
    int& balance = playerData.gameCurrency;
    // Saturates: a balance at the top stays there instead of wrapping negative.
    balance = balance > std::numeric_limits<int>::max() - amount ? std::numeric_limits<int>::max() : balance + amount;
    SaveDataToFile();
    GameCurrencyChanged.Raise(balance);
}

bool PlayerDataManager::TrySpendGameCurrency(int amount) {
    // A negative price counts as 0, so it cannot add currency; the call then succeeds, saves and
    // raises the event with the balance unchanged.
    amount = std::max(0, amount);
    if (playerData.gameCurrency < amount) return false;
    playerData.gameCurrency -= amount;
    SaveDataToFile();
    GameCurrencyChanged.Raise(playerData.gameCurrency);
    return true;
}

void PlayerDataManager::SaveSceneResult(const std::string& sceneName, float getHitCount, float avoidHitCount,
                                        float damageDeal, float timeCost) {
    auto& records = playerData.clearedScenes;
    auto old = std::find_if(records.begin(), records.end(), [&](const SceneRecord& r) { return r.sceneName == sceneName; });
    SceneRecord record{sceneName, getHitCount, avoidHitCount, damageDeal, timeCost};
    // Must run before the old record is overwritten, because the best difficulty is carried over
    // from it. The other counters come from this clear alone, even when they are worse.
    record.RecordDifficulty(SelectedDifficultyOrZero(), old != records.end() ? &*old : nullptr);
    if (old != records.end()) *old = std::move(record);
    else records.push_back(std::move(record));
    SaveDataToFile();
}

bool PlayerDataManager::HasClearedScene(const std::string& sceneName) const {
    const auto& r = playerData.clearedScenes;
    return std::any_of(r.begin(), r.end(), [&](const SceneRecord& s) { return s.sceneName == sceneName; });
}

void PlayerDataManager::SaveHeroLevel(const std::string& heroId, int level) {
    auto& heroes = playerData.heroLevels;
    auto it = std::find_if(heroes.begin(), heroes.end(), [&](const HeroLevelRecord& h) { return h.heroId == heroId; });
    if (it != heroes.end()) it->level = level;
    else heroes.push_back({heroId, level});
    SaveDataToFile();
}

// A hero without a record is level 1, not 0.
int PlayerDataManager::GetHeroLevel(const std::string& heroId) const {
    for (const HeroLevelRecord& h : playerData.heroLevels)
        if (h.heroId == heroId) return h.level;
    return 1;
}
