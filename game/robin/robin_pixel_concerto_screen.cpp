// The concerto's screen staves on the 320 x 180 grid, and the halos under
// the visible teammates during the bloom.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/engine.h"
#include "engine/core/mathf.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/mainbehavier.h"
#include "game/render/entity_render_texture_pixelator.h"
#include "game/robin/pixel_cells.h"
#include "game/robin/robin_origin_kit.h"
#include "game/robin/robin_pixel_concerto.h"
#include "game/team/controlable.h"
#include "game/team/gamemanager.h"

namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;
constexpr float P = RobinPixelConcerto::Pixel;
// Held as floats so that the divisions by the grid size below are not integer divisions.
constexpr float kGridW = RobinPixelConcerto::ScreenGridWidth;
constexpr float kGridH = RobinPixelConcerto::ScreenGridHeight;

using sky::Mathf::SmoothStep;

sky::Color Faded(sky::Color c, float a) { return {c.r, c.g, c.b, a}; }
// Rounding down keeps negative input in 0 to 1 as well: -0.25 gives 0.75. The notes that run left
// depend on it.
float StaveFrac(float v) { return v - std::floor(v); }

bool TeamHolds(const gamemanager& gm, const sky::SceneObject* o) {
    return std::any_of(gm.Team.begin(), gm.Team.end(), [o](const auto& slot) { return slot.Get() == o; });
}

// The bottom middle of an enabled collider with a height, else of the sprite.
sky::Vec3 AllyFeet(const sky::SceneObject& ally, const sky::SpriteRenderer& sprite) {
    for (sky::Collider2D* c : ally.GetComponents<sky::Collider2D>())
        if (c->isActiveAndEnabled()) {
            const sky::Bounds2D b = c->bounds();
            if (b.extents.y > 0) return {b.center.x, b.center.y - b.extents.y, b.center.z};
        }
    const sky::Bounds b = sprite.bounds();
    return {b.center.x, b.center.y - b.extents.y, b.center.z};
}

// The staff path of one layer at u (0 .. 1 across the screen), in viewport units.
sky::Vec2 StavePath(int layer, float u, float clock) {
    // The path starts 0.12 before the left edge and ends 0.12 past the right one. The layers lie
    // 0.15 apart and tilt in turn up and down, and their two waves travel in opposite directions.
    // Lines and notes both call this with the same clock, so the notes stay on their staff.
    const float i = static_cast<float>(layer);
    const float slope = layer % 2 == 0 ? 0.23f : -0.28f;
    return {-0.12f + 1.24f * u, 0.12f + 0.15f * i + (u - 0.5f) * slope +
                                    0.11f * std::sin(1.73f * i + 5.7f * u + (0.22f + 0.027f * i) * clock) +
                                    0.045f * std::sin(1.211f * i + 11.3f * u - 0.17f * clock)};
}

}  // namespace

// --- halos -------------------------------------------------------------------------

bool RobinPixelConcerto::AllyIsVisible(const Mainbehavier* target, const sky::SpriteRenderer* sprite) const {
    if (!target || !sprite) return false;
    // Robin is ruled out by her body, by this component's object and by the owner's object, since
    // she gets no halo of her own.
    const IRobinOriginKit* kit = Owner();
    const Mainbehavier* robin = kit ? kit->Body() : nullptr;
    if (target == robin || target->gameObject() == gameObject()) return false;
    if (owner && target->gameObject() == owner->gameObject()) return false;
    if (!target->isActiveAndEnabled() || target->health <= 0) return false;
    if (!sprite->enabled() || !sprite->gameObject()->activeInHierarchy()) return false;
    // Only the horizontal distance to the stage counts, so a teammate high above it still
    // qualifies.
    return std::fabs(target->transform()->position().x - ground.x) <= kAllyRange;
}

