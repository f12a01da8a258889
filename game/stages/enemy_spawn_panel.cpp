/*
 * Offers enemy templates as buttons and spawns a copy of the chosen one with the typed health.
 * Opening makes sure the health field exists, rebuilds the buttons and clears the choice; a button
 * click then stores a template index and enables spawning. Spawning checks that index and the
 * field, creates the copy, sets its health twice and closes the panel. The index is the state
 * shared between these steps, and it points into the template list, not into the row of buttons.
 */
#include "game/stages/enemy_spawn_panel.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/parse.h"
#include "engine/core/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/combat/mainbehavier.h"
#include "game/team/gamemanager.h"
#include "game/ui/health_bar.h"

SKY_DEFINE_METHODS(EnemySpawnPanel, ModalPanelController, SKY_METHOD(EnemySpawnPanel, OpenPanel),
                   ::sky::MakeMethod<ModalPanelController>("ClosePanel", &ModalPanelController::ClosePanel), SKY_METHOD(EnemySpawnPanel, SpawnSelectedEnemy),
                   SKY_METHOD(EnemySpawnPanel, SelectEnemy))

namespace {

constexpr int kMinTextSize = 16;
constexpr int kMaxTextSize = 32;
const sky::Color kFieldColour{0.04f, 0.045f, 0.06f, 1};
const sky::Color kPlaceholderColour{1, 1, 1, 0.38f};

sky::RectTransform* PlaceRect(sky::SceneObject& o, sky::Vec2 anchorMin, sky::Vec2 anchorMax, sky::Vec2 pivot,
                              sky::Vec2 position, sky::Vec2 size) {
    auto* rect = o.GetOrAddComponent<sky::RectTransform>();
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetPivot(pivot);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

}  // namespace

void EnemySpawnPanel::RemapRefs(sky::RefRemap& remap) {
    // The base gets the remap too, because the lines below pass on only the references this class
    // declares.
    ModalPanelController::RemapRefs(remap);
    for (auto& t : enemyTemplates) remap(t);
    remap(spawnPoint, enemyListContent, enemyButtonTemplate, spawnButton, closeButton, selectionText, maxHealthInput);
}

void EnemySpawnPanel::CreationStep() {
    transform()->SetLocalScale({1, 1, 1});
    EnsureHealthInput();
    // The listeners capture a reference and look it up at click time, so a click that comes after
    // the panel is destroyed does nothing.
    sky::Ref<EnemySpawnPanel> self = this;
    if (sky::Button* b = spawnButton.Get()) {
        // Listeners already on the button are dropped first, so one click spawns one enemy.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([self] {
            if (EnemySpawnPanel* p = self.Get()) p->SpawnSelectedEnemy();
        });
    }
    if (sky::Button* b = closeButton.Get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([self] {
            if (EnemySpawnPanel* p = self.Get()) p->ClosePanel();
        });
    }
}

void EnemySpawnPanel::OpenPanel() {
    // Repeated here for a panel root that was not yet set at creation; when the field already
    // exists this returns at once.
    EnsureHealthInput();
    BuildEnemyButtons();
    ModalPanelController::OpenPanel();
}

// The range check comes first, then the reference is looked up, so a template destroyed after it
// was selected is refused as well.
bool EnemySpawnPanel::ValidIndex(int index) const {
    return index >= 0 && index < static_cast<int>(enemyTemplates.size()) &&
           enemyTemplates[static_cast<size_t>(index)].Get() != nullptr;
}

void EnemySpawnPanel::ShowSelectionText(const std::string& text) {
    if (sky::Text* t = selectionText.Get()) t->text = text;
}

void EnemySpawnPanel::SetSpawnable(bool on) {
    if (sky::Button* b = spawnButton.Get()) b->SetInteractable(on);
}

void EnemySpawnPanel::BuildEnemyButtons() {
    sky::Transform* container = enemyListContent.Get();
    sky::Button* buttonTemplate = enemyButtonTemplate.Get();
    if (!container || !buttonTemplate) return;
    sky::SceneObject* templateObject = buttonTemplate->gameObject();
    // Copies of an earlier opening go; the template stays, hidden.
    for (sky::Transform* child : container->children())
        if (child->gameObject() != templateObject) sky::Destroy(child->gameObject());
    // Hidden only after the loop above has spared it: the template must survive, as each button is
    // copied from it.
    templateObject->SetActive(false);
    // Empty entries get no button, and the others keep their list index: with entries 0 and 2 set,
    // the two buttons select 0 and 2.
    for (int i = 0; i < static_cast<int>(enemyTemplates.size()); ++i)
        if (sky::SceneObject* source = enemyTemplates[static_cast<size_t>(i)].Get())
            AddEnemyButton(i, *source, *container);
    // Each rebuild forgets the earlier choice, so the spawn button stays off until SelectEnemy
    // accepts a new one.
    selectedIndex = -1;
    ShowSelectionText(enemyTemplates.empty() ? kNoTemplatesText : kChooseText);
    SetSpawnable(false);
}

