#pragma once
// The training terminal's panel: one button per enemy template offered, a
// maximum-health field and a spawn button. The player picks a template, types
// a health and spawns a copy, which gets that health at once and again one
// frame later (after its own first frame, so a boss's raised health is
// overridden too); the panel then closes. Opened by name ("OpenPanel") from
// an interaction point. Keep it on an object that stays active, with the
// panel root a child: the second pass is a routine on the panel.
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "game/ui/modal_panel_controller.h"

namespace sky {
class Button;
class InputField;
class RectTransform;
class Text;
class Transform;
}  // namespace sky

class EnemySpawnPanel : public ModalPanelController {
    SKY_COMPONENT(EnemySpawnPanel)
    SKY_METHODS();

public:
    static constexpr const char* kChooseText = "请选择要生成的怪物";
    static constexpr const char* kNoTemplatesText = "请在内容中为刷怪面板添加怪物模板";
    static constexpr const char* kSelectedPrefix = "已选择：";
    static constexpr const char* kBadHealthText = "最大血量必须是大于 0 的数字";
    static constexpr const char* kButtonPrefix = "怪物_";
    static constexpr const char* kHealthInputName = "最大血量输入";
    static constexpr const char* kHealthLabelName = "最大血量标签";
    static constexpr const char* kInitialHealth = "1000";
    static constexpr int kHealthCharacters = 9;
    static constexpr float kBesideHero = 6;  // units right of the hero without a spawn point

    // Set on the object.
    std::vector<sky::Ref<sky::SceneObject>> enemyTemplates;
    sky::Ref<sky::Transform> spawnPoint;
    sky::Ref<sky::Transform> enemyListContent;
    sky::Ref<sky::Button> enemyButtonTemplate;
    sky::Ref<sky::Button> spawnButton;
    sky::Ref<sky::Button> closeButton;
    sky::Ref<sky::Text> selectionText;
    sky::Ref<sky::InputField> maxHealthInput;  // found or built when not set

    int selectedIndex = -1;

    void CreationStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

    void OpenPanel() override;
    void SelectEnemy(int index);
    void SpawnSelectedEnemy();
    // The field's text as a number: true only when it parses, is above 0 and is finite.
    bool TryGetConfiguredHealth(float& value) const;
    // The first combatant and the first health bar in the copy or below it
    // (inactive ones included) get value as health and maximum.
    static void ApplyEnemyHealth(sky::SceneObject* enemy, float value);
    void EnsureHealthInput();
    void BuildEnemyButtons();
    sky::Text* CreatePanelText(const std::string& objectName, sky::Transform* parent, const std::string& value);
    static void StretchText(sky::RectTransform& rect);

private:
    bool ValidIndex(int index) const;
    void ShowSelectionText(const std::string& text);
    void SetSpawnable(bool on);
    sky::SceneObject* AddEnemyButton(int index, sky::SceneObject& source, sky::Transform& container);
    sky::Vec3 SpawnPosition() const;
    sky::InputField* BuildHealthInput(sky::SceneObject& root);
    sky::Routine ApplyHealthNextFrame(sky::Ref<sky::SceneObject> enemy, float value);
};
