/*
 * Draws a straw figure from rows of letters, shifts its upper part to get a few poses, and
 * registers two enemy templates that differ only in name and in whether they strike back. The
 * poses are drawn once and shared by the animator controller and the enemy look. The builder
 * receives a description whose callback adds the dummy's own parts to a root that must already
 * hold an `Enemy`. From then on the pose component notes that body's health loss as a flag, and
 * its frame step turns flag and stagger into animator states.
 */
#include "content/enemies/training_dummy.h"

#include <memory>
#include <string>
#include <vector>

#include "content/effects/pixel_art.h"
#include "content/prefabs/enemy_builder.h"
#include "content/prefabs/enemy_sprites.h"
#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/combat/enemy.h"
#include "game/stages/training_dummy_counterattack.h"
#include "game/stages/training_dummy_damage_meter.h"

namespace content {
namespace {

// The controller creates its states under these names and `DummyPose` plays and tests them by the
// same names, so both sides must use the constants.
constexpr const char* kIdle = "Idle";
constexpr const char* kHit = "Hit";
constexpr const char* kStagger = "Stagger";

// The straw figure, 16 x 24 texels facing right: a sack head, a crossbar of
// straw arms, the red and white target disc on its chest, a post in a base.
const std::vector<std::string>& DummyRows() {
    // 24 rows of 16 letters, top row first. `Bent` indexes all 16 columns of the rows it shifts,
    // so a shorter row would be read past its end.
    static const std::vector<std::string> rows{
        "................", "......hhhh......", ".....hHHHHh.....", ".....hHeHeh.....", ".....hHHHHh.....",
        "......hhhh......", ".......pp.......", ".aaaaaaaaaaaaaa.", ".a....rrrr....a.", ".....rwwwwr.....",
        "....rwwrrwwr....", "....rwrrrrwr....", "....rwwrrwwr....", ".....rwwwwr.....", "......rrrr......",
        ".......pp.......", ".......pp.......", ".......pp.......", ".......pp.......", ".......pp.......",
        ".......pp.......", ".....pppppp.....", "....pppppppp....", "...bbbbbbbbbb..."};
    return rows;
}

// The upper body (rows above `split`) moved by dx texels and dy rows down.
std::vector<std::string> Bent(int dx, int dy, int split = 15) {
    const std::vector<std::string>& base = DummyRows();
    std::vector<std::string> out(base.size(), std::string(16, '.'));
    for (int r = 0; r < static_cast<int>(base.size()); ++r) {
        // Rows from `split` down are copied unmoved, which keeps the post and base planted while
        // the top bends.
        if (r >= split) {
            out[static_cast<size_t>(r)] = base[static_cast<size_t>(r)];
            continue;
        }
        const int to = r + dy;
        // A shifted row that would leave the upper part is dropped instead of overwriting the
        // post. With dy 3 and split 15, rows 0 to 11 land on 3 to 14, rows 12 to 14 vanish and
        // rows 0 to 2 stay blank.
        if (to < 0 || to >= split) continue;
        std::string row(16, '.');
        for (int c = 0; c < 16; ++c) {
            // Reads backwards from the target column: with dx -2, column 5 takes column 7, so the
            // figure leans left, away from its facing, and columns 14 and 15 stay empty.
            const int from = c - dx;
            if (from >= 0 && from < 16) row[static_cast<size_t>(c)] = base[static_cast<size_t>(r)][static_cast<size_t>(from)];
        }
        out[static_cast<size_t>(to)] = row;
    }
    return out;
}

sky::SpritePtr DummySprite(const std::string& name, const std::vector<std::string>& rows) {
    return PixelSprite(name, rows,
                       {{'h', {176, 140, 88, 255}},
                        {'H', {214, 182, 124, 255}},
                        {'e', {70, 48, 36, 255}},
                        {'a', {232, 206, 110, 255}},
                        {'p', {120, 82, 50, 255}},
                        {'r', {206, 52, 52, 255}},
                        {'w', {244, 240, 228, 255}},
                        {'b', {72, 60, 52, 255}}},
                       {0.5f, 0.5f}, kEnemyPixelsPerUnit);
}

struct DummyPoses {
    std::vector<sky::SpritePtr> idle;
    sky::SpritePtr flinch, slump;
};

const DummyPoses& Poses() {
    // The second idle frame splits at row 7, so only the head sinks by one row, its lowest row
    // covering the neck in row 6; chest and arms keep still.
    static const DummyPoses poses{{DummySprite("Dummy.Idle0", DummyRows()), DummySprite("Dummy.Idle1", Bent(0, 1, 7))},
                                  DummySprite("Dummy.Flinch", Bent(-2, 0)),
                                  DummySprite("Dummy.Slump", Bent(1, 3))};
    return poses;
}

sky::AnimatorControllerPtr DummyController() {
    const DummyPoses& p = Poses();
    auto idle = std::make_shared<sky::AnimationClip>("Dummy.Idle");
    idle->AddSpriteFrames("", p.idle, 1.5f);
    idle->loop = true;
    auto hit = std::make_shared<sky::AnimationClip>("Dummy.Hit", 0.25f);
    // The qualifier is needed: inside this unnamed namespace a plain `Poses` finds the local
    // function without parameters, which hides the shared helper.
    hit->AddCurve(content::Poses({{0, p.flinch}}));
    auto stagger = std::make_shared<sky::AnimationClip>("Dummy.Stagger", 0.5f);
    stagger->AddCurve(content::Poses({{0, p.slump}}));
    stagger->loop = true;
    auto c = std::make_shared<sky::AnimatorController>();
    c->name = "Dummy";
    c->AddLayer("Base Layer");
    c->AddState(0, kIdle, idle, true);
    c->AddState(0, kHit, hit, false).transitions.push_back(BackToIdle());
    // Unlike the hit state, this one gets no transition back. It loops until `DummyPose` sees the
    // stagger end and plays the idle state itself.
    c->AddState(0, kStagger, stagger, false);
    c->Finalize();
    return c;
}

// Flinches at every loss of health, slumps while staggered, and faces the
// way its body faces (the counterattack turns it to the hero).
class DummyPose final : public sky::Behaviour {
public:
    SKY_COMPONENT(DummyPose)

