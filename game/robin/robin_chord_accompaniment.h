#pragma once
// The string chords under the Robin ultimate: one clip played once on its own
// persistent object "知更鸟·弦乐和弦伴奏", which removes itself a tenth of a
// second after the clip has ended (real, unpaused time); the next Begin makes
// a new one.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace sky {
class AudioSource;
}

class RobinChordAccompaniment : public sky::Behaviour {
    SKY_COMPONENT(RobinChordAccompaniment)

public:
    static constexpr float Volume = 0.12f;
    static constexpr float kTail = 0.1f;
    static constexpr const char* kObjectName = "知更鸟·弦乐和弦伴奏";
    static constexpr const char* kClipPath = "Audio/Robin/UltimateStrings";

    static inline sky::Ref<RobinChordAccompaniment> instance;

    sky::Ref<sky::AudioSource> voice;
    bool paused = false;
    float remaining = 0;

    static void Begin();
    static void ResetInstance() { instance = {}; }

    void FrameStep() override;
    void RemapRefs(sky::RefRemap& remap) override;
};
