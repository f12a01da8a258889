/*
 * Stores shader programs and property values, and resolves what a draw sees of them. Names become
 * integer ids through one shared registry, which also holds the programs and the global values.
 * Materials and property blocks each keep a PropertySheet keyed by those ids. A PropertyReader
 * searches up to three sheets in order and converts the value it finds to the type asked for.
 */
#include "engine/render/material.h"

#include <map>
#include <mutex>

#include "engine/core/log.h"

namespace sky {

namespace {
// Names and aliases in byName can share one program. The name with id n is stored at names[n - 1],
// so names must only grow at its end.
struct ShaderRegistry {
    std::map<std::string, ShaderPtr, std::less<>> byName;
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names;
    PropertySheet globals;
};
ShaderRegistry& Registry() {
    static ShaderRegistry r;
    return r;
}
}  // namespace

BlendState BlendState::From(BlendMode m) {
    switch (m) {
        case BlendMode::Alpha: return {BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha};
        case BlendMode::Premultiplied: return {BlendFactor::One, BlendFactor::OneMinusSrcAlpha};
        case BlendMode::Additive: return {BlendFactor::SrcAlpha, BlendFactor::One};
        case BlendMode::Multiply: return {BlendFactor::DstColor, BlendFactor::Zero};
        case BlendMode::Opaque: return {BlendFactor::One, BlendFactor::Zero};
    }
    // Reached only by a value outside the enum; the defaults are those of alpha blending.
    return {};
}

// Replaces an existing entry, so each id occurs once and Find can stop at its first match. Adding
// an entry may move the others, so a pointer from Find must not be kept across a Set.
void PropertySheet::Set(int id, PropertyValue v) {
    for (auto& [k, val] : m_values)
        if (k == id) {
            val = std::move(v);
            return;
        }
    m_values.emplace_back(id, std::move(v));
}

const PropertyValue* PropertySheet::Find(int id) const {
    for (const auto& [k, val] : m_values)
        if (k == id) return &val;
    return nullptr;
}

// The first sheet that holds the id wins, whatever type it holds. A texture set in the block under
// an id hides a float in the material, and Float then returns its fallback.
const PropertyValue* PropertyReader::Find(int id) const {
    for (const PropertySheet* s : {m_block, m_material, m_globals})
        if (s)
            if (const PropertyValue* v = s->Find(id)) return v;
    return nullptr;
}

// A colour gives its red and a vector its x; arrays and textures give the fallback.
float PropertyReader::Float(int id, float fallback) const {
    const PropertyValue* v = Find(id);
    if (!v) return fallback;
    if (auto* f = std::get_if<float>(v)) return *f;
    if (auto* c = std::get_if<Color>(v)) return c->r;
    if (auto* q = std::get_if<Vec4>(v)) return q->x;
    return fallback;
}

Color PropertyReader::GetColor(int id, Color fallback) const {
    const PropertyValue* v = Find(id);
    if (!v) return fallback;
    if (auto* c = std::get_if<Color>(v)) return *c;
    if (auto* q = std::get_if<Vec4>(v)) return {q->x, q->y, q->z, q->w};
    // A lone float fills all four channels, alpha included: 0.5 gives 0.5 in each. Vector below
    // puts it in x alone.
    if (auto* f = std::get_if<float>(v)) return {*f, *f, *f, *f};
    return fallback;
}

Vec4 PropertyReader::Vector(int id, Vec4 fallback) const {
    const PropertyValue* v = Find(id);
    if (!v) return fallback;
    if (auto* q = std::get_if<Vec4>(v)) return *q;
    if (auto* c = std::get_if<Color>(v)) return {c->r, c->g, c->b, c->a};
    if (auto* f = std::get_if<float>(v)) return {*f, 0, 0, 0};
    return fallback;
}

// No conversion here: any other type gives null. The pointer refers into the sheet, so it lasts
// only until that value is changed or removed.
const std::vector<Vec4>* PropertyReader::VectorArray(int id) const {
    const PropertyValue* v = Find(id);
    return v ? std::get_if<std::vector<Vec4>>(v) : nullptr;
}

// Null can mean no value, a value of another type or a texture stored as null; Has separates the
// first case from the others.
TextureBasePtr PropertyReader::Texture(int id) const {
    const PropertyValue* v = Find(id);
    if (!v) return nullptr;
    auto* t = std::get_if<TextureBasePtr>(v);
    return t ? *t : nullptr;
}

// Stores the declared names as ids, so HasProperty needs no string comparison, and gives an id to
// each name not seen before.
Shader::Shader(ShaderProgram p) : m_program(std::move(p)) {
    for (const auto& n : m_program.properties) m_declared.insert(PropertyToID(n));
}

void Shader::Register(ShaderProgram program) {
    auto shader = std::make_shared<Shader>(std::move(program));
    auto& r = Registry();
    // The name is read from the new shader because program has been moved from. Materials holding
    // a replaced shader keep using it; only later lookups get the new one.
    r.byName[shader->name()] = shader;
    for (const auto& a : shader->program().aliases) r.byName[a] = shader;
}

bool Shader::Unregister(std::string_view name) {
    auto& r = Registry();
    auto it = r.byName.find(name);
    if (it == r.byName.end()) return false;
    // Holds its own reference, because the erase destroys the entry that it points to while the
    // comparison still needs the shader. Matching by object removes the name and its aliases
    // together, whichever of them was passed.
    const std::shared_ptr<Shader> shader = it->second;
    std::erase_if(r.byName, [&](const auto& entry) { return entry.second == shader; });
    return true;
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    // Makes the built-in programs available even if nothing has registered them before the first
    // lookup.
    RegisterBuiltinShaders();
    auto& r = Registry();
    auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : it->second;
}

// Gives the same name the same id for the life of the process, and adds unknown names. The first
// name gets 1 and the second 2, so 0 is never a valid id.
int Shader::PropertyToID(std::string_view name) {
    auto& r = Registry();
    auto it = r.ids.find(std::string(name));
    if (it != r.ids.end()) return it->second;
    int id = static_cast<int>(r.names.size()) + 1;
    r.names.emplace_back(name);
    r.ids.emplace(std::string(name), id);
    return id;
}

// Ids outside the table give an empty string. The reference points into a growing vector, so copy
// the string if new names may be added while it is in use.
const std::string& Shader::IDToName(int id) {
    static const std::string empty;
    auto& r = Registry();
    return id >= 1 && id <= static_cast<int>(r.names.size()) ? r.names[static_cast<size_t>(id - 1)] : empty;
}

void Shader::SetGlobalFloat(std::string_view name, float v) { Registry().globals.Set(PropertyToID(name), v); }
void Shader::SetGlobalVector(std::string_view name, Vec4 v) { Registry().globals.Set(PropertyToID(name), v); }
void Shader::SetGlobalColor(std::string_view name, Color v) { Registry().globals.Set(PropertyToID(name), v); }
void Shader::SetGlobalTexture(std::string_view name, TextureBasePtr t) {
    Registry().globals.Set(PropertyToID(name), std::move(t));
}
// Looks only at the globals and gives 0 when the value is unset.
float Shader::GetGlobalFloat(std::string_view name) {
    return PropertyReader(nullptr, nullptr, &Registry().globals).Float(PropertyToID(name));
}
void Shader::SetGlobalFloat(int id, float v) { Registry().globals.Set(id, v); }
void Shader::SetGlobalVector(int id, Vec4 v) { Registry().globals.Set(id, v); }
float Shader::GetGlobalFloat(int id) { return PropertyReader(nullptr, nullptr, &Registry().globals).Float(id); }
Vec4 Shader::GetGlobalVector(int id) { return PropertyReader(nullptr, nullptr, &Registry().globals).Vector(id); }
const PropertySheet& Shader::globals() { return Registry().globals; }
// Clears the values but not the ids, so ids cached elsewhere stay valid.
void Shader::ResetGlobals() { Registry().globals.Clear(); }

Material::Material(ShaderPtr shader, std::string name) : m_shader(std::move(shader)), m_name(std::move(name)) {
    // Keeps m_shader set when the caller has none to give. The message uses m_name, as the name
    // argument has already been moved from.
    if (!m_shader) {
        Log::WarningOnce("material-null-shader", "material '" + m_name + "' made without a shader; using the default sprite program");
        m_shader = Shader::Find(shaders::kDefaultSprite);
    }
}

std::shared_ptr<Material> Material::Create(ShaderPtr shader, std::string name) {
    return std::make_shared<Material>(std::move(shader), std::move(name));
}

std::shared_ptr<Material> Material::Create(std::string_view shaderName, std::string name) {
    ShaderPtr s = Shader::Find(shaderName);
    // The null shader is passed on, and the constructor puts the default in its place.
    if (!s) Log::Warning("no shader named '" + std::string(shaderName) + "'; the material uses the default sprite program");
    return Create(std::move(s), std::move(name));
}

// One instance is shared by all callers, so a change to it shows wherever it is used.
const std::shared_ptr<Material>& Material::DefaultSprite() {
    static const std::shared_ptr<Material> m = Create(Shader::Find(shaders::kDefaultSprite), "Sprite-Default");
    return m;
}

void Material::SetShader(ShaderPtr s) {
    // Null is ignored and the current shader stays. Property values are kept across a change of
    // shader.
    if (s) m_shader = std::move(s);
}

bool Material::HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }

