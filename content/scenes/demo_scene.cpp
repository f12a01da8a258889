#include "content/scenes/demo_scene.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"

namespace content {

namespace {

// Swings its object left and right.
class DemoSwing final : public sky::Behaviour {
public:
    SKY_COMPONENT(DemoSwing)
    float speed = 1.0f;
    float amplitude = 3.0f;
    void FrameStep() override {
        sky::Vec3 p = transform()->position();
        p.x = amplitude * std::sin(sky::Time::GameTime() * speed);
        transform()->SetPosition(p);
    }
};

// Counts seconds in a routine and moves to the second scene after a delayed call.
class DemoDirector final : public sky::Behaviour {
    SKY_METHODS()
public:
    SKY_COMPONENT(DemoDirector)
    float changeAfter = 5.0f;
    std::string nextScene = "DemoB";
    int ticks = 0;

    void FirstFrameStep() override {
        StartRoutine(Count());
        Invoke("ChangeScene", changeAfter);
    }
    void ChangeScene() { sky::Scenes::LoadAsync(nextScene); }

private:
    sky::Routine Count() {
        for (;;) {
            co_await sky::Wait::Seconds(1.0f);
            ++ticks;
        }
    }
};

SKY_DEFINE_METHODS(DemoDirector, sky::Behaviour, SKY_METHOD(DemoDirector, ChangeScene))

void BuildDemo(sky::Scene&, const char* next, int movers) {
    auto* cam = sky::SceneObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 0, -10});
    auto* director = sky::SceneObject::Create("Director");
    director->AddComponent<DemoDirector>()->nextScene = next;
    for (int i = 0; i < movers; ++i) {
        auto* o = sky::SceneObject::Create("Mover" + std::to_string(i));
        o->transform()->SetPosition({0, static_cast<float>(i) - movers / 2.0f, 0});
        auto* s = o->AddComponent<DemoSwing>();
        s->speed = 1.0f + 0.3f * static_cast<float>(i);
    }
}

}  // namespace

void RegisterDemoScene() {
    sky::Scenes::Register("Demo", [](sky::Scene& s) { BuildDemo(s, "DemoB", 5); });
    sky::Scenes::Register("DemoB", [](sky::Scene& s) { BuildDemo(s, "Demo", 3); });
}

}  // namespace content
