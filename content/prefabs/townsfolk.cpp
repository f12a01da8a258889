#include "content/prefabs/townsfolk.h"

#include <cmath>
#include <memory>
#include <utility>

#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/stages/dialogue/dialogue_controller.h"
#include "game/stages/dialogue/interaction_for_dialogue.h"
#include "game/team/gamemanager.h"

namespace content {

namespace {

constexpr float kTexel = 1.0f / 16;
constexpr float kBobSeconds = 0.6f;
constexpr float kTurnDistance = 6;

// A character at rest: its body rises a texel and settles again, and it
// turns to face the hero on the field when the hero comes close.
class TownspersonIdle final : public sky::Behaviour {
public:
    SKY_COMPONENT(TownspersonIdle)
    sky::Ref<sky::SpriteRenderer> body;
    bool facingLeft = false;
    float phase = 0;  // seconds: neighbours do not breathe in step
    void FrameStep() override {
        sky::SpriteRenderer* sprite = body.Get();
        if (!sprite) return;
        const bool up = std::fmod(sky::Time::GameTime() + phase, 2 * kBobSeconds) >= kBobSeconds;
        sprite->transform()->SetLocalPosition({0, up ? kTexel : 0, 0});
        bool left = facingLeft;
        const gamemanager* gm = gamemanager::instance.Get();
        if (const sky::SceneObject* hero = gm ? gm->player.Get() : nullptr) {
            const float dx = hero->transform()->position().x - transform()->position().x;
            if (std::fabs(dx) < kTurnDistance && std::fabs(dx) > 0.1f) left = dx < 0;
        }
        // Turned by its scale, so what it wears (a skirt, a scarf) turns with it.
        sprite->transform()->SetLocalScale({left ? -1.0f : 1.0f, 1, 1});
    }
    void RemapRefs(sky::RefRemap& remap) override { remap(body); }
};

void Draw(sky::SceneObject& o, const sky::SpritePtr& sprite, int order) {
    auto* sr = o.AddComponent<sky::SpriteRenderer>();
    sr->SetSprite(sprite);
    sr->sortingOrder = order;
}

// The figure as a child "Body" that breathes and turns; the root stands at the feet.
void AddFigure(sky::SceneObject& root, TownsfolkLook look, bool facingLeft, float x) {
    auto* figure = sky::SceneObject::Create("Body", root.transform());
    Draw(*figure, TownsfolkSprite(look), 5);
    auto* idle = root.AddComponent<TownspersonIdle>();
    idle->body = figure->GetComponent<sky::SpriteRenderer>();
    idle->facingLeft = facingLeft;
    idle->phase = static_cast<float>(static_cast<int>(std::fabs(x) * 7) % 5) * 0.13f;
}

}  // namespace

sky::SceneObject* PlaceFigure(const std::string& name, float x, float floorY, TownsfolkLook look, bool facingLeft) {
    auto* o = sky::SceneObject::Create(name);
    o->transform()->SetPosition({x, floorY, 0});
    AddFigure(*o, look, facingLeft, x);
    return o;
}

InteractionForDialogue* PlaceTownsperson(const TownspersonDesc& d) {
    auto* o = sky::SceneObject::Create(d.name);
    o->transform()->SetPosition({d.x, d.floorY, 0});
    // The indicator comes first among the children: the zone looks for it there.
    auto* mark = sky::SceneObject::Create(InteractionForDialogue::kIndicatorName, o->transform());
    mark->transform()->SetLocalPosition({0, 2.3f, 0});
    Draw(*mark, TalkIndicatorSprite(), 9);
    AddFigure(*o, d.look, d.facingLeft, d.x);
    auto* box = o->AddComponent<sky::BoxCollider2D>();
    box->SetSize({d.zoneWidth, 3});
    box->SetOffset({0, 1.5f});
    box->SetIsTrigger(true);
    auto* zone = o->AddComponent<InteractionForDialogue>();
    zone->type = InteractionForDialogue::Type::Text;
    zone->dialogueFile = sky::Resources::Load<sky::TextAsset>(d.dialoguePath);
    zone->fontSize = d.fontSize;
    return zone;
}

DialogueController* PlaceDialogueController() {
    return sky::SceneObject::Create("DialogueController")->AddComponent<DialogueController>();
}

void RegisterDialogueTexts() {
    static bool done = false;
    if (done) return;
    done = true;
    // Each file in the form its character's lines were written: one with CR LF
    // ends, one answered by the hero ("/"), one ending with a line feed.
    const std::pair<const char*, const char*> texts[] = {
        {"Dialogue/蒙德/花店的芙萝拉",
         "你好呀，旅人！要不要看看今天的花？\r\n风车菊是蒙德的象征，城里到处都开着。\r\n"
         "塞西莉亚花只长在高高的山崖上。\r\n有空再来呀！"},
        {"Dialogue/蒙德/老渔夫",
         "年轻人，你也是来钓鱼的吗？\n/ 不，我只是四处看看。\n那可惜了，今天湖里的鱼特别多。\n/ 下次一定试试。\n哈哈，我等着你。"},
        {"Dialogue/蒙德/吟游诗人", "风会带来故事的种子……\n时间会让它发芽。\n要听我唱一首吗？\n"},
        {"Dialogue/村口/村长", "欢迎回到村子。\n/ 村长，屋旁的宝箱是您留下的吗？\n是啊，打开它吧，里面的东西对你有用。"},
        {"Dialogue/酒庄/管家", "这里是晨曦酒庄。\n地窖里的酒桶可不能随便碰。\n/ 我会小心的。\n老爷出门了，有事请改日再来。"},
        {"Dialogue/实战模拟区/向导",
         "欢迎来到实战模拟区，木桩随你练习。\n/ 我想去真正的战场看看。\n#\n选好关卡和难度，就可以出发了。"},
    };
    for (const auto& [path, text] : texts) {
        std::string p = path, t = text;
        sky::Resources::Register<sky::TextAsset>(p, [p, t] { return std::make_shared<sky::TextAsset>(sky::TextAsset{p, t}); });
    }
}

}  // namespace content
