/*
 * Places a rectangle against its parent's and writes the result into the Transform's local x and
 * y. The setters change a field and end in Apply, which records what it wrote and then places the
 * child rectangles, so a change flows down the tree. Sizes are pulled the other way, from the
 * ancestors on demand, and cached against the hierarchy change count and g_sizeInputChanges. Moves
 * made directly on the Transform are found by comparing it with the last written position, so they
 * have to be folded in before either the anchored position or the Transform is overwritten.
 */
#include "engine/ui/rect_transform.h"

#include <cmath>

#include "engine/core/hierarchy_changes.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"

namespace sky {

namespace {
// Bumped whenever any rectangle's anchors, size delta or driven size change.
uint64_t g_sizeInputChanges = 0;
}  // namespace

// One counter serves all rectangles, so a change to one makes every cached size stale without a
// walk down to the descendants that depend on it. It has to be bumped before Apply, which reads
// size().
void RectTransform::SizeInputsChanged() { ++g_sizeInputChanges; }

// The anchored position is read through its getter, which first folds in a direct move of the
// source's Transform. Members are initialised in declaration order, so the source's m_written is
// already up to date when it is copied. The cache stamps and m_lastSize keep their defaults, and
// subscribers of sizeChanged are not copied.
RectTransform::RectTransform(const RectTransform& o)
    : Component(o),
      m_anchorMin(o.m_anchorMin),
      m_anchorMax(o.m_anchorMax),
      m_pivot(o.m_pivot),
      m_sizeDelta(o.m_sizeDelta),
      m_anchoredPosition(o.anchoredPosition()),
      m_written(o.m_written),
      m_writtenReference(o.m_writtenReference),
      m_hasWritten(o.m_hasWritten),
      m_rootDriven(o.m_rootDriven),
      m_rootSize(o.m_rootSize) {}

void RectTransform::CreationStep() {
    // Placed by its setters already (a scene builder sets fields before the
    // steps run): keep that placement.
    if (m_hasWritten) {
        SyncFromTransform();
        // A copy made under another parent than its source's: its position
        // was worked out against the old parent's rectangle, so place it again.
        if (AnchorReference() != m_writtenReference) Apply();
        m_lastSize = size();
        return;
    }
    // Otherwise adopt whatever position the Transform already has.
    Vec2 local(transform()->localPosition());
    // The reverse of Apply, with nothing written to the Transform: a local x of 30 against a
    // reference of 10 gives an anchored x of 20.
    m_writtenReference = AnchorReference();
    m_written = local;
    m_anchoredPosition = local - m_writtenReference;
    m_hasWritten = true;
    m_lastSize = size();
}

// Only the direct parent counts: a plain Transform in between gives null even if a rectangle lies
// above it. A null answer is cached as well.
RectTransform* RectTransform::parentRect() const {
    const uint64_t now = HierarchyChangeCount();
    if (m_parentStamp != now) {
        Transform* t = transform();
        m_parentRect = t && t->parent() ? t->parent()->gameObject()->GetComponent<RectTransform>() : nullptr;
        m_parentStamp = now;
    }
    return m_parentRect;
}

Rect RectTransform::ParentRect() const {
    if (RectTransform* p = parentRect()) return p->rect();
    return {0, 0, 0, 0};
}

// Reading the parent's rect() asks for the parent's size in turn, so a stale cache climbs until it
// meets a valid one, a driven root or a rectangle without a parent rectangle.
Vec2 RectTransform::size() const {
    if (m_rootDriven) return m_rootSize;
    const uint64_t tree = HierarchyChangeCount();
    if (m_sizeTreeStamp == tree && m_sizeInputStamp == g_sizeInputChanges) return m_size;
    if (RectTransform* p = parentRect()) {
        Rect pr = p->rect();
        // A parent 400 wide, anchors 0.25 to 0.75 and a delta of -20 give 200 - 20 = 180.
        m_size = {pr.width * (m_anchorMax.x - m_anchorMin.x) + m_sizeDelta.x,
                  pr.height * (m_anchorMax.y - m_anchorMin.y) + m_sizeDelta.y};
    } else {
        m_size = m_sizeDelta;
    }
    m_sizeTreeStamp = tree;
    m_sizeInputStamp = g_sizeInputChanges;
    return m_size;
}

Rect RectTransform::rect() const {
    Vec2 s = size();
    return {-m_pivot.x * s.x, -m_pivot.y * s.y, s.x, s.y};
}

// The point in the parent's local space from which the anchored position is measured; the pivot
// picks the spot between the anchors. Anchors 0 and 1 with pivot 0.25, in a parent that starts at
// x -200 and is 400 wide, give x -100.
Vec2 RectTransform::AnchorReference() const {
    if (!parentRect()) return {0, 0};
    Rect pr = ParentRect();
    Vec2 a{m_anchorMin.x + (m_anchorMax.x - m_anchorMin.x) * m_pivot.x,
           m_anchorMin.y + (m_anchorMax.y - m_anchorMin.y) * m_pivot.y};
    return {pr.x + pr.width * a.x, pr.y + pr.height * a.y};
}

void RectTransform::SyncFromTransform() const {
    Transform* t = transform();
    if (!t || !m_hasWritten) return;
    Vec2 local(t->localPosition());
    // Game code moved the Transform directly: that move is the anchored position's.
    if (local != m_written) {
        // If 50 was written last and the Transform now says 65, the anchored position grows by 15.
        // Updating m_written keeps the same move from being counted twice.
        m_anchoredPosition += local - m_written;
        m_written = local;
    }
}

Vec2 RectTransform::anchoredPosition() const {
    SyncFromTransform();
    return m_anchoredPosition;
}

void RectTransform::Apply() {
    Transform* t = transform();
    if (!t) return;
    // This has to come before the Transform is written, or a direct move would be lost.
    SyncFromTransform();
    Vec2 ref = AnchorReference();
    Vec2 local = ref + m_anchoredPosition;
    Vec3 lp = t->localPosition();
    if (lp.x != local.x || lp.y != local.y) t->SetLocalPosition({local.x, local.y, lp.z});
    // Must match the Transform's x and y, or the next sync takes the difference for an outside
    // move.
    m_written = local;
    m_writtenReference = ref;
    m_hasWritten = true;
    Vec2 s = size();
    bool changed = s != m_lastSize;
    m_lastSize = s;
    // Children are placed even when the size is unchanged, since a new pivot shifts rect() and so
    // their reference points. Listeners run last and see the subtree in place.
    ApplyChildren();
    if (changed) sizeChanged.Raise();
}

// A child without a RectTransform ends the walk, which agrees with parentRect(): rectangles below
// it do not depend on this one.
void RectTransform::ApplyChildren() {
    for (Transform* c : transform()->children())
        if (RectTransform* r = c->gameObject()->GetComponent<RectTransform>()) r->Apply();
}

void RectTransform::SetAnchorMin(Vec2 v) { SetAnchors(v, m_anchorMax); }
void RectTransform::SetAnchorMax(Vec2 v) { SetAnchors(m_anchorMin, v); }

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    SyncFromTransform();
    if (min != m_anchorMin || max != m_anchorMax) SizeInputsChanged();
    m_anchorMin = min;
    m_anchorMax = max;
    Apply();
}

