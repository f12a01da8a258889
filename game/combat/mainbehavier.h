#pragma once
// The base of every combatant: heroes, enemies, pushed items, summons. It holds
// the combatant's stats, shields, stagger and buffs, and runs every hit through
// one damage pipeline (gethit -> gethit2 -> shields -> health), reports health
// losses, and handles death with the delayed removal.
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/texture.h"
#include "game/combat/creature_buffs.h"
#include "game/combat/element/element_react.h"
#include "game/combat/owned_copy.h"
#include "game/combat/stancewright.h"
#include "game/render/audio.h"

namespace sky {
class Animator;
class Collider2D;
class Material;
class ParticleSystem;
class RigidBody2D;
class SpriteRenderer;
}  // namespace sky

class Attackdata;
class ElementCombatRuntime;
class gamemanager;
class HealthBar;
class HeroInfo;
class SimpleFlash;
class Shield;

// The hero asset's handle, as game/ui/hero_info.h spells it: a combatant only
// holds it, so its header needs no more of the asset than this.
using HeroInfoPtr = std::shared_ptr<const HeroInfo>;

// A combatant's shields, consumed in list order; callers may keep a shield they
// made. A copy holds copies of the shields, and its crystallisation shield is
// the copy of the original's, so replacing it never touches the original.
struct CombatantShields {
    DeepList<Shield> AllShield;
    std::shared_ptr<Shield> crystallizeShield;

    CombatantShields() = default;
    CombatantShields(const CombatantShields& other);
    CombatantShields& operator=(const CombatantShields&) = delete;
};

class Mainbehavier : public Kelm::Stancewright::Stancewright, public CombatantShields {
    SKY_COMPONENT(Mainbehavier)
    SKY_METHODS();

public:
    enum class Element {
        无 = 0, 火 = 1, 冰 = 2, 雷 = 3, 水 = 4, 风 = 5, 岩 = 6, 草 = 7,
        超载 = 8, 感电 = 9, 燃烧 = 10, 冰冻 = 11, 烈霜 = 12, 黑厄 = 13, 点燃 = 14,
    };
    enum class Team { Enemy = 0, Friend = 1, Player = 2 };
    enum class hitmode { q轻击 = 0, z重击 = 1 };
    enum class AttackType { Normal = 0, Spread = 1 };
    enum class CreatureType { Normal = 0, NoUI = 1, NoHealthbar = 2 };

    // Outgoing damage bonus per element, in percent (50 means +50 %).
    struct ElementDamageBonuses {
        float Physical = 0, Pyro = 0, Cryo = 0, Electro = 0, Hydro = 0, Anemo = 0, Geo = 0, Dendro = 0, Dark = 0;
    };

    static constexpr float MinimumOutgoingMultiplier = 0.05f;
    static constexpr float HurtInvulnerabilityDuration = 0.5f;
    static constexpr const char* kGetHitTrigger = "gethit";
    static constexpr const char* kParryState = "Parry";

    Mainbehavier();
    // A copy carries every field set on the object, copies of its buffs,
    // bonuses and shields, and a gauge of its own made on first use.
    Mainbehavier(const Mainbehavier& other);
    ~Mainbehavier() override;

    // Identity, side and links.
    Team team = Team::Enemy;
    std::string Enemy;  // the tag this combatant's foes carry
    CreatureType CType = CreatureType::Normal;
    bool respawn = false;
    bool isagent = false;
    HeroInfoPtr Info;
    int Level = 0;
    sky::Ref<sky::SceneObject> self, MainBody, GameController, Camera;
    sky::Ref<gamemanager> Gamemanager;
    int Initialized = 0;

    // Health and its display.
    float health = 0, MaxHealth = 0;
    sky::Ref<sky::SceneObject> hb1;  // health-bar template
    sky::Ref<HealthBar> healthbar;
    bool isdead = false, isdissolve = false;
    float fade = 0, height = 0;

    // Attack.
    float baseATK = 100, equipmentAttack = 0, ATKpercent = 0;
    float strength = 0, strengthy = 0;
    hitmode selfhitmode = hitmode::q轻击;
    float cameraeffect = 0;
    Element currentElement = Element::无, SelfElement = Element::无;
    bool weaponenchant = false;
    std::vector<sky::Ref<sky::SceneObject>> attackanim;  // weapon and slash visuals recoloured by element
    sky::Ref<sky::ParticleSystem> particle;               // the weapon particles
    int attackcount = 0;
    sky::Event<Mainbehavier*> OnGetHit, OnAttack;
    sky::Event<float> HealthDamageTaken;

