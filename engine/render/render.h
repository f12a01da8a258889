#pragma once
// The software renderer: draws the scene into an RGBA float frame at the
// internal resolution (480 x 270); the hosts present it or write it as PNG.
// It knows nothing of windows or devices.
//
// Implemented:
//   - CPU textures (RGBA8, point and bilinear sampling, clamp or repeat), sprites
//     (rect, pivot, pixels per unit, rect mesh, alpha trim), sprite renderers
//     (colour, flip, sorting, own and shared materials, property blocks, sprite-change event)
//   - one draw list per camera sorted by sorting layer value, order, creation order
//   - materials with named float, colour, vector, vector-array and texture values,
//     keywords, tags; shaders as registered C++ programs with declared properties;
//     global shader values (by name or by property id); the default, unlit, lit, pixel, flash, shock-wave,
//     boss-fill, particle and vertex-colour programs
//   - blending by factors (alpha, premultiplied, additive above 1, multiply),
//     accumulated in float and clamped only when read back or written to PNG
//   - render textures, temporary targets, copy, read back, screen capture, blits
//     through a material, the active target
//   - cameras: size, position, rotation, background, culling mask, depth, viewport
//     rect, target texture, overlay stacks, conversions, single-camera renders,
//     begin/end camera events, render counts
//   - an inert sprite skin component (sprite libraries and resolvers live in engine/anim)
//   - line (width curve, gradient, caps, loop, world or local space, two-axis
//     texture scale), trail and
//     mesh renderers; 2D global and point lights (radius, angle, falloff, cookie)
//     on lit programs
//   - the screen size facade and pixel-grid snapping (halves to even)
//   - screen-space overlays after the world (for canvases), features queuing passes
//     per camera, a post-processing volume whose colour adjustments, bloom and
//     vignette overrides the renderer applies to the screen's world image
//   - a visual-effect component holding named float properties
//
// Not yet:
//   - sliced and tiled sprite draw modes (drawn as simple), light shadows
//   - bone skinning, the later named programs (each with the feature that needs
//     it), round line corners, line
//     transform-z alignment (stored, drawn as view-aligned)
//   - perspective projection (a perspective camera draws as orthographic)
//   - sprite atlases: sprites keep their own texture; the atlas-registered notice
//     exists, but nothing registers an atlas
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/light2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/painter.h"
#include "engine/render/pipeline.h"
#include "engine/render/render_graph.h"
#include "engine/render/render_module.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_skin.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/render/trail_renderer.h"