sky::SceneObject* EnemySpawnPanel::AddEnemyButton(int index, sky::SceneObject& source, sky::Transform& container) {
    sky::SceneObject* copy = sky::Instantiate(*enemyButtonTemplate->gameObject(), &container);
    copy->SetName(kButtonPrefix + source.name());
    // The template has been hidden by now, so the copy is switched on explicitly.
    copy->SetActive(true);
    if (auto* button = copy->GetComponent<sky::Button>()) {
        sky::Ref<EnemySpawnPanel> self = this;
        button->onClick.AddListener([self, index] {
            if (EnemySpawnPanel* p = self.Get()) p->SelectEnemy(index);
        });
    }
    if (auto* label = copy->GetComponentInChildren<sky::TextGraphic>(true)) label->text = source.name();
    return copy;
}

void EnemySpawnPanel::SelectEnemy(int index) {
    if (!ValidIndex(index)) return;
    selectedIndex = index;
    ShowSelectionText(kSelectedPrefix + enemyTemplates[static_cast<size_t>(index)]->name());
    SetSpawnable(true);
}

// Writes value only on success: "250" yields 250, while "0" or "-5" returns false and leaves the
// caller's number as it was.
bool EnemySpawnPanel::TryGetConfiguredHealth(float& value) const {
    const sky::InputField* field = maxHealthInput.Get();
    float parsed = 0;
    // The finite test is needed beside the sign test: infinity is above 0, and NaN compares false
    // with everything, so both would pass the last condition.
    if (!field || !sky::TryParse(field->text(), parsed) || !std::isfinite(parsed) || parsed <= 0) return false;
    value = parsed;
    return true;
}

// Tries the spawn point, then a place beside an active hero, then the world origin. A hero at x 10
// gives x 16, with y and z unchanged.
sky::Vec3 EnemySpawnPanel::SpawnPosition() const {
    if (const sky::Transform* point = spawnPoint.Get()) return point->position();
    const gamemanager* manager = gamemanager::instance.Get();
    const sky::SceneObject* hero = manager ? manager->player.Get() : nullptr;
    if (hero && hero->activeInHierarchy()) return hero->transform()->position() + sky::Vec3{kBesideHero, 0, 0};
    return {0, 0, 0};
}

void EnemySpawnPanel::SpawnSelectedEnemy() {
    if (!ValidIndex(selectedIndex)) return;
    float health = 0;
    // A bad number only changes the text: the panel stays open and the selection is kept, so the
    // player can correct the field and press spawn again.
    if (!TryGetConfiguredHealth(health)) {
        ShowSelectionText(kBadHealthText);
        return;
    }
    sky::SceneObject* source = enemyTemplates[static_cast<size_t>(selectedIndex)].Get();
    // The copy stays inactive until it is named. Health follows activation, so values written
    // while it is being switched on are replaced.
    sky::SceneObject* enemy = sky::Instantiate(*source, SpawnPosition(), sky::Quat::Identity(), nullptr, false);
    enemy->SetName(source->name());
    enemy->SetActive(true);
    ApplyEnemyHealth(enemy, health);
    // Checked and started before ClosePanel, so closing cannot affect the test. If this object is
    // inactive the second pass is skipped and the copy has only the health set above.
    if (gameObject()->activeInHierarchy()) StartRoutine(ApplyHealthNextFrame(enemy, health));
    ClosePanel();
}

// Holds a reference rather than a pointer across the wait, since the copy may be destroyed in the
// meantime.
sky::Routine EnemySpawnPanel::ApplyHealthNextFrame(sky::Ref<sky::SceneObject> enemy, float value) {
    co_await sky::Wait::Frame();
    // A copy that died in its first frame is gone: nothing left to set.
    if (sky::SceneObject* e = enemy.Get()) ApplyEnemyHealth(e, value);
}

// Body and bar are looked up separately, so a copy that has only one of them still gets that one
// set.
void EnemySpawnPanel::ApplyEnemyHealth(sky::SceneObject* enemy, float value) {
    if (!enemy) return;
    if (auto* body = enemy->GetComponentInChildren<Mainbehavier>(true)) {
        body->MaxHealth = value;
        body->health = value;
    }
    if (auto* bar = enemy->GetComponentInChildren<HealthBar>(true)) {
        bar->setMaxHealth(value);
        bar->setHealth(value);
    }
}

