#pragma once
// KeQing, an electro sword heroine on the older body: her skill throws the
// stiletto `leiqi` and, with the next press, teleports her to it and lends
// her blade six seconds of electro. In the air the throw comes at once,
// without its animation.
#include "engine/core/methods.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "game/team/older/player_main_code.h"

class KeQing : public 玩家主要代码 {
    SKY_COMPONENT(KeQing)
    SKY_METHODS();

public:
    static constexpr float kEnchantSeconds = 6;
    static constexpr float kGravityScale = 7;

    sky::Ref<sky::SceneObject> leiqi;  // the stiletto template
    sky::Ref<sky::SceneObject> lq;     // the stiletto in flight
    int abilitycount = 0;
    float enchanttime = 0;

    void RemapRefs(sky::RefRemap& remap) override;
    void FirstFrameStep() override;
    void FrameStep() override;
    void PhysicsStep() override;
    void StopAttacking() override;

    void AbilityMode();
    void StartAbility();
    // Clip events of the throw and the teleport.
    void summonleiqi();
    void teleportleiqi();

private:
    void TickEnchantment();
    void SetSkillButtonFill(float fill);
};
