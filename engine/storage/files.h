#pragma once
// Whole-file helpers for the per-user folders: read all text, replace a file
// atomically (temporary file, flush, rename), move a damaged file aside.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sky {

// How far a write goes before it returns. Either way a crash leaves the old or
// the new file whole, never a mix: the rename is the only step that changes it.
enum class Durability {
    // The bytes reach the disk before the rename (a save file, written rarely).
    Synced,
    // The bytes reach the system's cache; a power cut may lose the latest write
    // (settings saved on every drag event, where a disk sync per event is too slow).
    Flushed,
};

class Files {
public:
    // Reads larger than this are refused as damaged input.
    static constexpr std::size_t kDefaultReadLimit = 64u * 1024u * 1024u;

    static bool Exists(const std::filesystem::path& path);
    // The file's bytes, or nothing when it is missing, unreadable or larger than maxBytes.
    // The reason goes to *error when given; nothing is logged here.
    static std::optional<std::string> ReadAllText(const std::filesystem::path& path,
                                                  std::size_t maxBytes = kDefaultReadLimit,
                                                  std::string* error = nullptr);
    // Writes a sibling temporary file, flushes it and renames it over the target,
    // so a crash leaves either the old or the new file whole. Creates the parent
    // folders. False (and a logged error) on failure; the old file is kept.
    static bool WriteAllTextAtomic(const std::filesystem::path& path, std::string_view text,
                                   Durability durability = Durability::Synced);
    // Renames a damaged file to "<name>.corrupt" (or ".corrupt.1", ".corrupt.2"...
    // when taken) and returns the new path; nothing when it could not be moved.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path);
};

}  // namespace sky
