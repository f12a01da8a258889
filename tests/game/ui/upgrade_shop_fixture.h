/*
 * Lets tests run the real shop on storage that lives in memory. SetUp swaps in the file access and
 * settings first; Wallet then writes a save before creating the manager that uses it, and Shop
 * builds the cards for heroes made by Hero. Tests step time with Frames and read results through
 * Card, CardState and Text. The shop instance, data manager and input lock are static, so they are
 * reset before and after each test.
 */
#pragma once
// A shop as the menu scene builds it, over an in-memory save file and
// settings store, with heroes made for the test.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/ui/upgrade_shop.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/settings_store.h"
#include "game/stages/player_data_manager.h"
#include "game/team/gameplay_panel_input_lock.h"
#include "game/ui/hero_info.h"
#include "game/ui/hero_upgrade_shop.h"
#include "game/ui/skill_description_view.h"
#include "tests/game/stages/stage_test_support.h"

class UpgradeShopFixture : public ::testing::Test {
protected:
    std::shared_ptr<stages_test::MemoryDisk> disk = std::make_shared<stages_test::MemoryDisk>();
    sky::Engine engine;
    sky::LogCapture log;
    // Not owned: the settings store holds the backend, so this pointer is valid only while that
    // store is in use.
    sky::MemorySettingsBackend* settings = nullptr;

    void SetUp() override {
        PlayerDataManager::SetFileIo(disk);
        PlayerDataManager::ResetInstance();
        HeroUpgradeShop::Instance = nullptr;
        GameplayPanelInputLock::ForceResetForPlayMode();
        auto backend = std::make_unique<sky::MemorySettingsBackend>();
        // Taken before the move below, which leaves backend empty.
        settings = backend.get();
        sky::Settings::Use(std::make_unique<sky::SettingsStore>(std::move(backend)));
    }
    void TearDown() override {
        PlayerDataManager::SetFileIo(nullptr);
        PlayerDataManager::ResetInstance();
        HeroUpgradeShop::Instance = nullptr;
        GameplayPanelInputLock::ForceResetForPlayMode();
    }

    // A hero whose six levels cost `cost` each.
    static std::shared_ptr<HeroInfo> Hero(const std::string& id, int cost = 30, const std::string& name = {}) {
        auto info = std::make_shared<HeroInfo>();
        info->Id = id;
        // Without a name the hero is shown under its id.
        info->name = name.empty() ? id : name;
        for (int level = 1; level <= 6; ++level) info->levelEffects.push_back({level, cost, "效果 " + std::to_string(level)});
        return info;
    }
    PlayerDataManager* Wallet(int balance) {
        // The save has to be on the disk before the manager is created, so that the balance is
        // there when it loads.
        disk->files[stages_test::kSavePath] = R"({"clearedScenes":[],"heroLevels":[],"gameCurrency":)" + std::to_string(balance) + "}";
        return sky::SceneObject::Create("PlayerData")->AddComponent<PlayerDataManager>();
    }
    HeroUpgradeShop* Shop(const std::vector<HeroInfoPtr>& heroes) {
        HeroUpgradeShop* shop = content::BuildUpgradeShop(heroes);
        // One frame passes before the shop is returned, so work that waits for the first tick is
        // done.
        engine.Tick(1.0f / 60);
        return shop;
    }
    void Frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) engine.Tick(dt);
    }
    static SkillDescriptionView* Card(HeroUpgradeShop& shop, int level) {
        // Levels count from 1 and views from 0. Level 0 wraps to a huge index, so at() throws for
        // it just as for a level past the end.
        return shop.upgradeViews.at(static_cast<size_t>(level - 1)).Get();
    }
    // "bought", "next" or "locked", from what the card shows.
    static std::string CardState(const SkillDescriptionView& card);
    static std::string Text(const sky::Ref<sky::TextGraphic>& t);
};
