// Building the boss display's extra parts, once per bar.
#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/ui/health_bar.h"

namespace {
// Builds the under layer, edge and label beside the boss fill, the first time ApplyLayered runs.
// CreateBossLayers records the fill's colour and material before changing anything, since
// ShowLayerColour and LeaveLayered put them back later. The order in which the parts are placed
// also settles their sibling order: under layer, fill, edge.
sky::RectTransform* AddRect(sky::SceneObject& obj) { return obj.GetOrAddComponent<sky::RectTransform>(); }

// A Filled image decides this by itself. The slider's direction counts only for other image types,
// and with no slider the fill is taken to start at the left.
bool FillsFromRight(const sky::Image& f, const sky::Slider* slider) {
    if (f.type == sky::ImageType::Filled) return f.fillMethod == sky::FillMethod::Horizontal && f.fillOrigin == 1;
    return slider && slider->direction() == sky::Slider::Direction::RightToLeft;
}

// Null is an accepted result: ShowLayerColour then stays with the original material.
sky::MaterialPtr MakeBossMaterial() {
    sky::ShaderPtr shader = sky::Resources::Load<sky::Shader>(HealthBar::kBossFillShader);
    if (!shader) shader = sky::Shader::Find(HealthBar::kBossFillShader);
    if (!shader || !shader->isSupported()) {
        sky::Log::Warning("Boss bar: no BossHealthFill shader; lower layers use the fill's own material");
        return nullptr;
    }
    return sky::Material::Create(shader, "BossHealthFill");
}
}  // namespace

void HealthBar::CreateBossLayers(sky::Image& f) {
    m_layersMade = true;
    m_fillsFromRight = FillsFromRight(f, slider.Get());
    m_originalBossFillColor = f.color;
    m_originalBossFillMaterial = f.material();
    m_bossFillMaterial = MakeBossMaterial();
    if (m_bossFillMaterial) f.SetMaterial(m_bossFillMaterial);
    sky::Transform* parent = f.transform()->parent();
    int index = f.transform()->GetSiblingIndex();

    sky::SceneObject* under = sky::Instantiate(*f.gameObject(), parent);
    under->SetName(kNextLayerName);
    // With the fill at 2, the copy takes 2 and pushes the fill to 3. That is why the edge below
    // reads the fill's index afresh and lands at 4.
    under->transform()->SetSiblingIndex(index);  // just before the fill
    if (sky::RectTransform* r = AddRect(*under)) {
        r->SetAnchors({0, 0}, {1, 1});
        r->SetOffsetMin({0, 0});
        r->SetOffsetMax({0, 0});
    }
    auto* next = under->GetComponent<sky::Image>();
    // A layer beneath the current one is still untouched, so it shows full whatever fill the copy
    // started with.
    next->SetFillAmount(1);
    next->raycastTarget = false;
    m_nextBossLayer = next;

    sky::SceneObject* edgeObj = sky::SceneObject::Create(kEdgeName, parent);
    AddRect(*edgeObj);
    edgeObj->transform()->SetSiblingIndex(f.transform()->GetSiblingIndex() + 1);  // just after the fill
    auto* edge = edgeObj->AddComponent<sky::Image>();
    edge->color = {1, 250 / 255.0f, 230 / 255.0f, 1};
    edge->raycastTarget = false;
    m_bossLayerEdge = edge;

    sky::SceneObject* labelObj = sky::SceneObject::Create(kLayerLabelName, parent);
    sky::RectTransform* lr = AddRect(*labelObj);
    auto* label = labelObj->AddComponent<sky::RichLabel>();
    label->alignment = sky::TextAlignmentOptions::MidlineRight;
    label->fontSize = 18;
    label->color = sky::Color::White();
    label->raycastTarget = false;
    // Anchor and pivot both sit at the right middle, so the label's right edge stays 6 units
    // inside the parent's at any width.
    lr->SetAnchors({1, 0.5f}, {1, 0.5f});
    lr->SetPivot({1, 0.5f});
    lr->SetAnchoredPosition({-6, 0});
    lr->SetSizeDelta({180, 23});
    m_bossLayerText = label;
}
