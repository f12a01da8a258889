#pragma once
// Tilemaps: sparse layers of tiles on a grid, drawn and made solid.
//
// Implemented:
//   - Grid: a cell size (1 x 1 by default) for the tilemaps under it; world
//     point to cell by flooring each axis, cell to world corner
//   - Tile: a shared asset compared by identity, with a sprite (or none: an
//     invisible tile), a colour and a collider kind (none, the full cell)
//   - Tilemap: get, set or empty a cell, clear everything, the bounds of the
//     painted cells, world and cell conversions, a change counter
//   - TilemapRenderer: draws only the painted cells the camera sees, sorted by
//     sorting layer and order with every other renderer
//   - TilemapCollider2D: the solid cells as merged static boxes (runs along a
//     row grown over repeating rows) through engine/physics, rebuilt when the
//     map changed (TilemapModule), optionally handed to a one-way
//     PlatformEffector2D on the same object
// Not yet:
//   - rotated, scaled or animated tiles, tile flags, per-cell colours
//   - hexagonal and isometric grids, chunked or individual draw modes
//   - outline colliders (polygon or edge shapes) and colliders that follow a
//     scaled or rotated tilemap transform other than through its world scale
#include "engine/tilemap/cell.h"
#include "engine/tilemap/grid.h"
#include "engine/tilemap/tile.h"
#include "engine/tilemap/tilemap.h"
#include "engine/tilemap/tilemap_collider_2d.h"
#include "engine/tilemap/tilemap_module.h"
#include "engine/tilemap/tilemap_renderer.h"
