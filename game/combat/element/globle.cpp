/*
 * Defines the one shared cool-down, zero until a blast sets it.
 */
#include "game/combat/element/globle.h"

float Globle::globles = 0;