void RobinPixelConcerto::DrawAllyVisuals(float fade) {
    gamemanager* gm = gamemanager::instance.Get();
    // Runs backwards because erasing moves the later entries down; the indices still to be visited
    // stay right. Without a manager this clears the whole list.
    for (size_t k = allyVisuals.size(); k-- > 0;) {
        AllyVisual& v = allyVisuals[k];
        Mainbehavier* target = v.target.Get();
        const bool keep = target && gm && TeamHolds(*gm, target->gameObject()) && AllyIsVisible(target, v.body.Get());
        if (keep) continue;
        // The canvas object is a child of the teammate, so it is destroyed before its entry goes.
        // A teammate who becomes visible again gets a new one.
        if (v.canvas) v.canvas->Destroy();
        allyVisuals.erase(allyVisuals.begin() + static_cast<std::ptrdiff_t>(k));
    }
    if (!gm) return;
    for (const auto& slot : gm->Team) {
        sky::SceneObject* o = slot.Get();
        if (!o) continue;
        auto* target = o->GetComponent<Mainbehavier>();
        auto* sprite = o->GetComponent<sky::SpriteRenderer>();
        if (!AllyIsVisible(target, sprite)) continue;
        DrawAllyHalo(AllyEntry(*target, *sprite), fade);
    }
}

RobinPixelConcerto::AllyVisual& RobinPixelConcerto::AllyEntry(Mainbehavier& target, sky::SpriteRenderer& sprite) {
    for (AllyVisual& v : allyVisuals)
        if (v.target.Get() == &target) return v;
    // Adding an entry can move the others in memory, so a returned reference holds only until the
    // next call. DrawAllyVisuals uses it up at once.
    AllyVisual& v = allyVisuals.emplace_back();
    v.target = &target;
    v.body = &sprite;
    v.canvas = std::make_unique<Canvas>(kAllyName, *target.transform(), target.gameObject()->layer(), material);
    // The halo is drawn around its own origin, so the quads need no conversion from world space.
    v.canvas->localPixels = true;
    // The feet are measured once, when the entry is made; afterwards the canvas moves along as a
    // child of the teammate.
    v.canvas->root->transform()->SetPosition(AllyFeet(*target.gameObject(), sprite));
    return v;
}

// A blue ring at the feet, five rays fading out over 1.1 s and a floating note.
void RobinPixelConcerto::DrawAllyHalo(AllyVisual& v, float fade) {
    Canvas& canvas = *v.canvas;
    sky::Transform* t = canvas.root->transform();
    canvas.SetVisible(true);
    // Undoes the teammate's scale so that a cell stays 1/12 unit and a mirrored teammate does not
    // mirror the note. A scale of (-2, 2, 1) gives (-0.5, 0.5, 1); a value near zero is replaced
    // by 1 to avoid dividing by it.
    const sky::Vec3 s = v.target->transform()->lossyScale();
    auto inverse = [](float k) { return std::fabs(k) > 0.001f ? 1 / k : 1.0f; };
    t->SetLocalScale({inverse(s.x), inverse(s.y), inverse(s.z)});
    t->SetRotation(sky::Quat{});
    if (sky::MeshRenderer* r = canvas.renderer.Get(); r && v.body) {
        r->SetSortingLayerID(v.body->sortingLayerID());
        // One order behind the teammate's sprite, taken again at each drawing in case that
        // sprite's sorting changes.
        r->sortingOrder = v.body->sortingOrder - 1;
        // The flag keeps this to one registration per canvas, although the halo is redrawn on each
        // tick.
        if (!v.registered) EntityRenderTexturePixelator::RegisterEntityRenderer(r);
        v.registered = true;
    }
    canvas.Clear();
    // Grows from 0.16 s to 0.56 s after Unfold and drives the ring's width, the height of the rays
    // and the note's opacity.
    const float g = SmoothStep((bloomTime - 0.16f) / 0.4f);
    for (int j = 0; j < 80; ++j) {
        const float t0 = kTau * static_cast<float>(j) / 80, t1 = kTau * static_cast<float>(j + 1) / 80;
        PixelLine(canvas, {1.05f * g * std::cos(t0), 0.23f * std::sin(t0), 0}, {1.05f * g * std::cos(t1), 0.23f * std::sin(t1), 0},
                  Faded(Blue, g * fade * 0.65f));
    }
    // Half of fade at 0.71 s and zero from 1.26 s on. Before 0.16 s it is above fade, but g is
    // zero then and Rect drops rays without height.
    const float r = fade * std::max(0.0f, 1 - (bloomTime - 0.16f) / 1.1f);
    for (int i = -2; i <= 2; ++i) {
        const bool middle = i == 0;
        // The rays stand 3 cells apart and are 2 wide. The middle one reaches 4.8 units, its
        // neighbours 4.2 and the outer two 3.6.
        Rect(canvas, {static_cast<float>(3 * i) * P, 0, 0}, 2 * P, g * (4.8f - 0.6f * static_cast<float>(std::abs(i))),
             Faded(middle ? Lilac : Blue, r * (middle ? 0.24f : 0.1f)));
    }
    Note(canvas, {0, 2.3f + 0.15f * std::sin(2 * clock), 0}, Faded(Gold, g * fade * 0.6f));
    canvas.Upload();
}

