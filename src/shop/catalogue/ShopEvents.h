#pragma once

#include <string>

#include "engine/base/Event.h"

namespace moonmill {

// Real-money purchases, by item id.
struct ShopEvents {
  static inline engine::Event<std::string> OnStartPurchase;
  static inline engine::Event<std::string> OnPurchaseCompleted;
};

}  // namespace moonmill
