/*
 * The shared base for tests of the effects. SetUp registers their content, clears the
 * library-withheld switch and zeroes the log counts, and TearDown puts back the switch and the
 * effects' shared data, which outlive the engine member and would otherwise carry over from one
 * test to the next.
 */
#pragma once
// A fresh engine with the Ronova effects' content registered, and the
// code-drawn library at hand for effects that are given it.
#include <gtest/gtest.h>

#include <memory>

#include "content/effects/ronova_fx_library.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/enemies/ronova/ronova_effect.h"
#include "game/enemies/ronova/ronova_mask_library.h"

class RonovaFxFixture : public ::testing::Test {
protected:
    sky::Engine engine;
    std::shared_ptr<RonovaMaskLibrary> library;

    void SetUp() override {
        content::RegisterRonovaFx();
        content::SetRonovaFxLibraryWithheld(false);
        library = content::MakeRonovaMaskLibrary();
        sky::Log::ResetCounts();
    }
    void TearDown() override {
        content::SetRonovaFxLibraryWithheld(false);
        RonovaEffect::ResetShared();
    }

    // Hands the effect the fixture's own library, so a test can compare what is drawn with the
    // same frames.
    RonovaEffect* Make(RonovaEffect::Shape shape, sky::Vec2 size = {2, 2}, sky::Vec2 at = {0, 0}) {
        return RonovaEffect::Create(shape, at, size, nullptr, library);
    }
    static int LayerVertices(const RonovaEffect& fx, int layer) {
        return static_cast<int>(fx.layers[static_cast<size_t>(layer)].vertices.size());
    }
};
