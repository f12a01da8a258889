#pragma once
// The Robin music on the null device: a scene sound manager whose effect
// source is the channel, clips and score texts put in for this context only,
// the players' statics cleared around each test, and the mix recorded.
#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_module.h"
#include "engine/audio/audio_source.h"
#include "game/render/sound_manager.h"
#include "game/robin/robin_chord_accompaniment.h"
#include "game/robin/robin_harmonica_score.h"
#include "game/robin/robin_piano_score.h"
#include "game/robin/robin_recorded_audio.h"
#include "robin_fx_fixture.h"

class RobinMusicFixture : public RobinFxFixture {
protected:
    static constexpr int kRate = sky::AudioModule::kSampleRate;
    SoundManager* sound = nullptr;

    void SetUp() override {
        RobinFxFixture::SetUp();
        ResetStatics();
        sound = sky::SceneObject::Create("Sound")->AddComponent<SoundManager>();
        engine.Module<sky::AudioModule>().StartRecording();
    }
    void TearDown() override {
        ResetStatics();
        RobinFxFixture::TearDown();
    }
    static void ResetStatics() {
        RobinPianoScore::ResetInstance();
        RobinHarmonicaScore::ResetInstance();
        RobinChordAccompaniment::ResetInstance();
        RobinRecordedAudio::ResetClips();
    }
    // A sine at `hz`, mono at 48 kHz.
    static sky::AudioClipPtr Sine(const std::string& name, float hz, float seconds) {
        const int frames = static_cast<int>(seconds * kRate);
        auto clip = sky::AudioClip::Create(name, frames, 1, kRate);
        std::vector<float> data(static_cast<size_t>(frames));
        for (int i = 0; i < frames; ++i) data[static_cast<size_t>(i)] = 0.5f * std::sin(6.2831853f * hz * static_cast<float>(i) / kRate);
        clip->SetData(data);
        return clip;
    }
    static void PutText(const std::string& path, const std::string& text) {
        sky::Resources::Put<sky::TextAsset>(path, std::make_shared<sky::TextAsset>(sky::TextAsset{path, text}));
    }
    static void PutClip(const std::string& path, sky::AudioClipPtr clip) { sky::Resources::Put<sky::AudioClip>(path, std::move(clip)); }
    const std::vector<float>& Recorded() { return engine.Module<sky::AudioModule>().recorded(); }
    // The left channel's largest magnitude between two seconds of the recording.
    float Peak(float from, float to) {
        const std::vector<float>& r = Recorded();
        float peak = 0;
        for (size_t f = static_cast<size_t>(from * kRate); f < static_cast<size_t>(to * kRate) && 2 * f < r.size(); ++f)
            peak = std::max(peak, std::fabs(r[2 * f]));
        return peak;
    }
    // The fundamental between two seconds, from the first and last upward zero crossing.
    float Frequency(float from, float to) {
        const std::vector<float>& r = Recorded();
        double first = -1, last = -1;
        int crossings = 0;
        for (size_t f = static_cast<size_t>(from * kRate) + 1; f < static_cast<size_t>(to * kRate) && 2 * f < r.size(); ++f)
            if (r[2 * (f - 1)] < 0 && r[2 * f] >= 0) {
                const double t = static_cast<double>(f) / kRate;
                if (first < 0) first = t;
                last = t;
                ++crossings;
            }
        return crossings > 1 ? static_cast<float>((crossings - 1) / (last - first)) : 0;
    }
};
