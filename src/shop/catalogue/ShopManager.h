#pragma once

#include "core/startup/LoadableSingleton.h"
#include "shop/catalogue/ShopModel.h"

namespace moonmill {

// Knows what the shop sells, and runs its purchases.
class ShopManager : public LoadableSingleton<ShopManager> {
 public:
  // With the item id.
  static inline engine::Event<std::string> OnPurchaseFail;

  const std::vector<ShopItemModel>& GetAllShopItemModels() const;
  // Nothing while the store has no price for the product.
  std::optional<std::string> GetLocalizedPrice(const std::string& skuId) const;
};

}  // namespace moonmill
