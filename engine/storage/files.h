#pragma once
// Whole-file helpers for the per-user folders: read all text, replace a file
// atomically (temporary file, flush, rename), move a damaged file aside.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sky {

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
    // Writes a sibling temporary file, flushes it to disk and renames it over the
    // target, so a crash leaves either the old or the new file whole. Creates the
    // parent folders. False (and a logged error) on failure; the old file is kept.
    static bool WriteAllTextAtomic(const std::filesystem::path& path, std::string_view text);
    // Renames a damaged file to "<name>.corrupt" (or ".corrupt.1", ".corrupt.2"...
    // when taken) and returns the new path; nothing when it could not be moved.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path);
};

}  // namespace sky
