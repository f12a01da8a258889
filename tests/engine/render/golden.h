/*
 * Gives render tests a ready engine, camera and sprite helpers, and turns a rendered frame into a
 * pass or a readable failure. A test changes the scene after SetUp, calls Frame() to tick the
 * engine and get the screen, then hands that screen to FrameMatches or reads single pixels. A
 * derived fixture with its own SetUp has to run this one first, because the camera and screen size
 * are set there.
 */
#pragma once
// Golden frames: a tiny scene whose frame is compared with a picture drawn in
// characters (top row first). A mismatch writes the frame as PNG for a look.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/render.h"

namespace skytest {

// An 8 x 8 screen seen by a camera of size 4: one world unit is one pixel and
// world (0, 0) is the corner between pixels (3, 3) and (4, 4).
struct RenderFixture : ::testing::Test {
    // Built anew with the fixture for each test and destroyed after TearDown, so no scene objects
    // pass from one test to the next.
    sky::Engine engine;
    sky::Camera* camera = nullptr;
    void SetUp() override {
        sky::Rendering().SetScreenSize(8, 8);
        auto* o = sky::SceneObject::Create("Main Camera");
        o->SetTag("MainCamera");
        o->transform()->SetPosition({0, 0, -10});
        camera = o->AddComponent<sky::Camera>();
        camera->orthographicSize = 4;
        camera->backgroundColor = sky::Color::Black();
    }
    // Sorting layers are reset through a static call, so a test's changes to them do not reach the
    // next one.
    void TearDown() override { sky::SortingLayers::ResetToDefaults(); }

    static sky::SpritePtr Solid(sky::Color32 c, int w = 2, int h = 2) {
        auto t = sky::Texture::Create(w, h);
        t->Fill(c);
        // One texel per world unit with a centred pivot: a 2 x 2 sprite at (0, 0) covers pixels 3
        // and 4 on both axes.
        return sky::Sprite::CreateNormalized(t, {0, 0, float(w), float(h)}, {0.5f, 0.5f}, 1);
    }
    sky::SpriteRenderer* AddSprite(const char* name, sky::SpritePtr s, sky::Vec2 pos) {
        auto* o = sky::SceneObject::Create(name);
        o->transform()->SetPosition({pos.x, pos.y, 0});
        auto* r = o->AddComponent<sky::SpriteRenderer>();
        r->SetSprite(std::move(s));
        return r;
    }
    // Each call also advances the scene by a sixtieth of a second, so anything that moves or
    // expires changes between two calls.
    sky::RenderTexture& Frame() {
        engine.Tick(1.0f / 60.0f);
        return sky::Rendering().screen();
    }
};

inline const std::map<char, sky::Color32>& Legend() {
    static const std::map<char, sky::Color32> m = {
        {'.', {0, 0, 0, 255}},       {'R', {255, 0, 0, 255}},     {'G', {0, 255, 0, 255}},
        {'B', {0, 0, 255, 255}},     {'W', {255, 255, 255, 255}}, {'Y', {255, 255, 0, 255}},
        {'M', {255, 0, 255, 255}},   {'g', {128, 128, 128, 255}}, {'r', {128, 0, 0, 255}},
    };
    return m;
}

inline std::string OutputPath(const std::string& name) { return ::testing::TempDir() + name + ".png"; }

// rows: top row first; '?' matches anything. The legend names each character's colour.
inline ::testing::AssertionResult FrameMatches(const sky::RenderTexture& frame, const std::vector<std::string>& rows,
                                               const std::string& name, const std::map<char, sky::Color32>& legend) {
    const int h = frame.height(), w = frame.width();
    // Checked before the loop, which indexes rows by the frame's height.
    if (static_cast<int>(rows.size()) != h) return ::testing::AssertionFailure() << "picture has " << rows.size() << " rows, frame " << h;
    std::string diff;
    for (int row = 0; row < h; ++row) {
        // Pictures start at the top while GetPixel counts from the bottom: in an 8-row frame, row
        // 0 is y 7.
        const int y = h - 1 - row;
        for (int x = 0; x < w; ++x) {
            const char want = rows[static_cast<size_t>(row)][static_cast<size_t>(x)];
            if (want == '?') continue;
            const sky::Color32 got = sky::ToColor32(frame.GetPixel(x, y));
            const auto found = legend.find(want);
            if (found == legend.end()) return ::testing::AssertionFailure() << "no colour for '" << want << "'";
            const sky::Color32 exp = found->second;
            // Each channel may be off by 2, so 'g' accepts 126 to 130. Alpha is not compared.
            if (std::abs(got.r - exp.r) > 2 || std::abs(got.g - exp.g) > 2 || std::abs(got.b - exp.b) > 2)
                diff += "  (" + std::to_string(x) + "," + std::to_string(row) + ") want '" + want + "' got " +
                        std::to_string(got.r) + "," + std::to_string(got.g) + "," + std::to_string(got.b) + "\n";
        }
    }
    if (diff.empty()) return ::testing::AssertionSuccess();
    frame.WritePng(OutputPath(name));
    return ::testing::AssertionFailure() << "frame differs (written to " << OutputPath(name) << "):\n" << diff;
}

inline ::testing::AssertionResult FrameMatches(const sky::RenderTexture& frame, const std::vector<std::string>& rows,
                                               const std::string& name) {
    return FrameMatches(frame, rows, name, Legend());
}

}  // namespace skytest
