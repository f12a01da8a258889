// The stage's tables, the configuration of a spawned enemy, the validation
// and the frame step that keeps wave enemies engaged and inside the arena.
#include "game/stages/divaru_battle_stage.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/transform.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/combat/enemy.h"
#include "game/enemies/small/abyss_mage.h"
#include "game/enemies/small/summor.h"
#include "game/team/gamemanager.h"
#include "game/ui/wave_start_banner.h"

DivaruBattleStage::Group::Group(int monster, int count) : monster(monster), count(count) {}

DivaruBattleStage::Wave::Wave(std::string title, std::vector<Group> groups)
    : title(std::move(title)), groups(std::move(groups)) {}

std::vector<DivaruBattleStage::Wave> DivaruBattleStage::CreateWaves() {
    return {
        Wave("第 1 波", {{0, 4}, {1, 4}}),
        Wave("第 2 波", {{0, 3}, {2, 3}, {6, 2}}),
        Wave("第 3 波", {{5, 1}, {6, 5}, {1, 3}}),
        Wave("第 4 波", {{3, 1}, {2, 4}, {6, 4}}),
        Wave("第 5 波", {{4, 1}, {5, 2}, {1, 4}, {6, 3}}),
        Wave("第 6 波", {{3, 1}, {4, 1}, {5, 2}, {0, 2}, {1, 2}, {2, 2}, {6, 2}}),
    };
}

float DivaruBattleStage::Multiplier(const std::vector<float>& values, int level) {
    if (values.empty()) return 1;
    const int i = std::clamp(level, 0, static_cast<int>(values.size()) - 1);
    return std::max(values[static_cast<size_t>(i)], 0.01f);
}

// The ceiling of running totals: the groups of a wave add up to the ceiling of
// the scaled total, the extra enemies falling where a running total passes a
// whole number.
int DivaruBattleStage::GetGroupCount(const Wave& wave, int groupIndex, int level) const {
    if (groupIndex < 0 || groupIndex >= static_cast<int>(wave.groups.size())) return 0;
    const float m = Multiplier(quantityMultipliers, level);
    int before = 0;
    for (int g = 0; g < groupIndex; ++g) before += wave.groups[static_cast<size_t>(g)].count;
    const int count = wave.groups[static_cast<size_t>(groupIndex)].count;
    const float upTo = std::ceil(m * static_cast<float>(before + count));
    const float below = std::ceil(m * static_cast<float>(before));
    return static_cast<int>(upTo - below);
}

int DivaruBattleStage::GetWaveCount(int index, int level) const {
    if (index < 0 || index >= static_cast<int>(waves.size())) return 0;
    const Wave& wave = waves[static_cast<size_t>(index)];
    int total = 0;
    for (int g = 0; g < static_cast<int>(wave.groups.size()); ++g) total += GetGroupCount(wave, g, level);
    return total;
}

// Read on the template's own prototype, never on a spawned copy.
static float TemplateStaggerCapacity(const DivaruBattleStage::Monster& kind) {
    const sky::SceneObject* prototype = kind.enemyTemplate.Get();
    const Enemy* body = prototype ? prototype->GetComponent<Enemy>() : nullptr;
    return body && body->toughnessmax > 0 ? body->toughnessmax : DivaruBattleStage::kDefaultStaggerCapacity;
}