// --- screen staves -----------------------------------------------------------------

sky::Camera* RobinPixelConcerto::ScreenCamera() {
    // The camera found first is kept for as long as it exists; the search below runs again only
    // after it is gone.
    if (sky::Camera* c = viewCamera.Get()) return c;
    sky::Camera* found = nullptr;
    for (EntityRenderTexturePixelator* p : sky::FindObjectsOfType<EntityRenderTexturePixelator>())
        if (sky::Camera* c = p->SourceCamera(); c && c->isActiveAndEnabled()) {
            found = c;
            break;
        }
    // The fallbacks in order: the main camera, then the first one that does not draw to a texture.
    // With none of these the result is null and no staves are drawn.
    if (!found) found = sky::Camera::main();
    if (!found)
        for (sky::Camera* c : sky::Camera::allCameras())
            if (!c->targetTexture) {
                found = c;
                break;
            }
    viewCamera = found;
    return found;
}

// Viewport (0 .. 1) to the screen canvas's own space at the staves' depth.
void RobinPixelConcerto::BuildScreenMatrix(sky::Camera& camera) {
    // The staves lie at the depth of Robin's sprite, but at least 1 unit beyond the near plane.
    // With the near plane at 0.3 and Robin at 0.5, the depth is 1.3.
    screenDepth = std::max(camera.nearClipPlane + 1, camera.WorldToViewportPoint(SpriteBox().center).z);
    const sky::Vec3 o = camera.ViewportToWorldPoint({0, 0, screenDepth});
    const sky::Vec3 ex = camera.ViewportToWorldPoint({1, 0, screenDepth}) - o;
    const sky::Vec3 ey = camera.ViewportToWorldPoint({0, 1, screenDepth}) - o;
    // The first index is the column: the screen's full width, its full height, and its lower left
    // corner as the origin. Column 2 can stay as it is because ScreenQuad passes z = 0.
    sky::Mat4 toWorld;
    toWorld.m[0][0] = ex.x, toWorld.m[0][1] = ex.y, toWorld.m[0][2] = ex.z;
    toWorld.m[1][0] = ey.x, toWorld.m[1][1] = ey.y, toWorld.m[1][2] = ey.z;
    toWorld.m[3][0] = o.x, toWorld.m[3][1] = o.y, toWorld.m[3][2] = o.z;
    // Needs the worldToLocal that Clear took just before in DrawScreenMusic. Building it anew each
    // time holds the staves still on the screen while the camera moves.
    screenViewportToLocal = screenMusic->worldToLocal * toWorld;
}

