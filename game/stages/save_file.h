#pragma once
// How the save file reaches the disk: read whole, replace whole (atomically),
// move a bad file aside. Tests swap in their own to simulate failures.
#include <memory>
#include <string>

struct SaveFileRead {
    // TooLarge: readable, but far beyond any save the game writes; it is damaged,
    // and is not read at all, so it costs no memory.
    enum class Status { Missing, Ok, Unreadable, TooLarge };
    Status status = Status::Missing;
    std::string text;
    std::string error;
};

class SaveFileIo {
public:
    virtual ~SaveFileIo() = default;
    virtual SaveFileRead Read(const std::string& path) = 0;
    // Replaces the whole file or leaves the old one as it was.
    virtual bool Replace(const std::string& path, const std::string& text, std::string& error) = 0;
    virtual bool MoveAside(const std::string& path, const std::string& newPath, std::string& error) = 0;
    virtual bool Exists(const std::string& path) = 0;
    // The per-user folder the save lives in, without a trailing slash.
    virtual std::string DataFolder() = 0;
};

// The real disk, in the per-user data folder, written through the engine's atomic replace.
std::shared_ptr<SaveFileIo> MakeDiskSaveFileIo();