// These getters read only the material's own sheet, never the globals. Unset values come back as
// 0, white, a zero vector or null.
float Material::GetFloat(std::string_view name) const {
    return PropertyReader(nullptr, &m_sheet, nullptr).Float(Shader::PropertyToID(name));
}
Color Material::GetColor(std::string_view name) const {
    return PropertyReader(nullptr, &m_sheet, nullptr).GetColor(Shader::PropertyToID(name));
}
Vec4 Material::GetVector(std::string_view name) const {
    return PropertyReader(nullptr, &m_sheet, nullptr).Vector(Shader::PropertyToID(name));
}
TextureBasePtr Material::GetTexture(std::string_view name) const {
    return PropertyReader(nullptr, &m_sheet, nullptr).Texture(Shader::PropertyToID(name));
}

std::string Material::GetTag(std::string_view tag) const {
    auto it = m_tags.find(std::string(tag));
    return it == m_tags.end() ? std::string() : it->second;
}

// Each factor is overridden separately. An additive program with only "_DstBlend" set to 10 gives
// SrcAlpha and OneMinusSrcAlpha.
BlendState Material::blend() const {
    static const int src = Shader::PropertyToID("_SrcBlend");
    static const int dst = Shader::PropertyToID("_DstBlend");
    BlendState b = BlendState::From(m_shader ? m_shader->program().blend : BlendMode::Alpha);
    const PropertyValue* s = m_sheet.Find(src);
    const PropertyValue* d = m_sheet.Find(dst);
    auto factor = [](const PropertyValue* v, BlendFactor fallback) {
        const float* f = v ? std::get_if<float>(v) : nullptr;
        // Only floats from 0 to 10 match the BlendFactor numbering; anything else keeps the
        // program's factor. SetInt works too, since it stores a float.
        if (!f || *f < 0 || *f > 10) return fallback;
        return static_cast<BlendFactor>(static_cast<int>(*f));
    };
    return {factor(s, b.src), factor(d, b.dst)};
}

// Reads the block alone, so 0 may mean that the block does not override the material's value.
float MaterialPropertyBlock::GetFloat(std::string_view name) const {
    return PropertyReader(&m_sheet, nullptr, nullptr).Float(Shader::PropertyToID(name));
}
Color MaterialPropertyBlock::GetColor(std::string_view name) const {
    return PropertyReader(&m_sheet, nullptr, nullptr).GetColor(Shader::PropertyToID(name));
}

}  // namespace sky
