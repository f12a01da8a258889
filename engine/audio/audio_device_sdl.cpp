// The SDL audio device: float stereo, fed from the main thread by queueing
// each frame's mix (no audio-thread callback, so no locking of game state).
#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/audio/detail/device.h"
#include "engine/core/log.h"

namespace sky::detail {

namespace {
int g_rate = 48000;
int g_channels = 2;
constexpr float kMinQueuedSeconds = 0.05f;
constexpr float kMaxQueuedSeconds = 0.15f;
}  // namespace

namespace {
// Drivers that would only write files or play nothing are never chosen on our own,
// and the kernel's sound drivers only when their device nodes exist: asked to
// open a card that is not there, the sound library prints a page of lines of its
// own to stderr that nothing can silence.
bool WorthTrying(std::string_view driver) {
    if (driver == "disk" || driver == "dummy") return false;
    std::error_code ec;
    if (driver == "alsa") return std::filesystem::exists("/dev/snd", ec);
    if (driver == "dsp") return std::filesystem::exists("/dev/dsp", ec);
    return true;
}

SDL_AudioDeviceID OpenWith(const char* driver, int sampleRate, int channels) {
    if (driver) SDL_SetHint(SDL_HINT_AUDIODRIVER, driver);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
    SDL_AudioSpec want{};
    want.freq = sampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = static_cast<Uint8>(channels);
    want.samples = 1024;
    SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (id == 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return id;
}
}  // namespace

uint32_t OpenDevice(int sampleRate, int channels) {
    SDL_AudioDeviceID id = 0;
    if (std::getenv("SDL_AUDIODRIVER")) {
        id = OpenWith(nullptr, sampleRate, channels);  // the user's own choice
    } else {
        for (int i = 0; i < SDL_GetNumAudioDrivers() && id == 0; ++i) {
            const char* driver = SDL_GetAudioDriver(i);
            if (driver && WorthTrying(driver)) id = OpenWith(driver, sampleRate, channels);
        }
    }
    if (id == 0) {
        Log::Warning("audio: no sound device found, the game plays silently");
        return 0;
    }
    g_rate = sampleRate;
    g_channels = channels;
    SDL_PauseAudioDevice(id, 0);
    return id;
}

void CloseDevice(uint32_t device) { SDL_CloseAudioDevice(device); }

int FramesWanted(uint32_t device, int frameShare) {
    int bytesPerFrame = g_channels * static_cast<int>(sizeof(float));
    int queued = static_cast<int>(SDL_GetQueuedAudioSize(device)) / bytesPerFrame;
    int minFrames = static_cast<int>(kMinQueuedSeconds * static_cast<float>(g_rate));
    int maxFrames = static_cast<int>(kMaxQueuedSeconds * static_cast<float>(g_rate));
    int frames = std::max(frameShare, minFrames - queued);
    return std::min(frames, std::max(0, maxFrames - queued));
}

void QueueFrames(uint32_t device, const float* interleaved, int frames) {
    SDL_QueueAudio(device, interleaved, static_cast<Uint32>(frames * g_channels * static_cast<int>(sizeof(float))));
}

}  // namespace sky::detail
