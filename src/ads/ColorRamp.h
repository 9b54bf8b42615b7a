#pragma once

#include <span>
#include "engine/math/Geometry.h"
#include "engine/math/Math.h"

namespace moonmill {

// The colour at a position from 0, the first, to `colors.size() - 1`, the last, which also holds beyond that.
// White when there are none.
inline engine::Color ColorAlong(std::span<const engine::Color> colors, float position) {
  if (colors.empty()) return {1, 1, 1, 1};
  if (!(position < static_cast<float>(colors.size() - 1))) return colors.back();
  if (position <= 0) return colors.front();
  const auto index = static_cast<size_t>(position);
  return engine::Lerp(colors[index], colors[index + 1], position - static_cast<float>(index));
}

}  // namespace moonmill
