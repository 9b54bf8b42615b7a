#pragma once

#include "engine/Kernel.h"

namespace moonmill {

// Shows the offers of one screen area as popups.
class OfferPopupsManager : public engine::Component {
 public:
  // With the area, and whether to rebuild the available offers first.
  static inline engine::Event<std::string, bool> OnCheckOfferPopups;
};

}  // namespace moonmill
