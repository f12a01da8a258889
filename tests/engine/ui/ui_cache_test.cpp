// The UI remembers its ancestor look-ups, sizes and draw batches between
// frames: each case warms those memories, changes the tree, and expects what
// a fresh walk would give.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/hierarchy_changes.h"
#include "engine/core/scene_object.h"
#include "engine/render/render.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "tests/engine/ui/ui_fixture.h"
#include "tests/engine/ui/ui_render_fixture.h"

using namespace sky;

namespace {

// Canvas (root, order 0, raycaster): panel P (200 x 100) > c (stretched, image);
// g1, g2 (images); nested canvas N > gn (image); plain object Q > q (stretched).
// B (root, order 1, raycaster) > g3 (image). Every image covers the screen's centre.
struct CacheWorld {
    SceneObject* a = nullptr;
    RectTransform* panel = nullptr;
    RectTransform* c = nullptr;
    Image* g1 = nullptr;
    Image* g2 = nullptr;
    Canvas* nested = nullptr;
    SceneObject* plain = nullptr;
    // Stretched under an object with no rectangle, so its size is 0 x 0 until one appears above
    // it.
    RectTransform* q = nullptr;
    Canvas* b = nullptr;
    EventSystem* events = nullptr;
};

// One change to the tree and the whole Describe string expected right after it, so a case also
// catches a change that reaches too far. The name becomes part of the test's name, so it must be
// unique and hold only letters, digits and underscores.
struct CacheCase {
    const char* name;
    std::function<void(CacheWorld&)> change;
    const char* expected;
};

std::string NameOf(const Component* c) { return c ? c->gameObject()->name() : "none"; }

// Batches with their graphics, two sizes, where B and N sit among the canvases,
// g1's canvas and alpha, and what a pointer at the centre hits, topmost first.
std::string Describe(const CacheWorld& w) {
    // Batches and their graphics are written in the order they are drawn, back to front, while the
    // hits run front to back. N has no entry of its own while it sorts with the canvas above it.
    std::ostringstream out;
    for (const UIModule::CanvasBatch& batch : UI().Batches()) {
        out << batch.canvas->gameObject()->name() << "[";
        for (size_t i = 0; i < batch.graphics.size(); ++i) out << (i ? " " : "") << NameOf(batch.graphics[i]);
        out << "] ";
    }
    Vec2 cs = w.c->size();
    Vec2 qs = w.q->size();
    out << "c=" << cs.x << "x" << cs.y << " q=" << qs.x << "x" << qs.y;
    out << " B.root=" << NameOf(w.b->rootCanvas()) << (w.b->isRootCanvas() ? "" : "(nested)");
    out << " N.sorts=" << NameOf(&w.nested->SortingCanvas());
    out << " g1:" << NameOf(w.g1->canvas()) << "/" << w.g1->InheritedAlpha() << " hits:";
    std::vector<RaycastResult> hits;
    w.events->RaycastAll({400, 300}, hits);
    for (const RaycastResult& r : hits) out << " " << r.gameObject->name();
    return out.str();
}

class UICacheTest : public sky::test::UITest, public ::testing::WithParamInterface<CacheCase> {
protected:
    CacheWorld world;

    Image* MakeImage(const std::string& name, Transform* parent) {
        // Point anchors at the parent's centre stack these small images on one spot, so a single
        // ray at (400, 300) meets them all and their order can be tested.
        return MakeRect(name, parent, {10, 10})->gameObject()->AddComponent<Image>();
    }
    static RectTransform* Stretched(RectTransform* rt) {
        rt->Stretch();
        return rt;
    }

