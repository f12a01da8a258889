#pragma once
// The source tree the tests run against (SKY_SOURCE_DIR, set by CTest; else
// found from this file) and reading a file whole.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace test_files {

inline std::filesystem::path SourceDir() {
    if (const char* dir = std::getenv("SKY_SOURCE_DIR")) return dir;
    return std::filesystem::path(__FILE__).parent_path().parent_path();
}

// The file's bytes; empty when it cannot be read.
inline std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace test_files
