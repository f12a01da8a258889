/*
 * Lays effects out in a grid and loops each one through charge, motion and ending under a single
 * driver behaviour. The build code creates an effect and records it with its timing, home and
 * motion in the driver's list; from then on the driver ticks every entry once a frame. A tick
 * moves the phase clock, makes the effect call that belongs to a phase change, places the effect
 * and then advances it. On the first frame each entry is run ahead by its own offset, so the
 * exhibits do not move in step. The two registered scenes share the builder and differ in whether
 * the effect library is withheld.
 */
#include "content/scenes/ronova_fx_gallery.h"

#include <algorithm>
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

constexpr float kViewSize = 7.5f;
constexpr int kColumns = 8;
constexpr float kCellWidth = 3.3f;
// Three rows of eight make 24 cells, of which the table takes 20 and the extra exhibits 3. A 25th
// exhibit would index past this array, so it needs a fourth row first.
constexpr float kRowY[3] = {5.0f, 1.6f, -1.8f};
constexpr float kFloorY = -5.4f;
constexpr float kStormSpeed = 5.0f;
constexpr float kStormReach = 11.0f;
constexpr float kStep = 1.0f / 60;
constexpr float kPi = 3.14159265f;

// How one exhibit loops: charge, motion, then an impact or a fade.
struct Timing {
    float charge = 0.9f;
    float active = 1.1f;
    float fade = 0.6f;
    // Chooses how the loop ends: true calls Impact and leaves fade unused, false calls FadeOut
    // with the fade time.
    bool impact = false;
};

// How an exhibit moves about its cell while it loops.
enum class Motion { Still, FeatherFlight, FlockTravel, WaveFall, CrowPatrol, GiantDive };

struct Exhibit {
    Shape shape;
    sky::Vec2 size;
    // With the default timing, 1.7 lies past the 0.9 s charge and starts about 0.8 s into the
    // motion, while 2.35 lies past charge and motion together (2.0 s), so the ending has begun.
    float offset;  // seconds into its loop at the first frame
    bool impact;
    Motion motion = Motion::Still;
};

// Offsets put the ground spike in its charge, the beam and the pillar in
// their eruption and the rest in motion when a player first looks.
const Exhibit kExhibits[] = {
    {Shape::Crystal, {1.0f, 2.4f}, 1.7f, false},
    {Shape::Feather, {2.4f, 0.9f}, 0.0f, true, Motion::FeatherFlight},
    {Shape::Wheel, {2.2f, 2.2f}, 0.4f, false},
    {Shape::Domain, {3.0f, 1.2f}, 0.9f, false},
    {Shape::Wings, {3.0f, 2.2f}, 0.2f, false},
    {Shape::Eye, {2.2f, 1.3f}, 0.6f, true},
    {Shape::Cross, {1.8f, 1.8f}, 0.1f, false},
    {Shape::Birds, {2.6f, 2.2f}, 0.8f, false, Motion::FlockTravel},
    {Shape::Sphere, {2.2f, 2.2f}, 1.2f, true},
    {Shape::Beam, {1.1f, 2.6f}, 2.35f, false},
    {Shape::Trail, {2.4f, 0.8f}, 0.3f, false},
    {Shape::Veil, {2.6f, 1.8f}, 1.0f, false},
    {Shape::TeleportCloud, {2.4f, 2.6f}, 0.5f, false},
    {Shape::JudgmentBeam, {1.2f, 2.8f}, 2.15f, true},
    {Shape::CastSkirt, {1.8f, 1.5f}, 0.7f, false},
    {Shape::SwordStorm, {2.4f, 2.4f}, 0.1f, false},
    {Shape::Crow, {1.5f, 1.5f}, 1.1f, false, Motion::CrowPatrol},
    {Shape::OrbMote, {0.85f, 0.85f}, 0.2f, false},
    {Shape::OrbWave, {1.7f, 1.1f}, 1.3f, false, Motion::WaveFall},
    {Shape::OrbCharge, {2.2f, 2.2f}, 0.6f, true},
};

// Drives every exhibit through its loop and walks the dash storm to and fro.
class RonovaFxGalleryDriver final : public sky::Behaviour {
public:
    SKY_COMPONENT(RonovaFxGalleryDriver)

