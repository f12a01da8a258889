/*
 * Carries out the save file operations on the real disk and hands failures back as a status or a
 * message. Read tells an absent file from one that is there but cannot be used, so a damaged save
 * does not pass for a new game. The class keeps no state between calls and is reached through
 * MakeDiskSaveFileIo.
 */
#include "game/stages/save_file.h"

#include <filesystem>
#include <system_error>

#include "engine/storage/files.h"
#include "engine/storage/user_folders.h"
#include "game/stages/player_data.h"

namespace {

namespace fs = std::filesystem;

class DiskSaveFileIo final : public SaveFileIo {
public:
    SaveFileRead Read(const std::string& path) override {
        SaveFileRead r;
        sky::Files::RemoveStaleTemporaries(path);
        std::error_code ec;
        fs::file_status st = fs::status(path, ec);
        // Tested before ec, because the status call may set ec for an absent path too. The result
        // is still Missing, its default.
        if (st.type() == fs::file_type::not_found) return r;
        // Something is there that is not a readable file: never treat it as "no save".
        if (ec || st.type() != fs::file_type::regular) {
            r.status = SaveFileRead::Status::Unreadable;
            r.error = ec ? ec.message() : "not a regular file";
            return r;
        }
        // A failed size query is not final: the read below has the same limit, which also covers a
        // file that grew in between.
        std::uintmax_t size = fs::file_size(path, ec);
        if (!ec && size > player_data_json::kMaxTextBytes) {
            r.status = SaveFileRead::Status::TooLarge;
            r.error = "larger than " + std::to_string(player_data_json::kMaxTextBytes) + " bytes";
            return r;
        }
        std::optional<std::string> text = sky::Files::ReadAllText(path, player_data_json::kMaxTextBytes, &r.error);
        if (!text) {
            r.status = SaveFileRead::Status::Unreadable;
            return r;
        }
        r.status = SaveFileRead::Status::Ok;
        r.text = std::move(*text);
        return r;
    }

    bool Replace(const std::string& path, const std::string& text, std::string& error) override {
        if (sky::Files::WriteAllTextAtomic(path, text)) return true;
        error = "cannot replace " + path;
        return false;
    }

    bool MoveAside(const std::string& path, const std::string& newPath, std::string& error) override {
        std::error_code ec;
        // A rename can replace a file already at newPath, so a caller that must keep it has to ask
        // Exists first.
        fs::rename(path, newPath, ec);
        if (!ec) return true;
        error = ec.message();
        return false;
    }

    bool Exists(const std::string& path) override {
        std::error_code ec;
        // Looks at the link itself, so a link to nowhere still counts as a taken name. A failed
        // query counts as absent.
        return fs::exists(fs::symlink_status(path, ec));
    }

    std::string DataFolder() override { return sky::UserFolders::DataFolder().string(); }
};

}  // namespace

std::shared_ptr<SaveFileIo> MakeDiskSaveFileIo() { return std::make_shared<DiskSaveFileIo>(); }
