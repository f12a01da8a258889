#include "content/scenes/ronova_fx_gallery.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/effects/pixel_art.h"
#include "content/effects/ronova_fx_library.h"
#include "content/scenes/combat_trial_templates.h"
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "game/enemies/ronova/ronova_domain_burst.h"
#include "game/enemies/ronova/ronova_effect.h"

namespace content {
namespace {

using Shape = RonovaEffect::Shape;

constexpr float kViewSize = 6.5f;
constexpr int kColumns = 7;
constexpr float kCellWidth = 3.3f;
constexpr float kRowY[3] = {4.0f, 0.7f, -2.6f};
constexpr float kFloorY = -5.9f;
constexpr float kStormSpeed = 5.0f;
constexpr float kStormReach = 8.0f;
constexpr float kStep = 1.0f / 60;

// How one exhibit loops: charge, motion, then an impact or a fade.
struct Timing {
    float charge = 0.9f;
    float active = 1.1f;
    float fade = 0.6f;
    bool impact = false;
};

struct Exhibit {
    Shape shape;
    sky::Vec2 size;
    float offset;  // seconds into its loop at the first frame
    bool impact;
};

// Offsets put the ground spike in its charge, the beam and the pillar in
// their eruption and the rest in motion when a player first looks.
constexpr Exhibit kExhibits[] = {
    {Shape::Crystal, {1.0f, 2.4f}, 1.7f, false},      {Shape::Feather, {2.4f, 0.9f}, 0.0f, true},
    {Shape::Wheel, {2.2f, 2.2f}, 0.4f, false},        {Shape::Domain, {3.0f, 1.2f}, 0.9f, false},
    {Shape::Wings, {3.0f, 2.2f}, 0.2f, false},        {Shape::Eye, {2.2f, 1.3f}, 0.6f, true},
    {Shape::Cross, {1.8f, 1.8f}, 0.1f, false},        {Shape::Birds, {2.6f, 2.2f}, 0.8f, false},
    {Shape::Sphere, {2.2f, 2.2f}, 1.2f, true},        {Shape::Beam, {1.1f, 2.6f}, 2.35f, false},
    {Shape::Trail, {2.4f, 0.8f}, 0.3f, false},        {Shape::Veil, {2.6f, 1.8f}, 1.0f, false},
    {Shape::TeleportCloud, {2.4f, 2.6f}, 0.5f, false}, {Shape::JudgmentBeam, {1.2f, 2.8f}, 2.15f, true},
    {Shape::CastSkirt, {1.8f, 1.5f}, 0.7f, false},    {Shape::SwordStorm, {2.4f, 2.4f}, 0.1f, false},
    {Shape::Crow, {1.5f, 1.5f}, 1.1f, true},          {Shape::OrbMote, {0.85f, 0.85f}, 0.2f, false},
    {Shape::OrbWave, {2.4f, 1.6f}, 1.3f, false},      {Shape::OrbCharge, {2.2f, 2.2f}, 0.6f, true},
};

// Drives every exhibit through its loop and walks the dash storm to and fro.
class RonovaFxGalleryDriver final : public sky::Behaviour {
public:
    SKY_COMPONENT(RonovaFxGalleryDriver)

    enum class Step { Charging, Moving, Ending };
    struct Entry {
        sky::Ref<RonovaEffect> effect;
        Timing timing;
        float preroll = 0;
        Step step = Step::Charging;
        float clock = 0;
    };
    std::vector<Entry> entries;
    sky::Ref<RonovaEffect> dashStorm;
    float stormDirection = 1;

    void FirstFrameStep() override {
        for (Entry& e : entries) {
            if (RonovaEffect* fx = e.effect.Get()) fx->BeginCharge();
            for (float t = 0; t < e.preroll; t += kStep) Tick(e, kStep);
        }
    }

    void FrameStep() override {
        const float dt = sky::Time::DeltaTime();
        for (Entry& e : entries) Tick(e, dt);
        MoveStorm(dt);
    }

    void RemapRefs(sky::RefRemap& remap) override {
        for (Entry& e : entries) remap(e.effect);
        remap(dashStorm);
    }

private:
    static void Tick(Entry& e, float dt) {
        RonovaEffect* fx = e.effect.Get();
        if (!fx) return;
        e.clock += dt;
        if (e.step == Step::Charging) {
            fx->SetCharge(e.clock / e.timing.charge);
            if (e.clock >= e.timing.charge) Next(e, Step::Moving, [fx] { fx->Release(); });
        } else if (e.step == Step::Moving) {
            if (e.clock >= e.timing.active)
                Next(e, Step::Ending, [fx, &e] { e.timing.impact ? fx->Impact() : fx->FadeOut(e.timing.fade); });
        } else if (fx->IsFinished()) {
            Next(e, Step::Charging, [fx] { fx->BeginCharge(); });
        }
        fx->Advance(dt, 1);
    }

