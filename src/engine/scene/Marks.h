#pragma once

#include <cstdint>

namespace engine::mark {

// The bits of `Component::Marks`: what the walks over the tree look for, so that they pass over the objects
// that hold none of it without reading their components. A class sets its own bit and keeps its base's.
// The first `Counted` are also counted over each subtree, so that a walk passes over whole subtrees.
constexpr uint32_t Drawable = 1 << 0;
constexpr uint32_t Canvas = 1 << 1;
constexpr int Counted = 2;

// A drawable that draws its object's other drawables and descendants itself.
constexpr uint32_t DrawsChildren = 1 << 2;
constexpr uint32_t CanvasGroup = 1 << 3;
constexpr uint32_t Button = 1 << 4;
constexpr uint32_t Mask = 1 << 5;
constexpr uint32_t RectClip = 1 << 6;

}  // namespace engine::mark
