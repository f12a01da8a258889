#pragma once
// Registers the launch and shutdown resets of the Robin classes' static state:
// the music players are forgotten before the first scene; the shared one-texel
// sprites and the cue clips are dropped when an engine context ends, so the
// next one makes them afresh.
void RegisterRobinLaunchResets();
