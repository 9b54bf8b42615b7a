#pragma once

#include "engine/scene/Component.h"

namespace engine {

enum class Axis { Horizontal, Vertical };

constexpr float Along(Vec2 vector, Axis axis) { return axis == Axis::Horizontal ? vector.X : vector.Y; }
constexpr Vec2 WithAlong(Vec2 vector, Axis axis, float value) {
  return axis == Axis::Horizontal ? Vec2{value, vector.Y} : Vec2{vector.X, value};
}

// What a rectangle asks for on one axis. A negative number gives no opinion.
struct LayoutSizes {
  float Min = -1;
  float Preferred = -1;
  // Its share of the space left over.
  float Flexible = -1;
};

// A component with a say in its rectangle's size.
class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  // Children are asked before their parent, and widths are final before heights are asked for.
  virtual void CalculateLayoutInput(Axis) {}
  virtual LayoutSizes Sizes(Axis axis) = 0;
  // Among the opinions on one object the highest priority holds, and then the largest number.
  virtual int LayoutPriority() const { return 0; }
};

// A component that sizes its own rectangle or arranges its children.
class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayout(Axis axis) = 0;
  // Those that size only themselves go first.
  virtual bool ArrangesChildren() const = 0;
  // Whether what the children ask for, and not just the size they have, matters to it.
  virtual bool SizesChildren() const { return false; }
};

// The combined answer of the object's enabled elements: nothing negative, and preferred at least minimum.
LayoutSizes MeasureLayout(const SceneObject& object, Axis axis);

// Lays out a subtree at once: widths from the leaves up, then places from the root down; then the same for
// heights. Objects that take no part in layout end the walk.
void RebuildLayout(SceneObject& root);

// Says that the object asks for another size. Whatever depends on that is rebuilt before the next drawing.
void RequestLayout(SceneObject& object);

}  // namespace engine
