#pragma once

#include "data/items/ItemModels.h"
#include "data/transactions/ITransaction.h"

namespace moonmill {

// Grants a plain item, a bundle or a drop table. The item's cost is charged once, whatever the amount.
class ItemTransaction : public ITransaction {
 public:
  std::string ItemName;
  int32_t Amount = 0;

  ItemTransaction() = default;
  ItemTransaction(std::string itemName, int32_t amount, bool isReward = false);
  ItemTransaction(std::shared_ptr<BaseItemModel> itemModel, int32_t amount, bool isReward = false);
  void Fields(engine::Archive& archive) override;

  // The definition, kept from its first use. Null when the catalogue lacks it.
  std::shared_ptr<BaseItemModel> ItemModel() const;

  TransactionResultModel ApplyTransaction(const std::string& origin, bool sendTransactionEvent) override;
  void SendTransactionEvent(const TransactionResultModel& result, const std::string& origin) override;

  // The entry that a roll from 0 to 1 draws; null only for no entries.
  static std::shared_ptr<DropableModel> EntryAt(const DropableList& items, float roll);

 protected:
  virtual TransactionResultModel ApplyByType(const BaseItemModel& item, const std::string& origin);
  virtual TransactionResultModel ApplyDroptableItem(const DroptableItemModel& droptableItem, int32_t amount,
                                                    const std::string& origin, bool sendTransactionEvent);
  virtual TransactionResultModel ApplyBundleItem(const BundleItemModel& bundleItem, int32_t amount,
                                                 const std::string& origin, bool sendTransactionEvent);
  virtual TransactionResultModel ApplyBaseItem(const BaseItemModel& baseItem, int32_t amount);
  virtual std::shared_ptr<DropableModel> PullFromDroptable(const DropableList& items);
  // The reward that grants an item entry of a bundle or drop table; null to grant nothing.
  virtual std::unique_ptr<ItemTransaction> RewardFor(const DropableItemModel& entry) const;

 private:
  TransactionResultModel ApplyEntry(const DropableModel* entry, const std::string& origin,
                                    bool sendTransactionEvent) const;

  mutable std::shared_ptr<BaseItemModel> _itemModel;
};

}  // namespace moonmill
