// SirinPixelFx: spawning, the plain 30 fps sequence and the drawn, held and
// faded circle.
#include "game/heroes/sirin/sirin_pixel_fx.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "game/team/gamemanager.h"

void SirinPixelFx::RemapRefs(sky::RefRemap& remap) { remap(spriteRenderer); }

SirinPixelFx* SirinPixelFx::Spawn(const std::vector<sky::SpritePtr>& frames, sky::Vec3 position, float scale,
                                  int order, bool flipX, bool fadeOut, float delay) {
    // Callers must expect null here; no object is created in that case.
    if (frames.empty()) return nullptr;
    sky::SceneObject* o = sky::SceneObject::Create(kObjectName);
    o->transform()->SetPosition(position);
    const float s = SpriteScaleMultiplier * scale;
    o->transform()->SetLocalScale({s, s, s});
    auto* renderer = o->AddComponent<sky::SpriteRenderer>();
    renderer->SetSortingLayerName("Entity");
    renderer->sortingOrder = order;
    renderer->flipX = flipX;
    auto* fx = o->AddComponent<SirinPixelFx>();
    fx->spriteRenderer = renderer;
    fx->frames = frames;
    fx->fadeOut = fadeOut;
    // A delay of 0.2 starts the clock at -0.2, and FrameStep shows nothing until it reaches 0.
    fx->elapsed = -delay;
    // Without a delay the first frame appears at once instead of waiting for the next step;
    // otherwise the renderer stays off until Show turns it on.
    if (delay <= 0)
        fx->Show(0, 1);
    else
        renderer->SetEnabled(false);
    return fx;
}

void SirinPixelFx::Show(int frame, float alpha) {
    sky::SpriteRenderer* r = spriteRenderer.Get();
    if (!r || frames.empty()) return;
    if (!r->enabled()) r->SetEnabled(true);
    r->SetSprite(frames[static_cast<size_t>(std::clamp(frame, 0, static_cast<int>(frames.size()) - 1))]);
    r->color = {1, 1, 1, alpha};
}

void SirinPixelFx::FrameStep() {
    // Returning before the clock advances freezes the delay, the sequence and the fade alike.
    if (gamemanager::IsGameplayPaused()) return;
    elapsed += sky::Time::DeltaTime();
    if (elapsed < 0) return;
    if (fadeOut)
        StepFading();
    else
        StepPlain();
}

void SirinPixelFx::StepPlain() {
    const int frame = static_cast<int>(std::floor(elapsed * FramesPerSecond));
    // Ten frames last a third of a second: at that point the index reaches 10 and the object goes.
    if (frame >= static_cast<int>(frames.size())) {
        sky::Destroy(gameObject());
        return;
    }
    Show(frame, 1);
}

void SirinPixelFx::StepFading() {
    const int last = static_cast<int>(frames.size()) - 1;
    // With 11 frames the index is 5 after a sixth of a second and reaches 10 only when the drawing
    // time is over; the clamp then holds the last frame.
    const int frame = static_cast<int>(std::floor(std::clamp(elapsed / CircleDrawDuration, 0.0f, 1.0f) * last));
    // The fade starts at about 0.473 s, is half done at 0.563 s and ends at 0.653 s, when the
    // object is destroyed.
    const float fadeStart = CircleDrawDuration + CircleHoldDuration;
    const float alpha =
        elapsed < fadeStart ? 1.0f : 1.0f - std::clamp((elapsed - fadeStart) / CircleFadeDuration, 0.0f, 1.0f);
    if (alpha <= 0) {
        sky::Destroy(gameObject());
        return;
    }
    Show(frame, alpha);
}
