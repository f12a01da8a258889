// The stage routine: validation, the wait for play, the six waves (banner,
// countdown, spawning, clearing) and the battle summary.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/combat/enemy.h"
#include "game/stages/divaru_battle_stage.h"
#include "game/stages/scene_loading.h"
#include "game/stages/scenes_manager.h"
#include "game/team/gamemanager.h"
#include "game/ui/wave_start_banner.h"

bool DivaruBattleStage::ReadyToPlay() {
    gamemanager* manager = gamemanager::instance.Get();
    return manager && manager->gamestart && manager->player.Get() && !SceneLoading::IsLoading();
}

sky::Routine DivaruBattleStage::RunStage() {
    std::string error;
    if (!ValidateConfiguration(error)) {
        sky::Log::Error(std::string(StageName) + "：" + error, this);
        co_return;
    }
    const ScenesManager* scenes = ScenesManager::Instance.Get();
    difficulty = scenes ? std::clamp(scenes->SelectedDifficulty(), 0, kMaxDifficulty) : 0;
    while (!ReadyToPlay()) co_await sky::Wait::Frame();
    gamemanager::instance->setPlayerPosition(playerSpawn);
    bool ended = false;
    for (int i = 0; i < static_cast<int>(waves.size()); ++i) {
        co_await RunWave(i, ended);
        if (ended) co_return;
    }
    if (gamemanager::IsTeamDefeated()) co_return;
    Finish();
}

sky::Routine DivaruBattleStage::RunWave(int index, bool& ended) {
    m_currentWave = index + 1;
    if (WaveStartBanner* banner = waveBanner.Get()) banner->Show(m_currentWave, static_cast<int>(waves.size()));
    co_await Countdown(ended);
    if (ended) co_return;
    co_await SpawnWave(waves[static_cast<size_t>(index)], ended);
    if (ended) co_return;
    co_await ClearWave(ended);
}

// Only a real pause stops the countdown: an open panel that holds the input
// lock without pausing lets it run.
sky::Routine DivaruBattleStage::Countdown(bool& ended) {
    float remaining = waveInterval;
    while (remaining > 0) {
        if (gamemanager::IsTeamDefeated()) {
            ended = true;
            co_return;
        }
        if (!gamemanager::IsGameplayPaused()) remaining -= sky::Time::DeltaTime();
        co_await sky::Wait::Frame();
    }
}

sky::Routine DivaruBattleStage::SpawnWave(const Wave& wave, bool& ended) {
    int slot = 0;
    for (int g = 0; g < static_cast<int>(wave.groups.size()); ++g) {
        const int count = GetGroupCount(wave, g, difficulty);
        for (int n = 0; n < count; ++n) {
            while (gamemanager::IsGameplayPaused()) co_await sky::Wait::Frame();
            if (gamemanager::IsTeamDefeated() || !SpawnOne(wave.groups[static_cast<size_t>(g)].monster, slot)) {
                ended = true;
                co_return;
            }
            if (spawnInterval > 0) co_await sky::Wait::Seconds(spawnInterval);
            else co_await sky::Wait::Frame();
        }
    }
}

// Enemies killed while the wave was still spawning count only from here on.
sky::Routine DivaruBattleStage::ClearWave(bool& ended) {
    if (gamemanager::IsTeamDefeated()) {
        ended = true;
        co_return;
    }
    RefreshLivingEnemies();
    co_await sky::Wait::Frame();
    while (!living.empty()) {
        if (gamemanager::IsTeamDefeated()) {
            ended = true;
            co_return;
        }
        RefreshLivingEnemies();
        co_await sky::Wait::Frame();
    }
}

void DivaruBattleStage::Finish() {
    completed = true;
    if (WaveStartBanner* banner = waveBanner.Get()) banner->Hide();
    gamemanager* manager = gamemanager::instance.Get();
    if (!manager) {
        sky::Log::Warning(std::string(StageName) + ": the game manager is gone; no battle summary opens", this);
        return;
    }
    manager->ShowBattleSummary();
}

// The first spawn point that still exists from index on, in turn; a point
// destroyed after validation is passed over (said once).
sky::Transform* DivaruBattleStage::LivePointFrom(int index) {
    const int n = static_cast<int>(spawnPoints.size());
    for (int k = 0; k < n; ++k) {
        if (sky::Transform* point = spawnPoints[static_cast<size_t>((index + k) % n)].Get()) return point;
        if (!m_warnedSpawnPoint) {
            m_warnedSpawnPoint = true;
            sky::Log::Warning(std::string(StageName) + ": a spawn point is gone; the next one is used", this);
        }
    }
    return nullptr;
}

// Point s in turn; when the hero stands within 4 units of it in x, the point
// half a list plus one further on.
sky::Transform* DivaruBattleStage::PickSpawnPoint(int& slot) {
    const int n = static_cast<int>(spawnPoints.size());
    sky::Transform* point = LivePointFrom(slot % n);
    slot += 1;
    gamemanager* manager = gamemanager::instance.Get();
    sky::SceneObject* hero = manager ? manager->player.Get() : nullptr;
    if (point && hero && std::fabs(hero->transform()->position().x - point->position().x) < kHeroClearance)
        point = LivePointFrom((slot + n / 2) % n);
    return point;
}

// The copy is made inactive and configured before it first runs, so its
// creation and first-frame steps see a Normal enemy with the stage's numbers.
bool DivaruBattleStage::SpawnOne(int monsterIndex, int& slot) {
    sky::Transform* point = PickSpawnPoint(slot);
    const sky::SceneObject* prototype = monsters[static_cast<size_t>(monsterIndex)].enemyTemplate.Get();
    if (!point || !prototype) {
        sky::Log::Error(std::string(StageName) + ": no spawn point or enemy template is left; the stage stops", this);
        return false;
    }
    sky::SceneObject* copy =
        sky::Instantiate(*prototype, point->position(), sky::Quat::Identity(), transform(), false);
    auto* enemy = copy ? copy->GetComponent<Enemy>() : nullptr;
    if (!enemy) return false;
    ConfigureEnemy(*enemy, monsterIndex, difficulty);
    copy->SetActive(true);
    living.emplace_back(enemy);
    return true;
}
