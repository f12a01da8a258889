#pragma once
// The live manager of a scene with heroes. This holds the part the combatants
// rely on: the hero team and the member on the field, the pause gate and the
// gameplay time scale, the battle counters and ledger, the shared tables that
// combatants read when they initialise, the switch after a death and the
// battle summary.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/render/material.h"
#include "game/combat/battle_damage_statistics.h"

class gamemanager : public sky::Behaviour {
    SKY_COMPONENT(gamemanager)
    SKY_METHODS();

public:
    enum class GameMode { GamePlay = 0, DialogueMoment = 1, Normal = 2 };

    static sky::Ref<gamemanager> instance;

    gamemanager();
    gamemanager(const gamemanager& other);

    // Set on the object.
    std::vector<sky::Ref<sky::SceneObject>> Team{nullptr, nullptr, nullptr};
    std::vector<uint32_t> colliders;                         // layer masks; [2] the ground
    std::vector<sky::Ref<sky::SceneObject>> ElementReaction;  // reaction effect templates 0..2
    std::vector<sky::Ref<sky::SceneObject>> Particle;         // hit particle templates
    sky::MaterialPtr ice;  // the sprite material with the freeze, fade and colour properties

    sky::Ref<sky::SceneObject> player;
    int characterindex = 0;
    bool changecharacterable = false;
    bool gameStatus = false;  // the menu pause
    bool IsDefeatPresentationPaused = false;
    bool bossRewardGranted = false;
    GameMode gameMode = GameMode::Normal;
    float gethitcount = 0, damagedeal = 0, timecost = 0, avoidhitcount = 0;
    int battleSummariesShown = 0;

    void CreationStep() override;
    void DestroyedStep() override;
    void PhysicsStep() override;

    static bool IsGameplayPaused();
    static void SetGameplayTimeScale(float value);
    BattleDamageStatistics& BattleDamage();
    // Switches to the next living member of the team after the member on the field.
    void changecharacter();
    // Closes the books: ledger captured and finalised, boss reward once, result saved.
    void ShowBattleSummary();

private:
    std::unique_ptr<BattleDamageStatistics> m_battleDamage;
};
