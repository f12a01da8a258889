// SirinUltPresentation: building the mirror and its layer, and the per-frame
// presentation of the cut (frame, slash, cracks, shards, foreground).
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/heroes/sirin/sirin_mirror_surface.h"
#include "game/heroes/sirin/sirin_shaders.h"
#include "game/heroes/sirin/sirin_ult_presentation.h"
#include "game/render/attack_sense.h"

namespace {
// Builds the mirror screen out of UI images and animates it after each frame. BuildMirror creates
// the layer, backdrop, frame, surface, portraits and overlays; AfterFrameStep then derives two
// clocks from cutAt and passes them to the Update methods. The first, t, is the seconds since the
// cut, and the second, d, is the shatter's progress from 0 to 1; both are -1 until they start.
// When d starts, the kit's handler is called, and when it reaches 1 everything is cleared.
constexpr sky::Color kSceneryColor{0.055f, 0.016f, 0.089f, 1};
constexpr sky::Color kThreadColor{0.94f, 0.29f, 0.65f, 1};
constexpr sky::Color kSlashColor{1, 0.61f, 0.96f, 1};
constexpr int kThreadCount = 23;
constexpr float kWorldToScreen = 0.14f;
constexpr const char* kActorNames[3] = {"西琳贴图", "Left", "Right"};

void StretchRect(sky::RectTransform& r) {
    // Anchors at opposite corners with zero offsets make the rectangle follow its parent's size.
    r.SetAnchors({0, 0}, {1, 1});
    r.SetOffsetMin({0, 0});
    r.SetOffsetMax({0, 0});
}
}  // namespace

sky::Image* SirinUltPresentation::CreateImage(const char* label, sky::Color color, sky::Transform* parent) {
    sky::SceneObject* o = sky::SceneObject::Create(label, parent);
    o->AddComponent<sky::RectTransform>();
    auto* image = o->AddComponent<sky::Image>();
    image->color = color;
    image->raycastTarget = false;
    return image;
}

void SirinUltPresentation::BuildMirror() {
    sky::Transform* found = transform()->Find(kMirrorPath);
    mirrorObject = found ? found->gameObject() : nullptr;
    // Without the mirror object or a parent for the layer nothing is built; layer stays null, and
    // a later Cut calls its handler straight away.
    if (!found || !found->parent()) return;
    sky::SceneObject* layerObject = sky::SceneObject::Create("西琳魔镜幻境", found->parent());
    // Takes the mirror object's own place among its siblings, which puts the dark layer before it
    // and the mirror on top.
    layerObject->transform()->SetSiblingIndex(found->GetSiblingIndex());
    layer = layerObject->AddComponent<sky::RectTransform>();
    StretchRect(*layer.Get());
    sky::Image* back = CreateImage("紫黑背景", kSceneryColor, layerObject->transform());
    scenery = &back->rectTransform();
    StretchRect(*scenery.Get());
    // The layer must be stretched before this, since the thread lengths come from its width.
    BuildThreads(layer->size().x);
    sky::Image* f = CreateImage("西琳_20 魔镜", sky::Color::White(), found);
    StretchRect(f->rectTransform());
    f->sprite = mirror;
    f->preserveAspect = true;
    // Without a sprite the image would show as a plain white rectangle.
    f->SetEnabled(mirror != nullptr);
    frame = f;
    sky::SceneObject* s = sky::SceneObject::Create("战场镜像", found);
    StretchRect(*s->AddComponent<sky::RectTransform>());
    auto* mirrorSurface = s->AddComponent<SirinMirrorSurface>();
    mirrorSurface->raycastTarget = false;
    mirrorSurface->SetSnapshot(snapshot, shardUV);
    surface = mirrorSurface;
    FindActors();
    BuildOverlays(layerObject->transform());
    // Forgets the cut of an earlier run, which would otherwise have the new mirror shatter at
    // once.
    cutAt = -1;
}

void SirinUltPresentation::BuildThreads(float screenWidth) {
    for (int i = 0; i < kThreadCount; ++i) {
        // The remainders scatter the threads without random numbers, so the pattern is the same
        // each time. For i = 5, a is 185: anchor (0.84, 0.63), length 0.14 of the screen width,
        // thickness 2, alpha 0.29 and angle 185 % 135 - 67 = -17 degrees.
        const int a = 37 * i;
        sky::Color c = kThreadColor;
        c.a = static_cast<float>(i % 3) * 0.07f + 0.15f;
        sky::Image* thread = CreateImage("粉色丝线", c, scenery->transform());
        sky::RectTransform& r = thread->rectTransform();
        const sky::Vec2 anchor{static_cast<float>(a % 101) / 100, static_cast<float>(53 * i % 101) / 100};
        r.SetAnchors(anchor, anchor);
        r.SetSizeDelta({(static_cast<float>(i % 5) * 0.07f + 0.14f) * screenWidth, static_cast<float>(i % 2 + 1)});
        r.SetAnchoredPosition({0, 0});
        thread->transform()->SetEulerAngles({0, 0, static_cast<float>(a % 135 - 67)});
    }
}

