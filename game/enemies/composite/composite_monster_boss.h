#pragma once
// The brain of the composite monster, a two-legged puppet boss beside its
// `Enemy` body. The lower body walks, stomps with either leg, digs its tail
// into the ground and jumps at the hero; the upper body drills with its right
// arm, swipes with its left and fires a tracking laser from its tail. Below a
// health fraction both halves choose their moves apart, on their own animator
// layers (0 the lower body, 2 the upper). Two breakable legs collapse the boss
// for a while; it may enter the arena by dropping from above. It decides in
// the after-frame step, flies in the physics step and deals damage only when
// its clips call `Attack` and `ContinuousAttack`.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite.h"
#include "game/combat/continuous_attack_window.h"
#include "game/combat/enemy_handlers.h"
#include "game/combat/mainbehavier.h"

namespace sky {
class Animator;
class AnimationClip;
class CircleCollider2D;
class Collider2D;
class LineRenderer;
class RigidBody2D;
class SpriteRenderer;
struct CallArg;
}  // namespace sky
class CompositeMonsterAnimation;
class CompositeMonsterLeg;
class Enemy;

class CompositeMonsterBoss : public sky::Behaviour, public IEnemyStaggerHandler, public IEnemyParryHandler {
    SKY_COMPONENT(CompositeMonsterBoss)
    SKY_METHODS();

public:
    enum class Move { LeftStomp = 0, RightStomp = 1, Drill = 2, Scrape = 3, TailDig = 4, TailLaser = 5 };
    // A move or none; two are equal when both are empty or hold the same move.
    using OptionalMove = std::optional<Move>;

    // One row of the attack table: the animator trigger, the state and its layer, as hashes.
    struct AttackState {
        int Trigger = 0;
        int State = 0;
        int Layer = 0;
        AttackState() = default;
        AttackState(std::string_view trigger, std::string_view state, int layer);
    };

    // A move's hit circle: a circle collider on the animated puppet.
    struct Hitbox {
        sky::Ref<sky::CircleCollider2D> collider;
        float attackMultiplier = 1;
        sky::Vec2 Center() const;
        float Radius() const;
    };

    // What a move choice looks at.
    struct Situation {
        sky::Vec2 d;  // hero minus boss
        bool leftBroken = false, rightBroken = false;
        bool hasLaser = false;
        OptionalMove lastMove, activeMove, upperMove, lastUpperMove;
        float drillMinRightOffset = 3;
        float phaseTwoStompRange = 4.8f;
    };
    // A fresh uniform number in [0, 1].
    using Draw = std::function<float()>;

    static const std::array<AttackState, 6> Attacks;  // indexed by Move
    static const int Idle, Ready, Collapse, Falling, Takeoff, Landing;

    static constexpr float LaserDuration = 3;
    static constexpr float CollapseDuration = 3;
    static constexpr float LegRepairDuration = 30;
    static constexpr Mainbehavier::Element PhysicalElement = Mainbehavier::Element::无;
    static constexpr float DefaultKnockback = 6;
    static constexpr float DefaultKnockbackY = 2;

    static constexpr float kEntranceHeight = 37;
    static constexpr float kEntranceDuration = 0.86f;
    static constexpr float kJumpDuration = 1.05f;
    static constexpr float kJumpHeight = 13;
    static constexpr float kJumpRest = 8;
    static constexpr float kFirstJumpWait = 3;
    static constexpr float kEntryTimeout = 0.45f;  // a move whose state never comes is given up
    static constexpr float kLaserReach = 55;
    static constexpr float kLaserTickEvery = 0.32f;
    static constexpr float kHighAbove = 5.5f;  // the hero this far above counts as well above
    static constexpr float kReach = 12;        // moves start only within this box around the boss
    static constexpr const char* kTagPrefix = "Composite_";
    static constexpr const char* kLaserTag = "Composite_TailLaser";
    static constexpr const char* kLandingTag = "Composite_JumpLanding";

    CompositeMonsterBoss();

    // Tuning.
    float laserTurnSpeed = 28;
    float laserTickMultiplier = 0.28f;
    float detectionRange = 32;
    float approachSpeed = 4;
    float recoveryTime = 0.65f;
    bool dropEntrance = false;
    float continuousInterval = 0.25f;
    float phaseTwoHealth = 0.5f;
    float phaseTwoStompRange = 4.8f;
    float drillMinRightOffset = 3;
    // The dirt fall of the tail dig.
    std::vector<sky::SpritePtr> dirtClumpSprites;
    sky::SpritePtr dirtDebrisSprite;
    int dirtClumpCount = 6;
    float dirtSpread = 7;
    float dirtClumpRadius = 0.9f;
    float dirtDamage = 0.45f;
    float dirtWarning = 0.45f;
    float dirtInterval = 0.12f;
    float dirtFallTime = 0.55f;

    // Scene references.
    Hitbox leftStompHitbox, rightStompHitbox, drillHitbox, scrapeHitbox, tailDigHitbox, landingHitbox;
    sky::Ref<sky::LineRenderer> tailLaser;
    sky::Ref<sky::SceneObject> tailLaserImpact;
    std::vector<sky::Ref<sky::SpriteRenderer>> collapseSparks;
    std::vector<sky::SpritePtr> collapseSparkFrames;
    sky::Ref<CompositeMonsterLeg> leftLeg, rightLeg;
    uint32_t groundLayers = 0;