    enum class Step { Charging, Moving, Ending };
    struct Entry {
        sky::Ref<RonovaEffect> effect;
        Timing timing;
        Motion motion = Motion::Still;
        // Where the effect stood when it was added; the motions are offsets from this point, so
        // they do not drift from loop to loop.
        sky::Vec2 home;
        float preroll = 0;
        Step step = Step::Charging;
        // Seconds in the current step, set back to zero at each change. The life below is never
        // reset, so a path that runs on it carries on through the whole loop.
        float clock = 0;
        float life = 0;
    };
    std::vector<Entry> entries;
    sky::Ref<RonovaEffect> dashStorm;
    float stormDirection = 1;

    void FirstFrameStep() override {
        for (Entry& e : entries) {
            // The first charge is begun here because Tick begins one only when it comes back from
            // an ending.
            if (RonovaEffect* fx = e.effect.Get()) fx->BeginCharge();
            // The preroll goes in steps of 1/60 s because one tick makes at most one phase change:
            // a single jump of 2.35 s would get no further than the start of Moving.
            for (float t = 0; t < e.preroll; t += kStep) Tick(e, kStep);
        }
    }

    void FrameStep() override {
        const float dt = sky::Time::DeltaTime();
        for (Entry& e : entries) Tick(e, dt);
        MoveStorm(dt);
    }

    void RemapRefs(sky::RefRemap& remap) override {
        // The handles sit inside the list's structs, so each is passed on by hand; a new handle in
        // Entry has to be added here to be remapped.
        for (Entry& e : entries) remap(e.effect);
        remap(dashStorm);
    }

private:
    static void Tick(Entry& e, float dt) {
        RonovaEffect* fx = e.effect.Get();
        if (!fx) return;
        e.clock += dt;
        e.life += dt;
        if (e.step == Step::Charging) {
            // The ratio is not clamped here, so the last tick of a charge can pass slightly more
            // than 1: 0.91 s of 0.9 s gives about 1.01.
            fx->SetCharge(e.clock / e.timing.charge);
            if (e.clock >= e.timing.charge) Next(e, Step::Moving, [fx] { fx->Release(); });
        } else if (e.step == Step::Moving) {
            if (e.clock >= e.timing.active)
                Next(e, Step::Ending, [fx, &e] { e.timing.impact ? fx->Impact() : fx->FadeOut(e.timing.fade); });
        } else if (fx->IsFinished()) {
            // The ending has no time limit in this driver: the effect itself says when it is
            // finished, and only then does the loop begin again.
            Next(e, Step::Charging, [fx] { fx->BeginCharge(); });
        }
        // Placing comes after the phase change, so the frame that enters Moving already uses
        // progress 0 and the one that enters Ending uses 1.
        Move(e, *fx);
        fx->Advance(dt, 1);
    }

    template <class F>
    static void Next(Entry& e, Step step, F&& call) {
        // Step and clock change before the call runs. The call is made at once and not stored,
        // which is why the callers' lambdas may capture the entry by reference.
        e.step = step;
        e.clock = 0;
        call();
    }

    static void Place(RonovaEffect& fx, sky::Vec2 at) { fx.transform()->SetPosition({at.x, at.y, 0}); }

    static void Move(Entry& e, RonovaEffect& fx) {
        // Progress along the path: 0 throughout the charge, 0 to 1 over the motion, and held at 1
        // in the ending so the effect stays where it arrived.
        const float p = e.step == Step::Moving ? std::clamp(e.clock / e.timing.active, 0.0f, 1.0f)
                                               : (e.step == Step::Ending ? 1.0f : 0.0f);
        switch (e.motion) {
        case Motion::Still: break;
        case Motion::FeatherFlight:  // a dip and a rise onto its target
            Place(fx, e.home + sky::Vec2{-1.1f + 2.2f * p, -0.5f * std::sin(kPi * p)});
            // This is the derivative of the path above, so the feather points along its flight:
            // (2.2, -1.57) at the start, level at the lowest point, (2.2, 1.57) at the end.
            fx.SetDirection({2.2f, -0.5f * kPi * std::cos(kPi * p)});
            break;
        case Motion::FlockTravel:
            Place(fx, e.home + sky::Vec2{-0.8f + 1.6f * p, 0.2f * std::sin(2 * kPi * p)});
            fx.SetBirdTravel(p, {1, 0.25f * std::cos(2 * kPi * p)});
            break;
        case Motion::WaveFall: MoveWave(e, fx, p); break;
        case Motion::CrowPatrol: {
            // Runs on life and not on progress, so the crow keeps flying through charge and
            // ending. At 1.6 radians a second one round trip takes about 3.9 s, and the heading's
            // x changes sign at each end.
            const float a = 1.6f * e.life;
            Place(fx, e.home + sky::Vec2{1.0f * std::sin(a), 0.15f * std::sin(3 * a)});
            fx.SetDirection({std::cos(a), 0.3f * std::cos(3 * a)});
            break;
        }
        case Motion::GiantDive: MoveGiant(e, fx, p); break;
        }
    }

