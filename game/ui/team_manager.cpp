/*
 * Makes a finite row of items scroll without end. The first frame puts enough copies before and
 * after the templates to cover the viewport, and FrameStep then shifts the content by one whole
 * set whenever it leaves the range of the originals. Since the row repeats with that period, the
 * shift shows the same picture. Nothing moves until m_ready is set.
 */
#include "game/ui/team_manager.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/stages/scriptable/character_data.h"

sky::Ref<TeamManager> TeamManager::instance;

void TeamManager::CreationStep() {
    // The first live instance stays; a later one destroys its own object and leaves the static
    // reference untouched.
    if (instance.Get() && instance.Get() != this) {
        sky::Destroy(gameObject());
        return;
    }
    instance = this;
    index = 0;
    characterNum = static_cast<int>(cdl.size());
}

// Distance from one item to the next, taken from the first template; 0 tells FirstFrameStep that
// there is nothing usable.
float TeamManager::ItemPitch() const {
    sky::RectTransform* first = ItemList.empty() ? nullptr : ItemList.front().Get();
    if (!first) return 0;
    return first->rect().width + (HLG.Get() ? HLG->spacing : 0.0f);
}

void TeamManager::FirstFrameStep() {
    isUpdate = false;
    OldVelocity = {};
    sky::RectTransform* content = contentPanelTransform.Get();
    m_pitch = ItemPitch();
    // No template, or one without width, would make the copy count endless.
    if (!content || !(m_pitch > 0)) {
        sky::Log::ErrorOnce("TeamManager.NoItems", "TeamManager: no item template with a width; the carousel stays still", this);
        return;
    }
    const int n = static_cast<int>(ItemList.size());
    float viewport = viewPortTransform.Get() ? viewPortTransform->rect().width : 0.0f;
    // Enough items to fill the viewport plus one spare: a viewport of 1000 with a pitch of 300
    // gives 4 + 1 = 5.
    const int m = static_cast<int>(std::ceil(viewport / m_pitch)) + 1;
    for (int i = 0; i < m; ++i)
        if (sky::RectTransform* t = ItemList[static_cast<size_t>(i % n)].Get())
            sky::Instantiate(*t->gameObject(), content->transform());
    for (int i = 0; i < m; ++i) {
        // Walks backwards from the last template, because each copy is put in front of the
        // previous one. With three templates k runs 2, 1, 0, 2, and so on. Adding n is needed
        // since the remainder of a negative number is negative or zero in C++.
        int k = ((-1 - i) % n + n) % n;
        if (sky::RectTransform* t = ItemList[static_cast<size_t>(k)].Get())
            sky::Instantiate(*t->gameObject(), content->transform())->transform()->SetAsFirstSibling();
    }
    sky::Vec2 p = content->anchoredPosition();
    // Moves the content past the m copies in front, so that the view starts at the originals.
    content->SetAnchoredPosition({-m_pitch * static_cast<float>(m), p.y});
    m_ready = true;
}

void TeamManager::FrameStep() {
    sky::RectTransform* content = contentPanelTransform.Get();
    if (!m_ready || !content) return;
    // Puts back the velocity saved by Jump one frame earlier.
    if (isUpdate) {
        isUpdate = false;
        if (sky::ScrollRect* s = scrollRect.Get()) s->SetVelocity(OldVelocity);
    }
    const int n = static_cast<int>(ItemList.size());
    // With three items at a pitch of 300 a set is 900: x = 10 jumps to -890 and index drops by 3.
    const float set = m_pitch * static_cast<float>(n);
    float x = content->anchoredPosition().x;
    if (x > 0) Jump(-set, -n);
    else if (x < -set) Jump(set, n);
}

void TeamManager::Jump(float dx, int indexChange) {
    sky::Canvas::ForceUpdateCanvases();
    if (sky::ScrollRect* s = scrollRect.Get()) OldVelocity = s->velocity();
    sky::RectTransform* content = contentPanelTransform.Get();
    sky::Vec2 p = content->anchoredPosition();
    content->SetAnchoredPosition({p.x + dx, p.y});
    isUpdate = true;
    index += indexChange;
}

void TeamManager::RemapRefs(sky::RefRemap& remap) {
    sky::Behaviour::RemapRefs(remap);
    remap(scrollRect, viewPortTransform, contentPanelTransform, HLG);
    remap(ItemList);
}
