/*
 * Turns a HeroBodyDesc into a playable hero object. RegisterHeroTemplate stores the desc in a
 * template, and each build then draws the skin, assembles the animator controller, adds the
 * components and the chosen body, copies the stats and lets the kit finish. Clips hold no sprites,
 * only labels, which the sprite resolver looks up in the skin, so clip and skin must agree on
 * category and label. Clip events work by name too: the swing events reach HeroSwingTuning, which
 * writes the numbers on the body before the hit volumes are armed.
 */
#include "content/heroes/hero_body.h"

#include <algorithm>
#include <array>
#include <memory>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "game/combat/projectiles/attackarea.h"
#include "game/render/simple_flash.h"
#include "game/team/controlable.h"
#include "game/team/older/player_main_code.h"
#include "game/team/statemachine/player.h"

namespace content {
namespace {

constexpr int kSpriteWidth = 32;
constexpr int kSpriteHeight = 32;
// 32 pixels at 16 per unit give a sprite 2 units square, as tall as the default bodySize.
constexpr float kPixelsPerUnit = 16;
constexpr float kHeroGravityScale = 7;
// DrawHeroSkin draws just the poses listed here. A new pose needs an entry here, a label in
// HeroPoseLabel and, unless it should look like Stand, a case in ShapeOf.
constexpr std::array kPoses{HeroPose::Stand, HeroPose::Walk, HeroPose::Attack, HeroPose::Skill, HeroPose::Jump,
                            HeroPose::Fall,  HeroPose::Dash, HeroPose::Parry,  HeroPose::Ultimate};

// A small canvas for the placeholder figure; y grows upwards.
struct Canvas {
    sky::TexturePtr texture;
    void Rect(int x0, int y0, int w, int h, sky::Color32 c) const {
        // Clipping to the canvas lets a shape run over the edge. The Ultimate blade starts at (22,
        // 25) and climbs diagonally, so 7 of its 13 pixels fall below y = 32 and are drawn.
        for (int y = std::max(y0, 0); y < std::min(y0 + h, kSpriteHeight); ++y)
            for (int x = std::max(x0, 0); x < std::min(x0 + w, kSpriteWidth); ++x) texture->SetPixel32(x, y, c);
    }
};

// Where the arm and blade point in each pose: (dx, dy) per step from the shoulder.
struct PoseShape {
    // In pixels: legSpread is counted to each side of the centre column, and bodyLift raises the
    // whole figure.
    int legSpread, bodyLift, armDx, armDy, bladeLength;
};

PoseShape ShapeOf(HeroPose pose) {
    switch (pose) {
    case HeroPose::Walk: return {3, 0, 1, -1, 5};
    case HeroPose::Attack: return {2, 0, 2, 0, 11};
    case HeroPose::Skill: return {2, 0, 1, 1, 9};
    case HeroPose::Jump: return {1, 3, 1, 1, 5};
    case HeroPose::Fall: return {2, 2, 1, -1, 5};
    case HeroPose::Dash: return {4, 0, -1, 0, 5};
    case HeroPose::Parry: return {2, 0, 0, 1, 8};
    case HeroPose::Ultimate: return {3, 1, 1, 2, 13};
    case HeroPose::Stand: break;
    }
    return {1, 0, 1, -1, 5};
}

// A figure facing +x: legs, torso, head with hair, an arm and a blade whose
// angle and length tell the pose apart.
sky::SpritePtr DrawPose(const HeroLook& look, HeroPose pose, const std::string& name) {
    auto texture = sky::Texture::Create(kSpriteWidth, kSpriteHeight, name);
    // Only the figure is painted below, so the rest of the canvas has to start out transparent.
    texture->Fill({0, 0, 0, 0});
    Canvas c{texture};
    const PoseShape s = ShapeOf(pose);
    const int cx = 14, lift = s.bodyLift;
    c.Rect(cx - s.legSpread, 1 + lift, 2, 9, look.body);               // back leg
    c.Rect(cx + s.legSpread, 1 + lift, 2, 9, look.body);               // front leg
    c.Rect(cx - 3, 10 + lift, 8, 10, look.body);                       // torso
    c.Rect(cx - 3, 14 + lift, 8, 1, look.trim);                        // belt
    c.Rect(cx - 2, 20 + lift, 6, 6, look.trim);                        // head
    c.Rect(cx - 3, 25 + lift, 7, 2, look.hair);                        // hair
    c.Rect(cx + 3, 23 + lift, 1, 1, look.hair);                        // eye, on the facing side
    int x = cx + 5, y = 18 + lift;
    // The arm takes three full steps of (armDx, armDy) and leaves x and y where the blade begins.
    // For Attack that is (19, 18) to (25, 18).
    for (int i = 0; i < 3; ++i, x += s.armDx, y += s.armDy) c.Rect(x, y, 2, 2, look.trim);  // arm
    for (int i = 0; i < s.bladeLength; ++i) {
        c.Rect(x, y, 1, 1, look.weapon);
        // The blade follows the sign of the arm's step, one pixel at a time, so that it has no
        // gaps even where the arm moves by 2.
        x += s.armDx != 0 ? (s.armDx > 0 ? 1 : -1) : 0;
        y += s.armDy != 0 ? (s.armDy > 0 ? 1 : -1) : (s.armDx == 0 ? 1 : 0);
    }
    return sky::Sprite::CreateNormalized(texture, {0, 0, float(kSpriteWidth), float(kSpriteHeight)}, {0.5f, 0.5f},
                                         kPixelsPerUnit, name);
}

// Converts one state into a clip. The labels share the length evenly: 4 labels over 0.5 s run at 8
// per second, 0.125 s each. The 0.01 floor keeps a zero length from dividing by zero.
sky::AnimationClipPtr StateClip(const HeroBodyDesc& desc, const HeroStateDesc& state) {
    const std::string clipName = state.clip.empty() ? desc.name + "." + state.name : state.clip;
    auto clip = std::make_shared<sky::AnimationClip>(clipName, state.length);
    clip->loop = state.loop;
    std::vector<std::string> labels = state.frames;
    if (labels.empty()) labels.push_back(HeroPoseLabel(state.pose));
    const float rate = static_cast<float>(labels.size()) / std::max(state.length, 0.01f);
    // The empty path addresses the animated object itself; the overlay paths get the same labels
    // at the same rate and so stay in step with it.
    clip->AddLabelFrames("", kHeroSkinCategory, labels, rate);
    for (const std::string& path : desc.overlayPaths) clip->AddLabelFrames(path, kHeroSkinCategory, labels, rate);
    // Set again once the frames are in, so that the clip's end rests on state.length and not on
    // the label tracks.
    clip->SetLength(state.length);
    for (const HeroClipEvent& e : state.events) {
        sky::AnimationEvent event;
        event.time = e.time;
        event.functionName = e.function;
        event.argKind = e.argKind;
        event.intParameter = e.intParameter;
        event.floatParameter = e.floatParameter;
        event.stringParameter = e.stringParameter;
        event.vectorParameter = {e.vectorParameter.x, e.vectorParameter.y, 0};
        clip->AddEvent(event);
    }
    return clip;
}

// Adds one child per volume, named from "attackarea1" upwards, and appends it to the body's own
// list in desc order. The offsets are local, so desc.scale enlarges them with the hero. The two
// default circles cover x from 0 to 2.4 and from 1.5 to 3.3, a reach without a gap.
void AddHitVolumes(sky::SceneObject& root, std::vector<sky::Ref<attackarea>>& areas, const HeroBodyDesc& desc) {
    int index = 1;
    for (const HeroHitVolume& v : desc.hitVolumes) {
        sky::SceneObject* child = sky::SceneObject::Create("attackarea" + std::to_string(index++), root.transform());
        child->SetLayer(kHeroPlayerLayer);
        child->transform()->SetLocalPosition({v.offset.x, v.offset.y, 0});
        auto* circle = child->AddComponent<sky::CircleCollider2D>();
        circle->SetRadius(v.radius);
        circle->SetIsTrigger(true);
        auto* area = child->AddComponent<attackarea>();
        area->owner = &root;
        area->enemytag = "enemy";
        // Both roles share a single collider, so the big and the small circle have the same reach.
        area->bigcircle = circle;
        area->smallcircle = circle;
        areas.push_back(area);
    }
}

}  // namespace

const char* HeroPoseLabel(HeroPose pose) {
    switch (pose) {
    case HeroPose::Stand: return "Stand";
    case HeroPose::Walk: return "Walk";
    case HeroPose::Attack: return "Attack";
    case HeroPose::Skill: return "Skill";
    case HeroPose::Jump: return "Jump";
    case HeroPose::Fall: return "Fall";
    case HeroPose::Dash: return "Dash";
    case HeroPose::Parry: return "Parry";
    case HeroPose::Ultimate: return "Ultimate";
    }
    return "Stand";
}

// A name is set only when no layer bears it, so repeated calls change nothing and a name already
// placed on another index stays there.
void NameHeroLayers() {
    if (sky::Layers::NameToLayer("Ground") < 0) sky::Layers::SetName(kHeroGroundLayer, "Ground");
    if (sky::Layers::NameToLayer("Enemy") < 0) sky::Layers::SetName(kHeroEnemyLayer, "Enemy");
    if (sky::Layers::NameToLayer("Player") < 0) sky::Layers::SetName(kHeroPlayerLayer, "Player");
    if (sky::Layers::NameToLayer("Building") < 0) sky::Layers::SetName(kBuildingLayer, "Building");
    if (sky::Layers::NameToLayer("OneWay") < 0) sky::Layers::SetName(kOneWayLayer, "OneWay");
}

HeroClipEvent HeroCall(float time, const char* function) { return {time, function}; }
HeroClipEvent HeroCallInt(float time, const char* function, int value) {
    return {time, function, sky::EventArgKind::Int, value, 0};
}
// Travels in the same integer field as HeroCallInt; only the argument kind tells the two apart.
HeroClipEvent HeroCallEnum(float time, const char* function, int value) {
    return {time, function, sky::EventArgKind::Enum, value, 0};
}
HeroClipEvent HeroCallFloat(float time, const char* function, float value) {
    return {time, function, sky::EventArgKind::Float, 0, value};
}
HeroClipEvent HeroCallText(float time, const char* function, std::string text) {
    HeroClipEvent e{time, function, sky::EventArgKind::String};
    e.stringParameter = std::move(text);
    return e;
}
HeroClipEvent HeroCallVector(float time, const char* function, sky::Vec2 value) {
    HeroClipEvent e{time, function, sky::EventArgKind::Vector};
    e.vectorParameter = value;
    return e;
}

// The body is looked up through its base class at each call, and without one the event does
// nothing. A written value stays until something overwrites it.
void HeroSwingTuning::SwingPercent(float percent) {
    if (auto* body = gameObject()->GetComponent<Mainbehavier>()) body->ATKpercent = percent;
}
void HeroSwingTuning::SwingKnockback(float strength) {
    if (auto* body = gameObject()->GetComponent<Mainbehavier>()) body->strength = strength;
}
// Any non-zero number counts as heavy, since the event carries an integer and not a bool.
void HeroSwingTuning::SwingWeight(int heavy) {
    if (auto* body = gameObject()->GetComponent<Mainbehavier>())
        body->selfhitmode = heavy ? Mainbehavier::hitmode::z重击 : Mainbehavier::hitmode::q轻击;
}

void HeroSwingTuning::SwingCameraEffect(float strength) {
    if (auto* body = gameObject()->GetComponent<Mainbehavier>()) body->cameraeffect = strength;
}

void HeroSwingTuning::SwingLift(float strengthY) {
    if (auto* body = gameObject()->GetComponent<Mainbehavier>()) body->strengthy = strengthY;
}

// Clip events find these methods by name, so the kSwing...Event strings in the header must match
// the names listed here.
SKY_DEFINE_METHODS(HeroSwingTuning, sky::Behaviour, SKY_METHOD(HeroSwingTuning, SwingPercent),
                   SKY_METHOD(HeroSwingTuning, SwingKnockback), SKY_METHOD(HeroSwingTuning, SwingWeight),
                   SKY_METHOD(HeroSwingTuning, SwingCameraEffect), SKY_METHOD(HeroSwingTuning, SwingLift));

// Sends no lift event, so the body keeps whatever upward knockback it had. Time 0 puts the numbers
// ahead of any later strike in the clip.
std::vector<HeroClipEvent> SwingNumberEvents(float percent, float knockback, bool heavy, float cameraEffect) {
    return {HeroCallFloat(0, kSwingPercentEvent, percent), HeroCallFloat(0, kSwingKnockbackEvent, knockback),
            HeroCallInt(0, kSwingWeightEvent, heavy ? 1 : 0), HeroCallFloat(0, kSwingCameraEvent, cameraEffect)};
}

// The camera value has no default here and must be passed. With four arguments, (80, 8, 4.0f,
// true) would pick the other overload, reading the lift as heavy and the bool as a camera strength
// of 1.
std::vector<HeroClipEvent> SwingNumberEvents(float percent, float knockback, float lift, bool heavy,
                                             float cameraEffect) {
    std::vector<HeroClipEvent> events = SwingNumberEvents(percent, knockback, heavy, cameraEffect);
    events.push_back(HeroCallFloat(0, kSwingLiftEvent, lift));
    return events;
}

std::vector<HeroClipEvent> MeleeSwingEvents(float strike, float stop) {
    return {{strike, "StartAttacking"}, {stop, "StopAttacking"}};
}

sky::SpriteLibraryAssetPtr DrawHeroSkin(const HeroLook& look, const std::string& name) {
    auto asset = std::make_shared<sky::SpriteLibraryAsset>();
    asset->name = name;
    for (HeroPose pose : kPoses)
        asset->Add(kHeroSkinCategory, HeroPoseLabel(pose), DrawPose(look, pose, name + "." + HeroPoseLabel(pose)));
    return asset;
}

// The layer comes first because the states are added to layer 0, and each hero gets the hit
// trigger besides the parameters its desc names.
sky::AnimatorControllerPtr BuildHeroController(const HeroBodyDesc& desc) {
    auto controller = std::make_shared<sky::AnimatorController>();
    controller->name = desc.name;
    controller->AddLayer("Base Layer");
    controller->AddParameter(Mainbehavier::kGetHitTrigger, sky::AnimatorParameterType::Trigger);
    for (const auto& [name, type] : desc.parameters) controller->AddParameter(name, type);
    for (const HeroStateDesc& state : desc.states) {
        // The returned reference is used only until the next AddState, so it need not outlive a
        // change to the state list.
        sky::AnimatorState& added = controller->AddState(0, state.name, StateClip(desc, state), state.loop);
        for (const HeroTransitionDesc& t : state.transitions) {
            sky::AnimatorTransition transition;
            transition.destination = t.to;
            transition.conditions = t.conditions;
            transition.hasExitTime = t.hasExitTime;
            transition.exitTime = t.exitTime;
            added.transitions.push_back(std::move(transition));
        }
    }
    // Runs after the loop because a transition may name a state added later. Problems are only
    // logged; the controller is returned all the same.
    for (const std::string& problem : controller->Finalize())
        sky::Log::Warning("Hero controller '" + desc.name + "': " + problem);
    return controller;
}

// Each build draws its own skin and controller from the desc. The order matters at the end: the
// body must exist before the hit volumes can join its list, and the stats are written before the
// kit runs.
void BuildHeroBody(sky::SceneObject& root, const HeroBodyDesc& desc) {
    // Must precede the "Building" mask below, which is resolved by layer name.
    NameHeroLayers();
    root.SetName(desc.name);
    root.SetTag("Player");
    root.SetLayer(kHeroPlayerLayer);
    root.transform()->SetLocalScale({desc.scale, desc.scale, desc.scale});
    sky::SceneObject::Create("CMP", root.transform())->transform()->SetLocalPosition({0, 1, 0});

    auto skin = DrawHeroSkin(desc.look, desc.name + ".Normal");
    auto* renderer = root.AddComponent<sky::SpriteRenderer>();
    // Shows the standing figure from the start, before the animator has chosen any label.
    renderer->SetSprite(skin->GetSprite(kHeroSkinCategory, "Stand"));
    if (!desc.sortingLayer.empty()) renderer->SetSortingLayerName(desc.sortingLayer);
    root.AddComponent<sky::SpriteLibrary>()->SetSpriteLibraryAsset(skin);
    root.AddComponent<sky::SpriteResolver>()->SetCategoryAndLabel(kHeroSkinCategory, "Stand");
    root.AddComponent<sky::BoxCollider2D>()->SetSize(desc.bodySize);
    auto* rb = root.AddComponent<sky::RigidBody2D>();
    // Keeps the box upright; otherwise contacts could tip the hero over.
    rb->SetFreezeRotation(true);
    rb->SetGravityScale(kHeroGravityScale);
    rb->SetLinearDamping(1);
    root.AddComponent<sky::Animator>()->SetController(BuildHeroController(desc));
    root.AddComponent<SimpleFlash>();

    // The three bodies share the base Mainbehavier, but each branch fills the attackarea list
    // through its concrete type, so the call is repeated and only the base pointer goes on.
    Mainbehavier* body = nullptr;
    if (desc.body == HeroBodyKind::StateMachine) {
        auto* hero = root.AddComponent<Player>();
        AddHitVolumes(root, hero->attackarea, desc);
        body = hero;
    } else if (desc.body == HeroBodyKind::Older) {
        // A custom olderBody must attach its component to root and return it; a null result would
        // be dereferenced on the next line.
        auto* hero = desc.olderBody ? desc.olderBody(root) : root.AddComponent<玩家主要代码>();
        AddHitVolumes(root, hero->attackarea, desc);
        body = hero;
    } else {
        auto* hero = root.AddComponent<Controlable>();
        AddHitVolumes(root, hero->attackarea, desc);
        body = hero;
    }
    body->team = Mainbehavier::Team::Player;
    body->SelfElement = desc.element;
    body->MaxHealth = desc.maxHealth;
    body->baseATK = desc.baseATK;
    body->speed = desc.speed;
    body->CType = desc.creatureType;
    body->building = sky::Layers::Mask({"Building"});
    // Being last, the kit can find the finished body and replace any stat set above.
    if (desc.addKit) desc.addKit(root);
}

void RegisterHeroTemplate(HeroBodyDesc desc) {
    // Copied out first because desc is moved into the lambda within the same call, where the order
    // of evaluating arguments is not fixed. The lambda then owns the desc for as long as the
    // template is kept.
    std::string name = desc.name;
    sky::Templates::Register(name, [d = std::move(desc)](sky::SceneObject& root) { BuildHeroBody(root, d); });
}

}  // namespace content
