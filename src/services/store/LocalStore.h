#pragma once

#include "services/store/Store.h"

namespace services {

// Stands in for an app store: a sheet asks Buy or Cancel, and nothing is charged.
class LocalStore : public Store, public engine::Owner {
 public:
  static constexpr double GiveUpSeconds = 10;

  void SetProducts(std::vector<StoreProduct> products) override { _products = std::move(products); }
  std::optional<std::string> PriceText(const std::string& sku) const override;
  engine::Reply<PurchaseResult> Purchase(const std::string& productName) override;

 private:
  void OpenSheet(const StoreProduct& product);
  void Buy();
  void Cancel() { Answer("The purchase was cancelled"); }
  // Only the first answer to a sheet counts.
  void Answer(const std::string& error, double afterSeconds = 0);

  std::vector<StoreProduct> _products;
  engine::Ref<engine::SceneObject> _sheet;
  std::string _productName;
  std::optional<engine::Reply<PurchaseResult>> _unanswered;
};

}  // namespace services
