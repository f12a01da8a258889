#pragma once
// The composite monster's template "复合体": its `Enemy` body with the brain
// and the animator driver, the puppet of animated parts drawn in code, the two
// breakable legs with their bars, the six hit circles, the tail laser and the
// knee sparks; and the puppet's animator controller.
#include "engine/anim/animator_controller.h"

namespace content {

inline constexpr const char* kCompositeTemplate = "复合体";
inline constexpr const char* kCompositeLegBarTemplate = "CompositeLegBar";

// The body's maximum health before the twentyfold boss rule, and each leg's.
inline constexpr float kCompositeHealth = 3000;
inline constexpr float kCompositeLegHealth = 2200;
// The feet stand this far below the boss's position.
inline constexpr float kCompositeFeetBelow = 3;

namespace composite {
// The puppet's parts, by their path under the boss.
inline constexpr const char* kPelvis = "Pelvis";
inline constexpr const char* kLeftLeg = "Pelvis/LeftLeg";
inline constexpr const char* kLeftShin = "Pelvis/LeftLeg/Shin";
inline constexpr const char* kLeftFoot = "Pelvis/LeftLeg/Shin/Foot";
inline constexpr const char* kRightLeg = "Pelvis/RightLeg";
inline constexpr const char* kRightShin = "Pelvis/RightLeg/Shin";
inline constexpr const char* kRightFoot = "Pelvis/RightLeg/Shin/Foot";
inline constexpr const char* kTail1 = "Pelvis/Tail";
inline constexpr const char* kTail2 = "Pelvis/Tail/Tail2";
inline constexpr const char* kTail3 = "Pelvis/Tail/Tail2/Tail3";
inline constexpr const char* kTail4 = "Pelvis/Tail/Tail2/Tail3/Tail4";
inline constexpr const char* kTailTip = "Pelvis/Tail/Tail2/Tail3/Tail4/尾尖";
inline constexpr const char* kTorso = "Pelvis/Torso";
inline constexpr const char* kHead = "Pelvis/Torso/图层2 (1)";
inline constexpr const char* kRightArm = "Pelvis/Torso/RightArm";
inline constexpr const char* kDrill = "Pelvis/Torso/RightArm/Drill";
inline constexpr const char* kLeftArm = "Pelvis/Torso/LeftArm";
inline constexpr const char* kClaw = "Pelvis/Torso/LeftArm/Claw";

// Animator states, one clip of the same name each.
inline constexpr const char* kIdle = "待机";
inline constexpr const char* kStompLeft = "左腿踩踏";
inline constexpr const char* kStompRight = "右腿踩踏";
inline constexpr const char* kTailDig = "扎地扬土";
inline constexpr const char* kCollapse = "断腿瘫痪";
inline constexpr const char* kFalling = "掉落";
inline constexpr const char* kTakeoff = "跃起";
inline constexpr const char* kLanding = "跳跃落地";
inline constexpr const char* kStand = "站立";
inline constexpr const char* kWalkRight = "向右行走";
inline constexpr const char* kWalkLeft = "向左行走";
inline constexpr const char* kReady = "待命";
inline constexpr const char* kDrillGround = "右臂钻地";
inline constexpr const char* kScrape = "上身挥击";
inline constexpr const char* kTailLaser = "尾部追踪激光";

inline constexpr const char* kStompLeftTrigger = "PuppetStompLeft";
inline constexpr const char* kStompRightTrigger = "PuppetStompRight";
inline constexpr const char* kDrillTrigger = "PuppetDrillGround";
inline constexpr const char* kScrapeTrigger = "PuppetAttack";
inline constexpr const char* kTailDigTrigger = "PuppetTailDig";
inline constexpr const char* kTailLaserTrigger = "PuppetTailLaser";
inline constexpr const char* kFallingParameter = "PuppetFalling";
inline constexpr const char* kWalkingParameter = "PuppetWalking";
inline constexpr const char* kDirectionParameter = "PuppetMoveDirection";
}  // namespace composite

void RegisterCompositePrefabs();

// composite_clips.cpp: layer 0 the lower body, 1 the walk, 2 the upper body.
sky::AnimatorControllerPtr CompositeController();

}  // namespace content
