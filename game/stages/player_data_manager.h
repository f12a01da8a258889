#pragma once
// The save file: the currency, one result per cleared scene and the hero
// levels, kept in memory and rewritten whole after every change.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "game/stages/player_data.h"

class SaveFileIo;

class PlayerDataManager : public sky::Behaviour {
    SKY_COMPONENT(PlayerDataManager)
public:
    static constexpr const char* kSaveFileName = "/playerdata.json";

    // The live manager: the first copy created in a run.
    static sky::Ref<PlayerDataManager> instance;

    sky::Event<int> GameCurrencyChanged;
    std::string savePath;
    PlayerData playerData;

    void CreationStep() override;

    int GameCurrency() const { return playerData.gameCurrency; }
    void AddGameCurrency(int amount);
    bool TrySpendGameCurrency(int amount);
    void SaveSceneResult(const std::string& sceneName, float getHitCount, float avoidHitCount, float damageDeal,
                         float timeCost);
    bool HasClearedScene(const std::string& sceneName) const;
    std::vector<SceneRecord>& GetAllSceneRecords() { return playerData.clearedScenes; }
    void LoadData();
    void SaveHeroLevel(const std::string& heroId, int level);
    int GetHeroLevel(const std::string& heroId) const;
    // False when the file could not be written; the data stays in memory.
    bool SaveDataToFile();

    // Where the save file is read and written; the disk unless a test says otherwise.
    static void SetFileIo(std::shared_ptr<SaveFileIo> io);
    static SaveFileIo& FileIo();
    static void ResetInstance() { instance = nullptr; }

    // True while a file that could not be read is still in the way, so
    // nothing may be written over it.
    bool WritesBlocked() const { return m_writesBlocked; }

private:
    void MoveBadFileAside(const std::string& reason);
    bool m_writesBlocked = false;
};
