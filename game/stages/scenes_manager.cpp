/*
 * Gates scene changes by difficulty and entry fee and hands accepted loads to SceneLoading.
 * TryBeginChallenge checks the loader, the room map and the fee, stores the boss name, starts the
 * load and only then spends the coins. When that load completes, a callback looks for BossName in
 * the active scene and activates the object it finds. The one surviving instance also connects
 * HandleSceneLoaded, which puts pause, panel lock and time scale back to normal. Refusals leave
 * their reason in LastChallengeError.
 */
#include "game/stages/scenes_manager.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/stages/play_state.h"
#include "game/stages/player_data_manager.h"
#include "game/stages/scene_loading.h"

sky::Ref<ScenesManager> ScenesManager::Instance;

SKY_DEFINE_METHODS(ScenesManager, sky::Behaviour, SKY_METHOD(ScenesManager, SetDifficulty),
                   SKY_METHOD(ScenesManager, SetBoss), SKY_METHOD(ScenesManager, ActivateSelectedBoss),
                   SKY_METHOD(ScenesManager, LoadNewGame),
                   SKY_METHOD_AS(ScenesManager, LoadScene, void (ScenesManager::*)(const std::string&)))

namespace {

constexpr int kFeePerDifficulty = 50;
constexpr std::array<std::string_view, 3> kExplorationScenes{"SampleScene", "蒙德", "酒庄"};
constexpr std::array<std::string_view, 3> kOtherFreeScenes{"实战模拟区", "实战演练", "元素反应关卡"};

// Keeps a difficulty within 0 to 3, so -1 counts as 0 and 7 as 3.
int ClampDifficulty(int d) { return std::clamp(d, 0, 3); }

template <size_t N>
bool Contains(const std::array<std::string_view, N>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// The text must contain "{0}": without it find gives npos and replace throws. A fee of 150 takes
// the place of those three characters.
std::string FormatFee(int fee) {
    std::string text = ScenesManager::kNotEnoughText;
    text.replace(text.find("{0}"), 3, std::to_string(fee));
    return text;
}

}  // namespace

const char* ScenesManager::SceneName(Scene scene) {
    switch (scene) {
    case Scene::登录界面: return "登录界面";
    case Scene::SampleScene: return "SampleScene";
    case Scene::蒙德: return "蒙德";
    case Scene::MainManu: return "MainManu";
    case Scene::酒庄: return "酒庄";
    case Scene::RougelikeRoom: return "RougelikeRoom";
    case Scene::Dozezi: return "Dozezi";
    case Scene::实战模拟区: return "实战模拟区";
    }
    return "";
}

void ScenesManager::CreationStep() {
    transform()->SetParent(nullptr, true);
    // A second copy leaves before it connects, so m_subscribed stays false and its DestroyedStep
    // touches no handler.
    if (Instance.Alive() && Instance.Get() != this) {
        sky::Destroy(gameObject());
        return;
    }
    Instance = this;
    sky::Scenes::DontDestroyOnLoad(gameObject());
    m_loadedToken = sky::Scenes::Loaded().Connect(this, &ScenesManager::HandleSceneLoaded);
    m_subscribed = true;
}

void ScenesManager::DestroyedStep() {
    if (!m_subscribed) return;
    // The engine may already be gone when the manager is destroyed, hence TryCurrent with a null
    // check.
    if (sky::Engine* e = sky::Engine::TryCurrent()) e->sceneLoaded().Disconnect(m_loadedToken);
    m_subscribed = false;
}

int ScenesManager::SelectedDifficulty() const { return ClampDifficulty(selectedDifficulty); }

// Drops the last refusal too, since its text may quote the fee of the former difficulty. Listeners
// get the clamped value, even when it has not changed.
void ScenesManager::SetDifficulty(int difficulty) {
    selectedDifficulty = ClampDifficulty(difficulty);
    LastChallengeError.clear();
    DifficultyChanged.Raise(selectedDifficulty);
}

void ScenesManager::SetBoss(const std::string& bossName) { BossName = bossName; }

// Difficulties 0 to 3 cost 0, 50, 100 and 150, so the lowest one is free in every scene.
int ScenesManager::GetChallengeCost(int difficulty) const { return kFeePerDifficulty * ClampDifficulty(difficulty); }
int ScenesManager::GetCurrentChallengeCost() const { return GetChallengeCost(selectedDifficulty); }

bool ScenesManager::IsExplorationScene(const std::string& sceneName) { return Contains(kExplorationScenes, sceneName); }

bool ScenesManager::IsFreeEntryScene(const std::string& sceneName) {
    return IsExplorationScene(sceneName) || Contains(kOtherFreeScenes, sceneName);
}

int ScenesManager::GetEntryCost(const std::string& sceneName) const {
    return IsFreeEntryScene(sceneName) ? 0 : GetCurrentChallengeCost();
}

int ScenesManager::GetBossReward() const { return GetBossReward(selectedDifficulty); }

int ScenesManager::GetBossReward(int difficulty) const {
    int d = ClampDifficulty(difficulty);
    // A list too short for the difficulty falls back to a formula: with two entries, difficulty 2
    // pays 200 + 200 * 2 = 600. Negative entries pay 0.
    if (static_cast<size_t>(d) >= bossRewards.size()) return 200 + 200 * d;
    return std::max(0, bossRewards[static_cast<size_t>(d)]);
}

// An empty list means no change. An index past the end uses the last entry, so {1, 1.5} with index
// 3 gives 1.5, and a negative factor becomes 0.
float ScenesManager::GetMultiplier(const std::vector<float>& values, int index) {
    if (values.empty()) return 1.0f;
    int i = std::clamp(index, 0, static_cast<int>(values.size()) - 1);
    float v = values[static_cast<size_t>(i)];
    return v <= 0 ? 0.0f : v;
}

bool ScenesManager::TryBeginChallenge(const std::string& sceneName, const std::string& bossName) {
    if (SceneLoading::IsLoading() || !SceneLoading::CanLoad(sceneName)) {
        LastChallengeError = SceneLoading::IsLoading() ? kBusyText : kCannotLoadText;
        return false;
    }
    if (sceneName == kRoomMapScene) {
        LastChallengeError = kRoomMapClosedText;
        return false;
    }
    int fee = GetEntryCost(sceneName);
    PlayerDataManager* data = PlayerDataManager::instance.Get();
    // A missing data manager refuses only paid entry; free scenes start without one. Past this
    // check a positive fee implies that data is not null, which the spending below relies on.
    if (fee > 0 && (!data || data->GameCurrency() < fee)) {
        LastChallengeError = FormatFee(fee);
        sky::Log::Warning(LastChallengeError, this);
        return false;
    }
    // The fee is paid only for a load that was accepted, so a refused load costs nothing.
    std::string previousBoss = BossName;
    // Set before the load starts because the completion reads BossName; a refused load puts the
    // former name back.
    BossName = bossName;
    if (!StartLoad(sceneName)) {
        BossName = previousBoss;
        LastChallengeError = kCannotLoadText;
        return false;
    }
    if (fee > 0) data->TrySpendGameCurrency(fee);
    LastChallengeError.clear();
    return true;
}

bool ScenesManager::StartLoad(const std::string& scene) {
    if (scene == kRoomMapScene) {
        LastChallengeError = kRoomMapClosedText;
        return false;
    }
    // The callback holds a Ref instead of this, so it does nothing if the manager is destroyed
    // before the load completes.
    sky::Ref<ScenesManager> self(this);
    return SceneLoading::Load(scene, std::nullopt, [self] {
        if (ScenesManager* sm = self.Get()) sm->ActivateSelectedBoss();
    });
}

void ScenesManager::LoadScene(const std::string& scene) { StartLoad(scene); }
void ScenesManager::LoadScene(Scene scene) { StartLoad(SceneName(scene)); }

void ScenesManager::LoadScene(Scene scene, sky::Vec2 position) {
    // This overload calls SceneLoading directly to pass the arrival position, so it needs its own
    // room map check.
    if (scene == Scene::RougelikeRoom) {
        LastChallengeError = kRoomMapClosedText;
        return;
    }
    sky::Ref<ScenesManager> self(this);
    SceneLoading::Load(SceneName(scene), position, [self] {
        if (ScenesManager* sm = self.Get()) sm->ActivateSelectedBoss();
    });
}

void ScenesManager::LoadNewGame() { SceneLoading::Load(kNewGameScene); }

void ScenesManager::ActivateSelectedBoss() {
    if (BossName.empty()) return;
    sky::SceneObject* found = nullptr;
    for (sky::SceneObject* root : sky::Scenes::Active().rootObjects()) {
        // The first object with exactly this name wins: once found is set, the visitor ignores
        // later matches and the loop over the roots ends.
        root->VisitTree([&](sky::SceneObject* o) {
            if (found) return false;
            if (o->name() == BossName && !o->IsDestroyed()) found = o;
            return found == nullptr;
        });
        if (found) break;
    }
    if (found) found->SetActive(true);
}

void ScenesManager::SetShadow(sky::Transform* t) {
    if (!t || !Shadow.Alive() || sky::Scenes::ActiveName() != kTowerScene) return;
    sky::Instantiate(*Shadow.Get(), t, false);
}

// Scene and mode are ignored, so any load that raises the event clears a pause or slow motion left
// by the scene before.
void ScenesManager::HandleSceneLoaded(sky::Scene&, sky::LoadMode) {
    play_state::ForceResetPanelLock();
    play_state::ClearPressedInput();
    play_state::ResumeGame();
    sky::Time::SetTimeScale(1.0f);
}

void ScenesManager::PrepareForSceneChange() { play_state::ResetForSceneChange(); }
