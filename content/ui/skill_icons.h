#pragma once
// The roster's skill icons, drawn in code in a hero's colour: a blade for the
// normal attack, a swirl for the skill and a burst for the ultimate.
#include "engine/render/sprite.h"

namespace content {

enum class SkillIconKind { Attack, Skill, Ultimate };

sky::SpritePtr SkillIcon(SkillIconKind kind, sky::Color32 colour);

}  // namespace content
