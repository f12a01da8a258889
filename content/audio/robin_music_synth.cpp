/*
 * Adds synthesized notes into a float buffer owned by the caller. Each Add function turns its
 * start and length into sample positions, lengthens the buffer with silence where needed and sums
 * its samples onto what is there, so notes can overlap and chords can be layered. Sums may go well
 * beyond 1, which is why Normalize belongs after the last layer.
 */
#include "content/audio/robin_music_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content {
namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;

// Rounds down to a whole sample: 0.25 s is 8000.
int Frame(float seconds) { return static_cast<int>(seconds * static_cast<float>(kRobinSynthRate)); }

// Never shortens the buffer, so a short note added after a long one leaves the long one's end in
// place.
void Grow(std::vector<float>& out, int frames) {
    if (static_cast<int>(out.size()) < frames) out.resize(static_cast<size_t>(frames), 0.0f);
}

// A two-pole resonator: rings at `hz` with the given bandwidth.
struct Resonator {
    // y1 and y2 are the last two outputs, so a resonator serves one voice and must be fed its
    // samples in order.
    float a1 = 0, a2 = 0, gain = 0, y1 = 0, y2 = 0;
    Resonator(float hz, float bandwidth) {
        // The bandwidth must be positive to keep r below 1, or the ringing would not die away. 120
        // Hz gives about 0.988; a narrower band comes closer to 1 and rings longer.
        const float r = std::exp(-std::numbers::pi_v<float> * bandwidth / kRobinSynthRate);
        a1 = 2 * r * std::cos(kTau * hz / kRobinSynthRate);
        a2 = -r * r;
        gain = 1 - r;
    }
    float Step(float x) {
        const float y = gain * x + a1 * y1 + a2 * y2;
        y2 = y1;
        y1 = y;
        return y;
    }
};

}  // namespace

void AddPianoNote(std::vector<float>& out, float hz, float start, float seconds, float level) {
    const int from = Frame(start), count = Frame(seconds);
    Grow(out, from + count);
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / kRobinSynthRate;
        float s = 0;
        for (int k = 1; k <= 6; ++k) {
            // Partials are stretched slightly sharp, more so higher up: the sixth lies at 6 x
            // 1.0144 times the pitch.
            const float partial = hz * static_cast<float>(k) * (1 + 0.0004f * static_cast<float>(k * k));
            // Stops at 14400 Hz, short of the 16000 Hz that this rate can carry; higher partials
            // would fold back as false tones. Partials rise with k, so the rest can be skipped
            // too.
            if (partial > 0.45f * kRobinSynthRate) break;
            s += std::sin(kTau * partial * t) * std::exp(-(1.6f + 1.4f * static_cast<float>(k)) * t) /
                 std::pow(static_cast<float>(k), 1.2f);
        }
        // The hammer: a short bright knock at the start; a 2 ms rise against clicks.
        s += 0.25f * std::sin(kTau * hz * 7.1f * t) * std::exp(-t * 180);
        const float attack = std::min(1.0f, t / 0.002f);
        const float tail = std::min(1.0f, (seconds - t) / 0.05f);
        out[static_cast<size_t>(from + i)] += level * s * attack * tail;
    }
}

void AddSungLine(std::vector<float>& out, const std::vector<float>& hz, float start, float seconds, float level) {
    if (hz.empty()) return;
    const int from = Frame(start), count = Frame(seconds);
    Grow(out, from + count);
    Resonator f1(760, 120), f2(1250, 160), f3(2600, 220);
    double phase = 0;
    for (int i = 0; i < count; ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(count);
        const float t = static_cast<float>(i) / kRobinSynthRate;
        const float pos = u * static_cast<float>(hz.size() - 1);
        const size_t a = std::min(static_cast<size_t>(pos), hz.size() - 1), b = std::min(a + 1, hz.size() - 1);
        // Holds a pitch for 70 % of its step, then slides to the next. With three pitches, pos
        // 1.85 gives a = 1 and a glide of 0.5, halfway from the second to the third. A single
        // pitch has a = b = 0 and stays put.
        const float glide = std::clamp((pos - static_cast<float>(a) - 0.7f) / 0.3f, 0.0f, 1.0f);
        const float pitch = (hz[a] + (hz[b] - hz[a]) * glide) * (1 + 0.012f * std::sin(kTau * 5.5f * t) * std::min(1.0f, t / 0.2f));
        // Adding up the phase keeps the wave continuous while the pitch moves; multiplying pitch
        // by time would make it jump.
        phase += pitch / kRobinSynthRate;
        const float saw = static_cast<float>(2 * (phase - std::floor(phase)) - 1);
        const float voice = f1.Step(saw) * 1.0f + f2.Step(saw) * 0.6f + f3.Step(saw) * 0.25f;
        const float envelope = std::min(1.0f, t / 0.04f) * std::min(1.0f, (seconds - t) / 0.12f);
        out[static_cast<size_t>(from + i)] += level * 4 * voice * envelope;
    }
}

void AddPadChord(std::vector<float>& out, const std::vector<float>& hz, float start, float seconds, float level) {
    const int from = Frame(start), count = Frame(seconds);
    Grow(out, from + count);
    // Each note is two voices 0.3 % below and above pitch, which beat slowly: 220 Hz becomes
    // 219.34 and 220.66, about 1.3 beats a second.
    for (float note : hz)
        for (float detune : {0.997f, 1.003f}) {
            double phase = 0;
            for (int i = 0; i < count; ++i) {
                const float t = static_cast<float>(i) / kRobinSynthRate;
                phase += note * detune / kRobinSynthRate;
                const float p = static_cast<float>(phase - std::floor(phase)) * kTau;
                const float tone = std::sin(p) + 0.35f * std::sin(2 * p) + 0.18f * std::sin(3 * p);
                const float envelope = std::min(1.0f, t / 0.35f) * std::min(1.0f, (seconds - t) / 0.35f);
                out[static_cast<size_t>(from + i)] += level * tone * envelope;
            }
        }
}

void Normalize(std::vector<float>& out, float peak) {
    float most = 0;
    for (float v : out) most = std::max(most, std::fabs(v));
    // An empty or silent buffer is left as it is, which avoids a division by zero.
    if (most <= 0) return;
    for (float& v : out) v *= peak / most;
}

}  // namespace content
