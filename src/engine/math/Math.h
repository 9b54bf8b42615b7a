#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace engine {

inline constexpr float Pi = std::numbers::pi_v<float>;

constexpr float ToRadians(float degrees) { return degrees * Pi / 180; }
constexpr float ToDegrees(float radians) { return radians * 180 / Pi; }

// Unlike std::clamp this tolerates crossed bounds: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
  return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}
inline float MoveTowards(float from, float to, float step) {
  return std::abs(to - from) <= step ? to : from + std::copysign(step, to - from);
}

// Truncates towards zero and stops at the ends of the integer's range; not-a-number gives 0.
template <class Integer>
Integer Saturate(double value) {
  using Limits = std::numeric_limits<Integer>;
  if (std::isnan(value)) return 0;
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  return static_cast<Integer>(value);
}
inline int32_t ToInt32(double value) { return Saturate<int32_t>(value); }
inline int64_t ToInt64(double value) { return Saturate<int64_t>(value); }

// Sums that stop at the ends of the range instead of overflowing.
inline int32_t AddClamped(int32_t a, int32_t b) { return ToInt32(static_cast<double>(a) + b); }
inline int64_t AddClamped(int64_t a, int64_t b) {
  int64_t sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
}

}  // namespace engine
