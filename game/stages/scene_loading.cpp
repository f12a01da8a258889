/*
 * Changes scenes by way of a loading scene with a progress bar. Load checks the request, creates a
 * lasting object on first use and starts Transition, which shows the loading scene, loads the
 * destination behind it and ends in Finish. The loading flag spans the whole run and turns away a
 * second Load, so every way out of the routine has to clear it. The destination and spawn stay
 * stored after a failure, which is what Retry starts from.
 */
#include "game/stages/scene_loading.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "game/stages/loading_scene_view.h"
#include "game/stages/play_state.h"

sky::Ref<SceneLoading> SceneLoading::instance;

namespace {

constexpr float kActivationHeldProgress = 0.9f;
constexpr float kBarSpeed = 2.5f;  // bar fill per real second

bool IsBlank(const std::string& s) { return s.find_first_not_of(" \t\r\n\f\v") == std::string::npos; }

}  // namespace

// "Maps/Town.scene" gives "Town". A dot in first place is kept, so ".town" stays whole instead of
// becoming empty.
std::string SceneLoading::FileStem(const std::string& nameOrPath) {
    size_t slash = nameOrPath.find_last_of("/\\");
    std::string stem = slash == std::string::npos ? nameOrPath : nameOrPath.substr(slash + 1);
    size_t dot = stem.rfind('.');
    if (dot != std::string::npos && dot > 0) stem.resize(dot);
    return stem;
}

bool SceneLoading::IsLoading() {
    SceneLoading* s = instance.Get();
    return s && s->loading;
}

bool SceneLoading::CanLoad(const std::string& scene) {
    // The loading scene cannot be a destination, whether given by name or by path.
    if (IsBlank(scene) || FileStem(scene) == LoadingSceneName) return false;
    return sky::Scenes::CanLoad(scene);
}

float SceneLoading::NormalizeProgress(float operationProgress) {
    // Clamping would let a NaN through to the bar, so it counts as 0. Otherwise 0.45 gives 0.5,
    // and 0.9 already gives a full bar.
    if (!std::isfinite(operationProgress)) return 0.0f;
    return std::clamp(operationProgress / kActivationHeldProgress, 0.0f, 1.0f);
}

// Failures and standard exceptions are logged here and become null, so the routines only have to
// test the pointer.
std::shared_ptr<sky::SceneLoadOperation> SceneLoading::BeginLoad(const std::string& scene) {
    try {
        auto op = sky::Scenes::LoadAsync(scene);
        if (!op || op->Failed()) {
            sky::Log::Error("场景加载无法开始：" + scene + (op ? " (" + op->Error() + ")" : std::string()));
            return nullptr;
        }
        return op;
    } catch (const std::exception& e) {
        sky::Log::Error("场景加载无法开始：" + scene + " (" + e.what() + ")");
    }
    return nullptr;
}

bool SceneLoading::Load(const std::string& scene, std::optional<sky::Vec2> spawn, std::function<void()> onCompleted) {
    if (IsLoading()) return false;
    // Both scenes are checked before any field changes, so a refused request leaves the stored
    // destination for Retry as it was.
    if (!CanLoad(scene) || !sky::Scenes::CanLoad(LoadingSceneName)) {
        sky::Log::Error(std::string(kNotInBuildListText) + scene);
        return false;
    }
    if (!instance.Alive()) {
        sky::SceneObject* obj = sky::SceneObject::Create(kObjectName);
        // The routine runs on this object across two scene changes, so the object must outlive the
        // scene it was made in.
        sky::Scenes::DontDestroyOnLoad(obj);
        instance = obj->AddComponent<SceneLoading>();
    }
    play_state::ResetForSceneChange();
    SceneLoading& self = *instance.Get();
    self.destination = scene;
    self.spawnPosition = spawn;
    self.completed = std::move(onCompleted);
    // Set before the routine starts: if that runs at once and fails, its cleared flag must not be
    // overwritten.
    self.loading = true;
    self.m_routine = self.StartRoutine(self.Transition());
    return true;
}

