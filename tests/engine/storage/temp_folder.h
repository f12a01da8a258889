/*
 * The constructor makes an empty folder under the system's temporary directory, named by process
 * id and a counter, and the destructor deletes it with its contents.
 */
#pragma once
// A fresh folder per test, removed afterwards.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

namespace sky::test {

class TempFolder {
public:
    TempFolder() {
        static std::atomic<int> counter{0};
        m_path = std::filesystem::temp_directory_path() /
                 ("skyrend-storage-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // An earlier run with the same process id may have left its folder behind.
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~TempFolder() {
        // The overload with an error code does not throw on a failed removal.
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

}  // namespace sky::test
