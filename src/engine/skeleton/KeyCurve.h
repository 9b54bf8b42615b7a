#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/tween/Ease.h"

namespace engine {

// One or two numbers over time. Before its first key and after its last, it holds that key's value.
class KeyCurve {
 public:
  // Reads keys such as "0: 1, 0.3: 1.2 0.8 out, 1: 1"; a single number serves for both. Throws `ReadError`.
  static KeyCurve Parse(std::string_view text);

  Vec2 At(float time) const;

 private:
  struct Key {
    float Time = 0;
    Vec2 Numbers;
    // The ease that leads up to this key; without one the value jumps.
    std::optional<Ease> Approach = Ease::InOutSine;
  };

  static Key ParseKey(std::string_view text);

  std::vector<Key> _keys;
};

}  // namespace engine
