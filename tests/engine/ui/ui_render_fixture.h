#pragma once
// A fresh engine rendering a small screen through a black-cleared main camera,
// with one overlay canvas to draw on.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/render/render.h"
#include "engine/ui/canvas.h"

namespace sky::test {

struct OverlayRenderTest : ::testing::Test {
    Engine engine;
    SceneObject* canvasObject = nullptr;

    void SetUp() override {
        Rendering().SetScreenSize(16, 8);
        auto* cam = SceneObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<Camera>()->backgroundColor = Color::Black();
        canvasObject = SceneObject::Create("Canvas");
        canvasObject->AddComponent<Canvas>();
    }
};

}  // namespace sky::test
