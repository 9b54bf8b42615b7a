#pragma once

#include "core/analytics/TransactionEventModel.h"
#include "engine/base/Callback.h"
#include "engine/base/OrderedMap.h"
#include "engine/serial/Value.h"

namespace moonmill {

class BaseItemModel;
class RealMoneyCost;

using AnalyticsParameters = engine::OrderedMap<std::string, engine::Value>;

// A destination of analytics. `data` is null for an event without parameters, and lasts only for the call.
class IAnalyticsService : public engine::Owner {
 public:
  // Calls back once, when ready.
  virtual void InitializeAnalytics(engine::Callback<> initializationFinished) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void TrackSessionStartEvent() = 0;
  virtual void TrackSessionEndEvent() = 0;
  virtual void TrackErrorEvent() = 0;
  virtual void TrackTransactionEvent(const TransactionEventModel& data) = 0;
  virtual void TrackCustomEvent(const std::string& eventName, const AnalyticsParameters* data) = 0;
  virtual void TrackCustomProperty(const std::string& propertyName, const std::string& propertyValue) = 0;
  virtual void TrackIapPurchase(const BaseItemModel& itemModel, const RealMoneyCost& cost,
                                const std::string& origin) = 0;
  // Sends whatever is held back.
  virtual void DispatchEvents() = 0;
  virtual void EventIgnored(const std::string& eventName, const AnalyticsParameters* data) = 0;
};

}  // namespace moonmill
