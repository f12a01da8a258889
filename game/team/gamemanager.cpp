#include "game/team/gamemanager.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "game/combat/mainbehavier.h"
#include "game/stages/player_data_manager.h"
#include "game/stages/scenes_manager.h"
#include "game/team/gameplay_panel_input_lock.h"

sky::Ref<gamemanager> gamemanager::instance;

SKY_DEFINE_METHODS(gamemanager, sky::Behaviour, SKY_METHOD(gamemanager, changecharacter),
                   SKY_METHOD(gamemanager, ShowBattleSummary))

gamemanager::gamemanager() : m_battleDamage(std::make_unique<BattleDamageStatistics>()) {}

gamemanager::gamemanager(const gamemanager& other)
    : sky::Behaviour(other), Team(other.Team), colliders(other.colliders), ElementReaction(other.ElementReaction),
      Particle(other.Particle), ice(other.ice), m_battleDamage(std::make_unique<BattleDamageStatistics>()) {}

void gamemanager::CreationStep() {
    instance = this;
    ScenesManager* scenes = ScenesManager::Instance.Get();
    BattleDamage().CaptureDifficulty(scenes ? scenes->SelectedDifficulty() : 0);
    gameMode = GameMode::Normal;
}

void gamemanager::DestroyedStep() {
    if (instance.Id() == GetInstanceID()) instance = nullptr;
}

// The battle clock.
void gamemanager::PhysicsStep() {
    if (BattleDamage().IsFinalized() || IsGameplayPaused() || GameplayPanelInputLock::IsLocked()) return;
    timecost += sky::Time::DeltaTime();
}

bool gamemanager::IsGameplayPaused() {
    gamemanager* m = instance.Get();
    return m && (m->gameStatus || m->IsDefeatPresentationPaused);
}

void gamemanager::SetGameplayTimeScale(float value) {
    sky::Time::SetTimeScale(value < 0 || IsGameplayPaused() ? 0.0f : value);
}

BattleDamageStatistics& gamemanager::BattleDamage() {
    if (!m_battleDamage) m_battleDamage = std::make_unique<BattleDamageStatistics>();
    return *m_battleDamage;
}

void gamemanager::changecharacter() {
    int count = static_cast<int>(Team.size());
    for (int step = 1; step <= count; ++step) {
        int slot = (characterindex - 1 + step) % count;  // characterindex is 1-based
        if (slot < 0) slot += count;
        sky::SceneObject* hero = Team[slot].Get();
        if (!hero) continue;
        Mainbehavier* body = hero->GetComponent<Mainbehavier>();
        if (!body || body->health <= 0 || body->isdead) continue;
        if (sky::SceneObject* old = player.Get(); old && old != hero) old->SetActive(false);
        hero->SetActive(true);
        player = hero;
        characterindex = slot + 1;
        changecharacterable = true;
        return;
    }
}

void gamemanager::ShowBattleSummary() {
    ++battleSummariesShown;
    BattleDamage().CaptureTeam(&Team);
    ScenesManager* scenes = ScenesManager::Instance.Get();
    BattleDamage().FinalizeBattle(timecost, scenes ? scenes->SelectedDifficulty() : 0);
    PlayerDataManager* data = PlayerDataManager::instance.Get();
    if (!bossRewardGranted && data) {
        data->AddGameCurrency(scenes ? scenes->GetBossReward() : 100);
        bossRewardGranted = true;
    }
    if (data)
        data->SaveSceneResult(sky::Engine::Current().activeScene().name(), gethitcount, avoidhitcount, damagedeal,
                              timecost);
}
