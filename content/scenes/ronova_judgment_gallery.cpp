/*
 * Plays the judgment stage over and over without the fight around it. The driver makes a stage
 * whenever it holds none, feeds it the elapsed time and a moving boss point each frame, and
 * destroys it shortly after its timeline ends. Spikes are handed to the stage when it is made, and
 * the driver later reaches the first of them through the stage's own list to break it. The two
 * scenes differ in one flag, which withholds the shaders while a stage is being created.
 */
#include "content/scenes/ronova_judgment_gallery.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/effects/pixel_art.h"
#include "content/effects/ronova_fx_library.h"
#include "content/effects/ronova_judgment_art.h"
#include "content/scenes/combat_trial_templates.h"
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/enemies/ronova/ronova_judgment_spike.h"
#include "game/enemies/ronova/ronova_judgment_stage.h"

namespace content {
namespace {

constexpr float kJudgmentFloorY = -9;
constexpr float kBossHeight = 8.5f;
constexpr float kBreakAt = 5;
constexpr float kHoldAfterEnd = 1;

struct GallerySpike {
    float x, width, height, riseAt;
    bool lean;
};
const GallerySpike kGallerySpikes[] = {
    {-9.5f, 1.8f, 3.6f, 1.6f, true},
    {6.5f, 2.2f, 4.4f, 2.4f, false},
    {15.5f, 1.5f, 3.0f, 3.2f, true},
};
const std::vector<sky::Vec2> kGalleryLanes = {{-18, 5.7f}, {-3, 5.7f}, {2.2f, 3.4f}, {11, 5.7f}, {21, 4.4f}};

// Makes a stage, ticks it through its whole timeline with a stand-in boss
// point, breaks one spike by hits at 5 s, and starts over after the end.
class RonovaJudgmentGalleryDriver final : public sky::Behaviour {
public:
    SKY_COMPONENT(RonovaJudgmentGalleryDriver)

    bool withShaders = true;
    sky::Ref<RonovaJudgmentStage> stage;
    float clock = 0;
    int hitsGiven = 0;
    int round = 0;

    void FrameStep() override {
        // Creation happens within the frame, so the new stage also gets its first tick here; the
        // reference is read again because Begin replaces it.
        if (!stage.Get()) Begin();
        RonovaJudgmentStage* s = stage.Get();
        if (!s) return;
        clock += sky::Time::DeltaTime();
        BreakFirstSpike(*s);
        // The stage is given the time since the round began and not a frame's delta, so the clock
        // must restart with each new stage.
        s->Tick(clock, BossPoint());
        if (clock >= s->Timing().Total() + kHoldAfterEnd) {
            sky::Destroy(s->gameObject());
            // Clearing the reference at once makes the next frame begin a new round, whenever the
            // destroyed object really goes.
            stage = nullptr;
        }
    }

    void RemapRefs(sky::RefRemap& remap) override { remap(stage); }

private:
    // The boss point drifts to and fro above the floor.
    sky::Vec2 BossPoint() const { return {3.5f * std::sin(0.35f * clock), kJudgmentFloorY + kBossHeight}; }

    void Begin() {
        clock = 0;
        hitsGiven = 0;
        // The switch is static and so shared by all stages. It is put back right after the
        // creation, or stages made elsewhere would go without their shaders too.
        RonovaJudgmentStage::withholdShaders = !withShaders;
        // The round counter is not reset with the clock, so this argument differs from round to
        // round: 11, then 12, and so on.
        RonovaJudgmentStage* s = RonovaJudgmentStage::Create(sky::Camera::main(), kJudgmentFloorY, 0, 22,
                                                             kGalleryLanes, {}, 10, 11 + round++, 15, 0.4f);
        RonovaJudgmentStage::withholdShaders = false;
        for (const GallerySpike& g : kGallerySpikes)
            s->AddSpike(RonovaJudgmentSpike::Create(s->transform(), g.x, kJudgmentFloorY, g.width, g.height,
                                                    g.riseAt, 4, "enemy", g.lean));
        stage = s;
    }

    // Four hits a little apart, so each flash shows before the spike breaks.
    void BreakFirstSpike(RonovaJudgmentStage& s) {
        // The hits fall due at 5.0, 5.15, 5.3 and 5.45 s, with at most one a frame. A hit is
        // counted even when the spike is already gone, so the count still reaches four and stops.
        if (s.Spikes().empty() || hitsGiven >= 4 || clock < kBreakAt + 0.15f * static_cast<float>(hitsGiven)) return;
        if (RonovaJudgmentSpike* spike = s.Spikes().front().Get()) spike->TakeHit();
        ++hitsGiven;
    }
};

void GalleryBlock(const char* name, sky::Color32 colour, sky::Vec2 centre, sky::Vec2 size, int order) {
    sky::SceneObject* o = sky::SceneObject::Create(name);
    auto* r = o->AddComponent<sky::SpriteRenderer>();
    r->SetSprite(BlockSprite(std::string("RonovaJudgmentGallery") + name, 16, 16, colour));
    r->sortingOrder = order;
    o->transform()->SetPosition({centre.x, centre.y, 0});
    o->transform()->SetLocalScale({size.x, size.y, 1});
}

void BuildJudgmentGallery(bool withShaders) {
    BuildFightCamera(15);
    // A dusk wall and pillars behind, so the darkening reads, and the floor.
    GalleryBlock("Wall", {70, 62, 84, 255}, {0, 4}, {60, 28}, -100);
    // Seven columns from x -25.5 to 25.5. Each is 12 high and centred 6 above the floor line, so
    // it stands on it; the rising orders from -100 to -97 let each later layer cover the one
    // before.
    for (int i = -3; i <= 3; ++i)
        GalleryBlock("Column", {96, 86, 110, 255}, {static_cast<float>(i) * 8.5f, kJudgmentFloorY + 6}, {1.4f, 12}, -99);
    GalleryBlock("Floor", {52, 44, 58, 255}, {0, kJudgmentFloorY - 3}, {60, 6}, -98);
    GalleryBlock("FloorEdge", {120, 104, 118, 255}, {0, kJudgmentFloorY - 0.1f}, {60, 0.2f}, -97);
    sky::SceneObject* root = sky::SceneObject::Create("RonovaJudgmentGallery");
    // The flag is read whenever a stage is made, first in a frame step, so setting it after the
    // component is added is early enough.
    root->AddComponent<RonovaJudgmentGalleryDriver>()->withShaders = withShaders;
}

}  // namespace

void RegisterRonovaJudgmentGallery() {
    RegisterRonovaFx();
    RegisterRonovaJudgmentArt();
    sky::Scenes::Register(kRonovaJudgmentGalleryScene, [](sky::Scene&) { BuildJudgmentGallery(true); });
    sky::Scenes::Register(kRonovaJudgmentGalleryFallbackScene, [](sky::Scene&) { BuildJudgmentGallery(false); });
}

}  // namespace content
