/*
 * Sums a transaction result up by id, and then starts the chain of steps that shows it. `Populate`
 * caches the entries first, because the steps read them through `GetCachedRevealEntries` when the
 * chain is initialized. `ShowContent` runs at once if the pool is ready, or else when it has
 * finished loading.
 */
#include "shop/sequence/RevealPanel.h"

#include "core/helpers/LogHelper.h"

namespace moonmill {

void RevealPanel::Fields(engine::Archive& archive) {
  archive("Pool", Pool);
  archive("ModularBehaviorHandler", ModularBehaviorHandler);
  archive("PanelContent", PanelContent);
}

void RevealPanel::Populate(const TransactionResultModel* completeTransactionResultModel) {
  if (!completeTransactionResultModel) {
    return LogHelper::LogWarning("Unable to create reveal model. Null transaction result model parameter");
  }
  if (PanelContent) {
    // Keeps the content hidden while the pool may still be loading.
    PanelContent->SetActive(false);
  } else {
    LogHelper::LogWarning(
        "Null reference to the panel content in the inspector for the RevealPanel. This can lead to an "
        "unwanted behavior");
  }
  // Starts from an empty map, so amounts of an earlier result are not added to this one.
  _cachedRevealEntries.emplace();
  CacheRevealEntries(*completeTransactionResultModel);

  if (Pool->IsInited()) return ShowContent();
  // A second `Populate` during loading would otherwise add a second listener and run the chain
  // twice.
  Pool->OnFinishedLoading.RemoveAll(this);
  Pool->OnFinishedLoading.Add(this, &RevealPanel::ShowContent);
  Pool->StartLoading();
}

std::optional<std::vector<RevealEntryModel>> RevealPanel::GetCachedRevealEntries() const {
  // Tells "never populated" from a result with no entries, which gives an empty list.
  if (!_cachedRevealEntries) return {};
  std::vector<RevealEntryModel> entries;
  for (const auto& [id, entry] : *_cachedRevealEntries) entries.push_back(entry);
  return entries;
}

void RevealPanel::CacheRevealEntries(const TransactionResultModel& transactionResultModel) {
  for (const auto& [key, amount] : transactionResultModel.Currencies) AddEntry(key, amount);
  for (const auto& [key, amount] : transactionResultModel.Resources) AddEntry(key, amount);
  for (const PlayerItemModel& item : transactionResultModel.Items) AddEntry(item.Name, item.AmountRemaining);
  for (const auto& [key, custom] : transactionResultModel.CustomResult) {
    const auto* nested = std::get_if<std::shared_ptr<TransactionResultModel>>(&custom);
    // Goes into the same map: 50 gold here and 25 gold in a nested result make one entry of 75.
    if (nested && *nested) CacheRevealEntries(**nested);
  }
}

void RevealPanel::AddEntry(const std::string& id, double amount) {
  RevealEntryModel& entry = (*_cachedRevealEntries)[id];
  entry.Id = id;
  entry.Amount += amount;
}

void RevealPanel::ShowContent() {
  Pool->OnFinishedLoading.RemoveAll(this);
  if (PanelContent) PanelContent->SetActive(true);
  ModularBehaviorHandler->Run();
}

}  // namespace moonmill
