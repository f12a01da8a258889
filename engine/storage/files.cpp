/*
 * Reads whole files or streams under a size limit and replaces files through a temporary and a
 * rename. A write resolves links, clears leftover temporaries, writes and syncs its own, then
 * renames it over the target; that order is what keeps the old file whole until the new one is
 * complete. Temporary names carry the process id, which the cleanup parses to tell whether the
 * writer still runs. Helpers pass failure reasons back as text, and the public methods return or
 * log them. Damaged files are set aside under the first free name.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

#include "engine/core/log.h"

namespace sky {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMiB = 1024u * 1024u;
// A chain of links longer than this (or a loop) is written over as it stands.
constexpr int kMaxLinkHops = 40;

std::string ErrnoText() { return std::strerror(errno); }

std::string TooLarge(std::size_t maxBytes) {
    // Whole mebibytes are shortened: 67108864 reads as 64 MiB, while 1500 stays in bytes.
    if (maxBytes >= kMiB && maxBytes % kMiB == 0) return "larger than " + std::to_string(maxBytes / kMiB) + " MiB";
    return "larger than " + std::to_string(maxBytes) + " bytes";
}

std::string WaitText(int ms) {
    if (ms >= 1000 && ms % 1000 == 0) return std::to_string(ms / 1000) + " s";
    return std::to_string(ms) + " ms";
}

// Closes the descriptor on every return path. It owns the descriptor, so a copy would close it
// twice.
struct FdCloser {
    int fd;
    ~FdCloser() { ::close(fd); }
};

// Writes every byte, retrying short writes and interrupted calls.
bool WriteFully(int fd, std::string_view text) {
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// A pipe with no writer yet, or one that has gone quiet, must not hold the
// caller forever.
bool WaitReadable(int fd, int waitMs, std::string& why) {
    pollfd p{fd, POLLIN, 0};
    for (;;) {
        // The limit covers one silence, not the whole read: each call, and each retry after a
        // signal, starts the full wait again.
        int r = ::poll(&p, 1, waitMs);
        if (r > 0) return true;
        if (r == 0) {
            why = "nothing arrived within " + WaitText(waitMs) + " (is anything writing to it?)";
            return false;
        }
        if (errno != EINTR) {
            why = ErrnoText();
            return false;
        }
    }
}

// Reads to the end, counting bytes as they come. A stream (pipe, FIFO,
// device) is opened non-blocking and waited on between reads.
bool ReadBytes(int fd, bool stream, std::size_t maxBytes, int waitMs, std::string& text, std::string& why) {
    char buffer[65536];
    // Reading a FIFO that has no writer returns 0, which the loop would take for the end of an
    // empty file, so the first read waits until there is something to report.
    if (stream && !WaitReadable(fd, waitMs, why)) return false;
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            // Checked before appending, so text never exceeds maxBytes, even when a regular file
            // grew after its size was taken.
            if (text.size() + static_cast<std::size_t>(n) > maxBytes) {
                why = TooLarge(maxBytes);
                return false;
            }
            text.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0) {
            return true;
        } else if (errno == EINTR) {
            continue;
        } else if (stream && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!WaitReadable(fd, waitMs, why)) return false;
        } else {
            why = ErrnoText();
            return false;
        }
    }
}

// The file a path finally names: a symbolic link is followed to its target
// (a relative target is taken from the link's own folder).
fs::path FollowLinks(fs::path path) {
    std::error_code ec;
    // Asks about the link itself, so a link whose target does not exist yet still resolves to that
    // target's path.
    for (int hops = 0; hops < kMaxLinkHops && fs::is_symlink(path, ec); ++hops) {
        fs::path target = fs::read_symlink(path, ec);
        if (ec) break;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return path;
}

// Whether the writer of a temporary named "<name>.tmp" + suffix is gone.
bool WriterGone(std::string_view suffix) {
    if (suffix.empty()) return true;  // the fixed name older builds wrote
    if (suffix.size() < 2 || suffix[0] != '.') return false;
    long long pid = 0;
    auto [end, ec] = std::from_chars(suffix.data() + 1, suffix.data() + suffix.size(), pid);
    // The whole rest must be a number: ".1234" passes, ".12a" is left alone. The INT_MAX bound
    // keeps the cast to pid_t below from changing the value.
    if (ec != std::errc() || end != suffix.data() + suffix.size() || pid <= 0 || pid > INT_MAX) return false;
    if (pid == ::getpid()) return true;  // one write at a time here, so never in use
    // Signal 0 delivers nothing and only checks that the process exists. Only ESRCH means it is
    // gone; EPERM means it runs under another user, so its file is kept.
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

bool WriteSynced(const fs::path& temp, std::string_view text, std::string& why) {
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = ErrnoText();
        return false;
    }
    // The data must reach the disk before the caller renames; otherwise a power cut could leave
    // the new name on incomplete contents.
    bool ok = WriteFully(fd, text) && ::fsync(fd) == 0;
    // Taken before close, which may overwrite errno.
    if (!ok) why = ErrnoText();
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = ErrnoText();
    }
    return ok;
}

std::optional<fs::path> FreeAsideName(const fs::path& path) {
    std::error_code ec;
    for (int i = 0; i < 1000; ++i) {
        fs::path target = path;
        target += i == 0 ? std::string(".corrupt") : ".corrupt." + std::to_string(i);
        // symlink_status does not follow links, so a dangling link also counts as a taken name.
        // The names run from ".corrupt" through ".corrupt.999", then the search gives up.
        if (!fs::exists(fs::symlink_status(target, ec))) return target;
    }
    return std::nullopt;
}

}  // namespace

bool Files::Exists(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::optional<std::string> Files::ReadAllText(const fs::path& path, std::size_t maxBytes, std::string* error,
                                              int streamWaitMs) {
    auto fail = [&](std::string why) -> std::optional<std::string> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    // O_NONBLOCK lets the open return at once on a FIFO without a writer; the timed wait in
    // ReadBytes takes over from there.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return fail(ErrnoText());
    FdCloser closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) return fail(ErrnoText());
    if (S_ISDIR(st.st_mode)) return fail("a folder, not a file");
    bool stream = !S_ISREG(st.st_mode);
    // Refuses an oversized regular file before reading any of it. Streams have no meaningful size
    // here and are counted while being read.
    if (!stream && static_cast<unsigned long long>(st.st_size) > maxBytes) return fail(TooLarge(maxBytes));
    std::string text;
    std::string why;
    if (!ReadBytes(fd, stream, maxBytes, streamWaitMs, text, why)) return fail(why);
    return text;
}

fs::path Files::TemporaryPath(const fs::path& target) {
    fs::path temp = target;
    // Appends to the full name, so "save.dat" becomes "save.dat.tmp.1234" in the same folder,
    // where a rename stays within one file system.
    temp += ".tmp." + std::to_string(::getpid());
    return temp;
}

int Files::RemoveStaleTemporaries(const fs::path& path) {
    fs::path target = FollowLinks(path);
    // A bare file name has an empty parent path, which cannot be listed, so the current folder is
    // used.
    fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    std::string prefix = target.filename().string() + ".tmp";
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0 || !WriterGone(std::string_view(name).substr(prefix.size())))
            continue;
        std::error_code typeError, removeError;
        // Folders and links that happen to match the name pattern are left in place.
        if (it->symlink_status(typeError).type() != fs::file_type::regular) continue;
        if (!fs::remove(it->path(), removeError)) continue;
        ++removed;
        Log::Info("removed " + it->path().string() + ", left behind by an interrupted save");
    }
    return removed;
}

bool Files::WriteAllTextAtomic(const fs::path& path, std::string_view text) {
    // Renaming onto a link would replace the link itself, so the final target is used from here
    // on.
    fs::path target = FollowLinks(path);
    std::error_code ec;
    fs::path folder = target.parent_path();
    // The error is not checked here: if the folder is still missing, opening the temporary fails
    // and gives the reason.
    if (!folder.empty()) fs::create_directories(folder, ec);
    // Must come before WriteSynced: the cleanup treats this process's own temporary as stale and
    // would delete the one just written.
    RemoveStaleTemporaries(target);
    fs::path temp = TemporaryPath(target);
    std::string why;
    bool ok = WriteSynced(temp, text, why);
    if (ok && std::rename(temp.c_str(), target.c_str()) != 0) {
        ok = false;
        why = ErrnoText();
    }
    if (!ok) {
        if (fs::symlink_status(temp, ec).type() == fs::file_type::regular) fs::remove(temp, ec);
        Log::Error("cannot write " + path.string() + ": " + why + " (the previous file is kept)");
        return false;
    }
    // The folder is not synced: after a crash the rename may be lost, which leaves
    // the previous whole file.
    return true;
}

std::optional<fs::path> Files::MoveAside(const fs::path& path) {
    std::optional<fs::path> target = FreeAsideName(path);
    std::error_code ec;
    if (!target) return std::nullopt;
    fs::rename(path, *target, ec);
    if (ec) return std::nullopt;
    return target;
}

std::optional<fs::path> Files::CopyAside(const fs::path& path) {
    std::optional<fs::path> target = FreeAsideName(path);
    std::error_code ec;
    // With copy_options::none an existing target is an error, so a file that appears after the
    // name was chosen is not overwritten.
    if (!target || !fs::copy_file(path, *target, fs::copy_options::none, ec) || ec) return std::nullopt;
    return target;
}

}  // namespace sky
