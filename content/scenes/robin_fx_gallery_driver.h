#pragma once
// The gallery's director: plays every Robin pixel effect on its own timer,
// reads the lock key and writes the "robinFx" report. Its clock is scaled time
// that stands still while the effects do (a pause or a panel lock).
#include <map>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"

namespace sky {
class SpriteRenderer;
}
class RobinDrumWaveVisual;
class RobinNoteFlightEffects;

namespace content {

class RobinFxGalleryDriver : public sky::Behaviour {
    SKY_COMPONENT(RobinFxGalleryDriver)

public:
    // Where the effects play, set by the scene.
    sky::Vec3 noteCentre{0, 2.5f, 0};
    sky::Vec3 drumCentre{-6, 2, 0};
    float drumScale = 0.45f;
    sky::Vec3 burstAt{-0.5f, 5.5f, 0};
    sky::Vec3 pulseAt{5.5f, 2, 0};
    float hitY = -1.2f;
    sky::Ref<sky::SpriteRenderer> marker;  // the moving stand-in the bursts copy and follow

    float clock = 0;  // seconds of unfrozen scaled time

    void CreationStep() override;
    void FrameStep() override;
    void DisabledStep() override;
    void DestroyedStep() override;

private:
    void ReadLockKey();
    bool Crossed(float first, float period, float before) const;
    void FlyNote();
    void SweepDrum(float before);
    void SpawnNote();
    void PlayBursts();
    void SpawnHits();
    void MoveMarker();
    void WriteReport() const;
    void Created(const char* kind) { ++m_created[kind]; }

    sky::SpritePtr m_noteSprite;
    sky::Ref<sky::SpriteRenderer> m_note;
    sky::Ref<RobinDrumWaveVisual> m_drum;
    sky::Ref<RobinNoteFlightEffects> m_flight;
    float m_drumAge = 0;
    bool m_lockHeld = false;
    int m_reportWriter = 0;
    std::map<std::string, int> m_created;
};

}  // namespace content
