/*
 * Builds two small scenes that load each other in turn, with blocks swinging over a strip of
 * ground. Both come from BuildDemo and differ in the number of blocks and in the scene that
 * follows. In each, a director counts seconds in a routine while a delayed call waits to load the
 * next scene by its registered name.
 */
#include "content/scenes/demo_scene.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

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
        // Computed from the game time and not added to the last position, so the swing cannot
        // drift, and any starting x is overwritten. At speed 1 a full swing takes about 6.28
        // seconds.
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
        // The method is named by a string, which has to match the entry in SKY_DEFINE_METHODS
        // below.
        Invoke("ChangeScene", changeAfter);
    }
    void ChangeScene() { sky::Scenes::LoadAsync(nextScene); }

private:
    sky::Routine Count() {
        for (;;) {
            // Hands control back on each turn; without this wait the endless loop would never
            // return to the frame.
            co_await sky::Wait::Seconds(1.0f);
            ++ticks;
        }
    }
};

SKY_DEFINE_METHODS(DemoDirector, sky::Behaviour, SKY_METHOD(DemoDirector, ChangeScene))

// A flat-coloured block sprite, w x h texels at 16 texels per unit, pivot at its centre.
sky::SpritePtr Block(sky::Color32 c, int w, int h) {
    auto t = sky::Texture::Create(w, h, "Block");
    t->Fill(c);
    for (int x = 0; x < w; ++x) t->SetPixel32(x, h - 1, {255, 255, 255, 255});  // a lit top edge
    return sky::Sprite::CreateNormalized(t, {0, 0, float(w), float(h)}, {0.5f, 0.5f}, 16);
}

void AddBlock(sky::SceneObject* o, sky::Color32 c, int w, int h, const char* layer, int order) {
    auto* r = o->AddComponent<sky::SpriteRenderer>();
    r->SetSprite(Block(c, w, h));
    r->SetSortingLayerName(layer);
    r->sortingOrder = order;
}

void BuildDemo(sky::Scene&, const char* next, int movers) {
    auto* cam = sky::SceneObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<sky::Camera>();
    camera->orthographicSize = 5;
    camera->backgroundColor = {0.10f, 0.12f, 0.20f, 1};
    auto* ground = sky::SceneObject::Create("Ground");
    // The block is 24 / 16 = 1.5 units high, so it fills the view from its lower edge at -5 up to
    // -3.5. Its width is 288 / 16 = 18 units.
    ground->transform()->SetPosition({0, -4.25f, 0});
    AddBlock(ground, {70, 110, 60, 255}, 288, 24, "ground", 0);
    auto* director = sky::SceneObject::Create("Director");
    director->AddComponent<DemoDirector>()->nextScene = next;
    for (int i = 0; i < movers; ++i) {
        auto* o = sky::SceneObject::Create("Mover" + std::to_string(i));
        // Rows one unit apart: five movers stand at -2.5 to 1.5, three at -1.5 to 0.5.
        o->transform()->SetPosition({0, static_cast<float>(i) - movers / 2.0f, 0});
        static const sky::Color32 kColours[] = {{220, 70, 60, 255}, {240, 190, 60, 255}, {80, 170, 230, 255},
                                                {170, 90, 210, 255}, {90, 210, 140, 255}};
        // The remainder keeps the index inside the five colours, and the sorting order draws later
        // blocks over earlier ones.
        AddBlock(o, kColours[i % 5], 12, 12, "Entity", i);
        auto* s = o->AddComponent<DemoSwing>();
        // Speeds of 1.0, 1.3, 1.6 and so on make the blocks drift out of step.
        s->speed = 1.0f + 0.3f * static_cast<float>(i);
    }
}

}  // namespace

void RegisterDemoScene() {
    // The second argument must be a name registered here, since the director loads by that string.
    sky::Scenes::Register("Demo", [](sky::Scene& s) { BuildDemo(s, "DemoB", 5); });
    sky::Scenes::Register("DemoB", [](sky::Scene& s) { BuildDemo(s, "Demo", 3); });
}

}  // namespace content