    void EnabledStep() override {
        auto* body = gameObject()->GetComponent<Enemy>();
        if (!body) return;
        // The handler holds a `Ref` and tests it before use, so it does not rely on a raw pointer
        // to this component staying valid.
        sky::Ref<DummyPose> self = this;
        m_token = body->HealthDamageTaken.Connect(this, [self](float) {
            // Only raises a flag, so several losses of health within one frame give a single
            // flinch, played by the next `FrameStep`.
            if (DummyPose* p = self.Get()) p->m_flinch = true;
        });
    }
    void DisabledStep() override {
        // Gives back the token from `EnabledStep`; otherwise disabling and enabling again would
        // leave two handlers connected.
        if (auto* body = gameObject()->GetComponent<Enemy>()) body->HealthDamageTaken.Disconnect(m_token);
    }
    void FrameStep() override {
        auto* body = gameObject()->GetComponent<Enemy>();
        auto* anim = gameObject()->GetComponent<sky::Animator>();
        if (!body || !anim) return;
        FaceEnemy(*body);
        // The animator's current state is the record of being slumped, so no second flag can drift
        // away from it.
        const bool slumped = anim->GetCurrentAnimatorStateInfo(0).IsName(kStagger);
        // Stagger outranks recovery, and recovery outranks a flinch. The slump is started only
        // when not already showing, or it would restart at its first frame on each step.
        if (body->IsStaggered()) {
            if (!slumped) anim->Play(kStagger, 0, 0);
        } else if (slumped) {
            anim->Play(kIdle, 0, 0);
        } else if (m_flinch) {
            anim->Play(kHit, 0, 0);
        }
        // Cleared even when another branch won, so a hit taken during a stagger does not show as a
        // late flinch after it.
        m_flinch = false;
    }

private:
    sky::EventToken m_token = 0;
    bool m_flinch = false;
};

// A dark plate with a gold rim, at the panel's own 760 x 312 units.
sky::SpritePtr MeterPlate() {
    static const sky::SpritePtr plate = [] {
        std::vector<std::string> rows(26, std::string(64, 'f'));
        for (std::string& row : rows) row.front() = row.back() = 'g';
        rows.front() = rows.back() = std::string(64, 'g');
        // Adds a dark line just inside the left and right rims, columns 1 and 62 of 64. The loop
        // skips the first and last rows, which stay solid gold.
        for (size_t r = 1; r + 1 < rows.size(); ++r) rows[r][1] = rows[r][62] = 'd';
        return PixelSprite("DamageMeterPlate", rows,
                           {{'g', {224, 190, 96, 255}}, {'d', {60, 56, 72, 255}}, {'f', {16, 18, 30, 210}}},
                           {0.5f, 0.5f}, 16);
    }();
    return plate;
}

// The world-space panel "伤害统计": pivoted at its lower left, so the meter's
// offset puts it above and to the left of the dummy's head.
void AddDamagePanel(sky::SceneObject& root) {
    sky::SceneObject* panel = sky::SceneObject::Create(kDamagePanelName, root.transform());
    auto* rect = panel->AddComponent<sky::RectTransform>();
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({760, 312});
    auto* canvas = panel->AddComponent<sky::Canvas>();
    canvas->SetRenderMode(sky::RenderMode::WorldSpace);
    canvas->sortingLayerName = "UI";
    // Layout stays in panel units while the world size shrinks: 760 x 312 becomes 7.6 x 3.12 world
    // units.
    panel->transform()->SetLocalScale({0.01f, 0.01f, 1});
    auto* plate = panel->AddComponent<sky::Image>();
    plate->sprite = MeterPlate();
    plate->raycastTarget = false;
    sky::SceneObject* text = sky::SceneObject::Create("Values", panel->transform());
    auto* textRect = text->AddComponent<sky::RectTransform>();
    // Stretches the text over the whole panel; the offsets then inset it by 40 at the sides and 24
    // above and below, leaving 680 x 264 units.
    textRect->SetAnchors({0, 0}, {1, 1});
    textRect->SetOffsetMin({40, 24});
    textRect->SetOffsetMax({-40, -24});
    auto* values = text->AddComponent<sky::RichLabel>();
    values->color = {0.93f, 0.92f, 0.86f, 1};
    values->alignment = sky::TextAlignmentOptions::MidlineLeft;
    values->raycastTarget = false;
    auto* meter = panel->AddComponent<TrainingDummyDamageMeter>();
    meter->values = values;
}

EnemyLook DummyLook() {
    const DummyPoses& p = Poses();
    EnemyLook look;
    look.idle = p.idle;
    // The dummy has no swing of its own, so both attack poses reuse the first idle frame.
    look.windup = look.strike = p.idle[0];
    look.hurt = p.flinch;
    return look;
}

void RegisterDummy(const char* name, bool counterattacks) {
    // Static because the description keeps only a pointer to it; a plain local would be gone once
    // this function returns. Both templates share the one look.
    static const EnemyLook look = DummyLook();
    EnemyBodyDesc d;
    d.name = name;
    d.look = &look;
    d.bodySize = {1, 2};
    d.maxHealth = 1000000;
    d.baseATK = 12;
    d.toughnessmax = 200;
    d.hitVolumes = {};
    d.controller = DummyController;
    // The flag is captured by value since the callback is stored in the description. `body` is
    // used without a null test, so the builder must have added the `Enemy` before calling this.
    d.addBrain = [counterattacks](sky::SceneObject& root) {
        auto* body = root.GetComponent<Enemy>();
        body->respawn = true;  // refills instead of dying
        body->CType = Mainbehavier::CreatureType::NoHealthbar;
        body->restriction = 1000;  // planted: knockback hardly moves it
        // ...and a hero walking into it does not shove it along the floor.
        if (auto* rb = root.GetComponent<sky::RigidBody2D>())
            rb->SetConstraints(sky::BodyConstraints::kFreezePositionX | sky::BodyConstraints::kFreezeRotation);
        root.AddComponent<DummyPose>();
        if (counterattacks) root.AddComponent<TrainingDummyCounterattack>();
        AddDamagePanel(root);
    };
    RegisterEnemyTemplate(std::move(d));
}

}  // namespace

void RegisterTrainingDummyTemplates() {
    RegisterDummy(kDummyTemplate, true);
    RegisterDummy(kStillDummyTemplate, false);
}

}  // namespace content
