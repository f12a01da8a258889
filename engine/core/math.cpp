/*
 * Holds the longer quaternion and matrix routines. Euler angles become a quaternion through
 * AngleAxis, TRS turns a rotation into a matrix together with scale and translation, and Inverse
 * undoes such a matrix. Rotations are expected to be unit quaternions, and matrices to have a
 * bottom row of 0, 0, 0, 1.
 */
#include "engine/core/math.h"

#include <algorithm>

namespace sky {

Quat Quat::Euler(float xDeg, float yDeg, float zDeg) {
    // Rotation order z, x, y (y applied last), as a 2D game with an occasional y flip expects.
    Quat qx = AngleAxis(xDeg, {1, 0, 0});
    Quat qy = AngleAxis(yDeg, {0, 1, 0});
    Quat qz = AngleAxis(zDeg, {0, 0, 1});
    return qy * qx * qz;
}

Quat Quat::AngleAxis(float deg, const Vec3& axis) {
    Vec3 n = axis.Normalized();
    // Half the angle, because rotating a vector applies the quaternion twice: 90 degrees about z
    // gives (0, 0, 0.7071, 0.7071).
    float h = deg * kDeg2Rad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quat Quat::Slerp(const Quat& a, const Quat& b0, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    Quat b = b0;
    float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // q and -q are the same rotation, so flipping b makes the blend take the shorter way round.
    if (d < 0) {
        d = -d;
        b = {-b.x, -b.y, -b.z, -b.w};
    }
    float wa, wb;
    // For nearly equal rotations sin(th) vanishes, so linear weights replace the division and the
    // normalising below restores unit length. At 90 degrees apart and t 0.5, d is 0.7071 and both
    // weights are 0.541.
    if (d > 0.9995f) {
        wa = 1 - t;
        wb = t;
    } else {
        float th = std::acos(d);
        float s = std::sin(th);
        wa = std::sin((1 - t) * th) / s;
        wb = std::sin(t * th) / s;
    }
    Quat r{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
    float l = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z + r.w * r.w);
    return {r.x / l, r.y / l, r.z / l, r.w / l};
}

static float Wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    // A tiny negative such as -1e-6 becomes exactly 360 when 360 is added in float; this brings it
    // back to 0.
    if (r >= 360.0f) r -= 360.0f;
    return r;
}

Vec3 Quat::EulerAngles() const {
    // Inverse of Euler(): q = qy * qx * qz.
    float sinX = 2 * (w * x - y * z);
    // Rounding can push the value just past 1, where asin returns NaN.
    sinX = std::clamp(sinX, -1.0f, 1.0f);
    float ex, ey, ez;
    // Beyond about 89.2 degrees of x, the y and z turns share almost the same axis, so z is set to
    // 0 and y carries the whole turn.
    if (std::fabs(sinX) > 0.9999f) {
        ex = std::asin(sinX);
        ey = std::atan2(-2 * (x * z - w * y), 1 - 2 * (y * y + z * z));
        ez = 0;
    } else {
        ex = std::asin(sinX);
        ey = std::atan2(2 * (x * z + w * y), 1 - 2 * (x * x + y * y));
        ez = std::atan2(2 * (x * y + w * z), 1 - 2 * (x * x + z * z));
    }
    return {Wrap360(ex * kRad2Deg), Wrap360(ey * kRad2Deg), Wrap360(ez * kRad2Deg)};
}

Vec3 Quat::operator*(const Vec3& v) const {
    Vec3 u{x, y, z};
    Vec3 t = Vec3::Cross(u, v) * 2.0f;
    return v + t * w + Vec3::Cross(u, t);
}

Mat4 Mat4::TRS(const Vec3& t, const Quat& r, const Vec3& s) {
    Mat4 out;
    // Each column is where a unit axis lands, so a point is scaled first, then rotated, then
    // moved.
    Vec3 cx = r * Vec3{1, 0, 0} * s.x;
    Vec3 cy = r * Vec3{0, 1, 0} * s.y;
    Vec3 cz = r * Vec3{0, 0, 1} * s.z;
    out.m[0][0] = cx.x; out.m[0][1] = cx.y; out.m[0][2] = cx.z; out.m[0][3] = 0;
    out.m[1][0] = cy.x; out.m[1][1] = cy.y; out.m[1][2] = cy.z; out.m[1][3] = 0;
    out.m[2][0] = cz.x; out.m[2][1] = cz.y; out.m[2][2] = cz.z; out.m[2][3] = 0;
    out.m[3][0] = t.x; out.m[3][1] = t.y; out.m[3][2] = t.z; out.m[3][3] = 1;
    return out;
}

// Column c of the result is this matrix applied to column c of o, so the product applies o first.
Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += m[k][row] * o.m[c][k];
            r.m[c][row] = s;
        }
    return r;
}

Vec3 Mat4::MultiplyPoint(const Vec3& p) const {
    return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
            m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
            m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
}

Vec3 Mat4::MultiplyVector(const Vec3& v) const {
    return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
            m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

Mat4 Mat4::Inverse() const {
    // Affine inverse of the upper 3x3 plus translation; zero scale gives a zero matrix.
    const float a = m[0][0], b = m[1][0], c = m[2][0];
    const float d = m[0][1], e = m[1][1], f = m[2][1];
    const float g = m[0][2], h = m[1][2], i = m[2][2];
    float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    Mat4 r;
    // The determinant is the cube of a uniform scale, so scales below about 0.0001 also land here.
    // Points then all map to the origin.
    if (std::fabs(det) < 1e-12f) {
        for (auto& col : r.m)
            for (float& v : col) v = 0;
        r.m[3][3] = 1;
        return r;
    }
    float inv = 1.0f / det;
    float i00 = (e * i - f * h) * inv, i01 = (c * h - b * i) * inv, i02 = (b * f - c * e) * inv;
    float i10 = (f * g - d * i) * inv, i11 = (a * i - c * g) * inv, i12 = (c * d - a * f) * inv;
    float i20 = (d * h - e * g) * inv, i21 = (b * g - a * h) * inv, i22 = (a * e - b * d) * inv;
    r.m[0][0] = i00; r.m[1][0] = i01; r.m[2][0] = i02;
    r.m[0][1] = i10; r.m[1][1] = i11; r.m[2][1] = i12;
    r.m[0][2] = i20; r.m[1][2] = i21; r.m[2][2] = i22;
    Vec3 t{m[3][0], m[3][1], m[3][2]};
    // The old translation has to go through the inverted 3x3 part: scale 2 with translation 10
    // inverts to scale 0.5 with translation -5, which takes 16 back to 3.
    r.m[3][0] = -(i00 * t.x + i01 * t.y + i02 * t.z);
    r.m[3][1] = -(i10 * t.x + i11 * t.y + i12 * t.z);
    r.m[3][2] = -(i20 * t.x + i21 * t.y + i22 * t.z);
    return r;
}

}  // namespace sky
