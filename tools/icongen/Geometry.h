#pragma once

#include <cmath>

namespace IconGen {

// A point or direction in pixels (x to the right, y down) or in a drawing's own units.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    float Dot(Vec2 o) const { return x * o.x + y * o.y; }
    float Cross(Vec2 o) const { return x * o.y - y * o.x; }
    float Length() const { return std::sqrt(x * x + y * y); }
    Vec2 Normalized() const {
        const float l = Length();
        return l > 0.0f ? Vec2{x / l, y / l} : Vec2{};
    }
    // Rotated a quarter turn clockwise on screen (y down).
    Vec2 Perp() const { return {-y, x}; }
    static Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
    static Vec2 Polar(float radius, float radians) {
        return {radius * std::cos(radians), radius * std::sin(radians)};
    }
};

constexpr float kPi = 3.14159265358979f;

// x' = a x + c y + e, y' = b x + d y + f.
struct Affine {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, e = 0.0f, f = 0.0f;

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    // The scale the transform applies to lengths (geometric mean of its axes).
    float LengthScale() const { return std::sqrt(std::fabs(a * d - b * c)); }
    // This transform applied after `inner`.
    Affine Then(const Affine& outer) const {
        return {outer.a * a + outer.c * b,           outer.b * a + outer.d * b,
                outer.a * c + outer.c * d,           outer.b * c + outer.d * d,
                outer.a * e + outer.c * f + outer.e, outer.b * e + outer.d * f + outer.f};
    }
    static Affine Translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static Affine Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Affine Scale(float s) { return Scale(s, s); }
    static Affine Rotate(float radians) {
        const float cs = std::cos(radians), sn = std::sin(radians);
        return {cs, sn, -sn, cs, 0, 0};
    }
    // Rotation about a point.
    static Affine RotateAbout(Vec2 centre, float radians) {
        return Translate(-centre.x, -centre.y).Then(Rotate(radians)).Then(Translate(centre.x, centre.y));
    }
};

}  // namespace IconGen
