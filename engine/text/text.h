#pragma once
// engine/text: fonts, glyphs, measurement and text drawn in the world.
//
// Implemented:
//   - the registry (names to files), default candidates from the system fonts
//     (unifont, WenQuanYi Zen Hei), monochrome or anti-aliased rasterisation,
//     per-size glyph cache in an atlas texture, fallback face, the test font
//   - faces drawn in code (engine/text/bitmap_font.h), scaled by whole steps
//   - UTF-8 decoding, line measurement (advance, line height, ascent)
//   - world text (engine/text/world_text.h): text, colour, size, anchor, alignment, sorting
//   - one line of glyphs drawn through any painter (engine/text/text_draw.h), for overlays
//
// Not yet:
//   - kerning, bold/italic synthesis, rich text tags, UI text layout
#include "engine/text/bitmap_font.h"
#include "engine/text/font.h"
#include "engine/text/text_draw.h"
#include "engine/text/world_text.h"
