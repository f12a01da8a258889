/*
 * Sets up the shared ground for the UI tests: each test case gets its own engine, screen size and
 * root canvas, then hangs rectangles under it with MakeRect. A derived SetUp must call this one
 * first, because MakeRect falls back to the canvas made here when no parent is given.
 */
#pragma once
// A fresh engine with one overlay canvas on an 800 x 600 screen.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace sky::test {

struct UITest : ::testing::Test {
    Engine engine;
    SceneObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;

    void SetUp() override {
        UI().SetScreenSize({800, 600});
        canvasObject = SceneObject::Create("Canvas");
        canvas = canvasObject->AddComponent<Canvas>();
        // Sized by hand, so that rectangles have their places before any frame is ticked.
        canvas->UpdateRoot({800, 600});
    }

    // A child rectangle with point anchors at the parent's centre.
    RectTransform* MakeRect(const std::string& name, Transform* parent, Vec2 size = {100, 100}) {
        SceneObject* o = SceneObject::Create(name, parent ? parent : canvasObject->transform());
        RectTransform* rt = o->AddComponent<RectTransform>();
        rt->SetSizeDelta(size);
        return rt;
    }
    RectTransform* MakeRect(const std::string& name, RectTransform* parent = nullptr, Vec2 size = {100, 100}) {
        return MakeRect(name, parent ? parent->transform() : nullptr, size);
    }

    static Vec2 WorldMin(const RectTransform& rt) {
        Vec3 c[4];
        rt.GetWorldCorners(c);
        return {c[0].x, c[0].y};
    }
};

}  // namespace sky::test
