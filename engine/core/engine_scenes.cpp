// Scenes, the build list, templates, launch hooks and layers.
#include <algorithm>
#include <array>
#include <map>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace sky {

namespace {
// One entry of the build list; its position in the list is the scene's build index.
struct SceneEntry {
    std::string name;
    std::string path;
    SceneBuilder builder;
};
// A function-local static is built on first use, so scenes can be registered from static
// initialisers in any order. The other registries below work the same way.
std::vector<SceneEntry>& BuildList() {
    static std::vector<SceneEntry> list;
    return list;
}
// The transparent comparator lets find and count take a string_view without building a string.
std::map<std::string, Templates::Builder, std::less<>>& TemplateBuilders() {
    static std::map<std::string, Templates::Builder, std::less<>> m;
    return m;
}
struct Hook {
    LaunchPhase phase;
    std::string name;
    std::function<void()> fn;
};
std::vector<Hook>& HookList() {
    static std::vector<Hook> hooks;
    return hooks;
}
// Turns "Assets/Scenes/Level1.scene" into "Level1". Only the last dot is cut, so "a.b.scene" gives
// "a.b".
std::string_view FileStem(std::string_view path) {
    size_t slash = path.find_last_of('/');
    if (slash != std::string_view::npos) path = path.substr(slash + 1);
    size_t dot = path.rfind('.');
    if (dot != std::string_view::npos) path = path.substr(0, dot);
    return path;
}
// Accepts a name, a full path or a bare file name. The first entry that matches in any of these
// ways wins, so list order matters when one entry's file name equals another's registered name.
// Gives -1 when nothing matches.
int IndexOf(std::string_view nameOrPath) {
    auto& list = BuildList();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].name == nameOrPath || list[i].path == nameOrPath || FileStem(list[i].path) == nameOrPath)
            return static_cast<int>(i);
    return -1;
}
}  // namespace

// Registering a name again replaces its builder and path in place, so build indices do not shift.
// Without a path, "Level1" gets "Assets/Scenes/Level1.scene".
void Scenes::Register(const std::string& name, SceneBuilder builder, const std::string& path) {
    std::string p = path.empty() ? "Assets/Scenes/" + name + ".scene" : path;
    auto& list = BuildList();
    for (auto& e : list)
        if (e.name == name) {
            e.builder = std::move(builder);
            e.path = p;
            return;
        }
    list.push_back({name, p, std::move(builder)});
}
bool Scenes::IsRegistered(std::string_view n) { return IndexOf(n) >= 0; }
bool Scenes::CanLoad(std::string_view n) { return !n.empty() && IndexOf(n) >= 0; }
int Scenes::Count() { return static_cast<int>(BuildList().size()); }
int Scenes::BuildIndexOf(std::string_view n) { return IndexOf(n); }
// An index out of range gives an empty string, as in PathAt.
std::string Scenes::NameAt(int i) {
    auto& l = BuildList();
    return i >= 0 && i < static_cast<int>(l.size()) ? l[static_cast<size_t>(i)].name : std::string();
}
std::string Scenes::PathAt(int i) {
    auto& l = BuildList();
    return i >= 0 && i < static_cast<int>(l.size()) ? l[static_cast<size_t>(i)].path : std::string();
}
void Scenes::Load(std::string_view name) { Engine::Current().LoadSceneNow(name); }
std::shared_ptr<SceneLoadOperation> Scenes::LoadAsync(std::string_view name) {
    return Engine::Current().LoadSceneAsync(name);
}
bool Scenes::IsLoading() { return Engine::Current().IsLoadingScene(); }
Scene& Scenes::Active() { return Engine::Current().activeScene(); }
const std::string& Scenes::ActiveName() { return Engine::Current().activeScene().name(); }
Event<Scene&, LoadMode>& Scenes::Loaded() { return Engine::Current().sceneLoaded(); }
void Scenes::DontDestroyOnLoad(SceneObject* obj) { Engine::Current().MakePersistent(obj); }

// Swaps scenes in one go: clears the old scene, makes the new one active, runs its builder, then
// tells the listeners. An unknown name is logged and leaves the current scene untouched.
void Engine::LoadSceneNow(std::string_view name) {
    int index = IndexOf(name);
    if (index < 0) {
        Log::Error("scene not in the build list: " + std::string(name));
        return;
    }
    // Copied because the builder may register scenes, which could reallocate the list under a
    // reference.
    const SceneEntry entry = BuildList()[static_cast<size_t>(index)];
    DestroySceneObjects(*m_activeScene);
    m_activeScene->m_loaded = false;
    auto scene = std::make_unique<Scene>();
    scene->m_name = entry.name;
    scene->m_path = entry.path;
    scene->m_buildIndex = index;
    scene->m_handle = m_nextSceneHandle++;
    scene->m_loaded = true;
    // The old scene outlives its objects: a load called from inside a step frees
    // them only at a later flush, and they still name their scene until then.
    m_retiredScenes.push_back(std::move(m_activeScene));
    m_activeScene = std::move(scene);
    // Objects created by the builder must go to the new scene, so the build target is switched
    // before it runs.
    Scene* saved = m_buildScene;
    m_buildScene = m_activeScene.get();
    BeginBatch();
    Guard(nullptr, ("scene builder " + entry.name).c_str(), [&] { entry.builder(*m_activeScene); });
    // If the load was called while a template was being built, the rest of that template must
    // still go to the template store. Otherwise the target becomes the new scene, since the saved
    // one may be the scene just retired.
    m_buildScene = saved == m_templateStore.get() ? saved : m_activeScene.get();
    // The batch closes before the event is raised, so handlers run outside it.
    EndBatch();
    m_sceneLoaded.RaiseWith([&](auto&& call) { Guard(nullptr, "scene-loaded handler", call); }, *m_activeScene,
                            LoadMode::Single);
}

