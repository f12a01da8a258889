#include "engine/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

#include "engine/core/log.h"

namespace sky {

namespace fs = std::filesystem;

namespace {

std::string ErrnoText() { return std::strerror(errno); }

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

}  // namespace

bool Files::Exists(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::optional<std::string> Files::ReadAllText(const fs::path& path, std::size_t maxBytes, std::string* error) {
    auto fail = [&](std::string why) -> std::optional<std::string> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return fail(ErrnoText());
    std::string text;
    char buffer[16384];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) {
        if (text.size() + n > maxBytes) {
            std::fclose(f);
            return fail("larger than " + std::to_string(maxBytes) + " bytes");
        }
        text.append(buffer, n);
    }
    bool bad = std::ferror(f) != 0;
    std::fclose(f);
    if (bad) return fail("read error");
    return text;
}

bool Files::WriteAllTextAtomic(const fs::path& path, std::string_view text, Durability durability) {
    std::error_code ec;
    fs::path folder = path.parent_path();
    if (!folder.empty()) fs::create_directories(folder, ec);
    fs::path temp = path;
    temp += ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("cannot write " + path.string() + ": " + ErrnoText() + " (the previous file is kept)");
        return false;
    }
    bool ok = WriteFully(fd, text) && (durability == Durability::Flushed || ::fsync(fd) == 0);
    std::string why = ok ? std::string() : ErrnoText();
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = ErrnoText();
    }
    if (ok && std::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        why = ErrnoText();
    }
    if (!ok) {
        fs::remove(temp, ec);
        Log::Error("cannot write " + path.string() + ": " + why + " (the previous file is kept)");
        return false;
    }
    // The folder is not synced: after a crash the rename may be lost, which leaves
    // the previous whole file, and a save stays cheap enough for every drag event.
    return true;
}

std::optional<fs::path> Files::MoveAside(const fs::path& path) {
    std::error_code ec;
    for (int i = 0; i < 1000; ++i) {
        fs::path target = path;
        target += i == 0 ? std::string(".corrupt") : ".corrupt." + std::to_string(i);
        if (fs::exists(target, ec)) continue;
        fs::rename(path, target, ec);
        if (ec) return std::nullopt;
        return target;
    }
    return std::nullopt;
}

}  // namespace sky