void RectTransform::SetPivot(Vec2 v) {
    SyncFromTransform();
    // The pivot does not enter into size(), so the size counter is left alone.
    m_pivot = v;
    Apply();
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
    SyncFromTransform();
    m_anchoredPosition = v;
    Apply();
}

void RectTransform::SetSizeDelta(Vec2 v) {
    SyncFromTransform();
    if (v != m_sizeDelta) SizeInputsChanged();
    m_sizeDelta = v;
    Apply();
}

// With an anchored x of 10, a delta of 100 and pivot 0.5, the offsets are -40 and 60.
Vec2 RectTransform::offsetMin() const {
    Vec2 ap = anchoredPosition();
    return {ap.x - m_sizeDelta.x * m_pivot.x, ap.y - m_sizeDelta.y * m_pivot.y};
}

Vec2 RectTransform::offsetMax() const {
    Vec2 ap = anchoredPosition();
    return {ap.x + m_sizeDelta.x * (1 - m_pivot.x), ap.y + m_sizeDelta.y * (1 - m_pivot.y)};
}

void RectTransform::SetOffsetMin(Vec2 v) {
    // offsetMin() also syncs with the Transform. The position shifts along with the delta so that
    // the opposite corner stays put: from offsets -40 and 60 at pivot 0.5, a new minimum of -20
    // gives delta 80 and position 20, and the maximum is still 60.
    Vec2 d = v - offsetMin();
    SizeInputsChanged();
    m_sizeDelta -= d;
    m_anchoredPosition += Vec2{d.x * (1 - m_pivot.x), d.y * (1 - m_pivot.y)};
    Apply();
}

void RectTransform::SetOffsetMax(Vec2 v) {
    Vec2 d = v - offsetMax();
    SizeInputsChanged();
    m_sizeDelta += d;
    m_anchoredPosition += Vec2{d.x * m_pivot.x, d.y * m_pivot.y};
    Apply();
}

void RectTransform::Stretch() {
    // Without this, Apply would add a pending direct move to the position zeroed below.
    SyncFromTransform();
    SizeInputsChanged();
    m_anchorMin = {0, 0};
    m_anchorMax = {1, 1};
    m_anchoredPosition = {0, 0};
    m_sizeDelta = {0, 0};
    Apply();
}

bool RectTransform::IsStretched() const {
    return m_anchorMin == Vec2{0, 0} && m_anchorMax == Vec2{1, 1} && offsetMin() == Vec2{0, 0} &&
           offsetMax() == Vec2{0, 0};
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float value) {
    SKY_FAIL_IF(axis != 0 && axis != 1);
    Rect pr = ParentRect();
    Vec2 sd = m_sizeDelta;
    if (axis == 0)
        sd.x = value - (parentRect() ? pr.width * (m_anchorMax.x - m_anchorMin.x) : 0);
    else
        sd.y = value - (parentRect() ? pr.height * (m_anchorMax.y - m_anchorMin.y) : 0);
    SetSizeDelta(sd);
}

void RectTransform::SetDrivenRootSize(Vec2 s, bool driven) {
    if (driven != m_rootDriven || s != m_rootSize) SizeInputsChanged();
    m_rootDriven = driven;
    m_rootSize = s;
    Apply();
}

void RectTransform::GetLocalCorners(Vec3 out[4]) const {
    Rect r = rect();
    out[0] = {r.x, r.y, 0};
    out[1] = {r.x, r.yMax(), 0};
    out[2] = {r.xMax(), r.yMax(), 0};
    out[3] = {r.xMax(), r.y, 0};
}

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
    GetLocalCorners(out);
    const Mat4& m = transform()->localToWorldMatrix();
    for (int i = 0; i < 4; ++i) out[i] = m.MultiplyPoint(out[i]);
}

}  // namespace sky