void SirinUltPresentation::FindActors() {
    // The first renderer with a matching name fills a slot. Slots filled in an earlier run are
    // kept, while the portraits are created anew because DestroyMirror drops them.
    for (sky::SpriteRenderer* r : gameObject()->GetComponentsInChildren<sky::SpriteRenderer>(true))
        for (int slot = 0; slot < 3; ++slot)
            if (!actors[slot] && r->gameObject()->name() == kActorNames[slot]) actors[slot] = r;
    for (int slot = 0; slot < 3; ++slot)
        if (actors[slot]) portraits[slot] = CreateImage(kActorNames[slot], sky::Color::White(), layer->transform());
}

void SirinUltPresentation::BuildOverlays(sky::Transform* layerTransform) {
    // Starts fully transparent, as the slash does, so neither shows before its Update method gives
    // it a colour.
    sky::Image* c = CreateImage("镜面裂痕", {0, 0, 0, 0}, layerTransform);
    StretchRect(c->rectTransform());
    c->sprite = crackSprite;
    c->SetEnabled(crackSprite != nullptr);
    sirin_shaders::Register();
    // If the shader is not found the image keeps its default material, and the cracks appear all
    // at once instead of spreading.
    if (sky::ShaderPtr shader = sky::Shader::Find(sirin_shaders::kCrackReveal)) {
        crackReveal = sky::Material::Create(shader, "SirinCrackReveal");
        c->SetMaterial(crackReveal);
    }
    cracks = c;
    sky::Image* s = CreateImage("姬子刀光", {0, 0, 0, 0}, layerTransform);
    s->preserveAspect = true;
    slash = s;
}

// --- every frame ---

void SirinUltPresentation::AfterFrameStep() {
    if (enemiesPaused()) ++tally.enemiesFrozenFrames;
    if (!layer) return;
    const float now = sky::Time::GameTime();
    // Before the cut t is -1, below every threshold, so the comparisons further down need no extra
    // test.
    const float t = cutAt >= 0 ? now - cutAt : -1;
    float d = -1;
    if (t >= kShatterAt) {
        // At t = 0.93 this is (0.93 - 0.76) / 0.34 = 0.5; the whole cut ends 1.1 seconds after it
        // began.
        d = std::clamp((t - kShatterAt) / kShatterSeconds, 0.0f, 1.0f);
        if (!shatterShakePlayed) {
            // The flag is set and the handler moved out before the call, so a handler that calls
            // back into this object cannot be run a second time.
            shatterShakePlayed = true;
            ++tally.shatters;
            std::function<void()> handler = std::move(onShatter);
            onShatter = nullptr;
            if (handler) handler();
            if (AttackSense* sense = AttackSense::Instance()) sense->camerashake(0.18f, 0.09f);
        }
        // The handler may have cleared the staging; the lines below use the layer and must not run
        // without it.
        if (d >= 1 || !layer) {
            Clear();
            return;
        }
    }
    const sky::Vec2 size = layer->size();
    const float s = std::min(size.x, size.y);
    UpdateFrame(t);
    // The backdrop goes when the shatter starts, so the game shows between the flying shards.
    if (sky::RectTransform* back = scenery.Get(); back && back->gameObject()->activeSelf() != (d < 0))
        back->gameObject()->SetActive(d < 0);
    if (SirinMirrorSurface* m = surface.Get()) {
        // At the crack the surface leaves the oval mirror for the full-screen layer, and its
        // stretched anchors then fill the whole screen. The parent test makes this happen once;
        // index 1 puts it right after the backdrop.
        if (t >= kCrackAt && m->transform()->parent() != layer->transform()) {
            m->transform()->SetParent(layer->transform(), false);
            m->transform()->SetSiblingIndex(1);
        }
        m->SetPose(d, t >= kCrackAt);
    }
    // From the crack on a cut of 1 makes the portraits fully transparent; before it, d is still -1
    // and leaves their alpha alone.
    UpdateForeground(size.y, t >= kCrackAt ? 1.0f : d);
    UpdateSlash(t, s);
    UpdateCracks(t, d);
}