    template <class F>
    static void Next(Entry& e, Step step, F&& call) {
        e.step = step;
        e.clock = 0;
        call();
    }

    void MoveStorm(float dt) {
        RonovaEffect* storm = dashStorm.Get();
        if (!storm) return;
        sky::Vec3 at = storm->transform()->position();
        at.x += stormDirection * kStormSpeed * dt;
        if (std::fabs(at.x) > kStormReach) {
            stormDirection = -stormDirection;
            storm->ConfigureDashStorm(kFloorY, {stormDirection, 0});
        }
        storm->transform()->SetPosition(at);
    }
};

sky::Vec2 CellCentre(int index) {
    const int column = index % kColumns, row = index / kColumns;
    return {(static_cast<float>(column) - (kColumns - 1) / 2.0f) * kCellWidth, kRowY[row]};
}

void Label(const std::string& text, sky::Vec2 at) {
    sky::SceneObject* o = sky::SceneObject::Create("Label_" + text);
    o->transform()->SetPosition({at.x, at.y - 1.45f, 0});
    auto* label = o->AddComponent<sky::WorldText>();
    label->text = text;
    label->fontSize = 10;
    label->characterSize = 1.0f / 22;
    label->color = {0.12f, 0.05f, 0.1f, 1};
    label->SetSortingLayerName("UI");
}

// A pale wall, so the dark inks of the effects read, and the floor the dash storm rides.
void Block(const char* name, sky::Color32 colour, sky::Vec2 centre, sky::Vec2 size, int order) {
    sky::SceneObject* o = sky::SceneObject::Create(name);
    auto* r = o->AddComponent<sky::SpriteRenderer>();
    r->SetSprite(BlockSprite(std::string("RonovaGallery") + name, 16, 16, colour));
    r->sortingOrder = order;
    o->transform()->SetPosition({centre.x, centre.y, 0});
    o->transform()->SetLocalScale({size.x, size.y, 1});
}

void BuildBackdrop() {
    Block("Wall", {128, 120, 136, 255}, {0, 0}, {40, 20}, -100);
    Block("Floor", {70, 60, 74, 255}, {0, kFloorY - 2}, {40, 4}, -99);
}

void AddExhibit(RonovaFxGalleryDriver& driver, RonovaEffect* fx, Timing timing, float preroll) {
    RonovaFxGalleryDriver::Entry entry;
    entry.effect = fx;
    entry.timing = timing;
    entry.preroll = preroll;
    driver.entries.push_back(entry);
}

void BuildGallery(bool withLibrary) {
    SetRonovaFxLibraryWithheld(!withLibrary);
    BuildFightCamera(kViewSize);
    BuildBackdrop();
    sky::SceneObject* root = sky::SceneObject::Create("RonovaFxGallery");
    auto* driver = root->AddComponent<RonovaFxGalleryDriver>();
    int index = 0;
    for (const Exhibit& e : kExhibits) {
        const sky::Vec2 at = CellCentre(index++);
        RonovaEffect* fx = RonovaEffect::Create(e.shape, at, e.size);
        if (e.shape == Shape::Feather) fx->SetDirection({1, 0.25f});
        Timing timing;
        timing.impact = e.impact;
        AddExhibit(*driver, fx, timing, e.offset);
        Label(EnumName(e.shape), at);
    }
    // The domain burst: a domain hazard's picture taken over by the burst.
    const sky::Vec2 burstAt = CellCentre(index);
    RonovaEffect* domain = RonovaEffect::Create(Shape::Domain, burstAt + sky::Vec2{0, 0.2f}, {3.0f, 2.8f});
    if (sky::SceneObject* burst = sky::Templates::Get(kRonovaDomainBurstTemplate))
        domain->AttachDomainBurst(burst->GetComponent<RonovaDomainBurst>());
    AddExhibit(*driver, domain, {1.0f, 1.6f, 0.4f, false}, 0.3f);
    Label("Domain burst", burstAt);
    // The dash storm rides the floor, leaving its slashes and shards behind.
    RonovaEffect* storm = RonovaEffect::Create(Shape::SwordStorm, {-2, kFloorY + 1.2f}, {2.4f, 2.4f});
    storm->ConfigureDashStorm(kFloorY, {1, 0});
    AddExhibit(*driver, storm, {0.3f, 4.5f, 0.6f, false}, 0);
    driver->dashStorm = storm;
}

}  // namespace

void RegisterRonovaFxGallery() {
    RegisterRonovaFx();
    sky::Scenes::Register(kRonovaFxGalleryScene, [](sky::Scene&) { BuildGallery(true); });
    sky::Scenes::Register(kRonovaFxGalleryNoLibraryScene, [](sky::Scene&) { BuildGallery(false); });
}

}  // namespace content
