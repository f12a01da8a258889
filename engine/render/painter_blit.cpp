// The blit: axis-aligned textured rectangles drawn row by row straight from
// the texels, with the triangle path's coverage and arithmetic. Alpha "over"
// rows run four channels per vector operation, two pixels at a time where the
// processor has 256-bit vectors; every form computes
// dst = src * (a, a, a, 1) + dst * (1 - a) with the same operations in the same
// order as the triangle path, so each pixel matches it bit for bit.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "engine/render/painter.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define SKY_BLIT_X86 1
#endif

namespace sky {

namespace {

inline int ClampIndex(int i, int n) { return i < 0 ? 0 : i >= n ? n - 1 : i; }

// std::floor for the clamped texel coordinates (well inside int64), without a library call.
inline int64_t FloorToInt64(double v) {
    const int64_t t = static_cast<int64_t>(v);
    return static_cast<double>(t) > v ? t - 1 : t;
}

// Texel by texel along one row, in 16.16 fixed point, clamped to the texture.
struct TexelWalk {
    const Texture* texture;
    const Color32* texels;
    int tw, th;
    int64_t fu, fv, stepU, stepV;
    // The texels of the next n pixels when they lie side by side in one row (an
    // unscaled, unflipped, unclamped span), else null.
    const Color32* Run(int n) const {
        if (stepV != 0 || stepU != 65536) return nullptr;
        const int64_t tx = fu >> 16, ty = fv >> 16;
        if (tx < 0 || tx + n > tw || ty < 0 || ty >= th) return nullptr;
        return texels + static_cast<size_t>(ty) * static_cast<size_t>(tw) + static_cast<size_t>(tx);
    }
    Color32 Next() {
        const int tx = ClampIndex(static_cast<int>(fu >> 16), tw), ty = ClampIndex(static_cast<int>(fv >> 16), th);
        fu += stepU, fv += stepV;
        return texels[static_cast<size_t>(ty) * static_cast<size_t>(tw) + static_cast<size_t>(tx)];
    }
};

// A byte to a float channel: an exact division, the same float the triangle path's table holds.
inline float Channel(uint8_t v) { return static_cast<float>(v) / 255.0f; }

// The wide path multiplies in double by 1/255 and rounds once to float instead of
// dividing: for every byte value that lands on the very same float.
constexpr bool DoubleProductMatchesDivision() {
    for (int v = 0; v < 256; ++v)
        if (static_cast<float>(static_cast<double>(v) * (1.0 / 255.0)) != static_cast<float>(v) / 255.0f) return false;
    return true;
}
static_assert(DoubleProductMatchesDivision());

inline void OverScalar(Color& d, Color32 s32, const Color& c, bool tinted) {
    Color src{Channel(s32.r), Channel(s32.g), Channel(s32.b), Channel(s32.a)};
    if (tinted) src = {src.r * c.r, src.g * c.g, src.b * c.b, src.a * c.a};
    const float sa = src.a, ia = 1 - sa;
    d = {src.r * sa + d.r * ia, src.g * sa + d.g * ia, src.b * sa + d.b * ia, sa + d.a * ia};
}

// Premultiplied float texels, (r a, g a, b a, a): the very floats the blend
// makes first, for textures blitted unscaled and untinted (most sprites), with
// the bytes each row was made from. A span is used only while its bytes still
// match the texture's, so a texture changed in any way is converted again.
class PremultipliedTexels {
public:
    // The converted texels tx .. tx + n - 1 of row ty, or null for a texture too big to keep.
    const float* Span(const Texture& t, int ty, int tx, int n) {
        const int w = t.width(), h = t.height();
        const size_t texels = static_cast<size_t>(w) * static_cast<size_t>(h);
        if (texels > kMaxTexels / 4) return nullptr;
        if (m_last && m_lastTexture == &t && m_last->width == w && m_last->height == h) return Rows(*m_last, t, ty, tx, n);
        auto it = m_entries.find(&t);
        if (it == m_entries.end() || it->second.width != w || it->second.height != h) {
            if (it != m_entries.end()) m_texels -= it->second.bytes.size(), m_entries.erase(it);
            if (m_texels + texels > kMaxTexels) m_entries.clear(), m_texels = 0;  // textures come and go: start over
            m_last = nullptr;
            it = m_entries.emplace(&t, Entry{w, h, std::vector<Color32>(texels), std::vector<float>(texels * 4),
                                             std::vector<bool>(static_cast<size_t>(h))}).first;
            m_texels += texels;
        }
        m_last = &it->second, m_lastTexture = &t;
        return Rows(it->second, t, ty, tx, n);
    }

private:
    struct Entry {
        int width = 0, height = 0;
        std::vector<Color32> bytes;
        std::vector<float> pre;
        std::vector<bool> rowReady;
    };
    const float* Rows(Entry& e, const Texture& t, int ty, int tx, int n) {
        const int w = e.width;
        const size_t row = static_cast<size_t>(ty) * static_cast<size_t>(w);
        const Color32* src = t.pixels32().data() + row;
        if (!e.rowReady[static_cast<size_t>(ty)] ||
            std::memcmp(&e.bytes[row + static_cast<size_t>(tx)], src + tx, static_cast<size_t>(n) * sizeof(Color32)) != 0)
            ConvertRow(e, src, row, w, ty);
        return &e.pre[(row + static_cast<size_t>(tx)) * 4];
    }
    static constexpr size_t kMaxTexels = size_t{1} << 20;
    static void ConvertRow(Entry& e, const Color32* src, size_t row, int w, int ty) {
        std::memcpy(&e.bytes[row], src, static_cast<size_t>(w) * sizeof(Color32));
        for (int x = 0; x < w; ++x) {
            const Color32 c = src[x];
            const float a = Channel(c.a);
            float* p = &e.pre[(row + static_cast<size_t>(x)) * 4];
            p[0] = Channel(c.r) * a, p[1] = Channel(c.g) * a, p[2] = Channel(c.b) * a, p[3] = a * 1.0f;
        }
        e.rowReady[static_cast<size_t>(ty)] = true;
    }
    std::unordered_map<const Texture*, Entry> m_entries;
    size_t m_texels = 0;
    Entry* m_last = nullptr;  // the entry of the texture asked for last (rows come in runs)
    const Texture* m_lastTexture = nullptr;
};

PremultipliedTexels& Premultiplied() {
    static PremultipliedTexels cache;
    return cache;
}

#if defined(SKY_BLIT_X86)
inline uint32_t Word(Color32 c) {
    uint32_t w;
    std::memcpy(&w, &c, sizeof w);
    return w;
}

inline void OverSse(Color& d, Color32 s32, __m128 tint, bool tinted) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i lanes = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(Word(s32))), zero), zero);
    __m128 src = _mm_div_ps(_mm_cvtepi32_ps(lanes), _mm_set1_ps(255.0f));
    if (tinted) src = _mm_mul_ps(src, tint);
    const __m128 one = _mm_set1_ps(1.0f);
    const __m128 a = _mm_shuffle_ps(src, src, _MM_SHUFFLE(3, 3, 3, 3));
    // (a, a, a, 1): the alpha lane keeps the source alpha itself.
    const __m128 keep = _mm_or_ps(_mm_and_ps(a, _mm_castsi128_ps(_mm_setr_epi32(-1, -1, -1, 0))),
                                  _mm_and_ps(one, _mm_castsi128_ps(_mm_setr_epi32(0, 0, 0, -1))));
    float* p = &d.r;
    const __m128 out = _mm_add_ps(_mm_mul_ps(src, keep), _mm_mul_ps(_mm_loadu_ps(p), _mm_sub_ps(one, a)));
    _mm_storeu_ps(p, out);
}

