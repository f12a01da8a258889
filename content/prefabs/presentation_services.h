#pragma once
// The floating-number template, placeholder effect templates, and the two
// scene services that show them.
namespace sky {
class Transform;
}

namespace content {

// Templates "DamageNumber" (world text in the game's CJK font, with its motion)
// and the placeholder effects "FxCoin", "FxLockOn", "FxShockWave", "FxLaunch",
// "FxLanding", "FxFollow", "FxParryOpen", "FxParryClosed", "FxBulletTime",
// "Fx冲击", "Fx冲击2", "Fx发射", "Fx蓄力", "Fx齿轮特效", "Fx大齿轮特效", "Fx爆炸";
// registers the number and effect hooks of the combatant.
void RegisterPresentationServices();

// Adds "NumberPool" and "FXManager" objects (the effect table filled) to the
// scene being built, under parent when given.
void AddPresentationServices(sky::Transform* parent = nullptr);

}  // namespace content