    // Buffs and multipliers.
    DeepPtr<CreatureBuffCollection> creatureBuffs;
    DeepPtr<ElementDamageBonuses> elementDamageBonuses;
    using SourceMultiplier = std::function<float(Element, bool)>;
    std::unordered_map<int, SourceMultiplier> sourceDamageMultipliers;

    // Elements.
    bool useElementGaugeSystem = true;
    int ReactionLevel = 90;
    float ElementalMastery = 0, ElementReactionDamageScale = 0.1f;
    float physicalResistance = 0, elementalResistance = 0;
    std::vector<Element> ImmuneElement;
    bool reactionFreezeApplied = false, freezeWasStunned = false, freezeStiffnessInjected = false;
    float freezeImmuneUntil = -1;
    std::vector<Element> Elist{Element::无, Element::无};
    std::vector<sky::Ref<sky::SceneObject>> ElementR{nullptr, nullptr, nullptr, nullptr, nullptr};
    bool isfrozen = false;
    sky::Ref<sky::SceneObject> Element1, Element2;
    float newreactionConsumed = 0;  // the legacy reaction's consumption factor (newreaction.Consumed)
    // The reaction freeze's saved flags and stiffness hold, and the older two-slot path's state.
    bool freezeWasAi = false, freezeWasAnimator = false, freezeAttackable = false, freezeAbilityable = false,
         freezeJumpable = false, freezeTurnaroundable = false, freezeWalkable = false;
    float freezeSavedStiffness = 0, freezeInjectedValue = 0, freezeImmunityAfterFreeze = 0;
    sky::Ref<sky::SceneObject> freezeVisual;
    float Ecd1 = 0, Ecd2 = 0, g感电计时 = 0, g感电次数 = 0, BurnedCD = 0;
    ElementReact newreaction;

    // Shields: AllShield and crystallizeShield come with CombatantShields.

    // Stagger.
    float toughness = 0, toughnessmax = 0, stiffness = 0;
    float staggerDuration = 10, staggerDecayDelay = 3, staggerDecayFraction = 0;
    float staggerRemaining = 0, staggerTotalDuration = 0, staggerThreshold = 0, staggerHitElapsed = 0;
    bool isstunked = false;

    // Hit handling.
    bool isInvincible = false;
    float hurtInvulnerabilityUntil = -std::numeric_limits<float>::infinity();
    float continuousDodgeUntil = -std::numeric_limits<float>::infinity();
    std::unordered_map<int, float> dodgeDamageImmunityUntil;
    float hitcd = 0, gethitcount = 0;
    bool ignoreHitImpulse = false;
    std::vector<sky::Ref<sky::SceneObject>> gethiteffect{nullptr, nullptr};
    sky::Ref<SimpleFlash> flasheffect;
    float anger = 0;

    // Ability flags.
    bool ai = false, attackable = false, abilityable = false, walkable = false, jumpable = false,
         turnaroundable = false;
    bool attacking = false, parrying = false, jumping = false, iscontrolable = false, DisControlable = false,
         isPause = false;

    // Movement and probes (knockback writes Force and the body's velocity).
    float speed = 0, direction = 0, Force = 0, WalkForce = 0, restriction = 0, pivotadjust = 0;
    float scale = 0;  // the object's facing scale, for brains that mirror the object
    sky::Vec2 StickForce;
    sky::Vec2 velocity;  // the velocity the pipeline last gave the body
    sky::Ref<sky::RigidBody2D> rb;
    sky::Ref<sky::Collider2D> coll, upcoll;
    uint32_t ground = 0;
    uint32_t building = 0;  // the building layers, read beside `ground` where both are the floor
    std::vector<uint32_t> colliders{0, 0, 0};  // [0] water
    bool istouchingwater = false;

    // Presentation.
    std::shared_ptr<sky::Material> material;
    sky::Ref<sky::SpriteRenderer> _sprite;
    sky::Ref<sky::Animator> anim;
    float FTT = 0, FTTT = 0;

