#pragma once
// The member names of Mainbehavier::Element as text ("火", "超载"), for the
// texts the game builds from an element: EnumName(Mainbehavier::Element::火).
#include "engine/core/enum_text.h"
#include "game/combat/mainbehavier.h"

SKY_ENUM_TEXT(Mainbehavier::Element, 无 = 0, 火 = 1, 冰 = 2, 雷 = 3, 水 = 4, 风 = 5, 岩 = 6, 草 = 7, 超载 = 8, 感电 = 9,
              燃烧 = 10, 冰冻 = 11, 烈霜 = 12, 黑厄 = 13, 点燃 = 14)
