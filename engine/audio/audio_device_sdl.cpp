// The SDL audio device: float stereo, fed from the main thread by queueing
// each frame's mix (no audio-thread callback, so no locking of game state).
#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/audio/detail/device.h"
#include "engine/core/log.h"

namespace sky::detail {

namespace {
int g_rate = 48000;
int g_channels = 2;
constexpr float kMinQueuedSeconds = 0.05f;
constexpr float kMaxQueuedSeconds = 0.15f;
}  // namespace

uint32_t OpenDevice(int sampleRate, int channels) {
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("audio: no audio subsystem, sound stays on the null device: ") + SDL_GetError());
        return 0;
    }
    SDL_AudioSpec want{};
    want.freq = sampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = static_cast<Uint8>(channels);
    want.samples = 1024;
    SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (id == 0) {
        Log::Warning(std::string("audio: cannot open the audio device, sound stays on the null device: ") +
                     SDL_GetError());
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
