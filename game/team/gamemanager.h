#pragma once
// The one live manager of a scene with heroes: the roster and the spawned hero
// team, the member on the field and switching, the menu pause and the
// defeat-presentation pause with the time-scale rules, the battle clock and
// counters, the restart on defeat, the battle summary, and the shared tables
// that combatants read when they initialise.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite.h"
#include "game/render/audio.h"

namespace sky {
class Camera;
class Material;
class PlayableDirector;
class TextGraphic;
// As engine/render/material.h spells it: the manager only holds one.
using MaterialPtr = std::shared_ptr<Material>;
}  // namespace sky
class BattleDamageStatistics;
class Cameramain;
class StoryData;
struct VecterValue;

// One record per roster slot: the member spawned for it and the game time at
// which it last left the field.
struct characterdata {
    sky::Ref<sky::SceneObject> characterx;
    float lastchangetime = 0;
    sky::SceneObject* getcharacter() const { return characterx.Get(); }
    float getlastchangetime() const { return lastchangetime; }
    void setcharacter(sky::Ref<sky::SceneObject> c) { characterx = c; }
    void setlastchangetime(float t) { lastchangetime = t; }
};

class gamemanager : public sky::Behaviour {
    SKY_COMPONENT(gamemanager)
    SKY_METHODS();

public:
    enum class GameMode { GamePlay = 0, DialogueMoment = 1, Normal = 2 };
    using Objects = std::vector<sky::Ref<sky::SceneObject>>;

    static constexpr float ForegroundEnergyRecoveryMultiplier = 2.0f;
    static constexpr float BackgroundEnergyRecoveryMultiplier = 1.0f;
    static constexpr float kSwitchCooldown = 0.5f;
    static constexpr const char* kTrainingHubScene = "实战模拟区";
    static constexpr const char* kNoPlayableMemberText =
        "NewScene failed: the current scene has no playable team member.";

    static sky::Ref<gamemanager> instance;
    static inline bool startupReloadHandled = false;

    gamemanager();
    gamemanager(const gamemanager& other);
    ~gamemanager() override;

    // Set on the object.
    Objects character{nullptr, nullptr, nullptr};  // the roster: hero templates
    Objects Team{nullptr, nullptr, nullptr};       // the spawned members, slot by slot
    Objects UI{nullptr, nullptr, nullptr};         // 2 camera rig, 4 HUD canvas, 8 dialogue box, 10 team list
    std::vector<uint32_t> colliders;               // layer masks; [2] the ground
    Objects ElementReaction;                       // reaction effect templates 0..2
    std::shared_ptr<class ElementReactionFxLibrary> reactionEffectLibrary;  // none: the "ElementReactionEffects" resource
    Objects Particle;                              // hit particle templates
    std::vector<Audio> sounds;
    std::vector<sky::SpritePtr> elementsprite;
    sky::MaterialPtr ice;  // the sprite material with the freeze, fade and colour properties
    std::shared_ptr<VecterValue> startposition;
    std::shared_ptr<StoryData> passstory;  // the stories told: names of the cut scenes played
    sky::Ref<sky::SceneObject> BattleSummary;  // the summary panel; an inactive copy after creation
    sky::Ref<sky::SceneObject> PlayerData;     // the save-data manager's template
    bool ISTesting = false;
    bool lockTeamToSceneRoster = false;

    // Runtime state.
    std::vector<characterdata> characterdatas;
    std::vector<int> Deadcharacter;  // 1-based slots of members that died on the field
    sky::Ref<sky::SceneObject> player;
    sky::Ref<sky::SceneObject> Camera2;
    sky::Ref<sky::Camera> _camera;
    sky::Ref<sky::SceneObject> camerapoint;
    bool gamestart = false, hascamerapoint = false;
    int characterindex = 0;
    float cd = 0;
    bool changecharacterable = false;
    float px = 0, py = 0;
    sky::Vec3 MousePosition;
    bool gameStatus = false;  // the menu pause
    bool IsDefeatPresentationPaused = false;
    bool bossRewardGranted = false;
    bool useHeroSelectionTeam = false;
    GameMode gameMode = GameMode::Normal;
    sky::Ref<sky::PlayableDirector> currentPlayable;  // the cut scene being played
    float ClipDuration = 0;                           // the director time a skip jumps to
    float gethitcount = 0, damagedeal = 0, timecost = 0, avoidhitcount = 0;
    int battleSummariesShown = 0;
    int restartsRequested = 0;  // how many times the scene reload was asked for

