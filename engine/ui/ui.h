#pragma once
// engine/ui: canvases, rectangles, graphics, layout, controls and pointer events,
// drawn by the software renderer. Include this header for the whole toolkit.
//
// Implemented:
//   - rectangles (rect_transform.h): anchors, pivot, anchored position, size
//     delta, offsets, stretch, world and local corners, size-changed event,
//     screen point to local point with a camera (false on degenerate scale),
//     the screen point of an object named by its path (for recorded input)
//   - canvases (canvas.h): screen-space overlay and world space with a camera,
//     sorting layer and order, nested override sorting, the scaler (constant
//     pixel size, scale with screen size with its width/height match, expand,
//     shrink), canvas groups (alpha, interactable, blocks raycasts, ignore
//     parent groups), force-update of every canvas
//   - graphics (graphic.h): images (simple, sliced, tiled, filled horizontal,
//     vertical and radial 90/180/360 with origin, direction and amount;
//     preserve aspect; override sprite; native size), raw images with a uv
//     rect, own meshes through VertexHelper, mesh effects (shadow, outline, a
//     base for the game's own), raycast filters, rect masks and masks (clip
//     drawing and hits), a state tint kept apart from the colour
//   - layout (layout.h): layout elements, horizontal, vertical and grid groups
//     (padding, spacing, alignment, child control, force expand, child scale,
//     reverse order), a base for custom groups, content-size fitters, immediate
//     rebuilds; every layout root is rebuilt once per frame before drawing
//   - scroll views (scroll_rect.h): drag, wheel with sensitivity, inertia,
//     elastic and clamped edges, velocity, stop, normalised position, a
//     drag-ended hook for snapping
//   - controls (selectable.h, input_field.h): colour-tint states, navigation
//     (automatic, horizontal, vertical, explicit) by arrow keys, submit by
//     return; buttons; toggles and groups; sliders (range, whole numbers, four
//     directions, fill rect or filled image, handle, set without notify);
//     input fields (content types, limit in characters, caret keys, selection
//     ranges by Shift and Ctrl+A, typed text from the input module's text
//     events, the caret and the selection drawn, end edit, cancel on escape
//     which it consumes)
//   - UI events (ui_event.h): run-time listeners and scene-bound calls by
//     method name (fixed or passed-through argument), listable; a fresh event
//     drops both
//   - pointer events (event_system.h): mouse (ids -1, -2, -3) and touches
//     (finger ids) with enter, exit, down, up, click on release over the same
//     object, begin drag, drag, end drag, scroll; raycasts in draw order with
//     canvas-group blocking; "pointer over UI" and the object pressed per
//     pointer; the current selection; event triggers
//   - text (text.h, engine/text/text_layout.h): plain texts and rich labels
//     with colour tags, alignment (midline on the glyphs' extent), line
//     spacing, word wrap with CJK breaking, overflow/truncate/ellipsis,
//     auto-size, preferred sizes that match the drawing
//   - drawing (ui_render.h): overlay canvases as screen overlays by sorting
//     order, world canvases as world renderers by sorting layer and order
//   - per-frame look-ups kept between frames (ui_ancestry.h, canvas.h,
//     rect_transform.h): each graphic's canvases, groups, masks, raycast
//     filters and raycasters, each canvas's canvases above it, each
//     rectangle's parent and size, and each sorting canvas's graphics, found
//     again only after a tree changed shape or a size input changed
//
// Not yet:
//   - screen-space-camera canvases (drawn and hit as overlays)
//   - bold and italic faces (stored, drawn regular), rich-text tags other than
//     colour, kerning
//   - clipboard, selecting with the mouse, a caret placed by a click
//   - masks clip to their axis-aligned bounds (no shaped or rotated masks)
//   - colour fades use the state tint only (no sprite swap or animation transitions)
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/input_field_caret.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_ancestry.h"
#include "engine/ui/ui_event.h"
#include "engine/ui/ui_render.h"
