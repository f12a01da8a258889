/*
 * Adds an element, a parry and timed blade projectiles to the melee driver. SetElementEnchantment
 * stores the choice, and ApplySelectedElement writes it again on attacks and physics steps so it
 * outlasts other changes. A successful TryParryIncomingAttack starts the recovery timer, which
 * suspends the driver until PhysicsStep has run it down.
 */
#pragma once
// ZhuJue, the protagonist, on the melee driver: the element chosen at the
// element training stage carried by every attack, a parry of incoming
// attacks (a short pose, then control back), and ten seconds of sword-blade
// projectiles from the ultimate.
#include <memory>

#include "engine/core/event.h"
#include "engine/core/methods.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "game/combat/mainbehavier.h"
#include "game/team/older/melee_controller.h"

namespace sky {
class Material;
}
class Attackdata;

class ZhuJue : public Melee_Controller {
    SKY_COMPONENT(ZhuJue)
    SKY_METHODS();

public:
    using Element = Mainbehavier::Element;
    static constexpr const char* kBladeMaterialResource = "主角刀光发光";
    static constexpr const char* kBladeMaterialCopyName = "主角刀光发光（实例）";
    static constexpr const char* kBladeMaterialRuntimeName = "主角刀光发光（运行时）";
    static constexpr const char* kBladeShader = "Custom/BladeGlow";
    static constexpr const char* kParryState = "NAbility2";
    // The gauge level needed to parry, not the price: PlayerInput takes 10 or 20 points depending
    // on the hit.
    static constexpr float kParryGaugeNeeded = 10;
    static constexpr float kParryPoseSeconds = 0.35f;
    static constexpr float kAttackInputWindow = 0.5f;
    static constexpr float kBladeSeconds = 10;

    ZhuJue();
    ~ZhuJue() override;

    sky::Ref<sky::SceneObject> blade;  // the sword-blade projectile template
    sky::SpritePtr bladesprite;
    // Seconds left; above zero, clip events spawn blades. Counted down in physics steps.
    float swordbladetime = 0;
    bool hasSelectedElement = false;
    Element selectedElement = Element::无;
    // -1 stands for nothing painted yet, so the first paint counts as a change.
    int lastBladeElement = -1;
    std::shared_ptr<sky::Material> bladeTintMaterial;
    // The remaining time doubles as the pose's state flag through IsParryRecovering. The animator
    // speed is kept here because the pose sets it to 0.
    float parryRecoveryRemaining = 0, parryAnimationSpeed = 1;
    bool controlBeforeParry = false;
    int SuccessfulParryCount = 0;

    bool HasSelectedElement() const { return hasSelectedElement; }
    Element SelectedElement() const { return selectedElement; }
    bool IsParryRecovering() const { return parryRecoveryRemaining > 0; }

    void RemapRefs(sky::RefRemap& remap) override;
    void FirstFrameStep() override;
    void FrameStep() override;
    void PhysicsStep() override;
    void DisabledStep() override;
    void DestroyedStep() override;

    bool SetElementEnchantment(Element element);
    bool TryParryIncomingAttack(const Attackdata& hit);
    void ApplySelectedElement(Mainbehavier* actor);
    std::shared_ptr<sky::Material> GetBladeTintMaterial();

    // Clip events.
    void StartAttacking();
    // The method table registers this exact spelling, so a rename also changes the name that clip
    // events call.
    void KeeepAttacking();
    void Enchantment();

private:
    // Meaningful only while m_subscribed is true.
    sky::EventToken m_attackToken = 0;
    bool m_subscribed = false;

    bool FindBody();
    void AdvanceParryRecovery();
    void FinishParryRecovery(bool restoreControl);
    void TickSwordBlades();
    void PaintBlades(Mainbehavier& actor);
    void AttackEffect();
};
