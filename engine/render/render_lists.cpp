// The pipeline's renderer list with its features, and "draw renderers" lists.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/render_module.h"

namespace sky {

bool ShaderProgram::HasPassTag(std::string_view tag) const {
    // A program that declares no tags answers to the unlit tag alone.
    if (passTags.empty()) return tag == shaders::kUnlitPassTag;
    return std::find(passTags.begin(), passTags.end(), tag) != passTags.end();
}

// Old features are disposed before the new ones are created, so a feature present in both lists is
// shut down and then set up again.
void RenderModule::SetRendererList(std::vector<RendererData> renderers) {
    for (RendererData& r : m_rendererList)
        for (auto& f : r.features)
            if (f) f->Dispose();
    // There has to be an entry 0: rendererData and RendererIndexOf fall back to it, and AddFeature
    // writes to it.
    if (renderers.empty()) renderers.push_back({"Default", {}});
    m_rendererList = std::move(renderers);
    for (RendererData& r : m_rendererList) {
        // QueuePasses calls features without a null check, so empty entries are dropped here, and
        // AddFeature turns them away too.
        std::erase(r.features, nullptr);
        for (auto& f : r.features) f->Create();
    }
}

const RendererData& RenderModule::rendererData(int index) const {
    SKY_FAIL_IF(index < 0 || index >= rendererCount(), m_rendererList[0]);
    return m_rendererList[static_cast<size_t>(index)];
}

// Gives an index that is fit to use directly. A negative one means the default renderer and passes
// silently; one past the end warns. The warning key holds the index, so cameras sharing the same
// bad index warn once between them.
int RenderModule::RendererIndexOf(const Camera& camera) const {
    const int i = camera.rendererIndex;
    if (i < 0) return 0;
    if (i >= rendererCount()) {
        Log::WarningOnce("renderer-index-" + std::to_string(i),
                         "camera " + camera.name() + " asks for renderer " + std::to_string(i) + " of " +
                             std::to_string(rendererCount()) + "; it draws with the default renderer");
        return 0;
    }
    return i;
}

void RenderModule::QueuePasses(Camera& camera, std::vector<RenderPass*>& queue) {
    // A copy: a feature may change the list while queuing.
    const std::vector<std::shared_ptr<RenderFeature>> features = m_rendererList[static_cast<size_t>(RendererIndexOf(camera))].features;
    for (const auto& f : features)
        if (f->active) Guard(&camera, [&] { f->AddRenderPasses(camera, queue); });
}

void RenderModule::AddFeature(std::shared_ptr<RenderFeature> f) {
    if (!f) return;
    f->Create();
    // Joins the default renderer only; cameras that use another entry of the list do not run it.
    m_rendererList[0].features.push_back(std::move(f));
}

void RenderModule::RemoveFeature(const RenderFeature* f) {
    for (RendererData& r : m_rendererList) {
        // Disposes first, since the erase below may drop the last owner. The search covers each
        // renderer, not just the default one.
        for (auto& p : r.features)
            if (p.get() == f) p->Dispose();
        std::erase_if(r.features, [&](const std::shared_ptr<RenderFeature>& p) { return p.get() == f; });
    }
}

namespace {
// A renderer without a material is judged by the default sprite material. One matching tag is
// enough, and an empty tag list selects nothing.
bool Selected(const Renderer& r, const RendererListDesc& desc) {
    const MaterialPtr& m = r.sharedMaterial();
    const Material* mat = m ? m.get() : Material::DefaultSprite().get();
    if (!mat->shader()) return false;
    const ShaderProgram& program = mat->shader()->program();
    return std::any_of(desc.shaderTags.begin(), desc.shaderTags.end(),
                       [&](const std::string& t) { return program.HasPassTag(t); });
}
}  // namespace

// Each draw sees its object's origin in target pixels as the global "_ObjectOriginPixel",
// so a program can anchor per-object patterns (the entity mask's grid anchor).
int RenderModule::DrawRenderers(Camera& camera, RenderTexture& target, const RendererListDesc& desc) {
    static const int originId = Shader::PropertyToID("_ObjectOriginPixel");
    std::vector<DrawItem> items;
    // A layer must be in both masks: 0b0110 and 0b0011 leave 0b0010, so only layer 1 is drawn.
    const uint32_t mask = camera.cullingMask & desc.layerMask;
    const Bounds view = camera.ViewBounds();
    for (Renderer* r : renderers()) {
        if (!Visible(*r, mask, view)) continue;
        const int value = SortingLayers::Value(r->sortingLayerID());
        // Both ends of the sorting range are included.
        if (value < desc.sortingLayerMin || value > desc.sortingLayerMax || !Selected(*r, desc)) continue;
        items.push_back({value, r->sortingOrder, r->sequence(), r});
    }
    SortForDrawing(items);
    target.Create();
    Painter painter(target);
    const Vec3 pos = camera.transform() ? camera.transform()->position() : Vec3{};
    const float rot = camera.transform() ? camera.transform()->eulerAngles().z : 0.0f;
    painter.SetOrthographicView({pos.x, pos.y}, camera.EffectiveSize(), rot, camera.pixelRect());
    // Ambient is white here, not the camera's m_ambient, and the override material and pass from
    // the description go to each draw.
    DrawContext ctx{painter, camera, *this, Color::White(), desc.overrideMaterial, desc.overridePass};
    const PropertyValue* before = Shader::globals().Find(originId);
    // Copies the value, because the loop overwrites the global that the pointer leads to. If it
    // was not set before, it ends up as a zero vector.
    const PropertyValue saved = before ? *before : PropertyValue{Vec4{}};
    int drawn = 0;
    for (const DrawItem& it : items) {
        Ref<Renderer> keep(it.r);
        if (!keep) continue;
        // WorldToPixel relies on the view set above. The global changes before each draw, so a
        // program must read it during that draw.
        const Vec2 o = painter.WorldToPixel(it.r->transform()->position());
        Shader::SetGlobalVector("_ObjectOriginPixel", {o.x, o.y, 0, 0});
        Guard(it.r, [&] { it.r->Draw(ctx); });
        ++drawn;
    }
    if (std::holds_alternative<Vec4>(saved)) Shader::SetGlobalVector("_ObjectOriginPixel", std::get<Vec4>(saved));
    return drawn;
}

}  // namespace sky
