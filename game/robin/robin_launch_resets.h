#pragma once
// Registers the launch and shutdown resets of the Robin classes' static state:
// the shared one-texel sprites are dropped when an engine context ends, so the
// next one makes them afresh.
void RegisterRobinLaunchResets();