    void SetUp() override {
        UITest::SetUp();
        world.a = canvasObject;
        canvasObject->AddComponent<GraphicRaycaster>();
        world.panel = MakeRect("P", static_cast<RectTransform*>(nullptr), {200, 100});
        world.c = Stretched(MakeRect("c", world.panel));
        world.c->gameObject()->AddComponent<Image>();
        world.g1 = MakeImage("g1", nullptr);
        world.g2 = MakeImage("g2", nullptr);
        SceneObject* n = SceneObject::Create("N", canvasObject->transform());
        world.nested = n->AddComponent<Canvas>();
        MakeImage("gn", n->transform());
        world.plain = SceneObject::Create("Q", canvasObject->transform());
        world.q = Stretched(MakeRect("q", world.plain->transform()));
        SceneObject* bo = SceneObject::Create("B");
        world.b = bo->AddComponent<Canvas>();
        world.b->sortingOrder = 1;
        // No frame is ticked before the first Describe, so B gets its screen size by hand; g3's
        // centre then falls on (400, 300).
        world.b->UpdateRoot({800, 600});
        bo->AddComponent<GraphicRaycaster>();
        MakeImage("g3", bo->transform());
        world.events = SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    }
};

// Q has no graphic and gives no batch entry; gn is listed under Canvas since N does not sort on
// its own. The hits are the drawing order reversed: B, with order 1, is drawn last and its g3 is
// met first.
constexpr const char* kUntouched =
    "Canvas[c g1 g2 gn] B[g3] c=200x100 q=0x0 B.root=B N.sorts=Canvas g1:Canvas/1 hits: g3 gn g2 g1 c";

TEST_P(UICacheTest, AChangeAfterTheCachesAreWarmShowsAtOnce) {
    // This call both checks the starting state and fills the memories. No frame runs between the
    // change and the second call, so an entry that is not dropped at once shows as a stale string.
    EXPECT_EQ(Describe(world), kUntouched);
    GetParam().change(world);
    EXPECT_EQ(Describe(world), GetParam().expected);
}

// Warms every cache in the middle of a change.
void Warm(CacheWorld& w) { (void)Describe(w); }

// The lambdas capture nothing and work on the world passed in, since the table is built before any
// fixture exists. Some results need a second look: SiblingReordered draws g2 first, so it is hit
// last; MaskAddedAbove pads a 200-wide panel by 150, which cuts c off at the centre while c stays
// in its batch; ObjectDeactivated drops c from batches and hits, but its size is still answered.
const CacheCase kCacheCases[] = {
    {"GraphicMovedUnderAnotherCanvas", [](CacheWorld& w) { w.g1->transform()->SetParent(w.b->transform(), false); },
     "Canvas[c g2 gn] B[g3 g1] c=200x100 q=0x0 B.root=B N.sorts=Canvas g1:B/1 hits: g1 g3 gn g2 c"},
    {"SiblingReordered", [](CacheWorld& w) { w.g2->transform()->SetAsFirstSibling(); },
     "Canvas[g2 c g1 gn] B[g3] c=200x100 q=0x0 B.root=B N.sorts=Canvas g1:Canvas/1 hits: g3 gn g1 c g2"},
    {"ObjectDeactivated", [](CacheWorld& w) { w.panel->gameObject()->SetActive(false); },
     "Canvas[g1 g2 gn] B[g3] c=200x100 q=0x0 B.root=B N.sorts=Canvas g1:Canvas/1 hits: g3 gn g2 g1"},
    {"ObjectDeactivatedAndBack",
     [](CacheWorld& w) {
         w.panel->gameObject()->SetActive(false);
         // Fills the memories while the panel is off; otherwise the lists without c would never be
         // remembered and the way back would go untested.
         Warm(w);
         w.panel->gameObject()->SetActive(true);
     },
     kUntouched},
    {"GraphicDisabled", [](CacheWorld& w) { w.g1->SetEnabled(false); },
     "Canvas[c g2 gn] B[g3] c=200x100 q=0x0 B.root=B N.sorts=Canvas g1:Canvas/1 hits: g3 gn g2 c"},
    {"GraphicDestroyed", [](CacheWorld& w) { sky::Destroy(w.g2->gameObject()); },
     "Canvas[c g1 gn] B[g3] c=200x100 q=0x0 B.root=B N.sorts=Canvas g1:Canvas/1 hits: g3 gn g1 c"},
    {"GraphicAddedLater", [](CacheWorld& w) { w.panel->gameObject()->AddComponent<Image>(); },
     "Canvas[P c g1 g2 gn] B[g3] c=200x100 q=0x0 B.root=B N.sorts=Canvas g1:Canvas/1 hits: g3 gn g2 g1 c P"},
    {"NestedCanvasSortsOnItsOwn", [](CacheWorld& w) { w.nested->overrideSorting = true; },
     "Canvas[c g1 g2] N[gn] B[g3] c=200x100 q=0x0 B.root=B N.sorts=N g1:Canvas/1 hits: g3 gn g2 g1 c"},
    {"NestedCanvasStopsSortingOnItsOwn",
     [](CacheWorld& w) {
         w.nested->overrideSorting = true;
         // The batches are split here with N apart, so clearing the flag has to join gn to Canvas
         // again.
         Warm(w);
         w.nested->overrideSorting = false;
     },
     kUntouched},
    {"CanvasMovedUnderAnotherCanvas", [](CacheWorld& w) { w.b->transform()->SetParent(w.a->transform()); },
     "Canvas[c g1 g2 gn g3] c=200x100 q=0x0 B.root=Canvas(nested) N.sorts=Canvas g1:Canvas/1 hits: g3 gn g2 g1 c"},
    {"SortingOrderChanged", [](CacheWorld& w) { w.b->sortingOrder = -1; },
     "B[g3] Canvas[c g1 g2 gn] c=200x100 q=0x0 B.root=B N.sorts=Canvas g1:Canvas/1 hits: gn g2 g1 c g3"},
    {"ParentResized", [](CacheWorld& w) { w.panel->SetSizeDelta({300, 50}); },
     "Canvas[c g1 g2 gn] B[g3] c=300x50 q=0x0 B.root=B N.sorts=Canvas g1:Canvas/1 hits: g3 gn g2 g1 c"},
    {"RectangleAddedAboveAPlainObject", [](CacheWorld& w) { w.plain->AddComponent<RectTransform>(); },
     "Canvas[c g1 g2 gn] B[g3] c=200x100 q=100x100 B.root=B N.sorts=Canvas g1:Canvas/1 hits: g3 gn g2 g1 c"},
    {"StretchedChildMovedUnderAnotherParent", [](CacheWorld& w) { w.q->transform()->SetParent(w.panel->transform()); },
     "Canvas[c g1 g2 gn] B[g3] c=200x100 q=200x100 B.root=B N.sorts=Canvas g1:Canvas/1 hits: g3 gn g2 g1 c"},
    {"CanvasGroupAddedLater", [](CacheWorld& w) { w.a->AddComponent<CanvasGroup>()->alpha = 0.5f; },
     "Canvas[c g1 g2 gn] B[g3] c=200x100 q=0x0 B.root=B N.sorts=Canvas g1:Canvas/0.5 hits: g3 gn g2 g1 c"},
    {"CanvasGroupDisabled",
     [](CacheWorld& w) {
         auto* group = w.a->AddComponent<CanvasGroup>();
         group->alpha = 0.5f;
         // The alpha of 0.5 is remembered here; disabling the group has to bring g1 back to 1.
         Warm(w);
         group->SetEnabled(false);
     },
     kUntouched},
    {"GroupThatLetsPointersThroughAdded", [](CacheWorld& w) { w.nested->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false; },
     "Canvas[c g1 g2 gn] B[g3] c=200x100 q=0x0 B.root=B N.sorts=Canvas g1:Canvas/1 hits: g3 g2 g1 c"},
    {"MaskAddedAbove", [](CacheWorld& w) { w.panel->gameObject()->AddComponent<RectMask2D>()->padding = {150, 0, 0, 0}; },
     "Canvas[c g1 g2 gn] B[g3] c=200x100 q=0x0 B.root=B N.sorts=Canvas g1:Canvas/1 hits: g3 gn g2 g1"},
    {"RaycasterOfACanvasDisabled", [](CacheWorld& w) { w.b->gameObject()->GetComponent<GraphicRaycaster>()->SetEnabled(false); },
     "Canvas[c g1 g2 gn] B[g3] c=200x100 q=0x0 B.root=B N.sorts=Canvas g1:Canvas/1 hits: gn g2 g1 c"},
    {"NestedCanvasCopiedUnderAnotherCanvas",
     [](CacheWorld& w) {
         SceneObject* copy = sky::Instantiate(*w.nested->gameObject(), w.b->transform());
         // The copy sorts on its own with order 2, above B's 1, so its batch is the last and its
         // gn the first hit. w.nested still points to the first N, which is why N.sorts stays
         // Canvas.
         copy->GetComponent<Canvas>()->overrideSorting = true;
         copy->GetComponent<Canvas>()->sortingOrder = 2;
     },
     "Canvas[c g1 g2 gn] B[g3] N(Clone)[gn] c=200x100 q=0x0 B.root=B N.sorts=Canvas g1:Canvas/1 hits: gn g3 gn g2 g1 c"},
    {"CanvasDisabled", [](CacheWorld& w) { w.b->SetEnabled(false); },
     "Canvas[c g1 g2 gn] c=200x100 q=0x0 B.root=B N.sorts=Canvas g1:Canvas/1 hits: gn g2 g1 c"},
};

INSTANTIATE_TEST_SUITE_P(Invalidations, UICacheTest, ::testing::ValuesIn(kCacheCases),
                         [](const ::testing::TestParamInfo<CacheCase>& i) { return std::string(i.param.name); });

// The HUD puts a frame last every frame; when it is last already the caches stay.
TEST_F(UICacheTest, MovesThatLeaveTheTreeAsItWasKeepTheCaches) {
    Transform* last = world.plain->transform();
    // The moves below leave the tree alone only if Q is last to begin with: the canvas holds P,
    // g1, g2, N and Q, so its index is 4.
    ASSERT_EQ(last->GetSiblingIndex(), canvasObject->transform()->childCount() - 1);
    uint64_t before = HierarchyChangeCount();
    last->SetAsLastSibling();
    // An index past the end means the last place, where Q already is.
    last->SetSiblingIndex(1000);
    // P is already active and already 200 x 100, so neither of these two calls may count as a
    // change.
    world.panel->gameObject()->SetActive(true);
    world.panel->SetSizeDelta({200, 100});
    EXPECT_EQ(HierarchyChangeCount(), before);
    // P goes from index 0 to 4, a real move, so the counter has to differ; without this half a
    // counter that never moves would pass.
    world.panel->transform()->SetAsLastSibling();
    EXPECT_NE(HierarchyChangeCount(), before);
    EXPECT_EQ(world.panel->transform()->GetSiblingIndex(), canvasObject->transform()->childCount() - 1);
}

// Drawing reads the same memories: a mask, a group and a move made between
// two frames show in the second.
struct UICacheDrawTest : sky::test::OverlayRenderTest {
    // The middle row of the next frame: G where green shows, . where black.
    std::string NextFrameRow() {
        engine.Tick(1.0f / 60);
        const RenderTexture& frame = Rendering().screen();
        std::string row;
        for (int x = 0; x < frame.width(); ++x) {
            Color32 c = ToColor32(frame.GetPixel(x, 4));
            // Anything between the two colours becomes '?', so a half-faded or blended pixel fails
            // the comparison instead of passing for green or black.
            row += c.g > 200 && c.r < 50 ? 'G' : (c.g < 30 ? '.' : '?');
        }
        return row;
    }
};

TEST_F(UICacheDrawTest, AMaskAGroupAndAMoveBetweenFramesShowInTheNextFrame) {
    auto* viewport = SceneObject::Create("Viewport", canvasObject->transform());
    auto* vrt = viewport->AddComponent<RectTransform>();
    // Anchors and pivot at the lower left put the viewport on pixels 0 to 3 across and the full 8
    // high, so row 4 crosses it.
    vrt->SetAnchors({0, 0}, {0, 0});
    vrt->SetPivot({0, 0});
    vrt->SetSizeDelta({4, 8});
    auto* content = SceneObject::Create("Content", viewport->transform());
    auto* crt = content->AddComponent<RectTransform>();
    crt->Stretch();
    crt->SetOffsetMax({8, 0});  // twelve pixels wide, past the viewport
    content->AddComponent<Image>()->color = Color::Green();
    EXPECT_EQ(NextFrameRow(), "GGGGGGGGGGGG....");
    viewport->AddComponent<RectMask2D>();
    EXPECT_EQ(NextFrameRow(), "GGGG............");
    viewport->AddComponent<CanvasGroup>()->alpha = 0;
    EXPECT_EQ(NextFrameRow(), "................");
    // Out from under both, stretched over the whole canvas now.
    content->transform()->SetParent(canvasObject->transform());
    // The viewport keeps its mask and its alpha of 0, so full green shows that the content no
    // longer follows its old ancestors.
    EXPECT_EQ(NextFrameRow(), "GGGGGGGGGGGGGGGG");
}

}  // namespace