void DivaruBattleStage::ConfigureEnemy(Enemy& enemy, int monsterIndex, int level) const {
    if (monsterIndex < 0 || monsterIndex >= static_cast<int>(monsters.size())) return;
    const Monster& kind = monsters[static_cast<size_t>(monsterIndex)];
    // Normal whatever the template says: the boss scaling never reaches wave enemies.
    enemy.enemyType = Enemy::EnemyType::Normal;
    enemy.MaxHealth = kind.health * Multiplier(healthMultipliers, level);
    enemy.health = enemy.MaxHealth;
    enemy.SetATK(kind.attack * Multiplier(attackMultipliers, level));
    enemy.anger = kEngagedAnger;
    enemy.AttackRangeMultiplier = enemyAttackRangeMultiplier;
    enemy.AttackRateMultiplier = enemyAttackRateMultiplier;
    enemy.PrioritizeControlledCharacter = true;
    enemy.AdvanceMultiplier = enemyPursuitMultiplier;
    enemy.speed = enemyPursuitMultiplier * std::max(enemy.speed, 1.0f);
    enemy.toughnessmax =
        enemyStaggerMultiplier * TemplateStaggerCapacity(kind) * Multiplier(staggerThresholdMultipliers, level);
    // An abyss mage of this stage never summons.
    if (auto* mage = enemy.gameObject()->GetComponent<AbyssMage>())
        if (Summor* summoner = mage->SummorCode.Get()) summoner->maxcount = 0;
}

namespace {

bool MonsterUsable(const std::vector<DivaruBattleStage::Monster>& monsters, const DivaruBattleStage::Group& group) {
    if (group.count < 1 || group.monster < 0 || group.monster >= static_cast<int>(monsters.size())) return false;
    const DivaruBattleStage::Monster& kind = monsters[static_cast<size_t>(group.monster)];
    const sky::SceneObject* prototype = kind.enemyTemplate.Get();
    return prototype && prototype->GetComponent<Enemy>() && kind.health > 0 && kind.attack > 0;
}

}  // namespace

// A missing spawn point is reported only once the first wave has passed its
// own checks; an empty wave replaces that message.
bool DivaruBattleStage::ValidateConfiguration(std::string& error) const {
    error.clear();
    if (waves.size() != kWaveCount) {
        error = kNeedSixWaves;
        return false;
    }
    if (spawnPoints.empty()) {
        error = kNoSpawnPoints;
        return false;
    }
    for (const sky::Ref<sky::Transform>& point : spawnPoints)
        if (!point.Get()) error = kSpawnPointMissing;
    for (const Wave& wave : waves) {
        if (wave.groups.empty()) {
            error = kEmptyWave;
            return false;
        }
        for (const Group& group : wave.groups)
            if (!MonsterUsable(monsters, group)) {
                error = kBadMonster;
                return false;
            }
        if (!error.empty()) return false;
    }
    return true;
}

void DivaruBattleStage::RefreshLivingEnemies() {
    std::erase_if(living, [](const sky::Ref<Enemy>& e) { return !e.Get() || e->health <= 0; });
}

void DivaruBattleStage::FirstFrameStep() { StartRoutine(RunStage()); }

void DivaruBattleStage::RemapRefs(sky::RefRemap& remap) {
    Behaviour::RemapRefs(remap);
    remap(spawnPoints, waveBanner, living);
    for (Monster& kind : monsters) remap(kind.enemyTemplate);
}

// Wave enemies never calm down, and one that leaves the arena comes back at
// the first spawn point.
void DivaruBattleStage::FrameStep() {
    if (completed || gamemanager::IsGameplayPaused()) return;
    for (const sky::Ref<Enemy>& entry : living) {
        Enemy* enemy = entry.Get();
        if (!enemy || enemy->health <= 0) continue;
        enemy->anger = kEngagedAnger;
        KeepInArena(*enemy);
    }
}

void DivaruBattleStage::KeepInArena(Enemy& enemy) {
    const sky::Vec3 p = enemy.transform()->position();
    const bool out = p.y < kFallLimit || p.x < arenaLimits.x - kArenaMargin || p.x > arenaLimits.y + kArenaMargin;
    if (!out) return;
    sky::Transform* home = LivePointFrom(0);
    if (!home) return;
    const sky::Vec3 at = home->position();
    enemy.transform()->SetPosition(at);
    if (sky::RigidBody2D* body = enemy.rb.Get()) {
        body->SetPosition({at.x, at.y});
        body->SetVelocity({0, 0});
    }
}