uint64_t OverRowSse(Color* d, int n, TexelWalk walk, const Color& c, bool tinted) {
    const __m128 tint = _mm_setr_ps(c.r, c.g, c.b, c.a);
    uint64_t shaded = 0;
    for (int i = 0; i < n; ++i) {
        const Color32 s32 = walk.Next();
        if (s32.a == 0) continue;
        ++shaded;
        OverSse(d[i], s32, tint, tinted);
    }
    return shaded;
}

// Two pixels of alpha "over" from two texels packed in one word (first in the low half).
__attribute__((target("avx2"))) inline void OverPairAvx2(float* p, uint64_t pair, bool in0, bool in1, __m256 tint,
                                                        bool tinted) {
    const __m256 one = _mm256_set1_ps(1.0f);
    const __m256d inv255 = _mm256_set1_pd(1.0 / 255.0);
    const __m128i bytes = _mm_cvtsi64_si128(static_cast<long long>(pair));
    const __m128 lo = _mm256_cvtpd_ps(_mm256_mul_pd(_mm256_cvtepi32_pd(_mm_cvtepu8_epi32(bytes)), inv255));
    const __m128 hi = _mm256_cvtpd_ps(_mm256_mul_pd(_mm256_cvtepi32_pd(_mm_cvtepu8_epi32(_mm_srli_si128(bytes, 4))), inv255));
    __m256 src = _mm256_set_m128(hi, lo);
    if (tinted) src = _mm256_mul_ps(src, tint);
    const __m256 a = _mm256_permute_ps(src, _MM_SHUFFLE(3, 3, 3, 3));
    const __m256 keep = _mm256_blend_ps(a, one, 0x88);
    const __m256 dst = _mm256_loadu_ps(p);
    __m256 out = _mm256_add_ps(_mm256_mul_ps(src, keep), _mm256_mul_ps(dst, _mm256_sub_ps(one, a)));
    if (!(in0 && in1))  // a transparent texel leaves its pixel exactly as it was
        out = in0 ? _mm256_blend_ps(out, dst, 0xF0) : _mm256_blend_ps(out, dst, 0x0F);
    _mm256_storeu_ps(p, out);
}

