#pragma once
// What a run is given from outside: the per-user folders (or --data-dir), the
// settings file, the recorded input (--input) and the platform flag (--platform).
#include <optional>

#include "app/options.h"
#include "engine/input/input_script.h"

namespace app {

// Before the engine exists. False, with a message on stderr, when --data-dir
// cannot be made.
bool PrepareUserFolders(const Options& options);
// False, with a message on stderr, when --input names a file that cannot be read.
bool LoadInputScript(const Options& options, std::optional<sky::InputScript>& script);
// Once the engine exists, before launch: opens the settings file, applies the
// platform flag and starts playing the recorded input from the first frame.
void AttachRunInputs(const Options& options, std::optional<sky::InputScript> script);

}  // namespace app
