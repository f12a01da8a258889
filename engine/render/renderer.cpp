/*
 * Keeps the state shared by all drawn components and turns it into the DrawState a subclass draws
 * with. Construction registers the renderer with the current engine's render module. m_ownCopy
 * runs parallel to m_materials and marks the slots that belong to this renderer alone: the shared
 * setters clear the marks, and material() and materials() copy unmarked slots before handing them
 * out.
 */
#include "engine/render/renderer.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/render/render_module.h"

namespace sky {

Renderer::Renderer() { Register(); }

Renderer::Renderer(const Renderer& o)
    : Component(o),
      forceRenderingOff(o.forceRenderingOff),
      sortingOrder(o.sortingOrder),
      renderingLayerMask(o.renderingLayerMask),
      m_sortingLayerID(o.m_sortingLayerID),
      m_materials(o.m_materials),
      m_ownCopy(o.m_materials.size(), false),
      m_block(o.m_block) {
    Register();
}

void Renderer::Register() {
    // With no current engine the renderer stays unregistered and its sequence stays 0.
    if (Engine* e = Engine::TryCurrent()) {
        RenderModule& m = e->Module<RenderModule>();
        m.RegisterRenderer(this);
        m_sequence = static_cast<uint64_t>(GetInstanceID());
    }
}

void Renderer::SetSortingLayerID(int id) {
    SKY_FAIL_IF(!SortingLayers::IsValid(id), );
    m_sortingLayerID = id;
}

std::string Renderer::sortingLayerName() const { return SortingLayers::IDToName(m_sortingLayerID); }

void Renderer::SetSortingLayerName(std::string_view name) {
    const int id = SortingLayers::NameToID(name);
    if (id < 0) {
        // The current layer is kept, whichever it is; the key holds the name, so each unknown name
        // has its own warning.
        Log::WarningOnce("sorting-layer:" + std::string(name),
                         "no sorting layer named '" + std::string(name) + "'; the renderer stays on " + sortingLayerName(), this);
        return;
    }
    m_sortingLayerID = id;
}

const MaterialPtr& Renderer::sharedMaterial() const {
    if (m_materials.empty() || !m_materials[0]) return Material::DefaultSprite();
    return m_materials[0];
}

void Renderer::SetSharedMaterial(MaterialPtr m) {
    if (m_materials.empty()) m_materials.resize(1), m_ownCopy.resize(1, false);
    m_materials[0] = std::move(m);
    m_ownCopy[0] = false;
}

void Renderer::SetMaterial(MaterialPtr m) {
    const bool own = m != nullptr;
    SetSharedMaterial(std::move(m));
    // Must follow SetSharedMaterial, which resets the mark. Null stays unmarked, so the next
    // material() copies the default sprite material.
    m_ownCopy[0] = own;
}

const MaterialPtr& Renderer::material() {
    if (m_materials.empty()) m_materials.resize(1), m_ownCopy.resize(1, false);
    if (!m_ownCopy[0]) {
        // src may refer to slot 0 itself, so it is read in full before the slot is overwritten.
        const MaterialPtr& src = sharedMaterial();
        auto copy = std::make_shared<Material>(*src);
        copy->SetName(src->name() + " (Instance)");
        m_materials[0] = std::move(copy);
        m_ownCopy[0] = true;
    }
    return m_materials[0];
}

void Renderer::SetSharedMaterials(std::vector<MaterialPtr> m) {
    m_materials = std::move(m);
    m_ownCopy.assign(m_materials.size(), false);
}

// An empty list stays empty here, while material() creates slot 0.
const std::vector<MaterialPtr>& Renderer::materials() {
    for (size_t i = 0; i < m_materials.size(); ++i)
        if (!m_ownCopy[i]) {
            const MaterialPtr& src = m_materials[i] ? m_materials[i] : Material::DefaultSprite();
            m_materials[i] = std::make_shared<Material>(*src);
            m_ownCopy[i] = true;
        }
    return m_materials;
}

// Fallback: a box of zero size at the object's position.
Bounds Renderer::bounds() const {
    Vec3 p = transform() ? transform()->position() : Vec3{};
    return {p, {}};
}

bool Renderer::ShouldDraw() const {
    return !IsDestroyed() && isActiveAndEnabled() && !forceRenderingOff && gameObject() && !gameObject()->IsTemplate();
}

DrawState Renderer::BaseState(const DrawContext& ctx) const {
    DrawState s;
    s.material = sharedMaterial().get();
    s.block = HasPropertyBlock() ? &m_block : nullptr;
    s.light = ctx.ambient;
    s.lighting = ctx.module.lightingFunction();
    // Comes last so that it replaces the material and lighting set above; the property block still
    // applies.
    if (ctx.overrideMaterial) {
        s.material = ctx.overrideMaterial;
        s.pass = ctx.overridePass;
        s.lighting = nullptr;
        s.light = Color::White();
    }
    return s;
}

}  // namespace sky