void SceneLoading::Retry() {
    SceneLoading* s = instance.Get();
    if (!s || s->loading) return;
    std::string scene = s->destination;
    std::optional<sky::Vec2> spawn = s->spawnPosition;
    // Copied, not moved out, so that a refused Load leaves the callback in place for another
    // Retry.
    std::function<void()> done = s->completed;
    Load(scene, spawn, std::move(done));
}

sky::Routine SceneLoading::Transition() {
    // The two awaited routines report through this local by reference. It outlives them because
    // this routine waits for each.
    bool ok = true;
    co_await ShowLoadingScene(ok);
    if (!ok) co_return;
    LoadingSceneView* view = sky::FindObjectOfType<LoadingSceneView>();
    if (!view) {
        sky::Log::Error(kMissingViewText, this);
        loading = false;
        co_return;
    }
    m_view = view;
    view->Bind(destination);
    co_await sky::Wait::Frame();
    co_await LoadDestination(ok);
    if (ok) Finish();
}

// Puts the loading scene up unless it already is.
sky::Routine SceneLoading::ShowLoadingScene(bool& ok) {
    // A Retry after a failed destination finds the loading scene still up and goes straight on.
    if (sky::Scenes::ActiveName() == LoadingSceneName) co_return;
    auto op = BeginLoad(LoadingSceneName);
    if (op) co_await sky::Wait::Load(op);
    if (!op || op->Failed()) {
        if (op) sky::Log::Error("加载场景未能打开：" + op->Error(), this);
        loading = false;
        ok = false;
    }
}

sky::Routine SceneLoading::LoadDestination(bool& ok) {
    auto op = BeginLoad(destination);
    if (!op) {
        loading = false;
        ok = false;
        if (LoadingSceneView* v = m_view.Get()) v->ShowError();
        co_return;
    }
    // Holds the new scene back until the bar has filled; otherwise it could replace the view
    // halfway.
    op->allowSceneActivation = false;
    m_displayed = 0;
    // Both the load and the bar have to arrive, so a quick load still shows the bar filling, at
    // least 0.4 seconds from empty. IsDone also ends the wait.
    while (!op->IsDone() && (op->Progress() < kActivationHeldProgress || m_displayed < 1.0f)) {
        float target = NormalizeProgress(op->Progress());
        float step = kBarSpeed * sky::Time::UnscaledDeltaTime();
        // Moves by at most one step and lands on the target without passing it. A frame of 0.02
        // seconds gives a step of 0.05: from 0.50 the bar goes to 0.55, or to 0.52 if that is the
        // target. Unscaled time keeps it moving while the game is paused.
        m_displayed = std::abs(target - m_displayed) <= step ? target : m_displayed + (target > m_displayed ? step : -step);
        if (LoadingSceneView* v = m_view.Get()) v->SetProgress(m_displayed);
        co_await sky::Wait::Frame();
    }
    if (!op->Failed()) {
        if (LoadingSceneView* v = m_view.Get()) v->SetProgress(1.0f);
        // One frame lets the full bar be seen before the scene changes.
        co_await sky::Wait::Frame();
        op->allowSceneActivation = true;
        co_await sky::Wait::Load(op);
    }
    // Covers a failure during the wait as well as one during activation.
    if (op->Failed()) {
        sky::Log::Error("场景加载失败：" + destination + " (" + op->Error() + ")", this);
        loading = false;
        ok = false;
        if (LoadingSceneView* v = m_view.Get()) v->ShowError();
        co_return;
    }
    co_await sky::Wait::Frame();
}

void SceneLoading::Finish() {
    if (spawnPosition && play_state::GameManagerLives()) play_state::SetPlayerPosition(*spawnPosition);
    // Taken out of the field first, so the callback runs once. The loading flag is still set while
    // it runs, so a Load called from inside it returns false.
    std::function<void()> done = std::move(completed);
    completed = nullptr;
    // An exception that left this method would skip the last line and keep loading set, which
    // would block later loads.
    try {
        if (done) done();
    } catch (const std::exception& e) {
        loading = false;
        sky::Log::Error(std::string("场景加载完成回调失败：") + e.what(), this);
    } catch (...) {
        loading = false;
        sky::Log::Error("场景加载完成回调失败", this);
    }
    loading = false;
}
