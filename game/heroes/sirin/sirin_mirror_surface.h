#pragma once
// The surface of the pyro hero's magic mirror: a raw-image graphic that draws
// its texture (the battlefield snapshot) through its own mesh, blockily inside
// an oval of 25 spans on a 33 x 36 grid, or, once cracked, as 96 glass shards
// over the whole screen that spin, drift outward and fade as the cut runs.
#include <array>

#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

class SirinMirrorSurface : public sky::RawImage {
    SKY_COMPONENT(SirinMirrorSurface)

public:
    struct Span {
        int x0, x1, row;
    };
    static constexpr int kColumns = 33, kRows = 36, kGlassColumns = 8, kGlassRows = 6;
    static const std::array<Span, 25> MirrorSpans;

    float cut = -1;  // the shatter's progress; -1 before it
    sky::TexturePtr shardUV;
    bool cracked = false;

    void SetSnapshot(sky::TexturePtr snapshot, sky::TexturePtr offsetMap);
    void SetPose(float progress, bool showCrackedScreen);
    // The mirror box fitted into a rect of this size at 33:36.
    static sky::Vec2 MirrorBox(sky::Vec2 rectSize);
    // The jittered glass grid point (x 0..8, y 0..6), in 0..1 of the rect.
    static sky::Vec2 GlassPoint(int x, int y);

protected:
    void OnPopulateMesh(sky::VertexHelper& vh) override;

private:
    void PopulateMirror(sky::VertexHelper& vh, sky::Vec2 size) const;
    void PopulateCracked(sky::VertexHelper& vh, sky::Vec2 size) const;
    void Shard(sky::VertexHelper& vh, sky::Vec2 a, sky::Vec2 b, sky::Vec2 c, sky::Vec2 screen, int seed) const;
    static void Triangle(sky::VertexHelper& vh, sky::Vec2 a, sky::Vec2 b, sky::Vec2 c, sky::Vec2 uvA, sky::Vec2 uvB,
                         sky::Vec2 uvC, sky::Color color);
};
