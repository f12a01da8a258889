#pragma once
// The animator controllers of the small enemies and the abyss mage, with
// exactly the parameters their classes drive. Every attack clip arms the hit
// volumes (StartAttacking) at its hit frame and ends the attack
// (StopAttacking) at its end; the melee wind-ups stop the walk with Move(0).
#include "engine/anim/animator_controller.h"

namespace content {

// "walk", "attack", "attackcount": Idle, Walk, Attack1 (slash), Attack2
// (thrust), Attack3 (chop), and Hurt on the stagger trigger.
sky::AnimatorControllerPtr GruntController();
// "walk", "run", "attack", "attackcount": Idle, Walk, Run, Attack1, Attack2, Hurt.
sky::AnimatorControllerPtr QQrenController();
// "Walking", "Attacking", "AN": Idle, Walk, Throw (ability1 at the release), Hurt.
sky::AnimatorControllerPtr SkitterlingController();
// "attack": Idle, Attack, Hurt.
sky::AnimatorControllerPtr SlimeController();
// "walk", "attack", "attackcount" (1 shoot, 2 summon), "isweak": Idle, Walk,
// Shoot (ShootBullet), Summon (SummonQQ), Weak.
sky::AnimatorControllerPtr MageController();
// The shield bubble: "gethit" into a short Flash, back to Idle.
sky::AnimatorControllerPtr ShieldController();

}  // namespace content