void EnemySpawnPanel::StretchText(sky::RectTransform& rect) {
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
}

// Borrows font and material from the selection text, when there is one, to match the panel. The
// layer comes from the panel root, or from this object if the root is gone.
sky::Text* EnemySpawnPanel::CreatePanelText(const std::string& objectName, sky::Transform* parent,
                                            const std::string& value) {
    sky::SceneObject* o = sky::SceneObject::Create(objectName, parent);
    const sky::SceneObject* root = panelRoot.Get();
    o->SetLayer(root ? root->layer() : gameObject()->layer());
    o->AddComponent<sky::RectTransform>();
    auto* text = o->AddComponent<sky::Text>();
    if (const sky::Text* style = selectionText.Get()) {
        text->font = style->font;
        text->SetMaterial(style->material());
    }
    text->text = value;
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = kMinTextSize;
    text->resizeTextMaxSize = kMaxTextSize;
    // The text ignores raycasts, so it does not take clicks meant for the graphic behind it.
    text->raycastTarget = false;
    return text;
}

// A field already set wins, then a child of the root with the expected name, and only then is one
// built. Without a panel root nothing is made, and TryGetConfiguredHealth reports false.
void EnemySpawnPanel::EnsureHealthInput() {
    sky::SceneObject* root = panelRoot.Get();
    if (!root || maxHealthInput.Get()) return;
    if (sky::Transform* found = root->transform()->Find(kHealthInputName))
        if (auto* field = found->gameObject()->GetComponent<sky::InputField>()) {
            maxHealthInput = field;
            return;
        }
    maxHealthInput = BuildHealthInput(*root);
}

// Puts a label and the field side by side under the root. Inside the field, a masked area holds
// the placeholder and the typed text as siblings.
sky::InputField* EnemySpawnPanel::BuildHealthInput(sky::SceneObject& root) {
    sky::Text* label = CreatePanelText(kHealthLabelName, root.transform(), "最大血量");
    // The label is anchored from 0.5 to 0.7 of the width and the field from 0.7 to 1, so they
    // share one row.
    PlaceRect(*label->gameObject(), {0.5f, 0.5f}, {0.7f, 0.5f}, {0, 0.5f}, {20, -70}, {-20, 70});
    label->alignment = sky::TextAnchor::MiddleLeft;

    sky::SceneObject* input = sky::SceneObject::Create(kHealthInputName, root.transform());
    input->SetLayer(root.layer());
    PlaceRect(*input, {0.7f, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-55, -70}, {-45, 70});
    auto* background = input->AddComponent<sky::Image>();
    const sky::Button* spawn = spawnButton.Get();
    // The cast yields null for a missing graphic and for one that is not an image; the background
    // then keeps just its plain colour.
    if (auto* look = spawn ? dynamic_cast<const sky::Image*>(spawn->targetGraphic.Get()) : nullptr) {
        background->sprite = look->sprite;
        background->type = look->type;
    }
    background->color = kFieldColour;

    sky::SceneObject* area = sky::SceneObject::Create("Text Area", input->transform());
    area->SetLayer(root.layer());
    auto* areaRect = area->AddComponent<sky::RectTransform>();
    areaRect->SetAnchors({0, 0}, {1, 1});
    areaRect->SetOffsetMin({18, 8});
    areaRect->SetOffsetMax({-18, -8});
    area->AddComponent<sky::RectMask2D>();

    sky::Text* placeholder = CreatePanelText("Placeholder", area->transform(), "请输入血量");
    sky::Text* text = CreatePanelText("Text", area->transform(), "");
    for (sky::Text* t : {placeholder, text}) {
        StretchText(t->rectTransform());
        t->alignment = sky::TextAnchor::MiddleCenter;
        t->horizontalOverflow = sky::HorizontalWrapMode::Overflow;  // one line, clipped by the area
        t->supportRichText = false;  // typed text is shown as typed
    }
    placeholder->color = kPlaceholderColour;
    placeholder->fontStyle = sky::FontStyle::Italic;
    text->color = sky::Color::White();

    input->SetActive(false);  // the field is set up before its first enabling
    auto* field = input->AddComponent<sky::InputField>();
    field->targetGraphic = background;
    field->textComponent = text;
    field->placeholder = placeholder;
    field->contentType = sky::InputField::ContentType::IntegerNumber;
    field->lineType = sky::InputField::LineType::SingleLine;
    // Nine characters cap the entry at 999999999.
    field->characterLimit = kHealthCharacters;
    field->SetTextWithoutNotify(kInitialHealth);
    input->SetActive(true);
    return field;
}
