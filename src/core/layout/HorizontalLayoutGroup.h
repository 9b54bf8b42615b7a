#pragma once

#include "core/layout/HorizontalOrVerticalLayoutGroup.h"

namespace moonmill {

// A row, from the left.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(engine::Axis::Horizontal) {}
};

}  // namespace moonmill
