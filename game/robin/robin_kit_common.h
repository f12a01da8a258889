#pragma once
// The steps the two Robin kits take alike: the named effects at the pivot with
// their trimmed-key lookup, the ground-contact test of the body's colliders,
// the animation check's common steps, the switch dodge's guard and the cast
// zoom, and the steps of the switch and of the two state machines that are
// alike. Each kit derives from it for the names they share, keeps its own
// fields and calls these with them.
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/physics_types.h"

namespace sky {
class Animator;
class Collider2D;
class RigidBody2D;
class SceneObject;
class Transform;
}  // namespace sky
class Controlable;
class RobinStageEffects;
class 知更鸟技能机制;
class 角色基础代码;

class RobinKitCommon {
public:
    // A named effect the clips spawn at the pivot.
    struct EffectEntry {
        std::string key;
        sky::Ref<sky::SceneObject> effectTemplate;  // the effect's object template (`template` is a C++ keyword)
        bool overrideParticleColor = false;
        sky::Color particleColor{1, 1, 1, 1};
        bool followPivot = false;
        float lifetime = 5;  // 0 or less: the effect cleans up after itself
    };
    // The pieces of a kit's effect table, borrowed for one call.
    struct EffectTable {
        const std::vector<EffectEntry>& dictionary;
        std::unordered_map<std::string, size_t>& lookup;  // trimmed key -> index in the dictionary
        bool& lookupDirty;
        sky::Ref<sky::Transform>& pivot;
    };

    // Animator state names both kits default to, and the lengths of their clips.
    static constexpr const char* kIdleState = "知更鸟待机";
    static constexpr const char* kWalkState = "知更鸟走路";
    static constexpr const char* kJumpState = "知更鸟跳跃";
    static constexpr const char* kAirborneIdleState = "知更鸟空中待机";
    static constexpr const char* kAirborneMoveState = "知更鸟空中移动";
    static constexpr const char* kSkillState = "知更鸟战技";
    static constexpr const char* kAttackState = "知更鸟普攻";
    static constexpr const char* kSecondAttackState = "知更鸟普攻2";
    static constexpr float kAttackSeconds = 7.0f / 15, kSecondAttackSeconds = 1, kSkillSeconds = 17.0f / 15;
    static constexpr const char* kPivotName = "Epivot";
    static constexpr int kPortraitIndex = 4;  // the HUD's dark-blue head
    static constexpr float kMoveDeadZone = 0.01f;
    static constexpr float kLandedRise = 0.1f;  // a landing body rises no faster than this
    static constexpr float kGroundNormalY = 0.5f;
    static constexpr float kLandingSpeed = 0.5f;

    // --- named effects ---
    static std::string TrimmedKey(const std::string& text);
    // Every non-blank key under its trimmed form, the first of a repeated key kept
    // (a warning for each repeat, on the owner).
    static void RebuildLookup(std::unordered_map<std::string, size_t>& lookup, const std::vector<std::string>& keys,
                              const sky::SceneObject* owner);
    // The named effect at the pivot: nothing outside play, while gameplay is paused
    // or for a blank key; the lookup rebuilt when dirty; a warning for a key without
    // an entry or template, and for a missing pivot (found by name on first use).
    static sky::SceneObject* SpawnNamedEffect(const std::string& key, EffectTable table, sky::SceneObject& owner);
    // A copy of the template at the pivot, made its child (keeping its world
    // placement) when following, activated, its particle systems recoloured
    // when asked, destroyed after `lifetime` seconds when above 0.
    static sky::SceneObject* SpawnAtPivot(sky::SceneObject& effectTemplate, sky::Transform& pivot, bool followPivot,
                                          bool overrideParticleColor, sky::Color particleColor, float lifetime);

    // --- ground ---
    // On the ground: an enabled, solid collider touches something with an upward
    // normal below the centre of mass, and the body does not rise faster than the
    // landing speed (the first such contact decides).
    static bool TouchesGround(const std::vector<sky::Ref<sky::Collider2D>>& colliders,
                              std::span<sky::ContactPoint2D> contacts, const sky::RigidBody2D& rb);

    // --- the animation check ---
    // Its first steps: nothing without an active, enabled animator with a controller
    // or without a desired state; the state is the layer-0 hash of the full path
    // ("Base Layer." + the name unless it holds a "."); a missing one warns once
    // until a state is found again (`lastMissing` remembers it). Answers whether a
    // state was found.
    static bool ResolveAnimatorState(const sky::Animator* a, const std::string& desired, std::string& lastMissing,
                                     const sky::SceneObject* owner, int& stateHash);
    // Its last steps: an air animation already current or faded into stays, else it
    // cross-fades over `airCrossFade` seconds when above 0 and a state is current;
    // otherwise a state already shown stays unless restarted, and the rest plays
    // from its start.
    static void ShowAnimatorState(sky::Animator& a, int stateHash, bool airAnimation, float airCrossFade, bool restart);

    // --- the switch dodge and the cast zoom ---
    // The parry's replacement: for the selected hero with a body, rigid body and
    // health the legacy parry lock is released; unless already dashing, a shared
    // dodge charge enters Dash and none returns to idle.
    static void StartSwitchDodge(角色基础代码& kit, bool selected, bool hasRigidbody, bool alreadyDashing);
    // The camera held at its base size / zoom (zoom at least 1, size at least 0.01)
    // for `hold` seconds, only for the selected hero and a camera with its virtual
    // camera and a size list.
    static void HoldCastZoom(bool selected, float zoom, float hold);
    static bool SameZoom(float a, float b);

