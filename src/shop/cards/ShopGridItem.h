#pragma once

#include "engine/Kernel.h"

namespace moonmill {

// The card of one shop item.
class ShopGridItem : public engine::Component {
 public:
  // Where its purchases are reported to come from.
  std::string AnalyticsOrigin;
};

}  // namespace moonmill
