#pragma once

#include "engine/math/Geometry.h"

namespace engine {

// A stream of chance that is the same on every machine for one seed.
class Random {
 public:
  explicit Random(uint64_t seed = 0) : _state(seed) {}

  uint64_t Bits();
  // From 0 up to, but not including, 1.
  double Fraction();
  // `end` is left out; an empty range gives `first`.
  int Range(int first, int end);
  float Range(float from, float to);
  Vec2 InsideUnitCircle();

 private:
  uint64_t _state;
};

// The running engine's stream, seeded from its options.
Random& Chance();

}  // namespace engine
