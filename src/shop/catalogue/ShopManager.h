#pragma once

#include "core/startup/LoadableSingleton.h"
#include "data/items/BaseItemModel.h"
#include "data/transactions/ItemTransaction.h"
#include "shop/catalogue/ShopModel.h"

namespace moonmill {

using PurchaseSuccessCallback = engine::Callback<TransactionResultModel>;
// With the error's text.
using PurchaseFailureCallback = engine::Callback<std::string>;

// Knows what the shop sells, and runs its purchases. Without a readable document it sells nothing.
class ShopManager : public LoadableSingleton<ShopManager> {
 public:
  // For real-money purchases only. A success names the item, and comes before it counts as purchased.
  static inline engine::Event<std::string, TransactionResultModel> OnPurchaseSuccess;
  static inline engine::Event<std::string> OnPurchaseFail;

  // Whether the catalogue item has been bought with real money in this game mode.
  static bool WasPurchased(const std::string& itemName);

  void StartLoading() override;
  virtual void GameModeChanged(const std::string& newGameMode);

  virtual const std::vector<ShopItemModel>& GetAllShopItemModels() const { return _model.ShopItems; }
  virtual const std::vector<ShopSectionModel>& GetShopSectionModels() const { return _model.ShopSections; }
  virtual std::vector<ShopItemModel> GetAllShopItemsForSection(const std::string& sectionId) const;
  virtual std::optional<ShopItemModel> GetShopItemModel(const std::string& shopItemId) const;

  // Calls one of the two callbacks: at once, unless the price is in real money.
  virtual void PurchaseShopItem(const ShopItemModel& model, const std::string& origin,
                                const PurchaseSuccessCallback& successCallback,
                                const PurchaseFailureCallback& failureCallback);
  virtual void PurchaseIAP(std::shared_ptr<BaseItemModel> item, const std::string& origin,
                           const PurchaseSuccessCallback& successCallback,
                           const PurchaseFailureCallback& failureCallback);
  // Grants and records the product that the store has sold.
  virtual void CompleteStorePurchase(const std::string& productName);
  // Nothing while the store has no price for the product.
  virtual std::optional<std::string> GetLocalizedPrice(const std::string& skuId) const;
  // What was bought is in the save, so there is nothing to bring back.
  virtual void RestorePurchases() {}

 protected:
  void OnEnable() override;
  void OnDisable() override;

  virtual std::unique_ptr<ItemTransaction> TransactionFor(std::shared_ptr<BaseItemModel> item) const;
  virtual std::string StoreGrantOrigin(const BaseItemModel& /*item*/) const { return "PurchaseShopItem"; }

 private:
  struct StorePurchase {
    std::shared_ptr<BaseItemModel> Item;
    std::string Origin;
    PurchaseSuccessCallback OnSuccess;
    PurchaseFailureCallback OnFailure;
  };

  void LoadModel();
  void ListProductsInStore();
  void FailStorePurchase(const StorePurchase& purchase, const std::string& error);

  ShopModel _model;
  // The one that the store is busy with.
  StorePurchase _purchase;
};

}  // namespace moonmill
