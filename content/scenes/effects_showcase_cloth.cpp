#include "content/scenes/effects_showcase_cloth.h"

#include <cmath>
#include <string>

#include "content/effects/pixel_art.h"
#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/render/cloth/skirt_bezier.h"
#include "game/render/cloth/skirt_physics.h"
#include "game/render/cloth/skirt_verlet.h"

namespace content {
namespace {

constexpr int kClothOrder = 40;

// Walks the guide back and forth on scaled time, turning to face the way it
// goes, so the skirt and the scarf have something to follow.
class ShowcaseGuideWalk final : public sky::Behaviour {
public:
    SKY_COMPONENT(ShowcaseGuideWalk)
    sky::Vec3 home;
    float reach = 1.2f;
    float speed = 0.9f;
    void FirstFrameStep() override { home = transform()->position(); }
    void FrameStep() override {
        float phase = sky::Time::GameTime() * speed;
        transform()->SetPosition(home + sky::Vec3{reach * std::sin(phase), 0, 0});
        float facing = std::cos(phase) >= 0 ? 1.0f : -1.0f;
        if (auto* body = transform()->Find("Body")) body->SetLocalScale({facing, 1, 1});
    }
};

sky::SpriteRenderer* Sprite(sky::SceneObject& o, sky::SpritePtr s, int order) {
    auto* r = o.AddComponent<sky::SpriteRenderer>();
    r->SetSprite(std::move(s));
    r->SetSortingLayerName("Entity");
    r->sortingOrder = order;
    return r;
}

sky::SpritePtr GuideSprite() {
    return PixelSprite("ShowcaseGuide",
                       {"..hhhh..", ".hhhhhh.", ".hffffh.", ".hfefeh.", "..ffff..", "..bbbb..", ".bbbbbb.",
                        "bbbbbbbb", "f.bbbb.f", "..bbbb..", "..bbbb.."},
                       {{'h', {60, 40, 90, 255}}, {'f', {240, 200, 170, 255}}, {'e', {30, 30, 50, 255}},
                        {'b', {70, 120, 200, 255}}},
                       {0.5f, 0}, 8);
}

void AddSkirt(sky::Transform* body) {
    sky::SceneObject* skirt = sky::SceneObject::Create("Skirt", body);
    skirt->transform()->SetLocalPosition({0, 0.5f, 0});  // the waist
    Sprite(*skirt, BlockSprite("SkirtStrip", 8, 2, {120, 170, 240, 255}, 8), kClothOrder + 1);
    auto* physics = skirt->AddComponent<SkirtPhysics>();
    physics->segmentCount = 5;  // a short skirt, down to the knees
    physics->segmentSpacing = 0.04f;
}

// Six knots from the neck, the top one held.
void AddScarf(sky::Transform* guide) {
    auto* scarf = guide->gameObject()->AddComponent<SkirtVerlet>();
    scarf->gravity = -0.05f;
    scarf->stiffness = 0.5f;
    scarf->damping = 0.95f;
    scarf->segmentLength = 0.1f;
    sky::Vec3 neck = guide->position() + sky::Vec3{0, 0.95f, 0};
    for (int i = 0; i < 6; ++i) {
        sky::SceneObject* knot = sky::SceneObject::Create("ScarfKnot_" + std::to_string(i), i == 0 ? guide : nullptr);
        knot->transform()->SetPosition(neck + sky::Vec3{-0.1f * i, 0, 0});
        Sprite(*knot, BlockSprite("ScarfKnot", 2, 2, {220, 60, 60, 255}), kClothOrder + 2);
        scarf->points.push_back({knot->transform(), i == 0, {}});
    }
}

}  // namespace

void BuildShowcaseGuide(sky::Vec3 at) {
    sky::SceneObject* guide = sky::SceneObject::Create("向导");
    guide->transform()->SetPosition(at);
    sky::SceneObject* body = sky::SceneObject::Create("Body", guide->transform());
    Sprite(*body, GuideSprite(), kClothOrder);
    AddSkirt(body->transform());
    AddScarf(guide->transform());
    guide->AddComponent<ShowcaseGuideWalk>();
}

void BuildShowcaseBanner(sky::Vec3 foot) {
    sky::SceneObject* pole = sky::SceneObject::Create("旗杆");
    pole->transform()->SetPosition(foot);
    // Standing on its foot: the pivot at the bottom.
    Sprite(*pole, PaintedSprite("BannerPole", 2, 40, [](sky::Texture& t) { FillTexels(t, 0, 0, 2, 40, {150, 110, 70, 255}); }),
           kClothOrder);
    sky::SceneObject* ribbon = sky::SceneObject::Create("彩带", pole->transform());
    ribbon->transform()->SetLocalPosition({0.05f, 2.4f, 0});
    auto* line = ribbon->AddComponent<sky::LineRenderer>();
    line->useWorldSpace = false;
    line->SetWidth(0.35f, 0.12f);
    line->startColor = {0.95f, 0.3f, 0.3f, 1};
    line->endColor = {1, 0.8f, 0.3f, 1};
    line->SetSortingLayerName("Entity");
    line->sortingOrder = kClothOrder;
    auto* cloth = ribbon->AddComponent<SkirtBezier>();
    cloth->windStrength = 0.3f;
    for (int i = 0; i < 5; ++i) {
        sky::SceneObject* c = sky::SceneObject::Create("Control_" + std::to_string(i), ribbon->transform());
        c->transform()->SetLocalPosition({0.4f * i, -0.05f * i, 0});
        cloth->segments.push_back(c->transform());
    }
}

}  // namespace content