    // Run-time state.
    sky::Ref<Enemy> enemy;
    sky::Ref<sky::Animator> animator;
    sky::Ref<sky::RigidBody2D> body;
    sky::Ref<sky::Collider2D> hull;
    sky::Ref<CompositeMonsterAnimation> animationDriver;
    OptionalMove activeMove, lastMove;
    bool entered = false;
    float entryTime = 0, wait = 0;
    bool resetPending = false;
    OptionalMove upperMove, lastUpperMove;
    bool upperEntered = false;
    float upperEntryTime = 0, upperWait = 0;
    sky::Ref<sky::SceneObject> attackWarning, upperWarning;
    std::unordered_map<int, float> warningDurations;
    float collapseRemaining = 0;
    bool enteredCollapse = false, staggerCollapse = false;
    float leftRepair = 0, rightRepair = 0;
    bool entrancePending = false;
    sky::Vec2 entranceLanding;
    std::vector<sky::Ref<sky::SpriteRenderer>> entranceRenderers;
    bool airborne = false, landing = false;
    float jumpWait = kFirstJumpWait;
    float flightTime = 0, flightDuration = 0, flightHeight = 0, savedGravity = 1;
    sky::Vec2 flightStart, flightEnd;
    OptionalMove continuousMove;
    bool continuousLanding = false;
    ContinuousAttackWindow continuousAttack;
    float laserRemaining = 0, laserTick = 0, laserAngle = 0, sparkTime = 0;
    OptionalMove resolvingMove;
    // A dirt clump's hit is being delivered: a parry of it is no parry of a move.
    bool ResolvingProjectileHit = false;

    void CreationStep() override;
    void AfterFrameStep() override;
    void PhysicsStep() override;
    void DisabledStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

    bool CanBeStaggered() const override;
    void OnEnemyStaggerStarted() override;
    void OnEnemyStaggerEnded() override;
    void OnAttackParried(bool wasTelegraphed) override;

    bool PhaseTwo() const;
    static bool IsUpperBody(Move m) { return m == Move::Drill || m == Move::Scrape || m == Move::TailLaser; }
    static const char* MoveName(Move m);

    // Move choice (composite_monster_choice.cpp).
    static Move ChoosePhaseOne(const Situation& s, const Draw& r);
    static OptionalMove ChooseLower(const Situation& s, const Draw& r);
    static Move ChooseUpper(const Situation& s, const Draw& r);
    Situation Look(sky::Vec2 d) const;

    // Running moves and warnings (composite_monster_moves.cpp).
    bool Usable(Move m) const;
    bool BeginAttack(Move m);
    bool BeginUpper(Move m);
    void StopLower(bool interrupt);
    void StopUpper(bool interrupt);
    void ResetAnimation(bool lower, bool upper);
    sky::SceneObject* WarningAnchor(Move m) const;
    void ShowMainWarning(float time, sky::SceneObject* anchor);
    void ClearMainWarning();
    void ClearUpperWarning();

    // Clip events and hits (composite_monster_hits.cpp).
    void Attack(const sky::CallArg& evt);
    void ContinuousAttack(const sky::CallArg& evt);
    void StopContinuousAttack();
    bool CanReleaseAttack() const;
    const Hitbox* HitboxOf(Move m) const;
    bool DeliverCircleHit(Move m, bool continuous);
    bool DeliverLandingHit(bool continuous);
    void StartLaser();
    void StopLaser();
    void TickLaser(sky::Vec2 aim, float dt);

    // Legs, flights and the ground (composite_monster_flights.cpp).
    CompositeMonsterLeg* FindTouchedLeg(sky::Collider2D& projectile) const;
    bool CanDamageLeg() const;
    void BreakLeg(CompositeMonsterLeg& leg);
    void StartFlight(sky::Vec2 destination, float duration, float height);
    void CancelFlight(bool keepWarning);
    bool TryGetLanding(sky::Vec2 target, sky::Vec2& destination) const;
    bool IsGrounded() const;
    bool AtLedge(float s) const;
    bool TickCollapse(float dt);
    void TickLegRepair(CompositeMonsterLeg* leg, float& timer, float dt);
    void PlayCollapse();
    void UpdateCollapseSparks(float dt);

    // The tail dig's dirt fall (composite_monster_dirt.cpp).
    void SpawnDirtFall();

private:
    struct HeroView {
        Mainbehavier* hero = nullptr;
        sky::Vec2 position;
    };
    struct EventSource {
        bool landing = false;
        OptionalMove move;
    };

    sky::Vec2 Position2() const;
    bool AnimatorActive() const;
    bool BodyAlive() const;
    std::optional<HeroView> FindHero() const;
    void PhaseOneTick(bool grounded, const HeroView& hero, float dt);
    void PhaseTwoTick(bool grounded, const HeroView& hero, float dt);
    void PhaseTwoLower(sky::Vec2 d);
    bool TryJump(sky::Vec2 d, sky::Vec2 heroAt);
    void WalkToward(sky::Vec2 d);
    void CarryOutPendingReset();
    bool RunEntrance();
    bool RunLanding();
    void Follow(Move m, bool& enteredFlag, float& waited, bool upper, float dt);
    void CollectWarningDurations();
    void HideForEntrance();
    void StopEverything();
    // Hits (composite_monster_hits.cpp).
    std::optional<EventSource> ResolveSource() const;
    bool SourceRuns(const EventSource& s) const;
    bool CircleOf(bool forLanding, Move m, sky::Vec2& center, float& radius);
    bool HittableFoeIn(sky::Vec2 center, float radius) const;
    void TryContinuousHit();
    void TickContinuous(float dt);
    bool Strike(sky::Vec2 center, float radius, float multiplier, const std::string& tag, bool continuous);
    void HideLaser();
    // Flights.
    float HullBottomOffset() const;  // hull bottom minus the boss's y; 0 without a hull
    void SetForcedFall(bool on);
    bool ForcedFall() const;
    void AdvanceFlight(float step);

    bool m_forcedFall = false;  // stands in for the driver's flag when there is no driver
};
