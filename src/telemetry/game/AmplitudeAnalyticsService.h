/*
 * Declares the bridge between the game's analytics calls and a shared tracker. The singleton
 * receives that tracker from serialized data, and the service keeps its own shared pointer to one.
 * Identification, transactions, custom events and purchases have implementations behind them,
 * while the empty overrides accept their calls and drop them.
 */
#pragma once

#include "core/startup/Singleton.h"
#include "telemetry/module/AScriptableTracker.h"

namespace moonmill {

// Holds the game's tracker for the service below.
class AmplitudeServiceInstance : public Singleton<AmplitudeServiceInstance> {
 public:
  std::shared_ptr<AScriptableTracker> Tracker;

  void Fields(engine::Archive& archive) override { archive("Tracker", Tracker); }
};

// Translates the analytics manager's calls into events of the analytics module, which keeps sessions and
// sends on its own.
class AmplitudeAnalyticsService : public IAnalyticsService {
 public:
  void InitializeAnalytics(engine::Callback<> initializationFinished) override;
  void SetUserId(const std::string& userId) override;
  void TrackSessionStartEvent() override {}
  void TrackSessionEndEvent() override {}
  // Errors leave no trace through this service: the call is accepted so that the interface is
  // satisfied, and nothing is recorded.
  void TrackErrorEvent() override {}
  void TrackTransactionEvent(const TransactionEventModel& data) override;
  void TrackCustomEvent(const std::string& eventName, const AnalyticsParameters* data) override;
  void TrackCustomProperty(const std::string&, const std::string&) override {}
  void TrackIapPurchase(const BaseItemModel& itemModel, const RealMoneyCost& cost,
                        const std::string& origin) override;
  void DispatchEvents() override {}
  void EventIgnored(const std::string& eventName, const AnalyticsParameters* data) override;

 private:
  // The caller supplies both event names, so one routine can serve different kinds of transaction.
  void TrackCurrencies(const std::vector<TransactionEventParamenterModel>& entries, const std::string& origin,
                       const char* hardEvent, const char* softEvent);

  std::shared_ptr<AScriptableTracker> _tracker;
  AnalyticsParameters _newData;
};

}  // namespace moonmill
