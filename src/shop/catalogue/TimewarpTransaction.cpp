/*
 * Turns a span of seconds into points: OfflineManager works out the production, ResourceManager
 * credits it, and the result reports it. The figure also stays in _amountGenerated, where
 * SendTransactionEvent picks it up instead of reading the result. Whether that event goes out is
 * up to the caller's flag.
 */
#include "shop/catalogue/TimewarpTransaction.h"

#include "core/analytics/AnalyticsManager.h"
#include "factory/idle/ResourceManager.h"
#include "factory/offline/OfflineManager.h"

namespace moonmill {

void TimewarpTransaction::Fields(engine::Archive& archive) {
  ITransaction::Fields(archive);
  archive("Amount", Amount);
  archive("IncludeManual", IncludeManual);
  archive("FillBottle", FillBottle);
}

TransactionResultModel TimewarpTransaction::ApplyTransaction(const std::string& origin,
                                                             bool sendTransactionEvent) {
  // The figure is a member, so it is cleared in case the same transaction is applied twice;
  // otherwise the second run would begin with the first one's points.
  _amountGenerated = 0;
  OfflineManager::Instance->CalculateOfflineProduction(static_cast<float>(Amount), _amountGenerated, 1,
                                                       FillBottle, IncludeManual);
  ResourceManager::Instance->ModifyResource("points", _amountGenerated, true);

  TransactionResultModel result;
  result.CustomResult["points"] = engine::Value(_amountGenerated);
  if (sendTransactionEvent) SendTransactionEvent(result, origin);
  return result;
}

void TimewarpTransaction::SendTransactionEvent(const TransactionResultModel& /*result*/,
                                               const std::string& origin) {
  AnalyticsManager::Instance->TrackTransactionEvent({.TransactionType = "TimewarpTransaction",
                                                     .Origin = origin,
                                                     .Sources = {{"points", _amountGenerated, "Currency"}}});
}

}  // namespace moonmill