    void CreationStep() override;
    void FirstFrameStep() override;
    void FrameStep() override;
    void PhysicsStep() override;
    void LateAfterFrameStep() override;
    void DestroyedStep() override;
    void FocusChanged(bool focused) override;

    // Pause and time.
    static bool IsGameplayPaused();
    static bool IsTeamDefeated();
    static void SetGameplayTimeScale(float value);
    static void ResetPlayModeState();
    static void RestorePlayModeStateAfterSceneLoad();
    void PauseGame();
    void ResumeGame();
    void BeginDefeatPresentationPause();
    void EndDefeatPresentationPause();
    void Restart();

    // Team and play.
    BattleDamageStatistics& BattleDamage();
    void StartGame();
    void NewScene();
    void NewGame();
    void respawnPlayer();
    void ClearSpawnedTeam();
    bool TryGetCurrentTeamMember(sky::SceneObject*& member);
    bool HasNoLivingTeamMembers() const;
    void setPlayerPosition(sky::Vec3 p);
    sky::SceneObject* GetUI(int index) const;
    Cameramain* GetCameraController() const;
    void UpdateCharacterUI(sky::SceneObject* hero);
    void RefreshCharacterUI();
    void OpenTeamList();
    void CloseTeamList();
    void SetCharacterIndex(int n);
    void EnterCG();
    void StartCutScene();
    void StopCutScene();
    void FinishCG();
    void PauseTimeLine(sky::PlayableDirector* director);
    void ResumeTimeLine();
    void findTimePoint(sky::PlayableDirector* director, float duration);
    void SkipTimeLine();

    // Switching (character_switching.cpp).
    void adjustplayer(int index, std::optional<sky::Vec3> spawnPosition = std::nullopt, bool force = false);
    int FindNextAliveCharacterIndex(int fromIndex, int direction) const;
    void changecharacter();
    bool SwitchToNextLivingCharacter(sky::Vec3 spawnPosition);

    // Battle summary (battle_summary.cpp).
    void ShowBattleSummary();
    static std::string BuildSummaryText(int difficulty, float gethit, float avoid, float damage, float seconds,
                                        int reward);
    static std::string FormatGeneral(float value);
    static std::string FormatBattleTime(float seconds);
    static const std::u32string& GlyphPool();

private:
    int RosterSize() const { return static_cast<int>(character.size()); }
    sky::SceneObject* Slot(int number) const;  // 1-based; null when empty or out of range
    bool IsDead(int number) const;
    bool IsSwitchCandidate(int number) const;
    void TickTeam(float dt);
    void ReadSwitchInput();
    void RebuildCharacterDatas();
    void BeginPlayFor(sky::SceneObject* member);
    void TakeCameraPoint(sky::SceneObject* member);
    void ForceSwitchForDeath();
    void HandOver(sky::SceneObject* outgoing, sky::SceneObject* incoming, sky::Vec3 source,
                  std::optional<float> footOffset);
    void TrySwitchParry(sky::SceneObject* outgoing, sky::SceneObject* incoming, std::optional<float> footOffset);
    void TakeOver(gamemanager& older);
    sky::Routine ReloadInitialSimulationScene();
    sky::Routine SummaryAnimation(std::string text);

    std::unique_ptr<BattleDamageStatistics> m_battleDamage;
    Objects m_spawned;  // the copies this manager made of its roster
};
