#pragma once
// Whole-file helpers for the per-user folders: read all bytes (from a file, a
// pipe or a FIFO), replace a file atomically (temporary file, sync, rename),
// clear temporaries an interrupted write left behind, keep a damaged file aside.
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
    // How long a pipe or FIFO may stay silent (no writer yet, or a writer that
    // sends nothing) before the read gives up.
    static constexpr int kDefaultStreamWaitMs = 10000;

    static bool Exists(const std::filesystem::path& path);
    // The bytes at path, or nothing when it is missing, unreadable, a folder or
    // more than maxBytes. A pipe, FIFO or device is read as a stream and its bytes
    // are counted as they come, so the limit holds there too. The reason goes to
    // *error when given; nothing is logged here.
    static std::optional<std::string> ReadAllText(const std::filesystem::path& path,
                                                  std::size_t maxBytes = kDefaultReadLimit,
                                                  std::string* error = nullptr,
                                                  int streamWaitMs = kDefaultStreamWaitMs);
    // Writes a temporary file beside the target, syncs it to disk and renames it
    // over the target, so a crash or a power cut leaves either the old or the new
    // file whole. A symbolic link is written through: its final target is
    // replaced in its own folder and the link stays. Creates the parent folders
    // and clears stale temporaries first. False (and a logged error) on failure;
    // the old file is kept.
    static bool WriteAllTextAtomic(const std::filesystem::path& path, std::string_view text);
    // The temporary WriteAllTextAtomic writes for this target in this process:
    // "<name>.tmp.<process id>", so two processes saving the same file at once
    // never share one.
    static std::filesystem::path TemporaryPath(const std::filesystem::path& target);
    // Removes the temporaries of path that no running writer owns: the plain
    // "<name>.tmp" of older builds, this process's own, and those of processes
    // that have ended. Returns how many were removed (each is logged).
    static int RemoveStaleTemporaries(const std::filesystem::path& path);
    // Renames a damaged file to "<name>.corrupt" (or ".corrupt.1", ".corrupt.2"...
    // when taken) and returns the new path; nothing when it could not be moved.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path);
    // The same name, but the original stays where it is (a copy is kept aside).
    static std::optional<std::filesystem::path> CopyAside(const std::filesystem::path& path);
};

}  // namespace sky