    // The virtual operations, in their slots.
    void DefaultAnimation(int layer) override {}
    virtual float DamageTakenMultiplier() const;
    virtual bool CanReceiveStagger() const;
    virtual void Initialize();
    void FirstFrameStep() override;
    void CreationStep() override;
    void RemapRefs(sky::RefRemap& remap) override;
    virtual void StartAttacking();
    virtual void StartAttacking(float extraDamagepercent, float extraStrength);
    virtual void gethit(const Attackdata& hiterstatus);
    virtual void gethit(float dam, float direction, float strength, Element element);
    virtual void gethit(float dam, float direction, float strength, Element element, hitmode hm);
    virtual void gethit(float dam, float direction, float strength, Element element, hitmode hm, float stry);
    virtual void gethit(float dam, float direction, float strength, Element element, hitmode hm, float stry,
                        bool Elementattach);
    virtual void gethit2(float dam, float direction, float strength, Element element, hitmode hm, float stry,
                         bool Elementattach, const Attackdata* from);
    virtual void OnStaggerStarted();
    virtual void OnStaggerEnded() {}
    void PhysicsStep() override;
    void FrameStep() override;
    virtual void EnableEverything();
    virtual void DisableEverything();
    virtual void StopAttacking();
    virtual void ReceiveSuccessfulParry() { stiffness = 2; }
    virtual void StartParry();

    // Buff-driven stats.
    CreatureBuffCollection& Buffs();
    CreatureBuffCollection& selfBuff() { return Buffs(); }
    float ATK() const;
    void SetATK(float value);
    float UnbuffedAttack() const { return baseATK + equipmentAttack; }
    float AttackBonus() const { return ATK() - UnbuffedAttack(); }
    void SetEquipmentAttack(float value) { equipmentAttack = value; }
    float OutgoingDamageBonus() const;
    float OutgoingDamageMultiplier() const;
    void AddOutgoingDamageBonus(float bonus);
    void ClearOutgoingDamageBonus();
    void AddAttackBonus(float bonus);
    void ClearAttackBonus();
    void ApplyVulnerability(float bonus, float duration);
    void ApplyVulnerability(float bonus, float duration, sky::Object* source);
    float GetElementDamageMultiplier(Element element, bool ignitionDamage);
    float GetSourceDamageMultiplier(Mainbehavier* source, Element element, bool ignitionDamage) const;
    void BindSirinIgnition(std::function<int()> readStacks, Mainbehavier* source, SourceMultiplier damageMultiplier);
    float ElementResistanceMultiplier(Element element);
    ElementCombatRuntime& Elements();
    int UpgradeLevel() const;
    bool HasUpgrade(int level) const { return level > 0 && UpgradeLevel() >= level; }

    // State queries.
    bool IsStaggered() const { return isstunked; }
    // Down or dying: health is read first because the death step may not have
    // run yet this frame; a body that never entered play has no health yet.
    bool HasFallen() const { return isdead || (Initialized != 0 && health <= 0); }
    float StaggerNormalized() const;
    bool IsReactionFrozen() const { return reactionFreezeApplied; }
    bool IsModePaused() const { return isPause; }
    bool IsFreezeImmune() const;
    bool HasHurtInvulnerability() const;
    bool CanRunAI() const;
    bool IsHeroBody() const;

    // Dodge immunities.
    void GrantContinuousAttackDodge(float duration);
    bool ConsumeContinuousAttackDodge(const Attackdata& attack);
    void GrantDodgeDamageImmunity(Mainbehavier* damageSource, float unscaledDuration);
    bool HasDodgeDamageImmunity(const Attackdata* attackData);

    // Damage and health.
    void getdamage(float dam, Element element);
    float ReduceHealth(float currentdamage, Element E, Mainbehavier* source);
    float ReduceElementHealth(float amount, Element element, Mainbehavier* source);
    float ApplyFixedHealthLoss(float amount, Mainbehavier* source);
    void RestoreHealth(float amount);
    void NotifyHealthDamage(float healthBeforeDamage, Mainbehavier* source);
    void ReportTeamHealth();
    std::shared_ptr<Shield> addShield(float a, Element E, float d);
    void AddStagger(float amount);
    void TickStagger(float deltaTime);
    void ShowHealthBar();
    void TickBuffs(float deltaTime);
    void DisableAi();
    void EnableAi();
    void changecharacter();
    void DestroyEvent();
    void Destroy();