__attribute__((target("avx2"))) uint64_t OverRowAvx2(Color* d, int n, TexelWalk walk, const Color& c, bool tinted) {
    const __m256 tint = _mm256_setr_ps(c.r, c.g, c.b, c.a, c.r, c.g, c.b, c.a);
    constexpr uint64_t kAlphas = 0xFF000000FF000000ull;
    uint64_t shaded = 0;
    int i = 0;
    const Color32* run = walk.Run(n);
    const float* pre = run && !tinted ? Premultiplied().Span(*walk.texture, static_cast<int>(walk.fv >> 16),
                                                             static_cast<int>(walk.fu >> 16), n)
                                      : nullptr;
    if (pre) {
        const __m256 one = _mm256_set1_ps(1.0f);
        for (; i + 2 <= n; i += 2) {
            uint64_t pair;
            std::memcpy(&pair, run + i, sizeof pair);
            if ((pair & kAlphas) == 0) continue;
            const bool in0 = (pair & 0xFF000000ull) != 0, in1 = (pair >> 56) != 0;
            shaded += static_cast<uint64_t>(in0) + static_cast<uint64_t>(in1);
            float* p = &d[i].r;
            const __m256 src = _mm256_loadu_ps(pre + 4 * i);  // already src * (a, a, a, 1)
            const __m256 dst = _mm256_loadu_ps(p);
            const __m256 ia = _mm256_sub_ps(one, _mm256_permute_ps(src, _MM_SHUFFLE(3, 3, 3, 3)));
            __m256 out = _mm256_add_ps(src, _mm256_mul_ps(dst, ia));
            if (!(in0 && in1)) out = in0 ? _mm256_blend_ps(out, dst, 0xF0) : _mm256_blend_ps(out, dst, 0x0F);
            _mm256_storeu_ps(p, out);
        }
        walk.fu += static_cast<int64_t>(i) * walk.stepU;
    } else if (run) {
        for (; i + 2 <= n; i += 2) {
            uint64_t pair;
            std::memcpy(&pair, run + i, sizeof pair);
            if ((pair & kAlphas) == 0) continue;
            const bool in0 = (pair & 0xFF000000ull) != 0, in1 = (pair >> 56) != 0;
            shaded += static_cast<uint64_t>(in0) + static_cast<uint64_t>(in1);
            OverPairAvx2(&d[i].r, pair, in0, in1, tint, tinted);
        }
        walk.fu += static_cast<int64_t>(i) * walk.stepU;
    } else {
        for (; i + 2 <= n; i += 2) {
            const Color32 c0 = walk.Next(), c1 = walk.Next();
            const bool in0 = c0.a != 0, in1 = c1.a != 0;
            if (!in0 && !in1) continue;
            shaded += static_cast<uint64_t>(in0) + static_cast<uint64_t>(in1);
            OverPairAvx2(&d[i].r, static_cast<uint64_t>(Word(c0)) | (static_cast<uint64_t>(Word(c1)) << 32), in0, in1,
                         tint, tinted);
        }
    }
    if (i < n) {
        const Color32 s32 = walk.Next();
        if (s32.a != 0) ++shaded, OverScalar(d[i], s32, c, tinted);
    }
    return shaded;
}

bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

}  // namespace

