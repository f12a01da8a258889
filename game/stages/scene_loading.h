#pragma once
// Every change of scene: show the loading scene, load the target with its
// activation held while the view fills its bar, activate it, place the player
// at the arrival position and run the completion. A failed load leaves the
// loading scene up with its retry button.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace sky {
class SceneLoadOperation;
}
class LoadingSceneView;

class SceneLoading : public sky::Behaviour {
    SKY_COMPONENT(SceneLoading)

public:
    static constexpr const char* LoadingSceneName = "加载场景";
    static constexpr const char* kObjectName = "SceneLoading";
    static constexpr const char* kNotInBuildListText = "场景未加入构建列表，无法加载：";
    static constexpr const char* kMissingViewText = "加载场景缺少 LoadingSceneView。";

    static sky::Ref<SceneLoading> instance;

    bool loading = false;
    std::string destination;
    std::optional<sky::Vec2> spawnPosition;
    std::function<void()> completed;

    static bool IsLoading();
    static bool CanLoad(const std::string& scene);
    static bool Load(const std::string& scene, std::optional<sky::Vec2> spawn = std::nullopt,
                     std::function<void()> onCompleted = {});
    static void Retry();
    static float NormalizeProgress(float operationProgress);
    // Null (and a logged reason) when the load cannot begin.
    static std::shared_ptr<sky::SceneLoadOperation> BeginLoad(const std::string& scene);
    static void ResetInstance() { instance = nullptr; }

    // The file name without folders and extension.
    static std::string FileStem(const std::string& nameOrPath);

private:
    sky::Routine Transition();
    sky::Routine ShowLoadingScene(bool& ok);
    sky::Routine LoadDestination(bool& ok);
    void Finish();
    sky::RoutineHandle m_routine;
    sky::Ref<LoadingSceneView> m_view;
    float m_displayed = 0;
};
