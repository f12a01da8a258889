/*
 * Steps a sprite renderer through a frame list and destroys the object when the index passes the
 * end. Enabling and the compact style both go through Restart, so playback begins again at frame
 * 0.
 */
#include "game/robin/robin_sound_wave_hit_effect.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "game/robin/effect_gate.h"

float RobinSoundWaveHitEffect::FrameDuration(int index) const {
    return std::max(index < burstFrameCount ? burstFrameDuration : fadeFrameDuration, kMinDuration);
}

void RobinSoundWaveHitEffect::Restart() {
    visual = gameObject()->GetComponent<sky::SpriteRenderer>();
    frameIndex = 0;
    elapsed = 0;
    Show();
}

void RobinSoundWaveHitEffect::Show() {
    sky::SpriteRenderer* r = visual.Get();
    if (!r) return;
    const bool has = frameIndex >= 0 && frameIndex < static_cast<int>(frames.size());
    r->SetSprite(has ? frames[static_cast<size_t>(frameIndex)] : nullptr);
}

void RobinSoundWaveHitEffect::EnabledStep() { Restart(); }

// An empty list meets the end test at once, so the object goes on its first step outside a freeze.
void RobinSoundWaveHitEffect::FrameStep() {
    if (RobinEffectGate::IsFrozen()) return;
    const int count = static_cast<int>(frames.size());
    if (count > 0) {
        elapsed += sky::Time::DeltaTime() * std::max(playbackSpeed, kMinDuration);
        // A long frame may cover several animation frames.
        while (frameIndex < count && elapsed >= FrameDuration(frameIndex)) {
            // The remainder carries over: at 0.05 s per frame, 0.12 s shows frame 2 with 0.02 s
            // already spent.
            elapsed -= FrameDuration(frameIndex);
            ++frameIndex;
        }
    }
    if (frameIndex >= count) {
        sky::Destroy(gameObject());
        return;
    }
    Show();
}

// Scale and speed multiply the current values, so repeated calls compound.
void RobinSoundWaveHitEffect::UseCompactNoteStyle(float scale, float speed) {
    transform()->SetLocalScale(transform()->localScale() * std::max(scale, 0.01f));
    playbackSpeed *= std::max(speed, 0.01f);
    // Above six frames the head and tail cannot overlap: ten frames with a burst of 3 keep 0, 1,
    // 2, 7, 8, 9.
    if (frames.size() > 6) {
        int b = std::min(burstFrameCount, 3);
        if (b < 2) b = 1;
        std::vector<sky::SpritePtr> kept(frames.begin(), frames.begin() + b);
        kept.insert(kept.end(), frames.end() - kCompactTailFrames, frames.end());
        frames = std::move(kept);
        burstFrameCount = b;
    }
    Restart();
}

void RobinSoundWaveHitEffect::RemapRefs(sky::RefRemap& remap) { remap(visual); }
