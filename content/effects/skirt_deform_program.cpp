/*
 * Registers a sprite program whose bend function turns a fraction t along the sprite into a point
 * on a curve read from four vector properties.
 */
#include "content/effects/skirt_deform_program.h"

#include "engine/core/math.h"
#include <utility>

#include "engine/render/material.h"

namespace content {
namespace {

// Enough strips that a swung curtain reads as a curve at the game's pixel size.
constexpr int kSlices = 16;

sky::Vec3 Point(const sky::PropertyReader& props, int id) {
    sky::Vec4 v = props.Vector(id);
    return {v.x, v.y, v.z};
}

sky::Vec3 BendAlongCurve(const sky::PropertyReader& props, float t) {
    // The names are resolved to ids once, on the first call; later calls reuse them.
    static const int ids[4] = {sky::Shader::PropertyToID("_P0"), sky::Shader::PropertyToID("_P1"),
                               sky::Shader::PropertyToID("_P2"), sky::Shader::PropertyToID("_P3")};
    const sky::Vec3 p0 = Point(props, ids[0]), p1 = Point(props, ids[1]), p2 = Point(props, ids[2]),
                    p3 = Point(props, ids[3]);
    const float u = 1 - t;
    // The weights add up to 1: t = 0 gives p0, t = 1 gives p3, and t = 0.5 mixes them 1/8, 3/8,
    // 3/8, 1/8.
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

}  // namespace

void RegisterSkirtDeformProgram() {
    static bool done = false;
    if (done) return;
    done = true;
    sky::ShaderProgram program{kSkirtDeformProgram, {}, {"_MainTex", "_P0", "_P1", "_P2", "_P3"}};
    program.bendSlices = kSlices;
    program.bend = BendAlongCurve;
    sky::Shader::Register(std::move(program));
}

}  // namespace content