// Only records the request in m_pendingLoad; nothing is loaded here. A refused request returns an
// operation that is already done and carries an error, not null, so a routine waiting on it is
// released instead of hanging.
std::shared_ptr<SceneLoadOperation> Engine::LoadSceneAsync(std::string_view name) {
    auto op = std::make_shared<SceneLoadOperation>();
    op->m_scene = std::string(name);
    if (IndexOf(name) < 0) {
        op->m_error = "scene not in the build list: " + std::string(name);
        op->m_done = true;
        Log::Error(op->m_error);
        return op;
    }
    // One load may be pending at a time, and a second request is refused even for the same scene.
    if (m_pendingLoad) {
        op->m_error = "another scene load is running: " + m_pendingLoad->m_scene;
        op->m_done = true;
        Log::Error(op->m_error);
        return op;
    }
    m_pendingLoad = op;
    return op;
}

// Replacing a builder does not change a template that GetTemplate has already built and stored.
void Templates::Register(const std::string& name, Builder builder) { TemplateBuilders()[name] = std::move(builder); }
bool Templates::Has(std::string_view name) { return TemplateBuilders().count(name) > 0; }
SceneObject* Templates::Get(std::string_view name) { return Engine::Current().GetTemplate(name); }

// Builds a template on first request and returns the same object afterwards. An unknown name is
// logged and gives null.
SceneObject* Engine::GetTemplate(std::string_view name) {
    auto it = m_templates.find(std::string(name));
    if (it != m_templates.end()) return it->second;
    auto b = TemplateBuilders().find(name);
    if (b == TemplateBuilders().end()) {
        Log::Error("no template named " + std::string(name));
        return nullptr;
    }
    // While the builder runs, new objects go to the template store and not to the active scene.
    // The old target is saved so that one template's builder can ask for another.
    Scene* saved = m_buildScene;
    m_buildScene = m_templateStore.get();
    SceneObject* root = CreateObject(name);
    Guard(nullptr, "template builder", [&] { b->second(*root); });
    m_buildScene = saved;
    m_templates[std::string(name)] = root;
    return root;
}

// Adding a hook with the same phase and name replaces the function but keeps its place in the
// order, so it does not run twice.
void LaunchHooks::Add(LaunchPhase phase, const std::string& name, std::function<void()> hook) {
    for (auto& h : HookList())
        if (h.phase == phase && h.name == name) {
            h.fn = std::move(hook);
            return;
        }
    HookList().push_back({phase, name, std::move(hook)});
}
// A hook may add hooks (a module it makes registers its own): the list can grow
// under the call, so it is walked by index and each hook runs from a copy.
void LaunchHooks::Run(LaunchPhase phase) {
    // The size is read again on each turn, so a hook added for this same phase during the run is
    // also called in this pass.
    for (size_t i = 0; i < HookList().size(); ++i) {
        if (HookList()[i].phase != phase) continue;
        const std::function<void()> fn = HookList()[i].fn;
        // A standard exception is logged here, so the hooks after it still run.
        try {
            fn();
        } catch (const std::exception& e) {
            Log::Error("exception in launch hook " + HookList()[i].name + ": " + e.what());
        }
    }
}

namespace {
// The array index is the layer number. Slots without a name, such as 3, hold an empty string.
std::array<std::string, Layers::kCount>& LayerNames() {
    static std::array<std::string, Layers::kCount> names = [] {
        std::array<std::string, Layers::kCount> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
}  // namespace

void Layers::SetName(int layer, const std::string& name) {
    if (layer < 0 || layer >= kCount) return;
    LayerNames()[static_cast<size_t>(layer)] = name;
}
// Returns a reference, so the out-of-range case needs a static empty string that outlives the
// call.
const std::string& Layers::Name(int layer) {
    static const std::string empty;
    if (layer < 0 || layer >= kCount) return empty;
    return LayerNames()[static_cast<size_t>(layer)];
}
// An empty name is refused first, because it would otherwise match the first unnamed slot. With
// duplicate names the lowest layer wins.
int Layers::NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    auto& n = LayerNames();
    for (int i = 0; i < kCount; ++i)
        if (n[static_cast<size_t>(i)] == name) return i;
    return -1;
}
// Sets one bit per layer: "Water" and "UI" are 4 and 5, giving 16 + 32 = 48. Unknown names add
// nothing.
uint32_t Layers::Mask(std::initializer_list<std::string_view> names) {
    uint32_t m = 0;
    for (auto n : names) {
        int l = NameToLayer(n);
        if (l >= 0) m |= 1u << l;
    }
    return m;
}
// Clearing first drops custom names in the other slots. This list must match the initial one in
// LayerNames.
void Layers::ResetToDefaults() {
    auto& n = LayerNames();
    n = {};
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
}

}  // namespace sky
