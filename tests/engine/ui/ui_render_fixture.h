#pragma once
// A fresh engine rendering a small screen through a black-cleared main camera,
// with one overlay canvas to draw on.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/render/render.h"
#include "engine/ui/canvas.h"

namespace sky::test {

// A screen of the given size seen by a black-cleared main camera, and an
// overlay canvas on it, which is returned.
inline SceneObject* MakeOverlayScreen(int width, int height) {
    Rendering().SetScreenSize(width, height);
    auto* cam = SceneObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->backgroundColor = Color::Black();
    auto* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    return canvas;
}

struct OverlayRenderTest : ::testing::Test {
    Engine engine;
    SceneObject* canvasObject = nullptr;

    void SetUp() override { canvasObject = MakeOverlayScreen(16, 8); }
};

}  // namespace sky::test