    // Released sideways at the drain range, dropping 11 units a second onto
    // its ground line, from where it rides the ground.
    static void MoveWave(Entry& e, RonovaEffect& fx, float p) {
        // For a wave 1.1 high the ground line is 0.75 below home and the start 0.9 above it. In
        // the motion it holds for 0.2 s, then covers the 1.65 between them in 0.15 s, so it lands
        // at about 0.35 s.
        const float floor = e.home.y - 1.3f + fx.size.y / 2, start = e.home.y + 0.9f;
        const float y = e.step == Step::Charging ? start : std::max(start - 11 * std::max(0.0f, e.clock - 0.2f), floor);
        Place(fx, {e.home.x - 1.2f + 2.4f * p, y});
        fx.SetDirection({2.4f / e.timing.active, 0});
        // Once the drop passes the floor, max returns the floor value itself, so this comparison
        // holds exactly for as long as the wave rides the ground.
        fx.SetBirdTravel(y <= floor ? 1.0f : 0.0f);
    }

    // The giant rises while it charges, then turns and dives.
    static void MoveGiant(Entry& e, RonovaEffect& fx, float p) {
        // The top of the climb, shared by both halves: the charge starts 0.9 below it and closes
        // the gap as Charge() nears 1, and the dive leaves from it to end 1.8 to the right and
        // 1.26 lower.
        const sky::Vec2 risen = e.home + sky::Vec2{-0.6f, 0.4f};
        if (e.step == Step::Charging) {
            Place(fx, risen + sky::Vec2{0, -0.9f * (1 - fx.Charge())});
            return;
        }
        const sky::Vec2 dive{1, -0.7f};
        Place(fx, risen + dive * (1.8f * p));
        fx.SetBirdTravel(p, dive);
        fx.SetDirection(dive);
    }

    // The storm's entry is Still, so Tick runs its phases without touching its position, and this
    // is the one place in the driver that moves it.
    void MoveStorm(float dt) {
        RonovaEffect* storm = dashStorm.Get();
        if (!storm) return;
        sky::Vec3 at = storm->transform()->position();
        at.x += stormDirection * kStormSpeed * dt;
        if (std::fabs(at.x) > kStormReach) {
            stormDirection = -stormDirection;
            // The storm is configured for one direction, so a turn has to configure it again with
            // the new sign.
            storm->ConfigureDashStorm(kFloorY, {stormDirection, 0});
        }
        storm->transform()->SetPosition(at);
    }
};

// Columns are centred on x 0 and rows fill from the left: index 10 is column 2 of row 1, which
// gives (2 - 3.5) * 3.3 = -4.95 and y 1.6.
sky::Vec2 CellCentre(int index) {
    const int column = index % kColumns, row = index / kColumns;
    return {(static_cast<float>(column) - (kColumns - 1) / 2.0f) * kCellWidth, kRowY[row]};
}

void Label(const std::string& text, sky::Vec2 at) {
    sky::SceneObject* o = sky::SceneObject::Create("Label_" + text);
    // Rows lie 3.4 apart, so 1.55 down keeps the label inside the lower half of its own cell.
    o->transform()->SetPosition({at.x, at.y - 1.55f, 0});
    auto* label = o->AddComponent<sky::WorldText>();
    label->text = text;
    label->fontSize = 10;
    label->characterSize = 1.0f / 18;  // one glyph texel a screen pixel at this view
    label->color = {0.93f, 0.88f, 0.84f, 1};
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
    Block("Wall", {84, 76, 92, 255}, {0, 0}, {40, 20}, -100);
    // The centre lies half the slab's height below kFloorY, which puts its top edge on the line
    // the storm rides.
    Block("Floor", {46, 38, 50, 255}, {0, kFloorY - 2}, {40, 4}, -99);
}

