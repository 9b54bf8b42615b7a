#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Kernel.h"

namespace services {

struct StoreProduct {
  std::string Name;
  std::string Sku;
  // As the player reads it.
  std::string Title;
  // In hundredths of the currency unit.
  int32_t Price = 0;
};

struct PurchaseResult {
  std::string ProductName;
  // Empty on success. A cancelled purchase is a failure.
  std::string Error;
};

// Sells products for real money.
class Store {
 public:
  virtual ~Store() = default;

  // Replaces what is on sale.
  virtual void SetProducts(std::vector<StoreProduct> products) = 0;
  // Nothing for a product that is not on sale.
  virtual std::optional<std::string> PriceText(const std::string& sku) const = 0;
  // Nothing else hears the player until the answer.
  virtual engine::Reply<PurchaseResult> Purchase(const std::string& productName) = 0;
};

}  // namespace services
