#pragma once
// The steps the two Robin kits take alike: the named effects at the pivot with
// their trimmed-key lookup, the ground-contact test of the body's colliders,
// the animation check's common steps, the switch dodge's guard and the cast
// zoom. Each kit keeps its own fields and calls these with them.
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

    static constexpr const char* kPivotName = "Epivot";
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
};
