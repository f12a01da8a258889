#pragma once
// A sprite animation played frame by frame where a sound wave, a note or a
// laser hits: a few quick burst frames, then slower fading ones, on scaled
// time; it stands still in a pause and behind an open panel and destroys its
// object after the last frame. Lives on object templates (a sprite renderer
// on the same object); the caller instantiates one at the hit point.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"

namespace sky {
class SpriteRenderer;
}

class RobinSoundWaveHitEffect : public sky::Behaviour {
    SKY_COMPONENT(RobinSoundWaveHitEffect)

public:
    static constexpr float kMinDuration = 0.01f;
    static constexpr int kCompactTailFrames = 3;

    std::vector<sky::SpritePtr> frames;  // 像素击中动画
    int burstFrameCount = 3;             // leading frames that use the burst duration
    float burstFrameDuration = 0.05f;
    float fadeFrameDuration = 0.07f;
    float playbackSpeed = 1;
    sky::Ref<sky::SpriteRenderer> visual;
    int frameIndex = 0;
    float elapsed = 0;

    // The small note-impact style: scaled and sped up; a long animation keeps
    // its first burst frames (one to three) and its last three frames.
    void UseCompactNoteStyle(float scale, float speed);
    float FrameDuration(int index) const;

    void EnabledStep() override;
    void FrameStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

private:
    void Restart();
    void Show();
};
