#pragma once

#include <vector>

#include "engine/serial/Archive.h"
#include "engine/tween/Ease.h"

namespace engine {

// A number that changes over time. Data lists its keys in order: [[0, 0], [1, 1, "OutQuad"]].
struct Curve {
  struct Key {
    float Time = 0;
    float Value = 0;
    // How the curve gets here from the key before.
    Ease Arrival = Ease::Linear;
  };

  std::vector<Key> Keys;

  bool Empty() const { return Keys.empty(); }
  float EndTime() const { return Empty() ? 0 : Keys.back().Time; }
  // Outside the keys this is exactly the nearest key's value; an empty curve gives 0.
  float Evaluate(float time) const;
};

template <>
struct Codec<Curve> {
  static void Read(Reader& reader, const Value& value, Curve& field);
  static Value Write(const WriteOptions&, const Curve& field);
};

}  // namespace engine