void RobinPixelConcerto::DrawScreenMusic(float fade) {
    if (!screenMusic) return;
    screenMusic->Clear();
    if (sky::Camera* camera = ScreenCamera()) {
        BuildScreenMatrix(*camera);
        for (int i = 0; i < 5; ++i)
            if (const float appear = ScreenLayerAppear(i); appear > 0) DrawScreenLayer(i, appear, fade);
    }
    // Uploads even without a camera, so that the staves of the last tick disappear instead of
    // hanging in the world.
    screenMusic->Upload();
}

float RobinPixelConcerto::ScreenLayerAppear(int layer) const {
    // The factor 2 makes the half second: layer 4 starts at 1.48 s and is complete at 1.98 s. At
    // zero the caller skips the layer.
    return SmoothStep(2 * (clock - 1.2f - 0.07f * static_cast<float>(layer)));
}

void RobinPixelConcerto::DrawScreenLayer(int layer, float appear, float fade) {
    for (int j = 0; j <= 96; ++j) screenPathPoints[static_cast<size_t>(j)] = StavePath(layer, static_cast<float>(j) / 96, clock);
    // Even layers are drawn stronger than odd ones, which sets them apart where they cross.
    const float strength = appear * fade * (layer % 2 == 0 ? 0.32f : 0.19f);
    for (int line = 0; line < 5; ++line) {
        // The five lines of a staff lie two grid rows apart, leaving one empty row between them.
        const sky::Vec2 up{0, 2.0f * static_cast<float>(line) / kGridH};
        // A new line must not compare its first cell with the last cell of the line before.
        hasLastScreenPixel = false;
        for (int j = 0; j < 96; ++j) {
            const float u = static_cast<float>(j) / 96;
            // Both ends fade over 12 percent of the path.
            const float alpha = strength * SmoothStep(u / 0.12f) * SmoothStep((1 - u) / 0.12f);
            ScreenLine(screenPathPoints[static_cast<size_t>(j)] + up, screenPathPoints[static_cast<size_t>(j + 1)] + up,
                       Faded(Gold, alpha));
        }
    }
    const float speed = (0.035f + 0.007f * static_cast<float>(layer)) * clock;
    for (int n = 0; n < 11; ++n) {
        const float base = static_cast<float>(n) / 11;
        // Notes move right on even layers and left on odd ones, faster on the higher layers. The
        // fade at both ends of the path hides the jump when one wraps.
        const float u = StaveFrac(layer % 2 == 0 ? base + speed : base - speed);
        const sky::Vec2 p = StavePath(layer, u, clock);
        const sky::Vec2 cell{static_cast<float>(RobinPixelCells::N(kGridW * p.x)),
                             static_cast<float>(RobinPixelCells::N(kGridH * (p.y + 2.0f * static_cast<float>(n % 5) / kGridH)))};
        const sky::Color c = Faded(n % 3 == 0 ? Pearl : Gold, appear * fade * 0.7f * SmoothStep(u / 0.1f) * SmoothStep((1 - u) / 0.1f));
        auto at = [&](float dx, float dy) { return sky::Vec2{(cell.x + dx) / kGridW, (cell.y + dy) / kGridH}; };
        ScreenRect(at(0, 0), {2, 1}, c);
        ScreenRect(at(1.5f, 0.5f), {1, 4}, c);
        ScreenRect(at(2, 3), {2, 1}, c);
    }
}

// Snaps the lower left corner and the size separately, with at least one cell each way, so no part
// of a note can vanish.
void RobinPixelConcerto::ScreenRect(sky::Vec2 viewport, sky::Vec2 sizeCells, sky::Color color) {
    const float cx = static_cast<float>(RobinPixelCells::N(viewport.x * kGridW));
    const float cy = static_cast<float>(RobinPixelCells::N(viewport.y * kGridH));
    const float w = static_cast<float>(std::max(1, RobinPixelCells::N(sizeCells.x)));
    const float h = static_cast<float>(std::max(1, RobinPixelCells::N(sizeCells.y)));
    ScreenQuad({cx / kGridW, cy / kGridH}, {(cx + w) / kGridW, (cy + h) / kGridH}, color);
}

