#pragma once
// Golden pictures as PNG files: a frame the game wrote is compared with the
// stored one under tests/golden/, channel by channel within a small tolerance
// (the glyph rasteriser may round an edge differently on another machine).
// On a mismatch the actual frame and a diff picture (differing pixels red
// over a dimmed copy of the golden) are written next to the test's output,
// and the message gives the differing pixel count and their bounding box.
// SKY_UPDATE_GOLDEN=1 rewrites the stored picture when a change is intended.
//
//   EXPECT_TRUE(png_golden::Matches(outDir / "hud_phone.png", "ui/hud_phone.png", outDir));
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

// The readers are private to each test file (static), so files of one test
// executable never clash; the parts a test does not call stay unused.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#pragma GCC diagnostic pop

#include "tests/source_files.h"

namespace png_golden {

namespace fs = std::filesystem;

inline constexpr int kDefaultTolerance = 8;  // per channel, of 255

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
};

inline std::optional<Picture> Read(const fs::path& path) {
    int w = 0, h = 0, n = 0;
    unsigned char* data = stbi_load(path.string().c_str(), &w, &h, &n, 4);
    if (!data) return std::nullopt;
    Picture p{w, h, std::vector<unsigned char>(data, data + static_cast<size_t>(w) * h * 4)};
    stbi_image_free(data);
    return p;
}

inline bool Write(const fs::path& path, const Picture& p) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    return stbi_write_png(path.string().c_str(), p.width, p.height, 4, p.rgba.data(), p.width * 4) != 0;
}

struct Difference {
    int pixels = 0;
    int minX = 0, minY = 0, maxX = -1, maxY = -1;  // rows counted from the top
    Picture diff;
};

inline Difference Compare(const Picture& actual, const Picture& golden, int tolerance) {
    Difference d;
    d.diff = golden;
    d.minX = golden.width;
    d.minY = golden.height;
    for (int y = 0; y < golden.height; ++y)
        for (int x = 0; x < golden.width; ++x) {
            const size_t i = (static_cast<size_t>(y) * golden.width + x) * 4;
            bool differs = false;
            for (int c = 0; c < 4; ++c) differs |= std::abs(actual.rgba[i + c] - golden.rgba[i + c]) > tolerance;
            unsigned char* out = &d.diff.rgba[i];
            if (differs) {
                ++d.pixels;
                d.minX = std::min(d.minX, x), d.minY = std::min(d.minY, y);
                d.maxX = std::max(d.maxX, x), d.maxY = std::max(d.maxY, y);
                out[0] = 255, out[1] = 0, out[2] = 0, out[3] = 255;
            } else {
                for (int c = 0; c < 3; ++c) out[c] = static_cast<unsigned char>(out[c] / 3);
                out[3] = 255;
            }
        }
    return d;
}

// `actualPath` against tests/golden/<goldenName>; a mismatch leaves
// "<stem>.actual.png" and "<stem>.diff.png" in outDir.
inline ::testing::AssertionResult Matches(const fs::path& actualPath, const std::string& goldenName,
                                          const fs::path& outDir, int tolerance = kDefaultTolerance) {
    const fs::path goldenPath = test_files::SourceDir() / "tests/golden" / goldenName;
    std::optional<Picture> actual = Read(actualPath);
    if (!actual) return ::testing::AssertionFailure() << "no picture at " << actualPath;
    const char* update = std::getenv("SKY_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        if (!Write(goldenPath, *actual)) return ::testing::AssertionFailure() << "cannot write " << goldenPath;
        return ::testing::AssertionSuccess() << "rewrote " << goldenPath;
    }
    std::optional<Picture> golden = Read(goldenPath);
    if (!golden) return ::testing::AssertionFailure() << "no golden at " << goldenPath << " (SKY_UPDATE_GOLDEN=1 makes it)";
    const std::string stem = fs::path(goldenName).stem().string();
    if (actual->width != golden->width || actual->height != golden->height) {
        Write(outDir / (stem + ".actual.png"), *actual);
        return ::testing::AssertionFailure() << "size " << actual->width << "x" << actual->height << ", golden "
                                             << golden->width << "x" << golden->height;
    }
    Difference d = Compare(*actual, *golden, tolerance);
    if (d.pixels == 0) return ::testing::AssertionSuccess();
    Write(outDir / (stem + ".actual.png"), *actual);
    Write(outDir / (stem + ".diff.png"), d.diff);
    return ::testing::AssertionFailure() << d.pixels << " pixels differ from " << goldenPath << " within x " << d.minX
                                         << ".." << d.maxX << ", y " << d.minY << ".." << d.maxY << " (from the top); "
                                         << "the frame and a diff are in " << outDir;
}

}  // namespace png_golden
