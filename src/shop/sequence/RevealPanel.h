#pragma once

#include "core/pools/ObjectPool.h"
#include "data/transactions/TransactionResultModel.h"
#include "shop/sequence/SequentialModularBehaviorHandler.h"

namespace moonmill {

struct RevealEntryModel {
  // A currency key, a resource key or an item name.
  std::string Id;
  double Amount = 0;
};

// A reward screen made from data: it sums a result up, and leaves the showing to a chain of steps.
// The game's own is `GlimmetRevealPanel`.
class RevealPanel : public engine::Component {
 public:
  engine::Ref<ObjectPool> Pool;
  engine::Ref<SequentialModularBehaviorHandler> ModularBehaviorHandler;
  engine::Ref<engine::SceneObject> PanelContent;

  void Fields(engine::Archive& archive) override;

  virtual void Populate(const TransactionResultModel* completeTransactionResultModel);
  // Nothing before the first `Populate`.
  std::optional<std::vector<RevealEntryModel>> GetCachedRevealEntries() const;

 protected:
  // Adds to the entries so far, nested results included.
  virtual void CacheRevealEntries(const TransactionResultModel& transactionResultModel);

 private:
  void AddEntry(const std::string& id, double amount);
  void ShowContent();

  std::optional<engine::OrderedMap<std::string, RevealEntryModel>> _cachedRevealEntries;
};

}  // namespace moonmill
