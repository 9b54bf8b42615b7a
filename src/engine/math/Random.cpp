/*
 * Derives every draw from `Bits`, which advances the state by one step, so the number and order of
 * calls decide what follows.
 */
#include "engine/math/Random.h"

#include "engine/scene/System.h"

namespace engine {

// SplitMix64.
uint64_t Random::Bits() {
  uint64_t bits = _state += 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return bits ^ (bits >> 31);
}

// Keeps the top 53 bits, as many as a double holds exactly, so rounding cannot reach 1.
double Random::Fraction() { return std::ldexp(static_cast<double>(Bits() >> 11), -53); }

int Random::Range(int first, int end) {
  if (end <= first) return first;
  // Subtracts in 64 bits, since the full span of `int` would overflow 32.
  const auto count = static_cast<uint64_t>(int64_t{end} - first);
  return static_cast<int>(first + static_cast<int64_t>(Bits() % count));
}

float Random::Range(float from, float to) { return static_cast<float>(from + (to - from) * Fraction()); }

Vec2 Random::InsideUnitCircle() {
  const float angle = Range(0.0f, 2 * Pi);
  // The square root spreads points evenly by area; without it they would crowd the centre.
  return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Range(0.0f, 1.0f));
}

Random& Chance() { return Use<Random>(); }

}  // namespace engine
