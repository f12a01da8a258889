#pragma once
// The shared builder of hero templates: the hero body (the kit heroes'
// `Controlable`, or the state-machine hero's `Player`, as the desc chooses), a rigid
// body and a box on the "Player" layer, the melee hit volumes as `attackarea`
// children, the camera anchor "CMP", a sprite renderer fed from a sprite
// library through a resolver, and an `Animator` whose controller holds the
// states, parameters and clip events a kit names. A kit supplies its own
// kit component, look, clip timings and states.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/sprite_library.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/methods.h"
#include "engine/core/scene_object.h"
#include "game/combat/mainbehavier.h"

class 玩家主要代码;

namespace content {

constexpr int kHeroGroundLayer = 8;
constexpr int kHeroEnemyLayer = 9;
constexpr int kHeroPlayerLayer = 10;
constexpr int kBuildingLayer = 11;  // solid structures a hero stands on beside the ground
constexpr int kOneWayLayer = 12;    // ledges passed from below
constexpr const char* kHeroSkinCategory = "Hero";

// The poses drawn for a hero; each is one label of the skin's category.
enum class HeroPose { Stand, Walk, Attack, Skill, Jump, Fall, Dash, Parry, Ultimate };
const char* HeroPoseLabel(HeroPose pose);

// Colours of a placeholder hero drawn in code.
struct HeroLook {
    sky::Color32 body{70, 90, 160, 255};
    sky::Color32 trim{230, 220, 190, 255};
    sky::Color32 weapon{200, 230, 255, 255};
    sky::Color32 hair{40, 40, 50, 255};
};

// One clip event: a call by name, without an argument or with one (a whole
// number or enum value, a number, a text, or two numbers as a vector).
struct HeroClipEvent {
    float time = 0;
    std::string function;
    sky::EventArgKind argKind = sky::EventArgKind::None;
    int intParameter = 0;
    float floatParameter = 0;
    std::string stringParameter;
    sky::Vec2 vectorParameter{};
};

HeroClipEvent HeroCall(float time, const char* function);
HeroClipEvent HeroCallInt(float time, const char* function, int value);
HeroClipEvent HeroCallEnum(float time, const char* function, int value);
HeroClipEvent HeroCallFloat(float time, const char* function, float value);
HeroClipEvent HeroCallText(float time, const char* function, std::string text);
HeroClipEvent HeroCallVector(float time, const char* function, sky::Vec2 value);

// Clip events that set the next strike's numbers on the body (see HeroSwingTuning).
inline constexpr const char* kSwingPercentEvent = "SwingPercent";
inline constexpr const char* kSwingKnockbackEvent = "SwingKnockback";
inline constexpr const char* kSwingWeightEvent = "SwingWeight";
inline constexpr const char* kSwingCameraEvent = "SwingCameraEffect";
inline constexpr const char* kSwingLiftEvent = "SwingLift";

// The numbers of the next strike, set by clip events at a swing's start: the
// body's attack percentage, knockback, upward knockback, hit weight (1 heavy,
// 0 light) and the strength of its camera feedback (a parry's strong feedback
// ends with it). It writes on the object's combatant, whichever body it is.
class HeroSwingTuning final : public sky::Behaviour {
public:
    SKY_COMPONENT(HeroSwingTuning)
    SKY_METHODS();

    void SwingPercent(float percent);
    void SwingKnockback(float strength);
    void SwingWeight(int heavy);
    void SwingCameraEffect(float strength);
    void SwingLift(float strengthY);
};

// The swing-number events at time 0 of a clip; the camera feedback is none
// unless given.
std::vector<HeroClipEvent> SwingNumberEvents(float percent, float knockback, bool heavy, float cameraEffect = 0);
// The same with the upward knockback, as the older heroes' clips set it.
std::vector<HeroClipEvent> SwingNumberEvents(float percent, float knockback, float lift, bool heavy,
                                             float cameraEffect);

// A transition of a hero state: to a state of the same layer when every
// condition holds, and, with an exit time, not before that normalised time.
struct HeroTransitionDesc {
    std::string to;
    std::vector<sky::AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
};

// One animator state of the hero's controller (layer 0).
struct HeroStateDesc {
    std::string name;
    float length = 0.5f;  // seconds
    bool loop = false;
    HeroPose pose = HeroPose::Stand;
    std::vector<HeroClipEvent> events;
    // Labels of the skin's drawn frames, spread evenly over the clip; empty
    // shows the pose for the whole clip.
    std::vector<std::string> frames;
    // The clip's own name, as the kit looks it up (Animator::ClipLength);
    // empty names it "<hero>.<state>".
    std::string clip;
    // Empty: the state changes only when the code plays another.
    std::vector<HeroTransitionDesc> transitions;
};

// One melee hit volume: a trigger circle on a child, in the hero's local space.
struct HeroHitVolume {
    sky::Vec2 offset{1.2f, 0};
    float radius = 1.2f;
};

// Which body the hero stands on: the kit heroes' `Controlable` (a kit beside
// it), the state-machine hero's `Player` or the older heroes' `玩家主要代码`
// (a driver beside it).
enum class HeroBodyKind { Kit, StateMachine, Older };

struct HeroBodyDesc {
    std::string name;  // template and object name
    HeroBodyKind body = HeroBodyKind::Kit;
    Mainbehavier::Element element = Mainbehavier::Element::无;
    float maxHealth = 1000;
    float baseATK = 100;
    float speed = 12;
    sky::Vec2 bodySize{1, 2};
    float scale = 1;
    // Normal shows the element icons (an element pool must exist); NoUI shows none.
    Mainbehavier::CreatureType creatureType = Mainbehavier::CreatureType::Normal;
    HeroLook look;
    HeroLook transformedLook;  // drawn as the transformed skin
    std::string sortingLayer = "Entity";  // of the hero's sprite renderer (drawn in the pixel look); empty: the default layer
    std::vector<HeroHitVolume> hitVolumes{{{1.2f, 0}, 1.2f}, {{2.4f, 0}, 0.9f}};
    std::vector<HeroStateDesc> states;  // the first is the default state
    // Child paths whose sprite resolvers show the same labels as the body, frame
    // for frame (layers drawn over the figure: a slash, a burning blade).
    std::vector<std::string> overlayPaths;
    std::vector<std::pair<std::string, sky::AnimatorParameterType>> parameters;
    // The older body of a hero that is a subclass of it (none: the plain body).
    std::function<玩家主要代码*(sky::SceneObject& hero)> olderBody;
    // Adds the kit component (and anything else the kit needs) after the body exists.
    std::function<void(sky::SceneObject& hero)> addKit;
};

// Names the ground, enemy, player, building and one-way layers when nothing
// has named them yet.
void NameHeroLayers();

// Clip events of a plain melee swing: arm the hit volumes at `strike`, stop at `stop`.
std::vector<HeroClipEvent> MeleeSwingEvents(float strike, float stop);

sky::SpriteLibraryAssetPtr DrawHeroSkin(const HeroLook& look, const std::string& name);
sky::AnimatorControllerPtr BuildHeroController(const HeroBodyDesc& desc);
// Builds the hero on root (an empty object); the kit is added last.
void BuildHeroBody(sky::SceneObject& root, const HeroBodyDesc& desc);
// Registers the builder as a template under desc.name.
void RegisterHeroTemplate(HeroBodyDesc desc);

}  // namespace content
