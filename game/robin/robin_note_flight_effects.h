#pragma once
// The blue-purple trail and the pixel sparks behind a flying note. Begun once
// on a fresh object at the world origin; it follows the note, pulses its
// scale, drops spark pairs at an interval and extends the trail. When the note
// is destroyed, deactivated or its renderer disabled, its scale is restored
// and the effect only fades, on unscaled time (the trail's width shrinks on
// scaled time), then removes itself. While the note flies it stands still in
// a pause and behind an open panel.
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace sky {
class LineRenderer;
class SpriteRenderer;
}  // namespace sky

class RobinNoteFlightEffects : public sky::Behaviour {
    SKY_COMPONENT(RobinNoteFlightEffects)

public:
    struct Echo {
        sky::Ref<sky::SpriteRenderer> renderer;
        float remaining = 0;  // seconds left
        sky::Vec3 velocity;   // units per second
        sky::Vec3 scale;      // the spark's full scale
        sky::Color color;     // its full colour
    };

    static constexpr int kSparkCount = 10;
    static constexpr const char* kPixelName = "Robin VFX pixel";
    static constexpr const char* kSparkName = "像素碎光";
    static constexpr const char* kTrailMaterialName = "音符蓝紫拖尾（实例）";
    static constexpr float kSparkGrid = 0.06f;

    std::array<Echo, kSparkCount> sparks;
    sky::Ref<sky::LineRenderer> trail;
    sky::MaterialPtr trailMaterial;
    std::vector<sky::Vec3> trailPositions;  // oldest first
    std::vector<float> trailTimes;          // the age at which each point was added
    float trailDuration = 0.05f;
    sky::Ref<sky::SpriteRenderer> visual;  // the note; emptied when it disappears
    sky::Vec2 direction{1, 0};
    sky::Color cyan, purple;
    float interval = 0.01f;
    float duration = 0.05f;
    float pulse = 0;
    float timer = 0;
    float age = 0;
    int sparkIndex = 0;
    static inline sky::SpritePtr pixel;  // shared by every note of the run

    RobinNoteFlightEffects();

    void Begin(sky::SpriteRenderer* source, sky::Vec2 travelDirection, sky::Color first, sky::Color second,
               float echoInterval, float echoLifetime, float pulseAmount, sky::Color trailBlue,
               sky::Color trailPurple, float trailWidth, float trailLifetime);
    void SetDirection(sky::Vec2 travelDirection) { direction = travelDirection; }
    // A disabled spark under this object, drawn like the note one order behind it.
    sky::SpriteRenderer* Create(const std::string& name, sky::SpriteRenderer* source, const sky::SpritePtr& sprite);
    void Emit();
    void UpdateTrail();
    // Moves and fades the live sparks; whether any is still visible.
    bool Fade(std::array<Echo, kSparkCount>& entries, float dt);
    sky::Vec3 SavedScale() const { return m_savedScale; }

    void FrameStep() override;
    void DestroyedStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

private:
    void MakeTrail(sky::SpriteRenderer& source, sky::Color trailBlue, sky::Color trailPurple, float trailWidth);
    void PlaceSpark(float side);
    bool DropNoteWhenGone();
    sky::Vec3 m_savedScale{1, 1, 1};
};