    // The element colour table; ids outside it read white.
    static sky::Color getcolorcode(Element element);
    // 燃烧 and 点燃 count as 火, 冰冻 and 烈霜 as 冰.
    static Element elementtransform(Element element);
    // The combatant's own camera feedback for a hit of this weight.
    void camerashake(float level);
    // Movement operations (mainbehavier_movement.cpp).
    void getgather(float angle, float strength);
    void CameraEffect();
    float PauseT = 0, Shakestr = 0;
    sky::Ref<sky::SceneObject> CurrentTarget;
    float targetReleaseDistance = 20;
    virtual void moveforword(float speed1);
    virtual void moveupword(float speed1);
    virtual void JumpAbove(float speed1);
    virtual void Move(float speed1);
    virtual void Move();
    virtual void FlipDirection();
    void faceatDirection();
    void DisableEverythingExpectMove();
    void FrameFrozen(float time);
    void SticktoClosestTarget(float speed1);
    sky::Vec2 SticktoClosestTargetForce(float speed1);
    sky::SceneObject* FindClosestTarget(const std::string& team);
    sky::SceneObject* FindClosestFacedTarget();
    sky::SceneObject* FindClosestTarget();
    sky::SceneObject* FindClosestTarget2(float dy, float dx);
    sky::SceneObject* FindClosestTarget(float dy, float dx);
    bool IsWithinTargetTrackingRange(const sky::SceneObject* target) const;
    void ClearDistantTarget();
    std::vector<sky::SceneObject*>& CompareDistance(std::vector<sky::SceneObject*>& objects) const;
    float directionfacetoPosition(sky::Vec3 position) const;
    float directionfacetotarget(const sky::SceneObject* target1) const;
    float directionfacetotarget(const sky::SceneObject* target1, sky::Vec3 _position) const;
    void setelement(int num);
    // Paints the weapon and slash visuals in the current element's colour.
    void setBladeColor();
    static Element getelement(int num);
    void camerashake();
    void PlayEffect(int Effect);
    void resetattackcount();
    static sky::Vec2 GetDownDirection(sky::Vec2 v);
    bool detectClosetoEdge(float height) const;
    bool detectClosetoSlope(float height) const;
    void SticktoGround();
    void StickToGround2();
    float GetTotalRotationZ() const;
    std::vector<Audio> sounds, generalsounds;
    std::string lastsound;
    std::string DeterminSound(Audio::Type at);
    static sky::Color getcolorcode(Element element, uint8_t opacity);
    sky::Ref<sky::SceneObject> weapon;  // the weapon sprite the weapon particles emit from
    sky::TexturePtr texture;             // the sprite texture last synchronised
    void Startparticle(int num);
    void StartWeaponparticle(int num);
    void BindSpriteRenderer();
    void SynchronizeSpriteProperties(sky::SpriteRenderer* renderer);
    sky::EventToken m_spriteSyncToken = 0;
    sky::Ref<sky::AudioSource> audioSource;  // null: the object's own source, found when a sound plays
    void animsound(int n);
    void PlaySound(const std::string& name);
    void PlaySound(const sky::AudioClipPtr& clip);

    // Reactions on the combatant (mainbehavier_reactions.cpp).
    void ApplyReactionDamage(float amount, Element element, Mainbehavier* source, const std::string& reaction);
    void ShowElementReaction(const std::string& reaction, Element element);
    void SetReactionFrozen(bool frozen);
    void EnsureFreezeVisual();
    void ReleaseFreezeStiffness();
    void HoldReactionFreeze(float deltaTime);
    void ClearElementReactions();
    void AddCrystallizeShield(float amount, Element element, float duration);
    // The older two-slot element path (mainbehavier_legacy_elements.cpp).
    ElementReact ElementReaction(Element e1, Element e2);
    void reactioncalculate(const std::string& react, float cd2using, float cd1using);
    void ElementCount();
    std::vector<sky::Ref<sky::SceneObject>> attack(float dam, float strength, Element element, float hitnum,
                                                   float distance, const std::string& t, AttackType AT);
    void ApplyLegacyElement(float& damage, Element element, const Attackdata* from);
    void TickLegacyElementTimers(float deltaTime);
    void TickLegacyFreeze();
    void TickLegacyElementEffects(float deltaTime);

private:
    bool GameplayHeld() const;
    bool IsTeamMember() const;
    void ApplyHealthPart(float damage, Element element, hitmode hm, const Attackdata* from);
    void ApplyKnockback(float direction, float strength, float stry, const Attackdata* from);
    void PlayHitEffect(Element element, hitmode hm);
    void ShowDamageNumber(float actual, Element element, bool immune);
    template <class F>
    void Guarded(const char* what, F&& f);
    float ReduceLegacyHealth(float damage, Element e, Mainbehavier* source);
    void HandleDeath();
    void FirstDeath();
    void RefreshStaggerBar();
    void EndStagger();
    void TickShields(float dt);
    void TickGameMode();
    void RefreshHealthBar();
    void TakeManagerTables();
    void TakeBodyParts();
    void TickWater();
    void TickDissolve(float dt);
    sky::Routine EndOfParry();

    FreshPtr<ElementCombatRuntime> m_elementRuntime;
};
