#pragma once
// Base of everything drawn in the world: sprites, lines, trails, meshes,
// particles, world text and world-space canvases. Holds the sorting (layer,
// order), the materials and the property block; subclasses emit triangles.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace sky {

class Painter;
struct DrawState;
class Camera;
class RenderModule;

struct DrawContext {
    Painter& painter;
    const Camera& camera;
    RenderModule& module;
    Color ambient = Color::White();  // the global 2D light for lit programs
    // Set by "draw renderers" lists: every draw goes through this material and pass, unlit.
    const Material* overrideMaterial = nullptr;
    int overridePass = 0;
};

class Renderer : public Component {
public:
    SKY_ABSTRACT_COMPONENT(Renderer)
    Renderer();
    Renderer(const Renderer& other);

    // Off draws nothing while the component stays enabled.
    bool forceRenderingOff = false;
    int sortingOrder = 0;
    // Sorting layer by id (see SortingLayers) or by name; an unknown name logs and keeps Default.
    int sortingLayerID() const { return m_sortingLayerID; }
    void SetSortingLayerID(int id);
    std::string sortingLayerName() const;
    void SetSortingLayerName(std::string_view name);
    uint32_t renderingLayerMask = 1;

    // The shared material: changing it changes every renderer using it.
    const MaterialPtr& sharedMaterial() const;
    void SetSharedMaterial(MaterialPtr m);
    // This renderer's own copy, made on first access.
    const MaterialPtr& material();
    // Takes m as this renderer's own instance: the next material() answers m
    // itself instead of copying it again. Null goes back to the default.
    void SetMaterial(MaterialPtr m);
    const std::vector<MaterialPtr>& sharedMaterials() const { return m_materials; }
    void SetSharedMaterials(std::vector<MaterialPtr> m);
    // Own copies of every slot, made on first access.
    const std::vector<MaterialPtr>& materials();

    void SetPropertyBlock(const MaterialPropertyBlock& block) { m_block = block; }
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = m_block; }
    bool HasPropertyBlock() const { return !m_block.isEmpty(); }
    const MaterialPropertyBlock& propertyBlock() const { return m_block; }
    // Our renderer reads materials fresh each draw; kept for callers that announce changes.
    void MaterialChanged() {}

    // World-space bounds of what is drawn.
    virtual Bounds bounds() const;
    // Drawn when the camera sees the object's layer and this is active and enabled.
    bool ShouldDraw() const;
    virtual void Draw(DrawContext& ctx) = 0;
    // Called once per frame before rendering (trails sample here, text builds meshes).
    virtual void PrepareFrame(float delta, float unscaledDelta) {}
    // Creation order: the deterministic tie-break between equal layer and order.
    uint64_t sequence() const { return m_sequence; }
    // Times drawn by any camera (tests and visibility).
    int drawCount = 0;

protected:
    DrawState BaseState(const DrawContext& ctx) const;

private:
    void Register();
    int m_sortingLayerID = 0;
    std::vector<MaterialPtr> m_materials;
    std::vector<bool> m_ownCopy;
    MaterialPropertyBlock m_block;
    uint64_t m_sequence = 0;
};

}  // namespace sky