void AddExhibit(RonovaFxGalleryDriver& driver, RonovaEffect* fx, Timing timing, float preroll, Motion motion) {
    RonovaFxGalleryDriver::Entry entry;
    entry.effect = fx;
    entry.timing = timing;
    entry.preroll = preroll;
    entry.motion = motion;
    // Home is read from the effect as it stands now, so it must already be in its cell when it is
    // added.
    entry.home = sky::Vec2(fx->transform()->position());
    driver.entries.push_back(entry);
}

void BuildGallery(bool withLibrary) {
    // Set either way on each build and before the first effect is created, so neither scene
    // inherits the choice the other one left.
    SetRonovaFxLibraryWithheld(!withLibrary);
    BuildFightCamera(kViewSize);
    BuildBackdrop();
    sky::SceneObject* root = sky::SceneObject::Create("RonovaFxGallery");
    auto* driver = root->AddComponent<RonovaFxGalleryDriver>();
    int index = 0;
    for (const Exhibit& e : kExhibits) {
        const sky::Vec2 at = CellCentre(index++);
        RonovaEffect* fx = RonovaEffect::Create(e.shape, at, e.size);
        Timing timing;
        timing.impact = e.impact;
        AddExhibit(*driver, fx, timing, e.offset, e.motion);
        Label(EnumName(e.shape), at);
    }
    // The domain burst: a domain hazard's picture taken over by the burst.
    const sky::Vec2 burstAt = CellCentre(index++);
    RonovaEffect* domain = RonovaEffect::Create(Shape::Domain, burstAt + sky::Vec2{0, 0.2f}, {3.0f, 2.8f});
    // Without the burst's template the domain effect is still shown and looped, just with no burst
    // attached.
    if (sky::SceneObject* burst = sky::Templates::Get(kRonovaDomainBurstTemplate))
        domain->AttachDomainBurst(burst->GetComponent<RonovaDomainBurst>());
    AddExhibit(*driver, domain, {1.0f, 1.6f, 0.4f, false}, 0.3f, Motion::Still);
    Label("Domain burst", burstAt);
    // The giant crow rises and dives; a second crow patrols the other way.
    const sky::Vec2 giantAt = CellCentre(index++);
    // The 1.3 s preroll outlasts the 1.0 s charge, so the giant is first seen about 0.3 s into its
    // dive.
    AddExhibit(*driver, RonovaEffect::Create(Shape::Crow, giantAt, {4.2f, 3.0f}), {1.0f, 1.4f, 0.25f, false}, 1.3f,
               Motion::GiantDive);
    Label("Giant crow", giantAt);
    const sky::Vec2 crowAt = CellCentre(index++);
    // The preroll also sets the place on the patrol: 2.1 s is an angle of 3.36, against 1.76 for
    // the crow in the table, so the two are never at the same point of the path together.
    AddExhibit(*driver, RonovaEffect::Create(Shape::Crow, crowAt, {1.4f, 1.4f}), {0.3f, 2.0f, 0.3f, false}, 2.1f,
               Motion::CrowPatrol);
    Label("Crow", crowAt);
    // The dash storm rides the floor, leaving its slashes and shards behind.
    RonovaEffect* storm = RonovaEffect::Create(Shape::SwordStorm, {-2, kFloorY + 1.2f}, {2.4f, 2.4f});
    // The direction matches the driver's starting stormDirection of 1; the two have to agree, or
    // the storm would travel against its own setup until the first turn.
    storm->ConfigureDashStorm(kFloorY, {1, 0});
    AddExhibit(*driver, storm, {0.3f, 4.5f, 0.6f, false}, 0, Motion::Still);
    driver->dashStorm = storm;
}

}  // namespace

void RegisterRonovaFxGallery() {
    RegisterRonovaFx();
    sky::Scenes::Register(kRonovaFxGalleryScene, [](sky::Scene&) { BuildGallery(true); });
    sky::Scenes::Register(kRonovaFxGalleryNoLibraryScene, [](sky::Scene&) { BuildGallery(false); });
}

}  // namespace content
