#pragma once
// Everything the game is given: scenes, templates, assets, tuning. Registers it
// all once per process; the game, the tests and the benchmarks share it.
namespace content {

void RegisterAll();

}  // namespace content
