#pragma once
// Materials: a shader program plus named property values. Shaders are C++
// programs registered by name; a program declares its properties, and
// "has property" answers from that list, never from values set.
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace sky {

class RenderTexture;

// Blend factors, numbered as material values "_SrcBlend"/"_DstBlend" give them.
enum class BlendFactor {
    Zero = 0, One = 1, DstColor = 2, SrcColor = 3, OneMinusDstColor = 4, SrcAlpha = 5,
    OneMinusSrcColor = 6, DstAlpha = 7, OneMinusDstAlpha = 8, SrcAlphaSaturate = 9, OneMinusSrcAlpha = 10
};
enum class BlendMode { Alpha, Premultiplied, Additive, Multiply, Opaque };
struct BlendState {
    BlendFactor src = BlendFactor::SrcAlpha;
    BlendFactor dst = BlendFactor::OneMinusSrcAlpha;
    static BlendState From(BlendMode m);
    constexpr bool operator==(const BlendState&) const = default;
};

using PropertyValue = std::variant<float, Color, Vec4, std::vector<Vec4>, TextureBasePtr>;

// Named values; used by materials, property blocks and the global store.
class PropertySheet {
public:
    void Set(int id, PropertyValue v);
    const PropertyValue* Find(int id) const;
    bool Has(int id) const { return Find(id) != nullptr; }
    void Clear() { m_values.clear(); }
    bool empty() const { return m_values.empty(); }
    const std::vector<std::pair<int, PropertyValue>>& values() const { return m_values; }

private:
    std::vector<std::pair<int, PropertyValue>> m_values;  // few entries: a flat list is fastest
};

// What a program sees of the values for one draw: block over material over globals.
class PropertyReader {
public:
    PropertyReader(const PropertySheet* block, const PropertySheet* material, const PropertySheet* globals)
        : m_block(block), m_material(material), m_globals(globals) {}
    float Float(int id, float fallback = 0) const;
    Color GetColor(int id, Color fallback = Color::White()) const;
    Vec4 Vector(int id, Vec4 fallback = {}) const;
    const std::vector<Vec4>* VectorArray(int id) const;
    TextureBasePtr Texture(int id) const;
    bool Has(int id) const { return Find(id) != nullptr; }

private:
    const PropertyValue* Find(int id) const;
    const PropertySheet* m_block;
    const PropertySheet* m_material;
    const PropertySheet* m_globals;
};

// The input of a pixel function at one covered pixel.
struct Fragment {
    Vec4 uv;            // uv0: x, y texture coordinate; z, w free data
    Color color;        // vertex colour times the renderer tint
    Vec2 world;         // world position of the pixel centre
    Vec2 pixel;         // target pixel coordinate (bottom-left origin)
};

// A bound pixel function: returns false to discard the pixel.
using FragmentFn = std::function<bool(const Fragment&, Color&)>;

struct ShaderBinding {
    const PropertyReader& props;
    const TextureBase* mainTexture;  // the sprite's or "_MainTex"; never null (white)
    int targetWidth;
    int targetHeight;
    int pass = 0;  // which pass of a multi-pass program (blur steps, mask then composite)
};

struct ShaderProgram {
    std::string name;
    std::vector<std::string> aliases;      // resource paths and other names it answers to
    std::vector<std::string> properties;   // declared property names
    BlendMode blend = BlendMode::Alpha;
    bool lit = false;                      // multiplied by the 2D lights
    // Resolves the properties once per draw and returns the per-pixel function.
    // Empty: the plain textured, tinted sprite program (the fast path).
    std::function<FragmentFn(const ShaderBinding&)> bind;
    // Pass tags that "draw renderers" lists select by; none means the unlit one.
    std::vector<std::string> passTags;
    bool HasPassTag(std::string_view tag) const;
    // Optional: a whole-target blit written directly (the binding's main texture is
    // the source) instead of rasterising a full-target quad.
    std::function<void(const ShaderBinding&, RenderTexture&)> blit;
    // Optional: bends a sprite. The sprite is drawn as `bendSlices` horizontal
    // strips whose row centres sit where `bend` puts them in the world (t = 0 at
    // the sprite's top edge, 1 at its bottom); every row keeps the sprite's width.
    int bendSlices = 0;
    std::function<Vec3(const PropertyReader&, float t)> bend;
};

class Shader {
public:
    // Registers (or replaces) a program by name.
    static void Register(ShaderProgram program);
    // Forgets a program under its name and aliases (a game's own program that a
    // run must do without); false when no program answers to the name.
    static bool Unregister(std::string_view name);
    // By name or alias; null when unknown (callers test and fall back).
    static std::shared_ptr<Shader> Find(std::string_view name);
    static int PropertyToID(std::string_view name);
    static const std::string& IDToName(int id);

    // Global values every material sees when it does not set its own.
    static void SetGlobalFloat(std::string_view name, float v);
    static void SetGlobalVector(std::string_view name, Vec4 v);
    // The same by property id (PropertyToID), for values written every frame.
    static void SetGlobalFloat(int id, float v);
    static void SetGlobalVector(int id, Vec4 v);
    static float GetGlobalFloat(int id);
    static Vec4 GetGlobalVector(int id);
    static void SetGlobalColor(std::string_view name, Color v);
    static void SetGlobalTexture(std::string_view name, TextureBasePtr t);
    static float GetGlobalFloat(std::string_view name);
    static const PropertySheet& globals();
    static void ResetGlobals();

    const std::string& name() const { return m_program.name; }
    bool isSupported() const { return true; }
    bool HasProperty(int id) const { return m_declared.count(id) != 0; }
    const ShaderProgram& program() const { return m_program; }

    explicit Shader(ShaderProgram p);

private:
    ShaderProgram m_program;
    std::set<int> m_declared;
};

using ShaderPtr = std::shared_ptr<Shader>;

class Material {
public:
    explicit Material(ShaderPtr shader, std::string name = {});
    Material(const Material& other) = default;
    static std::shared_ptr<Material> Create(ShaderPtr shader, std::string name = {});
    static std::shared_ptr<Material> Create(std::string_view shaderName, std::string name = {});
    // The shared default sprite material.
    static const std::shared_ptr<Material>& DefaultSprite();

    const ShaderPtr& shader() const { return m_shader; }
    void SetShader(ShaderPtr s);
    const std::string& name() const { return m_name; }
    void SetName(std::string n) { m_name = std::move(n); }

    bool HasProperty(std::string_view name) const;
    bool HasProperty(int id) const { return m_shader && m_shader->HasProperty(id); }
    void SetFloat(std::string_view name, float v) { SetFloat(Shader::PropertyToID(name), v); }
    void SetFloat(int id, float v) { m_sheet.Set(id, v); }
    void SetInt(std::string_view name, int v) { SetFloat(name, static_cast<float>(v)); }
    void SetColor(std::string_view name, Color c) { m_sheet.Set(Shader::PropertyToID(name), c); }
    void SetColor(int id, Color c) { m_sheet.Set(id, c); }
    void SetVector(std::string_view name, Vec4 v) { m_sheet.Set(Shader::PropertyToID(name), v); }
    void SetVector(int id, Vec4 v) { m_sheet.Set(id, v); }
    void SetVectorArray(std::string_view name, std::vector<Vec4> v) { m_sheet.Set(Shader::PropertyToID(name), std::move(v)); }
    void SetTexture(std::string_view name, TextureBasePtr t) { m_sheet.Set(Shader::PropertyToID(name), std::move(t)); }
    void SetTexture(int id, TextureBasePtr t) { m_sheet.Set(id, std::move(t)); }
    float GetFloat(std::string_view name) const;
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    Color GetColor(std::string_view name) const;
    Vec4 GetVector(std::string_view name) const;
    TextureBasePtr GetTexture(std::string_view name) const;
    // "_Color" and "_MainTex".
    Color color() const { return GetColor("_Color"); }
    void SetColor(Color c) { SetColor("_Color", c); }
    TextureBasePtr mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(TextureBasePtr t) { SetTexture("_MainTex", std::move(t)); }
    void CopyPropertiesFrom(const Material& other) { m_sheet = other.m_sheet; }

    void EnableKeyword(std::string_view k) { m_keywords.insert(std::string(k)); }
    void DisableKeyword(std::string_view k) { m_keywords.erase(std::string(k)); }
    bool IsKeywordEnabled(std::string_view k) const { return m_keywords.count(std::string(k)) != 0; }
    void SetOverrideTag(std::string_view tag, std::string_view value) { m_tags[std::string(tag)] = std::string(value); }
    std::string GetTag(std::string_view tag) const;
    int renderQueue = -1;  // -1: the shader's; stored, orders nothing

    // Blending: the program's mode unless "_SrcBlend"/"_DstBlend" are set.
    BlendState blend() const;
    const PropertySheet& sheet() const { return m_sheet; }

private:
    ShaderPtr m_shader;
    std::string m_name;
    PropertySheet m_sheet;
    std::set<std::string> m_keywords;
    std::unordered_map<std::string, std::string> m_tags;
};

using MaterialPtr = std::shared_ptr<Material>;

// Per-renderer overrides that need no material copy.
class MaterialPropertyBlock {
public:
    void SetFloat(std::string_view name, float v) { m_sheet.Set(Shader::PropertyToID(name), v); }
    void SetColor(std::string_view name, Color c) { m_sheet.Set(Shader::PropertyToID(name), c); }
    void SetVector(std::string_view name, Vec4 v) { m_sheet.Set(Shader::PropertyToID(name), v); }
    void SetTexture(std::string_view name, TextureBasePtr t) { m_sheet.Set(Shader::PropertyToID(name), std::move(t)); }
    float GetFloat(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    void Clear() { m_sheet.Clear(); }
    bool isEmpty() const { return m_sheet.empty(); }
    const PropertySheet& sheet() const { return m_sheet; }

private:
    PropertySheet m_sheet;
};

// Names of the built-in programs.
namespace shaders {
inline constexpr const char* kDefaultSprite = "Sprite/Default";
inline constexpr const char* kUnlitSprite = "Sprite/Unlit";
inline constexpr const char* kLitSprite = "Sprite/Lit";
inline constexpr const char* kPixelSprite = "Custom/PixelSprite";
inline constexpr const char* kFlash = "Custom/Flash";
inline constexpr const char* kShockWave = "Custom/ShockWave";
inline constexpr const char* kBossHealthFill = "BossHealthFill";
inline constexpr const char* kUnlitParticle = "Particles/Unlit";
inline constexpr const char* kVertexColor = "Custom/UnlitVertexColor";
// The pixel look: the render-texture display, the entity mask and composite, the pixel blur.
inline constexpr const char* kEntityDisplay = "Hidden/Quorvane/EntityRenderTextureDisplay";
inline constexpr const char* kEntityMask = "Hidden/Quorvane/EntityPixelationMask";
inline constexpr const char* kEntityComposite = "Hidden/Quorvane/EntityPixelationComposite";
inline constexpr const char* kPixelBlur = "Hidden/Quorvane/PixelBlur";
// Pass tags: the unlit sprite pass (untagged programs count as it) and the lit 2D pass.
inline constexpr const char* kUnlitPassTag = "UnlitForward";
inline constexpr const char* kSprite2DPassTag = "Sprite2D";
}  // namespace shaders

// Registers the pixel-look programs (called by RegisterBuiltinShaders).
void RegisterPixelLookShaders();

// Registers the built-in programs (idempotent).
void RegisterBuiltinShaders();

}  // namespace sky
