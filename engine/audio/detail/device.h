#pragma once
// The system audio device, kept apart so SDL headers stay in one file.
#include <cstdint>

namespace sky::detail {

// 0 when no device could be opened (a log line says why).
uint32_t OpenDevice(int sampleRate, int channels);
void CloseDevice(uint32_t device);
// How many frames to mix now: the frame's share, raised to keep a little audio queued
// and lowered when the queue is already long.
int FramesWanted(uint32_t device, int frameShare);
void QueueFrames(uint32_t device, const float* interleaved, int frames);

}  // namespace sky::detail
