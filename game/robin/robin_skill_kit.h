#pragma once
// 知更鸟技能机制: the support half of the Robin hero, beside its kit on the
// hero's object. It turns the kit's skill and ultimate into team buffs: the
// skill aura (an outgoing-damage bonus for every living member), the concerto
// (a further bonus and a flat attack bonus snapshotted from Robin's attack,
// and while Robin performs airborne one dove per shared interval at what an
// ally hits), energy for Robin from every ally's skill or ultimate, and a
// weaker resonance wave beside each sound wave the kit reports during the
// aura. It draws nothing and reads no input; the timers stand still in a
// pause and behind an open panel.
//
// `robin` is the 知更鸟原 kit on the same object (IRobinOriginKit), looked up
// once at creation; without it only the damage bonuses work.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/team/team_combat_context.h"

class Controlable;
class IRobinOriginKit;
class Mainbehavier;

class 知更鸟技能机制 : public sky::Behaviour {
    SKY_COMPONENT(知更鸟技能机制)

public:
    static constexpr const char* kDamageBuff = "Robin.Damage";
    static constexpr const char* kAttackBuff = "Robin.ConcertoATK";
    static constexpr float kMinDuration = 0.1f;
    static constexpr float kMinDoveInterval = 0.05f;

    // 战技·共鸣协奏
    float skillAuraDuration = 16;
    float skillDamageBonus = 0.5f;
    float resonanceBeamMultiplier = 0.4f;
    sky::Ref<sky::SceneObject> resonanceBeamTemplate;  // a RobinSoundWave template
    sky::Vec2 resonanceBeamOffset{0, -0.35f};
    // 终结技·协奏
    float concertoDuration = 8;
    float concertoDamageBonus = 0.6f;
    float concertoAttackRatio = 0.25f;
    float concertoDoveInterval = 0.6f;
    float concertoDoveMultiplier = 0.6f;
    // 天赋·群鸟歌颂
    float energyPerAllyAbility = 60;
    float allyAbilityEnergyCooldown = 0.1f;
    // 增益配色
    sky::Color skillAuraTint{0.45f, 0.9f, 0.95f, 1};
    sky::Color concertoTint{1, 0.85f, 0.4f, 1};

    // State.
    sky::Ref<sky::Component> robin;  // the IRobinOriginKit on this object, or none
    float skillAuraRemaining = 0, concertoRemaining = 0;
    bool concertoUsesMusicClock = false;
    float concertoDoveCooldown = 0, energyCooldownRemaining = 0;
    float concertoAttackBonus = 0;
    std::vector<sky::Ref<Mainbehavier>> buffedAllies, attackBonusAllies;
    static inline sky::Ref<知更鸟技能机制> activeKit;

    void BeginSkillAura(float durationScale);
    void EndSkillAura();
    // Real time for the music's length when above 0, else concertoDuration of game time.
    void BeginConcerto(float musicDuration);
    void EndConcerto();
    void OnSoundWaveFired(sky::Vec3 position, float facing, const std::string& enemyTag);

    bool SkillAuraActive() const { return skillAuraRemaining > 0; }
    bool ConcertoActive() const { return concertoRemaining > 0; }
    bool StageActive() const { return SkillAuraActive() || ConcertoActive(); }
    float SkillAuraRemaining() const { return skillAuraRemaining; }
    float ConcertoRemaining() const { return concertoRemaining; }
    sky::Color SkillAuraTint() const { return skillAuraTint; }
    sky::Color ConcertoTint() const { return concertoTint; }
    float ResonanceBonusMultiplier() const { return SkillAuraActive() ? resonanceBeamMultiplier : 0; }
    float GetOutgoingMultiplier(Mainbehavier* unit) const;
    static float QueryOutgoingMultiplier(Mainbehavier* unit);
    static bool IsStagePerformanceActive();
    static bool IsAlly(const Mainbehavier* unit);

    void RefreshAura();
    void ApplyAttackBonusToAllies();
    void ClearAllOutgoingBonuses(bool includeSelf);
    void RemoveAttackBonusFromAllies();
    void OnAllyAbilityUsed(Mainbehavier* source, TeamCombatContext::AbilityKind kind);
    void OnAllyAttackLanded(Mainbehavier* source, Mainbehavier* target);
    // Durations at least 0.1, the cooldown at least 0 (the settings as loaded).
    void ClampSettings();

    void CreationStep() override;
    void EnabledStep() override;
    void FrameStep() override;
    void DisabledStep() override;
    void DestroyedStep() override;

private:
    IRobinOriginKit* Robin() const;
    Controlable* RobinBody() const;
    std::vector<Mainbehavier*> Members() const;
    void TickPhases(float dt);

    sky::EventToken m_abilityToken = 0, m_landedToken = 0;
};