// Faint near the bottom of the screen, full near the top.
sky::Color RobinPixelConcerto::ScreenMusicColor(sky::Color color, float viewportY) const {
    // Evaluated per corner in ScreenQuad, so a tall rectangle gets a gradient. Halfway up the
    // screen the factor is 0.54.
    return Faded(color, color.a * (0.08f + 0.92f * SmoothStep(viewportY)));
}

void RobinPixelConcerto::ScreenQuad(sky::Vec2 min, sky::Vec2 max, sky::Color color) {
    // Tests the colour before it is dimmed by height, so the limit does not depend on the place on
    // the screen.
    if (!screenMusic || color.a < 0.005f) return;
    const sky::Vec2 c[4] = {{min.x, min.y}, {max.x, min.y}, {max.x, max.y}, {min.x, max.y}};
    sky::Vec3 corners[4];
    sky::Color colours[4];
    for (int i = 0; i < 4; ++i) {
        corners[i] = screenViewportToLocal.MultiplyPoint({c[i].x, c[i].y, 0});
        colours[i] = ScreenMusicColor(color, c[i].y);
    }
    screenMusic->LocalQuad(corners, colours);
}

// Bresenham from cell to cell; touching cells of a row merge into one run, one
// rectangle each; the cell a segment shares with the one before is drawn once.
void RobinPixelConcerto::ScreenLine(sky::Vec2 a, sky::Vec2 b, sky::Color color) {
    int x = RobinPixelCells::N(a.x * kGridW), y = RobinPixelCells::N(a.y * kGridH);
    const int x1 = RobinPixelCells::N(b.x * kGridW), y1 = RobinPixelCells::N(b.y * kGridH);
    // dy is kept negative, so err holds the sum of both distances and the two tests below can step
    // x, y or both.
    const int dx = std::abs(x1 - x), dy = -std::abs(y1 - y), sx = x < x1 ? 1 : -1, sy = y < y1 ? 1 : -1;
    int err = dx + dy;
    bool open = false;
    int row = 0, runLo = 0, runHi = 0;
    for (;;) {
        // Drawing the shared cell twice would leave a brighter dot at each joint of these
        // translucent lines. Both sides are whole numbers, so comparing floats is exact.
        const bool joint = hasLastScreenPixel && static_cast<float>(x) == lastScreenPixel.x && static_cast<float>(y) == lastScreenPixel.y;
        if (!joint) {
            // Extends the run on either side, because a segment can also go left. From (10, 5) to
            // (14, 6) the runs are 10 to 11 on row 5 and 12 to 14 on row 6, two rectangles for
            // five cells.
            if (open && y == row && (x == runHi + 1 || x == runLo - 1)) {
                runLo = std::min(runLo, x), runHi = std::max(runHi, x);
            } else {
                if (open) ScreenRun(row, runLo, runHi, color);
                open = true, row = y, runLo = runHi = x;
            }
        }
        if (x == x1 && y == y1) break;
        const int e2 = 2 * err;
        if (e2 >= dy) err += dy, x += sx;
        if (e2 <= dx) err += dx, y += sy;
    }
    // The last run has no following cell to close it. A segment that lies wholly in the shared
    // cell opened none and draws nothing.
    if (open) ScreenRun(row, runLo, runHi, color);
    lastScreenPixel = {static_cast<float>(x1), static_cast<float>(y1)};
    hasLastScreenPixel = true;
}

// Both ends are included, hence the + 1: a run from 10 to 11 is two cells wide.
void RobinPixelConcerto::ScreenRun(int row, int x0, int x1, sky::Color color) {
    ScreenRect({static_cast<float>(x0) / kGridW, static_cast<float>(row) / kGridH}, {static_cast<float>(x1 - x0 + 1), 1}, color);
}