void SirinUltPresentation::UpdateFrame(float t) {
    sky::Image* f = frame.Get();
    if (!f) return;
    const bool show = t < kCrackAt && mirror;
    if (f->enabled() != show) f->SetEnabled(show);
    if (preparing && cutAt < 0) {
        // Moves the sine from -1..1 to 0..1, a pulse of about 0.31 seconds. At g = 1 the frame is
        // tinted (1, 0.68, 0.96), at g = 0 it is white.
        const float g = std::clamp(std::sin(20 * sky::Time::GameTime()) * 0.5f + 0.5f, 0.0f, 1.0f);
        f->color = {1, 1 - 0.32f * g, 1 - 0.04f * g, 1};
    } else {
        f->color = sky::Color::White();
    }
}

void SirinUltPresentation::UpdateSlash(float t, float s) {
    sky::Image* sl = slash.Get();
    if (!sl) return;
    // Each sprite lasts 0.04 seconds: t = 0.1 gives index 2. Before the cut and after the last
    // sprite the image turns transparent.
    const int n = t >= 0 ? static_cast<int>(std::floor(t / kSlashFrameSeconds)) : -1;
    if (n < 0 || n >= static_cast<int>(slashFrames.size())) {
        sl->color = {0, 0, 0, 0};
        return;
    }
    sl->sprite = slashFrames[static_cast<size_t>(n)];
    sl->rectTransform().SetSizeDelta({1.9f * s, 1.9f * s});
    sl->color = kSlashColor;
}

void SirinUltPresentation::UpdateCracks(float t, float d) {
    // Spreads the cracks over the 0.1 seconds after kCrackAt: t = 0.21 gives 0.5.
    if (crackReveal) crackReveal->SetFloat("_Reveal", std::clamp((t - kCrackAt) / 0.1f, 0.0f, 1.0f));
    sky::Image* c = cracks.Get();
    if (!c) return;
    // Full strength from crack to shatter, then a drop to 0.45 that fades with the shards: d = 0.5
    // gives 0.225.
    const float alpha = t < kCrackAt ? 0.0f : d < 0 ? 1.0f : 0.45f * (1 - d);
    c->color = {1, 1, 1, alpha};
}

// She stands below and left of the screen centre at 0.14 screen heights per
// world unit, the other two renderers around her as in the world.
void SirinUltPresentation::UpdateForeground(float screenHeight, float cut) {
    const sky::SpriteRenderer* hero = actors[0].Get();
    if (!hero) return;
    // On a screen 1080 high a world unit is 151.2 units of the layer.
    const float unit = kWorldToScreen * screenHeight;
    const sky::Vec3 origin = hero->transform()->position();
    for (int slot = 0; slot < 3; ++slot) {
        const sky::SpriteRenderer* r = actors[slot].Get();
        sky::Image* p = portraits[slot].Get();
        if (!r || !p) continue;
        const sky::SpritePtr& sprite = r->sprite();
        const bool show = r->enabled() && r->gameObject()->activeInHierarchy() && sprite;
        if (p->enabled() != show) p->SetEnabled(show);
        if (!show) continue;
        p->sprite = sprite;
        sky::RectTransform& rect = p->rectTransform();
        const sky::Rect px = sprite->rect();
        // The sprite's pivot is in pixels and the rectangle wants a fraction; the lower bound of 1
        // prevents a division by zero.
        rect.SetPivot({sprite->pivot().x / std::max(px.width, 1.0f), sprite->pivot().y / std::max(px.height, 1.0f)});
        rect.SetSizeDelta({px.width * unit / sprite->pixelsPerUnit(), px.height * unit / sprite->pixelsPerUnit()});
        const sky::Vec3 scale = r->transform()->lossyScale();
        // The renderer's flips are carried over as negative scale.
        p->transform()->SetLocalScale({r->flipX ? -scale.x : scale.x, r->flipY ? -scale.y : scale.y, 1});
        p->transform()->SetEulerAngles({0, 0, r->transform()->eulerAngles().z});
        const sky::Vec3 at = r->transform()->position() - origin;
        // At a height of 1080 she stands at (-356.4, -194.4), and a renderer one world unit to her
        // right at x = -205.2.
        rect.SetAnchoredPosition({unit * at.x - 0.33f * screenHeight, unit * at.y - 0.18f * screenHeight});
        sky::Color c = r->color;
        if (cut >= 0) c.a *= 1 - cut;
        p->color = c;
    }
}
