#pragma once
// The six-wave battle stage "veved", on the arena object of its scene. Once
// play has begun it puts the active hero at the start, then runs six waves:
// each is announced on the wave banner, starts after a countdown, spawns its
// enemies one at a time at the spawn points (keeping away from the hero) and
// ends when all of them are dead. After the sixth the battle summary opens.
// The selected difficulty scales the enemies' number, health, attack and
// stagger capacity; stage-wide factors make every wave enemy more aggressive.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"

namespace sky {
class Transform;
}
class Enemy;
class WaveStartBanner;

class DivaruBattleStage : public sky::Behaviour {
    SKY_COMPONENT(DivaruBattleStage)

public:
    static constexpr const char* StageName = "veved";
    static constexpr int kWaveCount = 6;
    static constexpr int kMaxDifficulty = 3;
    static constexpr float kEngagedAnger = 30;
    static constexpr float kHeroClearance = 4;   // a spawn point this close to the hero in x is skipped
    static constexpr float kArenaMargin = 2;     // beyond an arena edge by this much counts as out
    static constexpr float kFallLimit = -12;     // below this y counts as out
    static constexpr float kDefaultStaggerCapacity = 10;
    static constexpr const char* kNeedSixWaves = "必须配置六波敌人";
    static constexpr const char* kNoSpawnPoints = "缺少刷怪点";
    static constexpr const char* kSpawnPointMissing = "刷怪点引用缺失";
    static constexpr const char* kEmptyWave = "波次不能为空";
    static constexpr const char* kBadMonster = "怪物配置无效";

    // One kind of enemy the stage can spawn.
    struct Monster {
        sky::Ref<sky::SceneObject> enemyTemplate;  // carries an `Enemy`
        float health = 800;
        float attack = 100;
    };
    struct Group {
        int monster = 0;  // index into `monsters`
        int count = 1;    // enemies at the base quantity
        Group() = default;
        Group(int monster, int count);
    };
    struct Wave {
        std::string title;  // never shown by the stage: the banner makes its own
        std::vector<Group> groups;  // spawned in order
        Wave() = default;
        Wave(std::string title, std::vector<Group> groups);
    };

    // Set on the object.
    std::vector<Monster> monsters;
    std::vector<Wave> waves;
    std::vector<sky::Ref<sky::Transform>> spawnPoints;  // used in turn
    sky::Vec3 playerSpawn{12, 0, 0};
    sky::Vec2 arenaLimits{-12, 40};  // x: the left edge, y: the right edge, in world x
    sky::Ref<WaveStartBanner> waveBanner;
    float waveInterval = 3;     // countdown before each wave's first spawn
    float spawnInterval = 0.15f;  // between two spawns
    std::vector<float> quantityMultipliers{1, 1.25f, 1.5f, 2};
    std::vector<float> healthMultipliers{1, 1.5f, 2, 3};
    std::vector<float> attackMultipliers{1, 1.25f, 1.5f, 2};

    // 本关敌人进攻倾向
    float enemyAttackRangeMultiplier = 1.4f;
    float enemyAttackRateMultiplier = 1.6f;
    float enemyPursuitMultiplier = 1.25f;

    // 本关失衡阈值
    float enemyStaggerMultiplier = 5;
    std::vector<float> staggerThresholdMultipliers{1, 1.5f, 2, 3};

    // Runtime state.
    std::vector<sky::Ref<Enemy>> living;  // spawned and not yet known dead
    int difficulty = 0;
    bool completed = false;

    int CurrentWave() const { return m_currentWave; }
    void SetCurrentWave(int wave) { m_currentWave = wave; }
    int LivingCount() const { return static_cast<int>(living.size()); }
    bool Completed() const { return completed; }
    int Difficulty() const { return difficulty; }

    static std::vector<Wave> CreateWaves();
    static float Multiplier(const std::vector<float>& values, int level);
    int GetGroupCount(const Wave& wave, int groupIndex, int level) const;
    int GetWaveCount(int index, int level) const;
    void ConfigureEnemy(Enemy& enemy, int monsterIndex, int level) const;
    bool ValidateConfiguration(std::string& error) const;
    void RefreshLivingEnemies();

    void FirstFrameStep() override;
    void FrameStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

private:
    // divaru_battle_stage_routine.cpp
    sky::Routine RunStage();
    sky::Routine RunWave(int index, bool& ended);
    sky::Routine Countdown(bool& ended);
    sky::Routine SpawnWave(const Wave& wave, bool& ended);
    sky::Routine ClearWave(bool& ended);
    void Finish();
    bool SpawnOne(int monsterIndex, int& slot);
    sky::Transform* PickSpawnPoint(int& slot);
    sky::Transform* LivePointFrom(int index);
    static bool ReadyToPlay();

    void KeepInArena(Enemy& enemy);

    int m_currentWave = 0;
    bool m_warnedSpawnPoint = false;
};
