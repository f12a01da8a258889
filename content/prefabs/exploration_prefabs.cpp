/*
 * Supplies the parts that exploration scenes are put together from. RegisterExplorationPrefabs
 * registers the speech bubble and chest templates, the notice texts, the arrival marks and the
 * story record; it has to run before the placing functions, which look these up by name. Those
 * functions combine trigger boxes, sprites and game components into doors, signs, levers and
 * platforms, and return the component for further wiring. A separate reporter component adds the
 * hero's position, the opened chests and the bubble's text to the run report.
 */
#include "content/prefabs/exploration_prefabs.h"

#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/ui/hud_box.h"
#include "engine/anim/animation_clip.h"
#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/core/engine.h"
#include "engine/core/run_report.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/platform_effector_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/font.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/stages/chest.h"
#include "game/stages/dialogue/story_data.h"
#include "game/stages/interaction.h"
#include "game/stages/interactive_editor.h"
#include "game/stages/one_way_platform.h"
#include "game/stages/player_scene_bounds.h"
#include "game/stages/scriptable/vecter_value.h"
#include "game/stages/sign.h"
#include "game/stages/text_sign.h"
#include "game/team/gamemanager.h"

namespace content {

namespace {

// Joined with a scene's name to form a resource path. Registration and ArrivalMark both use it, so
// the two cannot drift apart.
constexpr const char* kArrivalPrefix = "到达点·";
constexpr const char* kStoryRecordPath = "Story/已讲述的故事";
// One canvas pixel is one pixel of the 480 x 270 view at the scenes' camera size 5.
constexpr float kBubbleUnitsPerPixel = 10.0f / 270.0f;
// In canvas pixels; at 10 / 270 units each, the bubble is about 10.7 by 2.2 world units.
constexpr sky::Vec2 kBubbleSize{290, 60};

// The position is the middle of the box's bottom edge: the collider is raised by half its height,
// so a 2 x 3 door at floor 0 covers y 0 to 3. Being a trigger, it detects the hero without
// blocking the way.
sky::SceneObject* TriggerBox(const char* name, sky::Vec2 feet, sky::Vec2 size) {
    auto* o = sky::SceneObject::Create(name);
    o->transform()->SetPosition({feet.x, feet.y, 0});
    auto* box = o->AddComponent<sky::BoxCollider2D>();
    box->SetSize(size);
    box->SetOffset({0, size.y / 2});
    box->SetIsTrigger(true);
    return o;
}

void Draw(sky::SceneObject& o, const sky::SpritePtr& sprite, int order, const char* layer = "Default") {
    auto* sr = o.AddComponent<sky::SpriteRenderer>();
    sr->SetSprite(sprite);
    sr->SetSortingLayerName(layer);
    sr->sortingOrder = order;
}

void BuildSpeechBubble(sky::SceneObject& root) {
    root.SetName(kSpeechBubbleTemplate);
    auto* canvas = root.AddComponent<sky::Canvas>();
    canvas->SetRenderMode(sky::RenderMode::WorldSpace);
    canvas->sortingLayerName = "UI";
    canvas->sortingOrder = 50;
    // Fetched after the canvas is added, since nothing here adds a RectTransform to the root
    // itself.
    auto* rect = root.GetComponent<sky::RectTransform>();
    rect->SetSizeDelta(kBubbleSize);
    root.transform()->SetLocalScale({kBubbleUnitsPerPixel, kBubbleUnitsPerPixel, 1});
    sky::RectTransform* back = HudBox("Background", root.transform(), {0.5f, 0.5f}, kBubbleSize, {0, 0});
    auto* image = back->gameObject()->AddComponent<sky::Image>();
    image->sprite = BubbleSprite();
    image->type = sky::ImageType::Sliced;
    image->raycastTarget = false;
    // 274 x 52 pixels, which keeps the text 8 pixels off the sides and 4 off the top and bottom.
    sky::RectTransform* label = HudBox("Text", root.transform(), {0.5f, 0.5f}, kBubbleSize - sky::Vec2{16, 8}, {0, 0});
    auto* text = label->gameObject()->AddComponent<sky::Text>();
    text->font = sky::Fonts::Default();
    text->fontSize = 20;
    text->alignment = sky::TextAnchor::MiddleCenter;
    text->color = {0.16f, 0.12f, 0.14f, 1};
    text->raycastTarget = false;
    auto* sign = root.AddComponent<TextSign>();
    sign->Image = back->gameObject();
    sign->text = text;
    sign->_transform = rect;
}

// The lid rises and turns open, then the chest shows its open picture.
sky::AnimationClipPtr ChestOpeningClip() {
    auto clip = std::make_shared<sky::AnimationClip>("Chest.Open", kChestOpeningSeconds);
    auto curve = [&](sky::CurveProperty p, std::vector<sky::ClipKey> keys, bool stepped = false) {
        sky::ClipCurve c;
        // Has to match the name of the child that BuildChest creates; these curves find the lid by
        // it.
        c.path = "Lid";
        c.property = p;
        c.keys = std::move(keys);
        c.stepped = stepped;
        clip->AddCurve(std::move(c));
    };
    // Starts at 1, the lid's local height in BuildChest, so the lid does not jump on the first
    // frame.
    curve(sky::CurveProperty::PositionY, {{0, 1}, {0.35f, 1.35f}});
    curve(sky::CurveProperty::RotationZ, {{0, 0}, {0.35f, 40}});
    // Stepped, as an on/off value has nothing between its keys. The lid disappears at 0.4, the
    // moment the chest's picture changes to the one with its own raised lid, so two lids are not
    // seen at once.
    curve(sky::CurveProperty::Active, {{0, 1}, {0.4f, 0}}, true);
    // Leaves the path unset, because the picture to swap is on the chest itself and not on the
    // lid.
    sky::ClipCurve swap;
    swap.property = sky::CurveProperty::Sprite;
    swap.sprites = {{0, ChestSprite(false)}, {0.4f, ChestSprite(true)}};
    clip->AddCurve(std::move(swap));
    return clip;
}

void BuildChest(sky::SceneObject& root) {
    root.SetName(kChestTemplate);
    Draw(root, ChestSprite(false), 6);
    auto* lid = sky::SceneObject::Create("Lid", root.transform());
    // Half of the 28-texel width to the left and 16 texels up: the lid's lower left pivot lands on
    // the top left corner of the chest's body. Its higher sorting order draws it in front.
    lid->transform()->SetLocalPosition({-14.0f / 16, 1, 0});
    Draw(*lid, ChestLidSprite(), 7);
    auto* box = root.AddComponent<sky::BoxCollider2D>();
    box->SetSize({3, 2});
    box->SetOffset({0, 1});
    box->SetIsTrigger(true);
    auto* point = root.AddComponent<InteractiveEditor>();
    point->interactionPrompt = "打开宝箱";
    // Calls the open method on the chest's own object; PlaceLever uses the same method to open
    // chests from a distance.
    point->interactionMethods = {{Chest::kOpenMethod, &root}};
    root.AddComponent<Chest>()->openingAnimation = ChestOpeningClip();
}

// The run report's "explore" object: where the hero on the field stands, how
// many chests of the scene are open, and what the speech bubble says (empty
// while it is hidden).
class ExplorationReporter final : public sky::Behaviour {
public:
    SKY_COMPONENT(ExplorationReporter)
    void EnabledStep() override {
        // The writer outlives this call, so it holds a Ref and checks it on each run instead of
        // keeping a bare `this`.
        sky::Ref<ExplorationReporter> self = this;
        // Zero means no writer is registered. The check keeps a second enable from adding another
        // one.
        if (m_writer == 0)
            m_writer = sky::RunReport::AddWriter([self] {
                if (ExplorationReporter* r = self.Get()) r->Write();
            });
    }
    void DisabledStep() override { Forget(); }
    void DestroyedStep() override { Forget(); }

private:
    // Runs on disable and again on destroy; clearing the handle makes the second call do nothing.
    void Forget() {
        if (m_writer != 0) sky::RunReport::RemoveWriter(m_writer);
        m_writer = 0;
    }
    // Widened to double before rounding, so the report shows 3.1 and not the longer digits of a
    // float; -2.27 becomes -2.3.
    static double Tenths(float v) { return std::round(static_cast<double>(v) * 10) / 10; }
    void Write() const {
        sky::RunReport::Json explore = sky::RunReport::Json::object();
        gamemanager* gm = gamemanager::instance.Get();
        // Without a game manager or a player the "hero" entry is left out, so readers of the
        // report must allow for its absence.
        if (sky::SceneObject* hero = gm ? gm->player.Get() : nullptr) {
            const sky::Vec3 p = hero->transform()->position();
            explore["hero"] = {Tenths(p.x), Tenths(p.y)};
        }
        int opened = 0;
        for (Chest* chest : sky::FindObjectsOfType<Chest>()) opened += chest->IsOpened() ? 1 : 0;
        explore["chestsOpened"] = opened;
        TextSign* bubble = TextSign::Live();
        explore["bubble"] = bubble && bubble->gameObject()->activeInHierarchy() ? bubble->fullLine : "";
        sky::RunReport::Set("explore", explore);
    }
    int m_writer = 0;
};

void RegisterNotices() {
    const std::pair<const char*, const char*> notices[] = {
        {"Notices/村口告示", "【村口告示】往东走是蒙德城，穿过村子就到。\n村中央的深坑年久失修，请走木板，按下方向键可以跳下。\n"
                             "屋旁的宝箱里有村长留给旅人的礼物，打开它再去实战模拟区吧。"},
        {"Notices/蒙德告示", "【蒙德广场】风神像下的喷泉已经流淌了千年。\n城墙边的拉杆能打开旧仓库的铁门。\n"
                             "往东是酒庄，请勿在地窖里奔跑。"},
        {"Notices/酒庄告示", "【酒庄守则】橡木桶里是今年的新酒。\n地窖的入口在木板下面，按下方向键即可下去。\n"
                             "从地窖的台阶可以走回地面。"},
    };
    for (const auto& [path, text] : notices) {
        std::string t = text;
        // The loader owns copies of the path and text, so it does not depend on this loop's
        // variables when it is called later.
        sky::Resources::Register<sky::TextAsset>(path, [p = std::string(path), t] {
            return std::make_shared<sky::TextAsset>(sky::TextAsset{p, t});
        });
    }
}

}  // namespace

std::shared_ptr<VecterValue> ArrivalMark(const std::string& sceneName) {
    // The name must be spelled as in the list in RegisterExplorationPrefabs, where the marks are
    // registered.
    return sky::Resources::Load<VecterValue>(kArrivalPrefix + sceneName);
}

std::shared_ptr<StoryData> StoryRecord() { return sky::Resources::Load<StoryData>(kStoryRecordPath); }

sky::SceneObject* BuildOneWayPlatform(sky::Vec2 top, float width, PlatformLook style) {
    auto* o = sky::SceneObject::Create("OneWayPlatform");
    o->SetTag(OneWayPlatform::kTag);
    o->SetLayer(sky::Layers::NameToLayer("Ground"));
    // `top` is the walking surface. For top.y = 2 the object sits at 1.75 and its half-unit box
    // spans 1.5 to 2; the picture, whose pivot is its top edge, is raised by 0.25 to end at 2 as
    // well.
    o->transform()->SetPosition({top.x, top.y - 0.25f, 0});
    auto* box = o->AddComponent<sky::BoxCollider2D>();
    box->SetSize({width, 0.5f});
    // Set together with the effector below, which acts on colliders marked for it.
    box->SetUsedByEffector(true);
    o->AddComponent<sky::PlatformEffector2D>();
    auto* look = sky::SceneObject::Create("Platform", o->transform());
    look->transform()->SetLocalPosition({0, 0.25f, 0});
    Draw(*look, PlatformSprite(width, style), 1, "ground");
    auto* oneWay = o->AddComponent<OneWayPlatform>();
    // Every layer except Player, for a mask under which the hero passes through while others still
    // stand on the plank.
    oneWay->layerAfter = sky::kAllLayers & ~sky::Layers::Mask({"Player"});
    oneWay->platform = look;
    return o;
}

TextSign* PlaceSpeechBubble() {
    sky::SceneObject* t = sky::Templates::Get(kSpeechBubbleTemplate);
    // A missing template gives a null result instead of a crash, so callers have to check it;
    // PlaceChest works the same way.
    sky::SceneObject* o = t ? sky::Instantiate(*t) : nullptr;
    return o ? o->GetComponent<TextSign>() : nullptr;
}

Chest* PlaceChest(sky::Vec2 feet) {
    sky::SceneObject* t = sky::Templates::Get(kChestTemplate);
    sky::SceneObject* o = t ? sky::Instantiate(*t, {feet.x, feet.y, 0}) : nullptr;
    return o ? o->GetComponent<Chest>() : nullptr;
}

Interaction* PlaceDoor(const DoorDesc& d) {
    sky::SceneObject* o = TriggerBox("Door", {d.x, d.floorY}, {2, 3});
    Draw(*o, DoorwaySprite(), 4);
    auto* door = o->AddComponent<Interaction>();
    door->type = Interaction::Type::ChangeScene;
    door->scene = d.to;
    door->scenePrompt = d.prompt;
    door->playerPosition = d.arrival;
    door->completionChest = d.completionChest;
    // The other destinations get the arrival mark stored under their scene name. For 实战模拟区 none is
    // loaded and playerStorage keeps its default.
    if (d.to != ScenesManager::Scene::实战模拟区) door->playerStorage = ArrivalMark(ScenesManager::SceneName(d.to));
    return door;
}

Sign* PlaceSign(float x, float floorY, const std::string& line, int fontSize) {
    sky::SceneObject* o = TriggerBox("Sign", {x, floorY}, {3, 3});
    Draw(*o, SignPostSprite(), 4);
    auto* sign = o->AddComponent<Sign>();
    sign->dialogueLine = line;
    sign->Fontsize = fontSize;
    return sign;
}

Interaction* PlaceReadingZone(float x, float floorY, const std::string& textPath, int fontSize) {
    sky::SceneObject* o = TriggerBox("NoticeBoard", {x, floorY}, {3, 3});
    Draw(*o, NoticeBoardSprite(), 4);
    auto* zone = o->AddComponent<Interaction>();
    zone->type = Interaction::Type::Text;
    // The path must be one that has been registered, such as "Notices/村口告示".
    zone->dialogueFile = sky::Resources::Load<sky::TextAsset>(textPath);
    zone->fontSize = fontSize;
    zone->scenePrompt = "告示板";
    return zone;
}

InteractiveEditor* PlaceInteractionPoint(const char* name, sky::Vec2 feet, sky::Vec2 size,
                                         const sky::SpritePtr& sprite, const std::string& prompt) {
    sky::SceneObject* o = TriggerBox(name, feet, size);
    Draw(*o, sprite, 4);
    auto* point = o->AddComponent<InteractiveEditor>();
    // Only the prompt is set here; the caller fills interactionMethods on the returned point, as
    // PlaceLever does.
    point->interactionPrompt = prompt;
    return point;
}

InteractiveEditor* PlaceLever(float x, float floorY, std::initializer_list<Chest*> chests) {
    InteractiveEditor* point = PlaceInteractionPoint("Lever", {x, floorY}, {3, 2}, LeverSprite(), "拉下拉杆");
    // Null chests are skipped, so results of PlaceChest can be passed in unchecked. One lever can
    // open several chests.
    for (Chest* chest : chests)
        if (chest) point->interactionMethods.push_back({Chest::kOpenMethod, chest->gameObject()});
    return point;
}

PlayerSceneBounds* PlaceSceneBounds(sky::Vec2 limits, float minimumY, sky::Vec3 fallback) {
    auto* bounds = sky::SceneObject::Create("SceneBounds")->AddComponent<PlayerSceneBounds>();
    bounds->horizontalLimits = limits;
    bounds->minimumY = minimumY;
    bounds->fallbackPosition = fallback;
    bounds->groundLayers = sky::Layers::Mask({"Ground"});
    // Building counts as ground only where that layer exists; a negative index means the name is
    // unknown.
    if (sky::Layers::NameToLayer("Building") >= 0) bounds->groundLayers |= sky::Layers::Mask({"Building"});
    return bounds;
}

void AddExplorationReport() { sky::SceneObject::Create("ExplorationReport")->AddComponent<ExplorationReporter>(); }

sky::SceneObject* Scenery(const sky::SpritePtr& sprite, sky::Vec2 feet, int order, const char* sortingLayer) {
    // A null sprite is allowed and gives an object with the plain name "Scenery".
    auto* o = sky::SceneObject::Create(sprite ? sprite->name() : "Scenery");
    o->transform()->SetPosition({feet.x, feet.y, 0});
    Draw(*o, sprite, order, sortingLayer);
    return o;
}

void RegisterExplorationPrefabs() {
    // Makes repeated calls harmless, so each scene's registration can call this without
    // registering the names twice.
    static bool done = false;
    if (done) return;
    done = true;
    sky::Templates::Register(kSpeechBubbleTemplate, BuildSpeechBubble);
    sky::Templates::Register(kChestTemplate, BuildChest);
    // These must equal what ScenesManager::SceneName returns for a door's target, or PlaceDoor
    // asks for a mark under another path.
    for (const char* scene : {"SampleScene", "蒙德", "酒庄", "MainManu"})
        sky::Resources::Register<VecterValue>(kArrivalPrefix + std::string(scene),
                                              [] { return std::make_shared<VecterValue>(); });
    sky::Resources::Register<StoryData>(kStoryRecordPath, [] { return std::make_shared<StoryData>(); });
    RegisterNotices();
}

}  // namespace content
