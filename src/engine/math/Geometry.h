/*
 * Holds the small value types for places, directions, colours, boxes and maps of the plane. The
 * vectors and `Color` do their arithmetic part by part, which is what lets the `Lerp` templates
 * work on them. `Rect` keeps two corners and counts on `Min` not exceeding `Max`, though it does
 * not enforce that. `Affine` stores the images of the two axes and of the origin, so mapping a
 * point takes two scalings and two sums.
 */
#pragma once

#include "engine/math/Math.h"

namespace engine {

struct Vec2 {
  float X = 0, Y = 0;

  float Length() const { return std::hypot(X, Y); }
  // A zero vector stays zero; dividing by its length would give not-a-number.
  Vec2 Normalized() const { return Length() > 0 ? *this / Length() : Vec2{}; }

  constexpr Vec2 operator-() const { return {-X, -Y}; }
  constexpr Vec2 operator+(Vec2 other) const { return {X + other.X, Y + other.Y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {X - other.X, Y - other.Y}; }
  // Axis by axis, as for scaling by a size. The scalar product is `Dot`.
  constexpr Vec2 operator*(Vec2 other) const { return {X * other.X, Y * other.Y}; }
  constexpr Vec2 operator*(float factor) const { return {X * factor, Y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {X / divisor, Y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  // Compares exactly, without a tolerance, so results of different calculations may differ in the
  // last bit.
  bool operator==(const Vec2&) const = default;
};

struct Vec3 {
  float X = 0, Y = 0, Z = 0;

  constexpr Vec3() = default;
  constexpr Vec3(float x, float y, float z = 0) : X(x), Y(y), Z(z) {}
  // Converts implicitly, so `Distance` takes two `Vec2` as well, both at a depth of 0.
  constexpr Vec3(Vec2 flat, float z = 0) : X(flat.X), Y(flat.Y), Z(z) {}
  static constexpr Vec3 All(float value) { return {value, value, value}; }

  constexpr Vec2 XY() const { return {X, Y}; }
  float Length() const { return std::hypot(X, Y, Z); }
  Vec3 Normalized() const { return Length() > 0 ? *this / Length() : Vec3{}; }

  constexpr Vec3 operator-() const { return {-X, -Y, -Z}; }
  constexpr Vec3 operator+(Vec3 other) const { return {X + other.X, Y + other.Y, Z + other.Z}; }
  constexpr Vec3 operator-(Vec3 other) const { return {X - other.X, Y - other.Y, Z - other.Z}; }
  constexpr Vec3 operator*(Vec3 other) const { return {X * other.X, Y * other.Y, Z * other.Z}; }
  constexpr Vec3 operator*(float factor) const { return {X * factor, Y * factor, Z * factor}; }
  constexpr Vec3 operator/(float divisor) const { return {X / divisor, Y / divisor, Z / divisor}; }
  constexpr Vec3& operator+=(Vec3 other) { return *this = *this + other; }
  constexpr Vec3& operator-=(Vec3 other) { return *this = *this - other; }
  bool operator==(const Vec3&) const = default;
};

constexpr float Dot(Vec2 a, Vec2 b) { return a.X * b.X + a.Y * b.Y; }
// Positive when `b` lies counter-clockwise of `a`: (1, 0) and (0, 1) give 1, swapped they give -1.
// Zero means parallel, or that one of them is zero.
constexpr float Cross(Vec2 a, Vec2 b) { return a.X * b.Y - a.Y * b.X; }
inline float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }

// Straight alpha, each channel from 0 to 1. White unless told otherwise.
struct Color {
  float R = 1, G = 1, B = 1, A = 1;

  // Reads 0xRRGGBB: 0xFF8000 gives R = 1, G = 128 / 255 or about 0.5, and B = 0. Bits above the
  // lowest 24 are masked off.
  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }

  constexpr Color operator+(Color other) const {
    return {R + other.R, G + other.G, B + other.B, A + other.A};
  }
  // Nothing is clamped, and alpha takes part: two opaque colours differ by an alpha of 0.
  // Interpolation needs such out-of-range steps between its ends.
  constexpr Color operator-(Color other) const {
    return {R - other.R, G - other.G, B - other.B, A - other.A};
  }
  constexpr Color operator*(Color other) const {
    return {R * other.R, G * other.G, B * other.B, A * other.A};
  }
  constexpr Color operator*(float factor) const { return {R * factor, G * factor, B * factor, A * factor}; }
  bool operator==(const Color&) const = default;
};

struct Rect {
  Vec2 Min, Max;

  // A centre of (4, 4) and a size of (2, 6) give the corners (3, 1) and (5, 7).
  static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }

  constexpr Vec2 Size() const { return Max - Min; }
  constexpr float Width() const { return Max.X - Min.X; }
  constexpr float Height() const { return Max.Y - Min.Y; }
  constexpr Vec2 Centre() const { return (Min + Max) / 2; }
  // The point at a fraction of the rectangle: (0, 0) is the bottom left, (1, 1) the top right.
  constexpr Vec2 At(Vec2 fraction) const { return Min + Size() * fraction; }
  // All four edges belong to the rectangle, so one without any size still contains its single
  // point.
  constexpr bool Contains(Vec2 point) const {
    return point.X >= Min.X && point.X <= Max.X && point.Y >= Min.Y && point.Y <= Max.Y;
  }
  // Strict on purpose of touching edges: spans 0 to 1 and 1 to 2 fail at 1 < 1 and do not overlap.
  constexpr bool Overlaps(const Rect& other) const {
    return Min.X < other.Max.X && other.Min.X < Max.X && Min.Y < other.Max.Y && other.Min.Y < Max.Y;
  }
  constexpr Rect Including(Vec2 point) const {
    return {{std::min(Min.X, point.X), std::min(Min.Y, point.Y)},
            {std::max(Max.X, point.X), std::max(Max.Y, point.Y)}};
  }
  // Has a negative size when the two do not overlap.
  constexpr Rect Intersection(const Rect& other) const {
    return {{std::max(Min.X, other.Min.X), std::max(Min.Y, other.Min.Y)},
            {std::min(Max.X, other.Max.X), std::min(Max.Y, other.Max.Y)}};
  }
  bool operator==(const Rect&) const = default;
};

// Maps the plane: where the two unit axes and the origin end up.
struct Affine {
  Vec2 Right{1, 0}, Up{0, 1}, Origin;

