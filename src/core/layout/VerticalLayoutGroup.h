#pragma once

#include "core/layout/HorizontalOrVerticalLayoutGroup.h"

namespace moonmill {

// A column, from the top.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(engine::Axis::Vertical) {}
};

}  // namespace moonmill
