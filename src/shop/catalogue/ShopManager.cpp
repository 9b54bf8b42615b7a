/*
 * Loads the shop document for the current game mode, lists the real-money items in the store, and
 * carries a purchase from the card to the grant. PurchaseShopItem settles free items and in-game
 * prices at once through a transaction, and passes real-money items to PurchaseIAP. That one parks
 * the item and its callbacks in _purchase until the store answers; the answer empties _purchase
 * and ends in either FailStorePurchase or CompleteStorePurchase. The model is loaded again when
 * the game mode changes, and the product list is rebuilt when the item list is updated.
 */
#include "shop/catalogue/ShopManager.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/helpers/ConfigHelper.h"
#include "core/helpers/GameModeManager.h"
#include "core/helpers/LogHelper.h"
#include "data/costs/RealMoneyCost.h"
#include "data/items/ItemsManager.h"
#include "data/player/PlayerManager.h"
#include "engine/scene/System.h"
#include "engine/ui/Localization.h"
#include "services/store/Store.h"
#include "shop/catalogue/ShopEvents.h"
#include "shop/events/LimitedTimeEventsManager.h"

namespace moonmill {

namespace {

// RecordSpending writes and WasPurchased reads under the key built here, so the two must keep
// sharing it. An item named "gems" gives "Purchased_gems".
std::string PurchasedCounter(const std::string& itemName) {
  return engine::Format("Purchased_{0}", itemName);
}

// The item's own counter is filed under the current game mode, while the sum spent and the spender
// flag go under "MainGame" whatever the mode, so that they are not split between modes.
void RecordSpending(const BaseItemModel& item, const RealMoneyCost& cost, const std::string& origin) {
  const auto player = PlayerManager::Instance;
  player->SetCounter(PurchasedCounter(item.ItemName), 1, GameModeManager::CurrentGameMode(), true);
  player->SetCounter("RealMoneySpent", cost.RealMoneyValue, "MainGame", true);
  player->SetFlag("IsSpender", true, "MainGame");
  AnalyticsManager::Instance->TrackIapPurchase(item, cost, origin);
}

}  // namespace

bool ShopManager::WasPurchased(const std::string& itemName) {
  return PlayerManager::Instance->GetCounter(PurchasedCounter(itemName)) > 0;
}

void ShopManager::OnEnable() {
  LoadableSingleton::OnEnable();
  GameModeManager::OnGameModeChanged.Add(this, &ShopManager::GameModeChanged);
  ItemsManager::OnItemListUpdated.Add(this, &ShopManager::ListProductsInStore);
}

void ShopManager::OnDisable() {
  // The events are static and can outlive this object, so a handler left behind could be called on
  // it after it is gone.
  GameModeManager::OnGameModeChanged.RemoveAll(this);
  ItemsManager::OnItemListUpdated.RemoveAll(this);
}

void ShopManager::StartLoading() {
  LoadModel();
  ListProductsInStore();
  FinishedLoading(true);
}

void ShopManager::GameModeChanged(const std::string& /*newGameMode*/) { LoadModel(); }

void ShopManager::LoadModel() {
  // In an event's mode the active event may map "shop" to a document of its own, so
  // LimitedTimeEventsManager must have chosen its event before this runs.
  const std::string key = LimitedTimeEventsManager::Instance->GetConfigurationMapping("shop", true);
  // A document that cannot be loaded gives an empty model, not the cards of the previous mode.
  _model = ConfigHelper::LoadConfig<ShopModel>(key).value_or(ShopModel());
}

void ShopManager::ListProductsInStore() {
  std::vector<services::StoreProduct> products;
  for (const auto& item : ItemsManager::Instance->GetAllItems()) {
    const auto cost = std::dynamic_pointer_cast<RealMoneyCost>(item->Cost);
    // A free item has a null cost, which casts to null as well, so it is skipped together with
    // items that have another kind of price.
    if (!cost) continue;
    const std::string titleKey = "ShopItemName_" + item->ItemName;
    const std::string title =
        engine::Localization::Exists(titleKey) ? engine::Localization::Get(titleKey) : item->ItemName;
    // The product carries the item's name because PurchaseIAP buys by that name and
    // CompleteStorePurchase looks the item up by it.
    products.push_back({item->ItemName, cost->GoogleSKU, title, cost->RealMoneyValue});
  }
  engine::Use<services::Store>().SetProducts(std::move(products));
}

std::vector<ShopItemModel> ShopManager::GetAllShopItemsForSection(const std::string& sectionId) const {
  std::vector<ShopItemModel> items = _model.ShopItems;
  std::erase_if(items, [&](const ShopItemModel& item) { return item.SectionId != sectionId; });
  return items;
}

std::optional<ShopItemModel> ShopManager::GetShopItemModel(const std::string& shopItemId) const {
  // If an id occurs twice, the first card in the list wins. The caller gets a copy, which stays
  // valid when LoadModel replaces the model.
  const auto found = std::ranges::find(_model.ShopItems, shopItemId, &ShopItemModel::Id);
  return found == _model.ShopItems.end() ? std::nullopt : std::optional(*found);
}

std::optional<std::string> ShopManager::GetLocalizedPrice(const std::string& skuId) const {
  return engine::Use<services::Store>().PriceText(skuId);
}

std::unique_ptr<ItemTransaction> ShopManager::TransactionFor(std::shared_ptr<BaseItemModel> item) const {
  return std::make_unique<ItemTransaction>(std::move(item), 1);
}

void ShopManager::PurchaseShopItem(const ShopItemModel& model, const std::string& origin,
                                   const PurchaseSuccessCallback& successCallback,
                                   const PurchaseFailureCallback& failureCallback) {
  const auto item = ItemsManager::Instance->GetItem(model.ItemName);
  if (!item) {
    const std::string error = engine::Format("ShopManager :: item {0} does not exist", model.ItemName);
    LogHelper::LogError(error);
    return failureCallback(error);
  }
  // A null cost marks a free item: it passes this test and is granted below as a reward.
  if (item->Cost && item->Cost->IsIAP()) return PurchaseIAP(item, origin, successCallback, failureCallback);

  const auto transaction = TransactionFor(item);
  transaction->IsReward = !item->Cost;
  const TransactionResultModel result = transaction->ApplyTransaction(origin, true);
  if (!result.Error.empty()) return failureCallback(result.Error);
  successCallback(result);
}

void ShopManager::PurchaseIAP(std::shared_ptr<BaseItemModel> item, const std::string& origin,
                              const PurchaseSuccessCallback& successCallback,
                              const PurchaseFailureCallback& failureCallback) {
  // The store sells one thing at a time, and its answer belongs to the purchase it is busy with.
  if (_purchase.Item) {
    // Posted, so that the refusal comes after this call has returned. The purchase under way keeps
    // its place in _purchase, and its callbacks are not touched.
    engine::Post({this, [failureCallback] { failureCallback("Another purchase is under way"); }});
    return;
  }
  // Set before the event is raised and the store is asked, so that a listener who tries to buy
  // something else is already refused, and the answer finds its callbacks.
  _purchase = {item, origin, successCallback, failureCallback};
  ShopEvents::StartPurchase(item->ItemName);
  engine::Use<services::Store>()
      .Purchase(item->ItemName)
      .Then(this, [this](const services::PurchaseResult& answer) {
        // The exchange empties _purchase before the failure callback runs, so that callback can
        // try again without being told that a purchase is under way.
        if (!answer.Error.empty()) return FailStorePurchase(std::exchange(_purchase, {}), answer.Error);
        CompleteStorePurchase(answer.ProductName);
      });
}

void ShopManager::FailStorePurchase(const StorePurchase& purchase, const std::string& error) {
  purchase.OnFailure(error);
  OnPurchaseFail.Raise(error);
}

void ShopManager::CompleteStorePurchase(const std::string& productName) {
  // Taken, for the callbacks may start another purchase.
  const StorePurchase purchase = std::exchange(_purchase, {});
  // Without a product name the item that was asked for is granted. A name that the catalogue does
  // not know ends as a failure, before anything is granted or recorded.
  const auto item = productName.empty() ? purchase.Item : ItemsManager::Instance->GetItem(productName);
  if (!item)
    return FailStorePurchase(purchase, engine::Format("ShopManager :: item {0} does not exist", productName));

  const TransactionResultModel result = TransactionFor(item)->ApplyTransaction(StoreGrantOrigin(*item), true);
  // The callback and the event run before RecordSpending, so code that relies on WasPurchased
  // should wait for PurchaseCompleted at the end, which follows both the counters and the save.
  purchase.OnSuccess(result);
  OnPurchaseSuccess.Raise(item->ItemName, result);
  if (const auto cost = std::dynamic_pointer_cast<RealMoneyCost>(item->Cost))
    RecordSpending(*item, *cost, purchase.Origin);
  AnalyticsManager::Instance->TrackCustomProperty("IsSpender", "Yes");
  // What was paid for must not wait for the periodic save.
  PlayerManager::Instance->SaveLocalFile();
  ShopEvents::PurchaseCompleted(item->ItemName);
}

}  // namespace moonmill
