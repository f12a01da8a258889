#pragma once
// engine/storage: what the game keeps between runs.
//
// Implemented:
//   - UserFolders: per-user config folder (XDG config home + "skyrend") and data
//     folder (XDG data home + "skyrend"), both replaced by one override (--data-dir)
//   - Files: exists, read all bytes with a size limit (pipes and FIFOs as
//     streams, with a wait limit), atomic whole-file replace (a temporary per
//     process, synced to disk, renamed; links written through to their target),
//     stale temporaries cleared, a damaged file moved or copied aside
//   - JsonIo: non-throwing parse with size and nesting limits into the sorted
//     JSON type, pretty print (indent 4, field order kept), compact print,
//     tolerant typed field reads
//   - SettingsStore: typed int/float/string get with fallback, set, has, delete,
//     save; JSON file or in-memory backend; damaged files set aside, defaults
//     used; a file with values it cannot hold copied aside before a rewrite
//   - Settings: the current context's store with a static facade
// Not yet:
//   - merging two processes' settings saved at the same time (last writer wins)
//   - saving unsaved settings automatically at exit (callers save explicitly)
#include "engine/storage/files.h"
#include "engine/storage/json_io.h"
#include "engine/storage/settings_store.h"
#include "engine/storage/user_folders.h"
