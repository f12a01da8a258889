#pragma once
// The HUD manager of a battle scene: one tracked boss on the HUD's boss bar
// with its stagger meter and label, the active hero's ultimate-energy label,
// and the inventory panel on the M key. The newest enabled manager takes over
// and disables the older one.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/link_slot.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"

namespace sky {
class RichLabel;
}
class HealthBar;
class Mainbehavier;

class UIManagerCommon : public sky::Behaviour {
    SKY_COMPONENT(UIManagerCommon)

public:
    struct BossHealth {
        float MaxHealth = 10;
        float CurrentHealth = 10;
    };
    static constexpr const char* kBossBarTag = "UI-BossHealthBar";
    static constexpr float kInventoryCloseSeconds = 0.7f;
    static sky::Ref<UIManagerCommon> instance;
    // The menu pause of the game manager; empty: the inventory only shows itself.
    static inline sky::LinkSlot<void()> PauseGame{"UIManagerCommon.PauseGame"};
    static inline sky::LinkSlot<void()> ResumeGame{"UIManagerCommon.ResumeGame"};

    BossHealth _BossHealth;
    sky::Ref<HealthBar> _BossHealthBar;
    sky::Ref<sky::RichLabel> bossStaggerLabel;
    sky::Ref<Mainbehavier> trackedBoss;
    bool ownsBossDisplay = false;
    sky::Ref<sky::SceneObject> Inventory;
    sky::Ref<sky::RichLabel> InventoryText;
    sky::Color ultLowColor{38 / 255.0f, 43 / 255.0f, 47 / 255.0f, 1};
    sky::Color ultMiddleColor{82 / 255.0f, 119 / 255.0f, 124 / 255.0f, 1};
    sky::Color ultFullColor{1, 1, 1, 1};
    bool InventoryState = false;

    void CreationStep() override;
    void DestroyedStep() override;
    void PhysicsStep() override;
    void FrameStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

    void TrackBoss(Mainbehavier* boss);
    void RefreshBossDisplay();
    static void setBossHealth(float bs, float bsmax);
    static BossHealth getBossHealth();
    void ChangeText(const std::string& value);
    static void UpdateUltEnergyColor(float currentEnergy, float maximumEnergy);
    static sky::Color UltColorFor(const UIManagerCommon& m, float currentEnergy, float maximumEnergy);

private:
    static bool Engaged(const Mainbehavier* boss);
    void RefreshBossStagger(const Mainbehavier& boss);
    void ToggleInventory();
    sky::Routine CloseInventoryLater();
    sky::RoutineHandle m_closing;
};
