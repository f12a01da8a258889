/*
 * Assembles the cloth pieces from plain scene objects and hands their transforms to the skirt
 * components that move or bend them. The builders run once and set up hierarchy, sprites and
 * settings; after that ShowcaseGuideWalk moves the guide each frame and an animation swings the
 * curtain's points. Names matter here: the walk finds "Body" by name, and the swing clip finds the
 * curtain's points as "P1" to "P3".
 */
#include "content/scenes/effects_showcase_cloth.h"

#include <cmath>
#include <string>

#include "content/effects/pixel_art.h"
#include "content/effects/skirt_deform_program.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "game/render/cloth/skirt_bezier.h"
#include "game/render/cloth/skirt_deformer.h"
#include "game/render/cloth/skirt_physics.h"
#include "game/render/cloth/skirt_verlet.h"

namespace content {
namespace {

// Base of the drawing order on the "Entity" layer: curtain 35, rod 36, figure, pole and ribbon 40,
// skirt 41, scarf 42.
constexpr int kClothOrder = 40;

// Walks the guide back and forth on scaled time, turning to face the way it
// goes, so the skirt and the scarf have something to follow.
class ShowcaseGuideWalk final : public sky::Behaviour {
public:
    SKY_COMPONENT(ShowcaseGuideWalk)
    sky::Vec3 home;
    float reach = 1.2f;
    float speed = 0.9f;
    // The home point is read on the first frame, after the builder has placed the guide. From then
    // on each frame sets an absolute position around it, so a move made from elsewhere is
    // overwritten.
    void FirstFrameStep() override { home = transform()->position(); }
    void FrameStep() override {
        // The position comes straight from the game time with no running sum, so it can't drift.
        // One full trip takes 2π / 0.9, about 7 seconds.
        float phase = sky::Time::GameTime() * speed;
        transform()->SetPosition(home + sky::Vec3{reach * std::sin(phase), 0, 0});
        // The cosine is the slope of the sine above, so its sign is the walking direction. At
        // phase 2 the sine is 0.91 and the cosine -0.42: the guide is 1.09 right of home and
        // already heading left, so it faces left.
        float facing = std::cos(phase) >= 0 ? 1.0f : -1.0f;
        // Flipping the body and not the guide mirrors the skirt, which hangs under the body, but
        // leaves the scarf's held knot, a child of the guide, where it is.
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

// Eleven rows of 8 texels at 8 per unit make a figure 1 unit wide and 1.375 tall. The pivot is at
// the bottom centre, so its position is where the feet stand and the ClothFit heights count up
// from there.
sky::SpritePtr GuideSprite() {
    return PixelSprite("ShowcaseGuide",
                       {"..hhhh..", ".hhhhhh.", ".hffffh.", ".hfefeh.", "..ffff..", "..bbbb..", ".bbbbbb.",
                        "bbbbbbbb", "f.bbbb.f", "..bbbb..", "..bbbb.."},
                       {{'h', {60, 40, 90, 255}}, {'f', {240, 200, 170, 255}}, {'e', {30, 30, 50, 255}},
                        {'b', {70, 120, 200, 255}}},
                       {0.5f, 0}, 8);
}

void AddSkirt(sky::Transform* body, const ClothFit& fit) {
    sky::SceneObject* skirt = sky::SceneObject::Create("Skirt", body);
    skirt->transform()->SetLocalPosition({0, fit.waist, 0});
    // The strip's width in units is texels over pixels per unit: 8 / 8 gives 1 unit, the full
    // width of the guide's sprite.
    Sprite(*skirt, BlockSprite("SkirtStrip" + std::to_string(fit.skirtTexels), fit.skirtTexels, 2, {120, 170, 240, 255},
                               fit.pixelsPerUnit),
           kClothOrder + 1);
    auto* physics = skirt->AddComponent<SkirtPhysics>();
    // Five segments at 0.04 spacing make about 0.2 units of skirt, starting from a waist 0.5 above
    // the feet.
    physics->segmentCount = 5;  // a short skirt, down to the knees
    physics->segmentSpacing = 0.04f;
}

// Six knots from the neck, the top one held.
void AddScarf(sky::Transform* guide, float neckHeight) {
    auto* scarf = guide->gameObject()->AddComponent<SkirtVerlet>();
    scarf->gravity = -0.05f;
    scarf->stiffness = 0.5f;
    scarf->damping = 0.95f;
    scarf->segmentLength = 0.1f;
    // The knots start in a level line to the left, 0.1 apart. That equals segmentLength, so the
    // scarf begins unstretched; change both numbers together.
    sky::Vec3 neck = guide->position() + sky::Vec3{0, neckHeight, 0};
    for (int i = 0; i < 6; ++i) {
        // The first knot is a child of the guide and is carried along by it. The other five have
        // no parent, so the walk doesn't drag them and they trail behind through the simulation.
        sky::SceneObject* knot = sky::SceneObject::Create("ScarfKnot_" + std::to_string(i), i == 0 ? guide : nullptr);
        knot->transform()->SetPosition(neck + sky::Vec3{-0.1f * i, 0, 0});
        Sprite(*knot, BlockSprite("ScarfKnot", 2, 2, {220, 60, 60, 255}), kClothOrder + 2);
        // The points go in from neck to tip, and the flag is true for the first one alone, which
        // marks it as held.
        scarf->points.push_back({knot->transform(), i == 0, {}});
    }
}

// Deep red cloth with darker folds every few texels and a hem at the bottom.
sky::SpritePtr CurtainSprite() {
    // The pivot is at the top centre, so the cloth hangs down from its position. Texel rows count
    // up from the bottom: the hem takes rows 0 and 1, and the folds start at row 2 to leave it
    // clear.
    return PaintedSprite("Curtain", 24, 40, [](sky::Texture& t) {
        FillTexels(t, 0, 0, 24, 40, {150, 30, 45, 255});
        for (int x = 2; x < 24; x += 5) FillTexels(t, x, 2, x + 1, 40, {105, 18, 32, 255});
        FillTexels(t, 0, 0, 24, 2, {215, 170, 70, 255});
    }, {0.5f, 1});
}

// The rig's lower points swing wider than the upper ones, a slow loop.
std::shared_ptr<sky::AnimationClip> CurtainSwing() {
    auto clip = std::make_shared<sky::AnimationClip>("Curtain.Swing", 3.0f);
    clip->loop = true;
    const float reach[4] = {0, 0.12f, 0.3f, 0.6f};
    // Starts at 1 because the top point has no reach. P0 gets no curve and stays at the rod.
    for (int i = 1; i < 4; ++i) {
        sky::ClipCurve c;
        // The path must match the child names that BuildShowcaseCurtain creates under the rig,
        // which is also where the animator sits.
        c.path = "P" + std::to_string(i);
        c.property = sky::CurveProperty::PositionX;
        // The first and last keys are equal, so the loop closes without a jump. For P3 the x runs
        // from -0.3 to 0.6 and back to -0.3 in three seconds.
        c.keys = {{0, -0.5f * reach[i]}, {1.5f, reach[i]}, {3.0f, -0.5f * reach[i]}};
        clip->AddCurve(std::move(c));
    }
    return clip;
}

}  // namespace

void BuildShowcaseCurtain(sky::Vec3 top) {
    // Has to come before the Shader::Find below, which looks the program up by its name.
    RegisterSkirtDeformProgram();
    sky::SceneObject* rig = sky::SceneObject::Create("幕布控制");
    rig->transform()->SetPosition(top);
    sky::SceneObject* curtain = sky::SceneObject::Create("幕布");
    curtain->transform()->SetPosition(top);
    sky::SpriteRenderer* r = Sprite(*curtain, CurtainSprite(), kClothOrder - 5);
    r->SetSharedMaterial(sky::Material::Create(sky::Shader::Find(kSkirtDeformProgram), "Curtain"));
    // The rod it hangs from, a little wider than the cloth.
    sky::SceneObject* rod = sky::SceneObject::Create("幕布杆", rig->transform());
    Sprite(*rod, BlockSprite("CurtainRod", 30, 2, {120, 86, 50, 255}), kClothOrder - 4);
    auto* deformer = curtain->AddComponent<SkirtDeformer>();
    // Gathers the addresses of the deformer's four separate references so that the loop can fill
    // them by index, top to bottom.
    sky::Ref<sky::Transform>* points[4] = {&deformer->p0, &deformer->p1, &deformer->p2, &deformer->p3};
    const float length = 2.5f;  // the sprite's height in units
    for (int i = 0; i < 4; ++i) {
        sky::SceneObject* p = sky::SceneObject::Create("P" + std::to_string(i), rig->transform());
        // Spreads the points evenly over the cloth, at 0, -0.83, -1.67 and -2.5. The last one lies
        // on the bottom edge, so length has to follow the sprite's height.
        p->transform()->SetLocalPosition({0, -length * static_cast<float>(i) / 3.0f, 0});
        *points[i] = p->transform();
    }
    auto controller = std::make_shared<sky::AnimatorController>();
    controller->AddLayer("Base Layer");
    controller->AddState(0, "Swing", CurtainSwing());
    // The layer and its state are added before Finalize, and the finished controller goes to the
    // animator last, when the points named in its clip exist.
    controller->Finalize();
    rig->AddComponent<sky::Animator>()->SetController(controller);
}

void DressInCloth(sky::Transform* figure, sky::Transform* body, const ClothFit& fit) {
    AddSkirt(body, fit);
    AddScarf(figure, fit.neck);
}

sky::SceneObject* BuildShowcaseGuide(sky::Vec3 at) {
    sky::SceneObject* guide = sky::SceneObject::Create("向导");
    guide->transform()->SetPosition(at);
    sky::SceneObject* body = sky::SceneObject::Create("Body", guide->transform());
    Sprite(*body, GuideSprite(), kClothOrder);
    // The skirt starts at 0.5, the scarf at 0.95, and the strip is 8 texels at 8 per unit, the
    // same scale as the guide's sprite.
    DressInCloth(guide->transform(), body->transform(), {0.5f, 0.95f, 8, 8});
    guide->AddComponent<ShowcaseGuideWalk>();
    return guide;
}

void BuildShowcaseBanner(sky::Vec3 foot) {
    sky::SceneObject* pole = sky::SceneObject::Create("旗杆");
    pole->transform()->SetPosition(foot);
    // Standing on its foot: the pivot at the bottom.
    Sprite(*pole, PaintedSprite("BannerPole", 2, 40, [](sky::Texture& t) { FillTexels(t, 0, 0, 2, 40, {150, 110, 70, 255}); }),
           kClothOrder);
    sky::SceneObject* ribbon = sky::SceneObject::Create("彩带", pole->transform());
    // The pole is 40 texels or 2.5 units tall, so the ribbon is tied 0.1 below its top.
    ribbon->transform()->SetLocalPosition({0.05f, 2.4f, 0});
    auto* line = ribbon->AddComponent<sky::LineRenderer>();
    // The line's points are read relative to the ribbon object, the same space in which the
    // control points below are placed.
    line->useWorldSpace = false;
    line->SetWidth(0.35f, 0.12f);
    line->startColor = {0.95f, 0.3f, 0.3f, 1};
    line->endColor = {1, 0.8f, 0.3f, 1};
    line->SetSortingLayerName("Entity");
    line->sortingOrder = kClothOrder;
    auto* cloth = ribbon->AddComponent<SkirtBezier>();
    cloth->windStrength = 0.3f;
    // Five controls run outwards from the pole, from (0, 0) to (1.6, -0.2), with a slight droop.
    // They are pushed in that order, so the wide start of the line is at the pole.
    for (int i = 0; i < 5; ++i) {
        sky::SceneObject* c = sky::SceneObject::Create("Control_" + std::to_string(i), ribbon->transform());
        c->transform()->SetLocalPosition({0.4f * i, -0.05f * i, 0});
        cloth->segments.push_back(c->transform());
    }
}

}  // namespace content