  // Scales first, then turns counter-clockwise, then moves. 90 degrees with a scale of (2, 1) give
  // about (0, 2) for `Right` and (-1, 0) for `Up`.
  static Affine From(Vec2 position, float degrees, Vec2 scale) {
    // Skips the trigonometry for the unturned case and keeps the axes exact.
    if (degrees == 0) return {{scale.X, 0}, {0, scale.Y}, position};
    // One call for both, which gives what `std::sin` and `std::cos` give, for half the time.
    float sine = 0, cosine = 0;
    sincosf(ToRadians(degrees), &sine, &cosine);
    return {Vec2{cosine, sine} * scale.X, Vec2{-sine, cosine} * scale.Y, position};
  }

  // Leaves `Origin` out, so that moving the map does not change a direction or a length; `Point`
  // adds it for places.
  constexpr Vec2 Direction(Vec2 vector) const { return Right * vector.X + Up * vector.Y; }
  constexpr Vec2 Point(Vec2 point) const { return Direction(point) + Origin; }
  // The upright box around a mapped rectangle.
  constexpr Rect Bounds(const Rect& rect) const {
    // Starts from a mapped corner, not from an empty `Rect`, which would draw (0, 0) into the box.
    // All four corners are needed, as a turn can make any of them the outermost.
    return Rect{Point(rect.Min), Point(rect.Min)}
        .Including(Point(rect.Max))
        .Including(Point({rect.Min.X, rect.Max.Y}))
        .Including(Point({rect.Max.X, rect.Min.Y}));
  }
  // The cross product is the signed area onto which the unit square is mapped; it is 0 when the
  // axes are parallel or one has vanished.
  constexpr bool Invertible() const { return Cross(Right, Up) != 0; }
  // A map that flattens the plane has no inverse; the result then sends everything to the origin.
  constexpr Affine Inverse() const {
    if (!Invertible()) return {{}, {}, {}};
    const float area = Cross(Right, Up);
    // The inverse of a two by two matrix. Axes (2, 0) and (0, 4) have an area of 8 and turn into
    // (0.5, 0) and (0, 0.25).
    const Affine turn{Vec2{Up.Y, -Right.Y} / area, Vec2{-Up.X, Right.X} / area, {}};
    // The old origin must land on zero: with those axes and an origin of (6, 8) the new one is
    // (-3, -2).
    return {turn.Right, turn.Up, -turn.Direction(Origin)};
  }
  // Applies `inner` first.
  constexpr Affine operator*(const Affine& inner) const {
    // The axes are directions and must not pick up this map's origin; only the inner origin is a
    // place.
    return {Direction(inner.Right), Direction(inner.Up), Point(inner.Origin)};
  }
  bool operator==(const Affine&) const = default;
};

}  // namespace engine
