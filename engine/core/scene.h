#pragma once
// Scenes are registered builders (content/ holds them) in a build list.
// Loading replaces every object that is not persistent; an asynchronous load
// reports progress, stops at 0.9 while activation is held, and always ends
// done or failed.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/async.h"
#include "engine/core/event.h"

namespace sky {

class SceneObject;
class Scene;

using SceneBuilder = std::function<void(Scene&)>;

enum class LoadMode { Single };

class Scene {
public:
    const std::string& name() const { return m_name; }
    const std::string& path() const { return m_path; }
    int buildIndex() const { return m_buildIndex; }
    // Changes on every load, even of the same scene.
    int handle() const { return m_handle; }
    bool isLoaded() const { return m_loaded; }
    const std::vector<SceneObject*>& rootObjects() const { return m_roots; }
    int rootCount() const { return static_cast<int>(m_roots.size()); }
    bool IsTemplateStore() const { return m_templateStore; }
    bool IsPersistent() const { return m_persistent; }

private:
    friend class Engine;
    friend class SceneObject;
    std::string m_name;
    std::string m_path;
    int m_buildIndex = -1;
    int m_handle = 0;
    bool m_loaded = false;
    bool m_templateStore = false;
    bool m_persistent = false;
    std::vector<SceneObject*> m_roots;
};

class SceneLoadOperation final : public AsyncOperation {
public:
    // While false, the load stops at progress 0.9 and the scene is not activated.
    bool allowSceneActivation = true;
    const std::string& sceneName() const { return m_scene; }

private:
    friend class Engine;
    std::string m_scene;
    int m_frames = 0;
};

// The build list and loading, for the current engine context.
class Scenes {
public:
    // Adds a scene to the build list; path defaults to "Assets/Scenes/<name>.scene".
    static void Register(const std::string& name, SceneBuilder builder, const std::string& path = "");
    static bool IsRegistered(std::string_view nameOrPath);
    // True when the build list holds the name, compared with the file name of each path.
    static bool CanLoad(std::string_view nameOrPath);
    static int Count();
    static int BuildIndexOf(std::string_view nameOrPath);
    static std::string NameAt(int index);
    static std::string PathAt(int index);

    static void Load(std::string_view name);
    static std::shared_ptr<SceneLoadOperation> LoadAsync(std::string_view name);
    static bool IsLoading();
    static Scene& Active();
    static const std::string& ActiveName();
    // Raised for every load, after the new objects' creation and enabled steps.
    static Event<Scene&, LoadMode>& Loaded();
    // Moves a root object (or the root of the given one) to the scene kept across loads.
    static void DontDestroyOnLoad(SceneObject* obj);
};

// Object templates: inert trees outside every scene, built on first use.
class Templates {
public:
    using Builder = std::function<void(SceneObject& root)>;
    static void Register(const std::string& name, Builder builder);
    static bool Has(std::string_view name);
    // Null (and an error line) when no template has that name.
    static SceneObject* Get(std::string_view name);
};

// Resets that run once at launch, in registration order.
// Shutdown hooks run when an engine context ends, after its objects and modules
// are gone: static caches of run-time assets drop what they hold, so the next
// context (the next test) builds them afresh.
enum class LaunchPhase { BeforeFirstScene, AfterFirstScene, Shutdown };
class LaunchHooks {
public:
    static void Add(LaunchPhase phase, const std::string& name, std::function<void()> hook);
    static void Run(LaunchPhase phase);
};

}  // namespace sky
