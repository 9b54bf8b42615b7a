#pragma once

#include "core/analytics/IAnalyticsService.h"
#include "core/configuration/AnalyticsConfiguration.h"
#include "services/analytics/EventLog.h"

namespace moonmill {

// Sends events, transactions and purchases to the `services::EventLog` as they happen.
class FirebaseAnalyticsService : public IAnalyticsService {
 public:
  void InitializeAnalytics(engine::Callback<> initializationFinished) override;
  void SetUserId(const std::string& userId) override;
  // Only currency and item transactions are sent, as "Earn_" and "Spend_" events.
  void TrackTransactionEvent(const TransactionEventModel& data) override;
  // Doubles, 64-bit integers and texts keep their type; any other value is sent as its JSON text.
  void TrackCustomEvent(const std::string& eventName, const AnalyticsParameters* data) override;
  void TrackCustomProperty(const std::string& propertyName, const std::string& propertyValue) override;
  void TrackIapPurchase(const BaseItemModel& itemModel, const RealMoneyCost& cost,
                        const std::string& origin) override;

  void TrackSessionStartEvent() override {}
  void TrackSessionEndEvent() override {}
  void TrackErrorEvent() override {}
  void DispatchEvents() override {}
  void EventIgnored(const std::string&, const AnalyticsParameters*) override {}

 private:
  void TrackEntry(const std::string& prefix, const TransactionEventParamenterModel& entry, bool isCurrency,
                  const TransactionEventModel& transaction);
  void Send(services::LoggedEvent event, const auto& debugData);

  AnalyticsConfiguration _configuration;
};

}  // namespace moonmill