bool Painter::BlitQuad(const DrawVertex q[4], const Prepared& p, const Color& tint) {
    if (p.fn || p.lit || !p.direct) return false;
    const Vec2 p0 = WorldToPixel(q[0].position), p1 = WorldToPixel(q[1].position), p3 = WorldToPixel(q[3].position);
    const Vec2 e1 = p1 - p0, e2 = p3 - p0;
    constexpr float kEps = 1e-4f;
    const bool aligned = (std::abs(e1.y) < kEps && std::abs(e2.x) < kEps) || (std::abs(e1.x) < kEps && std::abs(e2.y) < kEps);
    const float det = e1.x * e2.y - e1.y * e2.x;
    if (!aligned || !(std::abs(det) >= 1e-6f) || !std::isfinite(det)) return false;
    // Pixel to uv: uv = uv0 + s (uv1 - uv0) + t (uv3 - uv0) with (s, t) solving p = p0 + s e1 + t e2.
    const float inv = 1.0f / det;
    const float sx = e2.y * inv, sy = -e2.x * inv, tx = -e1.y * inv, ty = e1.x * inv;
    const Vec2 du{q[1].uv.x - q[0].uv.x, q[1].uv.y - q[0].uv.y}, dv{q[3].uv.x - q[0].uv.x, q[3].uv.y - q[0].uv.y};
    const float dudx = du.x * sx + dv.x * tx, dudy = du.x * sy + dv.x * ty;
    const float dvdx = du.y * sx + dv.y * tx, dvdy = du.y * sy + dv.y * ty;
    const Vec2 p2 = p0 + e1 + e2;
    const float xmin = std::min({p0.x, p1.x, p2.x, p3.x}), xmax = std::max({p0.x, p1.x, p2.x, p3.x});
    const float ymin = std::min({p0.y, p1.y, p2.y, p3.y}), ymax = std::max({p0.y, p1.y, p2.y, p3.y});
    // The triangle path's fill rule on a rectangle: left and top edges in, right and bottom out.
    const int x0 = std::max(PixelCeil((xmin - 0.5f)), PixelFloor(m_clip.x));
    const int x1 = std::min(PixelCeil((xmax - 0.5f)), PixelFloor(m_clip.xMax()));
    const int y0 = std::max(PixelFloor((ymin - 0.5f)) + 1, PixelFloor(m_clip.y));
    const int y1 = std::min(PixelFloor((ymax - 0.5f)) + 1, PixelFloor(m_clip.yMax()));
    const Color c = q[0].color * tint;
    const Texture& t = *p.direct;
    const int tw = t.width(), th = t.height();
    auto& px = m_target.pixels();
    const int w = m_target.width();
    // Texel coordinates step in 16.16 fixed point along a row; one floor per row.
    const int64_t stepU = static_cast<int64_t>(std::nearbyint(static_cast<double>(dudx) * tw * 65536.0));
    const int64_t stepV = static_cast<int64_t>(std::nearbyint(static_cast<double>(dvdx) * th * 65536.0));
    for (int y = y0; y < y1; ++y) {
        const float cy = static_cast<float>(y) + 0.5f - p0.y;
        const float cx = static_cast<float>(x0) + 0.5f - p0.x;
        // Clamped so a wild coordinate cannot overflow the fixed-point step.
        const double u = std::clamp(static_cast<double>(q[0].uv.x + dudx * cx + dudy * cy) * tw, -1e6, 1e6);
        const double v = std::clamp(static_cast<double>(q[0].uv.y + dvdx * cx + dvdy * cy) * th, -1e6, 1e6);
        const int64_t fu = FloorToInt64(u * 65536.0), fv = FloorToInt64(v * 65536.0);
        if (y + 1 < y1)  // the next row's pixels are on their way while this one blends
            for (int x = x0; x < x1; x += 4) __builtin_prefetch(&px[static_cast<size_t>(y + 1) * w + static_cast<size_t>(x)], 1);
        BlitRow(&px[static_cast<size_t>(y) * w], x0, x1, fu, fv, stepU, stepV, t, c, p.blend);
    }
    return true;
}

void Painter::BlitRow(Color* row, int x0, int x1, int64_t fu, int64_t fv, int64_t stepU, int64_t stepV, const Texture& t,
                      const Color& c, const BlendState& blend) {
    if (x1 <= x0) return;
    TexelWalk walk{&t, t.pixels32().data(), t.width(), t.height(), fu, fv, stepU, stepV};
    if (!(blend == BlendState::From(BlendMode::Alpha))) {
        const bool skipClear = SkipsTransparent(blend);
        for (int x = x0; x < x1; ++x) {
            const Color32 s = walk.Next();
            if (skipClear && s.a == 0) continue;
            ++m_pixelsShaded;
            const Color src{Channel(s.r) * c.r, Channel(s.g) * c.g, Channel(s.b) * c.b, Channel(s.a) * c.a};
            row[x] = Blend(blend, src, row[x]);
        }
        return;
    }
    const bool tinted = !(c == Color::White());  // a white tint multiplies by one: skipped, same result
#if defined(SKY_BLIT_X86)
    m_pixelsShaded += HasAvx2() ? OverRowAvx2(row + x0, x1 - x0, walk, c, tinted) : OverRowSse(row + x0, x1 - x0, walk, c, tinted);
#else
    for (int x = x0; x < x1; ++x) {
        const Color32 s = walk.Next();
        if (s.a == 0) continue;
        ++m_pixelsShaded;
        OverScalar(row[x], s, c, tinted);
    }
#endif
}

}  // namespace sky
