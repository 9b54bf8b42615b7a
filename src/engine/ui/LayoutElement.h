#pragma once

#include "engine/ui/Layout.h"

namespace engine {

// States the sizes that its object asks for, over those of its image or label; a negative one is left to
// them. A change shows at the next rebuild.
class LayoutElement : public Component, public ILayoutElement {
 public:
  // A group leaves the object where it is and gives it no space.
  bool IgnoreLayout = false;
  float MinWidth = -1, MinHeight = -1;
  float PreferredWidth = -1, PreferredHeight = -1;
  float FlexibleWidth = -1, FlexibleHeight = -1;

  void Fields(Archive& archive) override {
    archive("IgnoreLayout", IgnoreLayout);
    archive("MinWidth", MinWidth);
    archive("MinHeight", MinHeight);
    archive("PreferredWidth", PreferredWidth);
    archive("PreferredHeight", PreferredHeight);
    archive("FlexibleWidth", FlexibleWidth);
    archive("FlexibleHeight", FlexibleHeight);
  }

  LayoutSizes Sizes(Axis axis) override {
    if (axis == Axis::Horizontal) return {MinWidth, PreferredWidth, FlexibleWidth};
    return {MinHeight, PreferredHeight, FlexibleHeight};
  }
  int LayoutPriority() const override { return 1; }
};

}  // namespace engine