    // --- the field, the input and the state machine's shared steps ---
    // While the body finishes an action begun before a switch-out nothing else of
    // the frame runs but the base frame step, held while paused or locked.
    enum class Finishing { No, Held, Stepped };
    static Finishing StepFinishingAction(角色基础代码& kit);
    // The creation's shared part: the body never parries by itself, the stage show
    // and the skill kit are the object's when unset, and the object's colliders
    // serve the ground test. Answers the rigid body's gravity scale (the base's
    // without one).
    static float TakeBodyParts(角色基础代码& kit, sky::Ref<RobinStageEffects>& stageEffects,
                               sky::Ref<知更鸟技能机制>& skillKit, std::vector<sky::Ref<sky::Collider2D>>& colliders);
    // The body exists and the game manager's active hero is this object.
    static bool IsSelected(const 角色基础代码& kit);
    static bool PausedOrLocked();
    // Selected, controllable, not paused or locked, time running, not disabled,
    // not stiff and alive.
    static bool InputAllowed(const 角色基础代码& kit, bool selected);
    // The attack press: the on-screen button's press while gameplay input is
    // allowed, the body's attack input, or the key's press with the cursor locked.
    static bool AttackPressed(const Controlable* body);
    // A held input's press: held now, not held the frame before.
    static bool Pressed(bool held, bool& heldLastFrame);
    static bool HasMoveInput(const Controlable* body);
    // -1 facing left, else 1.
    static float Facing(const Controlable* body);
    // Force, walk force and horizontal velocity 0.
    static void StopHorizontalMotion(角色基础代码& kit, sky::RigidBody2D* rb);
    // The skill cast's invulnerability on, or off only when the cast gave it.
    static void SetCastInvulnerability(Controlable* body, bool& castInvulnerable, bool on);
    // Idle and Walk: a dash, jump or attack first; off the ground, Fall; else walk
    // and take Walk or Idle by the move input.
    static void UpdateGrounded(角色基础代码& kit);
    // Jump (the jump speed upward) or Fall: the body's jump and fall flags.
    static void EnterJumpOrFall(Controlable& body, sky::RigidBody2D* rb, bool jump, float jumpSpeed);
    // Jump and Fall: a dash or attack first; walk; landed (vertical speed 0.1 or
    // less on the ground), back to idle; a jump falling, Fall.
    static void UpdateAirborne(角色基础代码& kit, const sky::RigidBody2D* rb);
    static void ExitJumpOrFall(Controlable& body);
    static bool CheckJumping(角色基础代码& kit);
    static bool CheckDash(角色基础代码& kit);
    // The dash's start: the stick's direction beyond 0.01 (faced), else backwards
    // from the facing; turning saved and stopped, the dash timers 0, the body
    // invincible and dashing, no gravity, the Robin dash speed on body and rigid
    // body. Answers whether the dash follows the stick.
    static bool BeginDash(角色基础代码& kit, sky::RigidBody2D* rb, float facing, float& speed, float& direction,
                          bool& turnaroundWasAllowed);
    // The perfect-dodge test of a dash and its skill energy.
    static void RewardPerfectDodge(角色基础代码& kit);
    // The dash's end: invincible only as given, not dashing, turning as it was.
    static void EndDash(Controlable& body, bool invincible, bool turnaroundWasAllowed);
    // A clip's end returns the selected hero to idle, except from the states that
    // end on their own timers.
    static void OnAnimationEnd(角色基础代码& kit, bool selected);
    // The current state's exit, when one was entered, and the machine uninitialised.
    static void ForgetState(角色基础代码& kit, bool& stateInitialized);
    // The switch-in's body: at rest, free of every action flag, allowed to jump,
    // walk, attack and use abilities, invincible and turning only as given.
    static void ResetBodyForSwitchIn(角色基础代码& kit, sky::RigidBody2D* rb, bool invincible, bool mayTurn);
    // The switch-in's HUD: the widget shared with the body and shown, the portrait,
    // the energy bar (its sprite too when asked) and the ultimate counter.
    static void ShowHud(角色基础代码& kit, Controlable& body, bool setEnergyBarSprite);
    // The switch-out's end: stopped, the widget hidden, the base's switch-out.
    static void LeaveField(角色基础代码& kit, sky::RigidBody2D* rb);
    // --- the stage floor ---
    // The stage floor below a point: a ray from one unit above it straight down,
    // `distance` long, against the layers of `mask`, triggers ignored; the nearest
    // hit facing up (normal y at least 0.5) on no combatant gives the height,
    // else the fallback.
    static float ProbeStageGround(sky::Vec3 position, float fallback, uint32_t mask, float distance,
                                  std::span<sky::RaycastHit2D> hits);
    // The end of a performance: the stage show stopped and unanchored; after a
    // flight the body may turn again and rests with its gravity reset, simulated
    // only for the selected hero.
    static void EndStageAndLand(角色基础代码& kit, RobinStageEffects* stage, bool wasAirborne, bool selected);
};
