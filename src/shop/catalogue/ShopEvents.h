#pragma once

#include "engine/Kernel.h"

namespace moonmill {

// The course of a real-money purchase, with the name of its catalogue item.
struct ShopEvents {
  static inline engine::Event<std::string> OnStartPurchase;
  // Once it has been granted and recorded.
  static inline engine::Event<std::string> OnPurchaseCompleted;

  static void StartPurchase(const std::string& itemName) { OnStartPurchase.Raise(itemName); }
  static void PurchaseCompleted(const std::string& itemName) { OnPurchaseCompleted.Raise(itemName); }
};

}  // namespace moonmill
