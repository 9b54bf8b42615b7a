/*
 * Measures objects and lets their controllers size and place them. `RequestLayout` only queues an
 * object; in the layout phase the queue climbs to the parents that depend on it and rebuilds the
 * collected roots, inner ones first. A rebuild settles the widths completely before the heights,
 * since a height can depend on the width.
 */
#include "engine/ui/Layout.h"

#include <algorithm>

#include "engine/scene/System.h"
#include "engine/ui/EnabledComponents.h"

namespace engine {
namespace {

// Settles on one value among several elements: the highest priority wins, and the largest value
// among equals. A negative value is no opinion. After 40 and 60 at priority 0, a 20 at priority 1
// gives 20; with no opinion at all the result is 0.
class Opinion {
 public:
  void Consider(float value, int priority) {
    if (value < 0 || priority < _priority) return;
    _value = priority > _priority ? value : std::max(_value, value);
    _priority = priority;
  }
  float Result() const { return _value; }

 private:
  float _value = 0;
  int _priority = INT32_MIN;
};

void CalculateSizes(const SceneObject& object, Axis axis) {
  if (!object.ActiveInHierarchy()) return;
  if (!FirstEnabled<ILayoutElement>(object) && !object.Get<ILayoutController>()) return;
  // Children first, so that a group can add up sizes that are already known.
  for (int index = 0; index < object.ChildCount(); ++index) CalculateSizes(object.Child(index), axis);
  ForEachEnabled<ILayoutElement>(object, [axis](auto& element) { element.CalculateLayoutInput(axis); });
}

void ApplyLayout(const SceneObject& object, Axis axis) {
  if (!object.ActiveInHierarchy() || !FirstEnabled<ILayoutController>(object)) return;
  // Controllers that size their own object run before those that arrange children, which need that
  // size. The children follow, once their parent is done.
  for (const bool groups : {false, true}) {
    ForEachEnabled<ILayoutController>(object, [&](auto& controller) {
      if (controller.ArrangesChildren() == groups) controller.SetLayout(axis);
    });
  }
  for (int index = 0; index < object.ChildCount(); ++index) ApplyLayout(object.Child(index), axis);
}

bool ParentCaresAbout(const SceneObject& child) {
  if (!child.Parent()) return false;
  bool sizesItself = false;
  ForEachEnabled<ILayoutController>(child, [&](auto& own) { sizesItself |= !own.ArrangesChildren(); });
  bool cares = false;
  ForEachEnabled<ILayoutController>(*child.Parent(), [&](auto& group) {
    // A parent that only places its children matters when the child sets its own size, as its
    // neighbours may have to move.
    cares |= group.SizesChildren() || (sizesItself && group.ArrangesChildren());
  });
  return cares;
}

class LayoutQueue : public System {
 public:
  std::vector<Ref<SceneObject>> Changed;

  void Run(Phase phase) override {
    if (phase != Phase::Layout) return;
    std::vector<SceneObject*> roots;
    // The queue is taken whole, so requests made during the rebuild wait for the next run.
    for (Ref<SceneObject> object : std::exchange(Changed, {})) {
      if (!object || !object->ActiveInHierarchy()) continue;
      // Inner ones go first, as a group may go by the size that a child has just given itself.
      for (; object; object = ParentCaresAbout(*object) ? object->Parent() : nullptr) {
        if (!FirstEnabled<ILayoutController>(*object)) continue;
        // Moves a root already listed to the end. If two children of one group changed, the group
        // is rebuilt once, after both.
        std::erase(roots, object.Pointer());
        roots.push_back(object);
      }
    }
    for (SceneObject* root : roots) Guard([&] { RebuildLayout(*root); });
  }
};

}  // namespace

LayoutSizes MeasureLayout(const SceneObject& object, Axis axis) {
  Opinion min, preferred, flexible;
  ForEachEnabled<ILayoutElement>(object, [&](ILayoutElement& element) {
    const LayoutSizes sizes = element.Sizes(axis);
    min.Consider(sizes.Min, element.LayoutPriority());
    preferred.Consider(sizes.Preferred, element.LayoutPriority());
    flexible.Consider(sizes.Flexible, element.LayoutPriority());
  });
  // The preferred size is never below the minimum: 50 and 30 give 50.
  return {min.Result(), std::max(min.Result(), preferred.Result()), flexible.Result()};
}

void RebuildLayout(SceneObject& root) {
  for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
    CalculateSizes(root, axis);
    ApplyLayout(root, axis);
  }
}

void RequestLayout(SceneObject& object) { SystemOf<LayoutQueue>().Changed.emplace_back(object); }

}  // namespace engine
