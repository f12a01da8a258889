#pragma once
// The persistent scene and challenge manager: the selected difficulty with its
// entry fees, boss factors and rewards; starting a stage challenge or refusing
// it with a reason; loading scenes through the loading scene; the boss named
// by the stage button; a sane play state after every scene load; shadows
// under combatants in the tower scene.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"

class Mainbehavier;
namespace sky {
class SceneObject;
class Transform;
}  // namespace sky

class ScenesManager : public sky::Behaviour {
    SKY_COMPONENT(ScenesManager)
    SKY_METHODS();

public:
    // The scenes LoadScene(Scene) can name; each member is a scene's name.
    enum class Scene { 登录界面 = 0, SampleScene = 1, 蒙德 = 2, MainManu = 3, 酒庄 = 4, RougelikeRoom = 5, Dozezi = 6, 实战模拟区 = 7 };
    static const char* SceneName(Scene scene);

    static constexpr const char* kRoomMapScene = "RougelikeRoom";
    static constexpr const char* kTowerScene = "爬塔";
    static constexpr const char* kNewGameScene = "登录界面";
    static constexpr const char* kBusyText = "正在加载，请稍候";
    static constexpr const char* kCannotLoadText = "关卡暂时无法加载";
    static constexpr const char* kRoomMapClosedText = "迷宫暂且关闭";
    static constexpr const char* kNotEnoughText = "菲林不足，需要 {0}";

    // The live manager: the first copy, kept across scene loads.
    static sky::Ref<ScenesManager> Instance;

    // Set on the object.
    sky::Ref<sky::SceneObject> Shadow;
    std::string BossName;
    int selectedDifficulty = 0;
    std::vector<float> bossHealthMultipliers{1.0f, 1.5f, 2.0f, 3.0f};
    std::vector<float> bossAttackMultipliers{1.0f, 1.25f, 1.5f, 2.0f};
    std::vector<float> bossRestrictionMultipliers{1.0f, 1.25f, 1.5f, 2.0f};
    std::vector<int> bossRewards{300, 700, 1100, 1600};

    sky::Event<int> DifficultyChanged;
    std::string LastChallengeError;

    void CreationStep() override;
    void DestroyedStep() override;

    int SelectedDifficulty() const;
    void SetDifficulty(int difficulty);
    void SetBoss(const std::string& bossName);
    int GetChallengeCost(int difficulty) const;
    int GetCurrentChallengeCost() const;
    static bool IsExplorationScene(const std::string& sceneName);
    static bool IsFreeEntryScene(const std::string& sceneName);
    int GetEntryCost(const std::string& sceneName) const;
    int GetBossReward() const;
    int GetBossReward(int difficulty) const;

    // Starts a stage: false (with LastChallengeError) when a load runs, the
    // scene cannot load, it is the room map, or the fee cannot be paid.
    bool TryBeginChallenge(const std::string& sceneName, const std::string& bossName);

    // Nothing for a missing body or one that is not a boss.
    void ApplyDifficultyToBoss(Mainbehavier* boss) const;
    static float GetMultiplier(const std::vector<float>& values, int index);

    void LoadScene(const std::string& scene);
    void LoadScene(Scene scene);
    void LoadScene(Scene scene, sky::Vec2 position);
    void LoadNewGame();
    void ActivateSelectedBoss();
    void SetShadow(sky::Transform* t);

    static void HandleSceneLoaded(sky::Scene& scene, sky::LoadMode mode);
    static void PrepareForSceneChange();
    static void ResetInstance() { Instance = nullptr; }

private:
    void ApplyDifficultyToBody(Mainbehavier& boss) const;
    // The load through the loading scene; true when it was accepted.
    bool StartLoad(const std::string& scene);
    sky::EventToken m_loadedToken = 0;
    bool m_subscribed = false;
};
