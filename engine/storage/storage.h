#pragma once
// engine/storage: what the game keeps between runs.
//
// Implemented:
//   - UserFolders: per-user config folder (XDG config home + "skyrend") and data
//     folder (XDG data home + "skyrend"), both replaced by one override (--data-dir)
//   - Files: exists, read all text with a size limit, atomic whole-file replace
//     (temporary file, flush to disk, rename), moving a damaged file aside
//   - JsonIo: non-throwing parse with a size limit, pretty print (indent 4, field
//     order kept), compact print, tolerant typed field reads
//   - SettingsStore: typed int/float/string get with fallback, set, has, delete,
//     save; JSON file or in-memory backend; damaged files set aside, defaults used
//   - Settings: the current context's store with a static facade
// Not yet:
//   - a second process writing the same files at the same time (last writer wins)
//   - saving unsaved settings automatically at exit (callers save explicitly)
#include "engine/storage/files.h"
#include "engine/storage/json_io.h"
#include "engine/storage/settings_store.h"
#include "engine/storage/user_folders.h"
