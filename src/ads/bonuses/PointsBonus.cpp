/*
 * Works out points from a stretch of offline production, once as an estimate for display and again
 * when paying, then adds them to the resource and tracks the transaction.
 */
#include "ads/bonuses/PointsBonus.h"

#include "core/analytics/AnalyticsManager.h"
#include "factory/idle/ResourceManager.h"
#include "factory/offline/OfflineManager.h"

namespace moonmill {

void PointsBonus::InitializeBonus(const AdConfiguration& adConfiguration) {
  adConfiguration.Read("Amount", _timewarpDuration);
  _pointsAmount = Produce(false);
}

void PointsBonus::Credit() {
  // Calculated afresh, so the credit can differ from the estimate in `_pointsAmount`.
  const double points = Produce(true);
  ResourceManager::Instance->ModifyResource(ResourceManager::POINTS, points);
  TransactionEventModel event;
  event.TransactionType = "CurrencyTransaction";
  event.Origin = "TimeMachine";
  event.Sources.push_back({"points", points, "Currency"});
  AnalyticsManager::Instance->TrackTransactionEvent(event);
}

double PointsBonus::Produce(bool fillBottle) const {
  double points = 0;
  OfflineManager::Instance->CalculateOfflineProduction(static_cast<float>(_timewarpDuration), points, 1,
                                                       fillBottle, false);
  // The floor holds for estimate and credit alike: 500 becomes 2000, while 3000 stays.
  return std::max(points, MinimumPoints);
}

}  // namespace moonmill
